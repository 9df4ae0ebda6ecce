#pragma once
// Vossel: a straight run of up to five neighbouring balls, valued as a combination.
#include <array>
#include <cstdint>
#include <string>

#include "games/tiles/drop/drop_types.h"

namespace drop {

constexpr std::int16_t kFreeSlot = 255;
constexpr int kNoCell = 255;
constexpr int kSlotCount = 5;

using Slots = std::array<std::int16_t, kSlotCount>;

struct Combination {
  std::string label;  // the text of the combination panel
  int price = 0;      // 0 for "None"
  bool operator==(const Combination&) const = default;
};

// The combination the used slots form.
Combination EvaluateSlots(const Slots& values);

struct VosselSelection {
  std::array<bool, 100> selected{};
  Slots values{kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot};
  int first = kNoCell;

  int used() const;
  bool empty() const { return first == kNoCell; }
  // True when the cell would extend the run: the first pick, or a neighbour of a selected cell
  // in line with the whole selection, while a slot is free.
  bool accepts(int cell) const;
  void add(int cell, std::int16_t value);
  void clear();
};

}  // namespace drop
