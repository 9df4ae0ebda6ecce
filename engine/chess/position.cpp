/*
 * Holds a position as bitboards by piece and by colour, a board array and a Zobrist key, and moves
 * it forward and back. Put, Remove and Shift keep these four in step; MakeMove and MakeNullMove
 * add the changes of side, castling and en passant to the key and push an Undo record. Each must
 * be taken back by its own counterpart in reverse order. SetFromFen only parses, and Setup decides
 * whether a placement is accepted. IsRepetition reads the keys saved in the same history.
 */
#include "engine/chess/position.h"

#include "engine/chess/attacks.h"
#include "engine/chess/zobrist.h"

#include <cctype>

namespace chess {

const char kStartFen[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

namespace {

// A letter's index is its piece number, which SetFromFen and ToFen use in opposite directions.
constexpr char kPieceLetters[] = "PNBRQKpnbrqk";

// Castling rights that survive a move touching the square.
constexpr std::array<std::uint8_t, 64> BuildCastlingMasks() {
  std::array<std::uint8_t, 64> masks{};
  for (auto& m : masks) m = 15;
  masks[0] = 15 & ~kWhiteQueenSide;
  masks[4] = 15 & ~(kWhiteKingSide | kWhiteQueenSide);
  masks[7] = 15 & ~kWhiteKingSide;
  masks[56] = 15 & ~kBlackQueenSide;
  masks[60] = 15 & ~(kBlackKingSide | kBlackQueenSide);
  masks[63] = 15 & ~kBlackKingSide;
  return masks;
}
constexpr std::array<std::uint8_t, 64> kCastlingMasks = BuildCastlingMasks();

}  // namespace

Position::Position() {
  history_.reserve(512);
  SetFromFen(kStartFen);
}

// The square must be empty: a piece already there would stay in its bitboards and in the key.
void Position::Put(int piece, int square) {
  pieces_[piece] |= Bit(square);
  byColor_[ColorOf(piece)] |= Bit(square);
  board_[square] = static_cast<std::uint8_t>(piece);
  key_ ^= gZobrist.piece[piece][square];
}

// The square must hold a piece, since its number indexes the arrays. The second XOR with the same
// value takes out what Put mixed into the key.
void Position::Remove(int square) {
  const int piece = board_[square];
  pieces_[piece] &= ~Bit(square);
  byColor_[ColorOf(piece)] &= ~Bit(square);
  board_[square] = kNoPiece;
  key_ ^= gZobrist.piece[piece][square];
}

// The target must be empty, so a captured piece has to be removed before this call.
void Position::Shift(int from, int to) {
  const int piece = board_[from];
  Remove(from);
  Put(piece, to);
}

// Builds the new position in a copy and assigns it only at the end, so a refused placement leaves
// this one unchanged. Wrong pieces, pawns on the outer ranks or a king count other than one each
// are refused, while impossible castling rights and en-passant squares are merely dropped.
bool Position::Setup(const Placement& p, bool allowOpponentInCheck) {
  int kings[2] = {0, 0};
  for (int sq = 0; sq < 64; ++sq) {
    const int piece = p.squares[sq];
    if (piece == kNoPiece) continue;
    if (piece > kNoPiece) return false;
    if (TypeOf(piece) == kKing) ++kings[ColorOf(piece)];
    if (TypeOf(piece) == kPawn && (RankOf(sq) == 0 || RankOf(sq) == 7)) return false;
  }
  if (kings[0] != 1 || kings[1] != 1 || (p.side != kWhite && p.side != kBlack)) return false;

  Position next(*this);
  next.history_.clear();
  next.pieces_.fill(0);
  next.byColor_.fill(0);
  next.board_.fill(kNoPiece);
  next.key_ = 0;
  for (int sq = 0; sq < 64; ++sq)
    if (p.squares[sq] != kNoPiece) next.Put(p.squares[sq], sq);
  next.side_ = p.side;
  if (p.side == kBlack) next.key_ ^= gZobrist.blackToMove;

  auto has = [&p](int square, int piece) { return p.squares[square] == piece; };
  int castling = p.castling & 15;
  const int wk = MakePiece(kWhite, kKing), wr = MakePiece(kWhite, kRook);
  const int bk = MakePiece(kBlack, kKing), br = MakePiece(kBlack, kRook);
  // A right survives only with its king and rook at home, which the castling code in move
  // generation relies on.
  if (!has(4, wk) || !has(7, wr)) castling &= ~kWhiteKingSide;
  if (!has(4, wk) || !has(0, wr)) castling &= ~kWhiteQueenSide;
  if (!has(60, bk) || !has(63, br)) castling &= ~kBlackKingSide;
  if (!has(60, bk) || !has(56, br)) castling &= ~kBlackQueenSide;
  next.castling_ = castling;
  next.key_ ^= gZobrist.castling[castling];

  int ep = p.enPassant;
  if (ep >= 0 && ep < 64) {
    const int up = p.side == kWhite ? 8 : -8;  // towards the side that just pushed
    const int pusher = MakePiece(p.side ^ 1, kPawn);
    const bool rankOk = RankOf(ep) == (p.side == kWhite ? 5 : 2);
    // With White to move and e6 (44) given, a black pawn must stand on e5 (36), and e6 and e7 (52)
    // must be empty. The rank test comes first and keeps both neighbours on the board.
    if (!rankOk || !has(ep - up, pusher) || p.squares[ep] != kNoPiece ||
        p.squares[ep + up] != kNoPiece)
      ep = kNoSquare;
  } else {
    ep = kNoSquare;
  }
  next.enPassant_ = ep;
  if (ep != kNoSquare) next.key_ ^= gZobrist.enPassantFile[FileOf(ep)];
  next.halfmove_ = p.halfmoveClock < 0 ? 0 : (p.halfmoveClock > 1000 ? 1000 : p.halfmoveClock);

  // The side that has just moved may not stand in check, unless the caller allows it.
  if (!allowOpponentInCheck && next.KingAttacked(p.side ^ 1)) return false;
  // Copying a vector need not keep its capacity, so the room is reserved again.
  next.history_.reserve(512);
  *this = std::move(next);
  return true;
}

// Board, side, castling and en passant are required; the halfmove clock may be missing, and
// whatever follows it is ignored. On any failure the position stays as it was.
bool Position::SetFromFen(std::string_view fen) {
  auto nextField = [&fen]() -> std::string_view {
    while (!fen.empty() && fen.front() == ' ') fen.remove_prefix(1);
    std::size_t end = fen.find(' ');
    if (end == std::string_view::npos) end = fen.size();
    std::string_view field = fen.substr(0, end);
    fen.remove_prefix(end);
    return field;
  };
  Placement p;
  p.squares.fill(kNoPiece);

  const std::string_view board = nextField();
  int rank = 7, file = 0;
  for (char c : board) {
    if (c == '/') {
      // Each rank must come to exactly eight files, and a slash after the last rank is refused.
      if (file != 8 || rank == 0) return false;
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return false;
    } else {
      // The length of 12 leaves out the terminating zero, so that a null character is no piece.
      const char* letter = std::char_traits<char>::find(kPieceLetters, 12, c);
      if (!letter || file > 7) return false;
      p.squares[MakeSquare(file, rank)] = static_cast<std::uint8_t>(letter - kPieceLetters);
      ++file;
    }
  }
  if (rank != 0 || file != 8) return false;

  const std::string_view side = nextField();
  if (side == "w") p.side = kWhite;
  else if (side == "b") p.side = kBlack;
  else return false;

  const std::string_view castling = nextField();
  if (castling.empty()) return false;
  if (castling != "-") {
    for (char c : castling) {
      switch (c) {
        case 'K': p.castling |= kWhiteKingSide; break;
        case 'Q': p.castling |= kWhiteQueenSide; break;
        case 'k': p.castling |= kBlackKingSide; break;
        case 'q': p.castling |= kBlackQueenSide; break;
        default: return false;
      }
    }
  }

  const std::string_view ep = nextField();
  if (ep.empty()) return false;
  if (ep != "-") {
    if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || ep[1] < '1' || ep[1] > '8') return false;
    p.enPassant = MakeSquare(ep[0] - 'a', ep[1] - '1');
  }

  const std::string_view clock = nextField();
  if (!clock.empty()) {
    int value = 0;
    for (char c : clock) {
      // The limit is tested before the multiplication, so value can't pass 100000 * 10 + 9 and
      // overflow.
      if (c < '0' || c > '9' || value > 100000) return false;
      value = value * 10 + (c - '0');
    }
    p.halfmoveClock = value;
  }
  return Setup(p);
}

Placement Position::ToPlacement() const {
  Placement p;
  p.squares = board_;
  p.side = side_;
  p.castling = castling_;
  p.enPassant = enPassant_;
  p.halfmoveClock = halfmove_;
  return p;
}

std::string Position::ToFen() const {
  std::string fen;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const int piece = board_[MakeSquare(file, rank)];
      if (piece == kNoPiece) {
        ++empty;
        continue;
      }
      if (empty) fen += static_cast<char>('0' + empty);
      empty = 0;
      fen += kPieceLetters[piece];
    }
    if (empty) fen += static_cast<char>('0' + empty);
    if (rank) fen += '/';
  }
  fen += side_ == kWhite ? " w " : " b ";
  if (!castling_) fen += '-';
  if (castling_ & kWhiteKingSide) fen += 'K';
  if (castling_ & kWhiteQueenSide) fen += 'Q';
  if (castling_ & kBlackKingSide) fen += 'k';
  if (castling_ & kBlackQueenSide) fen += 'q';
  fen += ' ';
  if (enPassant_ == kNoSquare) {
    fen += '-';
  } else {
    fen += static_cast<char>('a' + FileOf(enPassant_));
    fen += static_cast<char>('1' + RankOf(enPassant_));
  }
  // The full-move number is not tracked, so 1 is written whatever the input said.
  fen += ' ' + std::to_string(halfmove_) + " 1";
  return fen;
}

// Looks outwards from the square: a piece attacks it if the same kind of piece on the square would
// reach that piece. Pawns are not symmetric, hence the other colour's table. The occupied argument
// only blocks sliders, so a caller that has lifted pieces off must mask the result, as
// StaticExchange does.
Bitboard Position::AttackersOf(int square, int byColor, Bitboard occupied) const {
  const Bitboard bishops = Pieces(byColor, kBishop) | Pieces(byColor, kQueen);
  const Bitboard rooks = Pieces(byColor, kRook) | Pieces(byColor, kQueen);
  return (gAttacks.pawn[byColor ^ 1][square] & Pieces(byColor, kPawn)) |
         (gAttacks.knight[square] & Pieces(byColor, kKnight)) |
         (gAttacks.king[square] & Pieces(byColor, kKing)) |
         (BishopAttacks(square, occupied) & bishops) | (RookAttacks(square, occupied) & rooks);
}

void Position::MakeMove(Move move) {
  const int from = FromOf(move), to = ToOf(move), kind = KindOf(move);
  const int piece = board_[from];
  // Saved before anything changes, because UnmakeMove copies these values back instead of working
  // them out.
  Undo undo{move, kNoPiece, static_cast<std::uint8_t>(castling_),
            static_cast<std::uint8_t>(enPassant_), static_cast<std::uint16_t>(halfmove_), key_};
  if (enPassant_ != kNoSquare) key_ ^= gZobrist.enPassantFile[FileOf(enPassant_)];
  enPassant_ = kNoSquare;
  ++halfmove_;

  if (kind == kEnPassant) {
    // The pawn taken stands behind the landing square: White landing on e6 (44) takes on e5 (36).
    const int victim = to + (side_ == kWhite ? -8 : 8);
    undo.captured = board_[victim];
    Remove(victim);
  } else if (IsCapture(move)) {
    undo.captured = board_[to];
    Remove(to);
    halfmove_ = 0;
  }

  if (kind == kCastleKing) {
    Shift(from, to);
    // For White the king goes 4 to 6 and the rook 7 to 5; on the queen side below, 4 to 2 and 0 to
    // 3.
    Shift(from + 3, from + 1);
  } else if (kind == kCastleQueen) {
    Shift(from, to);
    Shift(from - 4, from - 1);
  } else {
    Shift(from, to);
  }

  if (TypeOf(piece) == kPawn) {
    halfmove_ = 0;
    if (kind == kDoublePush) {
      // The square passed over: e2 to e4 gives (12 + 28) / 2 = 20, which is e3.
      enPassant_ = (from + to) / 2;
      key_ ^= gZobrist.enPassantFile[FileOf(enPassant_)];
    } else if (IsPromotion(move)) {
      Remove(to);
      Put(MakePiece(side_, PromotionType(move)), to);
    }
  }

  // Both squares count, since a rook taken at home ends the right just as one that moves away
  // does.
  const int castling = castling_ & kCastlingMasks[from] & kCastlingMasks[to];
  key_ ^= gZobrist.castling[castling_] ^ gZobrist.castling[castling];
  castling_ = castling;
  side_ ^= 1;
  key_ ^= gZobrist.blackToMove;
  history_.push_back(undo);
}

// Needs a move on the history. The side is switched back first, so that side_ again means the
// mover in the steps below.
void Position::UnmakeMove() {
  const Undo undo = history_.back();
  history_.pop_back();
  side_ ^= 1;
  const Move move = undo.move;
  const int from = FromOf(move), to = ToOf(move), kind = KindOf(move);

  // The pawn is put back before the shift, which carries whatever stands on the landing square.
  if (IsPromotion(move)) {
    Remove(to);
    Put(MakePiece(side_, kPawn), to);
  }
  if (kind == kCastleKing) {
    Shift(to, from);
    Shift(from + 1, from + 3);
  } else if (kind == kCastleQueen) {
    Shift(to, from);
    Shift(from - 1, from - 4);
  } else {
    Shift(to, from);
  }
  // Comes after the shift, as the mover must have left the square before the captured piece
  // returns.
  if (kind == kEnPassant) Put(undo.captured, to + (side_ == kWhite ? -8 : 8));
  else if (IsCapture(move)) Put(undo.captured, to);

  castling_ = undo.castling;
  enPassant_ = undo.enPassant;
  halfmove_ = undo.halfmove;
  // Put and Remove have altered the key along the way, so the saved one must be written last.
  key_ = undo.key;
}

void Position::MakeNullMove() {
  history_.push_back(Undo{kNoMove, kNoPiece, static_cast<std::uint8_t>(castling_),
                          static_cast<std::uint8_t>(enPassant_),
                          static_cast<std::uint16_t>(halfmove_), key_});
  if (enPassant_ != kNoSquare) key_ ^= gZobrist.enPassantFile[FileOf(enPassant_)];
  enPassant_ = kNoSquare;
  ++halfmove_;
  side_ ^= 1;
  key_ ^= gZobrist.blackToMove;
}

// Castling rights need no restoring, as a null move leaves them alone.
void Position::UnmakeNullMove() {
  const Undo undo = history_.back();
  history_.pop_back();
  side_ ^= 1;
  enPassant_ = undo.enPassant;
  halfmove_ = undo.halfmove;
  key_ = undo.key;
}

// One earlier occurrence is enough. Steps of two keep the same side to move, and captures and pawn
// moves reset halfmove_, which bounds the search. After Nf3 Nf6 Ng1 Ng8 from the start, n is 4 and
// history_[0] holds the key from before the first move, which matches.
bool Position::IsRepetition() const {
  const int n = static_cast<int>(history_.size());
  for (int back = 4; back <= halfmove_ && back <= n; back += 2)
    if (history_[n - back].key == key_) return true;
  return false;
}

}  // namespace chess
