/*
 * Paints the sprite sheet and its mask in memory and puts the board and the target shape together
 * from their cells. MakeSheets sets each picture at a fixed grid place, and the lookup functions
 * have to name the same places, so the two change together. An atom's ball and bond stubs are
 * first joined into one cell of a strip, found by the atom's character code; DrawCell then copies
 * from that strip or straight from the sheet. DrawTarget therefore has to run for a level before
 * DrawBoard, or the atoms come out as the strip last held them.
 */
#include "games/levels/hurlane/hurlane_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstring>

namespace hurlane {
namespace {

// Pictures are 30 pixels wide with one pixel between them, so column 8 begins at 248.
constexpr int kPitch = 31;

struct Kind {
  char kind;
  const char* letter;
  QColor colour;
};
// The ten lettered kinds, in sheet order along the top row.
const Kind kKinds[] = {{'1', "H", QColor(235, 235, 240)}, {'2', "C", QColor(70, 70, 78)},
                       {'3', "O", QColor(220, 40, 40)},   {'4', "N", QColor(50, 90, 230)},
                       {'5', "S", QColor(235, 205, 40)},  {'6', "F", QColor(120, 220, 90)},
                       {'7', "Cl", QColor(40, 170, 60)},  {'8', "Br", QColor(150, 50, 30)},
                       {'9', "P", QColor(240, 140, 30)},  {'a', "J", QColor(150, 70, 200)}};
// A letter's position in each of these strings is its picture's column within its group, which
// PlaceIn relies on.
constexpr const char* kLinks = "ABCD";  // horizontal, rising, vertical, falling lines
constexpr const char* kSingleBonds = "abcdefgh";
constexpr const char* kMultiBonds = "ABCDEFGH";

// The eight ways out of a cell, from up clockwise, as unit steps.
const QPointF kWays[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

QPoint Grid(int column, int row) { return {kPitch * column, kPitch * row}; }
QPointF Centre(QPoint corner) { return QPointF(corner) + QPointF(kCellPx / 2.0, kCellPx / 2.0); }

void Ball(QPainter& p, QPoint at, QColor colour, const char* letter) {
  const QPointF c = Centre(at);
  QRadialGradient shade(c + QPointF(-3.5, -3.5), 12);
  shade.setColorAt(0, colour.lighter(175));
  shade.setColorAt(0.55, colour);
  shade.setColorAt(1, colour.darker(190));
  p.setPen(QPen(colour.darker(260), 0.8));
  p.setBrush(shade);
  p.drawEllipse(c, 9.5, 9.5);
  if (!letter) return;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(std::strlen(letter) > 1 ? 9 : 11);
  p.setFont(font);
  p.setPen(colour.lightness() > 150 ? QColor(30, 30, 40) : QColor(250, 250, 250));
  p.drawText(QRectF(at, QSizeF(kCellPx, kCellPx)), Qt::AlignCenter, QString::fromLatin1(letter));
}

// Parallel strokes from the cell's edge towards its middle, on the sheet and on the mask.
void Stub(QPainter& sprite, QPainter& mask, QPoint at, QPointF way, int strokes) {
  const QPointF c = Centre(at);
  const double length = std::hypot(way.x(), way.y());
  const QPointF unit = way / length, across(-unit.y(), unit.x());
  // A diagonal way runs to the cell's corner, about 20.7 pixels from the centre, a straight one to
  // the edge at 14.5, so stubs of adjoining cells meet.
  const double reach = way.x() != 0 && way.y() != 0 ? 15 * std::sqrt(2.0) - 0.5 : 14.5;
  for (int k = 0; k < strokes; ++k) {
    // Strokes lie 3 pixels apart around the middle line: two at -1.5 and 1.5, three at -3, 0 and
    // 3.
    const QPointF shift = across * (3.0 * (k - (strokes - 1) / 2.0));
    // Starting 9 pixels out, just inside the ball's radius of 9.5, leaves no gap between ball and
    // bond.
    const QLineF line(c + unit * 9.0 + shift, c + unit * reach + shift);
    sprite.setPen(QPen(QColor(215, 215, 225), 1.8, Qt::SolidLine, Qt::FlatCap));
    sprite.drawLine(line);
    mask.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::FlatCap));
    mask.drawLine(line);
  }
}

// Qt turns clockwise for positive degrees, so 90 points right and -90 left; save and restore keep
// the shift and turn from reaching later drawing.
void Arrow(QPainter& p, QPoint at, double degrees) {
  p.save();
  p.translate(Centre(at));
  p.rotate(degrees);  // drawn pointing up
  QPainterPath arrow;
  arrow.moveTo(0, -10);
  arrow.lineTo(8, 0);
  arrow.lineTo(3, 0);
  arrow.lineTo(3, 9);
  arrow.lineTo(-3, 9);
  arrow.lineTo(-3, 0);
  arrow.lineTo(-8, 0);
  arrow.closeSubpath();
  QLinearGradient shade(-8, -10, 8, 9);
  shade.setColorAt(0, QColor(255, 240, 120));
  shade.setColorAt(1, QColor(220, 150, 20));
  p.setPen(QPen(QColor(120, 70, 0), 0.8));
  p.setBrush(shade);
  p.drawPath(arrow);
  p.restore();
}

QImage MakeSheets(QImage& mask) {
  QImage sheet(310, 155, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::black);
  // Four rows are enough here, since the move counts in the sheet's fifth row are copied whole and
  // not laid through the mask.
  mask = QImage(311, 124, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::white);
  QPainter p(&sheet), m(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  m.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 10; ++k) Ball(p, Grid(k, 0), kKinds[k].colour, kKinds[k].letter);
  Ball(p, Grid(1, 3), QColor(150, 155, 170), nullptr);
  for (int k = 0; k < 4; ++k) {
    const QPointF c = Centre(Grid(2 + k, 3));
    const QPointF dir[] = {{15, 0}, {15, -15}, {0, 15}, {15, 15}};
    p.setPen(QPen(QColor(215, 215, 225), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - dir[k], c + dir[k]);
  }
  for (int k = 0; k < 8; ++k) Stub(p, m, Grid(k, 1), kWays[k], 1);
  // Columns 0 to 3 hold double bonds and 4 to 7 triple ones, each going up, right, down, left: k =
  // 5 takes kWays[2], a triple bond to the right.
  for (int k = 0; k < 8; ++k) Stub(p, m, Grid(k, 2), kWays[2 * (k % 4)], k < 4 ? 2 : 3);
  // The wall: a bevelled stone block lit from the upper left.
  const QRect wall(Grid(8, 1), QSize(kCellPx, kCellPx));
  QLinearGradient stone(wall.topLeft(), wall.bottomRight());
  stone.setColorAt(0, QColor(150, 160, 180));
  stone.setColorAt(1, QColor(70, 78, 98));
  p.fillRect(wall, stone);
  p.fillRect(wall.adjusted(3, 3, -3, -3), QColor(108, 116, 136));
  p.setPen(QPen(QColor(185, 195, 215), 1));
  p.drawLine(wall.topLeft(), wall.topRight());
  p.drawLine(wall.topLeft(), wall.bottomLeft());
  Arrow(p, Grid(8, 2), 0);
  Arrow(p, Grid(7, 3), -90);
  Arrow(p, Grid(8, 3), 180);
  Arrow(p, Grid(9, 3), 90);
  // The selection frame: four dashed corners.
  const QRectF frame(QPointF(kFramePlace) + QPointF(1.5, 1.5), QSizeF(27, 27));
  for (QPainter* painter : {&p, &m}) {
    painter->setPen(QPen(painter == &p ? QColor(255, 230, 80) : QColor(Qt::black), 2, Qt::SolidLine, Qt::FlatCap));
    const QPointF corners[] = {frame.topLeft(), frame.topRight(), frame.bottomRight(), frame.bottomLeft()};
    for (int k = 0; k < 4; ++k) {
      // The strokes run 27 / 3.5, about 7.7 pixels, from a corner towards its two neighbours;
      // adding 3 modulo 4 gives the corner before without going negative.
      const QPointF c = corners[k], toNext = (corners[(k + 1) % 4] - c) / 3.5, toPrev = (corners[(k + 3) % 4] - c) / 3.5;
      painter->drawLine(c, c + toNext);
      painter->drawLine(c, c + toPrev);
    }
  }
  // The move counts 1 to 8 and "+9".
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(14);
  p.setFont(font);
  for (int k = 0; k < 9; ++k) {
    const QRect cell(Grid(k, 4), QSize(kCellPx, kCellPx));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 120));
    p.drawRoundedRect(QRectF(cell).adjusted(4, 4, -4, -4), 5, 5);
    p.setPen(QColor(230, 240, 255));
    p.drawText(cell, Qt::AlignCenter, k < 8 ? QString::number(k + 1) : QStringLiteral("+9"));
  }
  return sheet;
}

// A sheet picture laid over the target through the mask: the mask's black keeps the sheet's
// lines, its white leaves what lies beneath.
void Masked(QImage& target, QPoint to, QPoint from) {
  // Unpremultiplied pixels let the alpha change without touching the colour. Alpha is 255 minus
  // the mask's grey, so black gives 255, white 0, and a smoothed edge something between.
  QImage piece = HurlaneSprites().copy(QRect(from, QSize(kCellPx, kCellPx))).convertToFormat(QImage::Format_ARGB32);
  const QImage cover = HurlaneMask().copy(QRect(from, QSize(kCellPx, kCellPx)));
  for (int y = 0; y < kCellPx; ++y)
    for (int x = 0; x < kCellPx; ++x) {
      const QColor c = piece.pixelColor(x, y);
      piece.setPixelColor(x, y, QColor(c.red(), c.green(), c.blue(), 255 - qGray(cover.pixel(x, y))));
    }
  QPainter p(&target);
  p.drawImage(to, piece);
}

void Copy(QImage& target, QPoint to, const QImage& from, QPoint at) {
  QPainter p(&target);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(to, from, QRect(at, QSize(kCellPx, kCellPx)));
}

QPoint PlaceIn(const char* letters, char c, int y) {
  // For a zero character strchr would find the string's own closing zero, hence the test first.
  const char* at = c ? std::strchr(letters, c) : nullptr;
  return at ? QPoint(kPitch * static_cast<int>(at - letters), y) : QPoint();
}

}  // namespace

// Painted at the first call and kept. The text on it needs Qt's fonts, so that call has to come
// after the application object exists.
const QImage& HurlaneSprites() {
  static QImage mask;
  static const QImage sheet = MakeSheets(mask);
  return sheet;
}

const QImage& HurlaneMask() {
  static const QImage mask = [] {
    QImage made;
    MakeSheets(made);
    return made;
  }();
  return mask;
}

QPoint KindPlace(char kind) {
  for (int k = 0; k < 10; ++k)
    if (kKinds[k].kind == kind) return Grid(k, 0);
  if (kind == 'o') return Grid(1, 3);
  // The links begin two columns in, after an empty place and the bare ball: 'A' is at (62, 93),
  // 'D' at (155, 93).
  const QPoint link = PlaceIn(kLinks, kind, 93);
  return link.isNull() ? QPoint() : link + QPoint(2 * kPitch, 0);
}

QPoint BondPlace(char bond) {
  const QPoint single = PlaceIn(kSingleBonds, bond, 31);
  return single.isNull() && bond != 'a' ? PlaceIn(kMultiBonds, bond, 62) : single;
}

QPoint BoardPlace(char c) {
  switch (c) {
    case '#': return {248, 31};
    // Nothing is painted in column 6 of this row, so a free cell shows the sheet's black.
    case '.': return {186, 93};
    case 'U': return {248, 62};
    case 'L': return {217, 93};
    case 'D': return {248, 93};
    case 'R': return {279, 93};
    default: return {};
  }
}

// The strip's 3810 pixels are 127 cells of 30, room for the codes 0 to 126.
HurlaneDrawing::HurlaneDrawing()
    : strip_(3810, kCellPx, QImage::Format_ARGB32_Premultiplied),
      board_(700, 700, QImage::Format_ARGB32_Premultiplied),
      solution_(700, 700, QImage::Format_ARGB32_Premultiplied) {
  strip_.fill(Qt::black);
  board_.fill(Qt::black);
  solution_.fill(Qt::black);
}

// The definition "3-cg" gives the ball of kind '3' with the stubs c and g; the character at index
// 1 is skipped. Without a definition the cell keeps what it held.
void HurlaneDrawing::BuildAtomCell(const CGame& game, int code) {
  const std::string definition = game.definition(static_cast<char>(code));
  if (definition.empty()) return;
  const QPoint to(code * kCellPx, 0);
  Copy(strip_, to, HurlaneSprites(), KindPlace(definition[0]));
  for (std::size_t k = 2; k < definition.size(); ++k) Masked(strip_, to, BondPlace(definition[k]));
}

void HurlaneDrawing::DrawTarget(const CGame& game) {
  for (int code = 40; code <= 126; ++code) BuildAtomCell(game, code);
  QPainter(&solution_).fillRect(0, 0, 500, 500, Qt::black);
  const std::string& solution = game.strSolution();
  // Counting from 1 puts the first character in column 1, so a solution row "123" fills columns 1
  // to 3.
  for (std::size_t i = 1; i <= solution.size(); ++i)
    DrawCell(solution_, solution[i - 1], static_cast<int>(i % kSide) * kCellPx, static_cast<int>(i / kSide) * kCellPx, 0);
}

void HurlaneDrawing::DrawCell(QImage& surface, char c, int x, int y, int length) {
  const QPoint to(x, y);
  // Only this case reads the length: 3 moves give x = 62, the picture of "3", and 9 or more end at
  // 248, the "+9".
  if (c == 'T') {
    Copy(surface, to, HurlaneSprites(), QPoint(std::min(kPitch * (length - 1), 248), 124));
  } else if (!BoardPlace(c).isNull()) {
    Copy(surface, to, HurlaneSprites(), BoardPlace(c));
  } else {
    Copy(surface, to, strip_, QPoint(static_cast<unsigned char>(c) * kCellPx, 0));
  }
}

const QImage& HurlaneDrawing::DrawBoard(CGame& game, BoardMode mode) {
  // NumberBoard also works out the paths that PathTo gives below, so it has to come first.
  const std::string text = mode == BoardMode::Arrows ? game.ArrowBoard() : game.NumberBoard();
  for (int p = 1; p <= kCells && p <= static_cast<int>(text.size()); ++p)
    DrawCell(board_, text[static_cast<std::size_t>(p - 1)], (p - 1) % kSide * kCellPx, (p - 1) / kSide * kCellPx,
             static_cast<int>(game.PathTo(p).size()));
  if (mode == BoardMode::NumbersFramed) {
    const int s = game.selected();
    Masked(board_, QPoint((s - 1) % kSide * kCellPx, (s - 1) / kSide * kCellPx), kFramePlace);
  }
  return board_;
}

}  // namespace hurlane
