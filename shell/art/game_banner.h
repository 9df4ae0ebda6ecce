#pragma once
// The drawn title banners of eight same-image games: bold two-tone letters on green.
#include <QString>

namespace shell {

class PictureSurface;

inline constexpr int kBannerCount = 8;
QString BannerText(int index);
double BannerPoints(int index);

// Draws banner `index` (0 to 7) over the target, sized width x height twips, and keeps it as
// the target's picture. An index out of the table draws nothing.
void DrawGameBanner(PictureSurface& target, int index, int widthTwips, int heightTwips);

}  // namespace shell
