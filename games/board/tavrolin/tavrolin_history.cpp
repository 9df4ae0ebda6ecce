/*
 * Flattens played moves into short integer records and keeps them in a table indexed by move
 * number. RecordOf builds a record, store writes it item by item through RecordHistory, and from
 * then on the item count bounds what can be read back or compared.
 */
#include "games/board/tavrolin/tavrolin_history.h"

#include <algorithm>

namespace tavrolin {

bool operator==(const MoveRecord& a, const MoveRecord& b) {
  return a.count == b.count && std::equal(a.items.begin(), a.items.begin() + a.count, b.items.begin());
}

// A move without captures gives 4 items, one capture gives 7, and three captures fill all 13.
MoveRecord RecordOf(const Move& move, const MoveResult& result) {
  MoveRecord record;
  const auto add = [&record](int value) {
    if (record.count < kRecordItems) record.items[static_cast<std::size_t>(record.count++)] = static_cast<std::int16_t>(value);
  };
  for (const int item : {move.from.x, move.from.y, move.to.x, move.to.y}) add(item);
  for (int i = 0; i < result.captureCount; ++i) {
    const Capture& taken = result.captures[static_cast<std::size_t>(i)];
    add(taken.at.x);
    add(taken.at.y);
    add(taken.code);
  }
  return record;
}

bool MoveHistory::RecordHistory(int m, int k, int value) {
  if (!inTable(m) || k < 0 || k >= kRecordItems) return false;
  MoveRecord& record = records_[static_cast<std::size_t>(m)];
  // Item 0 wipes the slot, so captures of a longer old record cannot linger behind a shorter new
  // one; it therefore has to be written before the others.
  if (k == 0) record = MoveRecord{};
  record.items[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(value);
  record.count = std::max(record.count, k + 1);
  return true;
}

int MoveHistory::HistoryItem(int m, int k) const {
  if (!inTable(m) || k < 0 || k >= records_[static_cast<std::size_t>(m)].count) return kNoItem;
  return records_[static_cast<std::size_t>(m)].items[static_cast<std::size_t>(k)];
}

MoveRecord MoveHistory::record(int m) const { return inTable(m) ? records_[static_cast<std::size_t>(m)] : MoveRecord{}; }

bool MoveHistory::holds(int m, const MoveRecord& record) const {
  // An unused slot matches nothing, not even an empty record.
  return inTable(m) && records_[static_cast<std::size_t>(m)].count > 0 && records_[static_cast<std::size_t>(m)] == record;
}

void MoveHistory::store(int m, const MoveRecord& record) {
  for (int k = 0; k < record.count; ++k) RecordHistory(m, k, record.items[static_cast<std::size_t>(k)]);
}

void MoveHistory::clear() { records_.fill(MoveRecord{}); }

}  // namespace tavrolin
