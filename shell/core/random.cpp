#include "shell/core/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace shell {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}

}  // namespace

void RandomizeFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  Generator().seed(seq);
}

float Rnd() { return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f); }

std::int32_t RandomBelow(double n) {
  if (!(n >= 1)) return 0;
  const double limit = std::floor(n);
  const double product = std::floor(limit * static_cast<double>(Rnd()));
  return static_cast<std::int32_t>(std::fmod(product, limit));
}

void SeedRandom(std::int16_t& seed, std::int16_t& useSeed) {
  if (useSeed != 0) {
    useSeed = 0;
  } else {
    RandomizeFromClock();
    seed = static_cast<std::int16_t>(std::floor(32000.0f * Rnd()));
  }
  Generator().seed(static_cast<std::uint32_t>(static_cast<std::uint16_t>(seed)) + 1u);
}

}  // namespace shell
