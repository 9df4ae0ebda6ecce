// An entry stored anywhere in the table is found again, a new game
// empties it, and its size is what was asked for.
#include "engine/chess/transposition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using chess::Bound;
using chess::TranspositionTable;

TEST(TranspositionTable, FindsWhatItStoredInEverySliceAndForgetsItAllOnClear) {
  for (const std::size_t bytes : {std::size_t{16} << 10, std::size_t{1} << 20, std::size_t{8} << 20}) {
    SCOPED_TRACE(bytes);
    TranspositionTable table(bytes);
    const std::size_t entries = table.Bytes() / sizeof(chess::TableEntry);
    ASSERT_LE(table.Bytes(), bytes);
    ASSERT_GT(table.Bytes() * 2, bytes);
    // One key for each of a spread of indexes, the last entry included, with its own upper bits.
    std::vector<std::uint64_t> keys;
    for (std::size_t index = 0; index < entries; index += entries / 16 + 1)
      keys.push_back((std::uint64_t{index + 1} << 32) | index);
    keys.push_back((std::uint64_t{77} << 32) | (entries - 1));
    for (std::size_t i = 0; i < keys.size(); ++i)
      table.Store(keys[i], static_cast<chess::Move>(i + 1), static_cast<int>(i), 5, Bound::kExact);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const chess::TableEntry* e = table.Probe(keys[i]);
      ASSERT_NE(e, nullptr) << "key " << i;
      EXPECT_EQ(e->move, i + 1);
      EXPECT_EQ(e->score, static_cast<int>(i));
    }
    // The same index with other upper bits is another position.
    EXPECT_EQ(table.Probe(keys.front() ^ (std::uint64_t{1} << 40)), nullptr);

    int yields = 0;
    static int* counter;
    counter = &yields;
    table.Clear([] { ++*counter; });
    for (const std::uint64_t key : keys) EXPECT_EQ(table.Probe(key), nullptr);
    if (table.Bytes() > (std::size_t{64} << 10)) {
      EXPECT_GE(yields, static_cast<int>(table.Bytes() / (std::size_t{64} << 10)) - 1);
    }
  }
}

}  // namespace
