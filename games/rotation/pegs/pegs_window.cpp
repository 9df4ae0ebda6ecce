/*
 * Draws the cross and turns mouse clicks into moves, leaving the rules to PegsGame. A click goes
 * from pixel to hole to cell number, and play runs the game's answer; the menu entries for a new
 * game, a retry and a shape take the same route. The replay drives the game directly instead, so
 * it redraws and waits for itself.
 */
#include "games/rotation/pegs/pegs_window.h"

#include <QMenu>

#include "games/rotation/common/peg_box_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/hunt_window.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

namespace pegs {
namespace {

constexpr int kReplayPauseMs = 1000;

constexpr const char* kHelpText =
    "Remove, all but one, the black pieces by clicking. Black piece can jump over another black piece removing it, "
    "horizontally or vertically.";

}  // namespace

frmPegs::frmPegs(QWidget* parent) : ReplayWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picField"), QRect(QPoint(0, 0), kSize));
  hunt::ConnectCellClicks(
      picBoard_,
      [](QPoint at) {
        // HoleAt answers with x as the column and y as the row, so the two are swapped back here.
        // Row 2, column 3 becomes 7 * 2 + 3 = 17, which the click handler splits again into 17 / 7
        // = 2 and 17 % 7 = 3.
        const QPoint hole = HoleAt(at);
        return hole.x() < 0 ? -1 : CellNumber(hole.y(), hole.x());
      },
      [this](int cell) { play([this, cell] { return game_.click(cell / kSide, cell % kSide); }); });
  buildMenu();
}

QPoint frmPegs::HoleAt(QPoint pixel) {
  if (pixel.x() < 0 || pixel.y() < 0) return {-1, -1};
  // Neighbouring boxes share their border line; it belongs to the box on its right or below.
  const int column = std::min(pixel.x() / kBoxPitch, kSide - 1), row = std::min(pixel.y() / kBoxPitch, kSide - 1);
  // The min above keeps pixels past the last box in column or row 6, so the far edge is tested
  // here: box 6 starts at 204 and ends before 204 + 35 = 239.
  if (pixel.x() >= BoxCorner(row, column).x() + kBoxSide || pixel.y() >= BoxCorner(row, column).y() + kBoxSide ||
      !OnBoard(row, column))
    return {-1, -1};
  return {column, row};
}

void frmPegs::buildMenu() {
  QMenu* options = buildReplayMenu({[this] { return game_.newGame(); }, [this] { return game_.retry(); },
                                    QStringLiteral("shoo"), [this] { ReplayPegSolution(); }});
  shell::GameMenu& menu = gameMenu();
  QMenu* shapes = menu.submenu(QStringLiteral("frr"), QStringLiteral("Starting shape"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int shape = 0; shape < kShapeCount; ++shape)
    items.push_back({shape, QString::fromLatin1(ShapeCaption(shape)), QStringLiteral("op%1").arg(shape)});
  // The tick follows the game's own shape index, since New Game and Retry keep the shape and only
  // startShape with 0 to 7 changes it.
  menu.choice(shapes, items, [this](int shape) { play([this, shape] { return game_.startShape(shape); }); }, {},
              kRandomShape)
      .follow([this] { return game_.shapeIndex(); });
}

void frmPegs::formLoad() {
  if (SkipGameLoad()) return;
  picBoard_->setPicture(shell::ArtPicture("main/picGrad4Sides"));
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.startShape(kRandomShape); });
}

void frmPegs::ReplayPegSolution() {
  game_.beginReplay();
  playEffects({shell::CaptionEffect("")});
  redraw();
  shell::WaitMs(kReplayPauseMs);
  // The retired state is tested before each step, so a window retired during a pause gets no
  // further clicks.
  while (!isRetired() && !game_.replayDone()) {
    // A step that completes no jump, such as selecting a peg, is neither drawn nor paused on, so
    // both clicks of a jump appear as one move.
    if (!game_.replayStep()) continue;
    redraw();
    shell::WaitMs(kReplayPauseMs);
  }
}

void frmPegs::redraw() {
  picBoard_->clear();
  for (int row = 0; row < kSide; ++row)
    for (int column = 0; column < kSide; ++column)
      if (OnBoard(row, column)) DrawHole(row, column);
  picBoard_->refresh();
}

void frmPegs::DrawHole(int row, int column) {
  const int value = game_.board()[std::size_t(row)][std::size_t(column)];
  // A selected peg is a stone too; only the last argument of DrawPegBox tells it from a plain one.
  const rotation::PegDisc disc =
      value == kHole ? rotation::kPegFelt : (value == kTarget ? rotation::kPegHollow : rotation::kPegStone);
  rotation::DrawPegBox(*picBoard_, BoxCorner(row, column), kBoxSide, disc, value == kSelected);
}

}  // namespace pegs
