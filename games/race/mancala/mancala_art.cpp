/*
 * Paints the Mancala pictures in code: the wooden board with its hollows, the bowls of beans laid
 * over them and the boxes behind the numbers. The board and the bowls are made on first use and
 * kept, so callers get references that stay valid; a number box is made anew for each call.
 * BowlPictureFor() turns a bean count into the index that BowlPicture() takes.
 */
#include "games/race/mancala/mancala_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

#include "games/race/mancala/mancala_rules.h"

namespace mancala {
namespace {

// Bowls and stores on the board, where the window lays its bean pictures.
constexpr std::array<QPoint, 14> kHollows{{{38, 80}, {112, 44}, {179, 44}, {247, 44}, {314, 44}, {380, 44},
                                          {448, 44}, {522, 80}, {104, 120}, {175, 120}, {245, 120},
                                          {316, 120}, {387, 120}, {458, 120}}};

const std::array<QColor, 5> kBeanColours{QColor(196, 48, 40), QColor(236, 190, 60), QColor(70, 150, 70),
                                         QColor(90, 110, 200), QColor(230, 236, 240)};

// The colour number wraps round the five colours, so any running number will do. The shadow is
// painted first and reaches about a pixel further right and below than the bean, which leaves a
// thin dark rim there.
void PaintBean(QPainter& p, QPointF centre, int colour) {
  const QColor c = kBeanColours[std::size_t(colour) % kBeanColours.size()];
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(QRectF(centre.x() - 5.0, centre.y() - 3.2, 11.6, 9.0));
  QRadialGradient bean(centre + QPointF(-2, -2), 7);
  bean.setColorAt(0, c.lighter(170));
  bean.setColorAt(0.45, c);
  bean.setColorAt(1, c.darker(150));
  p.setBrush(bean);
  p.drawEllipse(QRectF(centre.x() - 5.6, centre.y() - 4.2, 11.2, 8.6));
}

// Bean places inside a 60 x 72 bowl: a ring of up to 10, and a heap rising from the middle.
QPointF BeanPlace(int k) {
  static constexpr std::array<QPointF, 9> ring{{{30, 36}, {20, 27}, {40, 27}, {20, 46}, {40, 46},
                                              {30, 17}, {30, 55}, {16, 36}, {44, 36}}};
  // The first nine beans have fixed places; later ones turn 2.4 radians (about 137 degrees) each,
  // so neighbours land apart, and rise 0.6 pixels per bean. Bean 9 has radius 5 + 1 * 4.5 = 9.5
  // and lands near (23, 39.6).
  if (k < 9) return ring[std::size_t(k)];
  const double a = k * 2.4;
  const double r = 5 + (k % 4) * 4.5;
  return {30 + r * std::cos(a) * 0.8, 36 + r * std::sin(a) - (k - 9) * 0.6};
}

QImage MakeBowl(int n) {
  QImage picture(kBowlSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before beans are painted with soft
  // edges.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // Up to 10 the beans can be counted; any higher picture shows a heap of 13.
  const int beans = n <= 10 ? n : 13;
  // Steps of 3 go through all five colours before one repeats, and k / 5 shifts the next round by
  // one: beans 0 to 4 get 0, 3, 1, 4, 2 and bean 5 gets 1.
  for (int k = 0; k < beans; ++k) PaintBean(p, BeanPlace(k), k * 3 + (k / 5));
  return picture;
}

}  // namespace

// The light centre lies towards the lower right, so the upper left wall looks deeper. The
// painter's pen and brush are left changed.
void PaintHollow(QPainter& p, const QRectF& r) {
  QRadialGradient hollow(r.center() + QPointF(r.width() * 0.12, r.height() * 0.14), r.width() * 0.62);
  hollow.setColorAt(0, QColor(150, 96, 52));
  hollow.setColorAt(0.7, QColor(104, 62, 30));
  hollow.setColorAt(1, QColor(62, 34, 14));
  p.setPen(QPen(QColor(232, 190, 130, 160), 1.2));
  p.setBrush(hollow);
  p.drawEllipse(r);
}

const QImage& BoardPicture() {
  static const QImage board = [] {
    QImage picture(kBoardPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF wood(22, 36, 580, 166);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(wood.translated(3, 4), 40, 40);
    QLinearGradient grain(wood.topLeft(), wood.bottomRight());
    grain.setColorAt(0, QColor(222, 170, 104));
    grain.setColorAt(0.5, QColor(190, 128, 66));
    grain.setColorAt(1, QColor(140, 86, 40));
    p.setPen(QPen(QColor(96, 56, 24), 2));
    p.setBrush(grain);
    p.drawRoundedRect(wood, 40, 40);
    p.setPen(QPen(QColor(255, 226, 170, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(wood.adjusted(4, 4, -4, -4), 36, 36);
    for (std::size_t i = 0; i < kHollows.size(); ++i) {
      // Entries 0 and 7 of kHollows are the stores. From a 60 x 72 cell a store grows to 64 x 132
      // and a bowl shrinks to 56 x 64, both around the cell's centre.
      const bool store = i == 0 || i == 7;
      const QRectF cell(kHollows[i], kBowlSize);
      PaintHollow(p, store ? cell.adjusted(-2, -30, 2, 30) : cell.adjusted(2, 4, -2, -4));
    }
    return picture;
  }();
  return board;
}

// The first call makes all the pictures. The index is not checked, so n must be from 0 to
// kBowlPictures - 1.
const QImage& BowlPicture(int n) {
  static const std::array<QImage, kBowlPictures> bowls = [] {
    std::array<QImage, kBowlPictures> made;
    for (int n = 0; n < kBowlPictures; ++n) made[std::size_t(n)] = MakeBowl(n);
    return made;
  }();
  return bowls[std::size_t(n)];
}

// Above 10 the pictures 10 and 11 alternate, so a full bowl still changes with each bean: 11 gives
// 11, 12 gives 10, 13 gives 11. The count must not be negative, as it is passed through as an
// index.
int BowlPictureFor(int count) { return count <= 10 ? count : 10 + count % 2; }

QImage NumberBox(bool store) {
  QImage picture(kNumberSize, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  QLinearGradient fade(0, 0, 0, kNumberSize.height());
  fade.setColorAt(0, store ? QColor(0, 255, 0) : QColor(128, 128, 128));
  fade.setColorAt(1, Qt::white);
  // The opaque fade covers the whole picture, so no clearing is needed first.
  p.fillRect(picture.rect(), fade);
  p.setPen(QColor(60, 60, 60));
  // An outline one pixel wide reaches one pixel past its rectangle's size, so the rectangle is
  // made smaller to keep the right and bottom edges inside.
  p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  return picture;
}

}  // namespace mancala
