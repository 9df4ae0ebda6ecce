// Kinnoa's rules without a window: clicks that move or swap round the board's edges, the moves
// that bring no new images, the arrow that brings them with a new direction and action, the
// group pass, and a helper acting on the next click.
#include "games/tiles/kinnoa/kinnoa_rules.h"

#include <gtest/gtest.h>

#include "helper_test_boards.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kinnoa {
namespace {

using tiles::test::HelperBoardOf;
using tiles::test::Images;
using tiles::test::Sound;

struct Fixture {
  explicit Fixture(const std::vector<std::string>& rows, Direction d, Action a, int cash = 0)
      : random(5), game(random) {
    game.newGame();
    game.setPosition(HelperBoardOf(rows), cash);
    game.setDirection(d);
    game.setAction(a);
  }
  // A command and its move to the end, every effect noted.
  Effects play(Effects first) {
    while (game.busy()) {
      const Effects e = game.step();
      first.insert(first.end(), e.begin(), e.end());
    }
    return first;
  }
  Effects click(int cell) { return play(game.click(cell)); }
  shell::RandomSource random;
  KinnoaGame game;
};

TEST(KinnoaMoves, EachDirectionWrapsRoundTheBoardsEdges) {
  struct Case {
    int cell;
    Direction d;
    int target;
  };
  const Case cases[] = {{95, Direction::Down, 5},  {5, Direction::Up, 95},     {40, Direction::Left, 49},
                        {49, Direction::Right, 40}, {44, Direction::Down, 54}, {44, Direction::Up, 34},
                        {44, Direction::Left, 43},  {44, Direction::Right, 45}};
  for (const Case& c : cases) {
    EXPECT_EQ(WrapTarget(c.cell, c.d), c.target) << c.cell << " " << static_cast<int>(c.d);
    Board board{};
    board[c.cell] = 3;
    Fixture f({}, c.d, Action::Move);
    f.game.setPosition(board, 0);
    EXPECT_EQ(f.click(c.cell), Sound(shell::SND_CLICK));
    EXPECT_EQ(f.game.board()[c.target], 3);
    EXPECT_EQ(f.game.board()[c.cell], kEmpty);
    EXPECT_EQ(Images(f.game.board()), 1) << "a move brings no new images";
  }
}

TEST(KinnoaMoves, MoveNeedsAnEmptyTargetSwapTradesPlacesAndAnEmptyCellDoesNothing) {
  Fixture f({"12........"}, Direction::Right, Action::Move);
  EXPECT_EQ(f.click(0), Sound(shell::SND_O_NO));
  EXPECT_EQ(f.game.board(), HelperBoardOf({"12........"}));
  EXPECT_TRUE(f.click(5).empty());
  f.game.setAction(Action::Swap);
  EXPECT_EQ(f.click(0), Sound(shell::SND_CLICK));
  EXPECT_EQ(f.game.board(), HelperBoardOf({"21........"}));
  EXPECT_EQ(f.click(1), Sound(shell::SND_CLICK)) << "swap with an empty cell moves like move";
  EXPECT_EQ(f.game.board(), HelperBoardOf({"2.1......."}));
}

TEST(KinnoaGroups, AMoveThatJoinsKImagesMakesThemVanishOneGroupAfterAnother) {
  // k = 4: a swap completes two groups at once, each with its sound and pause.
  Fixture f({"111.......", "...1......", "22.2......"}, Direction::Up, Action::Swap);
  const Effects e = f.click(13);  // the 1 goes up into the row of 1s, the empty cell down
  EXPECT_EQ(e, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::WaitingSoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(f.game.score(), 4);
  EXPECT_EQ(f.game.cash(), 4);
  EXPECT_EQ(f.game.board(), HelperBoardOf({"..........", "..........", "22.2......"}));

  // A swap that completes a row of 1s above and a knot of 2s below.
  Fixture two({"1121......", ".212......", "..2......."}, Direction::Up, Action::Swap);
  EXPECT_EQ(two.game.click(12), Sound(shell::SND_CLICK));
  EXPECT_TRUE(two.game.busy());
  EXPECT_EQ(two.game.stepMs(), 0) << "the first group goes at once";
  EXPECT_EQ(two.game.step(), Sound(shell::SND_BOTTLE));
  EXPECT_TRUE(two.game.removing(0));
  EXPECT_FALSE(two.game.removing(11));
  EXPECT_EQ(two.game.board()[0], 1) << "shown vanishing for its pause";
  EXPECT_EQ(two.game.stepMs(), tiles::kGroupPauseMs);
  EXPECT_EQ(two.game.step(), Sound(shell::SND_BOTTLE));
  EXPECT_EQ(two.game.board()[0], kEmpty);
  EXPECT_TRUE(two.game.removing(11));
  two.game.settle();
  EXPECT_EQ(two.game.score(), 8);
  EXPECT_EQ(Images(two.game.board()), 0);
}

TEST(KinnoaArrow, BringsNNewImagesANewDirectionAndActionAndNothingOnAFullBoard) {
  shell::RandomSource random(9);
  KinnoaGame game(random);
  game.newGame();
  EXPECT_FALSE(game.actionShown()) << "\"none\" until \"Continue\"";
  EXPECT_EQ(game.pressArrow(), Effects{shell::BeepEffect()});
  EXPECT_EQ(game.click(0), Effects{});
  game.pressContinue();
  game.settle();
  EXPECT_TRUE(game.actionShown());
  EXPECT_EQ(Images(game.board()), 2);
  EXPECT_EQ(game.k(), 4);
  bool directionChanged = false, actionChanged = false;
  for (int i = 0; i < 12; ++i) {
    const Direction d = game.direction();
    const Action a = game.action();
    EXPECT_EQ(game.pressArrow(), Sound(shell::SND_WOOSH));
    game.settle();
    directionChanged |= game.direction() != d;
    actionChanged |= game.action() != a;
  }
  EXPECT_TRUE(directionChanged);
  EXPECT_TRUE(actionChanged);

  const Board full = tiles::test::QuietFullBoard();
  game.setPosition(full, 0);
  EXPECT_EQ(game.pressArrow(), Sound(shell::SND_WOOSH));
  game.settle();
  EXPECT_EQ(game.board(), full);
  EXPECT_TRUE(game.blink().images().empty());
}

TEST(KinnoaArrow, GroupsTheNewImagesMakeVanishAtOnce) {
  // Three 5s with one gap; on a board otherwise full of non-grouping images the gap is the one
  // empty cell, so the arrow's image lands there; a 5 completes the group.
  Board board = tiles::test::QuietFullBoard();
  for (int cell : {0, 1, 2}) board[cell] = 5;
  board[3] = kEmpty;
  for (std::uint32_t seed = 1; seed < 200; ++seed) {
    shell::RandomSource random(seed);
    KinnoaGame game(random);
    game.newGame();
    game.setPosition(board, 0);
    game.pressArrow();
    game.settle();
    if (game.blink().images().front().kind != 5) continue;
    EXPECT_EQ(game.score(), 4);
    EXPECT_EQ(game.board()[3], kEmpty);
    return;
  }
  FAIL() << "no seed gave a 5";
}

TEST(KinnoaHelpers, AnArmedHelperActsOnTheNextClickedCellAndBringsNewImages) {
  Fixture f({"1.2.......", "3........."}, Direction::Down, Action::Move, 10);
  EXPECT_EQ(f.game.buyHelper(Helper::Bomb), Sound(shell::SND_WOOSH));
  const Effects e = f.click(11);  // an empty cell: the bomb still goes off there
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e[0], shell::WaitingSoundEffect(shell::SND_BOMB));
  EXPECT_EQ(f.game.armedHelper(), Helper::None);
  for (int cell : {0, 2, 10}) {
    bool isNew = false;
    for (const tiles::NewImage& image : f.game.blink().images()) isNew |= image.cell == cell;
    if (!isNew) {
      EXPECT_EQ(f.game.board()[cell], kEmpty) << cell;
    }
  }
  EXPECT_EQ(f.game.blink().images().size(), 2u);
  EXPECT_EQ(f.game.score(), 0);
}

}  // namespace
}  // namespace kinnoa
