// Bolvash's rules without a window: every shipped level well formed and cleared by its stored
// swap list played click by click, which swaps the player may make, runs and crossing runs
// going in one pass, Undo taking back the last swap, and the level commands.
#include "games/rotation/bolvash/bolvash_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bolvash {
namespace {

// One list of swaps for each level, in level order, so level n is found at index n - 1.
const std::vector<std::vector<Swap>> kSolutions = {
#include "data/bolvash/solutions.inc"
};

// A board of walls with the given rows laid from (1, 1); '.' a black piece, '#' a wall.
Board Laid(const std::vector<std::string>& rows) {
  Board board{};
  // Cells that the rows do not cover stay walls, so a small layout is closed in on all sides.
  board.fill(kWall);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const char ch = rows[r][c];
      board[At(static_cast<int>(c) + 1, static_cast<int>(r) + 1)] =
          ch == '.' ? kBlack : (ch == '#' ? kWall : static_cast<std::int16_t>(ch - '0'));
    }
  return board;
}

// Plays one swap as two clicks and then resolves it by hand, as no window is there to act on
// kResolveSwap. A failed ASSERT leaves only this helper; the calling test carries on.
void Play(BolvashGame& game, const Swap& s) {
  game.click(s.x1, s.y1);
  ASSERT_EQ(game.click(s.x2, s.y2),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::OwnEffect(kResolveSwap)}))
      << s.x1 << "," << s.y1 << " -> " << s.x2 << "," << s.y2;
  EXPECT_TRUE(game.resolving());
  game.resolveSwap();
}

TEST(BolvashLevels, EveryLevelIsWellFormedAndHoldsNoLineAtItsStart) {
  ASSERT_EQ(kSolutions.size(), static_cast<std::size_t>(kLevelCount));
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string_view text = LevelText(level);
    // 14 rows of 14 cells, with no line breaks between them.
    ASSERT_EQ(text.size(), 196u) << level;
    const Board board = ParseLevel(text);
    // Each i checks one cell on each of the four edges, so the outer frame is wall all round.
    for (int i = 0; i < kBoardSize; ++i)
      for (std::size_t cell : {At(i, 0), At(i, 13), At(0, i), At(13, i)}) EXPECT_EQ(text[cell], '5') << level;
    Marks marked;
    // A line already present at the start would be removed by the first swap, wherever that swap
    // was made.
    EXPECT_EQ(FindLines(board, marked), 0) << level;
    EXPECT_TRUE(HasColour(board)) << level;
  }
  const std::string wall(14, '5');
  // The two middle rows hold 1121 above 2212 in columns 5 to 8. Swapping the 2 and the 1 in column
  // 7 gives 1111 above 2222, which clears the level in one move.
  EXPECT_EQ(LevelText(1), wall + wall + wall + wall + wall + wall + "55555112155555" + "55555221255555" + wall + wall +
                              wall + wall + wall + wall);
  EXPECT_EQ(LevelText(5), wall + wall + wall + wall + wall + wall + "5555 12441 555" + "55555312125555" +
                              "5555 43123 555" + wall + wall + wall + wall + wall);
  for (int y = 6; y <= 9; ++y)
    for (int x = 1; x <= 12; ++x) EXPECT_NE(LevelText(17)[At(x, y)], '5') << "level 17 fills rows 6 to 9";
  for (int y = 2; y <= 12; ++y)
    EXPECT_NE(std::string(LevelText(18).substr(At(0, y), 14)), wall) << "level 18 spans rows 2 to 12";
}

TEST(BolvashLevels, EveryLevelIsClearedByItsStoredSwapsAndLevelOneByOne) {
  EXPECT_EQ(kSolutions[0].size(), 1u);
  for (int level = 1; level <= kLevelCount; ++level) {
    BolvashGame game;
    game.startLevel(level);
    const auto& swaps = kSolutions[static_cast<std::size_t>(level - 1)];
    // Stops one short of the end, because the last swap returns other effects and is played
    // separately below.
    for (std::size_t i = 0; i + 1 < swaps.size(); ++i) {
      Play(game, swaps[i]);
      EXPECT_FALSE(game.solved()) << level;
      EXPECT_TRUE(game.undoEnabled());
    }
    ASSERT_FALSE(swaps.empty());
    game.click(swaps.back().x1, swaps.back().y1);
    game.click(swaps.back().x2, swaps.back().y2);
    const Effects end = game.resolveSwap();
    ASSERT_TRUE(game.solved()) << level;
    // The order counts: the removal is heard first, then the caption is set, then the win is
    // heard.
    EXPECT_EQ(end, (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE),
                            shell::CaptionEffect("L " + std::to_string(level) + " :-)"),
                            shell::WaitingSoundEffect(shell::SND_OVATION)}));
    EXPECT_FALSE(game.undoEnabled());
    EXPECT_FALSE(HasColour(game.board()));
    EXPECT_EQ(game.click(swaps[0].x1, swaps[0].y1), Effects{}) << "a solved level takes no clicks";
    EXPECT_EQ(game.selX(), -1);
  }
}

TEST(BolvashSwaps, APieceSwapsWithItsOrthogonalNeighboursAndWithAnyBlackPiece) {
  // Coordinates are column and then row, counted from 1, so (3, 2) is the wall and (3, 4) the
  // single 1 in the last row.
  const Board board = Laid({"12.",
                            "34#",
                            "...",
                            "..1"});
  struct Case {
    int x1, y1, x2, y2;
    bool allowed;
  } cases[] = {
      {1, 1, 2, 1, true},   // neighbours
      {1, 1, 1, 2, true},   // neighbours below
      {1, 1, 2, 2, false},  // diagonal
      {1, 1, 3, 4, false},  // a distant colour
      {1, 1, 3, 1, true},   // a black piece beside
      {1, 1, 2, 4, true},   // a black piece far away
      {2, 2, 3, 2, false},  // a wall
      {3, 1, 1, 1, false},  // a black piece is never the first
  };
  for (const Case& c : cases) {
    // ApplySwap changes the board it is given, so each case works on its own copy.
    Board b = board;
    EXPECT_EQ(ApplySwap(b, {c.x1, c.y1, c.x2, c.y2}), c.allowed) << c.x1 << c.y1 << c.x2 << c.y2;
  }
}

TEST(BolvashSwaps, RunsAndLAndTShapesGoInOnePassAndNothingFalls) {
  // In the first case the 1 from below completes 11111 and the 2 takes its old place, leaving
  // 33233. In the second, the 1 moved up to row 3 finishes a column and a row of three at once,
  // and both go, the shared corner included.
  struct Case {
    std::vector<std::string> rows;
    Swap swap;
    std::vector<std::string> after;
  } cases[] = {
      {{"11211", "33133"}, {3, 2, 3, 1}, {".....", "33233"}},                      // a run of five
      {{"1..", "1..", "311", "1.."}, {1, 4, 1, 3}, {"...", "...", "...", "3.."}},  // an L of 3 + 3
      {{"2.2..", ".2...", ".2..2"}, {5, 3, 2, 1}, {".....", ".....", "....."}},    // a T, from far
      {{"121.", "313."}, {2, 1, 4, 1}, {"1.12", "313."}},                          // no line, no removal
  };
  for (const Case& c : cases) {
    Board board = Laid(c.rows);
    ASSERT_TRUE(ApplySwap(board, c.swap));
    // Removed pieces leave black ones behind and nothing moves into the gaps, so the whole board
    // can be compared.
    EXPECT_EQ(board, Laid(c.after)) << c.rows[0];
  }
}

TEST(BolvashGame, SelectionUndoAndTheLevelCommandsFollowTheClicks) {
  BolvashGame game;
  EXPECT_EQ(game.startLevel(20), (Effects{shell::CaptionEffect("L 20")}));
  // After level 20 the next one is level 1 again, which the clicks below rely on.
  EXPECT_EQ(game.nextLevel(), (Effects{shell::CaptionEffect("L 1")}));
  const Board start = game.board();
  EXPECT_EQ(game.click(0, 0), Effects{}) << "a wall";
  game.click(5, 6);
  EXPECT_EQ(game.selX(), 5);
  game.click(5, 6);
  EXPECT_EQ(game.selX(), -1) << "the selected piece clicked again drops the selection";
  game.click(5, 6);
  EXPECT_EQ(game.click(6, 7), Effects{}) << "a diagonal keeps the selection and makes no sound";
  EXPECT_EQ(game.selX(), 5);
  // Two red neighbours swapped are a move all the same.
  EXPECT_EQ(game.click(6, 6).size(), 2u);
  EXPECT_EQ(game.click(7, 6), Effects{}) << "clicks are ignored while the swap resolves";
  EXPECT_FALSE(game.undoEnabled());
  // The board looks the same and holds no line, so nothing is heard, yet the swap still counts for
  // Undo.
  EXPECT_EQ(game.resolveSwap(), Effects{});
  EXPECT_TRUE(game.undoEnabled());
  // The winning swap in column 7. Undo was available just before it and must be switched off by
  // the win.
  game.click(7, 6);
  game.click(7, 7);
  game.resolveSwap();
  ASSERT_TRUE(game.solved());
  EXPECT_FALSE(game.undoEnabled());
  game.retry();
  // Swapping columns 7 and 8 turns 1121 into 1112, and the three 1s are removed. Undo therefore
  // has to bring back removed pieces as well as reverse the swap.
  game.click(7, 6);
  game.click(8, 6);
  game.resolveSwap();
  EXPECT_NE(game.board(), start);
  game.undo();
  EXPECT_EQ(game.board(), start);
  EXPECT_FALSE(game.undoEnabled()) << "only the last swap is taken back";
}

}  // namespace
}  // namespace bolvash
