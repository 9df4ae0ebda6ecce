/*
 * Puts the Brandel game into the shared chess puzzle window. The base class is given the game and
 * the board's measures, and calls back here for the colour of a cell and the drawing of a piece;
 * the constructor adds the choice of piece to the options menu.
 */
#include "games/board/brandel/brandel_window.h"

namespace brandel {
namespace {

constexpr const char* kHelpText =
    "Match all of the opposite color chess pieces (or to left one, depending on dimensions). When they match, they "
    "disappear both. You can move the chess pieces similar to a real chess, by dragging and dropping, to an empty "
    "field or to match an opposite color piece. For example, bishop can jump diagonally over other pieces unlike a "
    "real chess. Try getting the pieces closer, if needed, to the opposite color pieces.";

}  // namespace

// game_ is a member and is constructed after the base class, so the base constructor may keep the
// reference but must not use the game yet.
frmBrandel::frmBrandel(QWidget* parent)
    : ChessPuzzleWindow(parent, game_, shell::kSquareCellPitch, chesspuzzle::PuzzleBoardPlace<shell::kSquareCellPitch>) {
  buildPuzzleMenu([this](QMenu* options) {
    // Each entry's number is the kind passed to setPieceKind, and the last function reports the
    // current kind, so the numbers must match those the rules use.
    addChoiceGroup(options, QStringLiteral("mnuPiece"), QStringLiteral("Chess piece for playing"),
                   {{chesspuzzle::kKing, QStringLiteral("King"), QStringLiteral("cpt0")},
                    {chesspuzzle::kQueen, QStringLiteral("Queen"), QStringLiteral("cpt1")},
                    {chesspuzzle::kRook, QStringLiteral("Rook"), QStringLiteral("cpt2")},
                    {chesspuzzle::kKnight, QStringLiteral("Knight"), QStringLiteral("cpt4")},
                    {kMixture, QStringLiteral("Mixture"), QStringLiteral("cpt5")}},
                   [this](int kind) { game_.setPieceKind(kind); }, [this] { return game_.pieceKind(); });
  });
}

void frmBrandel::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

QColor frmBrandel::cellColour(int cell) const { return chesspuzzle::ChequeredColour(game_.side(), cell); }

void frmBrandel::paintPiece(QPainter& p, QPoint at, int cell) const {
  chesspuzzle::PaintPuzzlePiece(p, at, game_.at(cell));
}

}  // namespace brandel
