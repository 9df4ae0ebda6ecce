#pragma once
// A generator for rules tests: hands out the given values, one a draw, then `after` for ever.
#include <cstddef>
#include <vector>

namespace arcade_test {

struct ScriptedDraws {
  std::vector<int> values;
  int after = 0;
  std::size_t used = 0;
  int next() { return used < values.size() ? values[used++] : after; }
};

}  // namespace arcade_test
