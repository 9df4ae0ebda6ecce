/*
 * Paints the game's pictures with vector shapes and draws its frames into an off-screen buffer.
 * DrawSpriteSheet walks the atlas and lets DrawSprite choose a painting routine by the key's
 * parsed head, each routine working in a cell of 32 x 32 with its centre at (16, 16).
 * StoredPicture and MaskOf split a drawn picture into colours and mask, and MaskSheet joins them
 * again with black around the sprites. VarniskCanvas takes such black-backed pictures, copies
 * whole cells as they are, and blends keyed sprites and lines through one painter that must be
 * closed before the buffer is touched directly.
 */
#include "games/levels/varnisk/varnisk_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>


namespace varnisk {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr QPointF kCentre(16, 16);

// The lowest byte is red and the third is blue: 0x0080FF gives red 255, green 128, blue 0.
QColor FromColour(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Turns the painter about the cell's centre so that "up" points along direction d.
void FaceDirection(QPainter& p, int d) {
  p.translate(kCentre);
  // Direction 1 is up and each further one turns 45 degrees clockwise: 3 gives 90 degrees (right),
  // 5 gives 180 (down). The two translations keep the cell's centre fixed.
  p.rotate((d - 1) * 45.0);
  p.translate(-kCentre);
}

// A ball lit from the upper left.
QBrush Lit(QColor base, QPointF centre = kCentre, double radius = 14) {
  // With the defaults the highlight's centre is (10.4, 9.7) and the shading reaches 21 pixels from
  // it.
  QRadialGradient g(centre + QPointF(-radius * 0.4, -radius * 0.45), radius * 1.5);
  g.setColorAt(0, base.lighter(175));
  g.setColorAt(0.45, base);
  g.setColorAt(1, base.darker(260));
  return g;
}

// The end points are in cell coordinates, not relative to the shape, so they should span the shape
// being filled for the full light-to-dark run to show.
QLinearGradient Metal(QPointF from, QPointF to, QColor base) {
  QLinearGradient g(from, to);
  g.setColorAt(0, base.lighter(160));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(200));
  return g;
}

void Floor(QPainter& p) {
  // Black, as the see-through parts of every piece show on the board.
  p.fillRect(QRectF(0, 0, 32, 32), Qt::black);
  // The half-pixel inset puts the one-pixel outline squarely on the cell's border pixels instead
  // of smearing it over two.
  p.setPen(QPen(QColor(26, 30, 42), 1));
  p.drawRect(QRectF(0.5, 0.5, 31, 31));
}

void Wall(QPainter& p, int n) {
  // Each wall number shifts the hue by 23 degrees, wrapped to stay in 0 to 359: number 7 gives
  // 361, which becomes 1.
  const QColor base = QColor::fromHsv((200 + n * 23) % 360, 40, 110);
  p.fillRect(QRectF(0, 0, 32, 32), Metal({0, 0}, {32, 32}, base));
  p.setPen(QPen(base.lighter(170), 2));
  p.drawLine(QPointF(1, 31), QPointF(1, 1));
  p.drawLine(QPointF(1, 1), QPointF(31, 1));
  p.setPen(QPen(base.darker(260), 2));
  p.drawLine(QPointF(31, 1), QPointF(31, 31));
  p.drawLine(QPointF(31, 31), QPointF(1, 31));
  p.setPen(QPen(base.darker(150), 1));
  p.drawLine(QPointF(4, 16), QPointF(28, 16));
  p.drawLine(QPointF(16, 4), QPointF(16, 16));
}

void FramePiece(QPainter& p, const std::string& key) {
  const QColor steel(92, 104, 128);
  p.fillRect(QRectF(0, 0, 32, 32), QColor(10, 12, 18));
  // The key's text decides the shape: "HR" draws a lying bar, "VR" or the two named keys an
  // upright one, and the rest get both bars and a bolt. The lying bar wins if both tests hold.
  const bool vertical = key.find("VR") != std::string::npos || key == "BD_TT" || key == "BD_TB";
  const bool horizontal = key.find("HR") != std::string::npos;
  auto hbar = [&] { p.fillRect(QRectF(0, 9, 32, 14), Metal({0, 9}, {0, 23}, steel)); };
  auto vbar = [&] { p.fillRect(QRectF(9, 0, 14, 32), Metal({9, 0}, {23, 0}, steel)); };
  if (horizontal) hbar();
  else if (vertical) vbar();
  else hbar(), vbar();
  if (!horizontal && !vertical) {  // a corner or a joint: a bolt
    p.setPen(Qt::NoPen);
    p.setBrush(Lit(steel.lighter(120), kCentre, 7));
    p.drawEllipse(kCentre, 6, 6);
  }
}

void Laser(QPainter& p, int d, int frame, bool turning) {
  FaceDirection(p, d);
  p.setPen(Qt::NoPen);
  p.setBrush(Metal({10, 0}, {22, 0}, QColor(150, 150, 160)));
  p.drawRoundedRect(QRectF(12, 1, 8, 15), 2, 2);
  p.setBrush(Lit(turning ? QColor(60, 110, 170) : QColor(120, 60, 60)));
  p.drawEllipse(kCentre + QPointF(0, 2), 11, 11);
  // Brightens by 40 a frame, from 120 at frame 0 to 240 at frame 3; a colour channel ends at 255.
  const int glow = 120 + frame * 40;
  p.setBrush(QColor(255, glow, glow / 2));
  p.drawEllipse(QPointF(16, 3), 2.5, 2.5);
  if (turning) {
    p.setPen(QPen(QColor(230, 230, 240), 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, hence the factor 16. The 240 degree arc
    // starts a quarter turn further on each frame.
    p.drawArc(QRectF(9, 11, 14, 14), (frame * 90) * 16, 240 * 16);
  }
}

void Mirror(QPainter& p, int d, bool twoSided, bool slit) {
  FaceDirection(p, d);
  const QRectF bar(2, 13, 28, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 48));
  // The dark bar is painted first, 2 pixels lower, so it shows as a shadow below the metal. A
  // one-sided mirror has metal only 3 pixels deep and leaves more of it visible.
  p.drawRect(bar.adjusted(0, 2, 0, 2));
  p.setBrush(Metal(bar.topLeft(), bar.bottomLeft(), QColor(190, 215, 235)));
  // The slit is the gap between x = 13 and x = 19, where just the dark bar remains.
  if (slit) {
    p.drawRect(QRectF(2, 13, 11, twoSided ? 6 : 3));
    p.drawRect(QRectF(19, 13, 11, twoSided ? 6 : 3));
  } else {
    p.drawRect(QRectF(2, 13, 28, twoSided ? 6 : 3));
  }
  p.setPen(QPen(QColor(255, 255, 255, 200), 1));
  p.drawLine(QPointF(4, 13.5), QPointF(28, 13.5));
}

void Glass(QPainter& p, const QPolygonF& shape, QColor tint) {
  QLinearGradient g(0, 0, 32, 32);
  g.setColorAt(0, tint.lighter(160));
  g.setColorAt(1, tint.darker(170));
  p.setPen(QPen(tint.lighter(190), 1.2));
  p.setBrush(g);
  p.drawPolygon(shape);
}

void Prism(QPainter& p, int d) {
  FaceDirection(p, d);
  Glass(p, QPolygonF({{16, 3}, {29, 27}, {3, 27}}), QColor(170, 190, 230, 220));
  QLinearGradient rainbow(8, 0, 24, 0);
  rainbow.setColorAt(0, QColor(255, 60, 60));
  rainbow.setColorAt(0.5, QColor(60, 255, 60));
  rainbow.setColorAt(1, QColor(80, 80, 255));
  p.setPen(QPen(rainbow, 2));
  p.drawLine(QPointF(8, 23), QPointF(24, 23));
}

void Refractor(QPainter& p, int d) {
  FaceDirection(p, d);
  Glass(p, QPolygonF({{6, 4}, {26, 4}, {26, 28}, {14, 28}}), QColor(120, 200, 210, 210));
}

void Splitter(QPainter& p, int d, bool angled) {
  FaceDirection(p, d);
  const QColor tint = angled ? QColor(210, 170, 90, 220) : QColor(150, 210, 150, 220);
  Glass(p, angled ? QPolygonF({{16, 3}, {28, 24}, {16, 18}, {4, 24}}) : QPolygonF({{16, 4}, {29, 17}, {3, 17}}),
        tint);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1));
  p.drawLine(QPointF(16, 18), QPointF(16, 30));
}

void Filter(QPainter& p, int colour) {
  QColor tint = FromColour(PaletteColour(colour));
  // Partly see-through, yet MaskOf counts it as opaque, since any alpha above 0 does.
  tint.setAlpha(215);
  p.setPen(QPen(QColor(150, 150, 160), 2.5));
  p.setBrush(Lit(tint, kCentre, 11));
  p.drawEllipse(kCentre, 11, 11);
}

void Polarizer(QPainter& p, int d, int colour) {
  FaceDirection(p, d);
  p.setPen(Qt::NoPen);
  p.setBrush(Lit(FromColour(PaletteColour(colour)).darker(120), kCentre, 13));
  p.drawEllipse(kCentre, 13, 13);
  // Nearly black on purpose of keying: Keyed clears only pixels of exactly 0, 0, 0, so this slot
  // stays visible in a keyed sprite.
  p.setBrush(QColor(8, 8, 12));
  p.drawRect(QRectF(14, 2, 4, 28));
}

void OneWay(QPainter& p, int d) {
  FaceDirection(p, d);
  p.setPen(QPen(QColor(200, 200, 210), 1.2));
  p.setBrush(Metal({4, 0}, {28, 0}, QColor(70, 80, 100)));
  p.drawRoundedRect(QRectF(4, 4, 24, 24), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 230, 140));
  p.drawPolygon(QPolygonF({{16, 6}, {24, 16}, {19, 16}, {19, 26}, {13, 26}, {13, 16}, {8, 16}}));
}

void Converter(QPainter& p, int d) {
  FaceDirection(p, d);
  QConicalGradient g(kCentre, 90);
  g.setColorAt(0, QColor(255, 70, 70));
  g.setColorAt(0.33, QColor(70, 255, 70));
  g.setColorAt(0.66, QColor(70, 70, 255));
  // The same red ends the circle as begins it, so no seam shows where the conical gradient closes.
  g.setColorAt(1, QColor(255, 70, 70));
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.setBrush(g);
  p.drawEllipse(kCentre, 12, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 245, 250));
  p.drawPolygon(QPolygonF({{16, 4}, {21, 12}, {11, 12}}));
}

// Frame 1 faces the player; the others turn it about its upright axis.
void Coin(QPainter& p, QColor base, int frame, int frames) {
  // The cosine narrows the coin as it turns. With 8 frames, frame 1 gives the full half-width 12,
  // frame 3 is edge-on and held at 2 so it does not vanish, and frame 5 is full again.
  const double turn = std::cos(2 * kPi * (frame - 1) / frames);
  const double half = std::max(2.0, 12 * std::abs(turn));
  p.setPen(QPen(base.darker(240), 1.2));
  p.setBrush(Lit(base, kCentre, 13));
  p.drawEllipse(kCentre, half, 12);
  // The inner rim is left out when the coin is too narrow to hold it.
  if (half > 5) {
    p.setPen(QPen(base.lighter(150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kCentre, half * 0.62, 7.5);
  }
}

void Explosion(QPainter& p, int frame) {
  // Runs from 1/16 at frame 0 to 1 at frame 15. The root makes the blast grow fast at first: frame
  // 3 has t = 0.25 and radius 10, frame 15 has radius 16.
  const double t = (frame + 1) / 16.0;
  const double r = 4 + 12 * std::sqrt(t);
  QRadialGradient g(kCentre, r);
  // The fire's alpha falls to 0 at t = 1, while the smoke puffs below grow more opaque. A t above
  // 1 would make this alpha negative.
  const int fade = int(255 * (1 - t * t));
  g.setColorAt(0, QColor(255, 255, 200, fade));
  g.setColorAt(0.4, QColor(255, 190, 40, fade));
  g.setColorAt(0.8, QColor(220, 60, 10, fade * 3 / 4));
  g.setColorAt(1, QColor(80, 20, 10, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(kCentre, r, r);
  p.setBrush(QColor(60, 50, 50, std::min(255, int(255 * t))));
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * kPi / 5 + frame * 0.3;
    p.drawEllipse(kCentre + QPointF(std::cos(a), std::sin(a)) * r * 0.8, 1.5 + 2 * t, 1.5 + 2 * t);
  }
}

void Barrel(QPainter& p) {
  const QColor red(190, 40, 30);
  p.setPen(QPen(red.darker(250), 1));
  p.setBrush(Metal({5, 0}, {27, 0}, red));
  p.drawRoundedRect(QRectF(6, 3, 20, 26), 5, 3);
  p.setBrush(QColor(240, 200, 40));
  p.drawRect(QRectF(6, 9, 20, 3));
  p.drawRect(QRectF(6, 20, 20, 3));
  p.setPen(QPen(QColor(30, 20, 10), 1.5));
  p.drawLine(QPointF(13, 14), QPointF(19, 18));
  p.drawLine(QPointF(19, 14), QPointF(13, 18));
}

void MineBall(QPainter& p, int frame) {
  p.setPen(QPen(QColor(170, 170, 180), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 8; ++k) {
    // Eight spikes stand 45 degrees apart and each frame turns them 11.25 degrees, so four frames
    // cover one gap and the animation repeats without a jump.
    const double a = k * kPi / 4 + frame * kPi / 16;
    p.drawLine(kCentre + QPointF(std::cos(a), std::sin(a)) * 8, kCentre + QPointF(std::cos(a), std::sin(a)) * 14);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Lit(QColor(90, 95, 110), kCentre, 10));
  p.drawEllipse(kCentre, 9, 9);
  p.setBrush(frame % 2 == 0 ? QColor(255, 60, 40) : QColor(120, 30, 20));
  p.drawEllipse(kCentre, 3, 3);
}

void Grid(QPainter& p, bool light) {
  p.fillRect(QRectF(0, 0, 32, 32), light ? QColor(40, 46, 60) : QColor(24, 28, 38));
}

// Draws frame f of the record with this key into one 32 x 32 cell.
void DrawSprite(QPainter& p, const std::string& key, int f, int frames) {
  // EMPTY, BD and GR look at the whole key as well as or instead of its head. A key that matches
  // no branch paints nothing and leaves its cell see-through.
  const PieceCode code = ParseCode(key);
  const std::string& h = code.head;
  const int n = code.number;
  if (key == "EMPTY") Floor(p);
  else if (h == "WL") Wall(p, n);
  else if (h == "BD") FramePiece(p, key);
  else if (h == "GR") Grid(p, key == "GR_L");
  else if (h == "LS" || h == "LR") Laser(p, n, f, h == "LR");
  else if (h == "MR" || h == "MD" || h == "MS") Mirror(p, n, h != "MR", h == "MS");
  else if (h == "PR") Prism(p, n);
  else if (h == "RF") Refractor(p, n);
  else if (h == "SP" || h == "AS") Splitter(p, n, h == "AS");
  else if (h == "FT") Filter(p, n);
  else if (h == "PO") Polarizer(p, n, code.colourIndex);
  else if (h == "OW") OneWay(p, n);
  else if (h == "CC") Converter(p, n);
  else if (h == "CO") Coin(p, FromColour(PaletteColour(n)), f, frames);
  else if (h == "CB") Coin(p, QColor(40, 40, 44), f, frames);
  else if (h == "EX") Explosion(p, f);
  else if (h == "BA") Barrel(p);
  else if (h == "MN") MineBall(p, f);
}

// Black made see-through, for the pictures drawn over the buffer.
QImage Keyed(const QImage& masked) {
  QImage keyed = masked.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    // The test ignores alpha and the cleared pixel gets alpha 0. It works on plain ARGB32; the
    // result is then premultiplied, the form QPainter blends fastest.
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0) line[x] = 0;
  }
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage DrawSpriteSheet(const SpriteAtlas& atlas) {
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  for (const std::string& key : atlas.keys()) {
    const SpriteRecord& record = atlas.lookup(key);
    // A record's frames lie side by side to the right of its column: column 3, frame 2 starts at x
    // = 160. A frame count of 0 still draws one picture.
    for (int f = 0; f < std::max<int>(record.frames, 1); ++f) {
      // Saved and restored for each frame because FaceDirection leaves the painter turned; the
      // clip keeps shapes from spilling into neighbouring cells.
      p.save();
      p.translate((record.column + f) * kCellPixels, record.row * kCellPixels);
      p.setClipRect(QRect(0, 0, kCellPixels, kCellPixels));
      DrawSprite(p, key, f, record.frames);
      p.restore();
    }
  }
  return sheet;
}

// Holds frames 0 to 3 of the mine, the full cycle after which its spikes line up again.
QImage DrawMineStrip() {
  QImage strip(kMineStripWidth, kCellPixels, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int f = 0; f < 4; ++f) {
    p.save();
    p.translate(f * kCellPixels, 0);
    MineBall(p, f);
    p.restore();
  }
  return strip;
}

QImage StoredPicture(const QImage& drawn) {
  QImage stored(drawn.size(), QImage::Format_RGB32);
  stored.fill(Qt::white);
  // The painter is a temporary, so it has finished with the picture before the return. Soft edges
  // blend with the white here.
  QPainter(&stored).drawImage(0, 0, drawn);
  return stored;
}

// Even a faint edge pixel counts as opaque and is masked black.
QImage MaskOf(const QImage& drawn) {
  QImage mask(drawn.size(), QImage::Format_RGB32);
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      mask.setPixel(x, y, qAlpha(drawn.pixel(x, y)) > 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return mask;
}

QImage MaskSheet(const QImage& sheet, const QImage& mask) {
  QImage result = sheet.convertToFormat(QImage::Format_RGB32);
  if (mask.size() != sheet.size()) return result;
  // Keeps the sheet's pixel where the mask is black: the sheet AND the mask's inverse.
  QImage clear = mask.convertToFormat(QImage::Format_RGB32);
  // Inverted, the black parts become 255 and the white parts 0. A channel of 90 AND 255 stays 90,
  // and AND 0 it becomes 0.
  clear.invertPixels();
  QPainter p(&result);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(0, 0, clear);
  return result;
}

// The sheet is held twice: as plain 32-bit rows for copyCell's raw copies, and keyed for sprites
// laid over what is already drawn.
VarniskCanvas::VarniskCanvas(const VarniskPictures& pictures)
    : buffer_(kBufferWidth, kBufferHeight, QImage::Format_RGB32),
      sheet_(pictures.sheet.convertToFormat(QImage::Format_RGB32)),
      sheetKeyed_(Keyed(pictures.sheet)),
      mineKeyed_(Keyed(pictures.mine)) {
  buffer_.fill(Qt::black);
}

void VarniskCanvas::clear() {
  painter_.reset();
  buffer_.fill(Qt::black);
}

// Opened on first use and kept for the calls that follow. Whatever reads or writes the buffer
// directly resets it first, and the next drawing call opens a new one.
QPainter& VarniskCanvas::painter() {
  if (!painter_) {
    painter_.emplace(&buffer_);
    painter_->setRenderHint(QPainter::Antialiasing);
  }
  return *painter_;
}

void VarniskCanvas::copyCell(int sheetX, int sheetY, int x, int y) {
  painter_.reset();  // the rows are written straight into the buffer
  const QRect target = QRect(x, y, kCellPixels, kCellPixels).intersected(buffer_.rect());
  // The quick way needs the full cell width inside the buffer and the whole source cell on the
  // sheet; rows may still be cut off. At y = -8 the target starts at row 0, so copying starts 8
  // rows into the source cell and takes 24 rows.
  if (target.width() == kCellPixels && QRect(sheetX, sheetY, kCellPixels, kCellPixels).intersected(sheet_.rect()).size() ==
                                           QSize(kCellPixels, kCellPixels)) {
    for (int row = 0; row < target.height(); ++row)
      std::memcpy(reinterpret_cast<QRgb*>(buffer_.scanLine(target.top() + row)) + x,
                  reinterpret_cast<const QRgb*>(sheet_.constScanLine(sheetY + target.top() - y + row)) + sheetX,
                  kCellPixels * sizeof(QRgb));
    return;
  }
  // The slow way handles cells cut at the left or right and sources partly off the sheet. A cell
  // wholly outside the buffer gives an empty target, and the loops do not run.
  for (int row = target.top(); row <= target.bottom(); ++row) {
    auto* out = reinterpret_cast<QRgb*>(buffer_.scanLine(row));
    const int sy = sheetY + row - y;
    for (int column = target.left(); column <= target.right(); ++column) {
      const int sx = sheetX + column - x;
      // What lies off the sheet shows black.
      out[column] = sy >= 0 && sy < sheet_.height() && sx >= 0 && sx < sheet_.width()
                        ? reinterpret_cast<const QRgb*>(sheet_.constScanLine(sy))[sx]
                        : 0xFF000000u;
    }
  }
}

// Black sprite pixels let the buffer show through, unlike copyCell, which overwrites the whole
// cell.
void VarniskCanvas::drawSprite(int sheetX, int sheetY, int x, int y) {
  painter().drawImage(QPoint(x, y), sheetKeyed_, QRect(sheetX, sheetY, kCellPixels, kCellPixels));
}

void VarniskCanvas::drawMine(int frame, int x, int y) {
  painter().drawImage(QPoint(x, y), mineKeyed_, QRect(frame * kCellPixels, 0, kCellPixels, kCellPixels));
}

void VarniskCanvas::drawLine(const Line& line, Colour colour, int width) {
  // Round caps extend past both end points, so segments that share a point join without a notch.
  painter().setPen(QPen(FromColour(colour), width, Qt::SolidLine, Qt::RoundCap));
  painter().drawLine(line.x1, line.y1, line.x2, line.y2);
}

// Closing the painter completes the frame; the count lets callers see how many were presented.
void VarniskCanvas::present() {
  painter_.reset();
  ++presented_;
}

// Not const, since it must close the painter before anyone reads the pixels. The reference is to
// the live buffer, so later drawing changes what it shows.
const QImage& VarniskCanvas::buffer() {
  painter_.reset();
  return buffer_;
}

}  // namespace varnisk
