#pragma once
// Dravolin's own pictures: the board of four circles with their coloured stars, and the lens
// parts, 64 x 27 lying or 27 x 64 standing, on transparent ground.
#include <QImage>
#include <QPoint>

#include <array>

namespace dravolin {

inline constexpr QSize kBackSize{163, 163};
inline constexpr QSize kLyingPart{64, 27};
// Each part's top-left corner on the board; even parts lie, odd parts stand.
inline constexpr std::array<QPoint, 12> kPartCorner{{{35, 71}, {22, 21}, {35, 8}, {85, 21}, {98, 8}, {148, 21},
                                                     {98, 71}, {148, 84}, {98, 134}, {85, 84}, {35, 134}, {22, 84}}};

// The board at board point (17, 3), transparent around its rounded square.
QImage BackPicture();
const QImage& PartPicture(int colour, bool standing);

}  // namespace dravolin
