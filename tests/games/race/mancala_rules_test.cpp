// Mancala played through its rules tick by tick: sowing, the extra move, skipping the other
// store, captures, the end; and the computer's search on small fixtures and in whole games.
#include "games/race/mancala/mancala_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mancala {

namespace {

// Oppo's pits 1..6 and store, then yours.
Board Make(std::array<int, 6> oppo, int oppoStore, std::array<int, 6> you, int youStore) {
  Board b{};
  b[kOppo][kStore] = oppoStore;
  b[kYou][kStore] = youStore;
  for (int p = 1; p <= kPits; ++p) {
    b[kOppo][p] = oppo[p - 1];
    b[kYou][p] = you[p - 1];
  }
  return b;
}

MancalaSearch NoNoise() { return MancalaSearch([] { return 0.0; }); }

// Ticks until the sowing under way has ended; the effects of the last tick.
shell::Effects FinishMove(MancalaGame& game, MancalaSearch& search, int* ticks = nullptr) {
  shell::Effects last;
  int n = 0;
  while (game.movePending() && n < 100) {
    last = game.MancalaStep(search);
    ++n;
  }
  if (ticks) *ticks = n;
  return last;
}

bool HasCaption(const shell::Effects& effects, const std::string& text) {
  return std::any_of(effects.begin(), effects.end(),
                     [&](const shell::Effect& e) { return e.kind == shell::Effect::Kind::Caption && e.text == text; });
}

TEST(MancalaRules, FourBeansFromPitFourEndInTheStoreAndMoveAgain) {
  MancalaGame game;
  game.firstChoice = 0;
  game.opponentChoice = 0;
  game.PickPit(kYou, 4);
  EXPECT_FALSE(game.movePending()) << "nothing before Continue";
  game.Continue();
  game.PickPit(kYou, 4);
  MancalaSearch search = NoNoise();
  int ticks = 0;
  FinishMove(game, search, &ticks);
  EXPECT_EQ(ticks, 6) << "lift, four beans, the end";
  EXPECT_EQ(game.board(), Make({4, 4, 4, 4, 4, 4}, 0, {5, 5, 5, 0, 4, 4}, 1));
  EXPECT_EQ(game.sideToMove(), kYou);
}

TEST(MancalaRules, ClicksThatAreNoMoveDoNothing) {
  MancalaGame game;
  game.firstChoice = 0;
  game.opponentChoice = 0;
  game.Continue();
  game.PickPit(kOppo, 2);
  EXPECT_FALSE(game.movePending()) << "not Oppo's turn";
  game.setBoard(Make({1, 1, 1, 1, 1, 1}, 0, {0, 2, 2, 2, 2, 2}, 0), kYou);
  game.PickPit(kYou, 1);
  EXPECT_FALSE(game.movePending()) << "an empty pit";
  game.PickPit(kYou, 3);
  ASSERT_TRUE(game.movePending());
  game.PickPit(kYou, 2);
  EXPECT_EQ(game.cursor(), (Pit{kYou, 3})) << "a move in progress";
}

TEST(MancalaRules, SowingRoundTheBoardSkipsTheOtherStore) {
  Board b = Make({0, 0, 0, 0, 0, 1}, 0, {0, 0, 0, 0, 0, 13}, 0);
  SowAll(b, kYou, 6);
  // Your pits 5 to 1 and the store (6 beans), Oppo's six pits (12), then past Oppo's store
  // into your emptied pit 6 (13).
  EXPECT_EQ(b, Make({0, 1, 1, 1, 1, 2}, 0, {1, 1, 1, 1, 1, 0}, 3)) << "and the last bean, alone in pit 6, takes across";
}

TEST(MancalaRules, CapturesTakeIntoAnEmptyOwnPitOnly) {
  struct Case {
    const char* name;
    Board before;
    int pit;
    Board after;
  } cases[] = {
      {"takes the beans across", Make({0, 0, 0, 5, 0, 1}, 0, {0, 0, 0, 1, 0, 0}, 0), 4,
       Make({0, 0, 0, 0, 0, 1}, 0, {0, 0, 0, 0, 0, 0}, 6)},
      {"takes the lone bean across an empty pit", Make({0, 0, 0, 0, 0, 1}, 0, {0, 0, 0, 1, 0, 0}, 0), 4,
       Make({0, 0, 0, 0, 0, 1}, 0, {0, 0, 0, 0, 0, 0}, 1)},
      {"takes nothing in the other row", Make({0, 0, 0, 0, 0, 0}, 0, {2, 0, 0, 0, 0, 1}, 0), 1,
       Make({0, 0, 0, 0, 0, 1}, 0, {0, 0, 0, 0, 0, 1}, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = c.before;
    SowAll(b, kYou, c.pit);
    EXPECT_EQ(b, c.after);
  }
}

TEST(MancalaRules, ACaptureTakesATickOfItsOwnAndTheEndAddsTheRest) {
  MancalaGame game;
  game.setBoard(Make({0, 0, 0, 5, 0, 1}, 0, {0, 0, 0, 1, 0, 2}, 3), kYou);
  game.PickPit(kYou, 4);
  MancalaSearch search = NoNoise();
  int ticks = 0;
  const shell::Effects end = FinishMove(game, search, &ticks);
  EXPECT_EQ(ticks, 4) << "lift, one bean, the capture, the end";
  EXPECT_EQ(game.beans(kYou, kStore), 9);
  EXPECT_FALSE(game.gameOver()) << "both sides still have beans";
  EXPECT_EQ(game.sideToMove(), kOppo);
  EXPECT_TRUE(end.size() == 1 && end[0].value == shell::SND_CLICK);

  // Your last bean into your store empties your row: Oppo's pit beans go to Oppo's store.
  const struct {
    Board board;
    const char* caption;
  } ends[] = {
      {Make({0, 0, 0, 0, 0, 3}, 5, {1, 0, 0, 0, 0, 0}, 0), "Oppo won"},
      {Make({1, 0, 0, 0, 0, 0}, 1, {1, 0, 0, 0, 0, 0}, 9), "You won"},
      {Make({0, 1, 0, 0, 0, 0}, 2, {1, 0, 0, 0, 0, 0}, 2), "Draw"},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.caption);
    MancalaGame last;
    last.setBoard(e.board, kYou);
    last.PickPit(kYou, 1);
    const shell::Effects effects = FinishMove(last, search);
    EXPECT_TRUE(last.gameOver());
    EXPECT_TRUE(HasCaption(effects, e.caption));
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [](const auto& x) { return x.value == shell::SND_OVER; }));
    for (int side = 0; side < 2; ++side)
      for (int p = 1; p <= kPits; ++p) EXPECT_EQ(last.beans(side, p), 0);
    EXPECT_TRUE(last.MancalaStep(search).empty()) << "nothing moves after the end";
  }
}

TEST(MancalaSearch, TakesACaptureAtEveryLevel) {
  // Oppo's pit 3 sows one bean into its empty pit 2 and takes your 7 beans across.
  const Board b = Make({0, 0, 1, 0, 0, 3}, 0, {1, 1, 1, 1, 12, 1}, 0);
  for (int level = 1; level <= kMostLevel; ++level) {
    MancalaSearch search = NoNoise();
    EXPECT_EQ(search.SearchMove(b, kOppo, level), 3) << level;
  }
}

TEST(MancalaSearch, FindsAnExtraMoveChain) {
  // Pit 1 reaches the store, then pit 2 does, then the bean it left in pit 1: three sowings,
  // three beans, and the turn kept throughout.
  const Board b = Make({1, 2, 0, 0, 0, 8}, 0, {4, 4, 4, 4, 4, 4}, 0);
  MancalaSearch search = NoNoise();
  EXPECT_EQ(search.SearchMove(b, kOppo, 3), 1);
}

// Whether some reply of the other side after s sows `pit` takes beans from s's row: only a
// capture lowers it.
bool GivesACaptureAway(const Board& board, int s, int pit) {
  Board after = board;
  SowAll(after, s, pit);
  const auto row = [s](const Board& b) {
    int beans = 0;
    for (int p = 1; p <= kPits; ++p) beans += b[s][p];
    return beans;
  };
  for (int p = 1; p <= kPits; ++p) {
    if (after[1 - s][p] == 0) continue;
    Board reply = after;
    SowAll(reply, 1 - s, p);
    if (row(reply) < row(after)) return true;
  }
  return false;
}

TEST(MancalaSearch, FromLevelTwoItAvoidsGivingACaptureAway) {
  // Oppo's pit 6 drops its bean onto its 4 in pit 5, which your pit 3 then takes from your
  // empty pit 2; sowing pit 5 instead leaves nothing there to take.
  const Board b = Make({0, 0, 0, 0, 4, 1}, 0, {0, 0, 1, 0, 0, 0}, 0);
  ASSERT_TRUE(GivesACaptureAway(b, kOppo, 6));
  ASSERT_FALSE(GivesACaptureAway(b, kOppo, 5));
  for (int level = 2; level <= kMostLevel; ++level) {
    MancalaSearch search = NoNoise();
    EXPECT_EQ(search.SearchMove(b, kOppo, level), 5) << level;
  }
}

TEST(MancalaSearch, LevelFiveScoresAtMostSixToTheFifthLeavesAndLeavesTheBoard) {
  MancalaGame game;
  const Board start = game.board();
  MancalaSearch search = NoNoise();
  EXPECT_GE(search.SearchMove(start, kOppo, 5), 1);
  EXPECT_GT(search.leaves(), 1000);
  EXPECT_LE(search.leaves(), 7776);
  EXPECT_EQ(game.board(), start);
}

// Plays a whole game between two computers; the winner's side, or -1 for a draw.
int PlayOut(int oppoLevel, int youLevel, std::uint32_t seed, int* ticks) {
  shell::RandomSource random(seed);
  MancalaGame game(random);
  game.opponentChoice = oppoLevel;
  game.youLevel = youLevel;
  game.Continue();
  MancalaSearch search(random);
  shell::Effects last;
  *ticks = 0;
  while (!game.gameOver() && *ticks < 5000) {
    last = game.MancalaStep(search);
    ++*ticks;
  }
  if (!game.gameOver()) return -2;
  const int oppo = game.beans(kOppo, kStore), you = game.beans(kYou, kStore);
  EXPECT_EQ(oppo + you, 48);
  return oppo == you ? -1 : oppo > you ? kOppo : kYou;
}

TEST(MancalaSearch, LevelFiveBeatsLevelOneMostly) {
  int wins = 0;
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    int ticks = 0;
    const int winner = seed % 2 ? PlayOut(5, 1, seed, &ticks) : PlayOut(1, 5, seed, &ticks);
    ASSERT_NE(winner, -2);
    if (winner == (seed % 2 ? kOppo : kYou)) ++wins;
  }
  EXPECT_GT(wins, 50);
}

TEST(MancalaSearch, SeededSelfPlayEndsWithinAMoveCap) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    int ticks = 0;
    const int level = 1 + int(seed % 3);
    EXPECT_NE(PlayOut(level, level, seed, &ticks), -2) << seed;
  }
}

}  // namespace

}  // namespace mancala
