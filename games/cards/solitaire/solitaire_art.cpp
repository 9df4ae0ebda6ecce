/*
 * Loads the card sheets from the program's resources and paints cards from pieces of them. The
 * constructor turns each masked sheet into one picture with alpha; the draw methods then copy
 * rectangles, picked by rank, suit or foundation, onto the caller's painter. Faces, backs and
 * depth strips pass through a rounded clip, while courts, pips, indices and outlines are drawn
 * without it.
 */
#include "games/cards/solitaire/solitaire_art.h"

#include "shell/media/resource_scrambler.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// The resource set lives in the static cards library; naming it keeps the linker from dropping
// it. Qt's macro must be used outside any namespace.
static void InitSolitaireResources() { Q_INIT_RESOURCE(solitaire); }

namespace solitaire {
namespace {

constexpr int kPipSide = 15;
constexpr int kGlyphSide = 10;
constexpr QPoint kCourtPlace(12, 17);
constexpr QPoint kTopIndex(4, 4);
constexpr QPoint kBottomIndex(50, 88);
constexpr double kCornerRadius = 5;

// A resource that cannot be opened, restored or decoded ends as a null image, which the
// constructor and loaded() test for. RGB32 gives the 32-bit pixels that MaskedToAlpha reads as
// QRgb.
QImage ReadSheet(const char* name) {
  QFile file(QStringLiteral(":/solitaire/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto bytes = shell::FlipResourceHead(file.readAll());
  if (!bytes) return {};
  return QImage::fromData(*bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

// Cuts two bands of equal height from one sheet and joins them. For the pips the picture starts at
// 0 and the mask at 30, each 30 high.
QImage Rows(const QImage& sheet, int pictureY, int maskY, int height) {
  return MaskedToAlpha(sheet.copy(0, pictureY, sheet.width(), height), sheet.copy(0, maskY, sheet.width(), height));
}

// Cards have rounded corners: the face and back are drawn through this clip.
QPainterPath CardShape(QPoint at) {
  QPainterPath shape;
  shape.addRoundedRect(QRectF(at, QSizeF(kCardWidth, kCardHeight)), kCornerRadius, kCornerRadius);
  return shape;
}

void DrawRounded(QPainter& p, QPoint at, const QImage& sheet, QRect part) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // IntersectClip keeps any clip the caller has set, and save and restore confine the new clip and
  // the antialiasing to this one picture.
  p.setClipPath(CardShape(at), Qt::IntersectClip);
  p.drawImage(at, sheet, part);
  p.restore();
}

}  // namespace

// The mask is read at the picture's coordinates, so it must be at least as large as the picture.
QImage MaskedToAlpha(const QImage& picture, const QImage& mask) {
  QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < out.height(); ++y) {
    const auto* pic = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const auto* msk = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // A white mask pixel gives alpha 0 and a black one 255. Premultiplied pixels may hold no
      // channel above their alpha: with mask grey 200 the alpha is 55, and a red of 90 is cut to
      // 55.
      const int a = 255 - qGray(msk[x]);
      dst[x] = qRgba(std::min(qRed(pic[x]), a), std::min(qGreen(pic[x]), a), std::min(qBlue(pic[x]), a), a);
    }
  }
  return out;
}

SolitaireSheets::SolitaireSheets() {
  // The set must be registered before the first ReadSheet, which would otherwise find no file.
  InitSolitaireResources();
  face_ = ReadSheet("face");
  backs_ = ReadSheet("backs");
  courts_ = ReadSheet("courts");
  const QImage pips = ReadSheet("pips");
  const QImage indices = ReadSheet("indices");
  const QImage outlines = ReadSheet("outlines");
  // If one of these sheets fails, all three masked pictures stay null, and drawing a null image
  // paints nothing.
  if (pips.isNull() || indices.isNull() || outlines.isNull()) return;
  pips_ = Rows(pips, 0, 2 * kPipSide, 2 * kPipSide);
  // The sheet holds four bands 20 high: red picture, red mask, black picture, black mask. Only the
  // top 10 rows of each colour are kept, red at y = 0 and black at y = 10.
  QImage red = Rows(indices, 0, 20, 20), black = Rows(indices, 40, 60, 20);
  indices_ = QImage(130, 20, QImage::Format_ARGB32_Premultiplied);
  indices_.fill(Qt::transparent);
  QPainter p(&indices_);
  p.drawImage(0, 0, red, 0, 0, 130, kGlyphSide);
  p.drawImage(0, kGlyphSide, black, 0, 0, 130, kGlyphSide);
  p.end();
  outlines_ = Rows(outlines, 0, kCardHeight, kCardHeight);
}

void SolitaireSheets::drawCard(QPainter& p, QPoint at, const CardRecord& card) const {
  if (card.face != kFaceUp) return drawSpecial(p, at, SpecialCard::Back);
  DrawRounded(p, at, face_, QRect(0, 0, kCardWidth, kCardHeight));
  // Courts are 40 pixels wide starting with rank 11, so rank 12 is cut from x = 40.
  if (card.rank >= 11) p.drawImage(at + kCourtPlace, courts_, QRect((card.rank - 11) * 40, 0, 40, 70));
  for (const Pip& pip : PipsOf(card.rank))
    p.drawImage(at + QPoint(pip.x, pip.y), pips_,
                QRect(card.suit * kPipSide, pip.turned ? kPipSide : 0, kPipSide, kPipSide));
  // Ranks count from 1 and colours from 0: rank 12 of colour 1 is cut from (110, 10). Both corners
  // use the same upright glyph.
  const QRect glyph((card.rank - 1) * kGlyphSide, card.colour() * kGlyphSide, kGlyphSide, kGlyphSide);
  p.drawImage(at + kTopIndex, indices_, glyph);
  p.drawImage(at + kBottomIndex, indices_, glyph);
}

void SolitaireSheets::drawSpecial(QPainter& p, QPoint at, SpecialCard which) const {
  DrawRounded(p, at, backs_, QRect(which == SpecialCard::Back ? 0 : kCardWidth, 0, kCardWidth, kCardHeight));
}

void SolitaireSheets::drawStockStrip(QPainter& p, QPoint at) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The card shape is shifted left so that its last 3 pixels fall on the strip, which thereby gets
  // the card's rounded right corners.
  p.setClipPath(CardShape(at - QPoint(kCardWidth - 3, 0)), Qt::IntersectClip);
  p.drawImage(at, backs_, QRect(kCardWidth - 3, 0, 3, kCardHeight));
  p.restore();
}

void SolitaireSheets::drawWasteStrip(QPainter& p, QPoint at) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipPath(CardShape(at), Qt::IntersectClip);
  p.drawImage(at, face_, QRect(0, 0, 3, kCardHeight));
  p.restore();
}

void SolitaireSheets::drawOutline(QPainter& p, QPoint at, int foundation) const {
  // Foundations count from 1, so number 1 takes the first column.
  p.drawImage(at, outlines_, QRect((foundation - 1) * kCardWidth, 0, kCardWidth, kCardHeight));
}

QImage SolitaireSheets::contactSheet(int zoom) const {
  constexpr int kGap = 6;
  QImage sheet(13 * (kCardWidth + kGap) + kGap, 5 * (kCardHeight + kGap) + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(40, 110, 60));
  QPainter p(&sheet);
  for (int n = 1; n <= kDeckSize; ++n) {
    // Card numbers run suit by suit from 1: n = 13 is suit 0, rank 13, and n = 14 is suit 1, rank
    // 1.
    const int suit = (n - 1) / 13, rank = (n - 1) % 13 + 1;
    drawCard(p, QPoint(kGap + (rank - 1) * (kCardWidth + kGap), kGap + suit * (kCardHeight + kGap)),
             CardRecord{suit, rank, kFaceUp});
  }
  const int y = kGap + 4 * (kCardHeight + kGap);
  drawSpecial(p, QPoint(kGap, y), SpecialCard::Back);
  drawSpecial(p, QPoint(kGap + kCardWidth + kGap, y), SpecialCard::EmptyStock);
  // The back and the empty stock fill the first two columns, so foundation 1 goes into the third.
  for (int f = 1; f <= kFoundationCount; ++f) drawOutline(p, QPoint(kGap + (f + 1) * (kCardWidth + kGap), y), f);
  p.end();
  return sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace solitaire
