#pragma once
// The transposition table: results of earlier searches by position key.
#include "engine/chess/types.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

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
  ~TranspositionTable();
  TranspositionTable(const TranspositionTable&) = delete;
  TranspositionTable& operator=(const TranspositionTable&) = delete;

  // Sizes the table to the largest power of two entries that fits; clears it.
  // The table's memory comes from the system as untouched zero pages, which cost nothing
  // until a search first stores in them; the old table is given back in pieces of some tens of
  // kilobytes, with a call of yield (when given) between them, so that its host keeps handling
  // input while gigabytes are given back.
  void Resize(std::size_t bytes, void (*yield)() = nullptr);
  // Empties the table, its pages given back in the same pieces.
  void Clear(void (*yield)() = nullptr);
  void NewSearch() { ++age_; }
  std::size_t Bytes() const { return count_ * sizeof(TableEntry); }

  const TableEntry* Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, Move move, int score, int depth, Bound bound);

 private:
  TableEntry& At(std::uint64_t key) const { return entries_[static_cast<std::size_t>(key) & mask_]; }
  // Gives the table's pages back to the system, piece by piece: unmapped, or zeroed in place.
  void GiveBack(bool unmap, void (*yield)());

  TableEntry* entries_ = nullptr;
  std::size_t mapped_ = 0;  // bytes
  std::size_t count_ = 0;
  std::size_t mask_ = 0;
  std::uint8_t age_ = 0;
};

}  // namespace chess
