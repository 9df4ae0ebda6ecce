/*
 * Connects the queens game to the shared puzzle window, with captions for the board sizes and
 * chequered fields.
 */
#include "games/board/nqueens/nqueens_window.h"

namespace nqueens {
namespace {

constexpr const char* kHelpText =
    "Position N queens in a way that they do not attack each other. You can drag and drop a queen to any empty field. "
    "If a queen is under attack, it is displayed black, otherwise white.";

}  // namespace

// The base class receives game_ before that member is constructed, so its constructor may bind the
// reference but not call the game.
frmNQueens::frmNQueens(QWidget* parent)
    : ChessPuzzleWindow(parent, game_, shell::kSquareCellPitch, chesspuzzle::PuzzleBoardPlace<shell::kSquareCellPitch>) {
  // The empty first argument means this game adds no options of its own. The captions run from
  // side 4 to side 10 in order.
  buildPuzzleMenu({}, {QStringLiteral("4x4 (2 possible solutions)"), QStringLiteral("5x5 (10 solutions)"),
                       QStringLiteral("6x6 (4 solutions)"), QStringLiteral("7x7 (40 solutions)"),
                       QStringLiteral("8x8 (92 solutions)"), QStringLiteral("9x9 (352 solutions)"),
                       QStringLiteral("10x10 (724 solutions)")});
}

void frmNQueens::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

QColor frmNQueens::cellColour(int cell) const { return chesspuzzle::ChequeredColour(game_.side(), cell); }

void frmNQueens::paintPiece(QPainter& p, QPoint at, int cell) const {
  chesspuzzle::PaintPuzzlePiece(p, at, game_.at(cell));
}

}  // namespace nqueens
