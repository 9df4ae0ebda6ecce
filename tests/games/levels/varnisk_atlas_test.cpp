// Varnisk's embedded sprite atlas read back record by record, its look-ups, and tables that
// are refused whole; also the piece codes and the palette the atlas keys stand on.
#include "games/levels/varnisk/varnisk_atlas.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/levels/varnisk/varnisk_codes.h"

namespace varnisk {
namespace {

// Returns a copy of the embedded table that a test may alter without touching the table itself.
std::vector<unsigned char> Embedded() {
  const auto bytes = EmbeddedAtlasBytes();
  return {bytes.begin(), bytes.end()};
}

TEST(VarniskAtlas, EmbeddedTableHoldsEveryKeyOnce) {
  const auto bytes = Embedded();
  // Four bytes of count and 162 records of 18 bytes make 4 + 2916 = 2920.
  ASSERT_EQ(bytes.size(), 2920u);
  // The count is stored low byte first and is one less than the number of records: 161 for 162.
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, 161);
  const SpriteAtlas& atlas = VarniskAtlas();
  ASSERT_EQ(atlas.size(), 162u);
  // A set drops repeats, so it reaches 162 only if no key occurs twice.
  const std::set<std::string> unique(atlas.keys().begin(), atlas.keys().end());
  EXPECT_EQ(unique.size(), 162u);
  EXPECT_EQ(atlas.keys().front(), "EMPTY");
  EXPECT_EQ(atlas.keys().back(), "CC_8");
}

TEST(VarniskAtlas, RecordsMatchTheSheetLayout) {
  struct Case {
    const char* key;
    // The values below stand in the order column, row, frames, beam class, milliseconds per frame
    // and colour.
    SpriteRecord record;
  };
  const Case cases[] = {
      {"EMPTY", {0, 0, 1, kBeamPiece, 0, 0}},     {"CB_*", {0, 14, 9, kBeamOpen, 20, 0}},
      {"CO_4", {8, 4, 9, kBeamOpen, 20, 16711680}}, {"EX_*", {0, 7, 16, kBeamOpen, 75, 0}},
      {"BA_*", {19, 10, 1, kBeamOpen, 0, 0}},     {"MN_*", {10, 10, 4, kBeamPiece, 50, 0}},
      {"LS_6", {16, 6, 4, kBeamPiece, 50, 0}},    {"LR_1", {4, 12, 4, kBeamPiece, 50, 0}},
      {"WL_6", {19, 7, 1, kBeamWall, 0, 0}},      {"WL_17", {9, 14, 1, kBeamWall, 0, 0}},
      {"WL_24", {16, 14, 1, kBeamWall, 0, 0}},    {"BD_TB", {6, 0, 1, kBeamPiece, 0, 0}},
      {"BD_TM", {8, 0, 1, kBeamWall, 0, 0}},      {"BD_VR2", {18, 4, 1, kBeamPiece, 0, 0}},
      {"GR_D", {16, 12, 1, kBeamPiece, 0, 0}},    {"MR_8", {7, 5, 1, kBeamPiece, 0, 0}},
      {"MD_3", {19, 4, 1, kBeamPiece, 0, 0}},     {"MS_2", {15, 12, 1, kBeamPiece, 0, 0}},
      {"RF_4", {19, 8, 1, kBeamPiece, 0, 0}},     {"FT_7", {6, 6, 1, kBeamPiece, 0, 0}},
      {"PO_1:1", {0, 8, 1, kBeamPiece, 0, 0}},    {"PO_3:5", {18, 7, 1, kBeamPiece, 0, 0}},
      {"PO_4:7", {13, 9, 1, kBeamPiece, 0, 0}},   {"PR_5", {4, 4, 1, kBeamPiece, 0, 0}},
      {"OW_1", {11, 10, 1, kBeamPiece, 0, 0}},    {"SP_8", {7, 9, 1, kBeamPiece, 0, 0}},
      {"AS_1", {8, 13, 1, kBeamPiece, 0, 0}},     {"CC_8", {7, 13, 1, kBeamPiece, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(VarniskAtlas().lookup(c.key), c.record) << c.key;
}

TEST(VarniskAtlas, OnlyCoinsCarryColours) {
  for (const std::string& key : VarniskAtlas().keys()) {
    const bool coin = key.starts_with("CO_");
    // The character after "CO_" is the palette number: CO_4 gives PaletteColour(4), which is
    // 16711680.
    const Colour expected = coin ? PaletteColour(key[3] - '0') : 0;
    EXPECT_EQ(VarniskAtlas().lookup(key).colour, expected) << key;
  }
}

TEST(VarniskAtlas, LookupsIgnoreCaseAndALasersColour) {
  const SpriteAtlas& atlas = VarniskAtlas();
  // A default record is what a key without an entry yields, so it serves as the mark for "not
  // found".
  const SpriteRecord none{};
  EXPECT_EQ(atlas.lookup("mr_3"), atlas.lookup("MR_3"));
  // The part after the colon is dropped for the two laser heads, since a laser has the same
  // picture in every colour.
  EXPECT_EQ(atlas.lookup("LS_1:7"), atlas.lookup("LS_1"));
  EXPECT_EQ(atlas.lookup("lr_3:2"), atlas.lookup("LR_3"));
  EXPECT_EQ(atlas.lookup(""), atlas.lookup("EMPTY"));
  EXPECT_EQ(atlas.lookup("po_2:6"), atlas.lookup("PO_2:6"));
  // Without this check the comparison above would also pass if both spellings were missing.
  EXPECT_NE(atlas.lookup("PO_2:6"), none);
  // A polarizer needs its colour to be found and a mirror must not have one, so the colour may not
  // be dropped for every head.
  for (const char* missing : {"PO_2", "MR_9", "ZZ_1", "MR_1:2"})
    EXPECT_EQ(atlas.lookup(missing), none) << missing;
}

TEST(VarniskAtlas, RefusesBrokenTablesWhole) {
  const auto good = Embedded();
  // Applies one change to a fresh copy of the good table, so the broken tables do not build on
  // each other.
  auto with = [&](auto change) {
    auto bytes = good;
    change(bytes);
    return bytes;
  };
  // Record i starts at byte 4 + 18 * i, with its key in the first 6 bytes and its beam class at
  // offset 9. "Duplicate key", for example, writes record 0's key over that of record 1, and "beam
  // class 3" alters record 9.
  const std::vector<std::pair<const char*, std::vector<unsigned char>>> broken = {
      {"empty", {}},
      {"count only", {161, 0, 0, 0}},
      {"one byte short", with([](auto& b) { b.pop_back(); })},
      {"one byte long", with([](auto& b) { b.push_back(0); })},
      {"a record more", with([](auto& b) { b.insert(b.end(), 18, ' '); })},
      {"count 160", with([](auto& b) { b[0] = 160; })},
      {"count 162", with([](auto& b) { b[0] = 162; })},
      {"duplicate key", with([](auto& b) { std::copy_n(&b[4], 6, &b[4 + 18]); })},
      {"blank key", with([](auto& b) { std::fill_n(&b[4 + 18 * 5], 6, ' '); })},
      {"control byte in key", with([](auto& b) { b[4 + 18 * 7 + 5] = 0; })},
      {"beam class 3", with([](auto& b) { b[4 + 18 * 9 + 9] = 3; })},
  };
  for (const auto& [name, bytes] : broken) {
    SpriteAtlas atlas;
    // A good table is read first, so a refusal must also drop the records already held; an atlas
    // that was empty from the start could not show that.
    ASSERT_TRUE(atlas.read(good));
    // Exactly sized, so a read past the end is caught.
    const std::vector<unsigned char> exact(bytes);
    EXPECT_FALSE(atlas.read(exact)) << name;
    EXPECT_EQ(atlas.size(), 0u) << name;
    EXPECT_EQ(atlas.lookup("MR_8"), SpriteRecord{}) << name;
  }
}

TEST(VarniskCodes, ParseCodeReadsHeadNumberAndColour) {
  struct Case {
    const char* code;
    PieceCode parsed;
  };
  // The number is kept in one byte, so 300 becomes 300 - 256 = 44. Digits end at the first other
  // character, a missing number counts as 0, and a colour such as 12 is taken although the palette
  // has no such entry.
  const Case cases[] = {
      {"LS_1:7", {"LS", 1, 7}}, {"MR_8", {"MR", 8, 0}},   {"BA_*", {"BA", 0, 0}},
      {"", {"", 0, 0}},         {"PO_4:12", {"PO", 4, 12}}, {"WL_300", {"WL", 44, 0}},
      {"CO_5x", {"CO", 5, 0}},  {"M", {"M", 0, 0}},       {"FT_:3", {"FT", 0, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCode(c.code), c.parsed) << c.code;
}

TEST(VarniskCodes, OrientationCountsAndPalette) {
  for (const char* head : {"MR", "LR", "AS", "SP", "OW", "PR", "LS", "CC"})
    EXPECT_EQ(OrientationCount(head), 8) << head;
  for (const char* head : {"RF", "MD", "MS", "PO"}) EXPECT_EQ(OrientationCount(head), 4) << head;
  for (const char* head : {"FT", "WL", "CO", "BD", ""}) EXPECT_EQ(OrientationCount(head), 0) << head;
  // Colours keep red in the low byte: 255 is red, 65280 green and 16711680 blue. Index 8 lies past
  // the last colour and gives 0, as does a negative index.
  const Colour expected[] = {0, 16777215, 255, 65280, 16711680, 65535, 16776960, 16711935, 0};
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(PaletteColour(i), expected[i]) << i;
  EXPECT_EQ(PaletteColour(-1), 0u);
  // Mixed colours are the OR of their parts: 255 | 65280 = 65535.
  EXPECT_EQ(PaletteColour(5), PaletteColour(2) | PaletteColour(3));
}

}  // namespace
}  // namespace varnisk
