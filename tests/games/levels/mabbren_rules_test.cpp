// Mabbren's click rule and colour queue, on level 1 and on small boards: what the first click
// may take, the neighbour and colour tests, clicks on the path that do nothing, a jewel's and a
// used-up queue's ends, the queue's blank boxes, retries, and how a level's texts are read.
#include "games/levels/mabbren/mabbren_rules.h"
#include "games/levels/mabbren/mabbren_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mabbren {
namespace {

using shell::CaptionEffect;
using shell::SoundEffect;

const Effects kBall = {SoundEffect(shell::SND_BOTTLE)};
const Effects kChangerTaken = {SoundEffect(shell::SND_YAHOO)};
const Effects kRefused = {SoundEffect(shell::SND_O_NO)};

// A level of the given rows from the bottom up (the rest empty), sequence and pairs.
LevelTexts Fixture(std::vector<std::string> fromBottom, std::string sequence = "12345671234567123456",
                   std::vector<std::string> pairs = std::vector<std::string>(10, "0")) {
  // The texts run rows from the top, then the sequence, then ten pair numbers, so fromBottom[0]
  // lands in texts[9] and fromBottom[1] in texts[8]. More than kRows rows would index before the
  // start. The default pairs all point at column 0, row 0, and a fixture that fills the top-left
  // cell would lose it.
  LevelTexts texts(kRows, std::string(kColumns, '0'));
  for (std::size_t k = 0; k < fromBottom.size(); ++k) texts[kRows - 1 - k] = fromBottom[k];
  texts.push_back(sequence);
  texts.insert(texts.end(), pairs.begin(), pairs.end());
  return texts;
}

class MabbrenRules : public ::testing::Test {
 protected:
  // emplace destroys the previous game before building the next, so a reference returned by an
  // earlier call no longer stands for the game it was taken from.
  MabbrenGame& start(const LevelTable& levels, int level = 1) {
    game_.emplace(random_, levels);
    game_->startLevel(level);
    return *game_;
  }
  MabbrenGame& levelOne() { return start(MabbrenLevels()); }

  shell::RandomSource random_{7};
  std::optional<MabbrenGame> game_;
};

TEST_F(MabbrenRules, TheFirstClickTakesOnlyTheBottomRow) {
  const int changer = IndexOf(9, 16);
  const struct {
    int cell;
    Effects effects;
    int seqPos;
  } cases[] = {
      {IndexOf(9, 0), kBall, 1},       {IndexOf(9, 18), kBall, 1},  {changer, kChangerTaken, 2},
      {IndexOf(8, 1), kRefused, 1},    {IndexOf(8, 16), kRefused, 1},
  };
  for (const auto& c : cases) {
    MabbrenGame& game = levelOne();
    SCOPED_TRACE(c.cell);
    const ColourBoard before = game.board();
    EXPECT_EQ(game.ClickCell(c.cell), c.effects);
    EXPECT_EQ(game.seqPos(), c.seqPos);
    const bool taken = c.effects != kRefused;
    EXPECT_EQ(game.pathStarted(), taken);
    // A taken cell turns kEmpty at once, even while it is the head; from then on the head is found
    // through curCell.
    EXPECT_EQ(game.code(c.cell) == kEmpty, taken);
    if (taken) EXPECT_EQ(game.curCell(), c.cell);
    else EXPECT_EQ(game.board(), before);
  }
  MabbrenGame& game = levelOne();
  game.ClickCell(changer);
  EXPECT_EQ(game.workingColour(), 4);
}

TEST_F(MabbrenRules, APathGoesFromNeighbourToNeighbourInTheWorkingColour) {
  MabbrenGame& game = levelOne();
  ASSERT_EQ(game.ClickCell(IndexOf(9, 0)), kBall);
  // Column 2 is two away from the head in column 0. The same cell is taken from (8, 1) two clicks
  // later, so a refusal must leave head and cell as they were.
  EXPECT_EQ(game.ClickCell(IndexOf(9, 2)), kRefused) << "two cells from the head";
  EXPECT_EQ(game.ClickCell(IndexOf(8, 1)), kBall) << "the diagonal, colour 1";
  EXPECT_EQ(game.ClickCell(IndexOf(9, 2)), kBall) << "now beside the head";
  EXPECT_EQ(game.ClickCell(IndexOf(8, 3)), kRefused) << "beside the head, but colour 4";
  EXPECT_EQ(game.curCell(), IndexOf(9, 2));
  // On the path, on the head and on a cell the level leaves empty: nothing at all.
  for (const int cell : {IndexOf(9, 0), IndexOf(8, 1), IndexOf(9, 2), IndexOf(0, 0), IndexOf(4, 5)})
    EXPECT_EQ(game.ClickCell(cell), Effects{}) << cell;
  EXPECT_EQ(game.curCell(), IndexOf(9, 2));
}

TEST_F(MabbrenRules, AJewelBesideTheHeadSolvesWhateverTheColourAndEndsTheLevel) {
  // Row 9 has colour 1 in columns 0 and 1; row 8 has colour 2 in column 1 and the jewel, code 9,
  // in column 2. From (9, 0) the jewel is two columns off, from (9, 1) it is on the diagonal.
  MabbrenGame& again = start({Fixture({"1100000000000000000", "0290000000000000000"})});
  ASSERT_EQ(again.ClickCell(IndexOf(9, 0)), kBall);
  EXPECT_EQ(again.ClickCell(IndexOf(8, 1)), kRefused) << "colour 2 while 1 works";
  EXPECT_EQ(again.ClickCell(IndexOf(8, 2)), kRefused) << "not beside the head";
  ASSERT_EQ(again.ClickCell(IndexOf(9, 1)), kBall);
  EXPECT_EQ(again.ClickCell(IndexOf(8, 2)), (Effects{CaptionEffect("L 1 :-)"), SoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(again.solved());
  EXPECT_TRUE(again.levelOver());
  EXPECT_EQ(again.ClickCell(IndexOf(8, 1)), Effects{});
}

TEST_F(MabbrenRules, TheQueueShowsSixColoursThenBlanksAndFailsPastTheThirteenth) {
  MabbrenGame& game = start({Fixture({"8888888888888888888"})});
  const std::string colours = "1234567123456";
  auto shown = [&] {
    std::string boxes;
    for (int box = 0; box < kQueueBoxes; ++box) boxes += static_cast<char>('0' + game.QueueColour(box));
    return boxes;
  };
  EXPECT_EQ(shown(), "123456");
  for (int changer = 0; changer < 12; ++changer) {
    ASSERT_EQ(game.ClickCell(IndexOf(9, changer)), kChangerTaken);
    const int seqPos = changer + 2;
    EXPECT_EQ(game.seqPos(), seqPos);
    // At position 9 substr(8, 6) finds just five digits left, 23456, and the resize pads them to
    // 234560, where 0 stands for a blank box.
    std::string expected = colours.substr(static_cast<std::size_t>(seqPos - 1), 6);
    expected.resize(6, '0');
    EXPECT_EQ(shown(), expected) << "at position " << seqPos;
  }
  EXPECT_EQ(shown(), "600000") << "at position 13 only the first box";
  // The thirteenth changer is still taken, with its own sound first; the step to position 14 then
  // runs past the last usable colour and fails the level.
  EXPECT_EQ(game.ClickCell(IndexOf(9, 12)),
            (Effects{SoundEffect(shell::SND_YAHOO), CaptionEffect("L 1 :-("), SoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.seqPos(), 14);
  EXPECT_EQ(shown(), "000000");
  EXPECT_TRUE(game.failed());
  EXPECT_EQ(game.ClickCell(IndexOf(9, 13)), Effects{});
}

TEST_F(MabbrenRules, ARetryAfterEitherEndRestoresTheLevelButNotThePairsCells) {
  MabbrenGame& game = levelOne();
  const ColourBoard fresh = game.board();
  EXPECT_EQ(game.code(IndexOf(4, 5)), kEmpty) << "the pair (5, 4) empties its cell";
  // Text 4 is row 4 and its sixth character is column 5, so the game's own texts hold 0 where the
  // pair points. The retry below must leave that 0 in place.
  EXPECT_EQ(game.levelTexts(1)[4], "0000008782414200000");
  for (const int cell : MabbrenSolutions().front()) game.ClickCell(cell);
  ASSERT_TRUE(game.solved());
  EXPECT_EQ(game.retry(), Effects{CaptionEffect("L 1")});
  EXPECT_EQ(game.board(), fresh);
  EXPECT_EQ(game.seqPos(), 1);
  EXPECT_FALSE(game.pathStarted());
  EXPECT_EQ(game.levelTexts(1)[4], "0000008782414200000");

  // A failed end: thirteen changers in a row.
  MabbrenGame& failing = start({Fixture({"8888888888888100000"}, "12345671234567123456", {"13", "9", "0", "0", "0", "0", "0", "0", "0", "0"})});
  for (int k = 0; k < 13; ++k) failing.ClickCell(IndexOf(9, k));
  ASSERT_TRUE(failing.failed());
  EXPECT_EQ(failing.retry(), Effects{CaptionEffect("L 1")});
  EXPECT_EQ(failing.code(IndexOf(9, 0)), kChanger);
  EXPECT_EQ(failing.code(IndexOf(9, 13)), kEmpty) << "emptied by its pair";
  EXPECT_EQ(failing.seqPos(), 1);
  EXPECT_FALSE(failing.ended());
}

TEST(MabbrenLevelTexts, NonDigitsAndShortRowsAreEmptyAndPairsOffTheBoardAreSkipped) {
  // Pairs are column, then row. (25, 3) is too far right and (2, 99) too far down, so both are
  // passed over. The a of the fourth pair reads as 0, giving (0, 9), and (0, 8) empties the lone 9
  // of row 8.
  LevelTexts texts = Fixture({"1x3", "9"}, "1", {"0", "0", "25", "3", "2", "99", "a", "9", "0", "8"});
  ApplyPairs(texts);
  EXPECT_EQ(texts[8], "0");
  const ColourBoard board = BoardOf(texts);
  EXPECT_EQ(board[IndexOf(9, 0)], kEmpty) << "(a, 9) reads as column 0";
  EXPECT_EQ(board[IndexOf(9, 1)], kEmpty) << "x";
  EXPECT_EQ(board[IndexOf(9, 2)], 3);
  EXPECT_EQ(board[IndexOf(9, 3)], kEmpty) << "past the row's end";
  const struct {
    const char* text;
    int value;
  } numbers[] = {{"12", 12}, {"0", 0}, {"", 0}, {"x", 0}, {"3a", 3}, {"99999999999", 9999}};
  // Leading digits count and the rest is dropped, so 3a gives 3. The eleven-digit number would not
  // fit a 32-bit int and comes out as 9999, still far off the board.
  for (const auto& n : numbers) EXPECT_EQ(PairNumber(n.text), n.value) << n.text;
}

TEST(MabbrenLevelTexts, TheCheckNamesWhatALevelBreaks) {
  const LevelTexts good = Fixture({"1111111111111111111", "9000000000000000000"});
  EXPECT_EQ(CheckLevel(good, 1), "");
  auto with = [&](int k, const char* text) {
    LevelTexts texts = good;
    texts[static_cast<std::size_t>(k)] = text;
    return texts;
  };
  auto top = [&](const char* row) { return with(0, row); };
  // Level 19 wants six jewels, all in the top row. They start at column 1 because the default
  // pairs empty column 0, and row 8 is cleared since the jewel of the good level would be a
  // seventh.
  LevelTexts six = top("0909090909090000000");
  six[8] = std::string(kColumns, '0');
  EXPECT_EQ(CheckLevel(six, 19), "");
  // Setting pair 0's row to 8 makes it (0, 8), the very cell of the jewel, hence 0 jewels: the
  // pairs are applied before the jewels are counted. Column 19 and row 10 are the first values off
  // the board.
  const struct {
    int level;
    LevelTexts texts;
    const char* fault;
  } cases[] = {
      {1, with(9, "111"), "row 9 is not 19 digits"},
      {1, with(8, "900000000000000000x"), "row 8 is not 19 digits"},
      {1, with(kSequenceText, "12345678123456712345"), "the sequence is not 20 digits from 1 to 7"},
      {1, with(kSequenceText, "1234567"), "the sequence is not 20 digits from 1 to 7"},
      {1, with(kFirstPairText, "19"), "pair 0 is off the board"},
      {1, with(kFirstPairText + 3, "10"), "pair 1 is off the board"},
      {1, with(kFirstPairText + 9, ""), "pair 4 is off the board"},
      {1, top("1000000000000000000"), "pair 0 empties the top-left cell, which holds something"},
      {1, with(8, "9900000000000000000"), "2 jewels, not 1"},
      {1, with(kFirstPairText + 1, "8"), "0 jewels, not 1"},
      {19, good, "1 jewels, not 6"},
      {19, with(8, "9090909090900000000"), "a jewel outside the top row"},
      {1, LevelTexts(20, "0"), "20 texts, not 21"},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckLevel(c.texts, c.level), c.fault);
}

TEST(MabbrenSearch, FindsAWayThatReplaysAndNoneWhereTheColoursBreakOff) {
  LevelTexts one = MabbrenLevels().front();
  ApplyPairs(one);
  const WaySearch found = FindWayOut(BoardOf(one), one[kSequenceText], 10000);
  ASSERT_TRUE(found.path);
  shell::RandomSource random;
  MabbrenGame game(random);
  game.startLevel(1);
  for (std::size_t k = 0; k < found.path->size(); ++k) {
    // Together with the solved check after the loop this pins the end to the last click: no
    // shorter stretch of the path may finish the level.
    EXPECT_FALSE(game.ended());
    EXPECT_NE(game.ClickCell((*found.path)[k]), kRefused) << "click " << k;
  }
  EXPECT_TRUE(game.solved());

  // Colour 2 never works, and the thirteenth changer fails before the jewel.
  const WaySearch none = FindWayOut(BoardOf(Fixture({"1111111111111111111", "2222222222222222222", "9000000000000000000"})),
                                    "13131313131313131313", 10000);
  EXPECT_FALSE(none.path);
  // No path and not capped means the search ran out of positions, so there is no way; a capped
  // search leaves the question open.
  EXPECT_FALSE(none.capped);
  // From the one ball of the bottom row the changers' row leads to the jewel: past thirteen of
  // them it is too late, past twelve it is not.
  const std::string seq = "12345671234567123456";
  // The ball in column 0 leads diagonally to the changer in column 1. A jewel in column 14 needs
  // the head in column 13, which is thirteen changers and a spent queue. A jewel in column 13
  // needs column 12, which is twelve changers and position 13.
  EXPECT_FALSE(FindWayOut(BoardOf(Fixture({"1000000000000000000", "8888888888888800000", "0000000000000090000"})), seq, 10000).path);
  EXPECT_TRUE(FindWayOut(BoardOf(Fixture({"1000000000000000000", "8888888888888800000", "0000000000000900000"})), seq, 10000).path);
  EXPECT_TRUE(FindWayOut(BoardOf(one), one[kSequenceText], 3).capped);
}

}  // namespace
}  // namespace mabbren
