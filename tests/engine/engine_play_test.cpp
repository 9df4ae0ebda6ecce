// The engine as the chess window drives it: command texts in, move lines out.
#include "engine/chess/notation.h"
#include "engine/omble_records.h"
#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace enginetest;
using chess::Position;

// Plays the engine's move line on the test's own copy of the game.
chess::Move ApplyLine(Position& game, const MoveLine& line) {
  const chess::Move m = chess::ParseMoveText(game, line.move);
  if (m != chess::kNoMove) game.MakeMove(m);
  return m;
}

class EnginePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    SetYieldHook({});
    Send({"new", "skill 100 2 1", "sd 0", "hash 16M"});
    TakeOutput();
  }
  void TearDown() override {
    SetYieldHook({});
    Send({"new", "sd 0"});
    TakeOutput();
  }
};

TEST_F(EnginePlay, AnswersTheUsersMoveAndPlaysWhenToldToGo) {
  Position game;
  Send({"e4"});
  game.MakeMove(chess::ParseMoveText(game, "e4"));
  MoveLine reply = ReadMoveLine(TakeOutput());
  ASSERT_TRUE(reply.found);
  EXPECT_FALSE(reply.white);
  EXPECT_EQ(reply.number, 1);
  ASSERT_NE(ApplyLine(game, reply), chess::kNoMove) << reply.move;

  // "go" makes the engine play the side to move, here White's second move.
  Send({"go"});
  reply = ReadMoveLine(TakeOutput());
  ASSERT_TRUE(reply.found);
  EXPECT_TRUE(reply.white);
  EXPECT_EQ(reply.number, 2);
  ASSERT_NE(ApplyLine(game, reply), chess::kNoMove) << reply.move;

  // The engine now plays White, so a Black move is answered with a White move.
  chess::MoveList legal;
  chess::GenerateLegal(game, legal);
  ASSERT_GT(legal.size, 0);
  const std::string blackMove = chess::MoveToSan(game, legal.moves[0]);
  Send({blackMove});
  game.MakeMove(legal.moves[0]);
  reply = ReadMoveLine(TakeOutput());
  ASSERT_TRUE(reply.found);
  EXPECT_TRUE(reply.white);
  EXPECT_EQ(reply.number, 3);
}

TEST_F(EnginePlay, NewGameAsBlackStartsWithWhitesFirstMove) {
  Send({"new", "go"});
  const std::string out = TakeOutput();
  const MoveLine line = ReadMoveLine(out);
  ASSERT_TRUE(line.found) << out;
  EXPECT_TRUE(line.white);
  EXPECT_EQ(line.number, 1);
  EXPECT_EQ(out.substr(0, 10), "white(1): ");
  EXPECT_EQ(out.substr(out.size() - 2), " \n");
}

TEST_F(EnginePlay, SetboardAndMovenumberPlaceTheGame) {
  // Black to move after 9 plies: the answer is Black's fifth move.
  // A depth limit well inside a long thinking time ends this search, so that a busy machine
  // plays as well as an idle one.
  Send({"skill 100 100 1", "sd 3",
        "setboard r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR b KQkq - 0 1",
        "movenumber 9", "go"});
  const MoveLine line = ReadMoveLine(TakeOutput());
  ASSERT_TRUE(line.found);
  EXPECT_FALSE(line.white);
  EXPECT_EQ(line.number, 5);
  // Black must stop the mate on f7.
  Position game;
  ASSERT_TRUE(game.SetFromFen("r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR b KQkq - 0 1"));
  ASSERT_NE(ApplyLine(game, line), chess::kNoMove);
  const chess::Move qxf7 = chess::ParseMoveText(game, "Qxf7");
  if (qxf7 != chess::kNoMove) {
    game.MakeMove(qxf7);
    EXPECT_FALSE(IsCheckmate(game)) << "the engine allowed Qxf7#: " << line.move;
  }
}

TEST_F(EnginePlay, BadCommandsAreRefusedAndChangeNothing) {
  Send({"setboard 4k3/8/8/8/8/8/8/4K2R w K - 0 1", "movenumber 20"});
  TakeOutput();
  for (const char* bad : {"setboard rnbqkbnr/pppppppp/8/8 w", "setboard 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1",
                          "Ke3", "Qd1", "xyz", "movenumber -3", "movenumber many", "skill 500 2 1",
                          "skill 50", "hash lots", "sd -1"}) {
    Send({bad});
    const std::string out = TakeOutput();
    EXPECT_FALSE(out.empty()) << bad << " was taken silently";
    EXPECT_EQ(out.find("white("), std::string::npos) << bad;
    EXPECT_EQ(out.find("black("), std::string::npos) << bad;
  }
  // Still the same game, with the same ply count: White's move 11 from the position set.
  Send({"perft 1", "go"});
  const std::string out = TakeOutput();
  EXPECT_EQ(out.substr(0, 8), "perft 1 ");
  EXPECT_NE(out.find("white(11): "), std::string::npos) << out;
}

TEST_F(EnginePlay, UsageAndExitLinesAreAccepted) {
  Send({"mt = 4", "adaptive 10M 4M 32M 1M 8M", "phash 8M", "skill 60 5 1", ""});
  Send({"mt = 1", "hash 64K", "hashp 64K", "phash 64K"});
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(EnginePlay, ForceMoveEndsALongThinkAtOnce) {
  Send({"skill 100 600 1"});  // a minute a move
  int yields = 0, yieldsAfterForce = 0;
  SetYieldHook([&] {
    if (yields >= 3) ++yieldsAfterForce;
    if (++yields == 3) Library().ForceMove();
  });
  Send({"go"});
  SetYieldHook({});
  EXPECT_TRUE(ReadMoveLine(TakeOutput()).found);
  // The engine looks at the request right after the yield that made it.
  EXPECT_EQ(yieldsAfterForce, 0);
  // A stale request does not cut the next search short: it still finds a legal move.
  Library().ForceMove();
  Send({"skill 100 2 1", "go"});
  EXPECT_TRUE(ReadMoveLine(TakeOutput()).found);
}

TEST_F(EnginePlay, APromptWhileThinkingWaitsForTheMove) {
  int nested = 0;
  std::size_t outputDuringNested = 0;
  SetYieldHook([&] {
    if (nested++ == 0) {
      // As a window handler run by the yield routine might: a second "go" and new memory.
      Send({"go", "hash 1M"});
      outputDuringNested = TakeOutput().size();
    }
  });
  Send({"go"});
  SetYieldHook({});
  EXPECT_EQ(outputDuringNested, 0u) << "the nested prompt ran a search of its own";
  const std::string out = TakeOutput();
  // The first search answered for White; the waiting "go" then played Black's reply.
  const std::size_t white = out.find("white(1): "), black = out.find("black(1): ");
  ASSERT_NE(white, std::string::npos) << out;
  ASSERT_NE(black, std::string::npos) << out;
  EXPECT_LT(white, black);
}

struct MatePuzzle {
  const char* fen;
  int movesToMate;
};

// Mates in one and two, White and Black to move.
const MatePuzzle kMates[] = {
    {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1},
    {"r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5Q2/PPPP1PPP/RNB1K1NR w KQkq - 0 1", 1},
    {"r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", 1},
    {"6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1", 1},
    {"k7/8/1K6/8/8/8/7Q/8 w - - 0 1", 1},
    {"7k/8/8/8/8/8/R7/1R4K1 w - - 0 1", 2},
    {"r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1", 2},
    {"4r1k1/4rppp/8/8/8/8/5PPP/R5K1 b - - 0 1", 2},
};

// True when every reply to the move leaves a mate in one.
bool ForcesMateInTwo(Position& pos) {
  chess::MoveList replies;
  chess::GenerateLegal(pos, replies);
  if (replies.size == 0) return pos.InCheck();
  for (chess::Move reply : replies) {
    pos.MakeMove(reply);
    chess::MoveList moves;
    chess::GenerateLegal(pos, moves);
    bool mates = false;
    for (chess::Move m : moves) {
      pos.MakeMove(m);
      mates = mates || IsCheckmate(pos);
      pos.UnmakeMove();
    }
    pos.UnmakeMove();
    if (!mates) return false;
  }
  return true;
}

TEST(EngineMates, SolvesMatesAtTheShortestThinkingTimeOnASlowMachine) {
  // Every kPollNodes nodes take a millisecond: some 50,000 nodes in the 0.2 s.
  ClockedEngine engine(std::chrono::milliseconds(1));
  engine.Send({"skill 100 2 1"});
  for (const MatePuzzle& puzzle : kMates) {
    engine.Send({std::string("setboard ") + puzzle.fen, "go"});
    const MoveLine line = ReadMoveLine(engine.TakeOutput());
    ASSERT_TRUE(line.found) << puzzle.fen;
    Position game;
    ASSERT_TRUE(game.SetFromFen(puzzle.fen));
    ASSERT_NE(ApplyLine(game, line), chess::kNoMove) << line.move;
    if (puzzle.movesToMate == 1) {
      EXPECT_TRUE(IsCheckmate(game)) << puzzle.fen << ": " << line.move;
      EXPECT_NE(line.move.find('#'), std::string::npos) << line.move;
    } else {
      EXPECT_TRUE(ForcesMateInTwo(game)) << puzzle.fen << ": " << line.move;
    }
  }
  // The weakest level still takes a mate in one.
  engine.Send({"skill 20 2 1"});
  for (const MatePuzzle& puzzle : kMates) {
    if (puzzle.movesToMate != 1) continue;
    engine.Send({std::string("setboard ") + puzzle.fen, "go"});
    Position game;
    ASSERT_TRUE(game.SetFromFen(puzzle.fen));
    ASSERT_NE(ApplyLine(game, ReadMoveLine(engine.TakeOutput())), chess::kNoMove);
    EXPECT_TRUE(IsCheckmate(game)) << puzzle.fen;
  }
}

TEST_F(EnginePlay, SelfPlayGamesOnlyEverPlayLegalMoves) {
  const auto& lib = Library();
  // Noisy levels and shallow depths keep the games short and varied; the full strength
  // brings in the search's windows and exchange pruning.
  const char* levels[] = {"skill 30 1 1", "skill 60 1 1", "skill 90 1 1", "skill 50 1 1",
                          "skill 100 1 1"};
  for (const char* level : levels) {
    Send({"new", level, "sd 3"});
    Position game;
    EnginePosition record = RecordFromFen(chess::kStartFen);
    for (int ply = 0; ply < 160; ++ply) {
      EngineMoveList legal;
      const int side = record.sideToMove ? 1 : 0;
      lib.GetMove(&record, side, &legal);
      if (legal.count == 0) break;
      Send({"go"});
      const MoveLine line = ReadMoveLine(TakeOutput());
      ASSERT_TRUE(line.found) << level << " ply " << ply;
      ASSERT_EQ(line.white, side == 0);
      ASSERT_EQ(line.number, ply / 2 + 1);
      const chess::Move m = chess::ParseMoveText(game, line.move);
      ASSERT_NE(m, chess::kNoMove) << "illegal engine move " << line.move << " in " << game.ToFen();
      const EngineMove asRecord = omble::RecordOfMove(game, m);
      bool listed = false;
      for (int i = 0; i < legal.count; ++i)
        listed = listed || std::memcmp(&legal.moves[i], &asRecord, sizeof asRecord) == 0;
      ASSERT_TRUE(listed) << line.move;
      game.MakeMove(m);
      lib.MakeMove(&record, &asRecord);
      record.sideToMove = static_cast<int16_t>(~record.sideToMove);
      EnginePosition mirror{};
      omble::WriteRecord(game, mirror);
      mirror.sideToMove = record.sideToMove;
      ASSERT_EQ(std::memcmp(&mirror, &record, sizeof record), 0) << game.ToFen();
      if (game.HalfmoveClock() >= 100 || game.IsRepetition()) break;
    }
  }
}

}  // namespace
