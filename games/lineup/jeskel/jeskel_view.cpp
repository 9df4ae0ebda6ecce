#include "games/lineup/jeskel/jeskel_view.h"

#include "shell/art/picture_surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace jeskel {

// A slab of dark slate sunk into the board: lit from the upper left, its lower right rim in
// shadow, a faint sheen across its face.
QImage BlackFieldPicture() {
  QImage picture(kFieldPixels, kFieldPixels, shell::kSurfaceFormat);
  picture.fill(QColor(14, 16, 20));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF slab(2.5, 2.5, kFieldPixels - 5, kFieldPixels - 5);
  QLinearGradient rim(0, 0, kFieldPixels, kFieldPixels);
  rim.setColorAt(0, QColor(92, 98, 110));
  rim.setColorAt(1, QColor(4, 5, 8));
  p.setPen(QPen(QBrush(rim), 1.6));
  QLinearGradient face(slab.topLeft(), slab.bottomRight());
  face.setColorAt(0, QColor(58, 62, 72));
  face.setColorAt(0.55, QColor(28, 30, 36));
  face.setColorAt(1, QColor(12, 13, 16));
  p.setBrush(face);
  p.drawRoundedRect(slab, 4, 4);
  QPainterPath sheen;
  sheen.addRoundedRect(slab.adjusted(2, 2, -2, -slab.height() * 0.55), 3, 3);
  QLinearGradient gloss(0, slab.top(), 0, slab.center().y());
  gloss.setColorAt(0, QColor(255, 255, 255, 46));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillPath(sheen, gloss);
  return picture;
}

}  // namespace jeskel
