// The library file, its routines and the byte records they take.
#include "engine/omble_library.h"
#include "engine/omble_records.h"
#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstddef>
#include <cstring>

namespace {

using enginetest::Library;
using enginetest::RecordFromFen;

TEST(EngineLibrary, LoadsFromTheProgramFolderWithAllEightRoutines) {
  EXPECT_TRUE(Library().IsLoaded());
  EXPECT_TRUE(Library().IsComplete());
  engine::OmbleLibrary missing;
  EXPECT_FALSE(missing.Load(QDir::tempPath() + "/no-such-folder/Quendara.dll"));
  EXPECT_FALSE(missing.IsLoaded());
  // Calls into a library that is not there do nothing.
  EngineMoveList list;
  list.count = 7;
  missing.GetMove(nullptr, 0, &list);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(missing.InCheck(nullptr, 0), 0);
}

TEST(EngineLibrary, RecordsHaveTheAgreedLayout) {
  EXPECT_EQ(offsetof(EnginePosition, enPassantFile), 81u);
  EXPECT_EQ(offsetof(EnginePosition, whiteCastling), 82u);
  EXPECT_EQ(offsetof(EnginePosition, blackCastling), 83u);
  EXPECT_EQ(offsetof(EnginePosition, sideToMove), 84u);
  EXPECT_EQ(offsetof(EngineMoveList, count), 2048u);
  const EnginePosition start = RecordFromFen(chess::kStartFen);
  EXPECT_EQ(start.board[1 * 9 + 1], 10);  // a8 black rook
  EXPECT_EQ(start.board[1 * 9 + 5], 12);  // e8 black king
  EXPECT_EQ(start.board[8 * 9 + 5], 6);   // e1 white king
  EXPECT_EQ(start.board[7 * 9 + 4], 1);   // d2 white pawn
  EXPECT_EQ(start.whiteCastling, 3);
  EXPECT_EQ(start.blackCastling, 3);
}

TEST(EngineLibrary, EngineProcessorCountFallsBackToTheCoreCount) {
  qputenv("NUMBER_OF_PROCESSORS", "1");
  EXPECT_EQ(engine::EngineProcessorCount(), 1);
  qputenv("NUMBER_OF_PROCESSORS", "200");
  EXPECT_EQ(engine::EngineProcessorCount(), 64);
  qunsetenv("NUMBER_OF_PROCESSORS");
  const int n = engine::EngineProcessorCount();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 64);
}

const EngineMove* FindMove(const EngineMoveList& list, int fromFile, int fromRow, int toFile,
                           int toRow) {
  for (int i = 0; i < list.count; ++i) {
    const EngineMove& m = list.moves[i];
    if (m.fromFile == fromFile && m.fromRow == fromRow && m.toFile == toFile && m.toRow == toRow)
      return &m;
  }
  return nullptr;
}

TEST(EngineLibrary, MovesCarryCastlingPromotionAndEnPassantFields) {
  const auto& lib = Library();
  EngineMoveList list;

  // White castles king side: king e1 (file 5, row 8) to g1; the rook follows.
  EnginePosition castle = RecordFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  lib.GetMove(&castle, 0, &list);
  const EngineMove* oo = FindMove(list, 5, 8, 7, 8);
  ASSERT_NE(oo, nullptr);
  EXPECT_EQ(oo->castling, 1);
  EngineMove byKind{5, 8, 0, 0, 1, 0, 0, 0};  // the to bytes may be 0
  lib.MakeMove(&castle, &byKind);
  EXPECT_EQ(castle.board[8 * 9 + 7], 6);
  EXPECT_EQ(castle.board[8 * 9 + 6], 4);
  EXPECT_EQ(castle.board[8 * 9 + 8], 0);
  EXPECT_EQ(castle.whiteCastling, 0);
  EXPECT_EQ(castle.blackCastling, 3);
  EXPECT_EQ(castle.sideToMove, 0) << "the side to move is the caller's";

  // Black takes en passant on d3 (row 6): the victim stands on d4 (row 5).
  EnginePosition ep = RecordFromFen("4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1");
  EXPECT_EQ(ep.enPassantFile, 4);
  lib.GetMove(&ep, 1, &list);
  const EngineMove* exd3 = FindMove(list, 5, 5, 4, 6);
  ASSERT_NE(exd3, nullptr);
  EXPECT_EQ(exd3->enPassantFile, 4);
  EXPECT_EQ(exd3->enPassantRow, 5);
  lib.MakeMove(&ep, exd3);
  EXPECT_EQ(ep.board[5 * 9 + 4], 0);
  EXPECT_EQ(ep.board[6 * 9 + 4], 7);

  // A black pawn promotes with Black's codes; the record may name the kind in either colour.
  EnginePosition promote = RecordFromFen("4k3/8/8/8/8/8/p7/4K3 b - - 0 1");
  lib.GetMove(&promote, 1, &list);
  int promotions = 0;
  for (int i = 0; i < list.count; ++i)
    if (list.moves[i].promotion) {
      ++promotions;
      EXPECT_GE(list.moves[i].promotion, 8);
      EXPECT_LE(list.moves[i].promotion, 11);
    }
  EXPECT_EQ(promotions, 4);
  EngineMove toKnight{1, 7, 1, 8, 0, 2, 0, 0};
  lib.MakeMove(&promote, &toKnight);
  EXPECT_EQ(promote.board[8 * 9 + 1], 8);

  // A double push leaves its file for the other side.
  EnginePosition start = RecordFromFen(chess::kStartFen);
  EngineMove e4{5, 7, 5, 5, 0, 0, 0, 0};
  lib.MakeMove(&start, &e4);
  EXPECT_EQ(start.enPassantFile, 5);
}

TEST(EngineLibrary, BadRecordsAndIllegalMovesChangeNothing) {
  const auto& lib = Library();
  const EnginePosition start = RecordFromFen(chess::kStartFen);
  const EngineMove e4{5, 7, 5, 5, 0, 0, 0, 0};
  const struct {
    const char* what;
    EngineMove move;
  } moves[] = {
      {"three squares", {5, 7, 5, 4, 0, 0, 0, 0}},
      {"from an empty square", {5, 5, 5, 4, 0, 0, 0, 0}},
      {"castling through pieces", {5, 8, 7, 8, 1, 0, 0, 0}},
      {"file out of range", {9, 7, 5, 5, 0, 0, 0, 0}},
      {"row 0", {5, 0, 5, 5, 0, 0, 0, 0}},
      {"castling kind 3", {5, 8, 7, 8, 3, 0, 0, 0}},
      {"promotion code 13", {5, 7, 5, 5, 0, 13, 0, 0}},
  };
  for (const auto& m : moves) {
    EnginePosition p = start;
    lib.MakeMove(&p, &m.move);
    EXPECT_EQ(std::memcmp(&p, &start, sizeof p), 0) << m.what;
  }

  auto spoiled = [&](auto change) {
    EnginePosition p = start;
    change(p);
    return p;
  };
  const EnginePosition bad[] = {
      spoiled([](EnginePosition& p) { p.board[4 * 9 + 4] = 13; }),
      spoiled([](EnginePosition& p) { p.whiteCastling = 4; }),
      spoiled([](EnginePosition& p) { p.enPassantFile = 9; }),
      spoiled([](EnginePosition& p) { p.board[8 * 9 + 5] = 0; }),    // no white king
      spoiled([](EnginePosition& p) { p.board[4 * 9 + 4] = 6; }),    // two white kings
      spoiled([](EnginePosition& p) { p.board[1 * 9 + 2] = 1; }),    // pawn on the last rank
  };
  for (const EnginePosition& b : bad) {
    EnginePosition p = b;
    lib.MakeMove(&p, &e4);
    EXPECT_EQ(std::memcmp(&p, &b, sizeof p), 0);
    EngineMoveList list;
    list.count = 99;
    lib.GetMove(&b, 0, &list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(lib.InCheck(&b, 0), 0);
  }
}

TEST(EngineLibrary, InCheckReadsTheSideFromItsArgument) {
  const auto& lib = Library();
  // White's rook gives check to Black; the record says White is to move.
  const EnginePosition p = RecordFromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
  EnginePosition checked = p;
  checked.board[8 * 9 + 1] = 0;
  checked.board[1 * 9 + 1] = 4;  // rook to a8: Black is in check
  EXPECT_EQ(lib.InCheck(&checked, 1) & 0xFFFF, 1);
  EXPECT_EQ(lib.InCheck(&checked, 0), 0);
  EXPECT_EQ(lib.InCheck(&p, 1), 0);
  // The checked king can only step off the rank.
  EngineMoveList list;
  lib.GetMove(&checked, 1, &list);
  EXPECT_EQ(list.count, 3);  // Kd7, Ke7, Kf7
}

}  // namespace
