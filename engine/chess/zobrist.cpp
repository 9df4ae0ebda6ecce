#include "engine/chess/zobrist.h"

namespace chess {
namespace {

ZobristKeys BuildKeys() {
  // A fixed generator, so that keys are the same in every run.
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  ZobristKeys keys{};
  for (auto& piece : keys.piece)
    for (auto& square : piece) square = next();
  for (auto& c : keys.castling) c = next();
  for (auto& f : keys.enPassantFile) f = next();
  keys.blackToMove = next();
  return keys;
}

const ZobristKeys kKeys = BuildKeys();

}  // namespace

const ZobristKeys& gZobrist = kKeys;

}  // namespace chess
