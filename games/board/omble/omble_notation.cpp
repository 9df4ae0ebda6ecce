/*
 * Translates between the engine's move and position records and the texts people read: FEN, long
 * coordinate moves and short algebraic ones. A record becomes short text through MoveToLong and
 * then LongToSan; a typed text goes back through SanToLong and ParseLongMove, and SanToMove
 * finally matches it against the engine's legal list. No state is kept between calls, so each
 * position passed in must be the one before the move is played. Rows run opposite to ranks, row 1
 * being rank 8, and the board is indexed by row * 9 + column.
 */
#include "games/board/omble/omble_notation.h"

#include <cctype>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace omblechess {
namespace {

// A piece code is the index here plus one: 1..6 are White's P to K, 7..12 Black's, so 'n' at index
// 7 is code 8.
constexpr std::string_view kFenLetters = "PNBRQKpnbrqk";
// Same indexing as kFenLetters, but a black code also gives a capital: code 11 gives 'Q'.
constexpr std::string_view kUpperLetters = "PNBRQKPNBRQK";
constexpr std::string_view kFiles = "abcdefgh";
constexpr std::string_view kStartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }
// file must be 1..8: the index is unchecked, and 0 would wrap to a huge one.
char FileLetter(int file) { return kFiles[static_cast<std::size_t>(file - 1)]; }
char RankDigit(int row) { return static_cast<char>('0' + 9 - row); }

std::string SquareText(Square s) { return {FileLetter(s.col), RankDigit(s.row)}; }

// "e2" gives col 5, row 9 - 2 = 7; RankDigit is the inverse.
std::optional<Square> SquareOfText(std::string_view t) {
  if (t.size() != 2 || !IsFile(t[0]) || !IsRank(t[1])) return std::nullopt;
  return Square{t[0] - 'a' + 1, 9 - (t[1] - '0')};
}

Square From(const EngineMove& m) { return {m.fromFile, m.fromRow}; }
Square To(const EngineMove& m) { return {m.toFile, m.toRow}; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Copies the entries so that a loop over MovesOf(FetchLegalMoves(...)) reads a vector that lives
// as long as the loop, whatever becomes of the temporary list.
std::vector<EngineMove> MovesOf(const EngineMoveList& list) {
  return {list.moves, list.moves + list.count};
}

// A piece move's origin, resolved among the side's legal moves of that piece to the target:
// the one whose origin fits the hints (0 for none).
std::optional<Square> PieceOrigin(OmbleEngine& engine, const EnginePosition& pos, std::int16_t side, int code,
                                  Square target, int fileHint, int rowHint) {
  // With knights on b1 and f3 and target d2, no hints gives nullopt, while fileHint 2 leaves only
  // b1. Several entries from one origin still count as one answer.
  std::optional<Square> found;
  for (const EngineMove& m : MovesOf(FetchLegalMoves(engine, pos, side))) {
    if (PieceAt(pos, From(m)) != code || To(m) != target) continue;
    if ((fileHint && m.fromFile != fileHint) || (rowHint && m.fromRow != rowHint)) continue;
    if (found && *found != From(m)) return std::nullopt;  // ambiguous
    found = From(m);
  }
  return found;
}

}  // namespace

void SetStartPosition(EnginePosition& pos) { SetPositionFromFen(pos, kStartPosition); }

bool SetPositionFromFen(EnginePosition& pos, std::string_view fen) {
  // Filled apart from pos and copied over at the end, so a text refused halfway leaves the
  // caller's position alone.
  EnginePosition read{};
  std::vector<std::string_view> fields;
  for (std::size_t at = 0; at < fen.size();) {
    // The last field has no space after it, so npos is cut back to the text's size; runs of spaces
    // give no empty fields.
    const std::size_t end = std::min(fen.find(' ', at), fen.size());
    if (end > at) fields.push_back(fen.substr(at, end - at));
    at = end + 1;
  }
  if (fields.empty()) return false;
  // The board field is read from a8 along each rank; file is the next column to fill, and 9 means
  // the rank is full.
  int row = 1, file = 1;
  for (const char c : fields[0]) {
    if (c == '/') {
      // A slash is accepted only after exactly eight columns, and not after the eighth rank.
      if (file != 9 || ++row > 8) return false;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 9) return false;
    } else if (const std::size_t code = kFenLetters.find(c); code != std::string_view::npos && file <= 8) {
      // A king on e1 is row 8, file 5, so index 77, and 'K' stores code 6.
      read.board[row * 9 + file] = static_cast<std::uint8_t>(code + 1);
      ++file;
    } else {
      return false;
    }
  }
  if (row != 8 || file != 9) return false;
  // Any second field other than "b", or none, means White.
  read.sideToMove = fields.size() > 1 && fields[1] == "b" ? kBlackToMove : kWhiteToMove;
  if (fields.size() > 2) {
    // Bit 1 is the king's side and bit 2 the queen's side; other characters, '-' among them, are
    // passed over.
    for (const char c : fields[2]) {
      if (c == 'K') read.whiteCastling |= 1;
      if (c == 'Q') read.whiteCastling |= 2;
      if (c == 'k') read.blackCastling |= 1;
      if (c == 'q') read.blackCastling |= 2;
    }
  }
  // Only the file is stored, "e3" giving 5; PositionToFen works the rank out again from the side
  // to move.
  if (fields.size() > 3 && fields[3].size() == 2 && IsFile(fields[3][0]))
    read.enPassantFile = static_cast<std::uint8_t>(fields[3][0] - 'a' + 1);
  pos = read;
  return true;
}

std::string PositionToFen(const EnginePosition& pos) {
  std::string fen;
  for (int row = 1; row <= 8; ++row) {
    // Counts the empty squares since the last piece; the run is written before the next piece or
    // at the rank's end, so a bare rank becomes "8".
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const int code = pos.board[row * 9 + file];
      if (code >= 1 && code <= 12) {
        if (empty) fen += static_cast<char>('0' + empty);
        empty = 0;
        fen += kFenLetters[static_cast<std::size_t>(code - 1)];
      } else {
        ++empty;
      }
    }
    if (empty) fen += static_cast<char>('0' + empty);
    fen += row < 8 ? '/' : ' ';
  }
  const bool black = BlackToMove(pos);
  fen += black ? "b " : "w ";
  std::string castling;
  if (pos.whiteCastling & 1) castling += 'K';
  if (pos.whiteCastling & 2) castling += 'Q';
  if (pos.blackCastling & 1) castling += 'k';
  if (pos.blackCastling & 2) castling += 'q';
  fen += castling.empty() ? "-" : castling;
  fen += ' ';
  // With White to move, Black has just made the double step, so the square passed over is on rank
  // 6; with Black to move it is on rank 3.
  if (pos.enPassantFile >= 1 && pos.enPassantFile <= 8) {
    fen += FileLetter(pos.enPassantFile);
    fen += black ? '3' : '6';
  } else {
    fen += '-';
  }
  // The two counters are fixed text, not taken from pos, and SetPositionFromFen does not read them
  // back.
  fen += " 0 1";
  return fen;
}

// Turns the side flag (0 or -1) into the 0 or 1 that the engine's call takes. The list starts
// zeroed, so its count is 0 if the engine writes nothing.
EngineMoveList FetchLegalMoves(OmbleEngine& engine, const EnginePosition& pos, std::int16_t side) {
  EngineMoveList list{};
  engine.GetMove(&pos, side == kWhiteToMove ? 0 : 1, &list);
  return list;
}

std::string MoveToLong(const EnginePosition& pos, const EngineMove& move) {
  // Castling is answered before the squares are checked, because a castling record may have no
  // target, as those from ParseLongMove do.
  if (move.castling == 1) return "o-o";
  if (move.castling == 2) return "o-o-o";
  if (!From(move).valid() || !To(move).valid()) return {};
  std::string text = SquareText(From(move));
  // An en-passant target is empty, so the record's own en-passant file has to mark that capture.
  // The board must still be the one before the move.
  text += PieceAt(pos, To(move)) || move.enPassantFile ? 'x' : '-';
  text += SquareText(To(move));
  if (move.promotion >= 1 && move.promotion <= 12) {
    text += '=';
    text += kUpperLetters[static_cast<std::size_t>(move.promotion - 1)];
  }
  return text;
}

std::optional<EngineMove> ParseLongMove(const EnginePosition& pos, std::string_view text) {
  EngineMove m{};
  const bool black = BlackToMove(pos);
  if (text == "o-o" || text == "o-o-o") {
    // Only the king's square and the castling kind are filled in; the target stays 0, and
    // SanToMove compares castling by kind alone.
    m.fromFile = 5;
    m.fromRow = black ? 1 : 8;
    m.castling = text == "o-o" ? 1 : 2;
    return m;
  }
  // Five characters for "e2-e4", seven for "e7-e8=Q".
  if (text.size() != 5 && text.size() != 7) return std::nullopt;
  const std::optional<Square> from = SquareOfText(text.substr(0, 2)), to = SquareOfText(text.substr(3, 2));
  if (!from || !to || (text[2] != '-' && text[2] != 'x')) return std::nullopt;
  m.fromFile = static_cast<std::uint8_t>(from->col);
  m.fromRow = static_cast<std::uint8_t>(from->row);
  m.toFile = static_cast<std::uint8_t>(to->col);
  m.toRow = static_cast<std::uint8_t>(to->row);
  // A capture onto an empty square is read as en passant. For "e5xd6" the target row is 3, and the
  // captured pawn stands on row 4, which is rank 5.
  if (text[2] == 'x' && !PieceAt(pos, *to)) {
    m.enPassantFile = m.toFile;
    m.enPassantRow = to->row == 6 ? 5 : to->row == 3 ? 4 : 0;
  }
  if (text.size() == 7) {
    const std::size_t kind = std::string_view("PNBRQK").find(text[6]);
    if (text[5] != '=' || kind == std::string_view::npos) return std::nullopt;
    // 'Q' is index 4, giving 5 for White and 11 for Black.
    m.promotion = static_cast<std::uint8_t>(kind + 1 + (black ? 6 : 0));
  }
  return m;
}

std::string LongToSan(OmbleEngine& engine, const EnginePosition& pos, std::string_view longText,
                      std::int16_t side) {
  if (longText == "o-o") return "O-O";
  if (longText == "o-o-o") return "O-O-O";
  const std::optional<EngineMove> move = ParseLongMove(pos, longText);
  if (!move) return std::string(longText);
  const Square from = From(*move), to = To(*move);
  const int code = PieceAt(pos, from);
  if (code < 1 || code > 12) return std::string(longText);
  const bool capture = longText.find('x') != std::string_view::npos;
  // Folds both colours onto 1..6: a black queen, 11, becomes 10 % 6 + 1 = 5.
  const int kind = (code - 1) % 6 + 1;
  std::string san;
  if (kind == kWhitePawn) {
    if (capture) {
      san += FileLetter(from.col);
      san += 'x';
    }
    san += SquareText(to);
    if (longText.find('=') != std::string_view::npos && move->promotion >= 1 && move->promotion <= 12) {
      san += '=';
      san += kUpperLetters[static_cast<std::size_t>(move->promotion - 1)];
    }
    return san;
  }
  san += kUpperLetters[static_cast<std::size_t>(code - 1)];
  if (kind != kWhiteKing) {
    // Looks for other pieces of the same code that can also reach the target; where they stand
    // decides how much of the origin must be written.
    bool rival = false, rivalOnFile = false, rivalOnRank = false;
    for (const EngineMove& m : MovesOf(FetchLegalMoves(engine, pos, side))) {
      if (From(m) == from || To(m) != to || PieceAt(pos, From(m)) != code) continue;
      rival = true;
      if (m.fromFile == from.col) rivalOnFile = true;
      if (m.fromRow == from.row) rivalOnRank = true;
    }
    // The file letter is enough unless a rival shares the file, then the rank digit serves, and
    // the whole square is needed when rivals share both. A knight on b1 with rivals on b3 and f1
    // gives "Nb1d2"; with one on f3 only, "Nbd2".
    if (rivalOnFile && rivalOnRank) san += SquareText(from);
    else if (rivalOnFile) san += RankDigit(from.row);
    else if (rival) san += FileLetter(from.col);
  }
  if (capture) san += 'x';
  san += SquareText(to);
  return san;
}

std::string SanToLong(OmbleEngine& engine, const EnginePosition& pos, std::string_view san, std::int16_t side,
                      bool* failed) {
  if (failed) *failed = false;
  // Trailing marks are stripped from a copy. The loop tests for '\0' as well, because strchr also
  // finds the terminator of its own string.
  std::string text(san);
  while (!text.empty() && std::strchr("!?+-,#X", text.back()) && text.back() != '\0') text.pop_back();
  if (text.empty()) return {};
  std::string promotion;
  if (const std::size_t eq = text.find('='); eq != std::string::npos) {
    // "e8=q" is split into "e8" and "=Q", so the branches below see only the squares.
    promotion = text.substr(eq, 2);
    text.erase(eq, 2);
    if (promotion.size() == 2) promotion[1] = static_cast<char>(std::toupper(static_cast<unsigned char>(promotion[1])));
  }
  if (text.empty()) return {};
  const std::string lower = Lower(text);
  if (lower == "o-o" || lower == "o-o-o") return lower;
  // Marks a text that cannot be read, as against the plain empty result for one that reads well
  // but fits no move.
  const auto fail = [&] {
    if (failed) *failed = true;
    return text;
  };
  // A capture written without its sign, "ed5", becomes "exd5" and takes the pawn capture branch.
  if (text.size() > 2 && IsFile(text[0]) && IsFile(text[1])) text.insert(1, 1, 'x');
  const bool black = side != kWhiteToMove;

  // Case matters here: "Bc4" is a bishop's move, while "bc4" is by now "bxc4", a pawn's.
  if (std::string_view("PNBRQK").find(text[0]) != std::string_view::npos) {
    std::string rest;
    for (char c : text.substr(1))
      if (c != 'x') rest += c;
    if (rest.size() < 2 || rest.size() > 4) return {};
    const std::optional<Square> target = SquareOfText(std::string_view(rest).substr(rest.size() - 2));
    if (!target) return fail();
    int fileHint = 0, rowHint = 0;
    // What precedes the target is the hint, file before rank: "Nb1d2" gives fileHint 2 and rowHint
    // 8.
    for (char c : std::string_view(rest).substr(0, rest.size() - 2)) {
      if (IsFile(c) && !fileHint && !rowHint) fileHint = c - 'a' + 1;
      else if (IsRank(c) && !rowHint) rowHint = 9 - (c - '0');
      else return {};
    }
    const int code = static_cast<int>(std::string_view("PNBRQK").find(text[0])) + 1 + (black ? 6 : 0);
    const std::optional<Square> origin = PieceOrigin(engine, pos, side, code, *target, fileHint, rowHint);
    if (!origin) return {};
    // The sign comes from the board, not from whether the typed text had an 'x'.
    std::string result = SquareText(*origin) + (PieceAt(pos, *target) ? "x" : "-") + SquareText(*target);
    return code % 6 == kWhitePawn ? result + promotion : result;
  }

  if (const std::size_t x = text.find('x'); x != std::string::npos) {
    if (x != 1 || text.size() != 4 || !IsFile(text[0])) return fail();
    const std::optional<Square> target = SquareOfText(std::string_view(text).substr(2));
    if (!target) return fail();
    // The pawn comes from one rank behind the target as its side sees it: White's "exd5" has
    // target row 4 and origin row 5, so e4.
    const Square origin{text[0] - 'a' + 1, target->row + (black ? -1 : 1)};
    if (!origin.valid()) return {};
    // A pawn's capture: from the next file, by a pawn standing there (else "hh7" would name
    // the rook on h8).
    if (std::abs(origin.col - target->col) != 1 || PieceAt(pos, origin) != (black ? kBlackPawn : kWhitePawn)) return {};
    return SquareText(origin) + "x" + SquareText(*target) + promotion;
  }

  if (text.size() == 2 && std::isdigit(static_cast<unsigned char>(text[1]))) {
    const std::optional<Square> target = SquareOfText(text);
    if (!target) return fail();
    const int pawn = black ? kBlackPawn : kWhitePawn;
    if (!black) {
      // Walks from the target back towards White's second rank, and the nearest pawn wins: "e4"
      // with pawns on e3 and e2 gives "e3-e4". Whether the step is legal is left to SanToMove.
      for (int row = target->row; row <= 7; ++row)
        if (PieceAt(pos, {target->col, row}) == pawn)
          return SquareText({target->col, row}) + "-" + SquareText(*target) + promotion;
    } else {
      for (int row = target->row; row >= 2; --row)
        if (PieceAt(pos, {target->col, row}) == pawn)
          return SquareText({target->col, row}) + "-" + SquareText(*target) + promotion;
    }
    return {};
  }
  return {};
}

std::string MoveToSan(OmbleEngine& engine, const EnginePosition& pos, const EngineMove& move) {
  return LongToSan(engine, pos, MoveToLong(pos, move), pos.sideToMove);
}

std::optional<EngineMove> SanToMove(OmbleEngine& engine, const EnginePosition& pos, std::string_view san) {
  bool failed = false;
  const std::string longText = SanToLong(engine, pos, san, pos.sideToMove, &failed);
  if (failed || longText.empty()) return std::nullopt;
  const std::optional<EngineMove> wanted = ParseLongMove(pos, longText);
  if (!wanted) return std::nullopt;
  std::optional<EngineMove> found;
  for (const EngineMove& m : MovesOf(FetchLegalMoves(engine, pos, pos.sideToMove))) {
    // Squares and promotion must all agree, so "e8=Q" does not match an entry that promotes to a
    // rook.
    const bool same = wanted->castling ? m.castling == wanted->castling
                                       : !m.castling && From(m) == From(*wanted) && To(m) == To(*wanted) &&
                                             m.promotion == wanted->promotion;
    if (!same) continue;
    if (found) return std::nullopt;
    // The engine's own entry is returned rather than the parsed one, so it also carries whatever
    // the text could not tell.
    found = m;
  }
  return found;
}

}  // namespace omblechess
