#include "engine/chess/transposition.h"

#include <algorithm>

namespace chess {

void TranspositionTable::Resize(std::size_t bytes, void (*yield)()) {
  constexpr std::size_t kSlice = std::size_t{1} << 18;  // entries made between two yields
  std::size_t count = 1024;
  while (count * 2 * sizeof(TableEntry) <= bytes) count *= 2;
  entries_.clear();
  entries_.shrink_to_fit();
  entries_.reserve(count);
  while (entries_.size() < count) {
    entries_.resize(std::min(count, entries_.size() + kSlice));
    if (yield && entries_.size() < count) yield();
  }
  mask_ = count - 1;
}

void TranspositionTable::Clear() { entries_.assign(entries_.size(), TableEntry{}); }

const TableEntry* TranspositionTable::Probe(std::uint64_t key) const {
  const TableEntry& e = entries_[Index(key)];
  return (e.bound != Bound::kNone && e.check == static_cast<std::uint32_t>(key >> 32)) ? &e
                                                                                       : nullptr;
}

void TranspositionTable::Store(std::uint64_t key, Move move, int score, int depth, Bound bound) {
  TableEntry& e = entries_[Index(key)];
  const auto check = static_cast<std::uint32_t>(key >> 32);
  // Keep a deeper result of this search for another position.
  if (e.bound != Bound::kNone && e.check != check && e.age == age_ && e.depth > depth) return;
  if (move == kNoMove && e.check == check) move = e.move;
  e.check = check;
  e.move = move;
  e.score = static_cast<std::int16_t>(score);
  e.depth = static_cast<std::int8_t>(depth < 0 ? 0 : (depth > 127 ? 127 : depth));
  e.bound = bound;
  e.age = age_;
}

}  // namespace chess
