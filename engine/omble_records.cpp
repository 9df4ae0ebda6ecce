/*
 * Translates between the byte records of the C interface and the engine's positions and moves. An
 * incoming record is range-checked and set up as a position, and a move record is then looked up
 * among that position's legal moves, so the engine plays only moves it generated itself. On the
 * way out, the position or move is written back in the record's numbering. Both move conversions
 * need the position as it stands before the move.
 */
#include "engine/omble_records.h"

#include "engine/chess/movegen.h"

namespace omble {
namespace {

using namespace chess;

// Rows count down from rank 8 while squares count up from a1: e2 is file 5, row 7, which gives
// rank index 1 and square 12.
int SquareOf(int file, int row) { return MakeSquare(file - 1, 8 - row); }
int RecordFile(int square) { return FileOf(square) + 1; }
int RecordRow(int square) { return 8 - RankOf(square); }

}  // namespace

bool PositionFromRecord(const EnginePosition& record, int side, Position& out) {
  if (record.enPassantFile > 8 || record.whiteCastling > 3 || record.blackCastling > 3)
    return false;
  Placement p;
  p.squares.fill(kNoPiece);
  for (int row = 1; row <= 8; ++row) {
    for (int file = 1; file <= 8; ++file) {
      const int code = record.board[row * 9 + file];
      if (code > 12) return false;
      // Record codes are the engine's piece numbers plus one, 0 being empty: code 7, a black pawn,
      // becomes 6.
      if (code) p.squares[SquareOf(file, row)] = static_cast<std::uint8_t>(code - 1);
    }
  }
  p.side = side;
  p.castling = (record.whiteCastling & 1 ? kWhiteKingSide : 0) |
               (record.whiteCastling & 2 ? kWhiteQueenSide : 0) |
               (record.blackCastling & 1 ? kBlackKingSide : 0) |
               (record.blackCastling & 2 ? kBlackQueenSide : 0);
  // The record keeps only a file, so the rank follows from the side given: file 5 with White to
  // move is e6, square 44. A wrong side would put the target on the wrong rank.
  if (record.enPassantFile)
    p.enPassant = MakeSquare(record.enPassantFile - 1, side == kWhite ? 5 : 2);
  return out.Setup(p, true);
}

void WriteRecord(const Position& pos, EnginePosition& record) {
  for (int row = 1; row <= 8; ++row)
    for (int file = 1; file <= 8; ++file) {
      const int piece = pos.PieceOn(SquareOf(file, row));
      record.board[row * 9 + file] = static_cast<std::uint8_t>(piece == kNoPiece ? 0 : piece + 1);
    }
  record.enPassantFile =
      static_cast<std::uint8_t>(pos.EnPassant() == kNoSquare ? 0 : FileOf(pos.EnPassant()) + 1);
  const int c = pos.Castling();
  record.whiteCastling = static_cast<std::uint8_t>((c & kWhiteKingSide ? 1 : 0) |
                                                   (c & kWhiteQueenSide ? 2 : 0));
  record.blackCastling = static_cast<std::uint8_t>((c & kBlackKingSide ? 1 : 0) |
                                                   (c & kBlackQueenSide ? 2 : 0));
}

EngineMove RecordOfMove(const Position& pos, Move move) {
  EngineMove r{};
  const int from = FromOf(move), to = ToOf(move);
  r.fromFile = static_cast<std::uint8_t>(RecordFile(from));
  r.fromRow = static_cast<std::uint8_t>(RecordRow(from));
  r.toFile = static_cast<std::uint8_t>(RecordFile(to));
  r.toRow = static_cast<std::uint8_t>(RecordRow(to));
  if (KindOf(move) == kCastleKing) r.castling = 1;
  if (KindOf(move) == kCastleQueen) r.castling = 2;
  // The code carries the mover's colour: a white queen is 0 * 6 + 4 + 1 = 5, a black one 11.
  if (IsPromotion(move))
    r.promotion = static_cast<std::uint8_t>(MakePiece(pos.SideToMove(), PromotionType(move)) + 1);
  if (KindOf(move) == kEnPassant) {
    // The captured pawn stands one rank behind the target: White taking on e6 (44) removes the
    // pawn on e5 (36), recorded as file 5, row 4.
    const int victim = to + (pos.SideToMove() == kWhite ? -8 : 8);
    r.enPassantFile = static_cast<std::uint8_t>(RecordFile(victim));
    r.enPassantRow = static_cast<std::uint8_t>(RecordRow(victim));
  }
  return r;
}

Move MoveOfRecord(Position& pos, const EngineMove& r) {
  if (r.fromFile < 1 || r.fromFile > 8 || r.fromRow < 1 || r.fromRow > 8 || r.castling > 2 ||
      r.promotion > 12)
    return kNoMove;
  // A castling record may leave its target blank, since the from square and the castling code
  // already settle the move.
  const bool hasTarget = r.toFile >= 1 && r.toFile <= 8 && r.toRow >= 1 && r.toRow <= 8;
  if (!r.castling && !hasTarget) return kNoMove;
  const int from = SquareOf(r.fromFile, r.fromRow);
  const int to = hasTarget ? SquareOf(r.toFile, r.toRow) : kNoSquare;
  // Either colour's code names the kind; the pawn becomes a piece of its own colour.
  const int promotion = r.promotion ? (r.promotion - 1) % 6 : -1;

  MoveList legal;
  GenerateLegal(pos, legal);
  // The record's en-passant fields are not consulted; the two squares are enough. A promotion
  // needs a matching code: 5 and 11 both mean a queen, while 0 gives -1, fits none and ends in
  // kNoMove.
  for (Move m : legal) {
    if (FromOf(m) != from) continue;
    if (r.castling) {
      if ((r.castling == 1 && KindOf(m) == kCastleKing) ||
          (r.castling == 2 && KindOf(m) == kCastleQueen))
        return m;
      continue;
    }
    if (ToOf(m) != to) continue;
    // A promotion code on another move is left unread.
    if (!IsPromotion(m) || PromotionType(m) == promotion) return m;
  }
  return kNoMove;
}

}  // namespace omble
