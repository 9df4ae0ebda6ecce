/*
 * Shows the game as nine places on a 3 x 3 grid. The constructor hands a new ShisimaGame to the
 * base window, paints the fixed lines and wires the search hooks; paintBoard then draws each point
 * from the game's state. Painting and shownPlace both read kPointPlaces, so picture and places
 * agree.
 */
#include "games/lineup/shisima/shisima_window.h"

#include <array>

#include "shell/art/picture_surface.h"

namespace shisima {
namespace {

// Where each point shows: its column and row in the 3 x 3 grid.
constexpr std::array<QPoint, kPoints> kPointPlaces{{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}, {1, 1}}};

QPointF Centre(int point) { return lineup::PointCentre(kPointPlaces[point].x(), kPointPlaces[point].y()); }

std::vector<QLineF> BoardLines() {
  std::vector<QLineF> lines;
  // The remainder closes the ring: with eight ring points, point 7 joins point 0.
  for (int p = 0; p < kRing; ++p) {
    lines.emplace_back(Centre(p), Centre((p + 1) % kRing));
    lines.emplace_back(Centre(kCentre), Centre(p));
  }
  return lines;
}

}  // namespace

frmShisima::frmShisima(QWidget* parent) : LineupHuntWindow(
          parent, std::make_unique<ShisimaGame>(), lineup::LineupDesign(kSize, 3, QRect(46, 77, 88, 24), kHelpText)) {
  lineup::PaintPointBoard(*picBoard(), BoardLines());
  game().setSearchHooks(searchHooks());
  setComputerPauseMs(kMovePauseMs);
}

QRect frmShisima::shownPlace(int shown) const {
  return lineup::PointCell(kPointPlaces[shown].x(), kPointPlaces[shown].y());
}

void frmShisima::paintBoard() {
  const ShisimaGame& g = game();
  for (int point = 0; point < kPoints; ++point) {
    // A negative side means the slot is an empty one.
    const int side = SideOfSlot(g.board().SlotAtPoint(point));
    if (side < 0)
      lineup::PaintEmptyPoint(*picBoard(), Centre(point));
    else
      lineup::PaintPointStone(*picBoard(), Centre(point), side, g.markedPoint() == point);
  }
}

}  // namespace shisima
