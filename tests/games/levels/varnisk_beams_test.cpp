// Varnisk's beams on small hand-made boards: what each kind of piece does to a beam, the
// colour conversion, the rule texts, and beams whose paths close on themselves.
#include "games/levels/varnisk/varnisk_beams.h"

#include <gtest/gtest.h>

#include <random>

#include "games/levels/varnisk_test_levels.h"

namespace varnisk {
namespace {

// Red sits in the low byte, green in the middle and blue in the high one, so merging light is an
// OR and filtering it an AND.
constexpr Colour kWhite = 0xFFFFFF, kRed = 0xFF, kGreen = 0xFF00, kBlue = 0xFF0000;
constexpr Colour kYellow = kRed | kGreen, kCyan = kGreen | kBlue, kMagenta = kRed | kBlue;

// One expectation about a cell's side. Sides count clockwise from 1 at the top: 3 is right, 5 down
// and 7 left, with the even numbers at the corners.
struct Side {
  int row, column, side;
  Colour colour;
  // True where a piece, a laser or the frame starts or stops the beam; false where the light just
  // crosses the cell.
  bool end;
};

// Every lit side of the map, row by row, column by column, side by side.
std::vector<std::tuple<int, int, int, Colour, bool>> LitSides(const BeamMap& beams) {
  std::vector<std::tuple<int, int, int, Colour, bool>> lit;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      for (int s = 1; s <= 8; ++s) {
        // Sides are indexed from 1, so element 0 of the arrays is not looked at.
        const BeamCell& cell = beams[std::size_t(r)][std::size_t(c)];
        if (cell.colour[std::size_t(s)] != 0) lit.emplace_back(r, c, s, cell.colour[std::size_t(s)], cell.endMark[std::size_t(s)]);
      }
  return lit;
}

// Each side holds exactly that light with that end mark.
void ExpectSides(const BeamMap& beams, const std::vector<Side>& sides) {
  for (const Side& s : sides) {
    const BeamCell& cell = beams[std::size_t(s.row)][std::size_t(s.column)];
    SCOPED_TRACE(std::to_string(s.row) + "," + std::to_string(s.column) + " side " + std::to_string(s.side));
    EXPECT_EQ(cell.colour[std::size_t(s.side)], s.colour);
    EXPECT_EQ(cell.endMark[std::size_t(s.side)], s.end);
  }
}

// Looks at colours only. A side can carry an end mark with no light on it, as side 3 of the blue
// filter lit by red does below.
bool Dark(const BeamMap& beams, int row, int column) {
  const BeamCell& cell = beams[std::size_t(row)][std::size_t(column)];
  for (int s = 1; s <= 8; ++s)
    if (cell.colour[std::size_t(s)] != 0) return false;
  return true;
}

// Builds each small board and compares chosen sides with the traced map. A beam moving right
// enters a cell through side 7 and leaves through side 3, so a cell that lets light through shows
// the same colour on both sides, while a piece that absorbs it shows the entry side alone.
TEST(VarniskBeams, EachPieceTreatsABeamByItsRules) {
  struct Case {
    const char* name;
    Codes pieces;
    std::vector<Side> sides;     // sides that must hold exactly this light
    // The default lets a case that has no dark cells leave the list out.
    std::vector<Place> dark = {};  // cells no light touches
  };
  // Colours follow from the byte masks. Three beams merging in the prism give 0xFF | 0xFF00 |
  // 0xFF0000 = white, and a blue filter on red gives 0xFF & 0xFF0000 = 0, so that beam goes no
  // further. The converter turns red into blue from below and blue into red from above, which are
  // opposite senses of the same piece.
  const Case cases[] = {
      {"laser next to a wall",
       {{{5, 5}, "LS_3:2"}, {{5, 6}, "WL_1"}},
       {{5, 5, 3, kRed, true}},
       {{5, 6}, {5, 7}}},
      {"two beams crossing an empty cell",
       {{{5, 2}, "LS_3:2"}, {{2, 5}, "LS_5:4"}},
       {{5, 5, 7, kRed, false}, {5, 5, 3, kRed, false}, {5, 5, 1, kBlue, false}, {5, 5, 5, kBlue, false},
        {5, 5, 2, 0, false}}},
      {"prism splitting white",
       {{{5, 5}, "PR_1"}, {{9, 5}, "LS_1:1"}},
       {{5, 5, 5, kWhite, true}, {5, 5, 1, kRed, true}, {5, 5, 2, kGreen, true}, {5, 5, 3, kBlue, true},
        {4, 5, 5, kRed, false}, {4, 6, 6, kGreen, false}, {5, 6, 7, kBlue, false}}},
      {"prism merging red, green and blue",
       {{{5, 5}, "PR_1"}, {{2, 5}, "LS_5:2"}, {{2, 8}, "LS_6:3"}, {{5, 8}, "LS_7:4"}},
       {{5, 5, 5, kWhite, true}, {6, 5, 1, kWhite, false}, {6, 5, 5, kWhite, false}}},
      {"splitter from the side absorbs",
       {{{5, 5}, "SP_1"}, {{5, 8}, "LS_7:1"}},
       {{5, 5, 3, kWhite, true}, {5, 5, 7, 0, false}, {5, 5, 1, 0, false}},
       {{5, 4}, {4, 5}}},
      {"splitter from above sends right and left",
       {{{5, 5}, "SP_1"}, {{2, 5}, "LS_5:1"}},
       {{5, 5, 1, kWhite, true}, {5, 5, 3, kWhite, true}, {5, 5, 7, kWhite, true}, {5, 2, 3, kWhite, false}},
       {{6, 5}}},
      {"merger from down-right leaves up",
       {{{5, 5}, "AS_1"}, {{8, 8}, "LS_8:1"}},
       {{5, 5, 4, kWhite, true}, {5, 5, 1, kWhite, true}, {4, 5, 5, kWhite, false}, {4, 5, 1, kWhite, false}}},
      {"one way from above absorbs",
       {{{5, 5}, "OW_1"}, {{2, 5}, "LS_5:1"}},
       {{5, 5, 1, kWhite, true}, {5, 5, 5, 0, false}},
       {{6, 5}}},
      {"one way from below passes up",
       {{{5, 5}, "OW_1"}, {{8, 5}, "LS_1:1"}},
       {{5, 5, 5, kWhite, true}, {5, 5, 1, kWhite, true}, {4, 5, 5, kWhite, false}}},
      {"yellow filter",
       {{{5, 2}, "LS_3:1"}, {{5, 5}, "FT_5"}},
       {{5, 5, 7, kWhite, true}, {5, 5, 3, kYellow, true}, {5, 6, 7, kYellow, false}}},
      {"blue filter darkens red",
       {{{5, 2}, "LS_3:2"}, {{5, 5}, "FT_4"}},
       {{5, 5, 7, kRed, true}, {5, 5, 3, 0, true}},
       {{5, 6}, {5, 23}, {5, 24}}},
      {"converter from below",
       {{{8, 5}, "LS_1:2"}, {{5, 5}, "CC_1"}},
       {{5, 5, 5, kRed, true}, {5, 5, 1, kBlue, true}, {4, 5, 5, kBlue, false}}},
      {"converter from above",
       {{{2, 5}, "LS_5:4"}, {{5, 5}, "CC_1"}},
       {{5, 5, 1, kBlue, true}, {5, 5, 5, kRed, true}, {6, 5, 1, kRed, false}}},
      {"polarizer along its slit",
       {{{5, 2}, "LS_3:1"}, {{5, 5}, "PO_3:2"}},
       {{5, 5, 7, kWhite, true}, {5, 5, 3, kRed, true}, {5, 6, 7, kRed, false}}},
      {"polarizer across its slit",
       {{{2, 5}, "LS_5:1"}, {{5, 5}, "PO_3:2"}},
       {{5, 5, 1, kWhite, true}, {5, 5, 5, 0, false}},
       {{6, 5}}},
      {"beam ending in the frame",
       {{{2, 5}, "LS_1:2"}},
       {{2, 5, 1, kRed, true}, {1, 5, 5, kRed, false}, {1, 5, 1, kRed, false}, {0, 5, 5, kRed, true}}},
      {"coin, barrel and black coin let light through",
       {{{5, 2}, "LS_3:3"}, {{5, 4}, "CO_3"}, {{5, 6}, "BA_*"}, {{5, 8}, "CB_*"}},
       {{5, 4, 7, kGreen, false}, {5, 6, 3, kGreen, false}, {5, 8, 3, kGreen, false}, {5, 24, 7, kGreen, true}}},
      {"a code without a record absorbs",
       {{{5, 2}, "LS_3:3"}, {{5, 4}, "ZZ_1"}},
       {{5, 4, 7, kGreen, true}},
       {{5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VarniskBoard board = Built(Level(c.pieces));
    ExpectSides(board.beams, c.sides);
    for (const Place& p : c.dark) EXPECT_TRUE(Dark(board.beams, p.first, p.second)) << p.first << "," << p.second;
  }
}

TEST(VarniskBeams, LaserNextToAWallLightsNothingElse) {
  const VarniskBoard board = Built(Level({{{5, 5}, "LS_3:2"}, {{5, 6}, "WL_1"}}));
  // The full list is compared, so stray light anywhere on the board fails, not just in the cells
  // next to the laser.
  EXPECT_EQ(LitSides(board.beams), (std::vector<std::tuple<int, int, int, Colour, bool>>{{5, 5, 3, kRed, true}}));
}

// Sense +1 moves the low byte to the top and the other two down by one, so 0x123456 becomes
// 0x561234; sense -1 undoes that. Any other sense gives no light, as 0 and 2 show.
TEST(VarniskBeams, ConvertColourTurnsTheBytes) {
  struct Case {
    Colour in;
    int sense;
    Colour out;
  };
  const Case cases[] = {
      {kWhite, +1, kWhite}, {kWhite, -1, kWhite}, {kYellow, +1, kMagenta}, {kYellow, -1, kCyan},
      {kRed, +1, kBlue},    {kGreen, +1, kRed},   {kBlue, +1, kGreen},     {kRed, -1, kGreen},
      {kBlue, -1, kRed},    {0x123456, +1, 0x561234}, {0x123456, -1, 0x345612}, {kRed, 0, 0},        {kWhite, 2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertColour(c.in, c.sense), c.out) << std::hex << c.in << " " << c.sense;
}

TEST(VarniskBeams, OrientationsAreTheFirstTurned) {
  // The first index is the orientation and the second the kind of piece; row 0 holds the number of
  // orientations instead.
  const RuleTexts& texts = VarniskRuleTexts();
  EXPECT_EQ(texts[8][0], "7,1>0,0-8,8>0,0");   // mirror 8
  // Light entering side 6 leaves by side 2 in palette colour 2, by side 3 in colour 3 and by side
  // 4 in colour 4. That is prism 1, with its entry at 5 and exits at 1, 2 and 3, turned by one
  // side.
  EXPECT_EQ(texts[2][3], "6,2>2;3>3;4>4,0");   // prism 2
  EXPECT_EQ(texts[5][9], "1,5>0,1");           // one way 5
  EXPECT_EQ(texts[0][1], "4");
  EXPECT_EQ(texts[5][1], "");                  // the double mirror turns four ways only
  const RuleBook& rules = VarniskRules();
  EXPECT_EQ(rules.at("MD").size(), 4u);
  // The book holds eight rule sets for the polarizer although OrientationCount gives 4 for it.
  EXPECT_EQ(rules.at("PO").size(), 8u);
  // Rule sets are indexed from 0, so entry 0 is orientation 1 and the prism's entry 1 below is
  // prism 2.
  const RuleSet& splitter = rules.at("SP")[0];
  EXPECT_TRUE(splitter.oneWay);
  EXPECT_EQ(FindRule(splitter, 1).outputs, (std::vector<RuleOutput>{{3, 0}, {7, 0}}));
  // Sense 0 means that no rule takes a beam from that side, so it is absorbed.
  EXPECT_EQ(FindRule(splitter, 3).sense, 0);
  const RuleMatch back = FindRule(rules.at("PR")[1], 3);
  // Side 3 is an exit of prism 2, so a beam coming in there runs the rule backwards: it leaves by
  // the entry side 6, limited to colour 3.
  EXPECT_EQ(back.sense, -1);
  EXPECT_EQ(back.outputs, (std::vector<RuleOutput>{{6, 3}}));
}

// A beam going up from a merger meets a mirror that sends it back down; the merger sends it
// down-right to a mirror that sends it back up-left, into the merger again: for ever.
TEST(VarniskBeams, ClosedPathsAreCutWithTheirLightKept) {
  const VarniskBoard board =
      Built(Level({{{8, 3}, "LS_2:1"}, {{6, 5}, "AS_1"}, {{3, 5}, "MR_5"}, {{8, 7}, "MR_8"}}));
  // The board was traced when it was built; tracing its cells again gives access to the counters
  // and shows that the result is repeatable.
  const TraceResult again = TraceAllBeams(board.cells, VarniskAtlas(), VarniskRules());
  // The loop has to be broken exactly once, when the beam comes round to a path it has already
  // lit.
  EXPECT_EQ(again.cutBeams, 1u);
  EXPECT_EQ(again.beams, board.beams);
  const std::vector<Side> lit = {
      {4, 5, 1, kWhite, false}, {4, 5, 5, kWhite, false},  // between merger and the top mirror
      {7, 6, 8, kWhite, false}, {7, 6, 4, kWhite, false},  // between merger and the mirror beside
      {6, 5, 1, kWhite, true},  {6, 5, 4, kWhite, true},  {6, 5, 6, kWhite, true},
      {3, 5, 5, kWhite, true},  {8, 7, 8, kWhite, true},  {7, 4, 2, kWhite, false},
  };
  ExpectSides(board.beams, lit);
  // One side each at the laser and the two mirrors, three at the merger, and two in each of the
  // four empty cells crossed: 3 + 3 + 8 = 14.
  EXPECT_EQ(LitSides(board.beams).size(), 14u);
}

TEST(VarniskBeams, BoardPackedWithSplittingPiecesTracesWithinBounds) {
  // Every cell a piece: mostly white filters, which pass light from any side, so that beams
  // run far, among prisms, splitters and mergers in every orientation.
  const char* heads[] = {"PR_", "SP_", "AS_"};
  // The standard fixes this generator's sequence for a given seed, and the plain remainders below
  // keep the board the same with any library; a standard distribution would not.
  std::mt19937 random(2);
  Codes pieces;
  for (int row = 1; row <= 16; ++row)
    for (int column = 1; column <= 23; ++column) {
      if (random() % 10 < 8) {
        pieces[{row, column}] = "FT_1";
        continue;
      }
      // The head is drawn in a statement of its own, so the order of the two draws is settled.
      const char* head = heads[random() % 3];
      pieces[{row, column}] = head + std::to_string(random() % 8 + 1);
    }
  // The lasers go in last and replace whatever was drawn for their cells. They stand at the edges
  // and fire inwards, for example LR_4 from the top left corner down-right.
  for (const auto& [place, laser] :
       Codes{{{1, 1}, "LR_4:1"}, {{16, 23}, "LR_8:1"}, {{8, 1}, "LR_3:1"}, {{1, 12}, "LR_5:1"}})
    pieces[place] = laser;
  const VarniskBoard board = Built(Level(pieces));
  const TraceResult first = TraceAllBeams(board.cells, VarniskAtlas(), VarniskRules());
  // Every piece on the stack was entered afresh through one side by one of 8 colours.
  EXPECT_LE(first.deepestFanOut, std::size_t(16 * 23 * 8 * 8));
  // A lower bound as well, or a board on which beams hardly split would satisfy the limit without
  // testing it.
  EXPECT_GT(first.deepestFanOut, 10u);
  EXPECT_EQ(first.beams, board.beams);
}

}  // namespace
}  // namespace varnisk
