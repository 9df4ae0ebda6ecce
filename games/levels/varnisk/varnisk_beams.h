#pragma once
// Varnisk's light: the rules by which optical pieces turn, split, merge, filter and recolour a
// beam, and the tracer that follows every laser's beam across the grid into the beam map.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "games/levels/varnisk/varnisk_atlas.h"
#include "games/levels/varnisk/varnisk_codes.h"

namespace varnisk {

// The light that touched each side of one cell, sides 1..8 (index 0 unused).
struct BeamCell {
  std::array<Colour, kDirections + 1> colour{};  // the OR of every beam's colour at that side
  // True when the side belongs to a beam that starts or ends in the cell (drawn as a half
  // segment), false when a beam crossed the cell; the last beam to touch the side decides.
  std::array<bool, kDirections + 1> endMark{};
  friend bool operator==(const BeamCell&, const BeamCell&) = default;
};
using BeamMap = std::array<std::array<BeamCell, kColumns>, kRows>;  // [row][column]

// One orientation of one piece type. Rule i: a beam entering through side entry[i] leaves in
// the directions exits[i], each keeping only the bits of palette colour ops[i][j] (0 keeps
// its colour). A one-way piece lets light through only as its rules say; any other also
// lets it run backwards: a beam entering along one of a rule's exits leaves towards the
// rule's entry side.
struct RuleSet {
  std::vector<std::uint8_t> entry;
  std::vector<std::vector<std::uint8_t>> exits;
  std::vector<std::vector<std::uint8_t>> ops;
  bool oneWay = false;
};

struct RuleOutput {
  std::uint8_t direction = 0;
  std::uint8_t op = 0;
  friend bool operator==(const RuleOutput&, const RuleOutput&) = default;
};
struct RuleMatch {
  std::vector<RuleOutput> outputs;
  int sense = 0;  // +1 a rule read forwards, -1 backwards, 0 none
};
RuleMatch FindRule(const RuleSet& rules, int entrySide);

// The rule texts of the eleven piece types, column by type, as written: row 0 the number of
// orientations, then one text an orientation ("8,2>0,0-1,1>0,0": rules split by "-", each
// "entry,exit>op;exit>op,one-way").
inline constexpr int kRuleTypes = 11;
inline constexpr int kRuleRows = 9;
using RuleTexts = std::array<std::array<std::string, kRuleTypes>, kRuleRows>;
const RuleTexts& VarniskRuleTexts();

// The rule sets of each head by orientation (entry k - 1 for orientation k).
using RuleBook = std::map<std::string, std::vector<RuleSet>, std::less<>>;
RuleBook ParseRules(const RuleTexts& texts);
const RuleBook& VarniskRules();

// Turns a beam's colour by its bytes: sense +1 makes red blue, green red and blue green;
// sense -1 the other way round; any other sense gives no light.
Colour ConvertColour(Colour colour, int sense);

struct TraceResult {
  BeamMap beams{};
  // The most pieces a beam was inside at once, its branches being followed depth first.
  std::size_t deepestFanOut = 0;
  // Beams ended because they had entered their piece the same way before.
  std::size_t cutBeams = 0;
};

// Resets the map and traces every laser ("LS", "LR") in the grid, rows from the top and each
// row from the left. The trace reads the codes only. A beam that enters a piece through the
// same side with the same colour a second time would repeat itself for ever (mirrors facing
// each other): it ends there, which changes no colour of the map.
TraceResult TraceAllBeams(const Grid& cells, const SpriteAtlas& atlas, const RuleBook& rules);

}  // namespace varnisk
