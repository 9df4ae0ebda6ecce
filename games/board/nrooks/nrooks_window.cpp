/*
 * Connects the rooks game to the shared puzzle window and draws what is special to it: the red
 * field and the clue discs. Colours and pictures are looked up in game_ at each paint, so they
 * follow the state settle left there.
 */
#include "games/board/nrooks/nrooks_window.h"

#include <QPainter>

#include "shell/art/art.h"

namespace nrooks {
namespace {

constexpr const char* kHelpText =
    "Position N rooks in a way that they do not attack each other and that all the clue pieces become white. Clue "
    "piece becomes white if you place a rook adjacent to it. You can drag and drop a piece to any empty field. If a "
    "rook is under attack, it is displayed black, otherwise white. You can't move a rook from a red square.";

constexpr int kWaitingDisc = 1;    // the black stone
constexpr int kSatisfiedDisc = 0;  // the white stone

}  // namespace

// The base class gets a reference to game_ before the member is constructed and must not use it
// during its own construction.
frmNRooks::frmNRooks(QWidget* parent)
    : ChessPuzzleWindow(parent, game_, shell::kSquareCellPitch, chesspuzzle::PuzzleBoardPlace<shell::kSquareCellPitch>) {
  buildPuzzleMenu();
}

void frmNRooks::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

QColor frmNRooks::cellColour(int cell) const {
  if (cell == game_.fixedRook()) return {255, 0, 0};
  return chesspuzzle::ChequeredColour(game_.side(), cell);
}

void frmNRooks::paintPiece(QPainter& p, QPoint at, int cell) const {
  const Clue clue = game_.clue(cell);
  // A cell shows either its piece or its clue; moves can't bring a rook onto a clue field, so
  // neither hides the other in play.
  if (clue == Clue::None) {
    chesspuzzle::PaintPuzzlePiece(p, at, game_.at(cell));
    return;
  }
  const int disc = clue == Clue::Satisfied ? kSatisfiedDisc : kWaitingDisc;
  // The disc picture is scaled to the piece square, and smoothing applies to that scaling.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(at, QSize(chesspuzzle::kPieceSide, chesspuzzle::kPieceSide)),
              shell::ArtPicture(QStringLiteral("main/disko/%1").arg(disc)));
}

}  // namespace nrooks
