#pragma once
// The program's one random generator. It is seeded from the clock at start-up and at every
// game load; SeedRandom makes a deal repeatable.
#include <cstdint>

namespace shell {

void RandomizeFromClock();

// The next value in [0, 1), in single precision.
float Rnd();

// A whole number from 0 to n - 1 (0 when n is below 1).
std::int32_t RandomBelow(double n);

// With useSeed True (non-zero), clears it and replays the caller's seed; otherwise draws a
// new seed from 0 to 31999 into it. Either way the draws that follow depend only on the seed.
void SeedRandom(std::int16_t& seed, std::int16_t& useSeed);

}  // namespace shell
