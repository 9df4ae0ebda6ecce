// The computer's Tavrolin player: it takes a win when it has one (the king onto a corner,
// Black closing round the king), never stops a piece other than the king on the throne or a
// corner, leaves the board as it was, and pays for going back and forth.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/board/tavrolin/tavrolin_computer.h"
#include "tavrolin_test_boards.h"

namespace tavrolin {
namespace {

using tavrolin_test::Rows;

bool Wins(const Board& board, int side, const Move& move) {
  Board after = board;
  const MoveResult result = PlayMove(after, move);
  return side == kWhite ? result.kingEscaped : result.kingCaptured;
}

struct PickCase {
  const char* what;
  std::vector<std::string> rows;
  int side;
  Move wanted;
};

TEST(TavrolinComputer, TakesTheWinInOne) {
  const PickCase cases[] = {
      {"the king runs up his clear column to a corner",
       {".........", ".........", "..B......", ".........", "K..W.....", ".........", ".B.W.....", "B........",
        "........."},
       kWhite,
       {{0, 4}, {0, 0}}},
      {"the king runs along the bottom edge",
       {"...B.B...", "....B....", ".........", "B...W...B", "BB.W..WBB", "B.......B", "....W....", ".........",
        "...BK...."},
       kWhite,
       {{4, 8}, {8, 8}}},
      {"on 11 x 11 the king steps onto the corner beside him",
       {"...B.BBB...", ".....B.....", "...........", "B....W....B", "B...WWW...B", "BB.WW.WW.BB", "B...WWW...B",
        "B....W....B", "...........", "K....B.....", "...BB.BB..."},
       kWhite,
       {{0, 9}, {0, 10}}},
      {"an attacker closes on the king away from the throne",
       {".........", ".........", ".BK......", ".........", ".........", "....W....", "...B.....", ".........",
        "........."},
       kBlack,
       {{3, 6}, {3, 2}}},
      {"an attacker closes on the king beside the throne, the throne his fourth side",
       {".........", ".........", "........B", "...BKB...", ".........", ".........", "....W....", ".........",
        "........."},
       kBlack,
       {{8, 2}, {4, 2}}},
      {"the fourth attacker round the king on the throne",
       {".........", ".........", ".........", "....B....", "...BKB...", "B........", ".........", ".........",
        "........."},
       kBlack,
       {{0, 5}, {4, 5}}},
  };
  const MoveHistory history;
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Board board = Rows(c.rows);
    ASSERT_TRUE(Wins(board, c.side, c.wanted)) << "the fixture's move wins";
    const Board before = board;
    for (int seed = 0; seed < 5; ++seed) {
      shell::RandomSource each(static_cast<std::uint32_t>(seed));
      EXPECT_EQ(PickBestMove(board, c.side, history, 0, each), c.wanted) << "seed " << seed;
    }
    EXPECT_EQ(board, before);
  }
}

TEST(TavrolinComputer, WinsScoreJustBelowAThousandAndNextToTheThroneJustAbove) {
  const MoveHistory history;
  shell::RandomSource noise(9);
  const Board corner = Rows({".........", ".........", ".........", ".........", "K........", ".........",
                             ".........", ".........", ".B......."});
  const double escape = ScoreMove(corner, {{0, 4}, {0, 0}}, kWhite, history, 0, noise);
  EXPECT_GT(escape, kWinScore - 2);
  EXPECT_LE(escape, kWinScore - 1);
  const Board beside = Rows({".........", ".........", "........B", "...BKB...", ".........", ".........", ".........",
                             ".........", "........."});
  const double closing = ScoreMove(beside, {{8, 2}, {4, 2}}, kBlack, history, 0, noise);
  EXPECT_GE(closing, kWinScore - 1);
  EXPECT_LT(closing, kWinScore);
  EXPECT_LT(ScoreMove(beside, {{8, 2}, {8, 3}}, kBlack, history, 0, noise), kWinScore - 2);
}

// Random games from the three start positions: wherever the side to move can win at once the
// computer does, and no piece of its but the king ever stops on the throne or a corner.
TEST(TavrolinComputer, OverRandomGamesTakesEveryWinAndKeepsOrdinaryPiecesOffTheSpecialSquares) {
  shell::RandomSource random(21), noise(4);
  const MoveHistory history;
  int winsSeen = 0, picks = 0;
  for (int game = 0; game < 18; ++game) {
    const int n = game % 3 == 0 ? 9 : 11;
    Board board = StartBoard(n, game % 2);
    int side = random.below(2);
    for (int ply = 0; ply < 80; ++ply) {
      const std::vector<Move> moves = LegalMoves(board, side);
      if (moves.empty()) break;
      const bool canWin = std::any_of(moves.begin(), moves.end(), [&](const Move& m) { return Wins(board, side, m); });
      const Board before = board;
      const std::optional<Move> picked = PickBestMove(board, side, history, ply, noise);
      ASSERT_TRUE(picked);
      ++picks;
      EXPECT_EQ(board, before);
      if (!(picked->from == board.king)) {
        EXPECT_EQ(board.SquareKind(picked->to.x, picked->to.y), kPlainSquare);
      }
      if (canWin) {
        ++winsSeen;
        EXPECT_TRUE(Wins(board, side, *picked)) << "game " << game << " ply " << ply;
      }
      // Half the moves the computer's, half random, so that the games reach every kind of place.
      const Move next = ply % 2 == 0 ? *picked : moves[static_cast<std::size_t>(random.below(double(moves.size())))];
      const MoveResult result = PlayMove(board, next);
      if (result.kingCaptured || result.kingEscaped) break;
      side = 1 - side;
    }
  }
  EXPECT_GT(winsSeen, 10);
  EXPECT_GT(picks, 600);
}

TEST(TavrolinComputer, GoingBackAndForthCostsThreePoints) {
  const Board board = Rows({".........", ".........", ".........", "...B.....", "....K....", ".........", "......W..",
                            ".........", "........."});
  // The records of plies 0 to 7: Black's (3, 3) went to (3, 2) at ply 4 and back at ply 6; at
  // ply 8 it would go from (3, 3) again. White's moves at odd plies do not matter here.
  MoveHistory history;
  const Move plies[8] = {{{1, 1}, {1, 2}}, {{6, 7}, {6, 6}}, {{1, 2}, {1, 1}}, {{6, 6}, {6, 7}},
                         {{3, 3}, {3, 2}}, {{6, 7}, {6, 6}}, {{3, 2}, {3, 3}}, {{6, 6}, {6, 7}}};
  for (int ply = 0; ply < 8; ++ply) history.store(ply, RecordOf(plies[ply], MoveResult{}));
  const MoveHistory none;
  const auto score = [&](const Move& m, const MoveHistory& h, int ply) {
    shell::RandomSource same(17);
    return ScoreMove(board, m, kBlack, h, ply, same);
  };
  const Move again{{3, 3}, {3, 1}};
  EXPECT_DOUBLE_EQ(score(again, history, 8), score(again, none, 8) - 3) << "from where it started four plies ago";
  EXPECT_DOUBLE_EQ(score(again, history, 7), score(again, none, 7)) << "not before ply 8";
  const Move other{{3, 3}, {2, 3}};
  EXPECT_DOUBLE_EQ(score(other, history, 8), score(other, none, 8) - 3) << "any move of that piece";
  history.store(0, RecordOf({{3, 3}, {5, 3}}, MoveResult{}));
  const Move eightAgo{{3, 3}, {5, 3}};
  EXPECT_DOUBLE_EQ(score(eightAgo, history, 8), score(eightAgo, none, 8) - 3) << "once, though both hold";
  history.store(4, RecordOf({{1, 1}, {1, 2}}, MoveResult{}));
  EXPECT_DOUBLE_EQ(score(eightAgo, history, 8), score(eightAgo, none, 8) - 3) << "the move of eight plies ago";
  EXPECT_DOUBLE_EQ(score(other, history, 8), score(other, none, 8));
}

}  // namespace
}  // namespace tavrolin
