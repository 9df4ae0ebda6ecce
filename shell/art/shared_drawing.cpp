/*
 * Drawing helpers shared by several windows: discs, selection marks, bevelled squares, masks,
 * blank images and window backgrounds. Those that take a painter draw straight away, while those
 * that take a surface change its kept image and leave its dirty region to a refresh, done here or
 * by the caller. Pictures come from ArtPicture() by name. Some backgrounds are also stored as the
 * surface's picture, so that clearing returns to them.
 */
#include "shell/art/shared_drawing.h"

#include "shell/art/art.h"
#include "shell/window/globals.h"
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace shell {

void DrawDisc(PictureSurface& box, int size, int disc, int x, int y, bool refresh) {
  if (disc < 0 || disc > 3) return;
  box.stretch(QRect(x, y, size, size), ArtPicture(QStringLiteral("main/disko/%1").arg(disc)));
  if (refresh) box.refresh();
}

void DrawCutOutDisc(QPainter& p, const QRectF& place, const QImage& picture, const QRectF& source,
                    QPointF shadowShift) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 20, 60, 50));
  // The shadow has to be drawn before the clip is set, because its shifted part lies outside the
  // disc.
  p.drawEllipse(place.translated(shadowShift));
  QPainterPath round;
  round.addEllipse(place);
  p.setClipPath(round);
  p.drawImage(place, picture, source);
  p.restore();
}

const QImage& ColourSquarePiece(int tile) {
  constexpr int kTiles = 12;
  // Cut once, on the first call, and kept until the program ends, so the returned reference stays
  // valid.
  static const std::array<QImage, kTiles> pieces = [] {
    std::array<QImage, kTiles> cut;
    const QImage& strip = ArtPicture(QStringLiteral("bolvash/picKvadrati32"));
    const QImage& mask = ArtPicture(QStringLiteral("bolvash/picKvadratMaska32"));
    for (int t = 0; t < kTiles; ++t) {
      QImage piece(32, 32, QImage::Format_ARGB32);
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          piece.setPixel(x, y, qRed(mask.pixel(x, y)) < 128 ? strip.pixel(32 * t + x, y) : qRgba(0, 0, 0, 0));
      // One mask serves all tiles: where its red is below 128 the strip shows, elsewhere the piece
      // is transparent. Tile 3 is cut from strip column 32 * 3 = 96.
      cut[static_cast<std::size_t>(t)] = piece;
    }
    return cut;
  }();
  // A number out of range gives the nearest tile: -1 the first, 12 the last.
  return pieces[static_cast<std::size_t>(std::clamp(tile, 0, kTiles - 1))];
}

void DrawSelectionRing(QPainter& p, const QRect& cell) {
  const QImage& select = ArtPicture(QStringLiteral("main/iconSelect"));
  const QPoint at = cell.topLeft() + QPoint((cell.width() - select.width()) / 2, (cell.height() - select.height()) / 2);
  const QRectF inside(at.x() + 4.4, at.y() + 4.4, select.width() - 8.8, select.height() - 8.8);
  QPainterPath ring;
  ring.addRect(QRectF(at, select.size()));
  // The path's default odd-even fill leaves the ellipse out of the rectangle, so the clip lets
  // only the icon's rim through and the cell's middle stays visible.
  ring.addEllipse(inside);
  p.save();
  p.setClipPath(ring);
  p.drawImage(at, select);
  p.restore();
}

void DrawSelectionOutline(QPainter& p, const QPainterPath& outline) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // The wider dark line goes first; the 2.6 line over it leaves a dark edge of (4.2 - 2.6) / 2 =
  // 0.8 on each side.
  p.setPen(QPen(QColor(120, 0, 0), 4.2));
  p.drawPath(outline);
  p.setPen(QPen(QColor(235, 40, 40), 2.6));
  p.drawPath(outline);
  p.restore();
}

void PaintBevelledSquare(QPainter& p, const QRect& square, QColor back) {
  p.fillRect(square, back);
  p.setPen(back.lighter(112));
  p.drawLine(square.topLeft(), square.topRight());
  p.drawLine(square.topLeft(), square.bottomLeft());
  // Drawn after the light edges, so the two corners they share end up dark. The painter keeps this
  // pen afterwards, as nothing is saved or restored.
  p.setPen(back.darker(118));
  p.drawLine(square.bottomLeft(), square.bottomRight());
  p.drawLine(square.topRight(), square.bottomRight());
}

void DrawStretched(PictureSurface& target, const PictureSurface& source, int size, int sourceSize, int x, int y,
                   bool refresh) {
  target.stretch(QRect(x, y, size, size), source.image(), QRect(0, 0, sourceSize, sourceSize));
  if (refresh) target.refresh();
}

QImage NewMemDC(int width, int height) {
  // A size of zero or less gives a null image, which the caller has to expect.
  if (width <= 0 || height <= 0) return {};
  QImage image(width, height, kSurfaceFormat);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::black);
  return image;
}

QImage NewMemDCFrom(const QImage& like, int width, int height) {
  if (like.isNull() || width <= 0 || height <= 0) return {};
  QImage image(width, height, like.format());
  image.fill(Qt::black);
  return image;
}

void MakeMask(QImage& target, int x, int y, int width, int height, const QImage& source, int sourceX, int sourceY,
              QColor& key) {
  const QRgb keyRgb = key.rgb() & 0xFFFFFF;
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      if (!target.valid(x + i, y + j)) continue;
      const bool inSource = source.valid(sourceX + i, sourceY + j);
      // Pixels outside the source never count as the key, so they turn black in the mask, while
      // positions outside the target are skipped.
      const bool isKey = inSource && (source.pixel(sourceX + i, sourceY + j) & 0xFFFFFF) == keyRgb;
      target.setPixel(x + i, y + j, isKey ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
  }
}

void MakeMask(PictureSurface& target, int x, int y, int width, int height, const QImage& source, int sourceX,
              int sourceY, QColor& key) {
  MakeMask(target.imageForDrawing(), x, y, width, height, source, sourceX, sourceY, key);
  // Writing through imageForDrawing() records no change, so it is marked here; sending it to the
  // screen is left to the caller.
  target.markDirty(QRect(x, y, width, height));
}

void PaintHolePic(PictureSurface& box) {
  box.stretch(QRect(0, 0, box.pixelWidth(), box.pixelHeight()), ArtPicture("main/picHole"));
  box.keepAsPicture();
}

void PaintHoleForm(PictureSurface& window) { PaintHolePic(window); }

void TileDiscPic(PictureSurface& box, int lastColumn, int lastRow, bool twips) {
  // A cell is 300 twips or 20 pixels: the same square either way.
  const int cell = twips ? box.toPixels(300) : 20;
  const QImage& felt = ArtPicture("main/disko/2");
  // Both limits are the last index, not a count: 4 and 2 draw 5 x 3 = 15 cells.
  for (int i = 0; i <= lastColumn; ++i)
    for (int j = 0; j <= lastRow; ++j) box.stretch(QRect(cell * i, cell * j, cell, cell), felt);
  box.refresh();
  box.keepAsPicture();
}

void TileDiscForm(PictureSurface& window, int lastColumn, int lastRow, bool twips) {
  TileDiscPic(window, lastColumn, lastRow, twips);
}

void GradientPicBack(PictureSurface& box) {
  // The result is not stored as the box's picture here, so a later clear() does not return to it.
  Gradient4Sides(box, 0, 0, box.pixelWidth(), box.pixelHeight(), QColor(128, 255, 128), box.backColor(), Qt::white,
                 Qt::white);
  box.refresh();
}

void GradientFormBack(PictureSurface& window) {
  Gradient4Sides(window, 0, 0, window.pixelWidth(), window.pixelHeight(), window.backColor(), window.backColor(),
                 Qt::white, Qt::white);
  window.refresh();
}

bool PaintMainBack(PictureSurface& main, bool grey) {
  struct LastPaint {
    QColor colour;
    int width = -1;
    int height = -1;
  };
  // Starts with an invalid colour and sizes of -1, so the first call does not match and paints.
  static LastPaint last;
  const QColor colour = grey ? QColor(64, 64, 64) : QColor(42, 133, 161);
  const int width = main.pixelWidth(), height = main.pixelHeight();
  // Other screen modes repaint on every call, even when nothing has changed.
  if ((gScreenMode == 0 || gScreenMode == 1) && colour == last.colour && width == last.width && height == last.height)
    return false;
  last = {colour, width, height};
  if (width <= 0 || height <= 0) return true;
  // One column is enough, because the shade changes only from top to bottom. For a window of 800 x
  // 600 it holds 600 pixels instead of 480,000, and at full height no row of the gradient is lost.
  QImage column(1, height, kSurfaceFormat);
  LinearGradient(column, 0, 0, 1, height, Qt::white, colour, 270);
  // Stretched as it is painted: the main window keeps no window-sized picture of a gradient.
  main.showStretched(column);
  return true;
}

}  // namespace shell
