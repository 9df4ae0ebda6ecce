#pragma once
// Random numbers. The program has one generator, seeded from the clock at start-up and at every
// game load; SeedRandom makes a deal repeatable. Rules draw from a generator handed to them (the
// program's one by default), so that a solver or a computer player that searches copies of a
// game can give the copies a generator of their own and never disturb the game's sequence.
#include <cstdint>
#include <random>
#include <utility>

namespace shell {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 12345u) : engine_(seed) {}

  void seed(std::uint32_t seed) { engine_.seed(seed); }
  void seedFromClock();
  // The next value in [0, 1), in single precision.
  float rnd();
  // A whole number from 0 to n - 1 (0 when n is below 1).
  std::int32_t below(double n);

 private:
  std::mt19937 engine_;
};

// Shuffles count entries from first: from the last down to the second, each swaps with one of
// those up to it drawn at random (itself included, and then nothing moves).
template <class Iterator>
void ShuffleEntries(Iterator first, int count, RandomSource& random) {
  for (int i = count - 1; i >= 1; --i) {
    const int j = random.below(i + 1);
    if (j != i) std::swap(first[i], first[j]);
  }
}

// The program's one generator.
RandomSource& SharedRandom();

// The routines below draw from the program's one generator.
void RandomizeFromClock();
float Rnd();
std::int32_t RandomBelow(double n);

// With useSeed True (non-zero), clears it and replays the caller's seed; otherwise draws a
// new seed from 0 to 31999 into it. Either way the draws that follow depend only on the seed.
void SeedRandom(std::int16_t& seed, std::int16_t& useSeed, RandomSource& source = SharedRandom());

}  // namespace shell
