/*
 * Draws the game's sprites in code onto one sheet, a grid of square cells with sides of kTile.
 * SpriteSheet has DrawSheet build it on the first call and hands out the same image from then on.
 * The painters find their cells through Cell, so a column or row changed here also has to change
 * wherever the sheet is read. The four suits share their number between the colour table, the
 * symbol and the column. The painters share one QPainter, whose pen and brush carry over from one
 * to the next.
 */
#include "games/arcade/depon/depon_art.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include "games/arcade/depon/depon_game.h"

namespace depon {
namespace {

constexpr int kS = kTile;
// Indexed by suit in the order of the cases in Suit: club grey, spade green, diamond blue, heart
// red. A suit outside 0 to 3 would read past the end.
constexpr std::array<QColor, 4> kTileColours{QColor(128, 132, 142), QColor(40, 168, 72), QColor(44, 104, 224),
                                             QColor(222, 46, 58)};

QRectF Cell(int column, int row) { return QRectF(column * kS, row * kS, kS, kS); }

// A square tile lit from the upper left: a bevelled rim around a gently shaded face.
void PaintTileBody(QPainter& p, const QRectF& cell, QColor colour) {
  // The dark fill survives as a 1-pixel line at the right and bottom, because the rim stops one
  // pixel short there. The face, inset by 3, then leaves 3 pixels of rim at the left and top and 2
  // at the other sides.
  p.fillRect(cell, colour.darker(170));
  QLinearGradient rim(cell.topLeft(), cell.bottomRight());
  rim.setColorAt(0, colour.lighter(160));
  rim.setColorAt(0.5, colour);
  rim.setColorAt(1, colour.darker(200));
  p.fillRect(cell.adjusted(0, 0, -1, -1), rim);
  const QRectF face = cell.adjusted(3, 3, -3, -3);
  QLinearGradient shade(face.topLeft(), face.bottomLeft());
  shade.setColorAt(0, colour.lighter(125));
  shade.setColorAt(1, colour.darker(115));
  p.fillRect(face, shade);
}

// The outlines are fractions of half the box's width, measured from its centre with y growing
// downwards. In a box 18 wide, r is 9, so the diamond reaches 8.1 up and down and 5.58 to each
// side.
QPainterPath Suit(int suit, const QRectF& box) {
  const QPointF c = box.center();
  const double r = box.width() / 2;
  QPainterPath path;
  switch (suit) {
    case 0:  // club
      path.addEllipse(QPointF(c.x(), c.y() - r * 0.42), r * 0.36, r * 0.36);
      path.addEllipse(QPointF(c.x() - r * 0.42, c.y() + r * 0.12), r * 0.36, r * 0.36);
      path.addEllipse(QPointF(c.x() + r * 0.42, c.y() + r * 0.12), r * 0.36, r * 0.36);
      path.addRect(QRectF(c.x() - r * 0.1, c.y(), r * 0.2, r * 0.75));
      path.addRect(QRectF(c.x() - r * 0.35, c.y() + r * 0.7, r * 0.7, r * 0.18));
      break;
    case 1:  // spade
      path.moveTo(c.x(), c.y() - r * 0.85);
      path.cubicTo(c.x() + r * 0.3, c.y() - r * 0.4, c.x() + r * 1.05, c.y() + r * 0.05, c.x() + r * 0.45,
                   c.y() + r * 0.45);
      path.cubicTo(c.x() + r * 0.2, c.y() + r * 0.6, c.x() + r * 0.05, c.y() + r * 0.4, c.x(), c.y() + r * 0.25);
      path.cubicTo(c.x() - r * 0.05, c.y() + r * 0.4, c.x() - r * 0.2, c.y() + r * 0.6, c.x() - r * 0.45,
                   c.y() + r * 0.45);
      path.cubicTo(c.x() - r * 1.05, c.y() + r * 0.05, c.x() - r * 0.3, c.y() - r * 0.4, c.x(), c.y() - r * 0.85);
      path.addRect(QRectF(c.x() - r * 0.1, c.y() + r * 0.2, r * 0.2, r * 0.55));
      path.addRect(QRectF(c.x() - r * 0.35, c.y() + r * 0.7, r * 0.7, r * 0.16));
      break;
    case 2:  // diamond
      path.moveTo(c.x(), c.y() - r * 0.9);
      path.lineTo(c.x() + r * 0.62, c.y());
      path.lineTo(c.x(), c.y() + r * 0.9);
      path.lineTo(c.x() - r * 0.62, c.y());
      path.closeSubpath();
      break;
    default:  // heart
      path.moveTo(c.x(), c.y() + r * 0.85);
      path.cubicTo(c.x() - r * 1.1, c.y() + r * 0.05, c.x() - r * 0.7, c.y() - r * 0.95, c.x(), c.y() - r * 0.35);
      path.cubicTo(c.x() + r * 0.7, c.y() - r * 0.95, c.x() + r * 1.1, c.y() + r * 0.05, c.x(), c.y() + r * 0.85);
      break;
  }
  // The club and the spade are built from overlapping pieces. Qt's default odd-even rule would
  // leave holes where two pieces overlap; the winding rule fills them.
  path.setFillRule(Qt::WindingFill);
  return path;
}

void PaintTile(QPainter& p, int suit) {
  // Suits take columns 2 to 5, with the live tile in row 0 and its dying form below it in row 1.
  const QRectF cell = Cell(2 + suit, 0);
  PaintTileBody(p, cell, kTileColours[static_cast<std::size_t>(suit)]);
  const QPainterPath symbol = Suit(suit, cell.adjusted(7, 7, -7, -7));
  // The same symbol one pixel right and down serves as a shadow, so it has to be drawn before the
  // white one.
  p.fillPath(symbol.translated(1, 1), QColor(0, 0, 0, 90));
  p.fillPath(symbol, QColor(255, 255, 255, 235));
}

// A dying tile: its colour flashed bright, with a small surprised face.
void PaintDyingTile(QPainter& p, int suit) {
  const QRectF cell = Cell(2 + suit, 1);
  PaintTileBody(p, cell, kTileColours[static_cast<std::size_t>(suit)].lighter(135));
  const QPointF c = cell.center();
  // The last two arguments of drawEllipse are radii, so the face is 19 pixels across. The pen is
  // off to keep outlines from widening the small eyes and mouth.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 240));
  p.drawEllipse(c, 9.5, 9.5);
  p.setBrush(QColor(30, 30, 40));
  p.drawEllipse(QPointF(c.x() - 3.5, c.y() - 2.5), 1.8, 2.3);
  p.drawEllipse(QPointF(c.x() + 3.5, c.y() - 2.5), 1.8, 2.3);
  p.drawEllipse(QPointF(c.x(), c.y() + 4), 2.4, 2);
}

void PaintPlaceholder(QPainter& p) {
  const QRectF cell = Cell(1, 0);
  const std::array<QColor, 4> rings{QColor(250, 250, 255), QColor(255, 196, 64), QColor(236, 96, 150),
                                    QColor(120, 90, 220)};
  for (std::size_t i = 0; i < rings.size(); ++i) {
    // Each square is inset 4 pixels more than the one before and covers its middle: the insets are
    // 0, 4, 8 and 12, and the last colour fills the centre.
    const double in = 4.0 * static_cast<double>(i);
    p.fillRect(cell.adjusted(in, in, -in, -in), rings[i]);
  }
}

// The cursor: a bright L in each corner with a dark outline, so that it reads on every tile.
void PaintCursor(QPainter& p, const QRectF& cell, QColor mark, QColor outline) {
  const double l = 9, t = 3;
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of the corner number means right and bit 1 means bottom, so 0 is the top left, 1 the
    // top right, 2 the bottom left and 3 the bottom right.
    const bool right = corner & 1, bottom = corner & 2;
    const double x = right ? cell.right() - l : cell.left();
    const double y = bottom ? cell.bottom() - l : cell.top();
    QPainterPath path;
    path.addRect(QRectF(x, bottom ? cell.bottom() - t : cell.top(), l, t));
    path.addRect(QRectF(right ? cell.right() - t : cell.left(), y, t, l));
    // The two arms share a 3 x 3 square at the corner, which the odd-even rule would leave empty.
    path.setFillRule(Qt::WindingFill);
    // The outline is stroked first: the fill then hides its inner half and the arm edges inside
    // the shared square, leaving about 0.75 pixel around the L.
    p.strokePath(path, QPen(outline, 1.5));
    p.fillPath(path, mark);
  }
}

void PaintBackground(QPainter& p) {
  const QRectF cell = Cell(0, 2);
  p.fillRect(cell, QColor(22, 34, 84));
  p.save();
  // The slanted lines start up to a tile left and right of the cell and run past its edges;
  // without the clip they would mark the neighbouring cells. The restore below drops the clip
  // again.
  p.setClipRect(cell);
  p.setPen(QPen(QColor(40, 62, 138), 4));
  // Each line climbs as far as it runs, which makes it 45 degrees; the one at d = 0 goes from the
  // bottom left corner to the top right.
  for (int d = -kS; d <= kS; d += 8)
    p.drawLine(QPointF(cell.left() + d, cell.bottom() + 1), QPointF(cell.left() + d + kS + 1, cell.top()));
  p.restore();
}

// A garbage texture: a 6-pixel frame with studs at the corners around its middle.
void PaintGarbage(QPainter& p, int column, QColor frame, QColor middle) {
  const QRectF cell = Cell(column, 2);
  // Three fills, each covering less, leave a light line at the top and left and a dark one at the
  // bottom and right, so the block looks raised.
  p.fillRect(cell, frame.darker(160));
  p.fillRect(cell.adjusted(0, 0, -1, -1), frame.lighter(130));
  p.fillRect(cell.adjusted(1, 1, -1, -1), frame);
  const QRectF inner = cell.adjusted(6, 6, -6, -6);
  // One dark pixel beyond the middle at the top and left makes it look set into the frame.
  p.fillRect(inner.adjusted(-1, -1, 0, 0), frame.darker(150));
  p.fillRect(inner, middle);
  p.setPen(Qt::NoPen);
  p.setBrush(frame.lighter(150));
  for (const QPointF& stud : {cell.topLeft() + QPointF(3, 3), cell.topRight() + QPointF(-3, 3),
                              cell.bottomLeft() + QPointF(3, -3), cell.bottomRight() + QPointF(-3, -3)})
    p.drawEllipse(stud, 1.3, 1.3);
}

QImage DrawSheet() {
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_ARGB32_Premultiplied);
  // A new QImage of a given size holds undefined pixels, and the cursor cell is not filled before
  // it is drawn, so the sheet has to be cleared first.
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  PaintCursor(p, Cell(0, 0), QColor(255, 255, 255), QColor(20, 20, 30));
  p.fillRect(Cell(0, 1), Qt::black);
  // Mark and outline are both white here, so this shape covers the same area as the coloured
  // cursor above, outline included.
  PaintCursor(p, Cell(0, 1), Qt::white, Qt::white);
  PaintPlaceholder(p);
  p.fillRect(Cell(1, 1), Qt::white);
  for (int suit = 0; suit < 4; ++suit) {
    PaintTile(p, suit);
    PaintDyingTile(p, suit);
  }
  PaintBackground(p);
  PaintGarbage(p, 1, QColor(150, 96, 44), QColor(246, 214, 84));
  PaintGarbage(p, 2, QColor(128, 132, 140), QColor(244, 246, 250));
  for (int column = 3; column < 6; ++column) p.fillRect(Cell(column, 2), Qt::black);
  return sheet;
}

}  // namespace

// The static is initialised once and lives until the program ends, so callers may keep the
// reference.
const QImage& SpriteSheet() {
  static const QImage sheet = DrawSheet();
  return sheet;
}

}  // namespace depon
