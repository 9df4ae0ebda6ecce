// The pieces of the drawn title bars: the bar, its caps and its round buttons.
#include "shell/art/art_painters.h"

#include "shell/art/art_lettering.h"
#include "shell/art/art_lighting.h"
#include "shell/art/pack_fonts.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace shell::art {
namespace {

// Every piece is this many pixels high and the buttons are this wide too. Coordinates further
// down, such as the disc from 1.5 to 18.5, are written out for 20 and do not follow a change here.
constexpr int kBar = 20;

// The bar is light, so that the black caption with its white shadow reads well on it.
void BarBackground(QPainter& p, int width) {
  QLinearGradient g(0, 0, 0, kBar);
  // The stops at 0.5 and 0.51 make a step, not a blend: row 9 has its centre at 0.475 and row 10
  // at 0.525, so the break falls cleanly between them.
  g.setColorAt(0, QColor(246, 249, 252));
  g.setColorAt(0.5, QColor(222, 230, 240));
  g.setColorAt(0.51, QColor(206, 217, 230));
  g.setColorAt(1, QColor(186, 200, 218));
  p.fillRect(QRect(0, 0, width, kBar), g);
  p.fillRect(QRect(0, 0, width, 1), QColor(255, 255, 255));
  p.fillRect(QRect(0, kBar - 1, width, 1), QColor(120, 138, 160));
}

// The colour depends only on the row, so pieces of different widths join without a seam.
QImage OnBar(int width) {
  QImage image = Blank(width, kBar, Qt::white);
  QPainter p(&image);
  BarBackground(p, width);
  return image;
}

void GlossyDisc(QPainter& p, const QRectF& disc, QColor base) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(base.darker(250), 1));
  // The glow sits 2 pixels below the disc's centre, which leaves the upper part darker for the
  // gloss to show on.
  QRadialGradient body(disc.center() + QPointF(0, 2), disc.width() * 0.7);
  body.setColorAt(0, base.lighter(160));
  body.setColorAt(1, base);
  p.setBrush(body);
  p.drawEllipse(disc);
  QLinearGradient gloss(0, disc.top(), 0, disc.center().y());
  gloss.setColorAt(0, QColor(255, 255, 255, 150));
  gloss.setColorAt(1, QColor(255, 255, 255, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawEllipse(QRectF(disc.left() + 2.5, disc.top() + 1, disc.width() - 5, disc.height() * 0.5));
}

}  // namespace

// One column holds the whole pattern, since nothing in it changes from left to right.
QImage TitleBack() { return OnBar(1); }

QImage TitleRight() {
  QImage image = OnBar(3);
  QPainter p(&image);
  // Column 2 is the dark outer edge, column 1 softens it, and column 0 stays plain to meet the
  // bar.
  p.fillRect(QRect(2, 0, 1, kBar), QColor(110, 128, 150));
  p.fillRect(QRect(1, 0, 1, kBar), QColor(170, 186, 206));
  return image;
}

QImage TitleLeft() {
  QImage image = OnBar(59);
  QPainter p(&image);
  p.fillRect(QRect(0, 0, 1, kBar), QColor(110, 128, 150));
  p.setRenderHint(QPainter::Antialiasing);
  // The pack's little emblem: three of its balls in a row.
  const QColor colours[3] = {QColor(30, 90, 230), QColor(245, 140, 30), QColor(40, 170, 60)};
  // The balls start at x = 7, 22 and 37, with 2 pixels between them, and are centred on row 10.
  for (int i = 0; i < 3; ++i) ShadedBall(p, QRectF(7 + i * 15, 3.5, 13, 13), colours[i]);
  return image;
}

QImage TitleButton(QChar letter) {
  QImage image = OnBar(kBar);
  QPainter p(&image);
  GlossyDisc(p, QRectF(1.5, 1.5, 17, 17), QColor(28, 30, 34));
  QFont font = PackFont(8.25, true);
  // The pixel size replaces the point size asked for above, so the letter fits the disc whatever
  // the screen's resolution.
  font.setPixelSize(12);
  DrawLettering(p, QRectF(0, 0.5, 20, 20), QString(letter), font, QColor(176, 236, 40));
  return image;
}

QImage MinimiseButton() {
  QImage image = OnBar(kBar);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(130, 95, 0), 1));
  p.setBrush(LitFromAbove(11, 16, QColor(255, 236, 110), QColor(235, 180, 0)));
  p.drawRoundedRect(QRectF(4.5, 11.5, 11, 4.5), 2, 2);
  return image;
}

QImage ExitButton() {
  QImage image = OnBar(kBar);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The wide dark stroke must come first: the narrower red one then leaves a rim of (4.6 - 3.0) /
  // 2 = 0.8 pixels on each side.
  for (const auto& [pen, colour] : {std::pair{4.6, QColor(130, 0, 0)}, std::pair{3.0, QColor(232, 40, 36)}}) {
    p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 5.5), QPointF(5.5, 14.5));
  }
  p.setPen(QPen(QColor(255, 160, 150, 200), 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.8, 5.2), QPointF(9.6, 9.0));
  p.drawLine(QPointF(14.2, 5.2), QPointF(10.4, 9.0));
  return image;
}

}  // namespace shell::art
