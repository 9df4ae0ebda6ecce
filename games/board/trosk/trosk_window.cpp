/*
 * Gives the knight puzzle its look and its variant menu on top of the shared puzzle window. Field
 * colours come from the goals and pieces from the cells, both read from game_ at painting time.
 */
#include "games/board/trosk/trosk_window.h"

#include <QPainter>


namespace trosk {
namespace {

constexpr const char* kHelpText =
    "Position the white knights on light blue fields and black knights on black fields. You can move the knights like "
    "in a real chess, by dragging and dropping. You can't eat the knights.";

}  // namespace

frmTrosk::frmTrosk(QWidget* parent)
    : ChessPuzzleWindow(parent, game_, kTroskCellPitch, chesspuzzle::PuzzleBoardPlace<kTroskCellPitch>) {
  // game_ is a member and so is built after the base class it is handed to; the menu, whose
  // callbacks use it, is set up in the body, once it exists.
  buildPuzzleMenu([this](QMenu* options) {
    addChoiceGroup(options, QStringLiteral("mnuVariant"), QStringLiteral("Variant"),
                   {{static_cast<int>(Variant::ExchangePositions), QStringLiteral("Exchange positions"),
                     QStringLiteral("va0")},
                    {static_cast<int>(Variant::LineUp), QStringLiteral("Line up"), QStringLiteral("va1")}},
                   [this](int v) { game_.setVariant(static_cast<Variant>(v)); },
                   [this] { return static_cast<int>(game_.variant()); });
  });
}

void frmTrosk::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

QColor frmTrosk::cellColour(int cell) const {
  switch (game_.goal(cell)) {
    case Goal::White: return {128, 255, 255};
    case Goal::Black: return {0, 0, 0};
    case Goal::None: break;
  }
  // Goal::None ends up here. The switch has no default, so compilers can warn when a new Goal is
  // not handled.
  return {128, 128, 128};
}

void frmTrosk::paintPiece(QPainter& p, QPoint at, int cell) const {
  chesspuzzle::PaintPuzzleKnight(p, at, game_.at(cell));
}

}  // namespace trosk
