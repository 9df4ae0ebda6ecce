#include "games/sliding/wostrel/wostrel_board_art.h"

#include "games/sliding/wostrel/wostrel_rules.h"
#include "shell/art/art_lighting.h"
#include "shell/art/art_marbles.h"
#include "shell/art/art_painters.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace wostrel {
namespace {

constexpr QColor kFelt(0, 128, 0);
constexpr QColor kTrack(0, 64, 64);
constexpr shell::art::HoleShades kTrackHole{{0, 70, 70}, {0, 34, 36}, {0, 14, 16}, {150, 230, 210, 150}};

// A groove along the path: dark, with its lower-right wall catching the light.
void PaintGroove(QPainter& p, const QPainterPath& path, QColor dark, double width) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(170, 255, 170, 90), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path.translated(0.9, 1.1));
  p.setPen(QPen(dark, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void PaintDimple(QPainter& p, QPointF centre, double radius, const shell::art::HoleShades& shades) {
  shell::art::PaintMarbleHole(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), shades);
}

// The middle of a ball's place on a board picture whose corner lies at `corner` on its surface.
QPointF BallCentre(QPoint topLeft, QPoint corner) {
  return QPointF(topLeft - corner) + QPointF(kBallSide / 2.0, kBallSide / 2.0);
}

// A short steel bar standing between two places.
void PaintBar(QPainter& p, const QRectF& bar) {
  shell::art::SoftShadow(p, bar.translated(1.5, 2).adjusted(-1, 0, 1, 1), 0.8);
  QLinearGradient steel(bar.topLeft(), bar.topRight());
  steel.setColorAt(0, QColor(235, 235, 240));
  steel.setColorAt(0.45, QColor(150, 152, 160));
  steel.setColorAt(1, QColor(60, 62, 70));
  p.setPen(QPen(QColor(30, 30, 36), 0.8));
  p.setBrush(steel);
  p.drawRoundedRect(bar, bar.width() / 2, bar.width() / 2);
}

}  // namespace

QImage EightBoardPicture() {
  QImage image = shell::art::BlankTransparent(141, 141);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF square(1, 1, 139, 139);
  p.setPen(Qt::NoPen);
  QLinearGradient felt(square.topLeft(), square.bottomRight());
  felt.setColorAt(0, kFelt.lighter(135));
  felt.setColorAt(1, kFelt.darker(135));
  p.setBrush(felt);
  p.drawRoundedRect(square, 12, 12);
  // The edges: light green where the light falls, black away from it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 1.6));
  p.drawRoundedRect(square.adjusted(0.3, 0.3, -0.3, -0.3), 12, 12);
  p.setPen(QPen(QColor(150, 240, 150), 1.4));
  p.drawArc(QRectF(2, 2, 24, 24), 90 * 16, 90 * 16);
  p.drawLine(QPointF(14, 2.2), QPointF(127, 2.2));
  p.drawLine(QPointF(2.2, 14), QPointF(2.2, 127));

  // Cell centres at a pitch of 47 from one pixel inside the corner.
  const auto centre = [](int column, int row) { return QPointF(23.5 + 47 * column, 23.5 + 47 * row); };
  QPainterPath ring;
  ring.addRoundedRect(QRectF(centre(0, 0), centre(2, 2)), 16, 16);
  QPainterPath channel(centre(1, 0));
  channel.lineTo(centre(1, 2));
  PaintGroove(p, ring, QColor(0, 72, 0), 9);
  PaintGroove(p, channel, QColor(0, 72, 0), 9);
  for (int cell = 0; cell < 9; ++cell) PaintDimple(p, centre(cell % 3, cell / 3), 16, shell::art::kFeltHole);
  // The two bars between the centre and the places left and right of it.
  for (const double x : {47.0, 94.0}) PaintBar(p, QRectF(x - 2.6, 53, 5.2, 36));
  return image;
}

QImage NineBoardPicture() {
  QImage image = shell::art::BlankTransparent(223, 201);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF oval(1, 1, 221, 199);
  shell::art::SoftShadow(p, oval.translated(2, 3), 0.3);
  p.setPen(QPen(QColor(0, 50, 0), 1.4));
  p.setBrush(shell::art::LitRound(oval, kFelt, {140, 0.5, 150}, 0.7));
  p.drawEllipse(oval);

  const auto at = [](int place) {
    const auto i = static_cast<std::size_t>(place);
    return BallCentre(QPoint(placeX[i], placeY[i]), kNineBoardAt);
  };
  // The ring as a smooth curve through places 1 to 9 (a Catmull-Rom spline), then the V from
  // 9 up to the centre's lower place and down to 1, and the channel from the top down to it.
  std::vector<QPointF> ringPoints;
  for (int place = 1; place <= 9; ++place) ringPoints.push_back(at(place));
  QPainterPath ring(ringPoints.front());
  for (std::size_t i = 0; i + 1 < ringPoints.size(); ++i) {
    const QPointF before = ringPoints[i == 0 ? 0 : i - 1];
    const QPointF from = ringPoints[i];
    const QPointF to = ringPoints[i + 1];
    const QPointF after = ringPoints[std::min(i + 2, ringPoints.size() - 1)];
    ring.cubicTo(from + (to - before) / 6, to - (after - from) / 6, to);
  }
  ring.lineTo(at(0));
  ring.lineTo(at(1));
  QPainterPath channel(at(5));
  channel.lineTo(at(10));
  channel.lineTo(at(0));
  PaintGroove(p, ring, kTrack, 13);
  PaintGroove(p, channel, kTrack, 13);
  for (int place = 0; place < kMostPlaces; ++place) PaintDimple(p, at(place), 15, kTrackHole);
  return image;
}

}  // namespace wostrel
