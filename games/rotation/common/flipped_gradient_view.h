#pragma once
// The main window's blue gradient upside down: its upper half, flipped, stretched over a
// board of the given size (Bellowin, Thrannel).
#include <QImage>
#include <QSize>

namespace rotation {

QImage FlippedBlueGradient(QSize size);

}  // namespace rotation
