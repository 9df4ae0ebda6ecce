#pragma once
// Memory's computer player. It reads a copy of the table and names the next card to turn,
// one at a time, so that it sees each card's image before it chooses the next. At the start
// of an attempt it takes a sure match when it remembers a whole group; otherwise it probes a
// card it does not remember (any covered card once it remembers them all) and, whenever the
// cards it remembers or has turned complete the probed card's group, turns the rest of it.
#include "games/tiles/memory/memory_table.h"
#include "shell/core/random.h"

namespace memory {

class MemoryPlayer {
 public:
  explicit MemoryPlayer(shell::RandomSource& random) : random_(&random) {}

  // The next covered card to turn in this attempt, or -1 when none is left to turn.
  int nextCard(const Table& table);

 private:
  int probe(const Table& table);
  // Queues the covered cards of that image and takes the first of them.
  int completeGroup(const Table& table, std::int16_t value);

  shell::RandomSource* random_;
  std::vector<int> queued_;
};

}  // namespace memory
