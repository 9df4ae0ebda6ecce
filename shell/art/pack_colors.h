#pragma once
// Colours as the pack stores them in numbers: red in the low byte, then green, then blue
// (R + 256 G + 65536 B), and their conversion to Qt's colours.
#include <QColor>

#include <cstdint>

namespace shell {

using PackColor = std::int32_t;

constexpr PackColor PackRgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline QColor ColorFromPack(PackColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline PackColor PackFromColor(const QColor& c) { return PackRgb(c.red(), c.green(), c.blue()); }
inline PackColor PackFromRgb(QRgb c) { return PackRgb(qRed(c), qGreen(c), qBlue(c)); }

}  // namespace shell
