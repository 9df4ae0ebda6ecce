/*
 * Shows the Hasprel board beside a panel with the move counter and a pad of eight arrows. A move
 * takes two presses: boardPress() selects a piece, then padPress() looks up the arrow and has the
 * game turn the line of pieces that starts there. formLoad() paints the panel and the pad once,
 * while redraw() repaints just the board and the counter from the game's state.
 */
#include "games/logic/hasprel/hasprel_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace hasprel {
namespace {

constexpr const char* kHelpText =
    "After selecting a piece, apply a toggle direction, all by clicking. Your goal is to make all the pieces white.";

constexpr QColor kGridLine(22, 58, 30);
constexpr QColor kArrowFace(250, 252, 255);
constexpr QColor kArrowEdge(20, 70, 100);

// One arrow pointing along (dx, dy), centred in its hot square: a shaft and a head, with a soft
// shadow below and to the right.
void DrawArrow(QPainter& p, const HotSquare& square) {
  // The outline points right, along positive x, and lies around the origin so that it can be
  // turned in place.
  QPainterPath arrow;
  arrow.moveTo(9, 0);
  arrow.lineTo(1, -8);
  arrow.lineTo(1, -3.5);
  arrow.lineTo(-8, -3.5);
  arrow.lineTo(-8, 3.5);
  arrow.lineTo(1, 3.5);
  arrow.lineTo(1, 8);
  arrow.closeSubpath();
  // The bounds are inclusive pixels, hence the extra half: 66 to 84 has its middle at 75.5. The
  // min() cuts a square that reaches below the pad at the pad's last row, so the arrow is centred
  // in the visible part.
  const QPointF centre((square.xFrom + square.xTo) / 2.0 + 0.5, (std::min(square.yTo, frmHasprel::kPadSize.height() - 1) +
                                                                  square.yFrom) / 2.0 + 0.5);
  p.save();
  p.translate(centre);
  // With y pointing down, Qt turns clockwise for positive angles, which suits atan2 on the same
  // axes: (0, 1) gives 90 degrees and points down, (-1, -1) gives -135 and points up and left.
  p.rotate(qRadiansToDegrees(std::atan2(square.dy, square.dx)));
  p.scale(0.85, 0.85);  // the tips stay inside the pad
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawPath(arrow.translated(0.8, 1.2));
  QLinearGradient face(-8, -8, 8, 8);
  face.setColorAt(0, kArrowFace);
  face.setColorAt(1, QColor(170, 205, 225));
  p.setBrush(face);
  p.setPen(QPen(kArrowEdge, 1.2));
  p.drawPath(arrow);
  p.restore();
}

}  // namespace

frmHasprel::frmHasprel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(0, 0, kBoardSide, kBoardSide));
  picBoard_->setBackColor(kGridLine);
  picZero_ = shell::PictureBox(this, QStringLiteral("picZero"), QRect(kBoardSide, 0, 86, kBoardSide));
  // Created after the panel and with the same parent, so it is stacked above the panel and
  // receives the presses there.
  picArrows_ = shell::PictureBox(this, QStringLiteral("picArrows"), QRect(QPoint(kBoardSide + 1, 4), kPadSize));
  shell::TextLabel(picZero_, QStringLiteral("lblZero1"), QStringLiteral("Moves:"), QRect(8, 112, 70, 20), 10);
  lblMoves_ = shell::TextLabel(picZero_, QStringLiteral("lblMoves"), QString(), QRect(8, 134, 70, 24), 12);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) boardPress(x, y);
          });
  connect(picArrows_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) padPress(x, y);
          });
  buildMenus();
}

void frmHasprel::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.command(QStringLiteral("mnuRetry"), QStringLiteral("Retry the same Game"), QKeySequence(Qt::CTRL | Qt::Key_R),
               [this] { run([this] { return game_.retry(); }); });
}

void frmHasprel::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  const QImage panel = shell::ArtPicture(QStringLiteral("main/picBlueGradient"))
                           .scaled(picZero_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picZero_->setPicture(panel);
  picZero_->refresh();
  // The pad and the panel are both placed in window coordinates; their difference, (1, 4), is the
  // pad's place within the panel's image.
  paintPad(panel.copy(QRect(picArrows_->pos() - picZero_->pos(), kPadSize)));
  run([this] { return game_.newGame(); });
}

// The pad lies on the panel, so its background is the panel's own piece under it.
void frmHasprel::paintPad(const QImage& back) {
  // The backdrop is set before the arrows are painted. Since redraw() does not touch the pad, this
  // one painting has to last.
  picArrows_->setPicture(back);
  picArrows_->clear();
  picArrows_->paintWith([](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    for (const HotSquare& square : kPadSquares) DrawArrow(p, square);
  });
  picArrows_->refresh();
}

void frmHasprel::boardPress(double x, double y) {
  // Cells start one pixel in from the board's edge, as redraw() places them, so this makes the
  // first cell begin at 0. Pixel 0 becomes -1 and is turned away below.
  const int px = static_cast<int>(x) - 1;
  const int py = static_cast<int>(y) - 1;
  if (px < 0 || py < 0 || px % kStep == kCell) return;
  // A quotient beyond the last row or column is harmless, as selectPiece() ignores cells off the
  // board.
  run([this, px, py] { return game_.selectPiece(px / kStep, py / kStep); });
}

// A press at (75, 40) falls in the square for (1, 0) and turns the selected piece and all those to
// its right. Between the squares nothing happens, and without a selected piece applyDirection()
// does nothing either.
void frmHasprel::padPress(double x, double y) {
  const HotSquare* square = PadSquareAt(static_cast<int>(x), static_cast<int>(y));
  if (square == nullptr) return;
  // Capturing the pointer is sound because it points into the constant table kPadSquares, which
  // lives as long as the program.
  run([this, square] { return game_.applyDirection(square->dx, square->dy); });
}

void frmHasprel::redraw() {
  const Board& board = game_.board();
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      shell::DrawDisc(*picBoard_, kCell, board[y][x] == kWhite ? 0 : 1, kStep * x + 1, kStep * y + 1, false);
  // The selection is -1 at the start of a game and after each move, so no marker is drawn then. It
  // is painted after the discs because it covers the same square as the piece's own disc.
  if (game_.selX() >= 0)
    picBoard_->paintWith([this](QPainter& p) {
      p.drawImage(QRect(kStep * game_.selX() + 1, kStep * game_.selY() + 1, kCell, kCell),
                  shell::ArtPicture(QStringLiteral("main/iconSelect")));
    });
  picBoard_->refresh();
  lblMoves_->setText(QString::fromStdString(game_.counter()));
}

}  // namespace hasprel
