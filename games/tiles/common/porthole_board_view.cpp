/*
 * Draws a ten by ten board of framed cells, finds the cell under a point, and runs the buttons
 * that sit along its top and right edges. GreyCells holds just the board's origin, so drawing and
 * hit testing both follow from the same pitch and agree. Portholes creates its twenty boxes once,
 * hidden, and afterwards only shows or hides them; a press on any of them reaches one common
 * handler with its side and line.
 */
#include "games/tiles/common/porthole_board_view.h"

#include "games/tiles/common/new_image_blink_view.h"
#include "shell/art/art.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

#include <QLinearGradient>
#include <QPainter>

namespace tiles {
namespace {

constexpr int kSide = 10;
constexpr QColor kShadowEdge(62, 62, 66);
constexpr QColor kLitEdge(196, 196, 200);
constexpr QColor kOutside(96, 96, 100);

}  // namespace

// Cells count along the rows: cell 23 is column 3 of row 2, so its picture starts 102 pixels right
// of and 68 below the first.
QRect GreyCells::pictureRect(int cell) const {
  return {first_ + QPoint((cell % kSide) * kPortholeCellPitch, (cell / kSide) * kPortholeCellPitch), QSize(32, 32)};
}

int GreyCells::cellAt(QPoint pixel) const {
  // The frame begins one pixel left of and above the picture, hence the shift by one. With the
  // first picture at (10, 10), x = 42 gives 33 and column 0, while x = 43 gives 34 and column 1.
  const QPoint at = pixel - first_ + QPoint(1, 1);
  // This must come before the division, which rounds toward zero and would put points just left of
  // or above the board in column or row 0.
  if (at.x() < 0 || at.y() < 0) return -1;
  const int column = at.x() / kPortholeCellPitch, row = at.y() / kPortholeCellPitch;
  if (column >= kSide || row >= kSide) return -1;
  return row * kSide + column;
}

QImage GreyCells::background(QSize size) const {
  QImage board(size, shell::kSurfaceFormat);
  board.fill(kOutside);
  QPainter p(&board);
  for (int cell = 0; cell < kSide * kSide; ++cell) draw(p, cell, QImage());
  return board;
}

void GreyCells::draw(QPainter& p, int cell, const QImage& picture, bool upsideDown) const {
  // Each frame takes one pixel a side, so the frames tile at the pitch: between two pictures
  // the lit edge of one and the shadowed edge of the next make a sunken groove.
  const QRect inside = pictureRect(cell);
  const QRect frame = inside.adjusted(-1, -1, 1, 1);
  p.setPen(kShadowEdge);
  p.drawLine(frame.topLeft(), frame.topRight());
  p.drawLine(frame.topLeft(), frame.bottomLeft());
  p.setPen(kLitEdge);
  // The lit lines start one pixel in, so the bottom left and top right corners keep the shadow
  // colour drawn before.
  p.drawLine(frame.bottomLeft() + QPoint(1, 0), frame.bottomRight());
  p.drawLine(frame.topRight() + QPoint(0, 1), frame.bottomRight());
  if (picture.isNull()) {
    QLinearGradient grey(inside.topLeft(), inside.bottomLeft());
    grey.setColorAt(0, QColor(138, 138, 142));
    grey.setColorAt(1, QColor(120, 120, 124));
    p.fillRect(inside, grey);
  } else {
    DrawBlinkLook(p, inside, picture, upsideDown);
  }
}

// The podloga must already carry its final picture, because each box copies the part it covers
// here, once; a later change of the panel's picture would not show in the corners.
Portholes::Portholes(shell::PictureSurface* podloga, QPoint firstTop, QPoint firstRight, const char* topTip,
                     const char* rightTip) {
  const auto make = [podloga](const char* prefix, int line, QPoint at, const char* art, const char* tip) {
    const QImage& icon = shell::ArtPicture(QString::fromLatin1(art));
    const QRect place(at, icon.size());
    auto* box = shell::PictureBox(podloga, QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(line), place);
    // The icon's round corners show the panel behind it.
    QImage picture = podloga->image().copy(place);
    // The painter is a temporary that ends with this statement, so the picture is complete before
    // the box gets it.
    QPainter(&picture).drawImage(0, 0, icon);
    box->setPicture(picture);
    box->clear();
    box->setToolTip(QString::fromLatin1(tip));
    box->hide();
    return box;
  };
  for (int line = 0; line < kSide; ++line) {
    top_[line] = make("otvorg", line, firstTop + QPoint(line * kPortholeCellPitch, 0), shell::kTopPortholeArt, topTip);
    right_[line] =
        make("otvorh", line, firstRight + QPoint(0, line * kPortholeCellPitch), shell::kRightPortholeArt, rightTip);
  }
}

void Portholes::show(const Open& top, const Open& right) {
  for (int line = 0; line < kSide; ++line) {
    top_[line]->setVisible(top[line]);
    right_[line]->setVisible(right[line]);
  }
}

void Portholes::onPress(std::function<void(Side, int)> pressed) {
  // The twenty connections share one copy of the handler, which lives as long as any of them does.
  // Each uses its own box as context, so it ends with that box. A second call adds another handler
  // and does not replace the first.
  auto shared = std::make_shared<std::function<void(Side, int)>>(std::move(pressed));
  for (int line = 0; line < kSide; ++line) {
    QObject::connect(top_[line], &shell::PictureSurface::mouseDown, top_[line], [shared, line] { (*shared)(Side::Top, line); });
    QObject::connect(right_[line], &shell::PictureSurface::mouseDown, right_[line],
                     [shared, line] { (*shared)(Side::Right, line); });
  }
}

shell::PictureSurface* Portholes::porthole(Side side, int line) const {
  return side == Side::Top ? top_[line] : right_[line];
}

}  // namespace tiles
