#include "games/race/senet/senet_view.h"

#include <QPainter>

#include "games/race/senet/senet_rules.h"
#include "shell/art/art.h"
#include "shell/art/art_path_arrows.h"

namespace senet {
namespace {

enum Arrow { kRight, kLeft, kDown };

// The arrow of each display position: along the top row, down at its end, back along the
// middle row, along the bottom row, and backwards on the water.
Arrow ArrowAt(int position) {
  if (position == 9 || position == 10) return kDown;
  if ((position >= 11 && position <= 19) || position == kWater) return kLeft;
  return kRight;
}

const QImage& ArrowPicture(Arrow arrow) {
  static const QImage pictures[3] = {
      QImage(shell::ArtPicture(QString::fromLatin1(shell::kPathArrowLeftArt))).mirrored(true, false),
      shell::ArtPicture(QString::fromLatin1(shell::kPathArrowLeftArt)),
      shell::ArtPicture(QString::fromLatin1(shell::kPathArrowDownArt)),
  };
  return pictures[arrow];
}

void PaintTextureField(QPainter& p, int size) {
  p.fillRect(0, 0, size, size, Qt::white);
  p.drawImage(QRect(0, 0, size, size), shell::ArtPicture(QStringLiteral("main/disko/2")));
}

}  // namespace

QImage SquarePicture(const SenetGame& game, int square) {
  QImage picture(kSquarePixels, kSquarePixels, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  PaintTextureField(p, kSquarePixels);
  const int piece = game.at(square);
  if (piece == kEmpty)
    p.drawImage(QRect(0, 0, kSquarePixels, kSquarePixels), ArrowPicture(ArrowAt(DisplayPosition(square))));
  else
    p.drawImage(QRect(3, 3, 25, 25), shell::ArtPicture(QStringLiteral("main/disko/%1").arg(piece)));
  if (IsProtected(square) || square == kWater) {
    // A band three pixels wide with a light edge inside, so that it stands out on the dark
    // texture at a glance.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(square == kWater ? QColor(0, 0, 255) : QColor(255, 0, 0), kBorderPixels, Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    const double inset = kBorderPixels / 2.0;
    p.drawRect(QRectF(inset, inset, kSquarePixels - kBorderPixels, kSquarePixels - kBorderPixels));
    p.setPen(QPen(QColor(255, 255, 255, 190), 1));
    p.drawRect(QRectF(kBorderPixels + 0.5, kBorderPixels + 0.5, kSquarePixels - 2 * kBorderPixels - 1,
                      kSquarePixels - 2 * kBorderPixels - 1));
  }
  return picture;
}

QImage SlotPicture(int side, bool filled) {
  QImage picture(kSlotPixels, kSlotPixels, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  PaintTextureField(p, kSlotPixels);
  if (filled) {
    p.drawImage(QRect(0, 0, kSlotPixels, kSlotPixels), shell::ArtPicture(QStringLiteral("main/disko/%1").arg(side)));
    return picture;
  }
  // An empty slot shows the ring of the place a piece will take: light on the dark texture, and
  // hollow, so that it is told from a black piece as from a white one.
  const QRectF place(2.5, 2.5, kSlotPixels - 5, kSlotPixels - 5);
  p.setBrush(QColor(255, 255, 255, 45));
  p.setPen(QPen(QColor(255, 255, 255, 235), 1.6));
  p.drawEllipse(place);
  return picture;
}

}  // namespace senet
