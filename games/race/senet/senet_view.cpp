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
    p.setPen(square == kWater ? QColor(0, 0, 255) : QColor(255, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kSquarePixels - 1, kSquarePixels - 1);
  }
  return picture;
}

QImage SlotPicture(int side, bool filled) {
  QImage picture(kSlotPixels, kSlotPixels, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  PaintTextureField(p, kSlotPixels);
  if (filled) p.drawImage(QRect(0, 0, kSlotPixels, kSlotPixels), shell::ArtPicture(QStringLiteral("main/disko/%1").arg(side)));
  return picture;
}

}  // namespace senet
