#include "shell/art/art_mine_numbers.h"

#include <QFont>
#include <QPainter>

#include "shell/art/art_painters.h"

namespace shell {
namespace {

constexpr QColor kGround(192, 192, 192);
constexpr QColor kDots(128, 128, 128);

QImage MineNumber(int n) {
  QImage image = art::Blank(kMineNumberSize, kMineNumberSize, kGround);
  QPainter p(&image);
  // The dotted edge the cells share with their right and lower neighbours.
  for (int i = 0; i < kMineNumberSize; i += 2) {
    image.setPixelColor(kMineNumberSize - 1, i, kDots);
    image.setPixelColor(i, kMineNumberSize - 1, kDots);
  }
  if (n > 0) {
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(MineNumberColour(n));
    p.drawText(QRect(0, 0, kMineNumberSize - 1, kMineNumberSize - 1), Qt::AlignCenter, QString::number(n));
  }
  return image;
}

}  // namespace

QString MineNumberName(int n) { return QStringLiteral("minesweeper/imgNumbers/%1").arg(n); }

QColor MineNumberColour(int n) {
  static const QColor colours[kMineNumberCount] = {kGround,          QColor(0, 0, 255),   QColor(0, 128, 0),
                                                   QColor(255, 0, 0), QColor(0, 0, 128),   QColor(128, 0, 0),
                                                   QColor(0, 128, 128), QColor(0, 0, 0), QColor(128, 128, 128)};
  return colours[n < 0 || n >= kMineNumberCount ? 0 : n];
}

namespace art {

void AddMineNumberArt(const ArtAdder& add) {
  for (int n = 0; n < kMineNumberCount; ++n) add(MineNumberName(n), [n] { return MineNumber(n); });
}

}  // namespace art

}  // namespace shell
