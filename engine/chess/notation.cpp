/*
 * Writes moves as text and finds the move a text names. Parsing has no grammar of its own:
 * ParseMoveText generates the legal moves, writes each one in every accepted form and compares
 * them with the input after both have lost their optional signs. SanBody therefore serves both
 * directions, and a change to its output also changes what is accepted.
 */
#include "engine/chess/notation.h"

#include "engine/chess/movegen.h"

#include <cctype>

namespace chess {
namespace {

constexpr char kLetters[] = "PNBRQK";

std::string SquareName(int sq) {
  return {static_cast<char>('a' + FileOf(sq)), static_cast<char>('1' + RankOf(sq))};
}

// The SAN of a legal move without its check mark; `full` writes the origin square in full.
std::string SanBody(Position& pos, const MoveList& legal, Move move, bool full) {
  if (KindOf(move) == kCastleKing) return "O-O";
  if (KindOf(move) == kCastleQueen) return "O-O-O";
  const int from = FromOf(move), to = ToOf(move);
  const int piece = pos.PieceOn(from);
  std::string text;
  if (TypeOf(piece) == kPawn) {
    if (IsCapture(move)) text = {static_cast<char>('a' + FileOf(from)), 'x'};
    text += SquareName(to);
    if (IsPromotion(move)) text += {'=', kLetters[PromotionType(move)]};
    return text;
  }
  text = kLetters[TypeOf(piece)];
  if (full) {
    text += SquareName(from);
  } else if (TypeOf(piece) != kKing) {
    bool rival = false, sameFile = false, sameRank = false;
    // Only legal moves are compared, so a pinned twin causes no extra letter.
    for (Move other : legal) {
      const int o = FromOf(other);
      if (o == from || ToOf(other) != to || pos.PieceOn(o) != piece) continue;
      rival = true;
      sameFile |= FileOf(o) == FileOf(from);
      sameRank |= RankOf(o) == RankOf(from);
    }
    // The file is written if it settles the matter or if both a file and a rank are shared.
    // Knights on b1 and f3 give Nbd2, while rooks on a1 and a5 give R1a3.
    if (rival && (!sameFile || (sameFile && sameRank)))
      text += static_cast<char>('a' + FileOf(from));
    if (sameFile) text += static_cast<char>('1' + RankOf(from));
  }
  if (IsCapture(move)) text += 'x';
  text += SquareName(to);
  return text;
}

// Drops what the forms may or may not carry: capture and joint signs, "=", check marks
// and annotations.
std::string Normalised(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != 'x' && c != 'X' && c != '-' && c != '=' && c != '+' && c != '#' && c != '!' &&
        c != '?' && c != ':')
      out += c;
  return out;
}

}  // namespace

std::string MoveToCoordinates(Move move) {
  std::string text = SquareName(FromOf(move)) + SquareName(ToOf(move));
  if (IsPromotion(move)) text += "nbrq"[PromotionType(move) - kKnight];
  return text;
}

// Needs a legal move. The body is written before the move is made, since it reads the piece on the
// origin square; the check mark needs the position afterwards.
std::string MoveToSan(Position& pos, Move move) {
  MoveList legal;
  GenerateLegal(pos, legal);
  std::string text = SanBody(pos, legal, move, false);
  pos.MakeMove(move);
  if (pos.InCheck()) {
    MoveList replies;
    GenerateLegal(pos, replies);
    text += replies.size == 0 ? '#' : '+';
  }
  pos.UnmakeMove();
  return text;
}

Move ParseMoveText(Position& pos, std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  if (text.empty() || text.size() > 12) return kNoMove;

  std::string wanted = Normalised(text);
  // Castling, written with letters O or digits 0, in any case.
  std::string upper;
  // The upper-case copy serves the castling test only. Elsewhere case matters: bxc3 is a pawn's
  // move and Bxc3 a bishop's.
  for (char c : wanted) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "OOO" || upper == "000") wanted = "OOO";
  else if (upper == "OO" || upper == "00") wanted = "OO";

  MoveList legal;
  GenerateLegal(pos, legal);
  Move found = kNoMove;
  int matches = 0;
  for (Move m : legal) {
    std::string coordinates = MoveToCoordinates(m);
    std::string upperPromotion = coordinates;
    if (IsPromotion(m)) upperPromotion.back() = static_cast<char>(std::toupper(upperPromotion.back()));
    // With knights on b1 and f3, "Nd2" equals neither Nbd2 nor Nb1d2, so it matches nothing and
    // names no move.
    const bool hit = Normalised(SanBody(pos, legal, m, false)) == wanted ||
                     Normalised(SanBody(pos, legal, m, true)) == wanted ||
                     coordinates == wanted || upperPromotion == wanted;
    if (hit) {
      found = m;
      ++matches;
    }
  }
  return matches == 1 ? found : kNoMove;
}

}  // namespace chess
