#pragma once
// The transposition table: results of earlier searches by position key.
#include "engine/chess/types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace chess {

enum class Bound : std::uint8_t { kNone, kUpper, kLower, kExact };

struct TableEntry {
  std::uint32_t check = 0;  // upper key bits
  Move move = kNoMove;
  std::int16_t score = 0;
  std::int8_t depth = 0;
  Bound bound = Bound::kNone;
  std::uint8_t age = 0;
  std::uint8_t unused = 0;
};

class TranspositionTable {
 public:
  explicit TranspositionTable(std::size_t bytes = 16u << 20) { Resize(bytes); }

  // Sizes the table to the largest power of two entries that fits; clears it.
  // The table is kept in slices of some tens of kilobytes, freed, made and cleared one at a time
  // with a call of yield (when given) between them, so that its host keeps handling input
  // while gigabytes are given back, taken and cleared.
  void Resize(std::size_t bytes, void (*yield)() = nullptr);
  // Empties the table, in the same slices as Resize.
  void Clear(void (*yield)() = nullptr);
  void NewSearch() { ++age_; }
  std::size_t Bytes() const { return count_ * sizeof(TableEntry); }

  const TableEntry* Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, Move move, int score, int depth, Bound bound);

 private:
  // Fresh memory costs its first touch: some machines take tens of microseconds a page, so
  // a slice is kept to a few pages.
  static constexpr int kSliceShift = 11;
  static constexpr std::size_t kSlice = std::size_t{1} << kSliceShift;  // entries

  TableEntry& At(std::uint64_t key) const {
    const std::size_t index = static_cast<std::size_t>(key) & mask_;
    return slices_[index >> kSliceShift][index & (kSlice - 1)];
  }
  std::size_t SliceSize(std::size_t slice) const {
    return std::min(kSlice, count_ - (slice << kSliceShift));
  }

  std::vector<std::unique_ptr<TableEntry[]>> slices_;
  std::size_t count_ = 0;
  std::size_t mask_ = 0;
  std::uint8_t age_ = 0;
};

}  // namespace chess
