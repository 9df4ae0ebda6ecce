#include "shell/core/rounding.h"

#include <cmath>

namespace shell {

int Round(double x) {
  // Worked out by hand rather than through the floating-point rounding mode, which a library
  // may have changed.
  const double below = std::floor(x);
  const double fraction = x - below;
  double whole = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1.0;
  return static_cast<int>(whole);
}

}  // namespace shell
