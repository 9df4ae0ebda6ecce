// The chess pieces, drawn on a 100 x 100 grid and scaled into their cell: an ivory or ebony
// body lit from the upper left, a dark outline, the carved lines in a contrasting tone, a
// gloss on the rounded parts and a soft shadow to the lower right.
#include "shell/art/art_chess.h"
#include "shell/art/art.h"

#include "shell/art/art_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace shell {
namespace {

struct Piece {
  QPainterPath body;    // the silhouette
  QPainterPath carved;  // lines drawn over the body
  QPainterPath gloss;   // where the light catches
};

QPainterPath Circle(double x, double y, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(x, y), r, r);
  return p;
}

QPainterPath Ellipse(double x, double y, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(QPointF(x, y), rx, ry);
  return p;
}

QPainterPath RoundRect(double x, double y, double w, double h, double r) {
  QPainterPath p;
  p.addRoundedRect(QRectF(x, y, w, h), r, r);
  return p;
}

// The stepped foot every piece stands on, halfWidth at its widest.
QPainterPath Foot(double halfWidth) {
  QPainterPath foot = RoundRect(50 - halfWidth, 82, 2 * halfWidth, 11, 4);
  return foot.united(RoundRect(50 - halfWidth + 5, 76, 2 * halfWidth - 10, 9, 3));
}

// A body that flares from a narrow waist at top to its foot at y 78.
QPainterPath FlaredBody(double top, double topHalf, double footHalf) {
  QPainterPath p;
  p.moveTo(50 - topHalf, top);
  p.cubicTo(50 - topHalf, top + 18, 50 - footHalf + 4, 66, 50 - footHalf, 79);
  p.lineTo(50 + footHalf, 79);
  p.cubicTo(50 + footHalf - 4, 66, 50 + topHalf, top + 18, 50 + topHalf, top);
  p.closeSubpath();
  return p;
}

QPainterPath Line(QPointF a, QPointF b) {
  QPainterPath p;
  p.moveTo(a);
  p.lineTo(b);
  return p;
}

Piece Pawn() {
  Piece piece;
  piece.body = Circle(50, 27, 13)
                   .united(Ellipse(50, 44, 17, 5.5))
                   .united(FlaredBody(44, 9, 20))
                   .united(Foot(26));
  piece.carved = Line({36, 79}, {64, 79});
  piece.carved.addPath(Line({34, 44}, {66, 44}));
  piece.gloss = Ellipse(45, 22, 5, 4);
  return piece;
}

Piece Rook() {
  Piece piece;
  QPainterPath top = RoundRect(27, 12, 46, 20, 2);
  // Three notches in the battlement.
  for (double x : {37.0, 55.0}) {
    QPainterPath notch;
    notch.addRect(QRectF(x, 10, 8, 9));
    top = top.subtracted(notch);
  }
  QPainterPath tower;
  tower.moveTo(33, 31);
  tower.lineTo(31, 76);
  tower.lineTo(69, 76);
  tower.lineTo(67, 31);
  tower.closeSubpath();
  piece.body = top.united(tower).united(RoundRect(29, 30, 42, 6, 2)).united(Foot(27));
  piece.carved = Line({31, 37}, {69, 37});
  piece.carved.addPath(Line({32, 72}, {68, 72}));
  piece.carved.addPath(Line({36, 79}, {64, 79}));
  piece.gloss = RoundRect(31, 15, 5, 14, 2);
  return piece;
}

Piece Bishop() {
  Piece piece;
  QPainterPath mitre;
  mitre.moveTo(50, 14);
  mitre.cubicTo(62, 22, 67, 34, 64, 45);
  mitre.cubicTo(62, 52, 56, 55, 50, 55);
  mitre.cubicTo(44, 55, 38, 52, 36, 45);
  mitre.cubicTo(33, 34, 38, 22, 50, 14);
  mitre.closeSubpath();
  piece.body = Circle(50, 11, 5.5)
                   .united(mitre)
                   .united(Ellipse(50, 58, 16, 5))
                   .united(FlaredBody(58, 8, 20))
                   .united(Foot(26));
  piece.carved = Line({55, 27}, {45, 40});  // the mitre's slit
  piece.carved.addPath(Line({35, 58}, {65, 58}));
  piece.carved.addPath(Line({36, 79}, {64, 79}));
  piece.gloss = Ellipse(43, 30, 3.5, 7);
  return piece;
}

Piece Knight() {
  Piece piece;
  QPainterPath head;
  head.moveTo(70, 78);
  head.cubicTo(74, 60, 76, 40, 66, 26);   // the back of the neck
  head.cubicTo(63, 21, 60, 17, 57, 15);
  head.lineTo(58, 5);                     // the ear
  head.lineTo(50, 12);
  head.cubicTo(40, 13, 33, 19, 28, 27);   // the forehead
  head.cubicTo(24, 33, 18, 40, 17, 46);   // down to the nose
  head.cubicTo(16, 51, 20, 55, 25, 54);
  head.cubicTo(30, 53, 34, 50, 39, 48);   // the mouth and jaw
  head.cubicTo(43, 47, 46, 47, 47, 50);
  head.cubicTo(44, 58, 36, 66, 32, 78);   // the chest
  head.closeSubpath();
  piece.body = head.united(Foot(27));
  piece.carved = Circle(40, 27, 2.4);
  QPainterPath mane;
  mane.moveTo(60, 20);
  mane.cubicTo(67, 32, 68, 52, 64, 74);
  piece.carved.addPath(mane);
  piece.carved.addPath(Line({22, 46}, {24, 44}));  // the nostril
  piece.carved.addPath(Line({36, 79}, {64, 79}));
  piece.gloss = Ellipse(34, 25, 4, 3);
  return piece;
}

Piece Queen() {
  Piece piece;
  QPainterPath crown;
  crown.moveTo(30, 54);
  crown.lineTo(18, 23);
  crown.lineTo(34, 38);
  crown.lineTo(36, 15);
  crown.lineTo(50, 35);
  crown.lineTo(64, 15);
  crown.lineTo(66, 38);
  crown.lineTo(82, 23);
  crown.lineTo(70, 54);
  crown.closeSubpath();
  QPainterPath body = crown.united(Ellipse(50, 56, 21, 5.5)).united(FlaredBody(56, 11, 21)).united(Foot(27));
  for (auto [x, y] : {std::pair{18.0, 21.0}, {36.0, 13.0}, {50.0, 10.0}, {64.0, 13.0}, {82.0, 21.0}})
    body = body.united(Circle(x, y, 5));
  piece.body = body;
  piece.carved = Line({30, 56}, {70, 56});
  piece.carved.addPath(Line({33, 48}, {67, 48}));
  piece.carved.addPath(Line({36, 79}, {64, 79}));
  piece.gloss = Circle(48, 8, 2);
  piece.gloss.addPath(Ellipse(33, 12, 2, 1.6));
  return piece;
}

Piece King() {
  Piece piece;
  QPainterPath cup;
  cup.moveTo(30, 52);
  cup.cubicTo(16, 40, 22, 24, 36, 26);
  cup.cubicTo(42, 27, 47, 31, 50, 36);
  cup.cubicTo(53, 31, 58, 27, 64, 26);
  cup.cubicTo(78, 24, 84, 40, 70, 52);
  cup.closeSubpath();
  piece.body = RoundRect(46.5, 3, 7, 24, 1.5)
                   .united(RoundRect(40, 9, 20, 6.5, 1.5))
                   .united(Ellipse(50, 30, 7, 6))
                   .united(cup)
                   .united(Ellipse(50, 54, 21, 5.5))
                   .united(FlaredBody(54, 12, 21))
                   .united(Foot(27));
  piece.carved = Line({30, 54}, {70, 54});
  piece.carved.addPath(Line({50, 37}, {50, 50}));
  piece.carved.addPath(Line({36, 79}, {64, 79}));
  piece.gloss = Ellipse(32, 34, 3, 4.5);
  return piece;
}

const Piece& PieceOfKind(int kind) {
  static const std::array<Piece, 6> pieces{Pawn(), Knight(), Bishop(), Rook(), Queen(), King()};
  return pieces[static_cast<std::size_t>(kind)];
}

constexpr double kOutlineWidth = 3.4;  // in the 100 x 100 grid

constexpr const char* kKindNames[6] = {"pawn", "knight", "bishop", "rook", "queen", "king"};

// Draws in the 100 x 100 grid; the grid's square sits centred in the cell.
void PlaceGrid(QPainter& p, const QRectF& cell) {
  const double side = std::min(cell.width(), cell.height());
  p.translate(cell.center().x() - side / 2, cell.center().y() - side / 2);
  p.scale(side / 100.0, side / 100.0);
}

}  // namespace

QString ChessPieceName(int code) {
  if (code < 1 || code > 12) return {};
  return QStringLiteral("chess/pieces/%1-%2")
      .arg(code <= 6 ? QStringLiteral("white") : QStringLiteral("black"))
      .arg(QString::fromLatin1(kKindNames[(code - 1) % 6]));
}

void PaintChessPiece(QPainter& p, const QRectF& cell, int code, bool shadow) {
  if (code < 1 || code > 12) return;
  const Piece& piece = PieceOfKind((code - 1) % 6);
  const bool white = code <= 6;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  PlaceGrid(p, cell);
  if (shadow) {
    // The shadow falls to the lower right, softened by two layers.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 34));
    p.drawPath(piece.body.translated(4.5, 4));
    p.setBrush(QColor(0, 0, 0, 44));
    p.drawPath(piece.body.translated(2.5, 2.2));
  }

  QLinearGradient body(QPointF(22, 8), QPointF(78, 94));
  if (white) {
    body.setColorAt(0, QColor(255, 254, 246));
    body.setColorAt(0.5, QColor(238, 228, 204));
    body.setColorAt(1, QColor(176, 160, 128));
  } else {
    body.setColorAt(0, QColor(120, 112, 106));
    body.setColorAt(0.42, QColor(58, 52, 49));
    body.setColorAt(1, QColor(18, 15, 14));
  }
  p.setBrush(body);
  const QColor outline = white ? QColor(52, 40, 30) : QColor(8, 6, 5);
  p.setPen(QPen(outline, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(piece.body);
  // A faint rim of light inside the outline keeps the dark pieces apart from dark squares.
  if (!white) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 160, 150, 90), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(piece.body);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(white ? QColor(110, 92, 70) : QColor(190, 180, 168), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(piece.carved);

  const QRectF glossBox = piece.gloss.boundingRect();
  QRadialGradient gloss(glossBox.center(), std::max(glossBox.width(), glossBox.height()));
  gloss.setColorAt(0, QColor(255, 255, 255, white ? 230 : 150));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  p.drawPath(piece.gloss);
  p.restore();
}

void PaintChessSilhouette(QPainter& p, const QRectF& cell, int code, QColor colour) {
  if (code < 1 || code > 12) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  PlaceGrid(p, cell);
  p.setBrush(colour);
  p.setPen(QPen(colour, kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(PieceOfKind((code - 1) % 6).body);
  p.restore();
}

QImage ChessPiecePicture(int code, QSize size) {
  QImage image = art::BlankTransparent(size.width(), size.height());
  QPainter p(&image);
  PaintChessPiece(p, QRectF(QPointF(0, 0), QSizeF(size)), code);
  return image;
}

// The icons are drawn on a 12 x 12 grid in light cream with a dark edge and shadow, to read on
// the button bar's burnt orange.
QImage ChessIconPicture(int icon, int side) {
  QImage image = art::BlankTransparent(side, side);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 12.0, side / 12.0);
  QPainterPath glyph;
  const auto triangle = [&](double tipX, double baseX) {
    QPainterPath t;
    t.moveTo(tipX, 6);
    t.lineTo(baseX, 1.8);
    t.lineTo(baseX, 10.2);
    t.closeSubpath();
    glyph = glyph.united(t);
  };
  const auto bar = [&](double x) { glyph = glyph.united(RoundRect(x, 1.8, 1.8, 8.4, 0.5)); };
  switch (icon) {
    case kIconToStart: bar(1.6); triangle(3.8, 10.4); break;
    case kIconBack: triangle(2.6, 9.6); break;
    case kIconForward: triangle(9.4, 2.4); break;
    case kIconToEnd: triangle(8.2, 1.6); bar(8.6); break;
    case kIconEngineMoves: {
      QPainterPath m;  // "M": the engine moves in the user's place
      m.moveTo(1.6, 10.4);
      m.lineTo(1.6, 1.6);
      m.lineTo(3.6, 1.6);
      m.lineTo(6, 5.6);
      m.lineTo(8.4, 1.6);
      m.lineTo(10.4, 1.6);
      m.lineTo(10.4, 10.4);
      m.lineTo(8.6, 10.4);
      m.lineTo(8.6, 4.8);
      m.lineTo(6.7, 8);
      m.lineTo(5.3, 8);
      m.lineTo(3.4, 4.8);
      m.lineTo(3.4, 10.4);
      m.closeSubpath();
      glyph = m;
      break;
    }
    case kIconMoveNow: {
      QPainterPath glass;  // an hourglass: the engine is thinking
      glass.moveTo(2.4, 1.2);
      glass.lineTo(9.6, 1.2);
      glass.lineTo(6.6, 6);
      glass.lineTo(9.6, 10.8);
      glass.lineTo(2.4, 10.8);
      glass.lineTo(5.4, 6);
      glass.closeSubpath();
      glyph = glass;
      break;
    }
    default: return image;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 10, 0, 150));
  p.drawPath(glyph.translated(0.6, 0.7));
  QLinearGradient fill(QPointF(2, 1), QPointF(10, 11));
  fill.setColorAt(0, QColor(255, 252, 228));
  fill.setColorAt(1, QColor(236, 206, 150));
  p.setBrush(fill);
  p.setPen(QPen(QColor(70, 20, 0, 200), 0.5));
  p.drawPath(glyph);
  return image;
}

QImage ChessPieceSheet(double scale) {
  const QSize size(static_cast<int>(std::lround(kChessSheetSize.width() * scale)),
                   static_cast<int>(std::lround(kChessSheetSize.height() * scale)));
  QImage sheet = art::BlankTransparent(size.width(), size.height());
  QPainter p(&sheet);
  for (int code = 1; code <= 12; ++code) {
    const int kind = (code - 1) % 6;
    const QRectF cell(35.0 * kind * scale, (code <= 6 ? 0 : 33) * scale, kChessCellSize.width() * scale,
                      kChessCellSize.height() * scale);
    PaintChessPiece(p, cell, code);
  }
  const int icon = static_cast<int>(std::lround(12 * scale));
  for (int n = 0; n < kChessIconCount; ++n)
    p.drawImage(QPointF(210 * scale, 11 * n * scale), ChessIconPicture(n, icon));
  return sheet;
}

QRect PieceTileRect(int code) {
  if (code < 1 || code > 12) return {};
  return {kPieceTileSide * ((code - 1) % 6), code <= 6 ? 0 : kPieceTileSide, kPieceTileSide, kPieceTileSide};
}

QImage PieceTileSheet() {
  QImage sheet = art::Blank(kPieceTileSheetSize.width(), kPieceTileSheetSize.height(), Qt::white);
  QPainter p(&sheet);
  for (int code = 1; code <= 12; ++code) PaintChessPiece(p, PieceTileRect(code), code, false);
  p.end();
  sheet = sheet.convertToFormat(QImage::Format_RGB32);
  // The rim of the outline that the mask leaves out is ANDed into the ground; in grey it only
  // darkens the ground there, as a soft edge, and never tints it.
  const QImage mask = PieceTileMask();
  for (int y = 0; y < sheet.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
    const auto* inside = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    for (int x = 0; x < sheet.width(); ++x) {
      if (qGreen(inside[x]) != 0) continue;
      const int grey = qGray(line[x]);
      line[x] = qRgb(grey, grey, grey);
    }
  }
  return sheet;
}

QImage PieceTileMask() {
  QImage mask = art::Blank(kPieceTileSheetSize.width(), kPieceTileSheetSize.height(), Qt::black);
  {
    QPainter p(&mask);
    for (int code = 1; code <= 12; ++code) PaintChessSilhouette(p, PieceTileRect(code), code, Qt::white);
  }
  // Two colours only: a pixel the silhouette covers at least half of is the piece's. The edge
  // left outside keeps the figure's own soft outline when it is ANDed over the ground.
  for (int y = 0; y < mask.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < mask.width(); ++x) line[x] = qGreen(line[x]) >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
  }
  return mask.convertToFormat(QImage::Format_RGB32);
}

void PaintPieceTile(QPainter& p, QPoint at, int code) {
  const QRect tile = PieceTileRect(code);
  if (tile.isEmpty()) return;
  // The mask ORed on makes the silhouette white; the figure ANDed over it leaves the ground
  // around the piece as it was.
  const QPainter::CompositionMode before = p.compositionMode();
  p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  p.drawImage(at, ArtPicture("vintora/m_ppic"), tile);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(at, ArtPicture("vintora/figure"), tile);
  p.setCompositionMode(before);
}

QString PuzzleKnightName(int colour) { return QStringLiteral("mulvenn/konj/%1").arg(colour); }

namespace art {

void AddChessArt(const ArtAdder& add) {
  add(QStringLiteral("chess/pieces/sheet"), [] { return ChessPieceSheet(); });
  for (int code = 1; code <= 12; ++code)
    add(ChessPieceName(code), [code] { return ChessPiecePicture(code, kChessCellSize); });
  add(QStringLiteral("vintora/figure"), PieceTileSheet);
  add(QStringLiteral("vintora/m_ppic"), PieceTileMask);
  add(PuzzleKnightName(1), [] { return ChessPiecePicture(2, {kPieceTileSide, kPieceTileSide}); });
  add(PuzzleKnightName(2), [] { return ChessPiecePicture(8, {kPieceTileSide, kPieceTileSide}); });
}

}  // namespace art
}  // namespace shell
