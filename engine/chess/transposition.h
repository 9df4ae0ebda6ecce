#pragma once
// The transposition table: results of earlier searches by position key.
#include "engine/chess/types.h"

#include <cstddef>
#include <cstdint>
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
  // A large table is made in slices, calling yield (when given) between them so that its host
  // keeps handling input while gigabytes are cleared.
  void Resize(std::size_t bytes, void (*yield)() = nullptr);
  void Clear();
  void NewSearch() { ++age_; }
  std::size_t Bytes() const { return entries_.size() * sizeof(TableEntry); }

  const TableEntry* Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, Move move, int score, int depth, Bound bound);

 private:
  std::size_t Index(std::uint64_t key) const { return static_cast<std::size_t>(key) & mask_; }

  std::vector<TableEntry> entries_;
  std::size_t mask_ = 0;
  std::uint8_t age_ = 0;
};

}  // namespace chess
