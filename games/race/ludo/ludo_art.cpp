/*
 * Paints the Ludo board and the seed piles, and tells callers where things go in window pixels.
 * Ring and home-run fields are placed through a grid of 15 by 15 cells, while home stacks, prison
 * seeds and names have pixel tables of their own. BoardPicture is built from these same places, so
 * seeds put at the rectangles handed out here sit on the tiles and circles it painted. Player
 * numbers index the tables directly, and entry 0 is filler that keeps player 1 at index 1.
 */
#include "games/race/ludo/ludo_art.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "games/race/ludo/ludo_rules.h"

namespace ludo {
namespace {

// These are the corners of the 25-pixel seed pictures, not of the tiles, which start 5 pixels
// further up and left. The steps between them vary from 37 to 39 pixels, so a position has to be
// looked up rather than multiplied out.
constexpr std::array<int, 15> kColumnLefts{7, 46, 84, 122, 160, 198, 235, 274, 311, 349, 387, 425, 463, 501, 539};
constexpr std::array<int, 15> kRowTops{8, 46, 84, 122, 160, 198, 236, 274, 312, 350, 388, 427, 464, 502, 541};
constexpr int kCellPixels = 36;

struct Cell {
  int column, row;
};
// The cells of fields 0 to 71: the ring clockwise from player 1's start, then the home runs.
constexpr std::array<Cell, kFields> kFieldCells{{
    {13, 8}, {12, 8}, {11, 8}, {10, 8}, {9, 8}, {8, 9}, {8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {7, 14},
    {6, 14}, {6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8},
    {0, 7}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1},
    {6, 0}, {7, 0}, {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {9, 6}, {10, 6}, {11, 6}, {12, 6},
    {13, 6}, {14, 6}, {14, 7}, {14, 8}, {13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}, {7, 13}, {7, 12}, {7, 11},
    {7, 10}, {7, 9}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5},
}};
// The corners match grid cells (8, 7), (7, 8), (6, 7) and (7, 6), the middles of the centre's four
// sides, so a home stack lies on its player's triangle.
constexpr std::array<QPoint, kMostPlayers + 1> kHomeCorners{
    {{0, 0}, {311, 274}, {274, 312}, {235, 274}, {274, 236}}};
// BoardPicture frames the court from entries 0 to 2 alone, so those three must span the full width
// and height of the four.
constexpr std::array<std::array<QPoint, kSeeds>, kMostPlayers + 1> kPrisonCorners{{
    {},
    {{{413, 415}, {471, 415}, {471, 469}, {413, 469}}},
    {{{131, 416}, {131, 470}, {74, 470}, {74, 416}}},
    {{{74, 76}, {131, 76}, {74, 128}, {131, 128}}},
    {{{413, 76}, {413, 128}, {471, 76}, {471, 128}}},
}};
constexpr std::array<QPoint, kMostPlayers + 1> kNameCorners{{{0, 0}, {352, 349}, {8, 349}, {8, 197}, {344, 197}}};
// The top-left cell of each player's prison yard.
constexpr std::array<Cell, kMostPlayers + 1> kYards{{{0, 0}, {9, 9}, {0, 9}, {0, 0}, {9, 0}}};

// The inset is (36 - 25) / 2 = 5, which centres the seed picture on the tile. One pixel is taken
// off the size because the outline is drawn over the rectangle's edge: cell (0, 0) gives a tile at
// (2, 3), 35 pixels wide without its outline.
QRect CellRect(Cell cell) {
  const QPoint corner = CellCorner(cell.column, cell.row);
  const int inset = (kCellPixels - kFieldPixels) / 2;
  return {corner.x() - inset, corner.y() - inset, kCellPixels - 1, kCellPixels - 1};
}

// A tile lit from the upper left.
void PaintTile(QPainter& p, const QRectF& rect, QColor colour, double radius) {
  QLinearGradient light(rect.topLeft(), rect.bottomRight());
  light.setColorAt(0, colour.lighter(118));
  light.setColorAt(1, colour.darker(112));
  p.setPen(QPen(colour.darker(150), 1));
  p.setBrush(light);
  p.drawRoundedRect(rect, radius, radius);
}

// A field takes a player's colour when it is the start field or lies in the home run. homeNumber
// itself is left out, because the rules treat reaching it as being home.
int FieldOwnerColour(int field) {
  for (int player = 1; player <= kMostPlayers; ++player) {
    const PlayerRow& row = kPlayerTable[player];
    if (field == row.startField) return player;
    if (field >= row.firstHomeField && field < row.homeNumber) return player;
  }
  // This has to be zero, since BoardPicture uses the result as a truth value to choose between a
  // player's colour and the plain tile.
  return kNobody;
}

void PaintSeed(QPainter& p, QPointF centre, double radius, QColor colour) {
  // The gradient's centre sits up and left of the seed's own, by 4.2 pixels each way at radius
  // 10.5, which makes the highlight. Beyond 1.4 radii the darkest colour simply carries on to the
  // rim.
  QRadialGradient shade(centre - QPointF(radius / 2.5, radius / 2.5), radius * 1.4);
  shade.setColorAt(0, colour.lighter(150));
  shade.setColorAt(0.5, colour);
  shade.setColorAt(1, colour.darker(160));
  p.setPen(QPen(QColor(40, 30, 25, 200), 1));
  p.setBrush(shade);
  p.drawEllipse(centre, radius, radius);
}

}  // namespace

// Nothing is range-checked: column and row must both be 0 to 14.
QPoint CellCorner(int column, int row) { return {kColumnLefts[column], kRowTops[row]}; }

QRect FieldPlace(int field) {
  const Cell cell = kFieldCells[field];
  return {CellCorner(cell.column, cell.row), QSize(kFieldPixels, kFieldPixels)};
}

QRect HomePlace(int player) { return {kHomeCorners[player], QSize(kFieldPixels, kFieldPixels)}; }

QRect PrisonPlace(int player, int index) { return {kPrisonCorners[player][index], QSize(kFieldPixels, kFieldPixels)}; }

QRect NamePlace(int player) { return {kNameCorners[player], QSize(210, 33)}; }

QColor PlayerColour(int player) {
  static const QColor colours[kMostPlayers + 1] = {Qt::white, QColor(240, 150, 178), QColor(196, 118, 52),
                                                    QColor(138, 172, 140), QColor(214, 48, 44)};
  return colours[player];
}

QImage BoardPicture() {
  QImage picture(kWindowPixels, kWindowPixels, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wood(0, 0, kWindowPixels, kWindowPixels);
  wood.setColorAt(0, QColor(250, 243, 224));
  wood.setColorAt(1, QColor(222, 206, 172));
  // A new QImage holds undefined pixels, so this opaque fill must cover the whole picture before
  // anything else is painted.
  p.fillRect(picture.rect(), wood);
  // The prison yards: the player's colour with a light court for the four seeds.
  for (int player = 1; player <= kMostPlayers; ++player) {
    const QPoint corner = CellCorner(kYards[player].column, kYards[player].row);
    // Six cells of about 38 pixels make 228, less 6 for a margin. Player 3's yard runs from (3, 4)
    // to (225, 226) and so stops short of column 6, whose tiles start at 230.
    const QRectF yard(corner.x() - 4, corner.y() - 4, 6 * 38 - 6, 6 * 38 - 6);
    PaintTile(p, yard, PlayerColour(player), 14);
    QRectF court(PrisonPlace(player, 0).united(PrisonPlace(player, 1)).united(PrisonPlace(player, 2)));
    court.adjust(-14, -14, 14, 14);
    PaintTile(p, court, QColor(252, 248, 238), 12);
    for (int i = 0; i < kSeeds; ++i) {
      p.setPen(QPen(PlayerColour(player).darker(130), 1.5));
      p.setBrush(PlayerColour(player).lighter(135));
      // The circle is 29 pixels across, so its rim still shows around a seed standing on it.
      p.drawEllipse(QRectF(PrisonPlace(player, i)).adjusted(-2, -2, 2, 2));
    }
  }
  for (int field = 0; field < kFields; ++field) {
    const int owner = FieldOwnerColour(field);
    PaintTile(p, CellRect(kFieldCells[field]), owner ? PlayerColour(owner) : QColor(253, 251, 245), 5);
  }
  // The centre: a triangle of each player's colour pointing in from its home run.
  const QRectF centre(QRectF(CellRect({6, 6})).topLeft(), QRectF(CellRect({8, 8})).bottomRight());
  // The square runs from (230, 231) to (341, 342), so the four triangles meet at (285.5, 286.5).
  const QPointF mid = centre.center();
  const std::array<std::array<QPointF, 2>, kMostPlayers + 1> edges{{
      {},
      {centre.topRight(), centre.bottomRight()},
      {centre.bottomRight(), centre.bottomLeft()},
      {centre.bottomLeft(), centre.topLeft()},
      {centre.topLeft(), centre.topRight()},
  }};
  for (int player = 1; player <= kMostPlayers; ++player) {
    // The gradient spans the whole centre, not one triangle, so all four look lit from the same
    // corner.
    QLinearGradient light(centre.topLeft(), centre.bottomRight());
    light.setColorAt(0, PlayerColour(player).lighter(115));
    light.setColorAt(1, PlayerColour(player).darker(115));
    p.setPen(QPen(PlayerColour(player).darker(150), 1));
    p.setBrush(light);
    const QPointF triangle[3] = {edges[player][0], edges[player][1], mid};
    p.drawPolygon(triangle, 3);
  }
  return picture;
}

const QImage& StackPicture(int player, int seeds) {
  // A picture is drawn on its first request and kept for the life of the program, so the returned
  // reference stays valid. A null image marks one not drawn yet.
  static std::array<std::array<QImage, kSeeds + 1>, kMostPlayers + 1> pictures;
  QImage& picture = pictures[player][seeds];
  if (!picture.isNull()) return picture;
  picture = QImage(kFieldPixels, kFieldPixels, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // A pile: each seed a little higher than the one under it, the count on the top one.
  const double radius = seeds == 1 ? 10.5 : 9;
  // Seeds are painted from the bottom up, 3 pixels apart and centred on 12.5 as a group: four
  // seeds have their centres at 17, 14, 11 and 8.
  for (int i = 0; i < seeds; ++i) PaintSeed(p, QPointF(12.5, 12.5 + (seeds - 1) * 1.5 - 3 * i), radius, PlayerColour(player));
  if (seeds > 1) {
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // This box is centred on the top seed: for four seeds it starts at 3.5 - 4.5 = -1 and is 18
    // high, which puts its middle at 8.
    const QRectF top(3.5, 3.5 - (seeds - 1) * 1.5, 18, 18);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(top.translated(0.8, 0.8), Qt::AlignCenter, QString::number(seeds));
    p.setPen(Qt::white);
    p.drawText(top, Qt::AlignCenter, QString::number(seeds));
  }
  return picture;
}

}  // namespace ludo
