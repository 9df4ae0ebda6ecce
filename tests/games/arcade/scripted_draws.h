#pragma once
// A generator for rules tests: hands out the given values, one a draw, then `after` for ever.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/core/random.h"

namespace arcade_test {

struct ScriptedDraws {
  std::vector<int> values;
  int after = 0;
  std::size_t used = 0;
  int next() { return used < values.size() ? values[used++] : after; }
};

// A seeded generator that copies share, so that two games made alike draw alike.
struct SeededDraws {
  explicit SeededDraws(std::uint32_t seed) : source(std::make_shared<shell::RandomSource>(seed)) {}
  std::shared_ptr<shell::RandomSource> source;
  int operator()(int n) const { return source->below(n); }
};

}  // namespace arcade_test
