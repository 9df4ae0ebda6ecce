#pragma once
// The pictures of the shuffle and the cut: the deck's cards drawn as sprites with alpha (each
// shaped by the card mask) over the table that lies under the deck picture, one frame at a time.
#include "games/cards/corvane/corvane_animation.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <vector>

namespace corvane {

// The sideways back shaped by its mask, at the size the table shows it.
QImage MakeStockBackSprite(const QImage& back, const QImage& mask, QSize size);

// The frame: the part of the table under the deck picture, with the given positions on it.
void ComposeDeckFrame(QImage& surface, const QImage& tableUnder, const QImage& sprite,
                      const std::array<AnimPoint, 40>& at, const std::vector<int>& order);

// The positions given as one picture with alpha; origin is where it lies in the deck picture.
QImage BuildPilePicture(const QImage& sprite, const std::array<AnimPoint, 40>& at, const std::vector<int>& positions,
                        QPoint& origin);

// The stock of n + 1 cards as one picture with alpha: the sideways back (already shaped by its
// mask) drawn n + 1 times from the bottom up, slightly fanned. The picture is as large as the
// whole deck's pile, whatever n is, so that it stays in one place as it shrinks; n below 0
// leaves it clear.
QImage StockPilePicture(const QImage& sidewaysBack, int n, double scale);

}  // namespace corvane
