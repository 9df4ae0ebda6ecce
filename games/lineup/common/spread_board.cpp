/*
 * Keeps either kind of board in one 9 x 9 array and plays moves on it in place. The grid picks the
 * code table, the neighbour steps and the distance rule, so the methods shared by both grids
 * compare cells with codes() and not with fixed numbers. Set-up lays the cells and then counts the
 * playable ones. Play and Undo work as a pair: the mask that Play returns is what Undo needs to
 * turn the pieces back.
 */
#include "games/lineup/common/spread_board.h"

#include <algorithm>
#include <cstdlib>

namespace lineup {
namespace {

constexpr SpreadCodes kHexCodes{-1, {0, 1}, 4, -2, 5};
constexpr SpreadCodes kSquareCodes{0, {-1, 1}, 2, 2, 2};

constexpr int kHexSteps[6][2] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
// A step's position in its table is the bit Play sets for that neighbour, so these eight just fill
// a std::uint8_t.
constexpr int kKingSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

constexpr int kMedwynTries = 5;

int Index(int a, int b) { return kSpreadArraySide * a + b; }
bool OnArray(int a, int b) { return a >= 0 && a < kSpreadArraySide && b >= 0 && b < kSpreadArraySide; }

}  // namespace

const SpreadCodes& CodesOf(SpreadGrid grid) { return grid == SpreadGrid::Hex ? kHexCodes : kSquareCodes; }

// Steps of opposite sign combine on this grid: (1, -1) is one step, max(1, 1), while (1, 1) takes
// two, 1 + 1.
int HexDistance(int dx, int dy) {
  return dx * dy < 0 ? std::max(std::abs(dx), std::abs(dy)) : std::abs(dx) + std::abs(dy);
}

SpreadBoard::SpreadBoard(SpreadGrid grid) : grid_(grid) { spCells.fill(codes().outside); }

int SpreadBoard::SpreadCellAt(int a, int b) const {
  if (!OnArray(a, b)) return codes().outside;
  // The array is 9 wide whatever the size, so with a side of 5 the cell (0, 5) is in the array but
  // still answers as outside.
  if (grid_ == SpreadGrid::Square && (a >= spSize || b >= spSize)) return codes().outside;
  return spCells[std::size_t(Index(a, b))];
}

void SpreadBoard::Set(SpreadCell c, int code) {
  if (OnArray(c.a, c.b)) spCells[std::size_t(Index(c.a, c.b))] = code;
}

int SpreadBoard::OwnerAt(SpreadCell c) const {
  const int code = SpreadCellAt(c);
  if (code == codes().empty) return -1;
  for (int p : {kSpreadBlue, kSpreadRed})
    if (code == codes().piece[p]) return p;
  return -1;
}

bool SpreadBoard::Playable(SpreadCell c) const {
  const int code = SpreadCellAt(c);
  return code == codes().empty || code == codes().piece[0] || code == codes().piece[1];
}

bool SpreadBoard::IsMoveOffset(int da, int db) const {
  if (grid_ == SpreadGrid::Hex) {
    const int d = HexDistance(da, db);
    return d == 1 || d == 2;
  }
  const int d = std::max(std::abs(da), std::abs(db));
  return d == 1 || d == 2;
}

bool SpreadBoard::Jumps(int da, int db) const {
  return (grid_ == SpreadGrid::Hex ? HexDistance(da, db) : std::max(std::abs(da), std::abs(db))) == 2;
}

SpreadCell SpreadBoard::Neighbour(SpreadCell c, int i) const {
  const int* step = grid_ == SpreadGrid::Hex ? kHexSteps[i] : kKingSteps[i];
  return {c.a + step[0], c.b + step[1]};
}

void SpreadBoard::NewSpreadBoard(shell::RandomSource& random) {
  if (grid_ == SpreadGrid::Hex) SetUpHex(random);
  else SetUpSquare(random);
  CountPlayable();
}

void SpreadBoard::SetUpHex(shell::RandomSource& random) {
  const int r = spRadius, c = kSpreadHexCentre;
  for (int x = 0; x < kSpreadArraySide; ++x)
    for (int y = 0; y < kSpreadArraySide; ++y) {
      const int d = HexDistance(x - c, y - c);
      // With radius 3 the ring at distance 4 is marked blocked; with radius 4 the same ring is
      // playable.
      Set({x, y}, d > 4 ? kHexCodes.beyond : d > r ? kHexCodes.blocked : kHexCodes.empty);
    }
  // The six corners alternate between the colours: for r = 3 Blue gets (4, 1), (7, 4) and (1, 7).
  for (const SpreadCell s : {SpreadCell{c, c - r}, SpreadCell{c + r, c}, SpreadCell{c - r, c + r}})
    Set(s, kHexCodes.piece[kSpreadBlue]);
  for (const SpreadCell s : {SpreadCell{c + r, c - r}, SpreadCell{c, c + r}, SpreadCell{c - r, c}})
    Set(s, kHexCodes.piece[kSpreadRed]);

  const auto block = [this](std::initializer_list<SpreadCell> cells) {
    for (const SpreadCell s : cells) Set(s, kHexCodes.blocked);
  };
  if (random.rnd() * r < 1) block({{c, c}});
  if (random.rnd() * r < 1) {
    // Either triple is every other neighbour of the centre, so neither colour's corners are
    // favoured by a third of a turn.
    if (2 * random.rnd() < 1) block({{5, 4}, {3, 5}, {4, 3}});
    else block({{4, 5}, {5, 3}, {3, 4}});
  }
  // The draw stands before the radius test, so a radius-3 board uses up a random number here too.
  // These triples lie two steps from the centre.
  if (2 * random.rnd() > 1 && r == 4) {
    if (2 * random.rnd() > 1) block({{6, 4}, {2, 6}, {4, 2}});
    else block({{4, 6}, {6, 2}, {2, 4}});
  }
}

void SpreadBoard::SetUpSquare(shell::RandomSource& random) {
  const int s = spSize;
  spCells.fill(kSquareCodes.outside);
  for (int r = 0; r < s; ++r)
    for (int c = 0; c < s; ++c) Set({r, c}, kSquareCodes.empty);
  Set({0, 0}, kSquareCodes.piece[kSpreadRed]);
  Set({s - 1, s - 1}, kSquareCodes.piece[kSpreadRed]);
  Set({0, s - 1}, kSquareCodes.piece[kSpreadBlue]);
  Set({s - 1, 0}, kSquareCodes.piece[kSpreadBlue]);

  const int m = s == 7 ? 4 : 3, h = (s - 1) / 2;
  for (int t = 0; t < kMedwynTries; ++t) {
    const int a = int(100 * random.rnd()) % m;
    const int b = int(100 * random.rnd()) % m;
    // Dropping the top remainder keeps a and b at 2 or less for side 7 and at 1 or less for side
    // 5. The mirrored cells then span 1 to 5 or 1 to 3, so the border and its corner pieces are
    // never blocked.
    if (a >= m - 1 || b >= m - 1) continue;
    for (const SpreadCell cell : {SpreadCell{h - a, h - b}, SpreadCell{h + a, h - b}, SpreadCell{h - a, h + b},
                                  SpreadCell{h + a, h + b}})
      Set(cell, kSquareCodes.blocked);
  }
}

void SpreadBoard::CountPlayable() {
  spPlayable = 0;
  for (int a = 0; a < kSpreadArraySide; ++a)
    for (int b = 0; b < kSpreadArraySide; ++b)
      if (Playable({a, b})) ++spPlayable;
}

// Does not check the move: the caller must have tested the offset and the empty target, or Undo
// will not restore the board.
std::uint8_t SpreadBoard::Play(const SpreadMove& move, int p) {
  const SpreadCell t = move.to();
  Set(t, codes().piece[p]);
  if (Jumps(move.da, move.db)) Set(move.from, codes().empty);
  std::uint8_t turned = 0;
  for (int i = 0; i < NeighbourCount(); ++i) {
    const SpreadCell n = Neighbour(t, i);
    if (OwnerAt(n) != 1 - p) continue;
    Set(n, codes().piece[p]);
    turned |= std::uint8_t(1u << i);
  }
  return turned;
}

void SpreadBoard::Undo(const SpreadMove& move, int p, std::uint8_t turned) {
  const SpreadCell t = move.to();
  for (int i = 0; i < NeighbourCount(); ++i)
    if (turned & (1u << i)) Set(Neighbour(t, i), codes().piece[1 - p]);
  // Right for both kinds of move: a jump gets its piece back, and a clone's source already holds
  // this code.
  Set(move.from, codes().piece[p]);
  Set(t, codes().empty);
}

bool SpreadBoard::CanMove(int p) const {
  for (int a = 0; a < kSpreadArraySide; ++a)
    for (int b = 0; b < kSpreadArraySide; ++b) {
      if (OwnerAt({a, b}) != p) continue;
      // The 5 x 5 box covers every offset of both grids; on the hexagonal one it also holds places
      // such as (2, 2), four steps away, which IsMoveOffset drops.
      for (int da = -2; da <= 2; ++da)
        for (int db = -2; db <= 2; ++db)
          if (IsMoveOffset(da, db) && EmptyAt({a + da, b + db})) return true;
    }
  return false;
}

int SpreadBoard::Count(int p) const {
  int n = 0;
  for (int a = 0; a < kSpreadArraySide; ++a)
    for (int b = 0; b < kSpreadArraySide; ++b)
      if (OwnerAt({a, b}) == p) ++n;
  return n;
}

}  // namespace lineup
