/*
 * Shows the Emberlin board over a textured background and turns left presses into cell clicks. The
 * board picture is resized and centred when a level starts, because the side varies between
 * levels. Redrawing compares two counters with the game's, one for level starts and one for board
 * changes, and repaints the cells if either differs.
 */
#include "games/levels/emberlin/emberlin_window.h"

#include "shell/art/art.h"
#include "shell/art/art_path_arrows.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QPainter>

namespace emberlin {
namespace {

constexpr const char* kHelpText =
    "In the beginning, choose your starting position in any empty field. You move the white piece in horizontal or "
    "vertical direction by clicking. Your piece will move in direction until it hits obstacle (arrow or margin or "
    "black piece). The game is solved when there are no empty fields.";

// The stock disc of each cell value from the piece on; arrows lie on an empty cell's disc.
constexpr int kPieceDisc = 0, kBlackDisc = 1, kEmptyDisc = 2;

// Only a down and a left picture are loaded; up is the down one flipped vertically, right the left
// one flipped horizontally.
QImage ArrowPicture(int value) {
  const bool upright = value == kArrowDown || value == kArrowUp;
  const QImage& art = shell::ArtPicture(QString::fromLatin1(upright ? shell::kPathArrowDownArt : shell::kPathArrowLeftArt));
  if (value == kArrowUp) return art.mirrored(false, true);
  if (value == kArrowRight) return art.mirrored(true, false);
  return art;
}

}  // namespace

frmEmberlin::frmEmberlin(QWidget* parent, const LevelTable& levels)
    : LevelMouseWindow(parent, EmberlinLevelVariant(), kSize), game_(shell::SharedRandom(), levels) {
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picForm_->setFocusPolicy(Qt::NoFocus);
  // Puts the background beneath its sibling widgets, so it does not cover the board.
  picForm_->lower();
  picBoard()->setBackColor(Qt::black);
}

void frmEmberlin::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Makes the next redraw place the board anew, whatever was drawn before.
  drawnStarts_ = -1;
  startFirstLevel();
}

Effects frmEmberlin::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Down || mouse.button != Qt::LeftButton) return {};
  // The lines between the cells belong to no cell.
  const int x = static_cast<int>(mouse.x) - kBorder, y = static_cast<int>(mouse.y) - kBorder;
  // Pixel 34 gives 32, a line, and pixel 35 gives 33, the start of cell 1. Cells past the side
  // need no check here, as the game ignores cells that are not free.
  if (x < 0 || y < 0 || x % kCellStep == 32 || y % kCellStep == 32) return {};
  return game_.PlayArrowCell(x / kCellStep, y / kCellStep);
}

void frmEmberlin::placeBoard() {
  const int n = game_.boardSize();
  // The cells with their lines take 33 * n + 1 pixels, and the frame adds one on each side: 168
  // for n = 5.
  const int side = kCellStep * n + 1 + 2 * (kBorder - 1);
  shell::PictureSurface& board = *picBoard();
  // Hidden while it is moved, resized and cleared; shown again at the end only if there are cells.
  board.hide();
  board.setGeometry(QRect(QPoint((width() - side) / 2, (height() - side) / 2), QSize(side, side)));
  board.setSurfaceSize(side, side);
  board.fillRect(QRect(0, 0, side, side), Qt::black);
  // A soft frame, lighter at the upper left, around the black lines.
  board.drawLine(QPoint(0, 0), QPoint(side - 1, 0), QColor(150, 150, 150));
  board.drawLine(QPoint(0, 0), QPoint(0, side - 1), QColor(150, 150, 150));
  // Starts at 1 to leave the upper right corner in the lighter colour.
  board.drawLine(QPoint(side - 1, 1), QPoint(side - 1, side - 1), QColor(40, 40, 40));
  board.drawLine(QPoint(1, side - 1), QPoint(side - 1, side - 1), QColor(40, 40, 40));
  board.setVisible(n > 0);
}

void frmEmberlin::drawArrowCell(int x, int y) {
  const int value = game_.board().at(x, y);
  if (value == kOff) return;
  shell::PictureSurface& board = *picBoard();
  const QRect cell = CellRect(x, y);
  const int disc = value == kPiece ? kPieceDisc : value == kBlack ? kBlackDisc : kEmptyDisc;
  shell::DrawDisc(board, 32, disc, cell.x(), cell.y(), false);
  // The arrow values are the highest in CellValue, so one comparison picks them out.
  if (value >= kArrowRight) board.paintWith([&](QPainter& p) { p.drawImage(cell, ArrowPicture(value)); }, cell);
}

void frmEmberlin::redraw() {
  // A new level repaints even if the change count happens to match, since placeBoard has blackened
  // the surface.
  if (game_.levelStarts() != drawnStarts_) {
    placeBoard();
    drawnStarts_ = game_.levelStarts();
  } else if (game_.changes() == drawnChanges_) {
    return;
  }
  drawnChanges_ = game_.changes();
  for (int y = 0; y < game_.boardSize(); ++y)
    for (int x = 0; x < game_.boardSize(); ++x) drawArrowCell(x, y);
  picBoard()->refresh();
}

}  // namespace emberlin
