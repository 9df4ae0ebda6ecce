/*
 * Paints a chess board in two stages and maps pointer positions back to squares and buttons. The
 * still part (margin, squares, coordinates, button bar) becomes one picture for each scale and
 * orientation. ChessBoardPainter keeps that picture, copies it for each frame and lays icons,
 * texts, marks and pieces over the copy. setScale has to come before frame whenever the size
 * changes, since it renders the pieces and icons anew and drops the kept boards. Layout and hit
 * tests work in logical pixels, the board's pixels at scale 1, and drawing goes through
 * ChessBoardEdge or a plain multiplication to reach device pixels.
 */
#include "shell/art/art_chess_board.h"

#include "shell/art/art_chess.h"
#include "shell/art/gradients.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace shell {
namespace {

// These places are in logical pixels and stay put when the board is turned; only squares and
// coordinates change sides.
constexpr QRectF kButtonBar(25, 345, 111, 16);
constexpr QPointF kStatusAt(165, 345);
constexpr QPointF kUserMarker(347, 324);
constexpr QPointF kComputerMarker(347, 28);
constexpr QPointF kResizeHandle(345, 347);

QColor LightSquare() { return {255, 255, 192}; }
QColor DarkSquare() { return {192, 64, 0}; }
QColor Margin() { return {89, 0, 0}; }

// A positive percentage lightens and a negative one darkens: 32 becomes lighter(132), -28 becomes
// darker(128), and 0 leaves the colour as it is.
QColor Shade(QColor c, int percent) { return percent >= 0 ? c.lighter(100 + percent) : c.darker(100 - percent); }

void PaintMargin(QPainter& p, int side) {
  QLinearGradient wood(0, 0, side, side);
  wood.setColorAt(0, Shade(Margin(), 32));
  wood.setColorAt(0.5, Margin());
  wood.setColorAt(1, Shade(Margin(), -28));
  // This fill has to cover the whole picture and come first, because the callers' new QImage holds
  // uninitialised pixels.
  p.fillRect(QRect(0, 0, side, side), wood);
}

// Each square is painted by paintSquare (its rectangle, whether light), then lit as one.
void PaintSquares(QPainter& p, double scale, const std::function<void(const QRect&, bool)>& paintSquare) {
  // Turning the board maps (col, row) to (9 - col, 9 - row), whose sum is 18 minus the old one and
  // so has the same parity. The colours therefore need no turned flag, and the top left square is
  // light either way.
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 8; ++col) paintSquare(ChessSquareRect(col, row, scale), (col + row) % 2 == 0);
  // One soft light over the whole board, from the upper left.
  const QRect all = ChessSquareRect(1, 1, scale).united(ChessSquareRect(8, 8, scale));
  QLinearGradient light(all.topLeft(), all.bottomRight());
  light.setColorAt(0, QColor(255, 255, 255, 34));
  light.setColorAt(0.55, QColor(255, 255, 255, 0));
  light.setColorAt(1, QColor(0, 0, 0, 40));
  p.fillRect(all, light);
  // A bevel around the squares: shadow above and left, light below and right.
  const QRectF frame = QRectF(all).adjusted(-0.5, -0.5, 0.5, 0.5);
  p.setRenderHint(QPainter::Antialiasing);
  // The floor of 1.0 keeps the bevel a full pixel wide on boards drawn smaller than scale 1.
  p.setPen(QPen(QColor(30, 0, 0, 220), std::max(1.0, 1.2 * scale)));
  p.drawLine(frame.topLeft(), frame.topRight());
  p.drawLine(frame.topLeft(), frame.bottomLeft());
  p.setPen(QPen(QColor(200, 110, 80, 150), std::max(1.0, scale)));
  p.drawLine(frame.bottomLeft(), frame.bottomRight());
  p.drawLine(frame.topRight(), frame.bottomRight());
}

void PaintCoordinates(QPainter& p, bool turned, double scale) {
  p.setFont(ChessBoardFont(8, scale));
  const QString ranks = turned ? QStringLiteral("87654321") : QStringLiteral("12345678");
  const QString files = turned ? QStringLiteral("HGFEDCBA") : QStringLiteral("ABCDEFGH");
  const QColor ink(255, 214, 160);
  for (int i = 1; i <= 8; ++i) {
    // Ranks are placed from the bottom up. For i = 1 the label stands beside screen row 8 and
    // reads "1", or "8" when turned; the file labels run left to right along the top margin.
    const QRect rankRow = ChessSquareRect(1, 9 - i, scale);
    PaintChessBoardText(p, QRectF(0, rankRow.top(), kChessBoardOrigin * scale, rankRow.height()), Qt::AlignCenter,
                        ranks.mid(i - 1, 1), ink, scale);
    const QRect fileColumn = ChessSquareRect(i, 1, scale);
    PaintChessBoardText(p, QRectF(fileColumn.left(), 0, fileColumn.width(), kChessBoardOrigin * scale),
                        Qt::AlignCenter, files.mid(i - 1, 1), ink, scale);
  }
}

void PaintButtonBar(QPainter& p, double scale, bool icons) {
  const QRectF bar(kButtonBar.x() * scale, kButtonBar.y() * scale, kButtonBar.width() * scale,
                   kButtonBar.height() * scale);
  QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
  fill.setColorAt(0, Shade(DarkSquare(), 18));
  fill.setColorAt(1, Shade(DarkSquare(), -18));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, std::max(1.0, scale)));
  p.setBrush(fill);
  p.drawRoundedRect(bar.adjusted(0.5, 0.5, -0.5, -0.5), 3 * scale, 3 * scale);
  if (!icons) return;
  // The icons are 12 logical pixels wide and start at x + 26 and y 347, which puts them inside the
  // area that ChessButtonAt accepts. Moving one means moving the other.
  const int icon = ChessBoardEdge(12, scale);
  for (int i = 0; i < kChessButtonCount; ++i)
    p.drawImage(QPointF(ChessBoardEdge(kChessButtonX[i] + 26, scale), ChessBoardEdge(347, scale)),
                ChessIconPicture(i, icon));
}

// Three ridges across the corner, each a light line over a dark one, so that the grip reads
// as raised on the dark margin.
void PaintResizeHandle(QPainter& p, double scale) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The origin is rounded to a whole pixel before scaling, so the grip starts on the same grid as
  // the other parts. Below it one unit is one logical pixel: the ridge for d = 2.5 runs from (8.5,
  // 10) to (10, 8.5).
  p.translate(ChessBoardEdge(kResizeHandle.x(), scale), ChessBoardEdge(kResizeHandle.y(), scale));
  p.scale(scale, scale);
  for (const double d : {2.5, 5.5, 8.5}) {
    p.setPen(QPen(QColor(30, 0, 0, 210), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11 - d + 0.7, 10.7), QPointF(10.7, 11 - d + 0.7));
    p.setPen(QPen(QColor(255, 226, 170), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11 - d, 10), QPointF(10, 11 - d));
  }
  p.restore();
}

// Converts a board square to its place on the screen; turned, square (1, 1) lands at column 8, row
// 8.
QRect ScreenRect(ChessSquare s, bool turned, double scale) {
  return turned ? ChessSquareRect(9 - s.col, 9 - s.row, scale) : ChessSquareRect(s.col, s.row, scale);
}

// Every index from kChessButtonCount up gets the move-now button's x, so that button is reached by
// the index just after the table's last.
int ButtonX(int button) { return button < kChessButtonCount ? kChessButtonX[button] : kChessMoveNowButtonX; }

}  // namespace

int ChessBoardEdge(double logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

QRect ChessSquareRect(int screenCol, int screenRow, double scale) {
  const int x0 = ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * (screenCol - 1), scale);
  const int y0 = ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * (screenRow - 1), scale);
  return QRect(QPoint(x0, y0), QPoint(ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * screenCol, scale) - 1,
                                      ChessBoardEdge(kChessBoardOrigin + kChessSquarePixels * screenRow, scale) - 1));
}

QImage ChessBoardPicture(double scale, bool turned) {
  const int side = ChessBoardEdge(kChessBoardPixels, scale);
  QImage board(side, side, kSurfaceFormat);
  QPainter p(&board);
  PaintMargin(p, side);
  PaintSquares(p, scale, [&p](const QRect& r, bool light) {
    const QColor base = light ? LightSquare() : DarkSquare();
    QLinearGradient lit(r.topLeft(), r.bottomRight());
    lit.setColorAt(0, Shade(base, 5));
    lit.setColorAt(1, Shade(base, -7));
    p.fillRect(r, lit);
  });
  PaintCoordinates(p, turned, scale);
  PaintButtonBar(p, scale, true);
  return board;
}

// Scaling relies on PackFont setting its size in pixels; a font sized in points reports a
// pixelSize of -1 and would end up 1 pixel high here.
QFont ChessBoardFont(double points, double scale) {
  QFont font = PackFont(points, true);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
  return font;
}

// The text is drawn twice, first as a dark shadow one logical pixel down and right. The font is
// the painter's current one, so the caller sets it beforehand.
void PaintChessBoardText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor colour, double scale) {
  p.setPen(QColor(24, 0, 0, 200));
  p.drawText(box.translated(scale, scale), flags, text);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

void PaintChessSideMarker(QPainter& p, QPointF at, double scale) {
  const QRectF box(at.x() * scale, at.y() * scale, 7 * scale, 7 * scale);
  QRadialGradient gem(box.topLeft() + QPointF(box.width() * 0.3, box.height() * 0.3), box.width());
  gem.setColorAt(0, QColor(255, 250, 210));
  gem.setColorAt(0.5, QColor(250, 200, 70));
  gem.setColorAt(1, QColor(170, 110, 10));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 10, 0), std::max(0.8, 0.8 * scale)));
  p.setBrush(gem);
  p.drawRoundedRect(box, 1.5 * scale, 1.5 * scale);
}

// The square is already in device pixels; the scale only sizes the inset, the pen and the corners.
// The fill is translucent, so the square's own shade shows through.
void PaintChessMoveMark(QPainter& p, const QRect& square, double scale) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(square, QColor(255, 220, 60, 70));
  const double inset = 1.6 * scale;
  p.setPen(QPen(QColor(50, 20, 0, 210), std::max(1.0, 1.6 * scale)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(square).adjusted(inset, inset, 1 - inset, 1 - inset), 2 * scale, 2 * scale);
}

void PaintChessKingMark(QPainter& p, const QRect& square, bool mate) {
  const QColor glow = mate ? QColor(255, 0, 255) : QColor(0, 255, 255);
  // A corner lies about 0.71 widths from the centre, within the radius of 0.75, so the glow fades
  // but still tints the corners. Its centre is opaque, which is why it must be painted before the
  // king.
  QRadialGradient g(QRectF(square).center(), square.width() * 0.75);
  g.setColorAt(0, glow);
  g.setColorAt(0.55, QColor(glow.red(), glow.green(), glow.blue(), 200));
  g.setColorAt(1, QColor(glow.red(), glow.green(), glow.blue(), 90));
  p.fillRect(square, g);
}

QImage ChessBoardPicture(double scale, bool turned, const ChessBoardStyle& style) {
  const int side = ChessBoardEdge(kChessBoardPixels, scale);
  QImage board(side, side, kSurfaceFormat);
  QPainter p(&board);
  PaintMargin(p, side);
  // The squares come in a few sizes only (the scale rounds some a pixel larger): each size and
  // shade is painted once.
  std::map<std::tuple<bool, int, int>, QImage> squares;
  PaintSquares(p, scale, [&p, &style, &squares](const QRect& r, bool light) {
    // Looking up a new key inserts a null image, which marks this shade and size as not yet
    // painted.
    QImage& square = squares[{light, r.width(), r.height()}];
    if (square.isNull()) {
      const ChessSquareShades& s = light ? style.light : style.dark;
      square = Gradient4SidesPicture(r.size(), s.topLeft, s.topRight, s.bottomLeft, s.bottomRight);
    }
    p.drawImage(r.topLeft(), square);
  });
  PaintCoordinates(p, turned, scale);
  // The bar stays without icons here; ChessBoardPainter::frame can lay them on according to the
  // scene's bits.
  PaintButtonBar(p, scale, false);
  if (style.resizeHandle) PaintResizeHandle(p, scale);
  return board;
}

// Takes a point in logical pixels, so a position on a scaled board must be divided by the scale
// first. A point 100 pixels right of the origin gives 100 / 41 = 2.4, hence column 3, or 6 when
// turned.
ChessSquare ChessSquareAt(QPointF point, bool turned) {
  const double fx = (point.x() - kChessBoardOrigin) / kChessSquarePixels;
  const double fy = (point.y() - kChessBoardOrigin) / kChessSquarePixels;
  // The test for negatives has to precede the casts: they truncate toward zero, and a point just
  // left of the board would otherwise count as column 1.
  if (fx < 0 || fy < 0 || fx >= 8 || fy >= 8) return {};
  const int col = static_cast<int>(fx) + 1, row = static_cast<int>(fy) + 1;
  return turned ? ChessSquare{9 - col, 9 - row} : ChessSquare{col, row};
}

// The inverse of ChessSquareAt, in logical pixels and with the turn applied, which is the form
// frame expects for a floating piece's corner.
QPointF ChessSquareCorner(ChessSquare square, bool turned) {
  const int col = turned ? 9 - square.col : square.col, row = turned ? 9 - square.row : square.row;
  return {static_cast<double>(kChessBoardOrigin + kChessSquarePixels * (col - 1)),
          static_cast<double>(kChessBoardOrigin + kChessSquarePixels * (row - 1))};
}

QPoint ChessSquareCentre(ChessSquare square, bool turned, double scale) {
  const QPointF corner = ChessSquareCorner(square, turned);
  return QPoint(static_cast<int>((corner.x() + kChessSquarePixels / 2.0) * scale),
                static_cast<int>((corner.y() + kChessSquarePixels / 2.0) * scale));
}

// Bit i of shown says whether button i can be hit. The search runs downward, so where areas
// overlap the higher index wins. The bounds are exclusive: whole-number points hit from x + 26 to
// x + 38 and from 347 to 359.
int ChessButtonAt(QPointF point, unsigned shown) {
  for (int i = kChessButtonCount; i >= 0; --i) {
    const int x = ButtonX(i);
    if ((shown >> i & 1u) && x + 25 < point.x() && point.x() < x + 39 && 346 < point.y() && point.y() < 360) return i;
  }
  return -1;
}

// The middle of the area tested by ChessButtonAt, but in device pixels, whereas that function
// takes logical ones.
QPoint ChessButtonCentre(int button, double scale) {
  return QPoint(static_cast<int>((ButtonX(button) + 32) * scale), static_cast<int>(353 * scale));
}

// The numbers repeat the position of kResizeHandle and the grip's extent of 11, so they must
// change together.
bool OnChessResizeHandle(QPointF point) {
  return point.x() >= 345 && point.x() <= 356 && point.y() >= 347 && point.y() <= 358;
}

void ChessBoardPainter::setScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  // Drops the boards of both orientations; frame paints each again when it is next needed.
  clean_ = {};
  // Each piece fills its 41-pixel square but for a margin of 3 at the sides and 3.5 above and below.
  const int side = ChessBoardEdge(kChessSquarePixels, scale);
  for (int code = 1; code <= 12; ++code) {
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter p(&square);
    // At scale 1 the cell is 35 x 34, and the piece's grid is fitted to the shorter side, 34, and
    // centred.
    PaintChessPiece(p, QRectF(3 * scale, 3.5 * scale, side - 6 * scale, side - 7 * scale), code);
    pieces_[static_cast<std::size_t>(code)] = square;
  }
  for (int i = 0; i < kChessIconCount; ++i)
    icons_[static_cast<std::size_t>(i)] = ChessIconPicture(i, ChessBoardEdge(12, scale));
}

QImage ChessBoardPainter::frame(const ChessBoardScene& scene) const {
  // The kept board is filled on first use for each orientation. Painting on the copy detaches it
  // from the shared pixels, so the kept one stays clean. What follows is layered in order: marks
  // lie under the pieces, floating pieces above everything.
  QImage& clean = clean_[scene.turned ? 1 : 0];
  if (clean.isNull()) clean = picture_(scale_, scene.turned);
  QImage image = clean;
  QPainter p(&image);
  for (int i = 0; i < kChessIconCount; ++i)
    if (scene.icons >> i & 1u)
      p.drawImage(QPointF(ChessBoardEdge(ButtonX(i) + 26, scale_), ChessBoardEdge(347, scale_)),
                  icons_[static_cast<std::size_t>(i)]);
  if (scene.showMarker) PaintChessSideMarker(p, scene.userToMoveMarker ? kUserMarker : kComputerMarker, scale_);
  if (!scene.status.isEmpty()) {
    p.setFont(ChessBoardFont(8, scale_));
    PaintChessBoardText(p, QRectF(kStatusAt.x() * scale_, kStatusAt.y() * scale_, 165 * scale_, 16 * scale_),
                        Qt::AlignLeft | Qt::AlignVCenter, scene.status, QColor(255, 236, 150), scale_);
  }
  if (scene.markedKing.valid()) PaintChessKingMark(p, ScreenRect(scene.markedKing, scene.turned, scale_), scene.mate);
  for (ChessSquare mark : {scene.markFrom, scene.markTo})
    if (mark.valid()) PaintChessMoveMark(p, ScreenRect(mark, scene.turned, scale_), scale_);
  if (scene.board) {
    for (int row = 1; row <= 8; ++row)
      for (int col = 1; col <= 8; ++col) {
        const ChessSquare s{col, row};
        // The board is indexed from 1 in both directions with a stride of 9: square (1, 1) is
        // entry 10 and (8, 8) entry 80, so at least 81 entries are needed. Codes outside 1 to 12
        // are skipped, which also guards the index into pieces_. A null board simply shows no
        // standing pieces.
        const std::uint8_t code = scene.board[col + 9 * row];
        if (code == 0 || code > 12 || std::find(scene.hidden.begin(), scene.hidden.end(), s) != scene.hidden.end())
          continue;
        p.drawImage(ScreenRect(s, scene.turned, scale_).topLeft(), pieces_[code]);
      }
  }
  // Corners are logical and are not turned here, so they must already suit the orientation. A
  // piece in motion usually needs its square listed in hidden too, or it is drawn in both places.
  for (const ChessFloatingPiece& f : scene.floating)
    if (f.code >= 1 && f.code <= 12)
      p.drawImage(QPointF(ChessBoardEdge(f.corner.x(), scale_), ChessBoardEdge(f.corner.y(), scale_)), pieces_[f.code]);
  return image;
}

}  // namespace shell
