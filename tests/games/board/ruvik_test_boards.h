#pragma once
// Boards for the Ruvik Chess tests, written as the engine's position text (see
// ruvik_positions.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/board/ruvik/ruvik_board.h"
#include "games/board/ruvik/ruvik_castling.h"
#include "games/board/ruvik_positions.h"

namespace ruvik {

inline ChessBoard Board(const std::string& text) {
  const std::optional<ChessBoard> board = BoardFromText(text);
  EXPECT_TRUE(board) << text;
  return board ? *board : ChessBoard{};
}

// No castling rights left on either side.
inline CastleRights AllMoved() {
  CastleRights rights;
  rights.kingMoved = {true, true};
  return rights;
}

// Castling is free both ways for both sides, the kings on column 4: as the user plays Black.
inline constexpr const char* kCastleReadyAsBlack =
    "r00k000r"
    "pppppppp"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "PPPPPPPP"
    "R00K000R";

// The rook from (1, 1) to (1, 8) mates the computer's king behind its pawns.
inline constexpr const char* kBackRankMate =
    "000000k0"
    "00000ppp"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "00000000"
    "R000K000";

// The two sides level; the computer's king has one legal move each time, between (8, 8) and
// (7, 8), while the user's rook shuttles between (3, 1) and (4, 1).
inline constexpr const char* kKingShuttle =
    "0000000k"
    "p0p0K00p"
    "p0p0000P"
    "p0p00000"
    "p0p00000"
    "p0p00000"
    "P0P00000"
    "00R00000";

}  // namespace ruvik
