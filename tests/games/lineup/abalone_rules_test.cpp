// A game of Abalone through its rules, click by click: set-up and Continue, the selection a
// person's clicks build, moves and pushes, the sixth marble pushed off, the computer's turn in
// its two steps, and a player left without a move.
#include "abalone_test_boards.h"
#include "games/lineup/abalone/abalone_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace abalone {
using abalone_test::BoardOf;
using abalone_test::PictureOf;
using shell::Effect;

namespace {

// The options are set before Continue because Continue reads them. The fixed seed makes each run
// of a test see the same game.
AbaloneGame Started(Opponent opponent, FirstPlayer first) {
  AbaloneGame game;
  game.opponent = opponent;
  game.first = first;
  shell::RandomSource random(11);
  game.Continue(random);
  return game;
}

bool Has(const shell::Effects& effects, const Effect& effect) {
  return std::find(effects.begin(), effects.end(), effect) != effects.end();
}

// A later caption overwrites an earlier one, so this is the text the status line would end on.
// "(none)" keeps a list without a caption apart from one that sets an empty caption, as New Game
// does.
std::string Caption(const shell::Effects& effects) {
  std::string text = "(none)";
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::Caption) text = e.text;
  return text;
}

shell::Effects Click(AbaloneGame& game, Cell c) { return game.AbaloneCellClick(c.x, c.y); }

TEST(AbaloneGame, WaitsForContinueWhichReadsTheOptions) {
  AbaloneGame game;
  EXPECT_TRUE(game.continueShown());
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.opponent, Opponent::Computer);
  EXPECT_EQ(game.first, FirstPlayer::Random);
  const std::string start = PictureOf(game.board());
  // {2, 6} holds a blue marble at the start, so it could be selected if the game had begun. The
  // empty list also means that this click does not even beep.
  EXPECT_TRUE(Click(game, {2, 6}).empty());
  EXPECT_FALSE(game.board().abSelFirst.isSet()) << "clicks wait for Continue";

  game.first = FirstPlayer::Blue;
  shell::RandomSource random(1);
  const shell::Effects effects = game.Continue(random);
  EXPECT_EQ(Caption(effects), "Blue's turn ");
  EXPECT_FALSE(game.continueShown());
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_TRUE(game.human(kBlue));
  EXPECT_FALSE(game.human(kRed));
  EXPECT_TRUE(game.personToMove());
  EXPECT_EQ(PictureOf(game.board()), start);

  // Started has already pressed Continue, so this is the second press, and it must not announce
  // the turn again.
  EXPECT_EQ(Caption(Started(Opponent::Human, FirstPlayer::Red).Continue(random)), "(none)") << "only once";
  AbaloneGame red = Started(Opponent::Human, FirstPlayer::Red);
  EXPECT_EQ(red.toMove(), kRed);
  EXPECT_TRUE(red.human(kRed));
  EXPECT_TRUE(red.personToMove());

  // The player codes index this vector, so both must be 0 or 1. The seeds are fixed, and the test
  // asks only that each side starts at least once, not for an even split.
  std::vector<int> firsts(2, 0);
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    AbaloneGame g;
    g.first = FirstPlayer::Random;
    shell::RandomSource r(seed);
    g.Continue(r);
    ++firsts[std::size_t(g.toMove())];
  }
  EXPECT_GT(firsts[kRed], 0);
  EXPECT_GT(firsts[kBlue], 0);
}

// Blue's clicks on the start position (or on the board given), and the selection they leave.
struct SelectionCase {
  const char* what;
  std::vector<Cell> clicks;
  Cell first;
  Cell last;
  const char* board = nullptr;  // the middle rows 4 to 6, else the start position
};

TEST(AbaloneGame, ClicksBuildTheSelectionAsThePlayerMeansIt) {
  // A group is named by its two ends. {2, 6} to {4, 6} runs through {3, 6}, and {4, 6} to {2, 8}
  // runs through {3, 7}, with x falling as y rises. {2, 6} to {4, 8} is a step of (2, 2), which
  // follows no line of the hexagon, so the second marble starts a new selection.
  const std::vector<SelectionCase> cases = {
      {"an empty cell with nothing selected", {{4, 4}}, kNoCell, kNoCell},
      {"an opponent's marble with nothing selected", {{4, 0}}, kNoCell, kNoCell},
      {"an own marble becomes the first", {{2, 6}}, {2, 6}, kNoCell},
      {"the first again clears it", {{2, 6}, {2, 6}}, kNoCell, kNoCell},
      {"a neighbour makes a pair", {{2, 6}, {3, 6}}, {2, 6}, {3, 6}},
      {"two steps along a line with an own marble between makes three", {{2, 6}, {4, 6}}, {2, 6}, {4, 6}},
      {"two steps along the other diagonal", {{4, 6}, {2, 8}}, {4, 6}, {2, 8}},
      {"an own marble out of line selects it instead", {{2, 6}, {4, 8}}, {4, 8}, kNoCell},
      {"three steps away selects it instead", {{2, 7}, {5, 7}}, {5, 7}, kNoCell},
      {"an own marble with a pair selected starts again", {{2, 6}, {3, 6}, {0, 7}}, {0, 7}, kNoCell},
      {"an own marble with three selected starts again", {{2, 6}, {4, 6}, {3, 6}}, {3, 6}, kNoCell},
      {"an opponent's marble with one selected is ignored", {{2, 6}, {4, 0}}, {2, 6}, kNoCell},
      {"an empty cell out of reach is ignored", {{2, 6}, {4, 4}}, {2, 6}, kNoCell},
      {"a non-target with a pair selected is ignored", {{2, 6}, {3, 6}, {6, 4}}, {2, 6}, {3, 6}},
      {"an empty cell between is no group", {{2, 6}, {4, 6}}, {4, 6}, kNoCell, "B . B"},
      {"an opponent's marble between is no group", {{2, 6}, {4, 6}}, {4, 6}, kNoCell, "B R B"},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    AbaloneGame game = Started(Opponent::Human, FirstPlayer::Blue);
    if (c.board) {
      AbaloneBoard& board = game.boardForTests();
      board.Clear();
      for (int i = 0; i < 3; ++i) {
        // The codes stand at the even places of the string, with blanks between. "B . B" puts blue
        // on {2, 6} and {4, 6} and leaves {3, 6} empty.
        const char code = c.board[2 * i];
        board.Set({2 + i, 6}, code == 'B' ? kBlue : code == 'R' ? kRed : kEmpty);
      }
      board.Set({0, 8}, kBlue);
    }
    const std::string before = PictureOf(game.board());
    // Selecting is silent: a click that selects, clears or is ignored returns no sound, no caption
    // and no beep.
    for (const Cell& click : c.clicks) EXPECT_TRUE(Click(game, click).empty());
    EXPECT_EQ(game.board().abSelFirst, c.first);
    // A last cell of kNoCell next to a set first cell means that a single marble is selected.
    EXPECT_EQ(game.board().abSelLast, c.last);
    EXPECT_EQ(PictureOf(game.board()), before) << "nothing moved";
    EXPECT_EQ(game.toMove(), kBlue);
  }
}

TEST(AbaloneGame, AMoveClicksClearsTheSelectionAndHandsOverTheTurn) {
  AbaloneGame game = Started(Opponent::Human, FirstPlayer::Blue);
  Click(game, {2, 6});
  shell::Effects effects = Click(game, {2, 5});
  EXPECT_EQ(effects.front(), shell::SoundEffect(shell::SND_CLICK));
  EXPECT_EQ(Caption(effects), "Red's turn ");
  EXPECT_EQ(game.board().At({2, 5}), kBlue);
  EXPECT_EQ(game.board().At({2, 6}), kEmpty);
  EXPECT_FALSE(game.board().abSelFirst.isSet());
  // The targets belong to the selection and are cleared with it, or the next player could click on
  // a stale one.
  EXPECT_EQ(game.board().abTargets[0], kNoCell);
  EXPECT_EQ(game.toMove(), kRed);

  // Red's three marbles of row 2, sideways down: the target lies beside the end further down.
  Click(game, {4, 2});
  Click(game, {6, 2});
  // The index into abTargets is the direction. Direction 1 adds one to y, so of the three marbles
  // {4, 2} to {6, 2} the end {6, 2} gives {6, 3}.
  EXPECT_EQ(game.board().abTargets[1], (Cell{6, 3}));
  // The stray click leaves the selection standing, which is why the next click can still move all
  // three marbles.
  EXPECT_TRUE(Click(game, {4, 4}).empty()) << "no target";
  effects = Click(game, {6, 3});
  EXPECT_EQ(Caption(effects), "Blue's turn ");
  for (int x = 4; x <= 6; ++x) {
    EXPECT_EQ(game.board().At({x, 3}), kRed) << x;
    EXPECT_EQ(game.board().At({x, 2}), kEmpty) << x;
  }
  // The end nearer to the target leads: a pair steps left along its line.
  Click(game, {3, 6});
  Click(game, {4, 6});
  // Direction 3 takes one from x, so the leading marble {3, 6} points at {2, 6}, the cell emptied
  // by the first move of this test.
  EXPECT_EQ(game.board().abTargets[3], (Cell{2, 6})) << "where Blue's first marble left";
  Click(game, {2, 6});
  EXPECT_EQ(game.board().At({2, 6}), kBlue);
  EXPECT_EQ(game.board().At({3, 6}), kBlue);
  EXPECT_EQ(game.board().At({4, 6}), kEmpty);
}

// Red with ten or nine marbles, one of them on the right corner of the middle row, which
// Blue's pair beside it pushes off.
AbaloneGame BeforeAnEjection(int redMarbles) {
  AbaloneGame game = Started(Opponent::Human, FirstPlayer::Blue);
  AbaloneBoard& board = game.boardForTests();
  board.Clear();
  const std::vector<Cell> red = {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
  // One of the red marbles is the one on {8, 4}, so the list supplies the rest. It holds nine
  // cells, which limits redMarbles to ten.
  for (int i = 0; i < redMarbles - 1; ++i) board.Set(red[std::size_t(i)], kRed);
  board.Set({8, 4}, kRed);
  // The marble on {0, 8} takes no part in the push. It gives Blue something of its own to click
  // once the game is over.
  for (const Cell& c : {Cell{6, 4}, Cell{7, 4}, Cell{0, 8}}) board.Set(c, kBlue);
  return game;
}

TEST(AbaloneGame, APushOffFillsTheTrayAndTheSixthWins) {
  AbaloneGame fifth = BeforeAnEjection(10);
  Click(fifth, {6, 4});
  Click(fifth, {7, 4});
  ASSERT_EQ(fifth.board().abTargets[0], (Cell{8, 4})) << "the marble to push";
  shell::Effects effects = Click(fifth, {8, 4});
  EXPECT_EQ(fifth.board().At({8, 4}), kBlue);
  EXPECT_EQ(fifth.board().MarbleCount(kRed), 9);
  // The tray follows from the marbles missing on the board, not from the pushes played: only one
  // was pushed off here, but 14 - 9 = 5.
  EXPECT_EQ(fifth.trayCount(kBlue), 5);
  EXPECT_FALSE(fifth.over());
  EXPECT_EQ(Caption(effects), "Red's turn ") << "no extra turn for a push off";

  AbaloneGame sixth = BeforeAnEjection(9);
  Click(sixth, {6, 4});
  Click(sixth, {7, 4});
  effects = Click(sixth, {8, 4});
  EXPECT_TRUE(sixth.over());
  EXPECT_EQ(Caption(effects), "Blue won");
  // The whole list is compared, so the order counts: the move's click, the sound for the end, then
  // the result. No caption for Red's turn may slip in between.
  EXPECT_EQ(effects, (shell::Effects{shell::SoundEffect(shell::SND_CLICK), shell::SoundEffect(shell::SND_OVER),
                                     shell::CaptionEffect("Blue won")}));
  EXPECT_EQ(sixth.trayCount(kBlue), kEjectionsToWin);
  const std::string after = PictureOf(sixth.board());
  // After the end a click on either colour is ignored without a beep, unlike a click during the
  // computer's turn.
  EXPECT_TRUE(Click(sixth, {0, 8}).empty());
  EXPECT_TRUE(Click(sixth, {4, 0}).empty());
  EXPECT_EQ(PictureOf(sixth.board()), after);
  // {1, 8} is the empty cell to the right of Blue's marble on {0, 8}, and would be a target if
  // that marble could still be selected.
  EXPECT_EQ(sixth.ArrowDirection({1, 8}), -1);

  EXPECT_EQ(sixth.NewGame(), (shell::Effects{shell::CaptionEffect("")}));
  EXPECT_TRUE(sixth.continueShown());
  EXPECT_FALSE(sixth.over());
  EXPECT_EQ(sixth.trayCount(kBlue), 0);
  EXPECT_EQ(sixth.board().MarbleCount(kRed), kStartMarbles);
}

TEST(AbaloneGame, TheComputerShowsItsGroupForAStepThenMovesItAndRefusesClicksMeanwhile) {
  AbaloneGame game = Started(Opponent::Computer, FirstPlayer::Red);
  AbalonePlayer player;
  shell::RandomSource random(2);
  ASSERT_TRUE(game.computerToMove());
  const std::string start = PictureOf(game.board());
  // The computer plays Red, and Red starts. A click now is refused with a beep, where a click
  // before Continue or after the end gives an empty list.
  EXPECT_EQ(Click(game, {2, 6}), (shell::Effects{shell::BeepEffect()}));
  EXPECT_EQ(game.NewGame(), (shell::Effects{shell::BeepEffect()}));
  EXPECT_FALSE(game.continueShown());

  // The first step only selects the group, so that a person can see what is about to move. It
  // returns no effects, and the turn stays with Red.
  EXPECT_TRUE(game.AbaloneComputerStep(player, random).empty());
  const Cell shown = game.board().abSelFirst;
  ASSERT_TRUE(shown.isSet());
  EXPECT_EQ(game.board().At(shown), kRed);
  EXPECT_TRUE(game.Look(shown, kNoCell).marked);
  EXPECT_EQ(game.Look(shown, kNoCell).arrow, -1) << "no arrows for the computer";
  EXPECT_EQ(PictureOf(game.board()), start) << "shown, not moved";
  EXPECT_EQ(Click(game, {2, 6}), (shell::Effects{shell::BeepEffect()})) << "a click during the show";
  EXPECT_EQ(PictureOf(game.board()), start);

  // The second step plays the group chosen by the first, then clears the selection and hands over
  // the turn as a person's move does.
  const shell::Effects moved = game.AbaloneComputerStep(player, random);
  EXPECT_TRUE(Has(moved, shell::SoundEffect(shell::SND_CLICK)));
  EXPECT_EQ(Caption(moved), "Blue's turn ");
  EXPECT_NE(PictureOf(game.board()), start);
  EXPECT_EQ(game.board().MarbleCount(kRed), kStartMarbles);
  EXPECT_FALSE(game.board().abSelFirst.isSet());
  EXPECT_TRUE(game.personToMove());
  EXPECT_TRUE(game.AbaloneComputerStep(player, random).empty()) << "nothing on a person's turn";
  // New Game is accepted again as soon as a person is to move, with the cleared caption as its one
  // effect.
  EXPECT_TRUE(game.NewGame().size() == 1 && game.continueShown());
}

// Red's two top rows jammed by more blue marbles than a game holds: no red marble can move.
const abalone_test::Rows kRedJammed = {
    "R R R R R", "R R R R R R", "B B B B B B B", "B B B B B B B B", ". . . . . . . . .",
    ". . . . . . . .", ". . . . . . .", ". . . . . .", "B . . . .",
};

TEST(AbaloneGame, APlayerWithoutAMovePassesAndWhenNeitherCanMoveItIsADraw) {
  AbaloneGame game = Started(Opponent::Human, FirstPlayer::Blue);
  // The board carries the player to move, so replacing it also sets the turn. Red is stuck because
  // its rows have no free cell, and downwards at most two reds face two blues, while a push needs
  // more marbles than it pushes.
  game.boardForTests() = BoardOf(kRedJammed, kBlue);
  ASSERT_FALSE(game.board().HasMove(kRed));
  Click(game, {0, 8});
  // Blue's lone marble steps right and leaves the jam as it was, so the turn passes over Red and
  // comes straight back.
  const shell::Effects effects = Click(game, {1, 8});
  EXPECT_TRUE(Has(effects, shell::SoundEffect(shell::SND_ROTATE)));
  EXPECT_EQ(Caption(effects), "Red has no move - Blue's turn ");
  EXPECT_EQ(game.toMove(), kBlue);

  // The computer finding nothing passes too, once: the turn is Blue's, and it does not choose again.
  AbaloneGame computer = Started(Opponent::Computer, FirstPlayer::Blue);
  // Blue was chosen to start, but this board says Red, which makes it the computer's turn.
  computer.boardForTests() = BoardOf(kRedJammed, kRed);
  ASSERT_TRUE(computer.computerToMove());
  AbalonePlayer player;
  shell::RandomSource random(4);
  // Passing takes a single step, since there is no group to show first.
  EXPECT_EQ(Caption(computer.AbaloneComputerStep(player, random)), "Red has no move - Blue's turn ");
  EXPECT_FALSE(computer.computerToMove());
  EXPECT_TRUE(computer.AbaloneComputerStep(player, random).empty());

  // With no marbles at all neither side can move, so the starter left on Random makes no
  // difference. Continue itself must find the draw, before any click.
  AbaloneGame empty;
  empty.opponent = Opponent::Human;
  empty.boardForTests().Clear();
  const shell::Effects drawn = empty.Continue(random);
  EXPECT_EQ(Caption(drawn), "Draw");
  EXPECT_TRUE(Has(drawn, shell::SoundEffect(shell::SND_OVER)));
  EXPECT_TRUE(empty.over());
  EXPECT_FALSE(empty.computerToMove());
}

}  // namespace

}  // namespace abalone
