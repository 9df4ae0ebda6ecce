#pragma once
// A Qt key as the keyboard games' rules number the arrows: 37 to 40, and 0 for any other key.
#include "shell/core/arrow_keys.h"

#include <Qt>

namespace shell {

inline int ArrowKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: return 0;
  }
}

}  // namespace shell
