#pragma once
// Laying Tangram's pieces into an arrangement as a player does with the mouse: a right click
// mirrors a piece, a click selects it, a Shift drag on empty space turns it, and a drag carries
// it to its place. The gestures are worked out from the game as it stands, and `perform`
// carries each out (on the model, or as mouse events on the window).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "games/logic/tangram/tangram_game.h"

namespace tangram_test {

using tangram::Button;
using tangram::Point;
using tangram::TangramGame;

struct Gesture {
  Button button;
  Point from, to;  // the same point for a click
  bool shift = false;
};
using Perform = std::function<void(const Gesture&)>;

// A point of the piece that a press there hits, the nearest to its reference point; with a
// drag `by` and an area given, one from which the drag ends inside the area.
inline std::optional<Point> PointOn(const TangramGame& game, int piece, Point by = {}, int width = 1 << 20,
                                    int height = 1 << 20) {
  const Point ref{int(game.pieces()[piece].x), int(game.pieces()[piece].y)};
  const auto& outline = game.outlines()[piece];
  int reach = 0;
  for (Point v : outline) reach = std::max({reach, std::abs(v.x - ref.x), std::abs(v.y - ref.y)});
  // Ring by ring outwards from the reference point, until no nearer point can be left.
  std::optional<Point> best;
  long bestDistance = 0;
  for (int r = 0; r <= reach && (!best || long(r) * r <= bestDistance); ++r)
    for (int x = ref.x - r; x <= ref.x + r; ++x)
      for (int y = ref.y - r; y <= ref.y + r; y += (x == ref.x - r || x == ref.x + r || r == 0) ? 1 : 2 * r) {
        const Point p{x, y}, end{x + by.x, y + by.y};
        const long d = long(x - ref.x) * (x - ref.x) + long(y - ref.y) * (y - ref.y);
        if ((best && d >= bestDistance) || end.x < 0 || end.y < 0 || end.x >= width || end.y >= height) continue;
        if (game.PieceAt(p) != piece) continue;
        best = p, bestDistance = d;
      }
  return best;
}

// An empty point at that pointer angle from the piece, inside width x height.
inline std::optional<Point> EmptyAt(const TangramGame& game, int piece, double degrees, int width, int height) {
  const auto& pc = game.pieces()[piece];
  const double a = degrees * std::numbers::pi / 180;
  for (int r = 60; r < 400; r += 3) {
    const Point p{int(std::lround(pc.x + r * std::sin(a))), int(std::lround(pc.y + r * std::cos(a)))};
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) continue;
    if (game.PieceAt(p) < 0) return p;
  }
  return std::nullopt;
}

// Turns the selected piece by whole 45-degree steps, counted as the pointer goes round (the
// mirror sign reverses them), by one Shift drag on empty space: from a start near one end of
// the pointer's angles to half a step past the steps wanted. False when no room is found.
inline bool Turn(const TangramGame& game, int piece, int steps, int width, int height, const Perform& perform) {
  for (int start = steps > 0 ? -85 : 265; start > -90 && start < 270; start += steps > 0 ? 5 : -5) {
    const double end = start + steps * 45 + 22.5;
    if (end <= -90 || end >= 270) break;
    const auto from = EmptyAt(game, piece, start, width, height), to = EmptyAt(game, piece, end, width, height);
    if (!from || !to) continue;
    perform({Button::Left, *from, *to, true});
    return true;
  }
  return false;
}

// Lays the pieces at their placements in that order, a piece named twice laid again; false when
// a gesture could not be found. A dropped piece snaps to its nearest neighbour, so the order
// decides where the pieces laid before the last one rest.
inline bool LayByMouse(const TangramGame& game, const tangram::Arrangement& arrangement, const std::vector<int>& order,
                       int width, int height, const Perform& perform) {
  for (int i : order) {
    const tangram::Placement& want = arrangement[i];
    if (game.pieces()[i].mirror != want.mirror) {
      const auto on = PointOn(game, i);
      if (!on) return false;
      perform({Button::Right, *on, *on});
    }
    // Carried to its place, which selects it, and turned there about its reference point;
    // where no room is left to turn it, turned in the open first. A snap to a neighbour on the
    // way is undone by a last drag.
    const auto carry = [&](Point to) {
      const Point by{to.x - int(game.pieces()[i].x), to.y - int(game.pieces()[i].y)};
      const auto grip = PointOn(game, i, by, width, height);
      if (grip) perform({Button::Left, *grip, {grip->x + by.x, grip->y + by.y}});
      return grip.has_value();
    };
    const Point place{want.x, want.y};
    if (!carry(place)) return false;
    const Point open[] = {place, {width / 2, height / 2}, {width / 4, height / 4}, {3 * width / 4, height / 4},
                          {width / 4, 3 * height / 4}, {3 * width / 4, 3 * height / 4}};
    // The steps still wanted from its turn now, a piece laid before being turned already.
    const int now = int(std::lround(game.pieces()[i].rotation / (std::numbers::pi / 4)));
    int steps = ((want.turn - now) % 8 + 8) % 8;
    if (steps > 4) steps -= 8;
    bool turned = steps == 0;
    for (const Point& at : open) {
      if (turned) break;
      if (!(at == place) && !carry(at)) continue;
      turned = Turn(game, i, steps * want.mirror, width, height, perform);
    }
    if (!turned) return false;
    if ((int(game.pieces()[i].x) != want.x || int(game.pieces()[i].y) != want.y) && !carry(place)) return false;
  }
  return true;
}

}  // namespace tangram_test
