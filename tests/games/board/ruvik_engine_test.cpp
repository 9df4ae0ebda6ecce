// The Ruvik Chess engine's text command, case by case: new games of both colours, moves,
// refused moves and texts, castling by the king's move and by its code, mate and stalemate;
// and how the game ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/board/ruvik/ruvik_engine.h"
#include "games/board/ruvik_test_boards.h"

namespace ruvik {
namespace {

// Checks the engine through its text command, mostly from a table in which each row names a
// set-up, a command, the expected reply and further checks, and then in separate games that need
// more than one step. A command is four digits, from column, from row, to column, to row, and an
// accepted one normally makes the engine's answer as well and returns it. Rows of the text boards
// run from 8 down to 1, upper case being the user's pieces, which are negative values on the
// board. This helper accepts whatever ParseMove can read, so "OK", "Error" and the mate replies
// must fail it.
bool IsFourDigits(const std::string& t) { return ParseMove(t).has_value(); }

struct CommandCase {
  const char* name;
  std::function<void(RuvikEngine&)> setUp;  // after "NewGame" as White
  const char* command;
  const char* reply;          // exact, or "move" for four digits of a legal engine move
  // Also demands an unchanged move count. It is false for mate and stalemate, where the user's
  // move stands although no move comes back.
  bool boardUnchanged;
  std::function<void(const RuvikEngine&)> check = nullptr;
};

// Default rights say that no king or rook has moved, so castling is open wherever the board allows
// it. A position replaced this way also sets who is to move, which matters after a new game as
// Black.
void Put(RuvikEngine& e, const std::string& text, bool userToMove = true, CastleRights rights = {}) {
  e.setPosition(Board(text), rights, userToMove);
}

// From (3, 7) the queen covers (1, 7) and (2, 7) along the row and (2, 8) on the diagonal, all the
// squares the king on (1, 8) could step to, but not the king itself.
const char* kStalemateNext =  // the queen to (3, 7) leaves the computer's king no move
    "k0000000"
    "00000000"
    "0K000000"
    "00Q00000"
    "00000000"
    "00000000"
    "00000000"
    "00000000";
const char* kCastleBothWays =
    "r000k00r"
    "pppppppp"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "PPPPPPPP"
    "R000K00R";
// Column 4 is open from the rook on (4, 8) down to (4, 1), so the king's step from (5, 1) to (4,
// 1) would end in check.
const char* kRookOnColumn4 =
    "000r00k0"
    "00000ppp"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "0000K000";
// The jump 5264 has a knight's shape but opens column 5 to the rook on (5, 8), while 5141 takes
// the king off that column and is allowed.
const char* kPinnedKnight =  // the knight on (5, 2) shields its king from the rook
    "0000r0k0"
    "00000ppp"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "0000N000"
    "0000K000";

TEST(RuvikEngine, CommandTable) {
  const CommandCase cases[] = {
      {"new game as White", nullptr, "NewGame", "OK", false,
       [](const RuvikEngine& e) {
         EXPECT_EQ(e.board(), StartBoard(true));
         EXPECT_TRUE(e.userToMove());
         EXPECT_EQ(e.moveCount(), 0);
         EXPECT_EQ(e.castleFlags(), (CastleFlags{false, true, true, true, true, false, false, false, false}));
       }},
      {"new game as Black", [](RuvikEngine& e) { e.setUserPlaysWhite(false); }, "NewGame", "OK", false,
       [](const RuvikEngine& e) {
         // For a user as Black the board is turned, a column being 9 minus the file: the king's
         // file e, the fifth, becomes column 4 and the queen's becomes column 5.
         EXPECT_EQ(e.board().at(4, 1), -kKing);
         EXPECT_EQ(e.board().at(5, 1), -kQueen);
         EXPECT_EQ(e.board().at(4, 8), kKing);
         // NewGame does not make White's first move itself; the computer is left to move.
         EXPECT_FALSE(e.userToMove());
       }},
      {"a pawn's double step", nullptr, "5254", "move", false,
       [](const RuvikEngine& e) {
         EXPECT_EQ(e.board().at(5, 4), -kPawn);
         // Moves of both sides are counted one by one: the user's pawn move and the engine's
         // answer make 2.
         EXPECT_EQ(e.moveCount(), 2);
         EXPECT_TRUE(e.userToMove());
         ASSERT_EQ(e.repetitions().size(), 2u);
         EXPECT_EQ(e.repetitions().back(), PositionText(e.board()));
       }},
      {"a knight's jump", nullptr, "7163", "move", false,
       [](const RuvikEngine& e) { EXPECT_EQ(e.board().at(6, 3), -kKnight); }},
      {"a pawn three rows on", nullptr, "5255", "Error", true},
      {"a move onto the user's own piece", nullptr, "4151", "Error", true},
      {"the computer's piece", nullptr, "5756", "Error", true},
      {"from an empty square", nullptr, "5354", "Error", true},
      {"off the board", nullptr, "5259", "Error", true},
      {"three digits", nullptr, "525", "Error", true},
      {"five digits", nullptr, "52545", "Error", true},
      {"letters", nullptr, "e2e4", "Error", true},
      {"an empty text", nullptr, "", "Error", true},
      {"the computer's castling code", [](RuvikEngine& e) { Put(e, kCastleBothWays); }, "9191", "Error", true},
      {"a pinned piece", [](RuvikEngine& e) { Put(e, kPinnedKnight); }, "5264", "Error", true},
      {"the king beside its pinned piece", [](RuvikEngine& e) { Put(e, kPinnedKnight); }, "5141", "move", false},
      {"the king into check", [](RuvikEngine& e) { Put(e, kRookOnColumn4); }, "5141", "Error", true},
      {"castling towards column 8 by the king's move", [](RuvikEngine& e) { Put(e, kCastleBothWays); }, "5171",
       "move", false,
       [](const RuvikEngine& e) {
         EXPECT_EQ(e.board().at(7, 1), -kKing);
         EXPECT_EQ(e.board().at(6, 1), -kRook);
         EXPECT_TRUE(e.rights().kingMoved[0]);
       }},
      {"castling towards column 1 by its code", [](RuvikEngine& e) { Put(e, kCastleBothWays); }, "0808", "move",
       false,
       [](const RuvikEngine& e) {
         EXPECT_EQ(e.board().at(3, 1), -kKing);
         EXPECT_EQ(e.board().at(4, 1), -kRook);
       }},
      {"castling the way whose rook has moved",
       [](RuvikEngine& e) {
         CastleRights rights;
         // The first index 0 is the user and the second index 1 is the rook of column 8, the one
         // that 5171 needs.
         rights.rookMoved[0][1] = true;
         Put(e, kCastleBothWays, true, rights);
       },
       "5171", "Error", true,
       [](const RuvikEngine& e) { EXPECT_TRUE(e.castleFlags()[5]); }},
      {"mate by the user", [](RuvikEngine& e) { Put(e, kBackRankMate); }, "1118", "CheckMate", false,
       [](const RuvikEngine& e) {
         EXPECT_TRUE(e.status().checkmate);
         EXPECT_EQ(e.status().text, "Checkmate");
         // The marked square belongs to the mated side, here the computer's king on (7, 8).
         EXPECT_EQ(std::pair(e.status().kingX, e.status().kingY), std::pair(7, 8));
       }},
      {"stalemate by the user", [](RuvikEngine& e) { Put(e, kStalemateNext); }, "3537", "StaleMate", false,
       [](const RuvikEngine& e) {
         EXPECT_TRUE(e.status().stalemate);
         EXPECT_EQ(e.status().text, "Stalemate");
       }},
      {"a move after the mate",
       [](RuvikEngine& e) {
         Put(e, kBackRankMate);
         // An ASSERT that fails inside this lambda leaves only the lambda, and the loop below
         // still sends the case's command.
         ASSERT_EQ(e.EasyEngineCommand("1118"), "CheckMate");
       },
       "5152", "Error", true},
      {"a move on the computer's turn", [](RuvikEngine& e) { Put(e, kCastleBothWays, false); }, "5171", "Error",
       true},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new random source with the same seed and a new engine for every row, so no case depends on
    // the rows before it.
    shell::RandomSource random(7);
    RuvikEngine engine(random);
    ASSERT_EQ(engine.EasyEngineCommand("NewGame"), "OK");
    if (c.setUp) c.setUp(engine);
    // Taken after the set-up, so that "unchanged" means unchanged by the command and not by the
    // position put on the board.
    const ChessBoard before = engine.board();
    const int movesBefore = engine.moveCount();
    const std::string reply = engine.EasyEngineCommand(c.command);
    // Made a std::string so that the text is compared; two char pointers would compare addresses.
    if (std::string(c.reply) == "move") {
      ASSERT_TRUE(IsFourDigits(reply)) << reply;
      EXPECT_EQ(reply, engine.lastMove().text());
      // Two more moves: the user's own and the answer whose text came back.
      EXPECT_EQ(engine.moveCount(), movesBefore + 2);
    } else {
      EXPECT_EQ(reply, c.reply);
    }
    if (c.boardUnchanged) {
      EXPECT_EQ(engine.board(), before);
      EXPECT_EQ(engine.moveCount(), movesBefore);
    }
    // A row without a check holds an empty std::function, and calling that would throw.
    if (c.check) c.check(engine);
  }
}

// The user may castle with the king's two-column move only while the flag allows it; for a
// user as Black the king stands on column 4.
TEST(RuvikEngine, TheUserAsBlackCastlesTowardsColumn8WithTheKingsMove) {
  shell::RandomSource random(3);
  RuvikEngine engine(random);
  // The colour has to be set before NewGame, which lays out the board for it.
  engine.setUserPlaysWhite(false);
  engine.EasyEngineCommand("NewGame");
  Put(engine, kCastleReadyAsBlack);
  EXPECT_EQ(engine.EasyEngineCommand("5171"), "Error") << "no king stands on column 5";
  // The refused command before this left the position usable. The king goes from column 4 to 6,
  // two columns, and the rook ends beside it on column 5.
  ASSERT_TRUE(IsFourDigits(engine.EasyEngineCommand("4161")));
  EXPECT_EQ(engine.board().at(6, 1), -kKing);
  EXPECT_EQ(engine.board().at(5, 1), -kRook);
}

// A stalemated user is reported whatever the material: here the user is ahead by three pawns.
TEST(RuvikEngine, AStalematedUserIsReportedEvenWhenAhead) {
  shell::RandomSource random(5);
  RuvikEngine engine(random);
  // The king on (1, 1) has no step: the pawn on (2, 3) covers (1, 2), and the king on (3, 2)
  // covers (2, 1) and (2, 2). The user's pawns stand stacked behind (5, 5) and (7, 5) with nothing
  // to take on a diagonal.
  const ChessBoard board = Board(
      "00000000"
      "00000000"
      "00000000"
      "0000p0p0"
      "0000P0P0"
      "0p00P0P0"
      "00k0P0P0"
      "K0000000");
  // User pieces count as negative, so six pawns against three give a sum below zero. This guards
  // the premise of the test.
  ASSERT_LT(MaterialSum(board), 0);
  engine.setPosition(board, AllMoved(), true);
  // No command has been sent: setPosition already judges the position it is given.
  EXPECT_TRUE(engine.status().stalemate);
  EXPECT_EQ(engine.status().text, "Stalemate");
  EXPECT_EQ(engine.EasyEngineCommand("5253"), "Error");
}

TEST(RuvikEngine, CheckMarksTheKingInCheck) {
  shell::RandomSource random(5);
  RuvikEngine engine(random);
  // The rook on (8, 1) checks along the empty row 1. The king can still step up to row 2, so this
  // is check and not mate.
  engine.setPosition(Board(
                         "0000k000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "0000K00r"),
                     AllMoved(), true);
  EXPECT_TRUE(engine.status().check);
  EXPECT_FALSE(engine.status().checkmate);
  EXPECT_EQ(engine.status().text, "Check");
  EXPECT_EQ(std::pair(engine.status().kingX, engine.status().kingY), std::pair(5, 1));
}

// The engine takes a mate in one (the only way to take the king within its four plies), and
// the game ends with the user's king marked.
TEST(RuvikEngine, TheEngineMatesAndTheGameEnds) {
  shell::RandomSource random(11);
  RuvikEngine engine(random);
  // More than one mate is there, such as the queen to (8, 1) or to (2, 2) beside her king, so the
  // test asks for the result and not for a certain move.
  engine.setPosition(Board(
                         "00000000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "00000000"
                         "0k000000"
                         "0000000q"
                         "K0000000"),
                     AllMoved(), false);
  ASSERT_TRUE(IsFourDigits(engine.EasyEngineSearch()));
  EXPECT_TRUE(engine.status().checkmate);
  EXPECT_EQ(engine.status().text, "Checkmate");
  // Here the mated king is the user's, on (1, 1), the reverse of the table's mate case.
  EXPECT_EQ(std::pair(engine.status().kingX, engine.status().kingY), std::pair(1, 1));
  EXPECT_EQ(engine.EasyEngineCommand("1112"), "Error");
  EXPECT_EQ(engine.EasyEngineSearch(), "") << "the user is to move";
}

}  // namespace
}  // namespace ruvik
