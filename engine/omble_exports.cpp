// The library's eight routines. Each one catches whatever goes wrong inside, so that no
// exception reaches the program, and leaves the caller's records unchanged on bad input.
#include "engine/chess/movegen.h"
#include "engine/omble_api.h"
#include "engine/omble_records.h"
#include "engine/omble_session.h"
#include "engine/picture_scaling.h"

#include <algorithm>

using omble::TheSession;

extern "C" {

void omble_EngineStart(OmbleYieldRoutine yield, OmbleOutputRoutine output) {
  try {
    // The session is built on the first call of TheSession(), inside the try, so a failing
    // construction is swallowed here as well.
    TheSession().Start(yield, output);
  } catch (...) {
  }
}

void omble_UserPrompt(const char* text) {
  if (!text) return;
  try {
    TheSession().Prompt(text);
  } catch (...) {
  }
}

void omble_GetTxt(char* buffer) {
  if (!buffer) return;
  try {
    // No size is passed: the buffer needs room for the length last given to the output routine
    // plus one byte for the closing zero.
    TheSession().TakeOutput(buffer);
  } catch (...) {
  }
}

void omble_MakeMove(EnginePosition* position, const EngineMove* move) {
  if (!position || !move) return;
  try {
    // The mover is the colour of the piece on the from square.
    const int from = move->fromRow * 9 + move->fromFile;
    // Must come before the board is read; the highest index let through is 8 * 9 + 8 = 80, the
    // last of the 81 bytes.
    if (move->fromFile < 1 || move->fromFile > 8 || move->fromRow < 1 || move->fromRow > 8)
      return;
    const int code = position->board[from];
    if (code < 1 || code > 12) return;
    chess::Position pos;
    if (!omble::PositionFromRecord(*position, code <= 6 ? chess::kWhite : chess::kBlack, pos))
      return;
    const chess::Move m = omble::MoveOfRecord(pos, *move);
    if (m == chess::kNoMove) return;
    pos.MakeMove(m);
    // Reached only after a legal match, so the earlier returns leave the record as it was.
    omble::WriteRecord(pos, *position);
  } catch (...) {
  }
}

void omble_GetMove(const EnginePosition* position, int32_t side, EngineMoveList* list) {
  if (!list) return;
  try {
    // Emptied first, so that a null or unplayable position, or an exception, leaves the caller an
    // empty list.
    list->count = 0;
    chess::Position pos;
    // Only the low byte decides: the record's -1 for Black ends in 0xFF, while 256 would count as
    // White.
    const int color = (side & 0xFF) ? chess::kBlack : chess::kWhite;
    if (!position || !omble::PositionFromRecord(*position, color, pos)) return;
    chess::MoveList moves;
    chess::GenerateLegal(pos, moves);
    // The count field is one byte, where 256 would wrap to 0, so the last of the 256 slots stays
    // unused.
    const int count = std::min(moves.size, 255);
    for (int i = 0; i < count; ++i) list->moves[i] = omble::RecordOfMove(pos, moves.moves[i]);
    list->count = static_cast<uint8_t>(count);
  } catch (...) {
  }
}

int32_t omble_InCheck(const EnginePosition* position, int32_t side) {
  if (!position) return 0;
  try {
    chess::Position pos;
    const int color = side ? chess::kBlack : chess::kWhite;
    if (!omble::PositionFromRecord(*position, color, pos)) return 0;
    return pos.KingAttacked(color) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

void omble_ForceMove(void) {
  try {
    // Only raises a flag and returns; the move itself comes out of the prompt call that is still
    // searching.
    TheSession().ForceMove();
  } catch (...) {
  }
}

void omble_EnlargePicturePartial(intptr_t source, intptr_t destination, int32_t width,
                                 int32_t height, int32_t partLeft, int32_t partTop,
                                 int32_t partWidth, int32_t partHeight) {
  try {
    omble::EnlargePicturePartial(reinterpret_cast<const OmblePixelBuffer*>(source),
                                 reinterpret_cast<OmblePixelBuffer*>(destination), width, height,
                                 partLeft, partTop, partWidth, partHeight);
  } catch (...) {
  }
}

}  // extern "C"
