#include "shell/art/art_abalone.h"

#include "shell/art/art_lighting.h"
#include "shell/art/art_marbles.h"
#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace shell {
namespace {

constexpr double kPitchX = 29;
constexpr double kPitchY = 26;
constexpr double kFirstLeft = -21;  // the left of cell (0, 0), were it a cell
constexpr double kFirstTop = 49;

// The marble in a cell picture sits a little up and left of the middle, leaving room for its shadow.
const QRectF kBall(2.75, 1.25, 23, 23);
const QRectF kDimple(5, 3.5, 19, 19);

const art::HoleShades kWoodHole{{112, 72, 38}, {70, 42, 20}, {44, 24, 10}, {255, 236, 200, 170}};
const art::HoleShades kTrayHole{{70, 44, 26}, {40, 24, 12}, {22, 12, 4}, {230, 200, 160, 150}};

const QColor kMaple(206, 160, 98);
const QColor kWalnut(74, 46, 28);

QPointF CellCentre(int x, int y) {
  return {kFirstLeft + kPitchX * x + kPitchX / 2 * y + kPitchX / 2, kFirstTop + kPitchY * y + kPitchY / 2};
}

QColor Glass(int player) { return MarbleGlass(player == 0 ? kRedMarble : kBlueMarble); }

QImage CellPicture(const std::function<void(QPainter&)>& draw) {
  QImage image = art::BlankTransparent(kAbaloneCellSize.width(), kAbaloneCellSize.height());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return image;
}

void Marble(QPainter& p, int player) {
  art::PaintMarbleHole(p, kDimple, kWoodHole);
  art::PaintMarble(p, kBall, Glass(player), {1.5, 2.5});
}

// A light mark over the marble with a dark edge, so that it reads on red and blue glass alike.
void Mark(QPainter& p, const QPainterPath& shape, bool filled) {
  p.save();
  p.translate(kBall.center());
  if (filled) {
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawPath(shape);
  } else {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 245), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shape);
  }
  p.restore();
}

QImage SelectedMarble(int player) {
  return CellPicture([player](QPainter& p) {
    Marble(p, player);
    QPainterPath cross;
    cross.moveTo(-4.5, -4.5);
    cross.lineTo(4.5, 4.5);
    cross.moveTo(4.5, -4.5);
    cross.lineTo(-4.5, 4.5);
    Mark(p, cross, false);
  });
}

QImage ArrowMarble(int player, int direction) {
  return CellPicture([player, direction](QPainter& p) {
    Marble(p, player);
    QPolygonF arrow({{-7, -1.7}, {1, -1.7}, {1, -5.2}, {8, 0}, {1, 5.2}, {1, 1.7}, {-7, 1.7}});
    QPainterPath path;
    path.addPolygon(arrow);
    path.closeSubpath();
    // Direction 1 points down and right on screen: a sixth of a turn clockwise from the right.
    path = QTransform().rotate(60.0 * direction).map(path);
    Mark(p, path, true);
  });
}

QImage TrayPlace() {
  return CellPicture([](QPainter& p) {
    const QRectF cup(1.5, 0.5, 26, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(art::LitFromAbove(cup.top(), cup.bottom(), kWalnut.darker(130), kWalnut.darker(105)));
    p.drawRoundedRect(cup, 7, 7);
    // Sunk into the table: shade along the upper left, light along the lower right.
    p.setBrush(Qt::NoBrush);
    QLinearGradient edge(cup.topLeft(), cup.bottomRight());
    edge.setColorAt(0, QColor(0, 0, 0, 150));
    edge.setColorAt(0.5, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(255, 230, 190, 110));
    p.setPen(QPen(QBrush(edge), 1.2));
    p.drawRoundedRect(cup.adjusted(0.6, 0.6, -0.6, -0.6), 6.5, 6.5);
    art::PaintMarbleHole(p, kDimple, kTrayHole);
  });
}

// A polygon whose corners are rounded off with the given radius.
QPainterPath RoundedPolygon(const QPolygonF& corners, double radius) {
  QPainterPath path;
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) {
    const QPointF prev = corners[(i + n - 1) % n], at = corners[i], next = corners[(i + 1) % n];
    const auto toward = [&](QPointF to) {
      const QPointF d = to - at;
      return at + d * (radius / std::hypot(d.x(), d.y()));
    };
    if (i == 0) path.moveTo(toward(prev));
    else path.lineTo(toward(prev));
    path.quadTo(at, toward(next));
  }
  path.closeSubpath();
  return path;
}

// The hexagon through the corner cells' centres, pushed out by `margin`.
QPolygonF Hexagon(double margin) {
  const QPointF centre = CellCentre(4, 4);
  constexpr std::array<std::array<int, 2>, 6> kCorners{{{4, 0}, {8, 0}, {8, 4}, {4, 8}, {0, 8}, {0, 4}}};
  QPolygonF polygon;
  for (const auto& [x, y] : kCorners) {
    const QPointF d = CellCentre(x, y) - centre;
    polygon << centre + d * (1 + margin / std::hypot(d.x(), d.y()));
  }
  return polygon;
}

// Wood with its grain running across, lighter and darker bands warped by a slow noise.
QImage Wood(QColor base, std::uint32_t seed, double bands) {
  QImage image = art::Blank(kAbaloneBoardSize.width(), kAbaloneBoardSize.height(), base);
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double warp = art::SmoothNoise(x, y * 3.0, 48, w, h * 3, seed);
      const double band = 0.5 + 0.5 * std::sin(y * bands + warp * 10.0);
      const double fine = art::Noise(x / 3, y, seed + 1) - 0.5;
      const double shade = 0.86 + 0.16 * band * band + 0.05 * fine;
      line[x] = qRgb(std::min(255, int(base.red() * shade)), std::min(255, int(base.green() * shade)),
                     std::min(255, int(base.blue() * shade)));
    }
  }
  return image;
}

// The raised maple plate on the walnut table, with a groove around its field of cells.
QImage Board(const QPainterPath& plate, const QPainterPath& groove) {
  QImage image = Wood(kWalnut, 71, 0.19);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF all(image.rect());
  // The table: lit from the upper left, falling off to the far corner.
  QRadialGradient table(art::LitSpot(all), all.width() * 1.1);
  table.setColorAt(0, QColor(255, 235, 200, 40));
  table.setColorAt(1, QColor(0, 0, 0, 110));
  p.fillRect(all, table);

  // Its shadow on the table, soft towards the lower right.
  for (int i = 6; i >= 1; --i) {
    p.setPen(QPen(QColor(0, 0, 0, 16), 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 20));
    p.drawPath(plate.translated(3, 5));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(Wood(kMaple, 29, 0.23)));
  p.drawPath(plate);
  p.save();
  p.setClipPath(plate);
  const QRectF bounds = plate.boundingRect();
  p.fillRect(bounds, art::LitFromAbove(bounds.top(), bounds.bottom(), QColor(255, 245, 220, 60), QColor(60, 30, 0, 60)));
  QRadialGradient glow(art::LitSpot(bounds), bounds.width() * 0.6);
  glow.setColorAt(0, QColor(255, 250, 235, 70));
  glow.setColorAt(1, QColor(255, 250, 235, 0));
  p.fillRect(bounds, glow);
  // The raised rim: lit along the upper left, in shade along the lower right.
  QLinearGradient rim(bounds.topLeft(), bounds.bottomRight());
  rim.setColorAt(0, QColor(255, 248, 225, 200));
  rim.setColorAt(0.5, QColor(255, 248, 225, 0));
  rim.setColorAt(0.51, QColor(40, 18, 0, 0));
  rim.setColorAt(1, QColor(40, 18, 0, 190));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(rim), 5));
  p.drawPath(plate);
  p.restore();
  p.setPen(QPen(QColor(40, 20, 4, 170), 1.0));
  p.drawPath(plate);
  p.setPen(QPen(QColor(70, 40, 14, 150), 1.4));
  p.drawPath(groove);
  p.setPen(QPen(QColor(255, 240, 210, 110), 1.0));
  p.drawPath(groove.translated(0.9, 1.1));
  return image;
}

QImage HexBoard() { return Board(RoundedPolygon(Hexagon(22), 16), RoundedPolygon(Hexagon(14), 10)); }

// A square plate around the 7 x 7 cells of kSquareBoardGrid.
QImage SquareBoard() {
  const QRectF centres(QPointF(kSquareGridLeft + 14.5, kSquareGridTop + 13), QSizeF(6 * kSquareGridPitch, 6 * kSquareGridPitch));
  const auto around = [&](double margin, double radius) {
    QPainterPath path;
    path.addRoundedRect(centres.adjusted(-margin, -margin, margin, margin), radius, radius);
    return path;
  };
  return Board(around(36, 16), around(28, 10));
}

bool HasPicture(int index) { return (index >= 0 && index <= 5) || (index >= 30 && index <= 35) || (index >= 40 && index <= 45); }

}  // namespace

QString AbalonePictureName(int index) { return HasPicture(index) ? QStringLiteral("abalone/pA/%1").arg(index) : QString(); }

QRect AbaloneCellPlace(int x, int y) {
  return {int(kFirstLeft) + int(kPitchX) * x + int(kPitchX) * y / 2, int(kFirstTop) + int(kPitchY) * y,
          kAbaloneCellSize.width(), kAbaloneCellSize.height()};
}

namespace art {

void AddAbaloneArt(const ArtAdder& add) {
  add(AbaloneBoardName(), HexBoard);
  add(SquareBoardName(), SquareBoard);
  add(AbalonePictureName(0), [] { return CellPicture([](QPainter& p) { PaintMarbleHole(p, kDimple, kWoodHole); }); });
  for (int player = 0; player < 2; ++player) {
    add(AbalonePictureName(1 + player), [player] { return CellPicture([player](QPainter& p) { Marble(p, player); }); });
  }
  for (int player = 0; player < 2; ++player) add(AbalonePictureName(3 + player), [player] { return SelectedMarble(player); });
  add(AbalonePictureName(5), TrayPlace);
  for (int player = 0; player < 2; ++player)
    for (int d = 0; d < 6; ++d)
      add(AbalonePictureName(10 * (player + 3) + d), [player, d] { return ArrowMarble(player, d); });
}

}  // namespace art
}  // namespace shell
