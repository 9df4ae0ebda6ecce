// Draws the program's icon in the sizes a Linux desktop asks for, into a folder (data/icons):
// quendara_icon <folder>. The icon is a tile of the pack's blue with a playing card and a die on
// it; the smallest sizes keep only the die, which still reads at 16 pixels.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdio>

namespace {

constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr double kUnits = 256.0;  // everything is drawn on a 256-unit square, scaled to the size

void PaintTile(QPainter& p) {
  const QRectF tile(10, 10, 236, 236);
  QLinearGradient fill(tile.topLeft(), tile.bottomRight());
  fill.setColorAt(0, QColor(74, 142, 222));
  fill.setColorAt(1, QColor(26, 50, 118));
  p.setPen(QPen(QColor(18, 34, 84), 4));
  p.setBrush(fill);
  p.drawRoundedRect(tile, 46, 46);
  // Light from the upper left: a soft sheen over the top half.
  QLinearGradient sheen(0, 14, 0, 128);
  sheen.setColorAt(0, QColor(255, 255, 255, 90));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawRoundedRect(QRectF(16, 16, 224, 112), 40, 40);
}

void PaintShadow(QPainter& p, const QRectF& shape, double radius) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(shape.translated(6, 8), radius, radius);
}

QPainterPath Heart(const QPointF& centre, double w) {
  QPainterPath heart;
  const double x = centre.x(), y = centre.y();
  heart.moveTo(x, y + w * 0.45);
  heart.cubicTo(x - w * 0.9, y - w * 0.05, x - w * 0.45, y - w * 0.75, x, y - w * 0.3);
  heart.cubicTo(x + w * 0.45, y - w * 0.75, x + w * 0.9, y - w * 0.05, x, y + w * 0.45);
  return heart;
}

void PaintCard(QPainter& p) {
  p.save();
  p.translate(98, 104);
  p.rotate(-14);
  const QRectF card(-50, -70, 100, 140);
  PaintShadow(p, card, 12);
  QLinearGradient face(card.topLeft(), card.bottomRight());
  face.setColorAt(0, QColor(255, 255, 255));
  face.setColorAt(1, QColor(226, 230, 238));
  p.setPen(QPen(QColor(120, 128, 146), 2.5));
  p.setBrush(face);
  p.drawRoundedRect(card, 12, 12);
  QLinearGradient red(0, -30, 0, 30);
  red.setColorAt(0, QColor(236, 64, 64));
  red.setColorAt(1, QColor(170, 22, 34));
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  p.drawPath(Heart(QPointF(0, 4), 66));
  p.drawPath(Heart(QPointF(-32, -50), 18));
  p.restore();
}

// Pips on a 3 x 3 grid of the die's face, numbered 0..8 row by row.
void PaintDie(QPainter& p, const QPointF& centre, double side, double angle, std::initializer_list<int> pips) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF die(-side / 2, -side / 2, side, side);
  const double radius = side * 0.2;
  PaintShadow(p, die, radius);
  QLinearGradient ivory(die.topLeft(), die.bottomRight());
  ivory.setColorAt(0, QColor(255, 252, 240));
  ivory.setColorAt(1, QColor(222, 210, 180));
  p.setPen(QPen(QColor(110, 96, 70), side * 0.035));
  p.setBrush(ivory);
  p.drawRoundedRect(die, radius, radius);
  const double step = side * 0.28, pip = side * 0.2;
  for (int n : pips) {
    const QPointF at((n % 3 - 1) * step, (n / 3 - 1) * step);
    QRadialGradient dot(at - QPointF(pip * 0.15, pip * 0.15), pip * 0.6);
    dot.setColorAt(0, QColor(70, 76, 92));
    dot.setColorAt(1, QColor(16, 18, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    p.drawEllipse(at, pip / 2, pip / 2);
  }
  p.restore();
}

QImage DrawIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kUnits, size / kUnits);
  PaintTile(p);
  if (size <= 24) {
    PaintDie(p, QPointF(128, 128), 150, 0, size <= 16 ? std::initializer_list<int>{0, 4, 8}
                                                      : std::initializer_list<int>{0, 2, 4, 6, 8});
  } else {
    PaintCard(p);
    PaintDie(p, QPointF(170, 168), 100, 12, {0, 2, 4, 6, 8});
  }
  p.end();
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quendara_icon <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (int size : kSizes) {
    const QString name = folder.filePath(QStringLiteral("quendara_%1.png").arg(size));
    if (!DrawIcon(size).save(name, "PNG")) {
      std::fprintf(stderr, "quendara_icon: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}
