/*
 * Draws the whole board picture in code, from the squares up to the snakes' eyes.
 * DrawSnakesBoard() lays the numbered cells first, then the ladders, then the snakes, each later
 * layer covering the earlier ones. Squares are placed through the rules' SquareCell() and the
 * jumps come from kJumps, so a change to either changes the picture too. Ladders and snakes run
 * between the points SquareMiddle() gives, and both use Across() to find their width.
 */
#include "games/race/snakes/snakes_board_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <vector>

#include "games/race/snakes/snakes_rules.h"

namespace snakes {
namespace {

constexpr QColor kCream(250, 241, 216);
constexpr QColor kSage(205, 228, 194);
constexpr QColor kGold(255, 214, 92);
constexpr QColor kGrid(122, 96, 64);
constexpr QColor kFigure(96, 66, 36);

// The figures are drawn as strokes on a 4 x 6 box, so that the picture is the same wherever
// it is drawn, whatever fonts the machine has.
QPainterPath DigitStrokes(int digit) {
  QPainterPath p;
  switch (digit) {
    case 0: p.addEllipse(QRectF(0, 0, 4, 6)); break;
    case 1: p.moveTo(0.9, 1.3); p.lineTo(2.4, 0); p.lineTo(2.4, 6); break;
    case 2:
      p.moveTo(0.2, 1.4);
      p.cubicTo(0.4, -0.4, 3.8, -0.4, 3.8, 1.6);
      p.cubicTo(3.8, 3.0, 0.5, 4.2, 0, 6);
      p.lineTo(4, 6);
      break;
    case 3:
      p.moveTo(0.2, 0.8);
      p.cubicTo(1.2, -0.3, 3.8, -0.1, 3.6, 1.5);
      p.cubicTo(3.5, 2.7, 2.2, 2.9, 1.4, 2.9);
      p.cubicTo(3.0, 2.9, 4.0, 3.6, 3.9, 4.5);
      p.cubicTo(3.8, 6.3, 0.9, 6.4, 0, 5.2);
      break;
    case 4: p.moveTo(3, 6); p.lineTo(3, 0); p.lineTo(0, 4.2); p.lineTo(4, 4.2); break;
    case 5:
      p.moveTo(3.8, 0);
      p.lineTo(0.6, 0);
      p.lineTo(0.3, 2.8);
      p.cubicTo(1.6, 2.0, 3.9, 2.3, 3.9, 4.1);
      p.cubicTo(3.9, 6.3, 0.9, 6.4, 0, 5.3);
      break;
    case 6:
      p.moveTo(3.5, 0.4);
      p.cubicTo(1.2, -0.6, 0, 1.8, 0, 4.2);
      p.addEllipse(QRectF(0, 2.6, 3.9, 3.4));
      break;
    case 7: p.moveTo(0, 0); p.lineTo(4, 0); p.cubicTo(2.6, 1.8, 1.6, 3.8, 1.4, 6); break;
    case 8: p.addEllipse(QRectF(0.35, 0, 3.3, 2.8)); p.addEllipse(QRectF(0, 2.8, 4, 3.2)); break;
    // Stands for 9, the one digit without a case of its own: a loop with a tail curving down from
    // its right side.
    default:
      p.addEllipse(QRectF(0.1, 0, 3.9, 3.4));
      p.moveTo(4, 1.8);
      p.cubicTo(4, 4.2, 2.8, 6.6, 0.5, 5.6);
      break;
  }
  return p;
}

void DrawNumber(QPainter& p, int number, QPointF topLeft) {
  // Both are in the strokes' own units, with the advance applied before the scale. Digits
  // therefore stand 5.3 * 1.4 = 7.42 pixels apart and are 8.4 high, and "100" spans about 20
  // pixels.
  constexpr double kScale = 1.4, kAdvance = 5.3;
  const QString digits = QString::number(number);
  QPainterPath strokes;
  for (int i = 0; i < digits.size(); ++i)
    strokes.addPath(DigitStrokes(digits[i].digitValue()).translated(kAdvance * i, 0));
  QTransform place;
  place.translate(topLeft.x(), topLeft.y());
  place.scale(kScale, kScale);
  // The path is scaled, not the painter, so the pens below keep their width of 1.5 pixels.
  const QPainterPath shown = place.map(strokes);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 170), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(shown.translated(0.7, 0.8));  // the light catches the lower edge of an engraving
  p.setPen(QPen(kFigure, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(shown);
}

QRectF CellRect(int square) {
  const Cell cell = SquareCell(square);
  // The box is 47 pixels wide and starts one pixel into its pitch of 48, which leaves a line
  // between neighbours. Ten pitches and a closing line make the 481 pixels of the board.
  return {double(kCellPitch * cell.column + 1), double(kCellPitch * cell.row + 1), kCellPitch - 1.0, kCellPitch - 1.0};
}

void DrawCells(QPainter& p) {
  // This fill is what shows as grid lines, since the cells painted over it leave their one-pixel
  // gaps open.
  p.fillRect(QRect(0, 0, kBoardPixels, kBoardPixels), kGrid);
  for (int square = 1; square <= kSquares; ++square) {
    const Cell cell = SquareCell(square);
    // The last square is gold whatever its place in the chequer; the others alternate by the
    // parity of column plus row.
    const QColor base = square == kSquares ? kGold : (cell.column + cell.row) % 2 == 0 ? kCream : kSage;
    const QRectF box = CellRect(square);
    QLinearGradient wash(box.topLeft(), box.bottomRight());
    wash.setColorAt(0, base.lighter(108));
    wash.setColorAt(1, base.darker(106));
    p.fillRect(box, wash);
    // A lit upper-left edge and a shaded lower-right one give each square a gentle relief.
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    // The half-pixel insets put the centre of the one-pixel pen inside the box, so the relief does
    // not spill onto the grid.
    p.drawLine(box.topLeft() + QPointF(0.5, 0.5), box.topRight() + QPointF(-0.5, 0.5));
    p.drawLine(box.topLeft() + QPointF(0.5, 0.5), box.bottomLeft() + QPointF(0.5, -0.5));
    p.setPen(QPen(QColor(0, 0, 0, 28), 1));
    p.drawLine(box.bottomLeft() + QPointF(0.5, -0.5), box.bottomRight() + QPointF(-0.5, -0.5));
    p.drawLine(box.topRight() + QPointF(-0.5, 0.5), box.bottomRight() + QPointF(-0.5, -0.5));
    DrawNumber(p, square, box.topLeft() + QPointF(3.5, 3.5));
  }
}

// Gives the unit vector at a right angle to the one passed in: (3, 4) becomes (-0.8, 0.6). The
// vector must not be zero, as its length is the divisor; a jump must therefore join two different
// squares.
QPointF Across(QPointF along) {
  const double length = std::hypot(along.x(), along.y());
  return {-along.y() / length, along.x() / length};
}

void DrawLadder(QPainter& p, QPointF foot, QPointF top) {
  const QPointF along = top - foot;
  const double length = std::hypot(along.x(), along.y());
  const QPointF side = Across(along) * 8.0;
  // The rails lie 8 pixels to either side of the middle line and reach 10 pixels past both square
  // middles.
  const QPointF a1 = foot + side - along / length * 10, a2 = top + side + along / length * 10;
  const QPointF b1 = foot - side - along / length * 10, b2 = top - side + along / length * 10;
  const auto rails = [&](QPointF shift, QPen pen) {
    p.setPen(pen);
    p.drawLine(a1 + shift, a2 + shift);
    p.drawLine(b1 + shift, b2 + shift);
  };
  // About one rung to 13 pixels, plus two for the overhanging ends. The ladder from 47 to 97 is
  // about 280 pixels long, so rungs is 21 and 23 are drawn.
  const int rungs = int(length / 13);
  const auto rungLines = [&](QPointF shift, QPen pen) {
    p.setPen(pen);
    for (int i = 0; i <= rungs + 1; ++i) {
      // The half step keeps the first and last rungs off the rails' ends: with 23 rungs, t runs
      // from 0.5/23 to 22.5/23.
      const double t = (i + 0.5) / (rungs + 2.0);
      p.drawLine(a1 + (a2 - a1) * t + shift, b1 + (b2 - b1) * t + shift);
    }
  };
  const QColor shadow(40, 30, 20, 70), dark(92, 52, 22), wood(196, 132, 70), light(238, 196, 140);
  // Shadows go first, so they fall beneath all the wood. Each part is then drawn dark and again
  // narrower in a lighter tone, which leaves a dark outline, and the rails come after the rungs to
  // cover their ends.
  rungLines({2.5, 3}, QPen(shadow, 4, Qt::SolidLine, Qt::RoundCap));
  rails({2.5, 3}, QPen(shadow, 5, Qt::SolidLine, Qt::RoundCap));
  rungLines({}, QPen(dark, 4, Qt::SolidLine, Qt::RoundCap));
  rungLines({}, QPen(wood.lighter(110), 2.2, Qt::SolidLine, Qt::RoundCap));
  rails({}, QPen(dark, 5.5, Qt::SolidLine, Qt::RoundCap));
  rails({}, QPen(wood, 3.5, Qt::SolidLine, Qt::RoundCap));
  rails({-0.7, -0.7}, QPen(light, 1.2, Qt::SolidLine, Qt::RoundCap));
}

struct SnakeColours {
  QColor body;
  QColor band;
};
constexpr std::array<SnakeColours, 6> kSnakeColours{{
    {QColor(76, 170, 60), QColor(236, 206, 60)},
    {QColor(214, 70, 52), QColor(250, 220, 120)},
    {QColor(138, 84, 196), QColor(250, 170, 60)},
    {QColor(28, 150, 160), QColor(240, 236, 210)},
    {QColor(196, 124, 36), QColor(70, 46, 30)},
    {QColor(56, 104, 210), QColor(244, 226, 96)},
}};

struct BodyPoint {
  QPointF at;
  double radius;
  double distance;  // along the body from the head
};

// The body sways to and fro between head and tail and narrows towards the tail.
std::vector<BodyPoint> SnakeBody(QPointF head, QPointF tail) {
  const QPointF along = tail - head;
  const double length = std::hypot(along.x(), along.y());
  const QPointF across = Across(along);
  // One full sway to about 80 pixels, but at least one: the snake from 32 to 30 is about 68 pixels
  // long and still gets one.
  const double waves = std::max(1.0, std::round(length / 80));
  // One and a half points to a pixel of straight length set the rounds so close that they merge
  // into a smooth body. The count must not be 0, as it divides i below.
  const int count = int(length * 1.5);
  std::vector<BodyPoint> body;
  double distance = 0;
  for (int i = 0; i <= count; ++i) {
    const double t = double(i) / count;
    // The first sine is zero at both ends, so the body starts and ends exactly on the two square
    // middles; the sway stays within 10 pixels.
    const double sway = 10.0 * std::sin(M_PI * t) * std::sin(2 * M_PI * waves * t);
    const QPointF at = head + along * t + across * sway;
    // Measured along the curve and not along the straight line, so that the coloured bands keep
    // their length where the body bends.
    if (!body.empty()) distance += std::hypot(at.x() - body.back().at.x(), at.y() - body.back().at.y());
    // The radius falls evenly from 8.5 at the head to 3 at the tail.
    body.push_back({at, 8.5 - 5.5 * t, distance});
  }
  return body;
}

void DrawSnake(QPainter& p, QPointF head, QPointF tail, const SnakeColours& colours) {
  const std::vector<BodyPoint> body = SnakeBody(head, tail);
  // Paints the body once, from tail to head, so that the thicker rounds near the head lie on top.
  // The shift moves the whole body, grow widens or narrows it, and colourAt picks the colour of
  // each round.
  const auto pass = [&](QPointF shift, double grow, auto colourAt) {
    p.setPen(Qt::NoPen);
    for (auto it = body.rbegin(); it != body.rend(); ++it) {
      p.setBrush(colourAt(*it));
      const double r = it->radius + grow;
      p.drawEllipse(it->at + shift, r, r);
    }
  };
  // The shadow on its own layer, so that its overlapping rounds do not darken each other.
  QImage shadow(p.device()->width(), p.device()->height(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the layer must be cleared before it is painted on.
  shadow.fill(Qt::transparent);
  {
    // The block ends this painter before the layer is drawn onto the board.
    QPainter s(&shadow);
    s.setRenderHint(QPainter::Antialiasing);
    s.setPen(Qt::NoPen);
    s.setBrush(Qt::black);
    for (const BodyPoint& point : body) s.drawEllipse(point.at + QPointF(2.5, 3.5), point.radius, point.radius);
    s.drawEllipse(head + QPointF(2.5, 3.5), 10.5, 10.5);
  }
  p.save();
  // The opacity applies to the finished layer as a whole, which gives one even tone; save() and
  // restore() keep it from the body.
  p.setOpacity(0.22);
  p.drawImage(0, 0, shadow);
  p.restore();
  const QColor outline = colours.body.darker(220);
  pass({}, 1.0, [&](const BodyPoint&) { return outline; });
  // Bands change every 9 pixels: a distance of 10 gives 1 and the band colour, 20 gives 2 and the
  // body colour again. The wider outline pass beneath leaves a rim one pixel wide.
  pass({}, 0, [&](const BodyPoint& b) { return int(b.distance / 9) % 2 == 0 ? colours.body : colours.band; });
  // The sheen along the upper-left of the body.
  pass({-0.35, -0.35}, -0.45, [&](const BodyPoint& b) {
    const QColor shade = int(b.distance / 9) % 2 == 0 ? colours.body : colours.band;
    return shade.darker(118);
  });
  // Narrower and shifted further up and left than the darker pass before it, so that pass stays
  // visible along the lower right as shading.
  pass({-0.9, -1.0}, -0.6 , [&](const BodyPoint& b) {
    const QColor shade = int(b.distance / 9) % 2 == 0 ? colours.body : colours.band;
    return b.radius < 1.6 ? shade : shade.lighter(122);
  });

  // The head, looking away from the tail, with its tongue and eyes.
  const QPointF along = head - tail;
  const double length = std::hypot(along.x(), along.y());
  const QPointF forward = along / length, side = Across(along);
  QPainterPath tongue;
  // The tongue starts 8 pixels out, inside the skull's half-length of 11, and is drawn first so
  // that the head hides its root.
  tongue.moveTo(head + forward * 8);
  tongue.lineTo(head + forward * 15);
  tongue.lineTo(head + forward * 18 + side * 2.5);
  tongue.moveTo(head + forward * 15);
  tongue.lineTo(head + forward * 18 - side * 2.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 20, 40), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(tongue);
  QPainterPath skull;
  const double angle = qRadiansToDegrees(std::atan2(forward.y(), forward.x()));
  skull.addEllipse(QPointF(0, 0), 11, 9);
  QTransform turn;
  // The last transform added acts first: the skull is turned about its own centre and then moved
  // to the head. In the other order it would swing around the board's corner.
  turn.translate(head.x(), head.y());
  turn.rotate(angle);
  const QPainterPath headShape = turn.map(skull);
  const QRectF bounds = headShape.boundingRect();
  // The light is placed by the bounds of the turned head, so it comes from the upper left
  // whichever way the snake looks.
  QRadialGradient lit(bounds.topLeft() + QPointF(bounds.width() * 0.35, bounds.height() * 0.3), bounds.width() * 0.8);
  lit.setColorAt(0, colours.body.lighter(150));
  lit.setColorAt(0.5, colours.body);
  lit.setColorAt(1, colours.body.darker(150));
  p.setPen(QPen(outline, 1.2));
  p.setBrush(lit);
  p.drawPath(headShape);
  for (double s : {-1.0, 1.0}) {
    const QPointF eye = head + forward * 3.5 + side * (4.6 * s);
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(255, 252, 230));
    p.drawEllipse(eye, 3.0, 3.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // The pupil moves with the direction of the head, while the white glint below keeps a fixed
    // offset to the upper left, like the other lighting.
    p.drawEllipse(eye + forward * 0.9, 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(eye + QPointF(-0.9, -0.9), 0.7, 0.7);
  }
}

}  // namespace

QPointF SquareMiddle(int square) {
  const Cell cell = SquareCell(square);
  // This is also the middle of the square's cell: square 1 gives (24.5, 456.5), and its cell
  // starts at (1, 433) and is 47 wide.
  return {8 + kCellPitch * cell.column + 16.5, 8 + kCellPitch * cell.row + 16.5};
}

QImage DrawSnakesBoard() {
  QImage board(kBoardPixels, kBoardPixels, QImage::Format_RGB32);
  QPainter p(&board);
  p.setRenderHint(QPainter::Antialiasing);
  // This must come first, as its fill covers the image's undefined pixels from edge to edge.
  DrawCells(p);
  for (const Jump& jump : kJumps)
    if (jump.ladder) DrawLadder(p, SquareMiddle(jump.from), SquareMiddle(jump.to));
  // Counts snakes alone, so ladders use up no colour; the remainder starts the colours over should
  // the table hold more snakes than there are colours.
  int snake = 0;
  for (const Jump& jump : kJumps)
    if (!jump.ladder) DrawSnake(p, SquareMiddle(jump.from), SquareMiddle(jump.to), kSnakeColours[snake++ % kSnakeColours.size()]);
  p.end();
  return board;
}

}  // namespace snakes
