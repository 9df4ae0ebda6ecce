#pragma once
// Omble Chess's positions and move texts: the start position, the FEN text the engine is
// given, the long coordinate form (e2-e4, e4xd5, e7-e8=Q, o-o) and short algebraic notation
// (e4, exd5, e8=Q, Nbd2, N1f3, Nb1d2, O-O), each turned into the other against the side's
// legal moves as the engine lists them.
#include "games/board/omble/omble_engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace omblechess {

// The side flags of EnginePosition::sideToMove.
inline constexpr std::int16_t kWhiteToMove = 0;
inline constexpr std::int16_t kBlackToMove = -1;

// A square of the record's grid: col 1..8 the files a..h, row 1..8 the ranks 8..1; 0 for none.
struct Square {
  int col = 0, row = 0;
  bool valid() const { return col >= 1 && col <= 8 && row >= 1 && row <= 8; }
  friend bool operator==(const Square&, const Square&) = default;
};

inline std::uint8_t PieceAt(const EnginePosition& pos, Square s) {
  return s.valid() ? pos.board[s.row * 9 + s.col] : 0;
}
inline bool IsWhitePiece(int code) { return code >= 1 && code <= 6; }
inline bool IsBlackPiece(int code) { return code >= 7 && code <= 12; }
inline bool BlackToMove(const EnginePosition& pos) { return pos.sideToMove != kWhiteToMove; }
// Whether a piece code belongs to the side of that flag.
inline bool BelongsTo(int code, std::int16_t side) {
  return side == kWhiteToMove ? IsWhitePiece(code) : IsBlackPiece(code);
}
inline constexpr int kWhitePawn = 1, kWhiteKing = 6, kBlackPawn = 7, kBlackKing = 12;

void SetStartPosition(EnginePosition& pos);
std::string PositionToFen(const EnginePosition& pos);
// The position of a FEN text (the board, and when given the side to move, castling and the
// en-passant square); false, leaving pos as it was, when the text is no position.
bool SetPositionFromFen(EnginePosition& pos, std::string_view fen);

// The legal moves of the side of that flag (0 White, any other Black).
EngineMoveList FetchLegalMoves(OmbleEngine& engine, const EnginePosition& pos, std::int16_t side);

// The move's long text in the position before it.
std::string MoveToLong(const EnginePosition& pos, const EngineMove& move);
// The move a long text names, as far as the text tells it (the side to move of the position
// plays it); nullopt for a text that is no long move.
std::optional<EngineMove> ParseLongMove(const EnginePosition& pos, std::string_view text);

// The short text of a long move, without a check mark; a text it cannot read comes back as
// it is.
std::string LongToSan(OmbleEngine& engine, const EnginePosition& pos, std::string_view longText,
                      std::int16_t side);
// The long text of a short one, resolved against the side's legal moves: empty when the text
// names no legal move (or several). A text it cannot read at all comes back stripped, with
// *failed set.
std::string SanToLong(OmbleEngine& engine, const EnginePosition& pos, std::string_view san, std::int16_t side,
                      bool* failed = nullptr);

std::string MoveToSan(OmbleEngine& engine, const EnginePosition& pos, const EngineMove& move);
// The one legal move of the side to move that the short text names, taken whole from the
// engine's list; nullopt when it names none.
std::optional<EngineMove> SanToMove(OmbleEngine& engine, const EnginePosition& pos, std::string_view san);

}  // namespace omblechess
