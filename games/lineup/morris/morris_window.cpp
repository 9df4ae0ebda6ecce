/*
 * Draws the board's lines once, when the window is built, and afterwards paints only the nine
 * points over them, from the game's cells. Boxes are numbered row by row, so box 5 is column 2,
 * row 1.
 */
#include "games/lineup/morris/morris_window.h"

#include "games/lineup/lineup_point_board_view.h"
#include "shell/art/picture_surface.h"

namespace morris {
namespace {

// Three rows and three columns, without diagonals, matching the steps and wins the rules allow.
std::vector<QLineF> BoardLines() {
  std::vector<QLineF> lines;
  for (int i = 0; i < kBoardSize; ++i) {
    lines.emplace_back(lineup::PointCentre(0, i), lineup::PointCentre(kBoardSize - 1, i));
    lines.emplace_back(lineup::PointCentre(i, 0), lineup::PointCentre(i, kBoardSize - 1));
  }
  return lines;
}

}  // namespace

frmThreeMM::frmThreeMM(QWidget* parent) : LineupHuntWindow(
          parent, std::make_unique<MorrisGame>(), lineup::LineupDesign(kSize, 2, QRect(46, 77, 88, 24), kHelpText)) {
  lineup::PaintPointBoard(*picBoard(), BoardLines());
  game().setSearchHooks(searchHooks());
}

QRect frmThreeMM::shownPlace(int shown) const { return lineup::PointCell(shown % kBoardSize, shown / kBoardSize); }

void frmThreeMM::paintBoard() {
  const MorrisGame& g = game();
  const std::optional<Spot> selected = g.selectedSpot();
  // Empty points are painted as well, because a piece may just have stepped away from one.
  for (int box = 0; box < boxCount(); ++box) {
    const Spot at = {box % kBoardSize, box / kBoardSize};
    const int code = g.board().CellAt(at);
    const QPointF centre = lineup::PointCentre(at.a, at.b);
    if (code == hunt::kEmpty)
      lineup::PaintEmptyPoint(*picBoard(), centre);
    else
      lineup::PaintPointStone(*picBoard(), centre, code, selected == at);
  }
}

}  // namespace morris
