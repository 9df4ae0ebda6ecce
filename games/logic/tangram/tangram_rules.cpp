/*
 * Turns the stored polygons of the pieces into whole-pixel outlines and compares those outlines by
 * which vertices touch. PieceShapes halves the table, PolarList rewrites each vertex as an angle
 * and radius from the reference point, and ScreenVertices applies a Piece's turn, mirror and
 * position. Signature and SnapOffset work on the resulting Outlines, with Touch as their shared
 * test. PlacePieces sends stored arrangements down the same path, so they are rounded just as
 * pieces in play are.
 */
#include "games/logic/tangram/tangram_rules.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tangram {

namespace {

// The pieces at twice their played size; every coordinate is halved at load, fraction dropped.
// The reference points are halved with them, so that each lies on its piece and the piece
// turns about a point of its own.
struct PieceRow {
  Point reference;
  std::vector<Point> vertices;
};
// A vertex's place in its list is the number Signature writes, so inserting or reordering vertices
// changes the signatures and breaks their match with the level texts.
const std::array<PieceRow, kPieceCount> kPieceTable = {{
    {{44, 132},
     {{0, 0}, {26, 26}, {88, 88}, {88, 142}, {88, 202}, {88, 249}, {34, 249}, {0, 249}, {0, 222},
      {0, 202}, {0, 128}, {0, 54}, {0, 40}}},
    {{28, 58}, {{0, 0}, {88, 88}, {54, 88}, {44, 88}, {0, 88}, {0, 44}, {0, 34}}},
    {{44, 130}, {{88, 6}, {88, 132}, {88, 172}, {88, 222}, {88, 255}, {0, 167}, {0, 80}, {0, 42}, {26, 68}}},
    {{44, 85}, {{0, 0}, {26, 26}, {62, 62}, {88, 88}, {88, 125}, {34, 125}, {0, 125}, {0, 88}}},
}};

Point Halved(Point p) { return {p.x / 2, p.y / 2}; }

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

const std::array<PieceShape, kPieceCount>& PieceShapes() {
  static const std::array<PieceShape, kPieceCount> shapes = [] {
    std::array<PieceShape, kPieceCount> out;
    for (int i = 0; i < kPieceCount; ++i) {
      out[i].reference = Halved(kPieceTable[i].reference);
      for (Point p : kPieceTable[i].vertices) out[i].vertices.push_back(Halved(p));
    }
    return out;
  }();
  return shapes;
}

// Angles start from straight up, with y growing downward. The first piece's vertex (0, 0) lies at
// dx -22, dy -66 from its reference (22, 66): angle atan(1/3), about 0.32, radius about 69.6.
std::vector<Polar> PolarList(const PieceShape& shape) {
  std::vector<Polar> polar;
  for (Point v : shape.vertices) {
    const float dx = float(v.x - shape.reference.x), dy = float(v.y - shape.reference.y);
    float angle = dy == 0 ? kPi / 2 : std::atan(dx / dy);
    if (angle < 0) angle += 2 * kPi;
    float radius = std::sqrt(dx * dx + dy * dy);
    // atan gives opposite directions the same angle, so the radius sign has to tell above from
    // below.
    if (dy > 0) radius = -radius;
    // Level with the reference point the angle names the left side: a vertex to its right
    // keeps its side by a negative radius.
    if (dy == 0 && dx > 0) radius = -radius;
    polar.push_back({radius, angle});
  }
  return polar;
}

std::vector<Point> ScreenVertices(const Piece& piece) {
  std::vector<Point> out;
  // Dropping the fraction first keeps the outline's rounding from changing while the piece moves
  // by part of a pixel.
  const float x = std::floor(piece.x), y = std::floor(piece.y);
  for (const Polar& p : piece.polar) {
    // The turn is added before the mirror flips the x offset, so a growing rotation turns an
    // unmirrored piece counterclockwise and a mirrored one clockwise.
    const float a = p.angle + piece.rotation;
    out.push_back({int(std::lround(x - std::sin(a) * p.radius * float(piece.mirror))),
                   int(std::lround(y - std::cos(a) * p.radius))});
  }
  return out;
}

std::array<Piece, kPieceCount> DefinePieces() {
  std::array<Piece, kPieceCount> pieces;
  for (int i = 0; i < kPieceCount; ++i) {
    pieces[i].polar = PolarList(PieceShapes()[i]);
    pieces[i].x = float(50 + 75 * i);
    pieces[i].y = float(kPlayHeight / 2);
  }
  return pieces;
}

Outlines ScreenOutlines(const std::array<Piece, kPieceCount>& pieces) {
  Outlines out;
  for (int i = 0; i < kPieceCount; ++i) out[i] = ScreenVertices(pieces[i]);
  return out;
}

bool Touch(Point a, Point b) { return std::abs(a.x - b.x) < kTouch && std::abs(a.y - b.y) < kTouch; }

std::string Signature(const Outlines& outlines) {
  std::string signature;
  for (int a = 0; a < kPieceCount; ++a)
    for (int va = 0; va < int(outlines[a].size()); ++va)
      for (int b = a + 1; b < kPieceCount; ++b)
        for (int vb = 0; vb < int(outlines[b].size()); ++vb) {
          if (!Touch(outlines[a][va], outlines[b][vb])) continue;
          // The numbers are joined without separators and vertices from 10 up take two digits:
          // piece 0, vertex 12 on piece 1, vertex 3 gives 01213.
          signature += std::to_string(a) + std::to_string(va) + std::to_string(b) + std::to_string(vb);
          break;
        }
  return signature;
}

std::optional<Point> SnapOffset(const Outlines& outlines, int selected) {
  std::optional<Point> best;
  // Every touching pair may snap, 7 pixels off on both axes too: the nearest one wins.
  double bestDistance = 1e9;
  for (Point mine : outlines[selected])
    for (int other = 0; other < kPieceCount; ++other) {
      if (other == selected) continue;
      for (Point theirs : outlines[other]) {
        if (!Touch(mine, theirs)) continue;
        // Mine at (100, 50) and theirs at (103, 46) give (3, -4), distance 5. A pair that already
        // coincides gives (0, 0), which is still a result, unlike nullopt.
        const Point d{theirs.x - mine.x, theirs.y - mine.y};
        const double distance = std::hypot(d.x, d.y);
        if (distance < bestDistance) bestDistance = distance, best = d;
      }
    }
  return best;
}

std::optional<std::vector<std::string>> ParseLevel(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.size() < 3 || text[2] != ',' || !digit(text[1]) || !(text[0] == ' ' || digit(text[0])))
    return std::nullopt;
  const int count = (text[0] == ' ' ? 0 : 10 * (text[0] - '0')) + (text[1] - '0');
  std::vector<std::string> signatures;
  std::string_view rest = text.substr(3);
  while (true) {
    const size_t comma = rest.find(',');
    const std::string_view one = rest.substr(0, comma);
    // Rejects a text that ends after its count, two commas in a row, and a trailing comma, which
    // leaves rest empty for one more pass.
    if (one.empty()) return std::nullopt;
    for (char c : one)
      if (!digit(c)) return std::nullopt;
    signatures.emplace_back(one);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (count == 0 || int(signatures.size()) != count) return std::nullopt;
  return signatures;
}

// Levels count from 0 and run down columns of four, the first 20 in the upper four rows. Level 23
// has r = 4, column (23 - 20) / 4 = 0 and row 3 + 4 = 7, so its corner is (0, 420).
Point TargetCell(int level) {
  const int r = level < 20 ? 0 : 4;
  return {kCellSize * ((level - 5 * r) / 4), kCellSize * ((level % 4) + r)};
}

std::array<Piece, kPieceCount> PlacePieces(const Arrangement& arrangement) {
  // Supplies the polar lists; the starting places are overwritten below.
  std::array<Piece, kPieceCount> pieces = DefinePieces();
  for (int i = 0; i < kPieceCount; ++i) {
    const Placement& p = arrangement[i];
    pieces[i].x = float(p.x);
    pieces[i].y = float(p.y);
    pieces[i].rotation = float(p.turn * 45) * kPi / 180;
    pieces[i].mirror = p.mirror;
  }
  return pieces;
}

std::string ArrangementSignature(const Arrangement& arrangement) {
  return Signature(ScreenOutlines(PlacePieces(arrangement)));
}

}  // namespace tangram
