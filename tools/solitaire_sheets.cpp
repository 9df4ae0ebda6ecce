// Draws Solitaire's six picture sheets into a folder (data/solitaire): the blank face, the
// backs, the pips, the corner indices, the court pictures and the foundation outlines, each in
// the layout the game cuts them by. Every masked picture is drawn on black with its mask
// beside it, white where the table shows through; the edges are soft in both, so that the
// game can read picture and mask together as one anti-aliased picture.
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cstdio>
#include <functional>

namespace {

constexpr int kW = 64, kH = 104;
const QColor kRed(200, 30, 45);
const QColor kBlack(34, 36, 42);
// Indexed by suit in the same order as the cases of SuitPath: diamonds, hearts, clubs, spades. A
// change of order in one needs the same change in the other.
const QColor kSuitColours[4] = {kRed, kRed, kBlack, kBlack};

// The format keeps no alpha, which is why transparency needs a separate mask. A new QImage holds
// undefined pixels, so the fill also gives a defined colour to everything the drawing leaves
// untouched.
QImage NewImage(int w, int h, QColor fill) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// The suit symbols, each filling a box of side 1 around (0.5, 0.5).
QPainterPath SuitPath(int suit) {
  QPainterPath p;
  switch (suit) {
    case 0:  // diamonds
      p.moveTo(0.5, 0.0);
      p.quadTo(0.62, 0.3, 0.88, 0.5);
      p.quadTo(0.62, 0.7, 0.5, 1.0);
      p.quadTo(0.38, 0.7, 0.12, 0.5);
      p.quadTo(0.38, 0.3, 0.5, 0.0);
      break;
    case 1:  // hearts
      p.moveTo(0.5, 0.98);
      p.cubicTo(0.3, 0.78, 0.0, 0.6, 0.02, 0.32);
      p.cubicTo(0.04, 0.08, 0.38, 0.0, 0.5, 0.26);
      p.cubicTo(0.62, 0.0, 0.96, 0.08, 0.98, 0.32);
      p.cubicTo(1.0, 0.6, 0.7, 0.78, 0.5, 0.98);
      break;
    case 2:  // clubs
      p.addEllipse(QPointF(0.5, 0.25), 0.22, 0.22);
      p.addEllipse(QPointF(0.25, 0.57), 0.22, 0.22);
      p.addEllipse(QPointF(0.75, 0.57), 0.22, 0.22);
      p.addRect(QRectF(0.4, 0.35, 0.2, 0.3));
      p.moveTo(0.5, 0.5);
      p.quadTo(0.52, 0.86, 0.3, 1.0);
      p.lineTo(0.7, 1.0);
      p.quadTo(0.48, 0.86, 0.5, 0.5);
      break;
    default:  // spades
      p.moveTo(0.5, 0.0);
      p.cubicTo(0.62, 0.22, 1.0, 0.4, 0.98, 0.62);
      p.cubicTo(0.96, 0.84, 0.66, 0.86, 0.52, 0.7);
      p.quadTo(0.54, 0.9, 0.7, 1.0);
      p.lineTo(0.3, 1.0);
      p.quadTo(0.46, 0.9, 0.48, 0.7);
      p.cubicTo(0.34, 0.86, 0.04, 0.84, 0.02, 0.62);
      p.cubicTo(0.0, 0.4, 0.38, 0.22, 0.5, 0.0);
      break;
  }
  // Winding must be set before simplified() runs: under the default odd-even rule the places where
  // the club's circles and stem overlap would count as holes.
  p.setFillRule(Qt::WindingFill);
  // The club's parts overlap: one outline, without their inner edges.
  return suit == 2 ? p.simplified() : p;
}

// Maps the unit shape into `box`, upside down when `turned`. Each QTransform call acts before the
// ones already made, so points are scaled first, then rotated, then moved. With the box (1.5, 1.5,
// 12, 12) the top point (0.5, 0) lands on (7.5, 1.5), and turned it goes through (6, 0) and (-6,
// 0) to (7.5, 13.5).
QPainterPath Placed(const QPainterPath& unit, QRectF box, bool turned) {
  QTransform t;
  t.translate(box.x(), box.y());
  if (turned) {
    t.translate(box.width(), box.height());
    t.rotate(180);
  }
  t.scale(box.width(), box.height());
  return t.map(unit);
}

// Draws `shape` in its picture colours at `at` of the picture and in black at the mask's place.
void PictureAndMask(QImage& sheet, QPoint picture, QPoint mask, const std::function<void(QPainter&, bool)>& draw) {
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  // Both calls of `draw` work in the same local coordinates, which gives picture and mask the same
  // soft edge. The restore drops the first offset, without which the mask would land at picture +
  // mask, and also the pen and brush the first call left behind.
  p.save();
  p.translate(picture);
  draw(p, false);
  p.restore();
  p.translate(mask);
  draw(p, true);
}

QImage Pips() {
  // Four columns of 15 pixels, one for each suit. The rows are upright, turned, upright mask and
  // turned mask, so the turned club has its picture at (30, 15) and its mask at (30, 45).
  QImage sheet = NewImage(60, 60, Qt::black);
  {
    // The inner block ends this painter before PictureAndMask opens its own, since an image takes
    // only one active painter at a time.
    QPainter p(&sheet);
    p.fillRect(0, 30, 60, 30, Qt::white);
  }
  for (int suit = 0; suit < 4; ++suit)
    for (int turned = 0; turned < 2; ++turned)
      PictureAndMask(sheet, QPoint(15 * suit, 15 * turned), QPoint(15 * suit, 30 + 15 * turned),
                     [&](QPainter& p, bool mask) {
                       const QPainterPath path = Placed(SuitPath(suit), QRectF(1.5, 1.5, 12, 12), turned);
                       if (mask) return p.fillPath(path, Qt::black);
                       QLinearGradient light(0, 1, 0, 14);
                       const QColor c = kSuitColours[suit];
                       // The gradient runs down the cell whichever way the pip stands, so the
                       // stops are swapped for a turned one. The light end then stays at the
                       // symbol's own top.
                       light.setColorAt(turned ? 1 : 0, c.lighter(135));
                       light.setColorAt(turned ? 0 : 1, c.darker(115));
                       p.fillPath(path, light);
                     });
  return sheet;
}

QImage Indices() {
  // Bands 20 pixels high alternate between picture and mask, first for red and then for black. The
  // black "10" has r = 9 and colour = 1, so its picture is at (90, 40) and its mask at (90, 60).
  QImage sheet = NewImage(130, 80, Qt::black);
  {
    QPainter p(&sheet);
    p.fillRect(0, 20, 130, 20, Qt::white);
    p.fillRect(0, 60, 130, 20, Qt::white);
  }
  const char* labels[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(11);
  for (int colour = 0; colour < 2; ++colour)
    for (int r = 0; r < 13; ++r)
      PictureAndMask(sheet, QPoint(10 * r, 40 * colour), QPoint(10 * r, 40 * colour + 20), [&](QPainter& p, bool mask) {
        QPainterPath text;
        // The text is placed by its baseline, so most of it lies at negative y. The bounding box
        // taken next gives its real extent, whatever font Qt picks if the named one is absent.
        text.addText(0, 0, font, QString::fromLatin1(labels[r]));
        const QRectF b = text.boundingRect();
        // Squeezed to the 10 x 10 cell, "10" most of all.
        const double sx = std::min(1.0, 9.6 / b.width());
        // The height is always fitted to 9 pixels, while the width is only ever reduced. A label
        // measuring 12 by 8 gets sx = 0.8 and sy = 1.125, and one 6 wide keeps its width.
        const double sy = 9.0 / b.height();
        QTransform t;
        // Scaling acts first, so this offset brings the scaled centre of the text to (5, 5).
        t.translate(5 - b.center().x() * sx, 5 - b.center().y() * sy);
        t.scale(sx, sy);
        p.fillPath(t.map(text), mask ? QColor(Qt::black) : (colour == 0 ? kRed : kBlack));
      });
  return sheet;
}

QImage Face() {
  // The face has no mask. The fill has the colour of the outline, so the corners outside the
  // rounded edge blend into it.
  QImage face = NewImage(kW, kH, QColor(60, 64, 72));
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, kW * 0.4, kH);
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(1, QColor(226, 229, 234));
  p.setPen(QPen(QColor(60, 64, 72), 1));
  p.setBrush(g);
  // The half-pixel inset centres the one-pixel pen on whole pixels, which keeps the straight edges
  // sharp under antialiasing.
  p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 5, 5);
  return face;
}

void DrawBack(QPainter& p, QRectF r, QColor base, QColor pattern) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 44, 52), 1));
  p.setBrush(QColor(250, 250, 252));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  const QRectF inner = r.adjusted(4, 4, -4, -4);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, base.lighter(125));
  g.setColorAt(1, base.darker(120));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(inner, 3, 3);
  // The clip must not outlive the lattice: Backs goes on with the same painter, and its second
  // card lies wholly outside this rectangle.
  p.save();
  p.setClipRect(inner.adjusted(2, 2, -2, -2));
  p.setPen(QPen(pattern, 1));
  // Two sets of diagonals, 7 pixels apart, start on the top edge and run 110 down, more than the
  // inner height of 96. The starts reach from -140 to 161 because lines entering from the sides
  // begin up to 96 beyond the 56-pixel width. A larger card needs a wider range and longer lines.
  for (int k = -20; k < 24; ++k) {
    p.drawLine(QPointF(inner.x() + k * 7, inner.y()), QPointF(inner.x() + k * 7 + 110, inner.y() + 110));
    p.drawLine(QPointF(inner.x() + k * 7, inner.y()), QPointF(inner.x() + k * 7 - 110, inner.y() + 110));
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(pattern.lighter(130), 1));
  p.drawRoundedRect(inner.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
}

QImage Backs() {
  QImage sheet = NewImage(128, kH, QColor(40, 44, 52));
  QPainter p(&sheet);
  DrawBack(p, QRectF(0, 0, kW, kH), QColor(32, 86, 160), QColor(88, 140, 210));
  // The empty stock: a quiet, greyed card with a ring that says "turn the waste over".
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 44, 52), 1));
  p.setBrush(QColor(118, 126, 136));
  p.drawRoundedRect(QRectF(64.5, 0.5, kW - 1, kH - 1), 5, 5);
  p.setBrush(QColor(96, 104, 114));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(68, 4, kW - 8, kH - 8), 3, 3);
  p.setPen(QPen(QColor(170, 178, 188), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The ring
  // runs from 100 to 400 degrees, leaving a gap between 40 and 100, and its centre (96, 52) is the
  // middle of the second card.
  p.drawArc(QRectF(64 + 16, 36, 32, 32), 100 * 16, 300 * 16);
  return sheet;
}

// A court figure: a half-length figure mirrored about the picture's middle, as court cards are.
QImage Courts() {
  QImage sheet = NewImage(120, 70, Qt::white);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor robe[3] = {QColor(40, 100, 180), QColor(190, 40, 60), QColor(120, 50, 150)};
  const QColor trim(224, 176, 48), skin(246, 208, 170), hair[3] = {QColor(150, 90, 40), QColor(220, 170, 60), QColor(230, 230, 236)};
  for (int c = 0; c < 3; ++c) {
    const QRectF box(40 * c, 0, 40, 70);
    QLinearGradient bg(box.topLeft(), box.bottomRight());
    bg.setColorAt(0, QColor(255, 250, 236));
    bg.setColorAt(1, QColor(244, 232, 206));
    p.fillRect(box, bg);
    // The same figure is drawn twice, the second time turned half round the box's centre, so a
    // change to it shows in both halves. In the first box a point (x, y) goes to (40 - x, 70 - y),
    // which takes the head from (20, 15) to (20, 55).
    for (int half = 0; half < 2; ++half) {
      p.save();
      if (half == 1) {
        p.translate(box.center());
        p.rotate(180);
        p.translate(-box.center());
      }
      // Set after the rotation, the clip turns with the figure and confines each pass to its own
      // half. The shoulders reach down to 36 and would otherwise spill over the middle at 35.
      p.setClipRect(QRectF(box.x(), box.y(), 40, 35));
      const double cx = box.x() + 20;
      // Robe: shoulders with a trim band.
      QPainterPath shoulders;
      shoulders.moveTo(cx - 17, 36);
      shoulders.quadTo(cx - 16, 22, cx, 20);
      shoulders.quadTo(cx + 16, 22, cx + 17, 36);
      shoulders.closeSubpath();
      p.setPen(QPen(robe[c].darker(140), 0.8));
      p.setBrush(robe[c]);
      p.drawPath(shoulders);
      p.setPen(QPen(trim, 2.2));
      p.drawLine(QPointF(cx, 21), QPointF(cx, 36));
      p.drawArc(QRectF(cx - 9, 16, 18, 10), 200 * 16, 140 * 16);
      // Head and hair.
      p.setPen(QPen(skin.darker(150), 0.7));
      p.setBrush(skin);
      // Later shapes cover earlier ones, so the order counts: the head hides part of the collar,
      // and the headwear drawn last hides the top of the head.
      p.drawEllipse(QPointF(cx, 15), 5.2, 6);
      p.setPen(Qt::NoPen);
      p.setBrush(hair[c]);
      if (c == 2) {  // the King's beard
        QPainterPath beard;
        beard.moveTo(cx - 5, 15);
        beard.quadTo(cx, 27, cx + 5, 15);
        beard.quadTo(cx, 19, cx - 5, 15);
        p.drawPath(beard);
      } else {
        p.drawEllipse(QRectF(cx - 6.5, 13, 3, 9));
        p.drawEllipse(QRectF(cx + 3.5, 13, 3, 9));
      }
      p.setBrush(QColor(60, 50, 50));
      p.drawEllipse(QPointF(cx - 2, 14.5), 0.8, 0.8);
      p.drawEllipse(QPointF(cx + 2, 14.5), 0.8, 0.8);
      // Headwear: the Jack's cap and feather, the Queen's and the King's crowns.
      p.setPen(QPen(trim.darker(150), 0.7));
      p.setBrush(trim);
      if (c == 0) {
        QPainterPath cap;
        cap.moveTo(cx - 7, 11);
        cap.quadTo(cx, 3, cx + 7, 11);
        cap.closeSubpath();
        p.setBrush(robe[0].darker(120));
        p.drawPath(cap);
        p.setPen(QPen(QColor(200, 40, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx + 3, 7), QPointF(cx + 10, 2));
      } else {
        QPainterPath crown;
        // The King's crown stands 2 pixels taller. Its middle point is at 2 and its dips at 6,
        // against 4 and 8 for the Queen, while the base stays at 10.5 for both.
        const double top = c == 2 ? 3 : 5;
        crown.moveTo(cx - 6, 10.5);
        crown.lineTo(cx - 6.5, top);
        crown.lineTo(cx - 3, top + 3);
        crown.lineTo(cx, top - 1);
        crown.lineTo(cx + 3, top + 3);
        crown.lineTo(cx + 6.5, top);
        crown.lineTo(cx + 6, 10.5);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setBrush(QColor(200, 40, 50));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(cx, top + 4.5), 1, 1);
      }
      // What each holds: a sword, a flower, a sceptre.
      p.setPen(QPen(c == 1 ? QColor(60, 140, 70) : QColor(110, 110, 120), 1.2));
      p.drawLine(QPointF(cx + 10, 34), QPointF(cx + 13, 22));
      p.setPen(Qt::NoPen);
      p.setBrush(c == 1 ? QColor(220, 60, 90) : trim);
      p.drawEllipse(QPointF(cx + 13.3, 21), 2, 2);
      p.restore();
    }
    p.setPen(QPen(QColor(150, 120, 70), 1));
    p.setBrush(Qt::NoBrush);
    // With the rotation and clip gone, this line covers the seam between the halves.
    p.drawLine(QPointF(box.x() + 3, 35), QPointF(box.right() - 3, 35));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
  }
  return sheet;
}

QImage Outlines() {
  // Four card-sized pictures stand above their four masks. Only strokes are drawn, so the mask
  // stays white inside each outline and the table shows through there.
  QImage sheet = NewImage(256, 208, Qt::black);
  {
    QPainter p(&sheet);
    p.fillRect(0, 104, 256, 104, Qt::white);
  }
  for (int suit = 0; suit < 4; ++suit)
    PictureAndMask(sheet, QPoint(64 * suit, 0), QPoint(64 * suit, 104), [&](QPainter& p, bool mask) {
      const QColor line = mask ? QColor(Qt::black) : QColor(232, 238, 228);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(line, 1.5));
      p.drawRoundedRect(QRectF(1.5, 1.5, kW - 3, kH - 3), 5, 5);
      p.setPen(QPen(line, 2));
      // The 36-pixel box is centred on (32, 52), the middle of the card.
      p.drawPath(Placed(SuitPath(suit), QRectF(14, 34, 36, 36), false));
    });
  return sheet;
}

bool Save(const QImage& image, const QString& folder, const char* name) {
  const QString path = QDir(folder).filePath(QString::fromLatin1(name));
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before Indices uses a font. It also removes the options Qt itself knows from argc
  // and argv, so the count below sees only what is left.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: solitaire_sheets <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  // The first failed write ends the chain: the sheets after it are not drawn, those already
  // written stay, and the exit code is 1. A folder that could not be made shows up here as well,
  // at the first save.
  const bool ok = Save(Face(), folder, "face.png") && Save(Backs(), folder, "backs.png") &&
                  Save(Pips(), folder, "pips.png") && Save(Indices(), folder, "indices.png") &&
                  Save(Courts(), folder, "courts.png") && Save(Outlines(), folder, "outlines.png");
  return ok ? 0 : 1;
}
