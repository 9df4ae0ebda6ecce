/*
 * Wraps a Mersenne Twister engine and offers one shared instance, along with a way to make the
 * draws repeatable from a 16-bit seed.
 */
#include "shell/core/random.h"

#include <chrono>
#include <cmath>

namespace shell {

void RandomSource::seedFromClock() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  engine_.seed(seq);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216
// and never rounds up to 1.
float RandomSource::rnd() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

std::int32_t RandomSource::below(double n) {
  // Written as a negation so that a NaN also gives 0.
  if (!(n >= 1)) return 0;
  const double limit = std::floor(n);
  const double product = std::floor(limit * static_cast<double>(rnd()));
  return static_cast<std::int32_t>(std::fmod(product, limit));
}

RandomSource& SharedRandom() {
  static RandomSource source;
  return source;
}

void RandomizeFromClock() { SharedRandom().seedFromClock(); }
float Rnd() { return SharedRandom().rnd(); }
std::int32_t RandomBelow(double n) { return SharedRandom().below(n); }

void SeedRandom(std::int16_t& seed, std::int16_t& useSeed, RandomSource& source) {
  if (useSeed != 0) {
    useSeed = 0;
  } else {
    source.seedFromClock();
    seed = static_cast<std::int16_t>(std::floor(32000.0f * source.rnd()));
  }
  // Reseeding from the stored number alone is what lets a fresh deal be replayed later. The cast
  // through 16 unsigned bits maps -1 to 65535, hence engine seed 65536.
  source.seed(static_cast<std::uint32_t>(static_cast<std::uint16_t>(seed)) + 1u);
}

}  // namespace shell
