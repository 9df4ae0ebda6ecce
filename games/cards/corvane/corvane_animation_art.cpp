/*
 * Renders the moving deck by painting one card sprite at many positions with QPainter. The sprite
 * is shaped and scaled once, then either composed over the table into a frame surface kept between
 * calls, or gathered into one transparent picture that comes back with its place. The index
 * vectors give the paint order, so later entries cover earlier ones, and their values must lie
 * within the 40 positions.
 */
#include "games/cards/corvane/corvane_animation_art.h"

#include "games/cards/corvane/corvane_card_view.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// Rounds to the nearest pixel instead of cutting off the fraction: 2.6 becomes 3, and -0.5 becomes
// -1.
QPoint At(AnimPoint p) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}; }

}  // namespace

QImage MakeStockBackSprite(const QImage& back, const QImage& mask, QSize size) {
  return MaskedPicture(back, mask)
      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void ComposeDeckFrame(QImage& surface, const QImage& tableUnder, const QImage& sprite,
                      const std::array<AnimPoint, 40>& at, const std::vector<int>& order) {
  // The caller's surface is reused between frames and allocated anew only when its size or format
  // does not fit.
  if (surface.size() != tableUnder.size() || surface.format() != QImage::Format_ARGB32_Premultiplied)
    surface = QImage(tableUnder.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&surface);
  // Source mode overwrites the old pixels, so no card of the previous frame remains; SourceOver
  // then blends the sprite's alpha.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, tableUnder);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  for (int i : order) p.drawImage(At(at[static_cast<std::size_t>(i)]), sprite);
}

QImage BuildPilePicture(const QImage& sprite, const std::array<AnimPoint, 40>& at, const std::vector<int>& positions,
                        QPoint& origin) {
  if (positions.empty()) return {};
  QRect bounds;
  for (int i : positions) bounds |= QRect(At(at[static_cast<std::size_t>(i)]), sprite.size());
  QImage pile(bounds.size(), QImage::Format_ARGB32_Premultiplied);
  pile.fill(Qt::transparent);
  QPainter p(&pile);
  for (int i : positions) p.drawImage(At(at[static_cast<std::size_t>(i)]) - bounds.topLeft(), sprite);
  origin = bounds.topLeft();
  return pile;
}

QImage StockPilePicture(const QImage& sidewaysBack, int n, double scale) {
  const AnimPoint spread = StockPileSpread(scale);
  // The ceiling plus one leaves room for rounded offsets: a spread of 2.3 adds 4 pixels.
  const QSize size = sidewaysBack.size() + QSize(static_cast<int>(std::ceil(spread.x)) + 1, static_cast<int>(std::ceil(spread.y)) + 1);
  QImage pile(size, QImage::Format_ARGB32_Premultiplied);
  pile.fill(Qt::transparent);
  QPainter p(&pile);
  // Draws at most 40 cards; n = 0 draws one, n = -1 none.
  for (int i = 0; i <= std::min(n, 39); ++i) p.drawImage(At(StockPileOffset(i, scale)), sidewaysBack);
  return pile;
}

}  // namespace corvane
