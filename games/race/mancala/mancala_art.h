#pragma once
// Mancala's own pictures: the 624 x 240 wooden board with its two stores and twelve bowls,
// the bowl pictures with 0 to 10 beans and the two heaps for larger counts, and the number
// boxes' gradients.
#include <QImage>
#include <QRectF>

class QPainter;

namespace mancala {

inline constexpr QSize kBoardPictureSize{624, 240};
inline constexpr QSize kBowlSize{60, 72};
inline constexpr QSize kNumberSize{47, 24};
inline constexpr int kBowlPictures = 12;

const QImage& BoardPicture();
// picBeans(n): n beans for n up to 10; 10 and 11 are the heaps of an even and an odd count.
const QImage& BowlPicture(int n);
// The picture a count shows.
int BowlPictureFor(int count);
// A round hollow in the wood, lit from the upper left.
void PaintHollow(QPainter& p, const QRectF& r);
// A number box's background: grey to white for a pit, green to white for a store.
QImage NumberBox(bool store);

}  // namespace mancala
