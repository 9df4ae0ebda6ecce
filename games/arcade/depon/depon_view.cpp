/*
 * Paints one whole frame of the field into a QImage from the engine's state, which it reads but
 * doesn't change. DrawScreen lays the background first and then takes one of two paths: the flat
 * field is drawn cell by cell through QPainter, while the 3D field copies sheet pixels straight
 * into the frame's memory and uses a painter just for the cursor. Nothing is sorted by depth, so
 * the order of the calls decides what covers what.
 */
#include "games/arcade/depon/depon_view.h"

#include <QPainter>

#include <algorithm>

#include "games/arcade/depon/depon_art.h"
#include "shell/core/rounding.h"

namespace depon {
namespace {

// Row 0 holds the cursor in column 0, the dying placeholder in column 1 and the colours after it;
// row 1 the dying faces; row 2 the background, then the garbage textures.
QRect SheetCell(int column, int row, int size) { return QRect(column * size, row * size, size, size); }

int CellLeft(const cDePon& game, int x) { return (x - 1) * game.TileSize; }
// Rows count upwards, pixels downwards. With a BoardHeight of 320, tiles of 32 and an Offset of
// 10, row 1 starts at 278 and row 0 at 310, so 10 pixels of the incoming row show.
int CellTop(const cDePon& game, int y) { return game.BoardHeight - y * game.TileSize - game.Offset; }

// The sheet cell a tile shows: a dying tile its face while its blink counter is even, else the
// placeholder. The row is 1 for a face.
struct Picture {
  int column, row;
};
// Callers sort out empty cells and garbage first: a Color of 0 would give the cursor's picture, a
// negative one a column off the sheet.
Picture TilePicture(const PdpTile& tile) {
  if (tile.Color != 1) return {tile.Color, 0};
  if (tile.HeightOrBlink % 2 == 0) return {std::max(tile.WidthOrColor, 1), 1};
  return {1, 0};
}

// Repeats the sheet's area `from` over `to`, the last pieces cut short.
void TileBoth(QPainter& p, const QRect& to, const QRect& from) {
  // A source area without height or width would never advance the loops below.
  if (from.isEmpty() || to.isEmpty()) return;
  p.save();
  p.setClipRect(to);
  for (int y = to.top(); y <= to.bottom(); y += from.height())
    for (int x = to.left(); x <= to.right(); x += from.width()) p.drawImage(QPoint(x, y), SpriteSheet(), from);
  p.restore();
}

void DrawBackground(QPainter& p, const cDePon& game, const QRect& frame) {
  const int size = game.TileSize;
  const QRect tile = SheetCell(0, 2, size);
  // Starting one tile before the top and left edges leaves no gap there for an Offset from 0 to a
  // full tile.
  for (int y = game.Offset - size; y < frame.height(); y += size)
    for (int x = game.Offset - size; x < frame.width(); x += size) p.drawImage(QPoint(x, y), SpriteSheet(), tile);
}

void DrawCursorAt(QPainter& p, const cDePon& game, QPoint at) {
  p.drawImage(at, SpriteSheet(), SheetCell(0, 0, game.TileSize));
}

// Black 45-degree lines over the strip of the incoming row, one every 2 pixels along its top.
void HatchIncoming(QPainter& p, const cDePon& game, int width) {
  const int strip = game.Offset;
  const int top = game.BoardHeight - strip;
  p.save();
  p.setClipRect(QRect(0, top, width, strip));
  p.setPen(QPen(Qt::black, 1));
  for (int x = -strip; x < width; x += 2) p.drawLine(QPoint(x, top), QPoint(x + strip, top + strip));
  p.restore();
}

void PaintGarbage(QPainter& p, int x, int y, int width, int height, int size, int color, int tileSize) {
  const QRect texture = SheetCell(-color, 2, tileSize);
  const int w = width * tileSize, h = height * tileSize;
  const int mid = tileSize - 2 * size;
  // The right and bottom pieces are one pixel thicker than the left and top ones. For a block 2
  // cells wide at x 0, with tiles of 32 and corners of 6, right is 57 and its 7 pixels end at 64.
  const int right = x + w - size - 1, bottom = y + h - size - 1;
  const auto piece = [&](int sx, int sy, int pw, int ph) {
    return QRect(texture.left() + sx, texture.top() + sy, pw, ph);
  };
  p.save();
  p.setClipRect(QRect(x, y, w, h));
  // The middle first, then the edges and corners over its ends.
  TileBoth(p, QRect(x + size, y + size, right - x - size, bottom - y - size), piece(size, size, mid, mid));
  TileBoth(p, QRect(x + size, y, right - x - size, size), piece(size, 0, mid, size));
  TileBoth(p, QRect(x + size, bottom, right - x - size, size + 1), piece(size, tileSize - size - 1, mid, size + 1));
  TileBoth(p, QRect(x, y + size, size, bottom - y - size), piece(0, size, size, mid));
  TileBoth(p, QRect(right, y + size, size + 1, bottom - y - size), piece(tileSize - size - 1, size, size + 1, mid));
  p.drawImage(QPoint(x, y), SpriteSheet(), piece(0, 0, size, size));
  p.drawImage(QPoint(right, y), SpriteSheet(), piece(tileSize - size - 1, 0, size + 1, size));
  p.drawImage(QPoint(x, bottom), SpriteSheet(), piece(0, tileSize - size - 1, size, size + 1));
  p.drawImage(QPoint(right, bottom), SpriteSheet(), piece(tileSize - size - 1, tileSize - size - 1, size + 1, size + 1));
  p.restore();
}

void DrawFlat(QPainter& p, const cDePon& game) {
  const int size = game.TileSize;
  for (int x = 1; x <= game.GridWidth; ++x)
    for (int y = 0; y <= game.GridHeight; ++y) {
      const PdpTile tile = game.Tile(x, y);
      if (tile.Color == 0) continue;
      const int left = CellLeft(game, x) + tile.OffsetX;
      const int top = CellTop(game, y) - tile.OffsetY;
      if (tile.Color < 0) {
        PaintGarbage(p, left, top, tile.WidthOrColor, tile.HeightOrBlink, kGarbageCorner, tile.Color, size);
        continue;
      }
      const Picture picture = TilePicture(tile);
      p.drawImage(QPoint(left, top), SpriteSheet(), SheetCell(picture.column, picture.row, size));
    }
  const int cursorTop = CellTop(game, game.CursorY);
  DrawCursorAt(p, game, {CellLeft(game, game.CursorX), cursorTop});
  DrawCursorAt(p, game, {CellLeft(game, game.CursorX + 1), cursorTop});
}

// The frame's pixels, reached once per frame rather than per pixel.
struct Pixels {
  // Dividing the bytes per line by 4 gives a stride in pixels, which holds only for a 32-bit
  // format such as NewFrame's.
  explicit Pixels(QImage& frame)
      : bits(reinterpret_cast<QRgb*>(frame.bits())),
        stride(frame.bytesPerLine() / 4),
        width(frame.width()),
        height(frame.height()) {}
  QRgb* bits;
  qsizetype stride;
  int width, height;
};

// The sheet as opaque pixels, for copying a column at a time.
const QImage& OpaqueSheet() {
  static const QImage sheet = SpriteSheet().convertToFormat(QImage::Format_RGB32);
  return sheet;
}

// One tile of the cylinder, a pixel column at a time on the wave; the back half shows every
// other column, dark between, and so does the front's incoming row.
void DrawTile3D(const Pixels& frame, const cDePon& game, Picture picture, int x, int y, bool back, bool buffer) {
  const QImage& sheet = OpaqueSheet();
  const auto* source = reinterpret_cast<const QRgb*>(sheet.constBits());
  const qsizetype sourceStride = sheet.bytesPerLine() / 4;
  const int size = game.TileSize;
  const int width = std::min(frame.width, game.BoardWidth());
  for (int n = 0; n < size; ++n) {
    const int X = x + n;
    // Guards the raw writes below, which have no clipping, and keeps X where Wave3D has values.
    if (X < 0 || X >= width) continue;
    const int top = back ? y - game.Wave3D(X) : y + game.Wave3D(X) - 1;
    const bool dark = n % 2 == 1 && (back || buffer);
    const QRgb* from = source + picture.row * size * sourceStride + picture.column * size + n;
    // Cuts the rows to the frame: a top of -5 starts at source row 5, a top of 300 in a frame 320
    // high stops after 20 rows.
    const int first = std::max(0, -top), last = std::min(size, frame.height - top);
    for (int r = first; r < last; ++r)
      frame.bits[(top + r) * frame.stride + X] = dark ? qRgb(0, 0, 0) : from[r * sourceStride];
  }
}

void Draw3DColumn(const Pixels& frame, const cDePon& game, int column, bool back, int k) {
  const int size = game.TileSize;
  for (int y = 0; y <= game.GridHeight; ++y) {
    const PdpTile tile = game.Tile(column, y);
    // Garbage anchors are skipped along with the empty cells, so no block is drawn in 3D.
    if (tile.Color <= 0) continue;
    // Slot 1 starts at pixel 0 and slot 0 one tile left of it. Slides and turns take opposite
    // signs on the two halves, as the far side of a turning cylinder moves the other way.
    const int left = (k - 1) * size + (back ? tile.OffsetX - game.TurnShift() : -tile.OffsetX + game.TurnShift());
    DrawTile3D(frame, game, TilePicture(tile), left, CellTop(game, y) - tile.OffsetY, back, y == 0);
  }
}

void DrawScreen3D(QImage& frame, const cDePon& game) {
  const int a = shell::Round(game.GridWidth / 4.0);
  // Two slots more than fit, one beyond each edge, so that a partial turn leaves no gap.
  const int shown = game.BoardWidth() / game.TileSize + 2;
  const Pixels pixels(frame);
  for (int k = shown - 1; k >= 0; --k) Draw3DColumn(pixels, game, game.GetCol(-3 * a - 1 + (shown - 1 - k)), true, k);
  for (int k = 0; k < shown; ++k) Draw3DColumn(pixels, game, game.GetCol(k - a - 1), false, k);
  QPainter p(&frame);
  const int top = CellTop(game, game.CursorY) + game.Wave3D(game.BoardWidth() / 2);
  DrawCursorAt(p, game, {2 * game.TileSize, top});
  DrawCursorAt(p, game, {3 * game.TileSize, top});
}

}  // namespace

QImage NewFrame(const cDePon& game) {
  // The engine's sizes start at 0, and a QImage of size 0 is null and can't be painted on.
  QImage frame(std::max(game.BoardWidth(), 1), std::max(game.BoardHeight, 1), QImage::Format_RGB32);
  frame.fill(Qt::black);
  return frame;
}

void DrawGarbage(QImage& frame, int x, int y, int width, int height, int size, int color, int tileSize) {
  QPainter p(&frame);
  PaintGarbage(p, x, y, width, height, size, color, tileSize);
}

void DrawScreen(const cDePon& game, QImage& frame) {
  {
    // Qt allows one active painter on an image at a time, so the braces end this one before the
    // next opens.
    QPainter p(&frame);
    DrawBackground(p, game, frame.rect());
  }
  if (game.Is3D()) {
    DrawScreen3D(frame, game);
    return;
  }
  QPainter p(&frame);
  DrawFlat(p, game);
  if (game.Offset > 0) HatchIncoming(p, game, frame.width());
  if (game.Mode == cDePon::kLineClear && game.Lines > 0) {
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawLine(0, game.GetLine(), frame.width() - 1, game.GetLine());
  }
}

}  // namespace depon
