#pragma once
// The card chat window's own pictures, drawn by code: the six 16 x 16 Tressette signals
// (a knock, a card flying off, a card sliding; the Croatian three name the same signals)
// and the window's small emblem Image2, two fanned cards with a coin.
#include <QImage>

namespace net {

QImage SignalPicture(int index);
QImage ChatEmblem();

}  // namespace net
