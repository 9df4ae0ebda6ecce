#pragma once
// The falling-block games' well: the vertical frame strip (17 x 323; the games stretch its top
// 17 x 322 along the well's sides), the bottom strip (196 x 14) and the well's background
// (245 x 418). Grevin shows them first; Tetris and Jorvalt read them by these names.
#include "shell/art/art_adder.h"

#include <QSize>

namespace shell {

inline constexpr const char* kWellSideStripName = "grevin/picLR";
inline constexpr const char* kWellFloorStripName = "grevin/picB";
inline constexpr const char* kWellBackName = "grevin/picBoard";
inline constexpr QSize kWellSideStripSize{17, 323};
inline constexpr int kWellSideStripUsedHeight = 322;
inline constexpr QSize kWellFloorStripSize{196, 14};
inline constexpr QSize kWellBackSize{245, 418};

namespace art {
void AddWellFrameArt(const ArtAdder& add);
}  // namespace art

}  // namespace shell
