#include "games/tiles/memory/memory_player.h"

#include <algorithm>

namespace memory {
namespace {

bool Covered(const Table& t, int cell) { return t.inPlay(cell) && t.cards[cell].covered; }

// The remembered cards still in play that hold the cell's image.
int Knowledge(const Table& t, int cell) {
  if (!t.holdsCard(cell)) return 0;
  int known = 0;
  for (int k = 0; k < t.cells(); ++k)
    known += t.inPlay(k) && t.cards[k].known && t.cards[k].value == t.cards[cell].value;
  return known;
}

}  // namespace

int MemoryPlayer::nextCard(const Table& table) {
  if (table.turned.empty()) {
    queued_.clear();
    int best = -1, bestKnowledge = 0;
    for (int cell = 0; cell < table.cells(); ++cell) {
      const int knowledge = Knowledge(table, cell);
      const bool coin = random_->below(2) == 0;
      if (knowledge > bestKnowledge || (knowledge > 0 && knowledge == bestKnowledge && coin)) {
        best = cell;
        bestKnowledge = knowledge;
      }
    }
    if (best >= 0 && bestKnowledge == table.groupSize) return completeGroup(table, table.cards[best].value);
    return probe(table);
  }
  while (!queued_.empty()) {
    const int cell = queued_.front();
    queued_.erase(queued_.begin());
    if (Covered(table, cell)) return cell;
  }
  // The cards seen of the last probe's image, less the turned cards of other images.
  const std::int16_t value = table.cards[table.turned.back()].value;
  int seen = 0;
  for (int k = 0; k < table.cells(); ++k)
    if (table.inPlay(k) && table.cards[k].value == value && (table.cards[k].known || !table.cards[k].covered)) ++seen;
  for (int k : table.turned) seen -= table.cards[k].value != value;
  if (seen == table.groupSize) return completeGroup(table, value);
  return probe(table);
}

int MemoryPlayer::completeGroup(const Table& table, std::int16_t value) {
  queued_.clear();
  for (int k = 0; k < table.cells(); ++k)
    if (Covered(table, k) && table.cards[k].value == value) queued_.push_back(k);
  if (queued_.empty()) return probe(table);
  const int cell = queued_.front();
  queued_.erase(queued_.begin());
  return cell;
}

int MemoryPlayer::probe(const Table& table) {
  const int cells = table.cells();
  const int start = random_->below(cells);
  bool someUnknown = false;
  for (int k = 0; k < cells; ++k) someUnknown |= table.inPlay(k) && !table.cards[k].known;
  // A card it does not remember while there is one; when every such card already lies turned,
  // any covered card, so that the search always ends.
  for (bool strict : {true, false})
    for (int step = 0; step < cells; ++step) {
      const int k = (start + step) % cells;
      if (Covered(table, k) && (!strict || !someUnknown || !table.cards[k].known)) return k;
    }
  return -1;
}

}  // namespace memory
