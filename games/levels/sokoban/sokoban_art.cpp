#include "games/levels/sokoban/sokoban_art.h"

#include "games/levels/sokoban/sokoban_rules.h"
#include "shell/art/art.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_sokoban.h"

#include <QPainter>

namespace sokoban {
namespace {

const QColor kSkin(246, 196, 150);
const QColor kHair(110, 62, 26);
const QColor kShirt(230, 60, 40);
const QColor kTrousers(40, 70, 150);

// The man seen from above and a little in front, in a 24 x 24 box; `side` turns his face and
// feet: -1 left, +1 right, 0 towards or away from the viewer.
void DrawMan(QPainter& p, int side, bool fromBehind) {
  using shell::art::LitRound;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 20, 90));
  p.drawEllipse(QRectF(5, 18.5, 14, 4.5));  // his shadow on the floor
  // Feet and legs.
  p.setBrush(QColor(50, 36, 28));
  p.drawEllipse(QRectF(7 + 2.0 * side, 18.5, 4.5, 3));
  p.drawEllipse(QRectF(12.5 + 2.0 * side, 18.5, 4.5, 3));
  p.setBrush(kTrousers);
  p.drawRoundedRect(QRectF(8, 14, 8, 6), 2, 2);
  // Body and arms.
  const QRectF body(6, 8.5, 12, 8);
  p.setBrush(LitRound(body, kShirt, {140, 0.5, 150}, 0.8));
  p.drawRoundedRect(body, 3.5, 3.5);
  p.setBrush(kSkin.darker(108));
  p.drawEllipse(QRectF(4.2 + 1.2 * side, 12.5, 3.4, 3.4));
  p.drawEllipse(QRectF(16.4 + 1.2 * side, 12.5, 3.4, 3.4));
  // Head.
  const QRectF head(7 + 0.8 * side, 1, 10, 9.5);
  p.setBrush(LitRound(head, kSkin, {118, 0.5, 125}, 0.8));
  p.drawEllipse(head);
  p.setBrush(kHair);
  if (fromBehind) {
    p.drawEllipse(head.adjusted(0, 0, 0, -1.5));
    return;
  }
  p.drawChord(head.adjusted(0, -0.5, 0, 0), 20 * 16, 140 * 16);  // the hair on top
  p.setBrush(QColor(30, 20, 20));
  const double eyeY = 5.6, mid = head.center().x() + 1.6 * side;
  if (side == 0) {
    p.drawEllipse(QPointF(mid - 2.2, eyeY), 0.9, 1.1);
    p.drawEllipse(QPointF(mid + 2.2, eyeY), 0.9, 1.1);
  } else {
    p.drawEllipse(QPointF(mid + 1.2 * side, eyeY), 0.9, 1.1);
    p.setBrush(kSkin.darker(104));  // the nose shows which way he looks
    p.drawEllipse(QPointF(head.center().x() + 5.0 * side, 7.2), 1.5, 1.2);
  }
}

QImage Frames() {
  const QImage& tiles = shell::ArtPicture(QString::fromLatin1(shell::kSokobanTilesArt));
  QImage frames(4 * kCellPx, kCellPx, QImage::Format_RGB32);
  QPainter p(&frames);
  struct Look {
    int side;
    bool fromBehind;
  };
  const Look looks[4] = {{-1, false}, {1, false}, {0, true}, {0, false}};  // left, right, up, down
  for (int f = 0; f < 4; ++f) {
    p.resetTransform();
    p.drawImage(QPoint(f * kCellPx, 0), tiles, QRect(kFloor * kCellPx, 0, kCellPx, kCellPx));
    p.translate(f * kCellPx, 0);
    DrawMan(p, looks[f].side, looks[f].fromBehind);
  }
  return frames;
}

}  // namespace

const QImage& ManFrames() {
  static const QImage frames = Frames();
  return frames;
}

}  // namespace sokoban
