// Makes Tangram's levels in data/tangram: levels 1 and 2 keep their texts and get an arrangement
// of their first signature to draw the target from; levels 3 to 40 are outlines of our own.
// Each seed lays the four pieces one by one, vertex to vertex, at 45-degree turns, mirrored or
// not, each sharing an edge with those before it. Of the compact outlines without holes, the
// tool takes the ones least like those already taken, some of them symmetric. For each outline
// it then finds every way to fill it with the four pieces, and the level lists the signatures of
// all of them, in every turn and mirror of the whole shape, as the model reads them.
//   tangram_levels <folder> [--quick]   writes <folder>/levels.inc and <folder>/arrangements.inc;
//   --quick lists only each seed's own signatures
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/logic/tangram/tangram_rules.h"

namespace {

using namespace tangram;

const char* const kFirstTexts[2] = {
    " 4,00250224103011201136203627332834,00250224102010361130203627332834,"
    "002000360137023010251124203627332834,002000360137023010241125203627332834",
    " 2,0025022710241121113020332130,0025022710211030112420332130"};

constexpr int kFrame = 512;  // the frame every outline is sampled in, one sample per pixel
constexpr double kEps = 1e-6;

struct Vec {
  double x = 0, y = 0;
};

// A piece's orientation: its turn in 45-degree steps and its mirror sign.
struct Pose {
  int piece = 0, turn = 0, mirror = 1;
  Vec at;  // the reference point
};

// A vertex's offset from the reference point, as the model turns and mirrors it, unrounded.
Vec Offset(int piece, int vertex, int turn, int mirror) {
  const PieceShape& s = PieceShapes()[piece];
  const double dx = s.vertices[vertex].x - s.reference.x, dy = s.vertices[vertex].y - s.reference.y;
  const double t = turn * std::numbers::pi / 4, c = std::cos(t), n = std::sin(t);
  return {mirror * (dx * c + dy * n), dy * c - dx * n};
}

std::vector<Vec> Corners(const Pose& p) {
  std::vector<Vec> out;
  for (int v = 0; v < int(PieceShapes()[p.piece].vertices.size()); ++v) {
    const Vec o = Offset(p.piece, v, p.turn, p.mirror);
    out.push_back({p.at.x + o.x, p.at.y + o.y});
  }
  return out;
}

bool Inside(const std::vector<Vec>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

// The samples a set of pieces covers. Samples sit off the half pixel, so that no edge at a
// multiple of 45 degrees runs through one. A piece's mask knows the rows it covers, and work
// between a piece and a larger mask stays within those rows.
constexpr int kRowWords = kFrame / 64;
struct Mask {
  int x0 = 0, y0 = 0, x1 = kFrame - 1, y1 = kFrame - 1;  // where its samples can be
  int samples = 0;
  std::vector<std::uint64_t> bits = std::vector<std::uint64_t>(kFrame * kRowWords);
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < kFrame && y < kFrame && (bits[(y * kFrame + x) / 64] >> (x % 64) & 1);
  }
  void set(int x, int y) {
    std::uint64_t& word = bits[(y * kFrame + x) / 64];
    const std::uint64_t bit = std::uint64_t(1) << (x % 64);
    samples += !(word & bit);
    word |= bit;
  }
  int count() const { return samples; }
  // Whether the piece's samples meet these.
  bool meets(const Mask& piece) const {
    for (int i = piece.y0 * kRowWords; i < (piece.y1 + 1) * kRowWords; ++i)
      if (bits[i] & piece.bits[i]) return true;
    return false;
  }
  // Whether every sample of this piece lies among the outline's.
  bool within(const Mask& outline) const {
    for (int i = y0 * kRowWords; i < (y1 + 1) * kRowWords; ++i)
      if (bits[i] & ~outline.bits[i]) return false;
    return true;
  }
  void add(const Mask& piece) {
    for (int i = piece.y0 * kRowWords; i < (piece.y1 + 1) * kRowWords; ++i) bits[i] |= piece.bits[i];
    samples += piece.samples;
  }
  // Takes back a piece added before; the two never share a sample.
  void remove(const Mask& piece) {
    for (int i = piece.y0 * kRowWords; i < (piece.y1 + 1) * kRowWords; ++i) bits[i] &= ~piece.bits[i];
    samples -= piece.samples;
  }
};

constexpr double kSampleX = 0.5137, kSampleY = 0.5291;

// The piece's samples; nothing when it leaves the frame.
std::optional<Mask> PieceMask(const Pose& p) {
  const std::vector<Vec> poly = Corners(p);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (Vec v : poly) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  if (x0 < 1 || y0 < 1 || x1 > kFrame - 2 || y1 > kFrame - 2) return std::nullopt;
  Mask m;
  m.x0 = int(x0), m.y0 = int(y0), m.x1 = int(x1), m.y1 = int(y1);
  for (int y = int(y0); y <= int(y1); ++y)
    for (int x = int(x0); x <= int(x1); ++x)
      if (Inside(poly, x + kSampleX, y + kSampleY)) m.set(x, y);
  return m;
}

// Samples of a piece that it shares an edge with: those next to the others' samples.
int Contact(const Mask& piece, const Mask& others) {
  int n = 0;
  for (int y = piece.y0; y <= piece.y1; ++y)
    for (int x = piece.x0; x <= piece.x1; ++x)
      if (piece.at(x, y) && (others.at(x + 1, y) || others.at(x - 1, y) || others.at(x, y + 1) || others.at(x, y - 1))) ++n;
  return n;
}

// True when every empty sample reaches the frame's border.
bool NoHoles(const Mask& m) {
  std::vector<char> seen(kFrame * kFrame, 0);
  std::vector<int> todo;
  for (int i = 0; i < kFrame; ++i) todo.insert(todo.end(), {i, (kFrame - 1) * kFrame + i, i * kFrame, i * kFrame + kFrame - 1});
  int reached = 0;
  while (!todo.empty()) {
    const int c = todo.back();
    todo.pop_back();
    const int x = c % kFrame, y = c / kFrame;
    if (seen[c] || m.at(x, y)) continue;
    seen[c] = 1, ++reached;
    if (x > 0) todo.push_back(c - 1);
    if (x < kFrame - 1) todo.push_back(c + 1);
    if (y > 0) todo.push_back(c - kFrame);
    if (y < kFrame - 1) todo.push_back(c + kFrame);
  }
  return reached + m.count() == kFrame * kFrame;
}

using Layout = std::array<Pose, kPieceCount>;

// Every piece's reference point lies well inside it: a quick look before the samples are drawn.
bool Probe(const Mask& m, const Pose& p) { return m.at(int(std::floor(p.at.x)), int(std::floor(p.at.y))); }

// Lays the pieces in a random order, each on a vertex of those before, sharing an edge.
std::optional<Layout> RandomLayout(std::mt19937& random) {
  std::array<int, kPieceCount> order{0, 1, 2, 3};
  std::shuffle(order.begin(), order.end(), random);
  Layout layout;
  Mask taken;
  std::vector<Vec> points;
  for (int k = 0; k < kPieceCount; ++k) {
    const int piece = order[k];
    const int vertices = int(PieceShapes()[piece].vertices.size());
    bool placed = false;
    for (int tries = 0; tries < 400 && !placed; ++tries) {
      Pose p{piece, int(random() % 8), random() % 2 ? 1 : -1, {kFrame / 2.0, kFrame / 2.0}};
      if (k > 0) {
        const Vec w = points[random() % points.size()];
        const Vec o = Offset(piece, int(random() % vertices), p.turn, p.mirror);
        p.at = {w.x - o.x, w.y - o.y};
      }
      if (k > 0 && Probe(taken, p)) continue;
      const auto m = PieceMask(p);
      if (!m || (k > 0 && (m->meets(taken) || Contact(*m, taken) < 12))) continue;
      layout[piece] = p;
      taken.add(*m);
      for (Vec v : Corners(p)) points.push_back(v);
      placed = true;
    }
    if (!placed) return std::nullopt;
  }
  return layout;
}

Mask LayoutMask(const Layout& layout) {
  Mask m;
  for (const Pose& p : layout) m.add(*PieceMask(p));
  return m;
}

// The outline cropped to its box and scaled to a 16 x 16 grid of coverage, to compare outlines.
using Thumb = std::array<float, 256>;
struct Box {
  int x0 = kFrame, y0 = kFrame, x1 = 0, y1 = 0;
};
Box BoxOf(const Mask& m) {
  Box b;
  for (int y = 0; y < kFrame; ++y)
    for (int x = 0; x < kFrame; ++x)
      if (m.at(x, y)) b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
  return b;
}
Thumb ThumbOf(const Mask& m, const Box& b, bool flip) {
  Thumb t{};
  const int w = b.x1 - b.x0 + 1, h = b.y1 - b.y0 + 1, side = std::max(w, h);
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x)
      if (m.at(flip ? b.x1 - (x - b.x0) : x, y))
        t[16 * ((y - b.y0 + (side - h) / 2) * 16 / side) + (x - b.x0 + (side - w) / 2) * 16 / side] += 1;
  const float cell = float(side * side) / 256;
  for (float& v : t) v /= cell;
  return t;
}
float Distance(const Thumb& a, const Thumb& b) {
  float d = 0;
  for (int i = 0; i < 256; ++i) d += std::abs(a[i] - b[i]);
  return d;
}

// How far an outline is from its nearest mirror image: across the upright, the level or either
// diagonal axis of its box.
float MirrorGap(const Thumb& t) {
  float gap = 1e9;
  for (int axis = 0; axis < 4; ++axis) {
    Thumb m{};
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 16; ++c) {
        const int rr = axis == 1 ? 15 - r : axis == 2 ? c : axis == 3 ? 15 - c : r;
        const int cc = axis == 0 ? 15 - c : axis == 2 ? r : axis == 3 ? 15 - r : c;
        m[16 * rr + cc] = t[16 * r + c];
      }
    gap = std::min(gap, Distance(t, m));
  }
  return gap;
}
// Pieces this unlike rarely lie in a strictly symmetric outline: this near is symmetric enough
// for the eye at the target's size.
constexpr float kSymmetricGap = 24;

// The outline grown by `by` samples every way: a crack narrower than twice that closes, so a
// hole it leads to counts as a hole, as it does in the small target picture.
Mask Widened(const Mask& m, const Box& b, int by) {
  Mask across, out;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = std::max(b.x0 - by, 0); x <= std::min(b.x1 + by, kFrame - 1); ++x)
      for (int d = -by; d <= by; ++d)
        if (m.at(x + d, y)) {
          across.set(x, y);
          break;
        }
  for (int y = std::max(b.y0 - by, 0); y <= std::min(b.y1 + by, kFrame - 1); ++y)
    for (int x = std::max(b.x0 - by, 0); x <= std::min(b.x1 + by, kFrame - 1); ++x)
      for (int d = -by; d <= by; ++d)
        if (across.at(x, y + d)) {
          out.set(x, y);
          break;
        }
  return out;
}

struct Candidate {
  Layout layout;
  Mask mask;
  Thumb thumb;
  bool symmetric = false;
};

// Points well inside a piece: its reference point and the midpoints between it and each vertex
// (every piece is star-shaped about its reference point). A piece whose points miss the outline
// or land on a placed piece cannot fit, and costs no samples.
std::vector<Vec> InnerPoints(const Pose& p) {
  std::vector<Vec> out{p.at};
  for (Vec v : Corners(p)) out.push_back({(v.x + p.at.x) / 2, (v.y + p.at.y) / 2});
  return out;
}
bool Covers(const Mask& m, const std::vector<Vec>& points, bool all) {
  for (Vec v : points)
    if (m.at(int(std::floor(v.x)), int(std::floor(v.y))) != all) return !all;
  return all;
}

// Every way the seed's outline can be filled, pieces in order, each with a vertex on a vertex of
// the seed or of a piece placed before it.
std::vector<Layout> Fillings(const Layout& seed, const Mask& target) {
  std::vector<Vec> points;
  for (const Pose& p : seed)
    for (Vec v : Corners(p)) points.push_back(v);
  const int area = target.count();
  std::vector<Layout> found;
  const auto known = [&](const Layout& l) {
    for (const Layout& f : found) {
      bool same = true;
      for (int i = 0; i < kPieceCount && same; ++i)
        same = f[i].turn == l[i].turn && f[i].mirror == l[i].mirror && std::abs(f[i].at.x - l[i].at.x) < 0.01 &&
               std::abs(f[i].at.y - l[i].at.y) < 0.01;
      if (same) return true;
    }
    return false;
  };
  Layout layout;
  Mask taken;
  taken.bits.assign(taken.bits.size(), 0);
  std::function<void(int)> place = [&](int piece) {
    if (piece == kPieceCount) {
      if (taken.count() == area && !known(layout)) found.push_back(layout);
      return;
    }
    std::set<std::array<long, 4>> tried;
    const size_t anchors = points.size();
    for (int turn = 0; turn < 8; ++turn)
      for (int mirror : {1, -1})
        for (int v = 0; v < int(PieceShapes()[piece].vertices.size()); ++v) {
          const Vec o = Offset(piece, v, turn, mirror);
          for (size_t w = 0; w < anchors; ++w) {
            const Pose p{piece, turn, mirror, {points[w].x - o.x, points[w].y - o.y}};
            if (!tried.insert({long(turn), long(mirror), std::lround(p.at.x * 1000), std::lround(p.at.y * 1000)}).second)
              continue;
            const std::vector<Vec> inner = InnerPoints(p);
            if (!Covers(target, inner, true) || Covers(taken, inner, false)) continue;
            const auto m = PieceMask(p);
            if (!m || !m->within(target) || taken.meets(*m)) continue;
            taken.add(*m);
            for (Vec c : Corners(p)) points.push_back(c);
            layout[piece] = p;
            place(piece + 1);
            points.resize(anchors);
            taken.remove(*m);
          }
        }
  };
  place(0);
  return found;
}

// The arrangement the model stores: the layout turned and mirrored as a whole, every reference
// point rounded to a pixel as the game keeps it, centred in the play area.
Arrangement Stored(const Layout& layout, int turn, int mirror) {
  const double t = turn * std::numbers::pi / 4, c = std::cos(t), n = std::sin(t);
  Arrangement a;
  for (int i = 0; i < kPieceCount; ++i) {
    const double x = layout[i].at.x - kFrame / 2.0, y = layout[i].at.y - kFrame / 2.0;
    // Turning a mirrored piece one way turns it the other way on the screen.
    a[i] = {int(std::lround(kPlayWidth / 2 + mirror * (x * c + y * n))), int(std::lround(kPlayHeight / 2 + y * c - x * n)),
            ((layout[i].turn + layout[i].mirror * turn) % 8 + 8) % 8, layout[i].mirror * mirror};
  }
  return a;
}

std::set<std::string> Signatures(const std::vector<Layout>& fillings) {
  std::set<std::string> out;
  for (const Layout& l : fillings)
    for (int turn = 0; turn < 8; ++turn)
      for (int mirror : {1, -1}) out.insert(ArrangementSignature(Stored(l, turn, mirror)));
  return out;
}

// The pairs a signature can be read as: piece digits rise within a pair, vertex numbers are one
// or two digits below the piece's vertex count.
using Pair = std::array<int, 4>;
void ReadPairs(const std::string& s, size_t at, std::vector<Pair>& pairs, std::vector<std::vector<Pair>>& out) {
  if (at == s.size()) return out.push_back(pairs);
  for (int la : {1, 2})
    for (int lb : {1, 2}) {
      if (at + 2 + la + lb > s.size()) continue;
      const int a = s[at] - '0', va = std::stoi(s.substr(at + 1, la));
      const int b = s[at + 1 + la] - '0', vb = std::stoi(s.substr(at + 2 + la, lb));
      if (a >= b || b >= kPieceCount || va >= int(PieceShapes()[a].vertices.size()) ||
          vb >= int(PieceShapes()[b].vertices.size()) || (la == 2 && va < 10) || (lb == 2 && vb < 10))
        continue;
      pairs.push_back({a, va, b, vb});
      ReadPairs(s, at + 2 + la + lb, pairs, out);
      pairs.pop_back();
    }
}

// The pairs of a signature between pieces that are all placed.
std::set<Pair> PairsAmong(const std::vector<Pair>& pairs, const std::array<bool, kPieceCount>& placed) {
  std::set<Pair> out;
  for (const Pair& p : pairs)
    if (placed[p[0]] && placed[p[2]]) out.insert(p);
  return out;
}
std::set<Pair> TouchingAmong(const Outlines& o, const std::array<bool, kPieceCount>& placed) {
  std::set<Pair> out;
  for (int a = 0; a < kPieceCount; ++a)
    for (int va = 0; a < kPieceCount && placed[a] && va < int(o[a].size()); ++va)
      for (int b = a + 1; b < kPieceCount; ++b)
        for (int vb = 0; placed[b] && vb < int(o[b].size()); ++vb)
          if (Touch(o[a][va], o[b][vb])) {
            out.insert({a, va, b, vb});
            break;
          }
  return out;
}

// Samples covered by two pieces at once, the pieces drawn from their screen vertices.
int Overlap(const Outlines& o) {
  std::array<Mask, kPieceCount> m;
  int shared = 0;
  for (int i = 0; i < kPieceCount; ++i) {
    std::vector<Vec> poly;
    int x0 = kFrame, y0 = kFrame, x1 = 0, y1 = 0;
    for (Point p : o[i]) {
      poly.push_back({double(p.x), double(p.y)});
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    for (int y = std::max(y0, 0); y <= std::min(y1, kFrame - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, kFrame - 1); ++x)
        if (Inside(poly, x + kSampleX, y + kSampleY)) {
          for (int j = 0; j < i; ++j) shared += m[j].at(x, y);
          m[i].set(x, y);
        }
  }
  return shared;
}

// The arrangement with the given signature whose pieces overlap least: piece 0 unturned, every
// other piece at each turn and on every pixel where its pairs with the pieces before it touch.
std::optional<Arrangement> ArrangementOf(const std::string& signature) {
  std::vector<std::vector<Pair>> readings;
  std::vector<Pair> pairs;
  ReadPairs(signature, 0, pairs, readings);
  std::optional<Arrangement> best;
  int bestOverlap = 1 << 30;
  for (const auto& reading : readings) {
    Arrangement a{};
    a[0] = {kFrame / 2, kFrame / 2, 0, 1};
    std::function<void(std::array<bool, kPieceCount>)> grow = [&](std::array<bool, kPieceCount> placed) {
      if (std::count(placed.begin(), placed.end(), true) == kPieceCount) {
        if (ArrangementSignature(a) != signature) return;
        const int overlap = Overlap(ScreenOutlines(PlacePieces(a)));
        if (overlap < bestOverlap) bestOverlap = overlap, best = a;
        return;
      }
      // The piece with the most pairs to those placed goes next.
      int to = -1, most = 0;
      for (int piece = 0; piece < kPieceCount; ++piece) {
        int n = 0;
        for (const Pair& p : reading) n += !placed[piece] && ((p[0] == piece && placed[p[2]]) || (p[2] == piece && placed[p[0]]));
        if (n > most) most = n, to = piece;
      }
      if (to < 0) return;
      auto next = placed;
      next[to] = true;
      const std::set<Pair> wanted = PairsAmong(reading, next);
      for (int turn = 0; turn < 8; ++turn)
        for (int mirror : {1, -1}) {
          a[to] = {0, 0, turn, mirror};
          const std::vector<Point> off = ScreenVertices(PlacePieces(a)[to]);
          const Outlines placedOutlines = ScreenOutlines(PlacePieces(a));
          int x0 = -1 << 20, y0 = -1 << 20, x1 = 1 << 20, y1 = 1 << 20;
          for (const Pair& p : wanted) {
            if (p[0] != to && p[2] != to) continue;
            const int from = p[0] == to ? p[2] : p[0];
            const Point w = placedOutlines[from][p[0] == to ? p[3] : p[1]], v = off[p[0] == to ? p[1] : p[3]];
            x0 = std::max(x0, w.x - v.x - kTouch + 1), x1 = std::min(x1, w.x - v.x + kTouch - 1);
            y0 = std::max(y0, w.y - v.y - kTouch + 1), y1 = std::min(y1, w.y - v.y + kTouch - 1);
          }
          // Of the pixels where just the wanted pairs touch, the one where they lie closest.
          std::optional<Point> closest;
          int closestSum = 1 << 30;
          for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
              a[to].x = x, a[to].y = y;
              const Outlines o = ScreenOutlines(PlacePieces(a));
              if (TouchingAmong(o, next) != wanted) continue;
              int sum = 0;
              for (const Pair& p : wanted) {
                const Point u = o[p[0]][p[1]], v = o[p[2]][p[3]];
                sum += (u.x - v.x) * (u.x - v.x) + (u.y - v.y) * (u.y - v.y);
              }
              if (sum < closestSum) closestSum = sum, closest = Point{x, y};
            }
          if (!closest) continue;
          a[to].x = closest->x, a[to].y = closest->y;
          grow(next);
        }
    };
    grow({true, false, false, false});
  }
  if (best) std::fprintf(stderr, "signature %s: %d samples overlap\n", signature.c_str(), bestOverlap);
  return best;
}

std::string Quoted(const std::vector<std::string>& signatures) {
  char count[4];
  std::snprintf(count, sizeof count, "%2d", int(signatures.size()));
  std::string text = count;
  for (const std::string& s : signatures) text += "," + s;
  return "\"" + text + "\"";
}

std::string ArrangementLine(const Arrangement& a) {
  std::string line = "{{";
  for (int i = 0; i < kPieceCount; ++i)
    line += (i ? ", {" : "{") + std::to_string(a[i].x) + ", " + std::to_string(a[i].y) + ", " +
            std::to_string(a[i].turn) + ", " + std::to_string(a[i].mirror) + "}";
  return line + "}},";
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc == 3 && std::string(argv[2]) == "--quick";
  if (argc != 2 && !quick) {
    std::fprintf(stderr, "usage: tangram_levels <folder> [--quick]\n");
    return 2;
  }
  std::vector<std::string> texts;
  std::vector<Arrangement> stored;
  std::vector<Thumb> taken;
  for (const char* text : kFirstTexts) {
    const std::string first = ParseLevel(text)->front();
    const auto arrangement = ArrangementOf(first);
    if (!arrangement) {
      std::fprintf(stderr, "no arrangement has the signature %s\n", first.c_str());
      return 1;
    }
    texts.push_back(std::string("\"") + text + "\"");
    Arrangement centred = *arrangement;
    for (Placement& p : centred) p.x += kPlayWidth / 2 - kFrame / 2, p.y += kPlayHeight / 2 - kFrame / 2;
    stored.push_back(centred);
    Mask m;
    for (const auto& outline : ScreenOutlines(PlacePieces(*arrangement))) {
      std::vector<Vec> poly;
      for (Point p : outline) poly.push_back({double(p.x), double(p.y)});
      for (int y = 0; y < kFrame; ++y)
        for (int x = 0; x < kFrame; ++x)
          if (Inside(poly, x + kSampleX, y + kSampleY)) m.set(x, y);
    }
    taken.push_back(ThumbOf(m, BoxOf(m), false));
  }

  std::mt19937 random(1);
  std::vector<Candidate> pool;
  for (int seed = 0; seed < 3000; ++seed) {
    const auto layout = RandomLayout(random);
    if (!layout) continue;
    Candidate c{*layout, LayoutMask(*layout), {}, false};
    const Box b = BoxOf(c.mask);
    const int w = b.x1 - b.x0 + 1, h = b.y1 - b.y0 + 1;
    if (std::max(w, h) > 2.4 * std::min(w, h) || c.mask.count() < 0.42 * w * h || !NoHoles(Widened(c.mask, b, 6)))
      continue;
    c.thumb = ThumbOf(c.mask, b, false);
    c.symmetric = MirrorGap(c.thumb) < kSymmetricGap;
    pool.push_back(c);
  }
  std::fprintf(stderr, "%zu compact outlines, %d symmetric\n", pool.size(),
               int(std::count_if(pool.begin(), pool.end(), [](const Candidate& c) { return c.symmetric; })));

  int symmetric = 0;
  while (texts.size() < kLevelCount) {
    // The outline farthest from every one taken; every fourth pick a symmetric one.
    if (pool.empty()) {
      std::fprintf(stderr, "ran out of outlines at level %zu\n", texts.size() + 1);
      return 1;
    }
    int best = -1;
    float bestDistance = -1;
    for (bool wantSymmetric : {symmetric < 8 && texts.size() % 4 == 0, false}) {
      for (int i = 0; i < int(pool.size()); ++i) {
        if (wantSymmetric && !pool[i].symmetric) continue;
        float d = 1e9;
        for (const Thumb& t : taken) d = std::min(d, Distance(t, pool[i].thumb));
        if (d > bestDistance) bestDistance = d, best = i;
      }
      if (best >= 0) break;
    }
    const Candidate c = pool[best];
    pool.erase(pool.begin() + best);
    // Quick: the seed alone, for a fast look at the outlines.
    const std::vector<Layout> fillings = quick ? std::vector<Layout>{c.layout} : Fillings(c.layout, c.mask);
    const std::set<std::string> signatures = Signatures(fillings);
    if (signatures.size() > 99 || bestDistance < 4) continue;
    taken.push_back(c.thumb);
    symmetric += c.symmetric;
    texts.push_back(Quoted({signatures.begin(), signatures.end()}));
    stored.push_back(Stored(c.layout, 0, 1));
    std::fprintf(stderr, "level %zu: %zu fillings, %zu signatures%s\n", texts.size(), fillings.size(),
                 signatures.size(), c.symmetric ? ", symmetric" : "");
  }

  std::ofstream levels(std::string(argv[1]) + "/levels.inc"), arrangements(std::string(argv[1]) + "/arrangements.inc");
  levels << "// Made by tools/tangram_levels; do not edit.\n";
  arrangements << "// Made by tools/tangram_levels; do not edit.\n";
  for (int i = 0; i < kLevelCount; ++i) {
    levels << texts[i] << ",\n";
    arrangements << ArrangementLine(stored[i]) << "\n";
  }
  return levels && arrangements ? 0 : 1;
}
