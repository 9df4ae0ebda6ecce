#pragma once
// Between the library's byte records and the engine's own position and moves.
#include "engine/chess/position.h"
#include "engine/omble_api.h"

namespace omble {

static_assert(sizeof(EnginePosition) == 86);
static_assert(sizeof(EngineMove) == 8);
static_assert(sizeof(EngineMoveList) == 2049);

// The record as a position with the given side to move; false when the record holds a code
// out of range, castling bits above 3, an en-passant file above 8, or no playable position.
// The side not to move may stand in check (callers ask about either side).
bool PositionFromRecord(const EnginePosition& record, int side, chess::Position& out);

// Writes board, en-passant file and castling bytes; the side-to-move field stays.
void WriteRecord(const chess::Position& pos, EnginePosition& record);

EngineMove RecordOfMove(const chess::Position& pos, chess::Move move);

// The legal move of the position the record names, or kNoMove.
chess::Move MoveOfRecord(chess::Position& pos, const EngineMove& record);

}  // namespace omble
