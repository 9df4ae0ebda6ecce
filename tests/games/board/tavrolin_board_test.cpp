// Tavrolin's start layouts, the board queries the computer asks, the moves a piece may make,
// and the captures, the king's capture and his escape that a move brings.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/board/tavrolin/tavrolin_board.h"
#include "tavrolin_test_boards.h"

namespace tavrolin {
namespace {

using tavrolin_test::Picture;
using tavrolin_test::Rows;

// The pictures list the rows from y = 0 down, and a character's place in its row is x. The 11 x 11
// layout 1 sends a single file of defenders out three squares each way, while layout 0 packs eight
// of them round the king.
TEST(TavrolinBoard, StartLayoutsOnBothSizesWithTheCountsOfEachSide) {
  struct Case {
    int n, layout;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {9, 0, {"...BBB...", "....B....", "....W....", "B...W...B", "BBWWKWWBB", "B...W...B", "....W....", "....B....",
              "...BBB..."}},
      {11, 1, {"...BBBBB...", ".....B.....", ".....W.....", "B....W....B", "B....W....B", "BBWWWKWWWBB", "B....W....B",
               "B....W....B", ".....W.....", ".....B.....", "...BBBBB..."}},
      {11, 0, {"...BBBBB...", ".....B.....", "...........", "B....W....B", "B...WWW...B", "BB.WWKWW.BB", "B...WWW...B",
               "B....W....B", "...........", ".....B.....", "...BBBBB..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " x " << c.n << " layout " << c.layout);
    const Board start = StartBoard(c.n, c.layout);
    // Both directions are compared: the board drawn as text, and the text read back as a board. A
    // mistake in only one of the two helpers therefore shows up here.
    EXPECT_EQ(Picture(start), c.rows);
    EXPECT_EQ(start, Rows(c.rows));
    // Added up from the rows: the 9 x 9 picture holds 3 + 1 + 2 + 4 + 2 + 1 + 3 = 16 attackers and
    // 1 + 1 + 4 + 1 + 1 = 8 defenders, the king not counted among them.
    EXPECT_EQ(start.count(kAttacker), c.n == 9 ? 16 : 24);
    EXPECT_EQ(start.count(kDefender), c.n == 9 ? 8 : 12);
    EXPECT_EQ(start.king, (Square{start.centre(), start.centre()}));
  }
  EXPECT_EQ(StartBoard(9, 1), StartBoard(9, 0)) << "9 x 9 has one layout";
}

TEST(TavrolinBoard, QueriesAnswerOffTheBoardAndKnowTheSpecialSquares) {
  const Board board = StartBoard(9, 0);
  EXPECT_EQ(board.CellAt(-1, 0), kOffBoard);
  // Coordinates run from 0 to 8 here, so 9 is the first one past the edge. Callers can look at a
  // neighbour without checking the range themselves.
  EXPECT_EQ(board.CellAt(0, 9), kOffBoard);
  EXPECT_EQ(board.CellAt(4, 4), kKing);
  for (const Square corner : {Square{0, 0}, Square{8, 0}, Square{0, 8}, Square{8, 8}})
    EXPECT_EQ(board.SquareKind(corner.x, corner.y), kCorner);
  EXPECT_EQ(board.SquareKind(4, 4), kThrone);
  // An edge square that is no corner has nothing special about it, and a place off the board
  // counts as plain too, so only CellAt tells the edge of the board apart.
  EXPECT_EQ(board.SquareKind(4, 0), kPlainSquare);
  EXPECT_EQ(board.SquareKind(-1, -1), kPlainSquare);
  // The sign is the side number the other calls take, 1 for White and 0 for Black, with the king
  // on White's side. An empty cell gives -1, which is no side and must not be used as an index.
  EXPECT_EQ(SignOf(kKing), 1);
  EXPECT_EQ(SignOf(kAttacker), 0);
  EXPECT_EQ(SignOf(kEmpty), -1);
}

TEST(TavrolinBoard, PathClearJudgesEveryDirectionAlikeAndLooksAtTheTargetNotTheStart) {
  // Row 3 of a 9 x 9 board with a piece on (5, 3) and one on (0, 3).
  const Board row = Rows({".........", ".........", ".........", "B....W...", ".........", ".........", ".........",
                          ".........", "........."});
  // The walk covers (4, 3), (3, 3), (2, 3) and (1, 3) and stops there, so the piece one square
  // further on does not matter.
  EXPECT_TRUE(row.PathClear(5, 3, 1, 3)) << "whatever stands on (0, 3)";
  EXPECT_FALSE(row.PathClear(5, 3, 0, 3)) << "the target itself must be empty";
  EXPECT_TRUE(row.PathClear(5, 3, 8, 3));
  EXPECT_TRUE(row.PathClear(5, 3, 5, 0));
  EXPECT_TRUE(row.PathClear(5, 3, 5, 8));
  // A path needs at least one step. The start square is occupied by the moving piece itself, so a
  // zero-length path must be refused separately.
  EXPECT_FALSE(row.PathClear(5, 3, 5, 3)) << "no move";
  EXPECT_FALSE(row.PathClear(5, 3, 6, 4)) << "not on a line";
  const Board empty = Rows({".........", ".........", ".........", ".........", ".........", ".........", ".........",
                            ".........", "........."});
  // The same call failed above with a piece on (0, 3). It also shows that the start square may be
  // empty: the query is about the path, not about who stands at its beginning.
  EXPECT_TRUE(empty.PathClear(5, 3, 0, 3));
}

TEST(TavrolinBoard, CanReachAndIsThreatenedLookAlongTheLinesForTheFirstPiece) {
  // The pieces are attackers on (2, 1), (4, 3) and (0, 7), and defenders on (2, 3) and (1, 6).
  // CanReach asks whether the first piece met in one of the four directions belongs to the given
  // side, so a piece hidden behind another does not count.
  const Board board = Rows({".........",
                            "..B......",
                            ".........",
                            "..W.B....",
                            ".........",
                            ".........",
                            ".W.......",
                            "B........",
                            "........."});
  EXPECT_TRUE(board.CanReach(2, 2, kBlack)) << "(2, 1) is the first piece upwards";
  EXPECT_TRUE(board.CanReach(2, 2, kWhite)) << "(2, 3) downwards";
  EXPECT_FALSE(board.CanReach(5, 5, kBlack)) << "nothing on its lines";
  EXPECT_TRUE(board.CanReach(3, 3, kBlack)) << "(4, 3) to the right";
  // Attackers can reach squares beside (2, 3) and (1, 6), but neither has a hostile neighbour
  // to be taken against.
  EXPECT_FALSE(board.IsThreatened(2, 3, kBlack));
  EXPECT_FALSE(board.IsThreatened(1, 6, kBlack));
  // A threat needs two things on one line through the piece: a hostile square on one side, and on
  // the other an empty square the enemy can move to. Here (2, 3) has the attacker on (2, 4) below
  // it, and the one on (3, 2) needs a single step left to close the line from above.
  const Board flanked = Rows({".........",
                              ".........",
                              "...B.....",
                              "..W......",
                              "..B......",
                              ".........",
                              ".........",
                              "W........",
                              "........."});
  EXPECT_TRUE(flanked.IsThreatened(2, 3, kBlack)) << "(2, 4) below and (3, 2) can reach (2, 2) above";
  EXPECT_FALSE(flanked.IsThreatened(0, 7, kBlack)) << "a corner below but nobody reaches (0, 6)";
  EXPECT_FALSE(flanked.IsThreatened(2, 3, kWhite)) << "by its own side";
  // The corner (0, 0) is the hostile half of the line, but the lone attacker on (3, 3) shares
  // neither column 2 nor row 0 with (2, 0), so nobody can supply the other half.
  const Board byCorner = Rows({".W.......", ".........", ".........", "...B.....", ".........", ".........", ".........",
                               ".........", "........."});
  EXPECT_FALSE(byCorner.IsThreatened(1, 0, kBlack)) << "(2, 0) is reachable by nobody";
  // Moving the attacker to (2, 2) gives it a clear way up column 2, which is the only change from
  // the board before.
  const Board byCornerReached = Rows({".W.......", ".........", "..B......", ".........", ".........", ".........",
                                      ".........", ".........", "........."});
  EXPECT_TRUE(byCornerReached.IsThreatened(1, 0, kBlack)) << "the corner is hostile and (2, 2) reaches (2, 0)";
}

TEST(TavrolinBoard, OnlyTheKingStopsOnTheThroneOrACornerAndAnyPieceCrossesTheEmptyThrone) {
  // Row 4 holds an attacker on (2, 4), the empty throne on (4, 4) and the king on (8, 4), so both
  // sides are tested over the same throne from opposite ends.
  const Board board = Rows({".W.......",
                            ".........",
                            ".........",
                            ".........",
                            "..B.....K",
                            ".........",
                            ".........",
                            ".........",
                            "........."});
  const auto has = [](const std::vector<Move>& moves, Move m) {
    return std::find(moves.begin(), moves.end(), m) != moves.end();
  };
  const std::vector<Move> black = LegalMoves(board, kBlack), white = LegalMoves(board, kWhite);
  EXPECT_FALSE(has(black, {{2, 4}, {4, 4}})) << "onto the throne";
  EXPECT_TRUE(has(black, {{2, 4}, {5, 4}})) << "across the empty throne";
  EXPECT_TRUE(has(black, {{2, 4}, {7, 4}}));
  // The attacker's run to the right ends at (7, 4): the throne is passed over, but the occupied
  // (8, 4) stops it as it would stop on any piece.
  EXPECT_FALSE(has(black, {{2, 4}, {8, 4}})) << "the king is in the way";
  EXPECT_FALSE(has(white, {{1, 0}, {0, 0}})) << "a defender onto a corner";
  EXPECT_FALSE(has(white, {{1, 0}, {8, 0}})) << "a defender onto the far corner";
  // One square short of the corner is still a legal stop, so the refusal above comes from the
  // corner and not from the length of the path.
  EXPECT_TRUE(has(white, {{1, 0}, {7, 0}}));
  EXPECT_TRUE(has(white, {{8, 4}, {8, 0}})) << "the king onto a corner";
  EXPECT_TRUE(has(white, {{8, 4}, {4, 4}})) << "the king onto the throne";
  EXPECT_TRUE(has(white, {{8, 4}, {3, 4}})) << "and across it";
  EXPECT_FALSE(has(white, {{8, 4}, {2, 4}}));
  // The cases above pick out single moves; these loops hold the whole lists to the rule, leaving
  // out the king, whose moves may end on the special squares.
  for (const Move& m : black) EXPECT_EQ(board.SquareKind(m.to.x, m.to.y), kPlainSquare);
  for (const Move& m : white)
    if (!(m.from == board.king)) {
      EXPECT_EQ(board.SquareKind(m.to.x, m.to.y), kPlainSquare);
    }
  // The order is part of what LegalMoves promises here: a caller that walks the list meets the
  // defenders' moves before the king's.
  EXPECT_EQ(white.back().from, board.king) << "the king's moves come last";
  // IsLegalMove and LegalMoves must agree, since a click is judged as a single move while the
  // computer and the tests draw on the list.
  for (const Move& m : black) EXPECT_TRUE(IsLegalMove(board, kBlack, m));
  EXPECT_FALSE(IsLegalMove(board, kBlack, {{2, 4}, {4, 4}}));
  EXPECT_FALSE(IsLegalMove(board, kWhite, {{2, 4}, {2, 3}})) << "not White's piece";
  EXPECT_FALSE(IsLegalMove(board, kWhite, {{8, 4}, {7, 3}})) << "not on a line";
  EXPECT_TRUE(IsLegalMove(board, kWhite, {{8, 4}, {8, 8}}));
  // The defender on (4, 6) may go up to (4, 5), but not on to (4, 3): an occupied throne blocks
  // the column like any other occupied square.
  const Board kingOnThrone = Rows({".........", ".........", ".........", ".........", "....K....", ".........",
                                   "....W....", ".........", "........."});
  EXPECT_TRUE(IsLegalMove(kingOnThrone, kWhite, {{4, 6}, {4, 5}}));
  EXPECT_FALSE(IsLegalMove(kingOnThrone, kWhite, {{4, 6}, {4, 3}})) << "the throne is held";
}

// One move with the board before and after it. The expected captures are compared in order, so a
// case with several must list them as PlayMove finds them: left, above, then right in the case of
// three. A captured king appears only in kingCaptured and not in the list, and he stays on the
// board in the picture after the move.
struct CaptureCase {
  const char* what;
  std::vector<std::string> before;
  Move move;
  std::vector<std::string> after;
  std::vector<Capture> captures;
  bool kingCaptured = false;
  bool kingEscaped = false;
};

TEST(TavrolinBoard, MovesTakeByTheCustodialRuleWithTheSpecialSquaresHostile) {
  // A neighbour of the arriving piece is taken when the square beyond it holds a piece of the
  // mover's side, the king included, or is a corner or the throne. In the first case the attacker
  // reaches (3, 2), the defender stands on (4, 2) and the other attacker on (5, 2). The king
  // follows the same rule away from the throne, but on it or beside it he must be shut in on all
  // four sides, the throne counting as one. With (4, 2) taken and the throne below him on (4, 4),
  // he is still free while (3, 3) and (5, 3) are empty.
  const CaptureCase cases[] = {
      {"a defender between the arriving attacker and another",
       {".........", ".........", "....WB...", ".........", "....K....", ".........", "...B.....", ".........",
        "........."},
       {{3, 6}, {3, 2}},
       {".........", ".........", "...B.B...", ".........", "....K....", ".........", ".........", ".........",
        "........."},
       {{{4, 2}, kDefender}}},
      {"a defender against a corner",
       {".W.......", ".........", ".........", ".........", "....K....", "..B......", ".........", ".........",
        "........."},
       {{2, 5}, {2, 0}},
       {"..B......", ".........", ".........", ".........", "....K....", ".........", ".........", ".........",
        "........."},
       {{{1, 0}, kDefender}}},
      {"a defender against the empty throne",
       {".........", ".........", "B........", "....W....", ".........", ".........", ".........", "K........",
        "........."},
       {{0, 2}, {4, 2}},
       {".........", ".........", "....B....", ".........", ".........", ".........", ".........", "K........",
        "........."},
       {{{4, 3}, kDefender}}},
      {"a defender against the throne that holds the king",
       {".........", ".........", "B........", "....W....", "....K....", ".........", ".........", ".........",
        "........."},
       {{0, 2}, {4, 2}},
       {".........", ".........", "....B....", ".........", "....K....", ".........", ".........", ".........",
        "........."},
       {{{4, 3}, kDefender}}},
      {"an attacker between the arriving defender and the king",
       {".........", ".........", ".........", ".........", ".........", ".........", "..KB.....", ".........",
        "....W...."},
       {{4, 8}, {4, 6}},
       {".........", ".........", ".........", ".........", ".........", ".........", "..K.W....", ".........",
        "........."},
       {{{3, 6}, kAttacker}}},
      {"an attacker against a corner",
       {".B.......", ".........", ".........", ".........", ".........", "..W......", "......K..", ".........",
        "........."},
       {{2, 5}, {2, 0}},
       {"..W......", ".........", ".........", ".........", ".........", ".........", "......K..", ".........",
        "........."},
       {{{1, 0}, kAttacker}}},
      {"the king reaching a corner first takes the attacker he flanks there",
       {".BW......", ".........", ".........", "K........", ".........", ".........", ".........", ".........",
        "........."},
       {{0, 3}, {0, 0}},
       {"K.W......", ".........", ".........", ".........", ".........", ".........", ".........", ".........",
        "........."},
       {{{1, 0}, kAttacker}},
       false,
       true},
      {"a piece moving between two enemies is safe",
       {".........", ".........", "...B.B...", ".........", ".........", "....W....", ".........", "K........",
        "........."},
       {{4, 5}, {4, 2}},
       {".........", ".........", "...BWB...", ".........", ".........", ".........", ".........", "K........",
        "........."},
       {}},
      {"three pieces in one move",
       {".........", "...B.....", "...W.....", ".BW.WB...", ".........", ".........", ".........", "...B....K",
        "........."},
       {{3, 7}, {3, 3}},
       {".........", "...B.....", ".........", ".B.B.B...", ".........", ".........", ".........", "........K",
        "........."},
       {{{2, 3}, kDefender}, {{3, 2}, kDefender}, {{4, 3}, kDefender}}},
      {"the king away from the throne, taken like a defender",
       {".........", ".........", ".BK......", ".........", ".........", ".........", "...B.....", ".........",
        "........."},
       {{3, 6}, {3, 2}},
       {".........", ".........", ".BKB.....", ".........", ".........", ".........", ".........", ".........",
        "........."},
       {},
       true},
      {"the king on the throne with three attackers round him is not taken custodially",
       {".........", ".........", ".........", "....B....", "...BK....", ".........", ".........", ".........",
        ".....B..."},
       {{5, 8}, {5, 4}},
       {".........", ".........", ".........", "....B....", "...BKB...", ".........", ".........", ".........",
        "........."},
       {}},
      {"the king on the throne shut in on four sides",
       {".........", ".........", ".........", "....B....", "...BKB...", ".........", "....B....", ".........",
        "........."},
       {{4, 6}, {4, 5}},
       {".........", ".........", ".........", "....B....", "...BKB...", "....B....", ".........", ".........",
        "........."},
       {},
       true},
      {"the king beside the throne with the throne as his fourth side",
       {".........", ".........", "........B", "...BKB...", ".........", ".........", ".........", ".........",
        "........."},
       {{8, 2}, {4, 2}},
       {".........", ".........", "....B....", "...BKB...", ".........", ".........", ".........", ".........",
        "........."},
       {},
       true},
      {"the king beside the throne flanked on one line only",
       {".........", ".........", "........B", "....K....", ".........", ".........", ".........", ".........",
        "........."},
       {{8, 2}, {4, 2}},
       {".........", ".........", "....B....", "....K....", ".........", ".........", ".........", ".........",
        "........."},
       {}},
  };
  for (const CaptureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh board for each case, because PlayMove changes the one it is given.
    Board board = Rows(c.before);
    // Proves the case itself is a legal move, with the side read from the piece that moves.
    // Without this, a slip in a picture could look like a fault in the capture rule.
    ASSERT_TRUE(IsLegalMove(board, SignOf(board.CellAt(c.move.from.x, c.move.from.y)), c.move));
    const MoveResult result = PlayMove(board, c.move);
    EXPECT_EQ(Picture(board), c.after);
    // Only the first captureCount entries belong to this move, so the comparison cuts the list
    // there and ignores the rest.
    EXPECT_EQ(std::vector<Capture>(result.captures.begin(), result.captures.begin() + result.captureCount),
              c.captures);
    EXPECT_EQ(result.kingCaptured, c.kingCaptured);
    EXPECT_EQ(result.kingEscaped, c.kingEscaped);
    // The king's place is stored beside the cells and must follow him when he moves. It holds for
    // a captured king too, since he is not taken off.
    EXPECT_EQ(board.CellAt(board.king.x, board.king.y), kKing) << "the king is where he is said to be";
  }
}

}  // namespace
}  // namespace tavrolin
