// Varnisk's stored levels: their texts keep the stored format, and every level is solved by
// its witness played through the mouse, frame by frame on a fake clock; level 8's mine never
// reaches its barrel whichever way it starts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "games/levels/varnisk/varnisk_board.h"
#include "games/levels/varnisk/varnisk_frame.h"
#include "games/levels/varnisk_witnesses.h"

namespace varnisk {
namespace {

// Checks the stored levels first as text and then as games in play. The format test splits each
// row into fields, builds a board from the text and collects the piece heads found on it. The play
// tests wrap a VarniskGame in LevelPlay, which loads one level, feeds it mouse events from the
// stored witness and moves a fake clock forward only when frames are asked for. The mine tests use
// the same harness but follow the mine's position and speed until a state comes round again.
const char kTellingRow[] =
    "      .      .MR_8=r.      .      .      .      .      .CO_7  .      .CO_5  .      .      .      .RF_3=r.      .      .LR_3:2.      .      .      .      .      ";

// Empty fields are kept, so a row with n full stops gives n + 1 fields: ".AB" gives "" and "AB",
// and an empty row gives one empty field.
std::vector<std::string> SplitFields(const std::string& row) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = row.find('.', start);
    fields.push_back(row.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

TEST(VarniskLevels, TextsKeepTheStoredFormat) {
  std::set<std::string> heads;
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const LevelText& text = VarniskLevels()[std::size_t(level - 1)];
    // Sixteen board rows come first and the tray count sits at index 16, so a shorter text must
    // stop the test before it is indexed.
    ASSERT_GE(text.size(), 17u);
    const bool narrow = level == 12 || level == 14;
    bool rotatable = false;
    for (int row = 0; row < 16; ++row) {
      const auto fields = SplitFields(text[std::size_t(row)]);
      ASSERT_EQ(fields.size(), narrow ? 21u : 23u) << "row " << row + 1;
      // Rows of level 14 begin with the separator itself, so their first field is empty while the
      // others keep six characters.
      for (std::size_t k = 0; k < fields.size(); ++k)
        EXPECT_EQ(fields[k].size(), level == 14 && k == 0 ? 0u : 6u) << "row " << row + 1 << " field " << k;
      rotatable = rotatable || text[std::size_t(row)].find("=r") != std::string::npos;
    }
    const int tray = std::stoi(text[16]);
    // Converting back and comparing rejects padding and trailing text: "03" reads as 3 but comes
    // back as "3".
    EXPECT_EQ(std::to_string(tray), text[16]);
    EXPECT_EQ(text.size(), 17u + std::size_t(tray));
    if (narrow) {
      EXPECT_TRUE(tray >= 1 && tray <= 16);
    }
    EXPECT_TRUE(tray >= 0 && tray <= 18);
    if (level == 17) {
      EXPECT_EQ(tray, 18);
    }
    // A tray line holds a single piece, so the mark has to end it, whereas a board row may carry
    // it in any field.
    for (int k = 0; k < tray; ++k) rotatable = rotatable || text[std::size_t(17 + k)].ends_with("=r");
    EXPECT_TRUE(rotatable);

    VarniskBoard board;
    shell::RandomSource random(1);
    BuildLevel(board, text, random);
    EXPECT_GT(board.countCoins(), 0);
    int barrels = 0;
    // Running up to kTrayColumn takes in the tray pieces as well as those on the board.
    for (int row = 1; row <= 16; ++row)
      for (int column = 1; column <= kTrayColumn; ++column) {
        const std::string& code = board.cells[std::size_t(row)][std::size_t(column)].code;
        if (code.empty()) continue;
        EXPECT_GT(VarniskAtlas().lookup(code).frames, 0) << code << " has no atlas record";
        heads.insert(code.substr(0, 2));
        barrels += code.starts_with("BA");
      }
    // Mines are kept in their own list, so their head is added by hand for the check at the end.
    if (!board.mines.empty()) heads.insert("MN");
    if (level == 8) {
      EXPECT_EQ(board.mines.size(), 1u);
      EXPECT_EQ(barrels, 1);
    }
  }
  // Indexes count from 0, so this is row 9 of level 3, compared character for character.
  EXPECT_EQ(VarniskLevels()[2][8], kTellingRow);
  for (const char* head : {"LS", "LR", "MR", "MD", "MS", "RF", "PR", "SP", "AS", "FT", "PO", "OW", "CC", "CO",
                           "CB", "BA", "MN", "WL"})
    EXPECT_TRUE(heads.contains(head)) << head << " is used by no level";
}

struct LevelHost : FrameHost {
  std::string status;
  void setCaptionStatus(const std::string& text) override { status = text; }
  void playSound(int) override {}
};

// A level played through the game's own mouse handlers, its clock stepping 100 ms a frame.
struct LevelPlay {
  // The game is built from random and host, and members are initialised in declaration order, so
  // both must stay above it.
  shell::RandomSource random{5};
  LevelHost host;
  VarniskGame game{VarniskLevels(), random, host};
  std::int64_t now = 100000;
  int level;

  explicit LevelPlay(int number) : level(number) {
    game.levelNumber = number;
    game.loadLevel(nullptr);
  }
  VarniskCell& at(int row, int column) { return game.board.cells[std::size_t(row)][std::size_t(column)]; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game.runFrame(now += kFrameMs, nullptr);
  }
  static int centre(int cell) { return cell * kCellPixels + kCellPixels / 2; }
  // Cells are named row first, but the mouse handlers take x first, so the column leads in each
  // call.
  void drag(int fromRow, int fromColumn, int toRow, int toColumn) {
    game.mouseDown(kLeftButton, centre(fromColumn), centre(fromRow));
    game.mouseMove(centre(toColumn), centre(toRow));
    game.mouseUp(kLeftButton, centre(toColumn), centre(toRow));
  }
  // Target i belongs to the piece at TrayPlace(i), so the order of the targets matters. No frame
  // runs in here, so the clock stands still meanwhile.
  void applyWitness() {
    const LevelWitness& witness = kWitnesses[level - 1];
    for (std::size_t i = 0; i < witness.targets.size(); ++i) {
      const auto [row, column] = TrayPlace(i);
      drag(row, column, witness.targets[i].first, witness.targets[i].second);
    }
    for (const WitnessTurn& turn : witness.turns)
      for (int click = 0; click < 8 && at(turn.row, turn.column).code != turn.code; ++click) {
        game.mouseDown(kRightButton, centre(turn.column), centre(turn.row));
        game.mouseUp(kRightButton, centre(turn.column), centre(turn.row));
      }
    for (const WitnessTurn& turn : witness.turns) ASSERT_EQ(at(turn.row, turn.column).code, turn.code);
  }
};

TEST(VarniskLevels, EveryWitnessSolvesItsLevelAndTheStartDoesNot) {
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    ASSERT_FALSE(kWitnesses[level - 1].empty());
    LevelPlay play(level);
    play.frames(2);
    EXPECT_FALSE(play.game.frozen) << "solved or failed before any move";
    play.applyWitness();
    // Sixty frames of 100 ms make 6 seconds, one more than the countdown needs.
    play.frames(60);  // the mine countdown takes five seconds
    EXPECT_TRUE(play.game.solved);
    EXPECT_FALSE(play.game.failShown);
    EXPECT_EQ(play.host.status, "L " + std::to_string(level) + " :-)");
  }
}

// Level 8's mine runs until its motion repeats, and never sets the barrel off.
void ExpectMineCycleMissesTheBarrel(LevelPlay& play) {
  // Position and speed together are the mine's whole state here; once a set of four comes back,
  // the path from there has already been watched.
  std::set<std::tuple<int, int, int, int>> seen;
  for (int frame = 0; frame < 20000; ++frame) {
    // Checked on each pass because front() needs a mine to be there.
    ASSERT_EQ(play.game.board.mines.size(), 1u);
    const Mine& mine = play.game.board.mines.front();
    if (!seen.insert({mine.x, mine.y, mine.dx, mine.dy}).second) return;
    play.frames(1);
    ASSERT_FALSE(play.game.failPending || play.game.failShown) << "the mine reached the barrel";
  }
  FAIL() << "the mine's motion did not repeat";
}

TEST(VarniskLevels, LevelEightsMineNeverReachesTheBarrel) {
  for (const auto& [dx, dy] : {std::pair{3, 3}, {3, -3}, {-3, 3}, {-3, -3}}) {
    SCOPED_TRACE(testing::Message() << dx << "," << dy);
    LevelPlay start(8);
    // Overwrites the direction set at loading, so the four diagonals are each tried.
    start.game.board.mines.front().dx = dx, start.game.board.mines.front().dy = dy;
    ExpectMineCycleMissesTheBarrel(start);

    LevelPlay witness(8);
    witness.game.board.mines.front().dx = dx, witness.game.board.mines.front().dy = dy;
    witness.applyWitness();
    // A held button keeps the level from counting down while the cycle is run out.
    witness.game.mouseDown(kLeftButton, 0, 0);
    ExpectMineCycleMissesTheBarrel(witness);
    // Letting go at the point of the press moves no piece and lets the countdown start.
    witness.game.mouseUp(kLeftButton, 0, 0);
    witness.frames(60);
    EXPECT_TRUE(witness.game.solved);
    EXPECT_EQ(witness.host.status, "L 8 :-)");
  }
}

}  // namespace
}  // namespace varnisk
