/*
 * Follows laser light across the grid and records the colours at the cell sides it touches. A
 * table holds one rule text for each piece type; VarniskRuleTexts turns it into the other
 * orientations and ParseRules makes rule sets of them. TraceAllBeams then starts the lasers in a
 * single Tracer, where beam() runs over open cells, piece() finds the outputs through FindRule and
 * pushes them, and laser() sends them on until the stack is empty. The map and the set of entries
 * seen are shared by all lasers of a trace.
 */
#include "games/levels/varnisk/varnisk_beams.h"

#include <string_view>
#include <unordered_set>

namespace varnisk {
namespace {

struct RuleType {
  const char* head;
  int orientations;
  const char* first;  // orientation 1; orientation k is it turned k - 1 steps clockwise
};
// By type number, the column of the rule texts.
constexpr std::array<RuleType, kRuleTypes> kRuleTypeTable = {{
    {"MR", 8, "8,2>0,0-1,1>0,0"},                          // mirror
    {"MD", 4, "8,2>0,0-4,6>0,0-1,1>0,0-5,5>0,0"},          // double mirror
    {"MS", 4, "8,2>0,0-4,6>0,0-3,7>0,0-1,1>0,0-5,5>0,0"},  // slit double mirror
    {"PR", 8, "5,1>2;2>3;3>4,0"},                          // prism
    {"RF", 4, "1,6>0,0-2,5>0,0"},                          // refractor
    {"SP", 8, "1,3>0;7>0,1"},                              // splitter
    {"AS", 8, "1,4>0;6>0,0"},                              // angled splitter
    {"FT", 8, "1,5>0,0"},                                  // filter
    {"PO", 8, "1,5>0,0"},                                  // polarizer
    {"OW", 8, "5,1>0,1"},                                  // one way
    {"CC", 8, "5,1>0,0"},                                  // converter
}};

// Directions run 1..8, so the remainder is taken from 0 and shifted back: 8 turned one step is (8
// + 1 - 1) % 8 + 1 = 1.
int Turned(int d, int steps) { return (d + steps - 1) % kDirections + 1; }

// The text of an orientation turned the given steps: every entry side and exit direction
// moves, colour operations and one-way flags stay.
std::string TurnRuleText(std::string_view text, int steps) {
  // One step turns "8,2>0,0-1,1>0,0" into "1,3>0,0-2,2>0,0": the digits after ">" and in the third
  // field are left alone.
  std::string out;
  std::size_t field = 0;  // within a rule: 0 entry, 1 outputs, 2 flag
  bool direction = true;  // within the outputs: before ">" comes a direction
  for (char c : text) {
    if (c == '-') field = 0, direction = true;
    else if (c == ',') ++field, direction = true;
    else if (c == '>') direction = false;
    else if (c == ';') direction = true;
    else if (c >= '1' && c <= '8' && (field == 0 || (field == 1 && direction))) {
      out.push_back(char('0' + Turned(c - '0', steps)));
      continue;
    }
    out.push_back(c);
  }
  return out;
}

// An empty text still gives one empty part, so callers may read part 0 without a check.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::uint8_t Number(std::string_view text) {
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = (value * 10 + unsigned(c - '0')) % 256u;
  }
  return std::uint8_t(value);
}

RuleSet ParseOrientation(std::string_view text) {
  RuleSet set;
  for (std::string_view rule : Split(text, '-')) {
    const auto fields = Split(rule, ',');
    set.entry.push_back(Number(fields[0]));
    auto& exits = set.exits.emplace_back();
    auto& ops = set.ops.emplace_back();
    if (fields.size() > 1)
      for (std::string_view item : Split(fields[1], ';')) {
        const auto parts = Split(item, '>');
        exits.push_back(Number(parts[0]));
        ops.push_back(parts.size() > 1 ? Number(parts[1]) : 0);
      }
    // Set anew for each rule, so the last rule's flag holds for the whole orientation.
    set.oneWay = fields.size() > 2 && Number(fields[2]) != 0;
  }
  return set;
}

struct Piece {
  int column, row, entry;
  Colour colour;
};

// Follows the beams depth first with a stack of the pieces a beam is inside, each with the
// outputs it has still to send, in the order a recursive walk would take them.
class Tracer {
 public:
  Tracer(const Grid& cells, const SpriteAtlas& atlas, const RuleBook& rules)
      : cells_(cells), atlas_(atlas), rules_(rules) {}

  void laser(int column, int row, int direction, Colour colour) {
    mark(column, row, direction, colour, true);
    beam(column, row, direction, colour);
    while (!stack_.empty()) {
      Frame& top = stack_.back();
      if (top.next == top.outputs.size()) {
        stack_.pop_back();
        continue;
      }
      const RuleOutput out = top.outputs[top.next++];
      if (out.op > 0) {
        if (top.in.colour == 0) {  // a dark beam sends no coloured outputs
          stack_.pop_back();
          continue;
        }
        // Masked from the entering colour and not from the previous output: white into a prism
        // gives 0x0000FF, then 0x00FF00, then 0xFF0000.
        top.out = top.in.colour & PaletteColour(out.op);
      }
      mark(top.in.column, top.in.row, out.direction, top.out, true);
      // Copied out first, because a push inside beam() can reallocate the stack and leave top
      // dangling.
      const Piece from = top.in;
      const Colour colour = top.out;
      beam(from.column, from.row, out.direction, colour);  // may grow the stack
    }
  }

  TraceResult result;

 private:
  struct Frame {
    Piece in;
    Colour out;
    std::vector<RuleOutput> outputs;
    std::size_t next = 0;
  };

  void mark(int column, int row, int side, Colour colour, bool end) {
    BeamCell& cell = result.beams[std::size_t(row)][std::size_t(column)];
    cell.colour[std::size_t(side)] |= colour;
    cell.endMark[std::size_t(side)] = end;
  }

  static bool onGrid(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows;
  }

  // A beam leaving (column, row) in direction d: across open cells to the piece it reaches.
  void beam(int column, int row, int d, Colour colour) {
    const auto [dc, dr] = DirectionStep(d);
    const int entry = OppositeSide(d);
    for (column += dc, row += dr; onGrid(column, row); column += dc, row += dr) {
      const std::string& code = cells_[std::size_t(row)][std::size_t(column)].code;
      // A code the atlas lacks gets the all-zero record, whose class is kBeamPiece, so the beam
      // ends there; an empty cell is crossed whatever its record says.
      const std::uint8_t beamClass = atlas_.lookup(code).beamClass;
      if (!code.empty() && beamClass == kBeamWall) return;
      if (!code.empty() && beamClass != kBeamOpen) return piece({column, row, entry, colour});
      mark(column, row, entry, colour, false);
      mark(column, row, d, colour, false);
    }
  }

  void piece(const Piece& in) {
    // Packs cell and side above the low 32 bits, which hold the colour: column 3, row 2, side 5
    // gives (2 * 25 + 3) * 16 + 5 = 853. The colour belongs in the key because another colour
    // through the same side must still be followed. The possible keys are finite in number, so the
    // trace ends.
    const std::uint64_t key = (std::uint64_t(in.row * kColumns + in.column) * 16 +
                               std::uint64_t(in.entry)) << 32 | in.colour;
    if (!entered_.insert(key).second) {  // this beam has run on from here before
      ++result.cutBeams;
      return;
    }
    const VarniskCell& cell = cells_[std::size_t(in.row)][std::size_t(in.column)];
    const PieceCode code = ParseCode(cell.code);
    Colour out = in.colour;
    int orientation = code.number;
    if (code.head == "FT") {
      // A filter's number is its colour, not its orientation. Taking the entry side as orientation
      // picks the text whose rule enters there, so light passes straight through from any side.
      orientation = in.entry;
      out &= PaletteColour(code.number);
    } else if (code.head == "PO") {
      out &= PaletteColour(code.colourIndex);
    }
    RuleMatch match;
    if (const RuleSet* set = ruleSet(code.head, orientation)) match = FindRule(*set, in.entry);
    // Must follow FindRule, whose sense tells whether the light runs through the converter
    // forwards or backwards. With no rule found the sense is 0 and the colour dark, but then
    // nothing is sent.
    if (code.head == "CC") out = ConvertColour(in.colour, match.sense);
    // Marked before the test for outputs, so a beam that no rule lets through is still seen to
    // reach the piece.
    mark(in.column, in.row, in.entry, in.colour, true);
    if (match.outputs.empty()) return;
    stack_.push_back({in, out, std::move(match.outputs)});
    if (stack_.size() > result.deepestFanOut) result.deepestFanOut = stack_.size();
  }

  const RuleSet* ruleSet(const std::string& head, int orientation) const {
    const auto found = rules_.find(head);
    // An unknown head or an orientation outside the set gives no rules, and the piece then
    // swallows the beam.
    if (found == rules_.end() || orientation < 1 || orientation > int(found->second.size()))
      return nullptr;
    return &found->second[std::size_t(orientation - 1)];
  }

  const Grid& cells_;
  const SpriteAtlas& atlas_;
  const RuleBook& rules_;
  std::vector<Frame> stack_;
  std::unordered_set<std::uint64_t> entered_;
};

}  // namespace

const RuleTexts& VarniskRuleTexts() {
  static const RuleTexts texts = [] {
    RuleTexts made;
    for (int t = 0; t < kRuleTypes; ++t) {
      const RuleType& type = kRuleTypeTable[std::size_t(t)];
      made[0][std::size_t(t)] = std::to_string(type.orientations);
      for (int k = 1; k <= type.orientations; ++k)
        made[std::size_t(k)][std::size_t(t)] = TurnRuleText(type.first, k - 1);
    }
    return made;
  }();
  return texts;
}

RuleBook ParseRules(const RuleTexts& texts) {
  RuleBook book;
  for (int t = 0; t < kRuleTypes; ++t) {
    auto& sets = book[kRuleTypeTable[std::size_t(t)].head];
    const int n = Number(texts[0][std::size_t(t)]);
    for (int k = 1; k <= n && k < kRuleRows; ++k)
      sets.push_back(ParseOrientation(texts[std::size_t(k)][std::size_t(t)]));
  }
  return book;
}

const RuleBook& VarniskRules() {
  static const RuleBook rules = ParseRules(VarniskRuleTexts());
  return rules;
}

RuleMatch FindRule(const RuleSet& rules, int entrySide) {
  for (std::size_t i = 0; i < rules.entry.size(); ++i) {
    // Rules are tried in order, each forwards before backwards. For "8,2>0,0-1,1>0,0" side 8
    // leaves towards 2 with sense +1, and side 2 leaves towards 8 with sense -1.
    if (rules.entry[i] == entrySide) {
      RuleMatch forward{{}, +1};
      for (std::size_t j = 0; j < rules.exits[i].size(); ++j)
        forward.outputs.push_back({rules.exits[i][j], rules.ops[i][j]});
      return forward;
    }
    if (rules.oneWay) continue;
    // Run backwards, a rule with several exits sends a single output: light into side 2 of
    // "5,1>2;2>3;3>4,0" leaves towards 5 with operation 3.
    for (std::size_t j = 0; j < rules.exits[i].size(); ++j)
      if (rules.exits[i][j] == entrySide) return {{{rules.entry[i], rules.ops[i][j]}}, -1};
  }
  return {};
}

Colour ConvertColour(Colour colour, int sense) {
  // Red is the low byte. Sense +1 takes 0x0000FF to 0xFF0000 and sense -1 takes it back, so the
  // two undo each other.
  const Colour red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  if (sense == +1) return green | blue << 8 | red << 16;
  if (sense == -1) return blue | red << 8 | green << 16;
  return 0;
}

TraceResult TraceAllBeams(const Grid& cells, const SpriteAtlas& atlas, const RuleBook& rules) {
  Tracer tracer(cells, atlas, rules);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const PieceCode code = ParseCode(cells[std::size_t(row)][std::size_t(column)].code);
      // A laser's number is its direction. Other numbers are skipped, because DirectionStep gives
      // no step for them and the walk in beam() would not move on.
      if ((code.head == "LS" || code.head == "LR") && code.number >= 1 && code.number <= kDirections)
        tracer.laser(column, row, code.number, PaletteColour(code.colourIndex));
    }
  return std::move(tracer.result);
}

}  // namespace varnisk
