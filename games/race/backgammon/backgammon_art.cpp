/*
 * Paints the backgammon pictures in code: half a board with its twelve points, the round pieces
 * and the flat tray pieces. HalfBoard paints a new image at each call, while PiecePicture and
 * TrayPicture paint their whole set at the first call and then return references into it, which
 * stay valid until the program ends. Both sets take their side colours from one table.
 */
#include "games/race/backgammon/backgammon_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

#include "shell/art/art_painters.h"

namespace backgammon {
namespace {

constexpr QColor kBrown(120, 62, 18), kOrange(246, 190, 112), kOlive(128, 132, 58);
constexpr QColor kPieceColours[2] = {{40, 150, 60}, {236, 200, 40}};

// The base is 36 pixels wide inside a 38-pixel slot, leaving a pixel free on either side. The tip
// may lie above or below the edge, so one routine serves both rows.
void Point(QPainter& p, double left, double edge, double tip, QColor colour) {
  QPainterPath path;
  path.moveTo(left + 1, edge);
  path.lineTo(left + 37, edge);
  path.lineTo(left + 19, tip);
  path.closeSubpath();
  QLinearGradient light(left, edge, left + 38, tip);
  light.setColorAt(0, colour.lighter(118));
  light.setColorAt(1, colour.darker(118));
  p.setPen(QPen(colour.darker(150), 0.8));
  p.setBrush(light);
  p.drawPath(path);
}

QImage MakePiece(int side, int number) {
  QImage image = shell::art::BlankTransparent(38, 36);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = kPieceColours[side];
  p.setPen(Qt::NoPen);
  // The shadow goes first, a little right of and below the body, so that the body covers all but
  // its rim.
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QRectF(3.5, 3.5, 33, 31));
  QRadialGradient body(QPointF(13, 11), 24);
  body.setColorAt(0, base.lighter(150));
  body.setColorAt(0.6, base);
  body.setColorAt(1, base.darker(150));
  p.setPen(QPen(base.darker(220), 1));
  p.setBrush(body);
  p.drawEllipse(QRectF(2, 1.5, 33, 31));
  p.setPen(QPen(base.darker(130), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(8, 7, 21, 19));
  // A lone piece stays bare; the number is centred on the body's box, not the image, which also
  // has room for the shadow.
  if (number > 1) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(side == 0 ? QColor(250, 250, 240) : QColor(70, 50, 10));
    p.drawText(QRectF(2, 1.5, 33, 31), Qt::AlignCenter, QString::number(number));
  }
  return image;
}

QImage MakeTray(int kind) {
  QImage image = shell::art::BlankTransparent(38, 12);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (kind == 0) {
    p.setPen(QPen(QColor(90, 44, 6), 1));
    p.setBrush(QColor(135, 70, 8));
    p.drawRoundedRect(QRectF(3.5, 1.5, 31, 9), 2, 2);
    return image;
  }
  // Kinds 1 and 2 are sides 0 and 1; kind 0, handled above, has no side colour.
  const QColor base = kPieceColours[kind - 1];
  QLinearGradient side(0, 1, 0, 11);
  side.setColorAt(0, base.lighter(145));
  side.setColorAt(0.5, base);
  side.setColorAt(1, base.darker(160));
  p.setPen(QPen(base.darker(220), 1));
  p.setBrush(side);
  p.drawRoundedRect(QRectF(2.5, 1.5, 33, 9), 3, 3);
  return image;
}

}  // namespace

QImage HalfBoard() {
  QImage image = shell::art::BlankTransparent(kHalfBoardSize.width(), kHalfBoardSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient felt(0, 0, 229, 397);
  felt.setColorAt(0, kBrown.lighter(125));
  felt.setColorAt(1, kBrown.darker(115));
  p.fillRect(image.rect(), felt);
  // Six slots of 38 pixels from x = 1 end at 229. Facing points swap colours: the first is orange
  // above and olive below.
  for (int k = 0; k < 6; ++k) {
    const double left = 1 + 38 * k;
    Point(p, left, 1, 180, k % 2 == 0 ? kOrange : kOlive);
    Point(p, left, 396, 217, k % 2 == 0 ? kOlive : kOrange);
  }
  p.setPen(QPen(QColor(60, 30, 6), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, 228, 396));
  return image;
}

const QImage& PiecePicture(int side, int number) {
  // Painted at the first call, not at program start, because drawing text needs the Qt application
  // object to exist.
  static const std::array<QImage, 6> pieces{MakePiece(0, 1), MakePiece(0, 2), MakePiece(0, 3),
                                            MakePiece(1, 1), MakePiece(1, 2), MakePiece(1, 3)};
  // Side 1 with number 5 gives 3 + 3 - 1 = 5, the last picture; numbers below 1 show the bare
  // piece.
  return pieces[(side == 1 ? 3 : 0) + std::clamp(number, 1, 3) - 1];
}

const QImage& TrayPicture(int kind) {
  static const std::array<QImage, 3> trays{MakeTray(0), MakeTray(1), MakeTray(2)};
  // Kinds out of range take the nearest picture: -1 gives 0 and 5 gives 2.
  return trays[std::clamp(kind, 0, 2)];
}

}  // namespace backgammon
