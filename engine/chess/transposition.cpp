#include "engine/chess/transposition.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include <sys/mman.h>

namespace chess {

namespace {

// Some tens of kilobytes: giving back a piece of touched pages takes a few microseconds a page
// on a slow machine, so the host's input never waits long between two yields.
constexpr std::size_t kPieceBytes = std::size_t{64} << 10;

}  // namespace

TranspositionTable::~TranspositionTable() { GiveBack(true, nullptr); }

void TranspositionTable::Resize(std::size_t bytes, void (*yield)()) {
  std::size_t count = 1024;
  while (count * 2 * sizeof(TableEntry) <= bytes) count *= 2;
  GiveBack(true, yield);
  // An entry of zero bytes is an empty one, so the system's zero pages are an empty table.
  static_assert(std::is_trivially_copyable_v<TableEntry> && kNoMove == 0 && Bound::kNone == Bound{});
  const std::size_t size = count * sizeof(TableEntry);
  void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  entries_ = static_cast<TableEntry*>(pages);
  mapped_ = size;
  count_ = count;
  mask_ = count - 1;
}

void TranspositionTable::Clear(void (*yield)()) { GiveBack(false, yield); }

void TranspositionTable::GiveBack(bool unmap, void (*yield)()) {
  auto* const bytes = reinterpret_cast<unsigned char*>(entries_);
  for (std::size_t done = 0; done < mapped_; done += kPieceBytes) {
    if (yield && done > 0) yield();
    const std::size_t piece = std::min(kPieceBytes, mapped_ - done);
    // A private anonymous page given back reads as zeros when next touched.
    if (unmap) munmap(bytes + done, piece);
    else if (madvise(bytes + done, piece, MADV_DONTNEED) != 0) std::memset(bytes + done, 0, piece);
  }
  if (unmap) {
    entries_ = nullptr;
    mapped_ = count_ = mask_ = 0;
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
