/*
 * Paints Tomsvell's pictures with QPainter. Draw makes the picture for one code, mostly a bevelled
 * tile with arrowheads, chevrons or a cross on it. BoxPicture and BallPicture draw on first use
 * and then hand out the same stored images. HelpScreen paints a new image at each call and takes
 * its boxes from BoxPicture, so a change in Draw shows in the help as well.
 */
#include "games/levels/tomsvell/tomsvell_art.h"

#include "games/levels/tomsvell/tomsvell_rules.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace tomsvell {
namespace {

// The half-pixel offset sets a pen of width 1 on whole pixels: the outline covers pixels 0 and 30
// without blurring.
constexpr QRectF kBox(0.5, 0.5, kBoxPx - 1, kBoxPx - 1);

// A bevelled tile lit from the upper left.
void Tile(QPainter& p, QColor base) {
  QLinearGradient shade(0, 0, kBoxPx, kBoxPx);
  shade.setColorAt(0, base.lighter(150));
  shade.setColorAt(1, base.darker(150));
  p.setPen(QPen(base.darker(220), 1));
  p.setBrush(shade);
  p.drawRoundedRect(kBox, 5, 5);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.2));
  p.drawLine(QPointF(4, 2.5), QPointF(kBoxPx - 5, 2.5));
  p.drawLine(QPointF(2.5, 4), QPointF(2.5, kBoxPx - 5));
}

// An arrowhead from the centre towards (dx, dy), its tip `reach` pixels out.
void Arrowhead(QPainter& p, Step way, double reach, QColor color) {
  // The way has to be a unit step; side stands at right angles to it. To the right with a reach of
  // 12 the tip is at x = 27.5 and the base at x = 20.5, running from y = 9.5 to 21.5.
  const QPointF c(kBoxPx / 2.0, kBoxPx / 2.0), d(way.dx, way.dy), side(-way.dy, way.dx);
  const QPointF tip = c + d * reach, back = c + d * (reach - 7);
  QPolygonF head{tip, back + side * 6, back - side * 6};
  p.setPen(QPen(color.darker(200), 1));
  p.setBrush(color);
  p.drawPolygon(head);
}

constexpr std::array<Step, 4> kWays{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

QImage Draw(int code) {
  QImage image(kBoxPx, kBoxPx, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(34, 40, 56));  // the empty cell, and the ground beneath every box
  if (code == kEmpty) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor light(250, 246, 226);
  // The range test needs the slider codes to follow one another, with kSliderVertical first and
  // kSliderFree last.
  if (code >= kSliderVertical && code <= kSliderFree) {
    Tile(p, QColor(196, 142, 72));
    for (const Step& way : kWays) {
      const bool vertical = way.dx == 0;
      // A slider shows arrowheads only on its own axis; kSliderFree passes both tests and gets all
      // four.
      if ((code == kSliderVertical && !vertical) || (code == kSliderHorizontal && vertical)) continue;
      Arrowhead(p, way, 12, light);
    }
  } else if (code == kBlocker) {
    Tile(p, QColor(110, 116, 128));
    p.setPen(QPen(QColor(60, 64, 74), 1.5));
    p.drawLine(QPointF(9, 9), QPointF(22, 22));
    p.drawLine(QPointF(22, 9), QPointF(9, 22));
  } else if (IsPusher(code)) {
    Tile(p, QColor(180, 52, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 24, 24));
    p.drawEllipse(QPointF(15.5, 15.5), 4, 4);
    Arrowhead(p, PointOf(code), 13, QColor(255, 214, 120));
  } else if (IsZapper(code)) {
    Tile(p, QColor(60, 120, 200));
    const Step way = PointOf(code);
    const QPointF c(15.5, 15.5), d(way.dx, way.dy), side(-way.dy, way.dx);
    p.setPen(QPen(QColor(220, 240, 255), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Each tip lies 6 pixels past its value: pointing right, the tips come at x = 15.5 and 23.5,
    // with the arms' ends 6 pixels behind them.
    for (double at : {-6.0, 2.0}) {  // a double chevron: it throws the ball on
      const QPointF tip = c + d * (at + 6);
      p.drawPolyline(QPolygonF{tip - d * 6 + side * 7, tip, tip - d * 6 - side * 7});
    }
  } else {
    // Selectors: a frame, crossed when it blocks the ball.
    p.setPen(QPen(QColor(60, 170, 90), 3.0));
    p.setBrush(QColor(60, 170, 90, 50));
    p.drawRoundedRect(QRectF(2.5, 2.5, kBoxPx - 5, kBoxPx - 5), 4, 4);
    if (code == kSelectorCrossed) {
      p.setPen(QPen(QColor(60, 170, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(7, 7), QPointF(24, 24));
      p.drawLine(QPointF(24, 7), QPointF(7, 24));
    }
  }
  return image;
}

// The text starts 5 pitches and 6 pixels right of x however many boxes there are, so the rules
// line up; with x = 24 that is 205. Up to five boxes fit before it. The pen colour set for the
// text stays on p after the call.
void Rule(QPainter& p, int x, int y, std::initializer_list<int> codes, const char* text) {
  int at = x;
  for (int code : codes) {
    p.drawImage(at, y, BoxPicture(code));
    at += kPitchPx;
  }
  p.setPen(QColor(230, 234, 244));
  p.drawText(QRect(x + 5 * kPitchPx + 6, y - 4, 300, kBoxPx + 8), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
             QString::fromLatin1(text));
}

}  // namespace

const QImage& BoxPicture(int code) {
  // The array is filled on the first call and lives until the program ends, so the returned
  // references stay valid.
  static const std::array<QImage, kCodeCount> pictures = [] {
    std::array<QImage, kCodeCount> all;
    for (int code = 0; code < kCodeCount; ++code) all[static_cast<std::size_t>(code)] = Draw(code);
    return all;
  }();
  // A code out of range gets the empty cell's picture instead of reading past the array.
  return pictures[static_cast<std::size_t>(code >= 0 && code < kCodeCount ? code : kEmpty)];
}

const QImage& BallPicture() {
  static const QImage ball = [] {
    QImage image(kBallPx, kBallPx, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing them keeps the corners around the ball
    // see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shine(QPointF(10, 9), 20, QPointF(9, 8));
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(0.6, QColor(222, 226, 236));
    shine.setColorAt(1, QColor(140, 146, 164));
    p.setPen(QPen(QColor(90, 96, 112), 1));
    p.setBrush(shine);
    p.drawEllipse(QRectF(1, 1, kBallPx - 2, kBallPx - 2));
    return image;
  }();
  return ball;
}

QImage HelpScreen(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, size.height());
  back.setColorAt(0, QColor(58, 66, 92));
  back.setColorAt(1, QColor(24, 28, 42));
  p.fillRect(image.rect(), back);
  // The frame around the field, open above column 8: the exit.
  const QRect field(8, 16, kColumns * kPitchPx - 4, kRows * kPitchPx - 4);
  // With kExitColumn at 8 the box of that column starts at x = 253, and the gap runs from 251 to
  // 286. The 4-pixel pen with its square caps reaches 2 pixels into it from both sides, which
  // leaves 31 pixels, a box's width.
  const int gapLeft = field.left() + (kExitColumn - 1) * kPitchPx - 2, gapRight = gapLeft + kPitchPx;
  p.setPen(QPen(QColor(170, 180, 206), 4, Qt::SolidLine, Qt::SquareCap));
  const QRect frame = field.adjusted(-4, -4, 4, 4);
  p.drawPolyline(QPolygon{QPoint(gapLeft, frame.top()), frame.topLeft(), frame.bottomLeft(), frame.bottomRight(),
                          frame.topRight(), QPoint(gapRight, frame.top())});
  p.setPen(QColor(255, 232, 150));
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(gapLeft - 20, 0, kPitchPx + 40, 12), Qt::AlignCenter, QStringLiteral("EXIT"));
  font.setBold(false);
  font.setPixelSize(12);
  p.setFont(font);
  const int x = 24;
  Rule(p, x, 34, {kSliderVertical, kSliderHorizontal, kSliderFree}, "Sliders slide in the directions of their arrowheads.");
  Rule(p, x, 92, {kBlocker}, "Blockers do not slide at all.");
  Rule(p, x, 150, {kPusherUp, kPusherDown, kPusherLeft, kPusherRight}, "Pushers exert a constant force in the directions they point.");
  Rule(p, x, 208, {kZapperUp, kZapperDown, kZapperLeft, kZapperRight}, "Zappers move the ball forward when it pushes them from behind.");
  Rule(p, x, 266, {kSelectorOpen, kSelectorCrossed}, "Selectors can only be pushed through other boxes.");
  p.drawImage(x + 2, 318, BallPicture());
  // Drawn in the pen colour that the last Rule left and in the 12-pixel font.
  p.drawText(QRect(x + 5 * kPitchPx + 6, 318, 240, kBallPx), Qt::AlignVCenter | Qt::AlignLeft,
             QStringLiteral("Your white ball: arrow keys."));
  return image;
}

}  // namespace tomsvell
