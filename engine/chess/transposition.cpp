#include "engine/chess/transposition.h"

#include <algorithm>

namespace chess {

void TranspositionTable::Resize(std::size_t bytes, void (*yield)()) {
  std::size_t count = 1024;
  while (count * 2 * sizeof(TableEntry) <= bytes) count *= 2;
  count_ = mask_ = 0;
  while (!slices_.empty()) {
    slices_.pop_back();
    if (yield && !slices_.empty()) yield();
  }
  slices_.reserve((count + kSlice - 1) / kSlice);
  for (std::size_t made = 0; made < count; made += kSlice) {
    if (yield && made > 0) yield();
    slices_.push_back(std::make_unique<TableEntry[]>(std::min(kSlice, count - made)));
  }
  count_ = count;
  mask_ = count - 1;
}

void TranspositionTable::Clear(void (*yield)()) {
  for (std::size_t i = 0; i < slices_.size(); ++i) {
    if (yield && i > 0) yield();
    std::fill_n(slices_[i].get(), SliceSize(i), TableEntry{});
  }
}

const TableEntry* TranspositionTable::Probe(std::uint64_t key) const {
  const TableEntry& e = At(key);
  return (e.bound != Bound::kNone && e.check == static_cast<std::uint32_t>(key >> 32)) ? &e
                                                                                       : nullptr;
}

void TranspositionTable::Store(std::uint64_t key, Move move, int score, int depth, Bound bound) {
  TableEntry& e = At(key);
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
