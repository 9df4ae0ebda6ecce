// The spreading game of Pindrel (hexagonal) and Medwyn (square): set-up with its random
// blocks, clones, jumps and conversions as board tables, the end of the game and its count,
// a person's clicks, and the computer's search at one and two plies.
#include "spread_test_boards.h"
#include "games/lineup/common/spread_player.h"
#include "games/lineup/common/spread_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace lineup {
using spread_test::BoardFromRows;
using spread_test::Rows;
using spread_test::RowsOf;

namespace {

// Checks the spreading game in three layers: the board's moves and conversions, the turn and
// ending rules driven by clicks, and the search that picks the computer's move. Positions are
// written as text rows, turned into boards by BoardFromRows and read back by RowsOf, so a whole
// board is compared at once. The game tests first press Continue and then replace the dealt board,
// which keeps random blocks out of the expected results. Search and Undo are held to leaving a
// board exactly as they found it.
constexpr SpreadGrid kHex = SpreadGrid::Hex;
constexpr SpreadGrid kSquare = SpreadGrid::Square;

// Every offset of the grid's move table.
int OffsetCount(const SpreadBoard& board, bool jumps) {
  int n = 0;
  // Two steps each way cover every move, giving 25 offsets. The square grid uses all but (0, 0),
  // so 8 + 16 = 24. The hexagonal grid also drops the six offsets at distance 3 or 4, such as (2,
  // 1) and (2, 2), so 6 + 12 = 18.
  for (int da = -2; da <= 2; ++da)
    for (int db = -2; db <= 2; ++db)
      if (board.IsMoveOffset(da, db) && board.Jumps(da, db) == jumps) ++n;
  return n;
}

// On the hexagonal grid, steps of the same sign add up and steps of opposite sign overlap: (1, 1)
// is 2 away, while (1, -1) is 1 and (-2, 1) is 2.
TEST(SpreadBoard, HexDistanceAndTheMoveTables) {
  struct Case {
    int dx, dy, distance;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, -1, 1}, {1, -1, 1}, {1, 1, 2}, {-2, 1, 2}, {2, -2, 2}, {2, 1, 3}, {-2, -2, 4}};
  for (const Case& c : cases) EXPECT_EQ(HexDistance(c.dx, c.dy), c.distance) << c.dx << "," << c.dy;
  EXPECT_EQ(OffsetCount(SpreadBoard(kHex), false), 6);
  EXPECT_EQ(OffsetCount(SpreadBoard(kHex), true), 12);
  EXPECT_EQ(OffsetCount(SpreadBoard(kSquare), false), 8);
  EXPECT_EQ(OffsetCount(SpreadBoard(kSquare), true), 16);
}

TEST(SpreadBoard, NewBoardsHoldTheStartPiecesAndBlockOnlyNearTheMiddle) {
  struct Case {
    SpreadGrid grid;
    int size;
    int cells;
    Rows corners;  // the start pieces, read as a board
  } cases[] = {
      {kHex, 3, 37, {"   R..B", "  .....", " ......", "B.....R", "...... ", ".....  ", "R..B   "}},
      {kHex, 4, 61, {}},
      {kSquare, 7, 49, {}},
      {kSquare, 5, 25, {"R...B", ".....", ".....", ".....", "B...R"}},
  };
  for (const Case& c : cases) {
    shell::RandomSource random(7);
    // Blocks are random, so a run of deals without one would pass the checks on blocks without
    // testing them. This flag makes the test fail in that case.
    bool sawBlock = false;
    for (int deal = 0; deal < 60; ++deal) {
      SpreadBoard board(c.grid);
      (c.grid == kHex ? board.spRadius : board.spSize) = c.size;
      board.NewSpreadBoard(random);
      EXPECT_EQ(board.Count(kSpreadBlue), c.grid == kHex ? 3 : 2);
      EXPECT_EQ(board.Count(kSpreadRed), c.grid == kHex ? 3 : 2);
      int playable = 0, blocked = 0;
      for (int a = board.ScanFirst(); a <= board.ScanLast(); ++a)
        for (int b = board.ScanFirst(); b <= board.ScanLast(); ++b) {
          // Places outside the hexagon are not playable either and would be miscounted as blocks.
          // Within radius 3 of the centre (4, 4) there are 37 cells, within radius 4 there are 61.
          const bool inside = c.grid == kSquare || HexDistance(a - 4, b - 4) <= c.size;
          if (!inside) continue;
          if (board.Playable({a, b})) {
            ++playable;
            continue;
          }
          ++blocked;
          // Blocks lie within two steps of the middle, off Medwyn's outer ring.
          if (c.grid == kHex) {
            EXPECT_LE(HexDistance(a - 4, b - 4), 2);
          } else {
            EXPECT_TRUE(a > 0 && b > 0 && a < c.size - 1 && b < c.size - 1) << a << "," << b;
            // Blocks come in pairs mirrored along a: on the board of size 7, a block at (1, 2)
            // requires one at (5, 2).
            EXPECT_FALSE(board.Playable({c.size - 1 - a, b})) << "mirrored";
          }
        }
      sawBlock = sawBlock || blocked > 0;
      EXPECT_EQ(board.spPlayable, playable);
      EXPECT_EQ(playable + blocked, c.cells);
      // The drawn corners contain no '#', so they can be compared only with a deal that has no
      // blocks. Sizes without a drawing are checked by their counts alone.
      if (!c.corners.empty() && blocked == 0) {
        EXPECT_EQ(RowsOf(board), c.corners);
      }
    }
    EXPECT_TRUE(sawBlock);
  }
}

// The move is always Blue's, so `from` must hold a Blue piece in `before`. Cells are board
// coordinates, not row indexes: at hexagonal radius 3 the first row and column are 1, so {4, 1} is
// the B that starts the fourth row.
struct MoveCase {
  const char* name;
  SpreadGrid grid;
  int size;
  Rows before;
  SpreadCell from, to;
  Rows after;
};

// Conversion goes by the neighbours of the target, not of the source. In the first case the clone
// to (3, 0) turns (2, 1), two rows from the source. In the hexagonal jump to (4, 3), (3, 3) turns
// but (3, 2) stays Red, because the offset (-1, -1) is two steps on that grid.
TEST(SpreadBoard, ClonesAndJumpsTurnEveryOpponentPieceAroundTheTarget) {
  const MoveCase cases[] = {
      {"square clone turns pieces not next to the source", kSquare, 5,
       {"R....", ".R...", ".R...", ".R...", "B...R"}, {4, 0}, {3, 0},
       {"R....", ".R...", ".B...", "BB...", "B...R"}},
      {"square jump empties its source", kSquare, 5,
       {"R....", ".R...", ".R...", ".R...", "B...R"}, {4, 0}, {2, 0},
       {"R....", ".B...", "BB...", ".B...", "....R"}},
      {"jump without neighbours keeps the count", kSquare, 5,
       {"R....", ".....", ".....", ".....", "B...R"}, {4, 0}, {2, 2},
       {"R....", ".....", "..B..", ".....", "....R"}},
      {"hex clone", kHex, 3,
       {"   ....", "  .....", " RR....", "B......", "R..... ", "R....  ", "....   "}, {4, 1}, {4, 2},
       {"   ....", "  .....", " BB....", "BB.....", "B..... ", "R....  ", "....   "}},
      {"hex jump", kHex, 3,
       {"   ....", "  .....", " RR....", "B......", "R..... ", "R....  ", "....   "}, {4, 1}, {4, 3},
       {"   ....", "  .....", " RB....", "..B....", "R..... ", "R....  ", "....   "}},
  };
  for (const MoveCase& c : cases) {
    SpreadBoard board = BoardFromRows(c.grid, c.size, c.before);
    const SpreadMove move{c.from, c.to.a - c.from.a, c.to.b - c.from.b};
    ASSERT_TRUE(board.IsMoveOffset(move.da, move.db)) << c.name;
    // The returned value has to be handed to Undo: the board after the move can't show which Blue
    // pieces beside the target were Red before it.
    const std::uint8_t turned = board.Play(move, kSpreadBlue);
    EXPECT_EQ(RowsOf(board), c.after) << c.name;
    board.Undo(move, kSpreadBlue, turned);
    EXPECT_EQ(RowsOf(board), c.before) << c.name;
  }
}

// A game of the grid in play on the board, Blue to move, both players people.
SpreadGame Playing(SpreadGrid grid, int size, const Rows& rows) {
  SpreadGame game(grid);
  game.opponent = SpreadOpponent::Human;
  game.first = SpreadFirst::Blue;
  shell::RandomSource random;
  game.Continue(random);
  // The rows go in after Continue, so that the game is already in play and the dealt board with
  // its random blocks is gone.
  game.boardForTests() = BoardFromRows(grid, size, rows);
  return game;
}

// Needs no selection beforehand and a piece of the player to move at `from`; the first click then
// selects and the second moves. The effects of the first click are dropped.
Effects Move(SpreadGame& game, SpreadCell from, SpreadCell to) {
  game.SpreadCellClick(from);
  return game.SpreadCellClick(to);
}

// Empty cells count for the player who made the last move. In the first case Blue's clone fills
// the last cell Red's single piece could reach, so the count is 24 to 1. In the third, the block
// leaves 24 cells and Blue's clone makes it 12 each, a draw. In the fourth, Red holds 13 of 25 and
// wins although Red is the one who is stuck.
TEST(SpreadGame, TheGameEndsWhenThePlayerToMoveHasNoMoveAndTheRestGoesToTheMover) {
  struct Case {
    const char* name;
    Rows before;
    SpreadCell from, to;
    std::string caption;
  } cases[] = {
      {"stuck with empty cells left", {"RBB..", "BBB..", "BB...", "...B.", "....."}, {3, 3}, {2, 2}, "Blue won"},
      {"no pieces left", {"R....", ".....", "..B..", ".....", "....."}, {2, 2}, {1, 1}, "Blue won"},
      {"exactly half", {"RRRRR", "RRRRR", "RR#BB", "BBBBB", "BBBB."}, {3, 4}, {4, 4}, "Draw"},
      {"the stuck player holds more", {"RRRRR", "RRRRR", "RRRBB", "BBBBB", "BBBB."}, {3, 4}, {4, 4}, "Red won"},
  };
  for (const Case& c : cases) {
    SpreadGame game = Playing(kSquare, 5, c.before);
    const Effects effects = Move(game, c.from, c.to);
    EXPECT_TRUE(game.over()) << c.name;
    // The last move gives the result and the final sound alone, without the click sound and turn
    // caption of an ordinary move.
    EXPECT_EQ(effects, (Effects{shell::CaptionEffect(c.caption), shell::WaitingSoundEffect(shell::SND_OVER)})) << c.name;
    EXPECT_EQ(game.SpreadCellClick({0, 0}), Effects{}) << c.name;
  }
}

TEST(SpreadGame, APersonSelectsAPieceAndMovesItWithinTwoSteps) {
  SpreadGame game = Playing(kHex, 3, {"   ....", "  .....", " RR....", "B......", "R..... ", "R....  ", "B...   "});
  EXPECT_EQ(game.SpreadCellClick({5, 1}), Effects{});  // Red's piece: not Blue's to choose
  EXPECT_FALSE(game.selection().isSet());
  game.SpreadCellClick({4, 1});
  EXPECT_TRUE(game.Look({4, 1}).marked);
  game.SpreadCellClick({7, 1});  // another own piece: nothing
  EXPECT_EQ(game.selection(), (SpreadCell{4, 1}));
  game.SpreadCellClick({4, 4});  // three steps away: nothing
  EXPECT_EQ(game.movesMade(), 0);
  // The selection must be cleared before Move below, whose first click would otherwise clear it
  // instead of selecting the piece.
  game.SpreadCellClick({4, 1});  // the selected piece again clears the selection
  EXPECT_FALSE(game.selection().isSet());
  const Effects effects = Move(game, {4, 1}, {4, 3});
  EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("Red's turn ")}));
  EXPECT_EQ(game.toMove(), kSpreadRed);
  EXPECT_EQ(game.SpreadCellClick({4, 3}), Effects{});  // Blue's piece on Red's turn
  EXPECT_FALSE(game.selection().isSet());
}

TEST(SpreadGame, ContinueSetsRedsPlayerAndWhoBegins) {
  SpreadGame medwyn(kSquare);
  EXPECT_TRUE(medwyn.continueShown());
  EXPECT_EQ(medwyn.opponent, SpreadOpponent::ComputerLevel2);
  EXPECT_EQ(medwyn.size(), SpreadSize::Big);
  medwyn.opponent = SpreadOpponent::ComputerLevel1;
  medwyn.first = SpreadFirst::Red;
  shell::RandomSource random;
  EXPECT_EQ(medwyn.Continue(random), Effects{shell::CaptionEffect("Red's turn ")});
  EXPECT_TRUE(medwyn.computerToMove());
  EXPECT_EQ(medwyn.level(kSpreadRed), 1);
  // Once the game is in play a size change is refused and returns no effects.
  EXPECT_EQ(medwyn.SetSpreadBoardSize(SpreadSize::Small, random), Effects{});  // only before Continue

  SpreadGame pindrel(kHex);
  EXPECT_EQ(pindrel.size(), SpreadSize::Small);
  // Before Continue the size change takes effect and the new board has its start pieces at once.
  pindrel.SetSpreadBoardSize(SpreadSize::Big, random);
  EXPECT_EQ(pindrel.board().spRadius, 4);
  EXPECT_EQ(pindrel.board().Count(kSpreadBlue), 3);
  pindrel.first = SpreadFirst::Random;
  int redFirst = 0;
  for (int i = 0; i < 40; ++i) {
    pindrel.NewGame(random);
    pindrel.Continue(random);
    // The sum counts Red's starts, since Blue is player 0 and Red is player 1.
    redFirst += pindrel.toMove();
  }
  // The bounds are wide around the even split of 20 in 40, so chance hardly ever fails the test,
  // while one side always beginning would give 0 or 40.
  EXPECT_GT(redFirst, 5);
  EXPECT_LT(redFirst, 35);
}

// Blue's only reach is the hole at (0, 2), which Red fills by a jump that turns nothing; a
// clone into (4, 4) gains one more piece but leaves Blue a move.
const Rows kStuckBlue{"B#.#R", "####R", "RRRRR", "RRRRR", "RRRR."};

TEST(SpreadSearch, TwoPliesLeaveTheOpponentWithoutAMoveOnePlyTakesTheBestBalance) {
  shell::RandomSource random(3);
  SpreadBoard board = BoardFromRows(kSquare, 5, kStuckBlue);
  std::optional<SpreadMove> chosen;
  // Scores are seen from the side that searches, so a reply position in which Blue cannot move is
  // worth the negated no-move score to Red.
  EXPECT_EQ(SpreadSearch(board, kSpreadRed, 2, random, &chosen), -kSpreadNoMove);
  ASSERT_TRUE(chosen);
  // Red's jumps from (1, 4), (2, 3) and (2, 4) into the hole shut Blue in just as well. The
  // expected move therefore also fixes which of the equal moves is chosen.
  EXPECT_EQ(*chosen, (SpreadMove{{0, 4}, 0, -2}));
  EXPECT_EQ(RowsOf(board), kStuckBlue);

  // One ply counts pieces and does not see Blue's reply. The clone makes 17 against 1, a balance
  // of 16, while a jump stays at 15. The result may lie up to one above 16, a margin too small to
  // outweigh a piece. Three Red pieces can clone into (4, 4), so the target is checked and not the
  // source.
  const double best = SpreadSearch(board, kSpreadRed, 1, random, &chosen);
  EXPECT_GE(best, 17 - 1);  // Red's 16 and a clone, against Blue's one piece
  EXPECT_LT(best, 17);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->to(), (SpreadCell{4, 4}));
  EXPECT_FALSE(board.Jumps(chosen->da, chosen->db));

  // A player without a move has nothing to choose.
  board.Play({{0, 4}, 0, -2}, kSpreadRed);
  EXPECT_EQ(SpreadSearch(board, kSpreadBlue, 1, random, &chosen), kSpreadNoMove);
  // `chosen` still held the move from the search before, so this shows that a search without a
  // move clears it.
  EXPECT_FALSE(chosen);
}

TEST(SpreadSearch, LeavesEveryBoardAsItFoundIt) {
  shell::RandomSource random(11);
  for (const SpreadGrid grid : {kHex, kSquare}) {
    SpreadBoard board(grid);
    (grid == kHex ? board.spRadius : board.spSize) = grid == kHex ? 3 : 5;
    board.NewSpreadBoard(random);
    // A few moves into a game, so that replies turn pieces back and forth.
    for (int ply = 0; ply < 6 && board.CanMove(ply % 2); ++ply) {
      std::optional<SpreadMove> move;
      SpreadSearch(board, ply % 2, 1, random, &move);
      ASSERT_TRUE(move);
      board.Play(*move, ply % 2);
      // A copy of the cells, taken after the move and before the other side's two-ply search,
      // which tries moves and replies on this same board.
      const auto before = board.spCells;
      SpreadSearch(board, 1 - ply % 2, 2, random);
      EXPECT_EQ(board.spCells, before);
    }
  }
}

// The first call chooses the move, storing the source as the selection and the target as pending,
// and reports no effects. The second call plays it. Between the two the marked piece can be shown,
// and a caller that stops after one call has moved nothing.
TEST(SpreadGame, TheComputerMarksItsPieceInOneStepAndMovesItInTheNext) {
  SpreadGame game(kSquare);
  game.first = SpreadFirst::Red;
  shell::RandomSource random(5);
  game.Continue(random);
  game.boardForTests() = BoardFromRows(kSquare, 5, kStuckBlue);
  const SpreadPlayer player;
  EXPECT_EQ(game.SpreadComputerTurn(player, random), Effects{});
  EXPECT_EQ(game.selection(), (SpreadCell{0, 4}));
  EXPECT_EQ(game.pending(), (SpreadCell{0, 2}));
  EXPECT_TRUE(game.Look({0, 4}).marked);
  const Effects effects = game.SpreadComputerTurn(player, random);
  EXPECT_TRUE(game.over());
  EXPECT_EQ(effects.front(), shell::CaptionEffect("Red won"));
  EXPECT_FALSE(game.selection().isSet());
  // The jump leaves its source (0, 4) empty and fills the hole at (0, 2), which was Blue's last
  // reachable cell.
  EXPECT_EQ(RowsOf(game.board())[0], "B#R#.");
}

}  // namespace

}  // namespace lineup
