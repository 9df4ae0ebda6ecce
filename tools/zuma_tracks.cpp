// Lays out Zuma Twisted's four tracks and writes them to data/zuma/tracks.txt (run by hand:
// build/dev/tools/zuma_tracks data/zuma/tracks.txt). Each track is a line through corners of
// its own shape, walked at equal steps from its third point to the hole, so that consecutive
// points lie about one ball (48 units) apart; the first three points and the hole are fixed.
// The tool refuses to write a track whose spacing or rings come closer than a ball allows.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Point {
  double x, y;
};

struct TrackPlan {
  const char* name;
  int points;
  Point first[3];
  std::vector<Point> corners;  // after the third point; the last is the hole
};

// A round spiral around c, its radius shrinking evenly from r0 to r1 over `turns`, ending at
// angle a1 (screen orientation).
std::vector<Point> RoundSpiral(Point c, double r0, double r1, double a1, double turns) {
  std::vector<Point> out;
  const int steps = 2000;
  const double a0 = a1 - 2 * M_PI * turns;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const double a = a0 + (a1 - a0) * t;
    const double r = r0 + (r1 - r0) * t;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

std::vector<TrackPlan> Plans() {
  return {
      {"Squares", 97, {{768, 70}, {720, 70}, {672, 70}},
       {{12, 70}, {12, 660}, {660, 660}, {660, 160}, {61, 160}, {61, 530}, {480, 530}, {480, 250}, {111, 250},
        {111, 382}}},
      {"Spiral", 85, {{615, -48}, {615, 0}, {615, 47}}, RoundSpiral({310, 355}, 360, 100, M_PI, 2.6)},
      {"TilSquare", 75, {{-48, 163}, {0, 163}, {43, 135}},
       {{540, 25}, {700, 560}, {160, 710}, {30, 230}, {430, 145}, {545, 510}, {205, 600}, {128, 378}}},
      {"Triangle", 88, {{74, -48}, {74, 0}, {70, 48}},
       {{25, 715}, {715, 715}, {140, 80}, {140, 640}, {580, 640}, {255, 285}, {200, 285}, {193, 472}}},
  };
}

// Points at equal distances along the line from `from` through the corners.
std::vector<Point> Walk(Point from, const std::vector<Point>& corners, int segments) {
  std::vector<Point> line{from};
  line.insert(line.end(), corners.begin(), corners.end());
  std::vector<double> at{0};
  for (std::size_t i = 1; i < line.size(); ++i)
    at.push_back(at.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
  std::vector<Point> out;
  std::size_t j = 0;
  for (int s = 0; s <= segments; ++s) {
    const double d = at.back() * s / segments;
    while (j + 2 < line.size() && at[j + 1] < d) ++j;
    const double len = std::max(1e-9, at[j + 1] - at[j]);
    const double t = (d - at[j]) / len;
    out.push_back({std::round(line[j].x + (line[j + 1].x - line[j].x) * t),
                   std::round(line[j].y + (line[j + 1].y - line[j].y) * t)});
  }
  out.back() = line.back();
  return out;
}

std::string Item(int x, int y) {
  auto part = [](int v) {
    char text[8];
    std::snprintf(text, sizeof text, v < 0 ? "-%03d" : "%03d", std::abs(v));
    return std::string(text);
  };
  return part(x) + " " + part(y);
}

// Consecutive points about a ball apart, and points further along the track (three or more
// steps) never closer than a ball, less the rounding.
bool Sound(const TrackPlan& plan, const std::vector<Point>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double gap = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if (gap > 52) {
      std::fprintf(stderr, "%s: points %zu and %zu are %.1f apart\n", plan.name, i - 1, i, gap);
      return false;
    }
  }
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t k = i + 3; k < points.size(); ++k) {
      const double d = std::hypot(points[i].x - points[k].x, points[i].y - points[k].y);
      if (d < 47) {
        std::fprintf(stderr, "%s: rings meet at points %zu and %zu (%.1f)\n", plan.name, i, k, d);
        return false;
      }
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zuma_tracks out.txt\n");
    return 2;
  }
  std::string text =
      "# Zuma Twisted's tracks, written by tools/zuma_tracks: a track's name, then its points\n"
      "# (x and y in units of 0.625 pixel), the last one the hole.\n";
  for (const TrackPlan& plan : Plans()) {
    std::vector<Point> points{plan.first[0], plan.first[1]};
    const std::vector<Point> rest = Walk(plan.first[2], plan.corners, plan.points - 3);
    points.insert(points.end(), rest.begin(), rest.end());
    if (!Sound(plan, points)) return 1;
    text += std::string("\n") + plan.name + "\n";
    for (const Point& p : points) text += Item(int(p.x), int(p.y)) + "\n";
  }
  FILE* out = std::fopen(argv[1], "w");
  if (!out || std::fputs(text.c_str(), out) < 0 || std::fclose(out) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
