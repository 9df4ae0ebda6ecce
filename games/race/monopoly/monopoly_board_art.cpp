/*
 * Paints the board, its flags and signs, the tokens and the building strips with QPainter and
 * hands each back as a QImage. BoardFrame makes two passes over the fields: Tile and CornerTile
 * paint upright tiles that are turned to face their edge, then the pictures from FlagPicture go on
 * top unturned. FieldPlace and FlagPlace supply the rectangles for both passes. Fields are
 * numbered clockwise from 1 at the top left, and EdgeOf, the flag table and the sign switch all
 * rest on that numbering. Only the flag table is kept between calls; the pictures are painted
 * afresh.
 */
#include "games/race/monopoly/monopoly_board_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <vector>

#include "games/race/monopoly/monopoly_art.h"
#include "games/race/monopoly/monopoly_board.h"
#include "shell/art/pack_fonts.h"

namespace monopoly {
namespace {

// Corners start at pixel 1 because a one-pixel border runs round the board, so a corner covers 1
// to 65 and the next field begins at 66.
constexpr int kEdge = kCornerSide + 1;  // where the first field after a corner begins
const QColor kFieldInk(24, 30, 48);
const QColor kFieldFace(236, 244, 226);

// A field's tile is drawn with the board's outer edge on top, then turned for its edge.
constexpr QSize kTile{kFieldWidth, kCornerSide};
// Lies below the name and price lines, which end above y = 36. Its size equals kFlagSize, so flags
// on the top and bottom edges are drawn without scaling.
constexpr QRect kFlagInTile{20, 36, 41, 28};

// A corner belongs to the edge it opens: 1 to 10 give 0, 11 to 20 give 1, and so on. Expects f
// from 1 to kFields.
int EdgeOf(int f) { return (f - 1) / 10; }  // 0 top, 1 right, 2 bottom, 3 left

// Turns a rectangle inside the upright tile clockwise by 90 degrees per edge, the same turn
// BoardFrame gives the tile image, so the two must change together. The extra - 1 is there because
// QRect::right() and bottom() name the last pixel inside. The flag at (20, 36), 41 by 28, has
// bottom 63, so on edge 1 it lands at (65 - 63 - 1, 20) = (1, 20) and measures 28 by 41.
QRect MapFromTile(int edge, QRect r) {
  const int w = kTile.width(), h = kTile.height();
  switch (edge) {
    case 1: return {h - r.bottom() - 1, r.left(), r.height(), r.width()};
    case 2: return {w - r.right() - 1, h - r.bottom() - 1, r.width(), r.height()};
    case 3: return {r.top(), w - r.right() - 1, r.height(), r.width()};
    default: return r;
  }
}

// The names of the fields that are not for sale.
struct OtherName {
  // Rows are looked up by kind, so fields of the same kind share one name.
  FieldKind kind;
  // Indexed directly by the language number, so the texts must stand in the order of the language
  // constants.
  const char* name[kLanguages];
};
constexpr std::array<OtherName, 8> kOtherNames{{
    {FieldKind::Start, {"START", "START"}},
    {FieldKind::Jail, {"JAIL", "ZATVOR"}},
    {FieldKind::Parking, {"FREE PARKING", "PARKING"}},
    {FieldKind::GoToJail, {"GO TO JAIL", "U ZATVOR"}},
    {FieldKind::Card, {"CARD", "KARTA"}},
    {FieldKind::PropertyTax, {"PROPERTY TAX", "POREZ NA IMOVINU"}},
    {FieldKind::LuxuryTax, {"LUXURY TAX", "POREZ NA LUKSUZ"}},
    {FieldKind::Country, {"", ""}},
}};

// Fields for sale take their name from the game's own table, put in capitals to match the texts
// above; the others are searched by kind. A kind without a row gives an empty string.
QString NameOf(int f, int language) {
  if (ForSale(f)) return QString::fromUtf8(FieldName(f, language)).toUpper();
  for (const OtherName& other : kOtherNames)
    if (other.kind == BoardField(f).kind) return QString::fromUtf8(other.name[language]);
  return {};
}

enum class Emblem { None, Disc, NordicCross, Crescent, Star, Diamond, Saltire, Canton, Checker, Leaf };
// One flag as data: equal stripes first, then one emblem over them. A wider band is made by
// repeating a colour, so red, yellow, yellow, red gives a middle band of half the height.
struct FlagRow {
  int field;
  // True sets the stripes side by side from left to right; false stacks them from top to bottom.
  bool vertical;
  std::vector<QColor> stripes;
  Emblem emblem;
  // Left as a default colour where the emblem is None, since nothing is painted with it then.
  QColor emblemColour;
};

const QColor kRed(206, 32, 41), kWhite(250, 250, 250), kBlue(0, 56, 168), kGreen(0, 135, 70), kBlack(20, 20, 20),
    kYellow(252, 209, 22), kSaffron(255, 153, 51);

// The table is built on the first call and then shared by reference. Each field appears in one row
// at most; FlagPicture does not stop at the first match, so a second row would be painted over the
// first.
const std::vector<FlagRow>& Flags() {
  static const std::vector<FlagRow> flags{
      {2, false, {kBlue, kRed}, Emblem::None, {}},
      {4, false, {kGreen}, Emblem::Diamond, kYellow},
      {7, false, {kRed, kWhite, kBlack}, Emblem::None, {}},
      {9, true, {kGreen, kWhite, kRed}, Emblem::Disc, QColor(140, 90, 40)},
      {10, false, {kWhite}, Emblem::Disc, QColor(188, 0, 45)},
      {12, false, {kRed}, Emblem::NordicCross, kWhite},
      {14, false, {QColor(0, 106, 167)}, Emblem::NordicCross, QColor(254, 204, 0)},
      {15, false, {kWhite, kBlue, kWhite, kWhite, kWhite, kBlue, kWhite}, Emblem::Star, kBlue},
      {17, false, {QColor(227, 10, 23)}, Emblem::Crescent, kWhite},
      {19, false, {kBlack, kWhite, kRed, kWhite, kGreen}, Emblem::None, {}},
      {20, true, {kGreen, kWhite, kRed}, Emblem::None, {}},
      {22, false, {kSaffron, kWhite, QColor(19, 136, 8)}, Emblem::Disc, QColor(0, 0, 128)},
      {24, false, {QColor(222, 41, 16)}, Emblem::Star, QColor(255, 222, 0)},
      {25, false, {kBlack, QColor(221, 0, 0), QColor(255, 206, 0)}, Emblem::None, {}},
      {27, false, {kWhite, kBlue, kRed}, Emblem::None, {}},
      {28, false, {kRed, kYellow, kYellow, kRed}, Emblem::None, {}},
      {30, true, {QColor(0, 35, 149), kWhite, QColor(237, 41, 57)}, Emblem::None, {}},
      {32, false, {QColor(1, 33, 105)}, Emblem::Saltire, QColor(200, 16, 46)},
      {33, false, {QColor(1, 33, 105)}, Emblem::Canton, kWhite},
      {35, true, {kRed, kWhite, kWhite, kRed}, Emblem::Leaf, kRed},
      {38, false, {kRed, kWhite, kRed, kWhite, kRed, kWhite, kRed}, Emblem::Canton, QColor(60, 59, 110)},
      {40, false, {kRed, kWhite, QColor(23, 23, 150)}, Emblem::Checker, kRed},
  };
  return flags;
}

// Five-pointed star with one point straight up. Ten corners are set 36 degrees apart from -90
// degrees, switching between the full radius and 0.42 of it: with r = 5.5 the inner corners lie
// 2.31 from the centre.
void PaintStar(QPainter& p, QPointF centre, double r, QColor colour) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, radius = i % 2 ? r * 0.42 : r;
    const QPointF at = centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
    i == 0 ? star.moveTo(at) : star.lineTo(at);
  }
  star.closeSubpath();
  p.fillPath(star, colour);
}

// Expects the stripes to be painted already, and leaves the painter's pen and brush changed, so
// the caller must set its own afterwards. Sizes in plain pixels fit the 38 by 25 cloth that
// FlagPicture passes in; a change of kFlagSize means going through them again.
void PaintEmblem(QPainter& p, const FlagRow& flag, QRectF r) {
  const QPointF c = r.center();
  p.setPen(Qt::NoPen);
  p.setBrush(flag.emblemColour);
  switch (flag.emblem) {
    case Emblem::Disc: p.drawEllipse(c, r.height() * 0.22, r.height() * 0.22); break;
    case Emblem::NordicCross:
      p.drawRect(QRectF(r.left(), c.y() - 2.5, r.width(), 5));
      // The upright bar starts at 0.3 of the width, 11.4 pixels in on a cloth 38 wide, which puts
      // it left of the middle.
      p.drawRect(QRectF(r.left() + r.width() * 0.3, r.top(), 5, r.height()));
      break;
    case Emblem::Crescent:
      p.drawEllipse(QPointF(c.x() - 4, c.y()), 7, 7);
      // The crescent is what remains of the first disc once a smaller one in the cloth colour
      // covers part of it, shifted 2 pixels to the right. That works only over a single plain
      // stripe colour.
      p.setBrush(flag.stripes.front());
      p.drawEllipse(QPointF(c.x() - 2, c.y()), 5.6, 5.6);
      PaintStar(p, QPointF(c.x() + 7, c.y()), 3.6, flag.emblemColour);
      break;
    // Field 24 carries its star in the upper left corner; the other star flags have it in the
    // centre.
    case Emblem::Star: PaintStar(p, flag.field == 24 ? QPointF(r.left() + 8, r.top() + 8) : c, 5.5, flag.emblemColour); break;
    case Emblem::Diamond: {
      const QPolygonF diamond{{c.x(), r.top() + 3}, {r.right() - 4, c.y()}, {c.x(), r.bottom() - 3}, {r.left() + 4, c.y()}};
      p.drawPolygon(diamond);
      p.setBrush(QColor(0, 39, 118));
      p.drawEllipse(c, 6, 6);
      break;
    }
    case Emblem::Saltire:
      // Painted from back to front: white diagonals, a white upright cross 8 wide, then the
      // coloured cross 4 wide, which leaves 2 pixels of white showing on either side. Another
      // order would hide the borders.
      p.setPen(QPen(kWhite, 5));
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.bottomLeft(), r.topRight());
      p.setPen(QPen(kWhite, 8));
      p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
      p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
      p.setPen(QPen(flag.emblemColour, 4));
      p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
      p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
      break;
    case Emblem::Canton: {
      // On field 38 the canton has to end on a stripe border: four of seven stripes are 4 / 7,
      // about 0.57 of the height. Elsewhere it takes the upper half.
      const QRectF canton(r.left(), r.top(), r.width() * 0.45, r.height() * (flag.field == 38 ? 0.57 : 0.5));
      if (flag.field == 38) {
        p.fillRect(canton, flag.emblemColour);
        // Three stars 5 pixels apart in a zigzag: the offsets are (-5, -1.5), (0, 1.5) and (5,
        // -1.5).
        for (int i = 0; i < 3; ++i) PaintStar(p, canton.center() + QPointF(-5 + 5 * i, (i % 2) * 3 - 1.5), 1.8, kWhite);
      } else {
        p.fillRect(canton, QColor(1, 33, 105));
        p.setPen(QPen(kWhite, 3));
        p.drawLine(QPointF(canton.center().x(), canton.top()), QPointF(canton.center().x(), canton.bottom()));
        p.drawLine(QPointF(canton.left(), canton.center().y()), QPointF(canton.right(), canton.center().y()));
        p.setPen(QPen(kRed, 1.5));
        p.drawLine(QPointF(canton.center().x(), canton.top()), QPointF(canton.center().x(), canton.bottom()));
        p.drawLine(QPointF(canton.left(), canton.center().y()), QPointF(canton.right(), canton.center().y()));
        PaintStar(p, QPointF(r.left() + 9, r.bottom() - 6), 3.5, kWhite);
        PaintStar(p, QPointF(r.right() - 8, c.y()), 2.5, kWhite);
        PaintStar(p, QPointF(r.right() - 13, r.bottom() - 5), 2.5, kWhite);
      }
      break;
    }
    case Emblem::Checker: {
      // The 10 by 11 shield is four columns of 2.5 by four rows of 2.75, so these numbers and the
      // cell sizes below belong together. The upper left cell is red, as row + col is 0 there.
      const QRectF shield(c.x() - 5, c.y() - 6, 10, 11);
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
          p.fillRect(QRectF(shield.left() + col * 2.5, shield.top() + row * 2.75, 2.5, 2.75),
                     (row + col) % 2 ? kWhite : kRed);
      break;
    }
    case Emblem::Leaf: PaintStar(p, c, 6, flag.emblemColour); break;
    case Emblem::None: break;
  }
}

// The signs of the facilities and the utilities: a rounded sign with its pictogram.
void PaintSign(QPainter& p, int f, QRectF r) {
  const bool utility = fieldGroup(f) == kUtilityGroup;
  QLinearGradient light(r.topLeft(), r.bottomRight());
  const QColor base = utility ? QColor(250, 250, 245) : QColor(30, 90, 190);
  light.setColorAt(0, base.lighter(125));
  light.setColorAt(1, base.darker(115));
  p.setPen(QPen(QColor(60, 60, 70), 1));
  p.setBrush(light);
  // Moving the outline in by half a pixel puts the one-pixel pen squarely on a pixel row, so
  // antialiasing does not smear it over two.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  const QPointF c = r.center();
  // Set for the line pictograms on the blue signs. White would hardly show on the pale utility
  // sign, so the bolt and the drop choose their own pen and brush.
  p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  switch (f) {
    case 6:  // a road running away
      p.drawLine(QPointF(c.x() - 10, r.bottom() - 3), QPointF(c.x() - 2, r.top() + 4));
      p.drawLine(QPointF(c.x() + 10, r.bottom() - 3), QPointF(c.x() + 2, r.top() + 4));
      p.drawLine(QPointF(c.x(), r.bottom() - 6), QPointF(c.x(), r.bottom() - 10));
      break;
    case 16:  // a railway track
      p.drawLine(QPointF(r.left() + 4, c.y() - 4), QPointF(r.right() - 4, c.y() - 4));
      p.drawLine(QPointF(r.left() + 4, c.y() + 4), QPointF(r.right() - 4, c.y() + 4));
      // Sleepers stand every 6 pixels. On the 26 pixel wide sign, which runs from x = 7 to 33,
      // they fall at 14, 20 and 26.
      for (double x = r.left() + 7; x < r.right() - 4; x += 6) p.drawLine(QPointF(x, c.y() - 7), QPointF(x, c.y() + 7));
      break;
    case 26:  // an anchor
      p.drawLine(QPointF(c.x(), r.top() + 7), QPointF(c.x(), r.bottom() - 4));
      p.drawEllipse(QPointF(c.x(), r.top() + 5), 2.5, 2.5);
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
      // degrees over a span of 140 the arc passes 270, the lowest point, and so forms the hooks of
      // the anchor.
      p.drawArc(QRectF(c.x() - 8, c.y() - 8, 16, 16), 200 * 16, 140 * 16);
      break;
    case 36: {  // an aeroplane
      p.setPen(Qt::NoPen);
      p.setBrush(kWhite);
      p.drawRoundedRect(QRectF(r.left() + 6, c.y() - 2, r.width() - 12, 4), 2, 2);
      p.drawPolygon(QPolygonF{{c.x() + 2, c.y()}, {c.x() - 4, r.top() + 3}, {c.x() - 7, r.top() + 3}, {c.x() - 4, c.y()}});
      p.drawPolygon(QPolygonF{{c.x() + 2, c.y()}, {c.x() - 4, r.bottom() - 3}, {c.x() - 7, r.bottom() - 3}, {c.x() - 4, c.y()}});
      break;
    }
    case 13: {  // a lightning bolt
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(255, 205, 0));
      p.drawPolygon(QPolygonF{{c.x() + 3, r.top() + 3}, {c.x() - 6, c.y() + 2}, {c.x() - 1, c.y() + 2},
                              {c.x() - 3, r.bottom() - 3}, {c.x() + 6, c.y() - 2}, {c.x() + 1, c.y() - 2}});
      break;
    }
    // Catches each field without a case of its own, so a new facility or utility shows a drop
    // until it is given one.
    default: {  // a drop of water
      QPainterPath drop;
      drop.moveTo(c.x(), r.top() + 3);
      drop.cubicTo(c.x() + 9, c.y() + 2, c.x() + 7, r.bottom() - 3, c.x(), r.bottom() - 3);
      drop.cubicTo(c.x() - 7, r.bottom() - 3, c.x() - 9, c.y() + 2, c.x(), r.top() + 3);
      QRadialGradient water(c.x() - 2, c.y(), 10);
      water.setColorAt(0, QColor(140, 200, 255));
      water.setColorAt(1, QColor(20, 100, 210));
      p.setPen(QPen(QColor(10, 60, 140), 1));
      p.setBrush(water);
      p.drawPath(drop);
      break;
    }
  }
}

// The transform, pen, brush and font are changed here, so save and restore keep the tilt and the
// colours away from whatever the caller paints next.
void PaintCardSymbol(QPainter& p, QRectF r) {
  const QRectF card(r.center().x() - 11, r.center().y() - 15, 22, 30);
  p.save();
  // Moving the origin to the card's centre and back makes the rotation turn the card on the spot;
  // without it the card would swing round the tile's corner. A negative angle leans it to the
  // left.
  p.translate(card.center());
  p.rotate(-12);
  p.translate(-card.center());
  QLinearGradient light(card.topLeft(), card.bottomRight());
  light.setColorAt(0, QColor(255, 190, 90));
  light.setColorAt(1, QColor(220, 120, 20));
  p.setPen(QPen(QColor(120, 60, 0), 1));
  p.setBrush(light);
  p.drawRoundedRect(card, 3, 3);
  p.setPen(kWhite);
  p.setFont(shell::PackFont(14, true));
  p.drawText(card, Qt::AlignCenter, QStringLiteral("?"));
  p.restore();
}

// Paints one field that is not a corner, upright and with the board's outer edge at the top. A
// field for sale keeps the space under its price empty, because BoardFrame lays the flag or sign
// there after the tile has been turned.
QImage Tile(int f, int language) {
  QImage tile(kTile, QImage::Format_ARGB32_Premultiplied);
  tile.fill(kFieldFace);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int group = fieldGroup(f);
  // Groups 1 to 8 get a colour band, 5 pixels deep along the outer edge. Other fields go without
  // one, yet the name of a field for sale still starts at y = 5, so names line up.
  if (group >= 1 && group <= 8) {
    QLinearGradient band(0, 0, 0, 5);
    band.setColorAt(0, GroupColour(group).lighter(130));
    band.setColorAt(1, GroupColour(group));
    p.fillRect(QRect(0, 0, kTile.width(), 5), band);
  }
  p.setPen(kFieldInk);
  p.setFont(shell::PackFont(5.5, true));
  const QString name = NameOf(f, language);
  if (ForSale(f)) {
    p.drawText(QRect(1, 5, kTile.width() - 2, 11), Qt::AlignCenter, name);
    p.setFont(shell::PackFont(5.5, false));
    p.drawText(QRect(1, 15, kTile.width() - 2, 10), Qt::AlignCenter, QString::number(BoardField(f).price));
  } else {
    // Names such as PROPERTY TAX are too long for one line of the 61 pixel tile, so these fields
    // get a taller box and word wrap.
    p.drawText(QRect(1, 3, kTile.width() - 2, 20), Qt::AlignCenter | Qt::TextWordWrap, name);
    if (BoardField(f).kind == FieldKind::Card) {
      PaintCardSymbol(p, QRectF(0, 22, kTile.width(), 42));
    } else {
      p.setPen(QPen(QColor(120, 100, 30), 1));
      p.setBrush(QColor(235, 200, 80));
      p.drawEllipse(QPointF(kTile.width() / 2.0, 44), 13, 13);
      p.setPen(QColor(110, 80, 0));
      p.setFont(shell::PackFont(12, true));
      // The box matches the coin: a radius of 13 about y = 44 spans 31 to 57, which is a top of 31
      // and a height of 26.
      p.drawText(QRectF(0, 31, kTile.width(), 26), Qt::AlignCenter, QStringLiteral("$"));
    }
  }
  return tile;
}

// Clockwise turns indexed by EdgeOf, used for ordinary tiles as well as corners. They must agree
// with MapFromTile, or flags would miss the place kept free for them.
const std::array<int, 4> kCornerAngles{0, 90, 180, 270};

QImage CornerTile(int f, int language) {
  QImage tile(kCornerSide, kCornerSide, QImage::Format_ARGB32_Premultiplied);
  tile.fill(QColor(222, 236, 210));
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF all(0, 0, kCornerSide, kCornerSide);
  const QColor accent = f == 1 ? QColor(200, 40, 40) : f == 11 ? QColor(90, 90, 100) : f == 21 ? QColor(40, 110, 190) : QColor(30, 120, 60);
  p.setPen(Qt::NoPen);
  p.setBrush(accent);
  // The disc sits 7 pixels below the middle, from y = 24.5 to 54.5, and so stays clear of the
  // name, whose box ends at 22.
  p.drawEllipse(all.center() + QPointF(0, 7), 15, 15);
  if (f == 11) {
    p.setPen(QPen(kWhite, 2));
    for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(32.5 + 6 * i, 31), QPointF(32.5 + 6 * i, 49));
  } else if (f == 1) {
    p.setBrush(kWhite);
    // The arrow points right, towards field 2; the tile of field 1 is turned by 0 degrees, so it
    // keeps that direction on the board.
    p.drawPolygon(QPolygonF{{24, 36}, {36, 36}, {36, 30}, {44, 39.5}, {36, 49}, {36, 43}, {24, 43}});
  } else {
    p.setPen(kWhite);
    p.setFont(shell::PackFont(14, true));
    p.drawText(QRectF(17.5, 24.5, 30, 30), Qt::AlignCenter, f == 21 ? QStringLiteral("P") : QStringLiteral("!"));
  }
  p.setPen(kFieldInk);
  p.setFont(shell::PackFont(6, true));
  p.drawText(QRectF(2, 2, kCornerSide - 4, 20), Qt::AlignCenter | Qt::TextWordWrap, NameOf(f, language));
  return tile;
}

}  // namespace

// The corners go clockwise from the top left. Along the top and right edges x or y grows with the
// field number; along the bottom and left edges it shrinks. So field 22 lies at x = 66 + 488 - 0 =
// 554, beside the bottom right corner, and field 30 at 66 + 488 - 488 = 66. Expects f from 1 to
// kFields.
QRect FieldPlace(int f) {
  if (f % 10 == 1) {
    const int corner = EdgeOf(f);
    // The far corners start at 66 + 9 * 61 + 1 = 616 and end at 680, which leaves the last of the
    // board's 682 pixels as border.
    const int right = kEdge + 9 * kFieldWidth + 1;
    return {corner == 1 || corner == 2 ? right : 1, corner >= 2 ? right : 1, kCornerSide, kCornerSide};
  }
  // Distance from the start of the edge: fields 2, 12, 22 and 32 give 0, field 10 gives 8 * 61 =
  // 488. Corners have been dealt with above.
  const int step = (f - 2) % 10 * kFieldWidth;
  switch (EdgeOf(f)) {
    case 0: return {kEdge + step, 1, kFieldWidth, kCornerSide};
    case 1: return {kEdge + 9 * kFieldWidth + 1, kEdge + step, kCornerSide, kFieldWidth};
    case 2: return {kEdge + 8 * kFieldWidth - step, kEdge + 9 * kFieldWidth + 1, kFieldWidth, kCornerSide};
    default: return {1, kEdge + 8 * kFieldWidth - step, kCornerSide, kFieldWidth};
  }
}

// Field 12 sits at (616, 66) and its turned flag place at (1, 20), which makes (617, 86), 28 wide
// and 41 high.
QRect FlagPlace(int f) { return MapFromTile(EdgeOf(f), kFlagInTile).translated(FieldPlace(f).topLeft()); }

QImage BoardFrame(int language) {
  QImage frame(kBoardSide, kBoardSide, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::transparent);
  QPainter p(&frame);
  // The dark ground stays visible wherever no tile covers it: as the outer border and as the thin
  // line round the centre.
  p.fillRect(frame.rect(), QColor(40, 60, 45));
  for (int f = 1; f <= kFields; ++f) {
    const QRect place = FieldPlace(f);
    if (f % 10 == 1) {
      p.drawImage(place, CornerTile(f, language).transformed(QTransform().rotate(kCornerAngles[EdgeOf(f)] + 0)));
      continue;
    }
    // A quarter turn makes the 61 by 65 tile 65 by 61, exactly the size FieldPlace gives on the
    // side edges, so drawImage has nothing to scale.
    p.drawImage(place, Tile(f, language).transformed(QTransform().rotate(kCornerAngles[EdgeOf(f)])));
  }
  // Flags and signs stand upright on every edge, as large as their place allows.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int f = 1; f <= kFields; ++f) {
    if (!ForSale(f)) continue;
    const QRect place = FlagPlace(f);
    const QImage emblem = FlagPicture(f);
    // On the side edges the place is 28 wide and 41 high, so an upright 41 by 28 flag shrinks to
    // 28 by 19 and is centred there. This shrinking is what the smooth transform is switched on
    // for.
    const QSize fitted = emblem.size().scaled(place.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(place.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted), emblem);
  }
  // Painting a transparent colour in the normal mode would change nothing; Clear wipes the pixels.
  // The hole runs from 67 to 614 both ways, which leaves dark lines at 66 and 615 as an inner
  // frame.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(QRect(kEdge + 1, kEdge + 1, 9 * kFieldWidth - 1, 9 * kFieldWidth - 1), Qt::transparent);
  return frame;
}

QImage FlagPicture(int f) {
  QImage flag(kFlagSize, QImage::Format_ARGB32_Premultiplied);
  flag.fill(Qt::transparent);
  QPainter p(&flag);
  p.setRenderHint(QPainter::Antialiasing);
  // The cloth is 38 by 25 with a transparent margin, which gives the edge line room without being
  // cut off at the image border.
  const QRectF r(1, 1, kFlagSize.width() - 3, kFlagSize.height() - 3);
  // Groups above 8 have a sign instead of a flag, narrowed by 6 pixels on both sides. They return
  // here and so do not get the cloth's light and edge.
  if (fieldGroup(f) > 8) {
    PaintSign(p, f, r.adjusted(6, 0, -6, 0));
    return flag;
  }
  // A field without a row gets just the light and the edge over a transparent ground.
  for (const FlagRow& row : Flags()) {
    if (row.field != f) continue;
    const int n = int(row.stripes.size());
    for (int i = 0; i < n; ++i) {
      // Stripes are half a pixel too long so that the next one overlaps them; otherwise
      // antialiased joins at fractions such as 38 / 3 would let the ground through. The overrun of
      // the last stripe falls under the edge line drawn at the end.
      const QRectF stripe = row.vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n + 0.5, r.height())
                                         : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n + 0.5);
      p.fillRect(stripe, row.stripes[i]);
    }
    PaintEmblem(p, row, r);
  }
  // A gentle light from the upper left over the cloth, and a thin dark edge.
  QLinearGradient light(r.topLeft(), r.bottomRight());
  light.setColorAt(0, QColor(255, 255, 255, 60));
  light.setColorAt(0.5, QColor(255, 255, 255, 0));
  light.setColorAt(1, QColor(0, 0, 0, 50));
  p.fillRect(r, light);
  p.setPen(QPen(QColor(40, 40, 40, 160), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  return flag;
}

QImage TokenPicture(int player) {
  QImage token(kTokenSide, kTokenSide, QImage::Format_ARGB32_Premultiplied);
  token.fill(Qt::transparent);
  QPainter p(&token);
  p.setRenderHint(QPainter::Antialiasing);
  // A circle of 15 pixels set in by a half leaves room for its one-pixel outline inside the 16
  // pixel image.
  const QRectF face(0.5, 0.5, kTokenSide - 1, kTokenSide - 1);
  QRadialGradient light(face.left() + 5, face.top() + 4, 12);
  const QColor colour = PlayerColour(player);
  light.setColorAt(0, colour.lighter(150));
  light.setColorAt(1, colour.darker(115));
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(light);
  p.drawEllipse(face);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  p.drawEllipse(QPointF(5.5, 6), 1.3, 1.6);
  p.drawEllipse(QPointF(10.5, 6), 1.3, 1.6);
  p.setPen(QPen(QColor(20, 20, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The same angles as the anchor's hooks, 200 to 340 degrees through the lowest point, give a
  // smile.
  p.drawArc(QRectF(4, 5, 8, 6.5), 200 * 16, 140 * 16);
  return token;
}

// Houses are set 10 pixels apart from the left, and kHotel or more gives a single hotel in the
// middle. With n = 0 the strip stays transparent. For the side edges the strip is turned
// clockwise, so the first house ends up at the top.
QImage BuildingStrip(int n, bool across) {
  QImage strip(37, 8, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(20, 40, 20), 0.8));
  if (n >= kHotel) {
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(8.5, 0.5, 20, 7), 1.5, 1.5);
  } else {
    p.setBrush(QColor(40, 170, 60));
    for (int i = 0; i < n; ++i) p.drawRoundedRect(QRectF(0.5 + 10 * i, 0.5, 7, 7), 1.2, 1.2);
  }
  // The painter is closed before the strip is copied or turned, so that the result comes from a
  // finished image.
  p.end();
  return across ? strip : strip.transformed(QTransform().rotate(90));
}

}  // namespace monopoly
