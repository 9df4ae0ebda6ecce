#pragma once
// What the letter-grid window tests share: reading a box as the player sees it.
#include <QColor>

#include "games/logic/common/letter_grid_window.h"
#include "shell/art/picture_surface.h"

namespace letter_grid_test {

enum class Seen { White, Black, Letter };

// White paper, a black box, or paper with ink on it in the middle.
inline Seen Look(const logic::LetterGridWindow* w, int x, int y) {
  const shell::PictureSurface* box = w->picBox(x, y);
  if (QColor(box->pixelAt(4, 4)).lightness() < 100) return Seen::Black;
  for (int px = 7; px < 19; ++px)
    for (int py = 7; py < 19; ++py)
      if (QColor(box->pixelAt(px, py)).lightness() < 80) return Seen::Letter;
  return Seen::White;
}

}  // namespace letter_grid_test
