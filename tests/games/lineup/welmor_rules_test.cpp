// Welmor's colour flood: the flood through connected squares as board tables, a move that
// gains nothing, the start corners with and without "Double positions", the end of a game,
// and the computer's colour at both levels.
#include "games/lineup/welmor/welmor_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace welmor {

namespace {

using Rows = std::vector<std::string>;

// Squares written row by row from the top: '0'..'5' a colour, 'W' White's, 'K' Black's; the
// rows and columns not written are green (3), and the bottom-right corner is Black's.
Tags FromRows(const Rows& rows) {
  Tags tags;
  tags.fill(3);
  tags.back() = OwnedTag(kBlack);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const char ch = rows[r][c];
      tags[std::size_t(SquareAt(int(r), int(c)))] = ch == 'W' ? OwnedTag(kWhite) : ch == 'K' ? OwnedTag(kBlack) : ch - '0';
    }
  return tags;
}

Rows TopLeft(const Tags& tags, int rows, int columns) {
  Rows out;
  for (int r = 0; r < rows; ++r) {
    std::string row;
    for (int c = 0; c < columns; ++c) {
      const int tag = tags[std::size_t(SquareAt(r, c))];
      row += tag == OwnedTag(kWhite) ? 'W' : tag == OwnedTag(kBlack) ? 'K' : char('0' + tag);
    }
    out.push_back(row);
  }
  return out;
}

TEST(WelmorFlood, TakesEverySquareOfTheColourConnectedToTheArea) {
  struct Case {
    const char* name;
    Rows before;
    int colour;
    Rows after;
    int owned;
  } cases[] = {
      {"a winding run, up and left too", {"W1000", "01010", "01110", "00001"}, 1,
       {"WW000", "0W0W0", "0WWW0", "0000" "1"}, 7},
      {"only through the colour", {"W2100", "22001", "00000"}, 2, {"WW100", "WW001", "00000"}, 4},
      {"touching nothing gains nothing", {"W1000", "10000"}, 2, {"W1000", "10000"}, 1},
      {"joins across owned squares", {"WW000", "2W000", "22200"}, 2, {"WW000", "WW000", "WWW00"}, 7},
  };
  for (const Case& c : cases) {
    Tags tags = FromRows(c.before);
    EXPECT_EQ(FloodArea(tags, kWhite, c.colour), c.owned) << c.name;
    EXPECT_EQ(TopLeft(tags, int(c.after.size()), int(c.after[0].size())), c.after) << c.name;
  }
}

// A game in play with White to move against the opponent, on the squares given.
WelmorGame Playing(Opponent opponent, const Tags& tags) {
  WelmorGame game;
  game.opponent = opponent;
  game.first = FirstPlayer::White;
  shell::RandomSource random;
  game.Continue(random);
  game.tagsForTests() = tags;
  return game;
}

TEST(WelmorGame, AMoveThatGainsNothingStillPassesTheTurn) {
  WelmorGame game = Playing(Opponent::Human, FromRows({"W1000", "10000"}));
  EXPECT_EQ(game.FloodColor(2), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.toMove(), kBlack);
  EXPECT_EQ(game.status(), "Black's turn");
  EXPECT_EQ(game.score(kWhite), 1);
  EXPECT_EQ(game.ClickSquare(0), Effects{}) << "an owned square does nothing";
  EXPECT_EQ(game.toMove(), kBlack);
  game.ClickSquare(SquareAt(13, 12));  // green, beside Black's corner
  EXPECT_EQ(game.toMove(), kWhite);
  EXPECT_GT(game.score(kBlack), 1);
}

TEST(WelmorGame, DealsFourColoursAndPlacesTheStartCorners) {
  WelmorGame game;
  shell::RandomSource random(9);
  game.NewGame(random);
  EXPECT_TRUE(game.continueShown());
  EXPECT_FALSE(game.boardEnabled());
  EXPECT_EQ(game.ClickSquare(5), Effects{shell::BeepEffect()}) << "before Continue";
  for (int s = 1; s < kSquares - 1; ++s) EXPECT_LT(game.tags()[std::size_t(s)], kDealtColours);
  const int dealt13 = game.tags()[13], dealt182 = game.tags()[182];
  EXPECT_EQ(game.tags()[0], OwnedTag(kWhite));
  EXPECT_EQ(game.tags()[195], OwnedTag(kBlack));
  game.ToggleDoublePositions();
  EXPECT_EQ(game.score(kWhite), 2);
  EXPECT_EQ(game.score(kBlack), 2);
  EXPECT_EQ(game.tags()[195], OwnedTag(kWhite));
  EXPECT_EQ(game.tags()[13], OwnedTag(kBlack));
  EXPECT_EQ(game.tags()[182], OwnedTag(kBlack));
  game.ToggleDoublePositions();
  EXPECT_EQ(game.tags()[13], dealt13);
  EXPECT_EQ(game.tags()[182], dealt182);
  EXPECT_EQ(game.score(kBlack), 1);
}

TEST(WelmorGame, TheGameEndsWhenEverySquareIsOwned) {
  struct Case {
    int whiteColumns;  // White owns these columns from the left but one square, Black the rest
    const char* status;
  } cases[] = {{8, "White won"}, {7, "Draw"}, {5, "Black won"}};
  for (const Case& c : cases) {
    Tags tags;
    for (int s = 0; s < kSquares; ++s) tags[std::size_t(s)] = OwnedTag(s / kSide < c.whiteColumns ? kWhite : kBlack);
    const int last = SquareAt(0, c.whiteColumns - 1);  // blue, for White to take
    tags[std::size_t(last)] = 1;
    WelmorGame game = Playing(Opponent::ComputerLevel2, tags);
    const Effects effects = game.FloodColor(1);
    EXPECT_EQ(game.status(), c.status) << c.whiteColumns;
    EXPECT_FALSE(game.boardEnabled());
    EXPECT_FALSE(game.computerToMove());
    EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
  }
}

// Black's corner touches a run of four cyan (2) and one orange (0) square.
Tags BlackTouching() {
  Tags tags = FromRows({"W1"});
  for (int column = 9; column < kSide - 1; ++column) tags[std::size_t(SquareAt(13, column))] = 2;
  tags[std::size_t(SquareAt(12, 13))] = 0;
  return tags;
}

TEST(WelmorPlayer, LevelTwoTakesTheColourOfMostGainLevelOneAColourThatGains) {
  const WelmorPlayer player;
  shell::RandomSource random(1);
  EXPECT_EQ(player.ComputerColor(BlackTouching(), Opponent::ComputerLevel2, random), 2);
  // Green beside the corner opens the rest of the board: the largest gain of all.
  Tags wide = BlackTouching();
  wide[std::size_t(SquareAt(12, 13))] = 3;
  EXPECT_EQ(player.ComputerColor(wide, Opponent::ComputerLevel2, random), 3);
  bool saw[kPaletteColours] = {};
  for (int i = 0; i < 40; ++i) saw[player.ComputerColor(BlackTouching(), Opponent::ComputerLevel1, random)] = true;
  EXPECT_TRUE(saw[0] && saw[2]) << "every gaining colour";
  EXPECT_FALSE(saw[1] || saw[3] || saw[4] || saw[5]) << "green lies beyond, not beside";
}

TEST(WelmorPlayer, BothLevelsEndTheirTurnWhenNoColourGains) {
  // Black's corner is walled in by White.
  Tags tags = FromRows({"W"});
  tags[std::size_t(SquareAt(12, 13))] = OwnedTag(kWhite);
  tags[std::size_t(SquareAt(13, 12))] = OwnedTag(kWhite);
  tags[std::size_t(SquareAt(12, 12))] = OwnedTag(kWhite);
  for (const Opponent level : {Opponent::ComputerLevel1, Opponent::ComputerLevel2}) {
    WelmorGame game = Playing(level, tags);
    game.FloodColor(1);  // nothing for White either
    ASSERT_TRUE(game.computerToMove());
    shell::RandomSource random(4);
    EXPECT_EQ(game.ComputerMove(WelmorPlayer(), random), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
    EXPECT_EQ(game.toMove(), kWhite);
    EXPECT_EQ(game.score(kBlack), 1);
    EXPECT_EQ(game.status(), "White's turn");
  }
}

TEST(WelmorGame, ContinueHandsTheFirstTurnToTheComputerWhenBlackBegins) {
  WelmorGame game;
  game.first = FirstPlayer::Black;
  shell::RandomSource random(2);
  game.NewGame(random);
  game.Continue(random);
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_EQ(game.status(), "Black's turn");
  ASSERT_TRUE(game.computerToMove());
  game.ComputerMove(WelmorPlayer(), random);
  EXPECT_EQ(game.toMove(), kWhite);
  EXPECT_EQ(game.status(), "White's turn");
}

}  // namespace

}  // namespace welmor
