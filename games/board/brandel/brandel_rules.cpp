/*
 * Lays out Brandel boards and decides which moves are allowed and what they remove. A layout is
 * drawn at random and then tested by matching white pieces with black ones; a board that fails is
 * drawn again, up to kLayouts times. During play a move must pass allows before make carries it
 * out, and settle looks at the number of pieces left.
 */
#include "games/board/brandel/brandel_rules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace brandel {
namespace {

using chesspuzzle::ColumnOf;
using chesspuzzle::IsBlackPiece;
using chesspuzzle::KindOf;
using chesspuzzle::RowOf;

constexpr int kLayouts = 100;

bool FieldIsLight(int side, int cell) { return (RowOf(side, cell) + ColumnOf(side, cell)) % 2 == 0; }

}  // namespace

// Tests the shape of the move alone, without looking at the cells between. A knight's offsets of 1
// and 2 give 1 + 4 = 5. A move of no distance fits every kind but the knight; allows refuses it
// because a piece has its own colour.
bool FitsPattern(int side, std::int16_t code, int from, int to) {
  const int dr = std::abs(RowOf(side, from) - RowOf(side, to)), dc = std::abs(ColumnOf(side, from) - ColumnOf(side, to));
  switch (KindOf(code)) {
    case chesspuzzle::kKnight: return dr * dr + dc * dc == 5;
    case chesspuzzle::kKing: return dr <= 1 && dc <= 1;
    case chesspuzzle::kRook: return dr == 0 || dc == 0;
    case chesspuzzle::kBishop: return dr == dc;
    case chesspuzzle::kQueen: return dr == 0 || dc == 0 || dr == dc;
    default: return false;
  }
}

// A bishop keeps the colour of its field for good, while any other kind can get to both, so only
// two bishops can be out of reach of each other.
bool CanMeet(int side, int cellA, std::int16_t a, int cellB, std::int16_t b) {
  if (KindOf(a) != chesspuzzle::kBishop || KindOf(b) != chesspuzzle::kBishop) return true;
  return FieldIsLight(side, cellA) == FieldIsLight(side, cellB);
}

// Bipartite matching: the board passes when as many pairs are found as the smaller colour has
// pieces.
bool CanBePaired(int side, const chesspuzzle::Cells& cells) {
  std::vector<int> white, black;
  for (int c = 0; c < side * side; ++c) {
    const std::int16_t code = cells[static_cast<std::size_t>(c)];
    if (code != kEmpty) (IsBlackPiece(code) ? black : white).push_back(c);
  }
  // Augmenting paths from every white piece to a black one it can meet.
  std::vector<int> partnerOfBlack(black.size(), -1);
  const auto at = [&](int c) { return cells[static_cast<std::size_t>(c)]; };
  std::vector<bool> seen;
  // Finds a black partner for white piece w. If the partner is already taken, its present owner is
  // asked to find another one first, so earlier pairs may change but none is lost.
  const std::function<bool(std::size_t)> augment = [&](std::size_t w) {
    for (std::size_t b = 0; b < black.size(); ++b) {
      if (seen[b] || !CanMeet(side, white[w], at(white[w]), black[b], at(black[b]))) continue;
      // Marked before the recursion, so that each black piece is tried once per search and the
      // recursion ends.
      seen[b] = true;
      if (partnerOfBlack[b] < 0 || augment(static_cast<std::size_t>(partnerOfBlack[b]))) {
        partnerOfBlack[b] = static_cast<int>(w);
        return true;
      }
    }
    return false;
  };
  std::size_t pairs = 0;
  for (std::size_t w = 0; w < white.size(); ++w) {
    seen.assign(black.size(), false);
    pairs += augment(w);
  }
  return pairs == std::min(white.size(), black.size());
}

BrandelGame::BrandelGame(shell::RandomSource& random) : ChessPuzzle(random) {}

int BrandelGame::pieces() const {
  return cellCount() - static_cast<int>(std::count(cells_.begin(), cells_.begin() + cellCount(), kEmpty));
}

void BrandelGame::layOut(shell::RandomSource& random) {
  for (int layout = 0; layout < kLayouts; ++layout) {
    layOutOnce(random);
    if (CanBePaired(side(), cells_)) return;
  }
  // Knights for bishops: then every piece can meet every piece of the other colour.
  for (int c = 0; c < cellCount(); ++c)
    if (KindOf(at(c)) == chesspuzzle::kBishop) cell(c) = static_cast<std::int16_t>(at(c) + 1);
}

void BrandelGame::layOutOnce(shell::RandomSource& random) {
  const int count = cellCount(), half = count / 2;
  cells_.fill(kEmpty);
  const bool whiteFirst = random.below(2) == 1;
  // The first half of the pieces gets one colour and the rest the other: 8 and 8 on 16 cells, 4
  // and 5 on 9.
  const auto colourOf = [&](int piece) { return (piece <= half) == whiteFirst ? 0 : chesspuzzle::kBlack; };
  int last = -1;
  for (int piece = 1; piece <= count; ++piece) {
    // An occupied cell passes the piece on to the next free one, wrapping at the end. There are as
    // many pieces as cells, so a free one is always found.
    int d = random.below(count);
    while (at(d) != kEmpty) d = (d + 1) % count;
    const int kind = pieceKind_ == kMixture ? 1 + random.below(5) : pieceKind_;
    cell(d) = static_cast<std::int16_t>(kind + colourOf(piece));
    last = d;
  }
  // The last piece belongs to the second colour, so removing it leaves 8 and 7 on 16 cells, and 4
  // and 4 on 9.
  cell(last) = kEmpty;
}

bool BrandelGame::holdsMovablePiece(int cell) const { return at(cell) != kEmpty; }

bool BrandelGame::allows(int from, int to) const {
  if (!FitsPattern(side(), at(from), from, to)) return false;
  return at(to) == kEmpty || IsBlackPiece(at(to)) != IsBlackPiece(at(from));
}

shell::PackSound BrandelGame::make(int from, int to) {
  // Read before the piece is shifted, because afterwards the target is occupied in either case.
  const bool match = at(to) != kEmpty;
  shiftPiece(from, to, kEmpty);
  if (!match) return shell::SND_CLICK;
  // The moving piece vanishes along with the one it landed on.
  cell(to) = kEmpty;
  return shell::SND_BOTTLE;
}

bool BrandelGame::settle() { return pieces() <= 1; }

}  // namespace brandel
