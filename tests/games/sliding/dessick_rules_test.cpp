// Dessick's rules without a window: the thirty level texts decoded with only their first
// thirteen black pieces, the tilt that packs every row or column against its far end in
// order, level 4 solved by its known keys, a stored shortest key list per level replayed to
// the exit, and the level commands.
#include "games/sliding/dessick/dessick_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dessick {
namespace {

using sliding::kWallDown;
using sliding::kWallLeft;
using sliding::kWallRight;
using sliding::kWallUp;

// Per level, a shortest list of arrows to the exit: N up, S down, W left, E right.
const char* const kSolutions[kLevelCount] = {
#include "data/dessick/solutions.inc"
};

int DirectionOf(char letter) {
  switch (letter) {
    case 'N': return kWallUp;
    case 'S': return kWallDown;
    case 'W': return kWallLeft;
    default: return kWallRight;
  }
}

const Effects kClick = {shell::SoundEffect(shell::SND_CLICK)};

Effects Solved(int level) {
  return {shell::CaptionEffect("L " + std::to_string(level) + " :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

int Count(const DessickBoard& board, std::int16_t code) {
  int n = 0;
  for (std::int16_t cell : board.cells) n += cell == code ? 1 : 0;
  return n;
}

TEST(DessickLevels, EachStartsWithTheWhitePieceTopLeftThirteenBlackOnesAndAnEmptyExit) {
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(LevelText(level).size(), static_cast<std::size_t>(kLevelTextLength));
    const DessickBoard board = DecodeLevel(level);
    EXPECT_EQ(board.at(1, 1), kWhite);
    EXPECT_EQ(Count(board, kWhite), 1);
    EXPECT_EQ(Count(board, kBlack), kMostBlackPieces);
    EXPECT_EQ(board.at(kSide, kSide), kEmpty);
  }
}

TEST(DessickLevels, OnlyTheFirstThirteenBlackCodesInColumnOrderBecomePieces) {
  const std::string& text = LevelText(1);
  int blacks = 0;
  const DessickBoard board = DecodeLevel(1);
  for (int p = 0; p < kLevelTextLength; ++p) {
    const int row = p % kSide + 1, column = p / kSide + 1;
    const std::int16_t code = static_cast<std::int16_t>(text[static_cast<std::size_t>(p)] - '0');
    if (code == kBlack) ++blacks;
    const std::int16_t expected = code == kBlack && blacks > kMostBlackPieces ? kEmpty : code;
    EXPECT_EQ(board.at(row, column), expected) << row << ", " << column;
  }
  EXPECT_EQ(blacks, 47);
}

// One line of cell codes tilted along itself: for W and E a row, for N and S a column (N
// packs towards row 1 as W does towards column 1).
TEST(DessickTilt, PacksThePiecesOfEachStretchAgainstItsFarEndInOrder) {
  struct Case {
    int direction;
    const char* before;
    const char* after;
    bool moved;
    bool atExit;
  };
  const Case cases[] = {
      {kWallRight, "020130200102", "002100032102", true, false},
      {kWallLeft, "020130200102", "200132000120", true, false},
      {kWallDown, "020130200102", "002100032102", true, false},
      {kWallUp, "020130200102", "200132000120", true, false},
      {kWallRight, "000000000032", "000000000032", false, false},
      {kWallLeft, "322100000000", "322100000000", false, false},
      {kWallRight, "300000000020", "000000000032", true, false},  // a black piece on the exit keeps the white one out
      {kWallRight, "300000000000", "000000000003", true, true},
      {kWallDown, "310000000000", "310000000000", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const bool across = c.direction == kWallLeft || c.direction == kWallRight;
    DessickBoard board;
    for (int i = 1; i <= kSide; ++i) {
      const std::int16_t code = static_cast<std::int16_t>(c.before[i - 1] - '0');
      if (across) board.at(kSide, i) = code;
      else board.at(i, kSide) = code;
    }
    EXPECT_EQ(TiltBoard(board, c.direction), c.moved);
    std::string after;
    for (int i = 1; i <= kSide; ++i)
      after += static_cast<char>('0' + (across ? board.at(kSide, i) : board.at(i, kSide)));
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(WhiteAtExit(board), c.atExit);
  }
}

TEST(DessickGame, UpAndLeftAtTheStartMoveOnlyTheBlackPiecesAndStillClick) {
  for (int direction : {kWallUp, kWallLeft}) {
    DessickGame game;
    game.startLevel(1);
    EXPECT_EQ(game.key(direction), kClick);
    EXPECT_EQ(game.board().at(1, 1), kWhite);
    EXPECT_NE(game.board(), DecodeLevel(1));
    EXPECT_EQ(Count(game.board(), kBlack), kMostBlackPieces);
  }
}

TEST(DessickGame, LevelFourIsSolvedByUpLeftDownRightDownRightAndThenTakesNoKeys) {
  DessickGame game;
  EXPECT_EQ(game.startLevel(4), Effects{shell::CaptionEffect("L 4")});
  const int keys[] = {kWallUp, kWallLeft, kWallDown, kWallRight, kWallDown};
  for (int key : keys) EXPECT_EQ(game.key(key), kClick);
  EXPECT_EQ(game.key(kWallRight), Solved(4));
  EXPECT_TRUE(WhiteAtExit(game.board()));
  const DessickBoard solved = game.board();
  EXPECT_EQ(game.key(kWallUp), Effects{});
  EXPECT_EQ(game.board(), solved);
  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("L 4")});
  EXPECT_EQ(game.board(), DecodeLevel(4));
  EXPECT_FALSE(game.solved());
}

TEST(DessickGame, EveryLevelsStoredKeyListReachesTheExitWithItsLastKey) {
  DessickGame game;
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const std::string keys = kSolutions[level - 1];
    ASSERT_FALSE(keys.empty());
    game.startLevel(level);
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) ASSERT_EQ(game.key(DirectionOf(keys[i])), kClick) << i;
    EXPECT_EQ(game.key(DirectionOf(keys.back())), Solved(level));
  }
  EXPECT_STREQ(kSolutions[3], "NWSESE");
}

TEST(DessickGame, NextAfterThirtyIsOneAndRandomDrawsEveryLevel) {
  shell::RandomSource random(3);
  DessickGame game(random);
  game.startLevel(30);
  EXPECT_EQ(game.nextLevel(), Effects{shell::CaptionEffect("L 1")});
  EXPECT_EQ(game.board(), DecodeLevel(1));
  std::set<int> drawn;
  for (int i = 0; i < 600; ++i) {
    game.randomLevel();
    drawn.insert(game.level());
  }
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kLevelCount));
  EXPECT_EQ(*drawn.begin(), 1);
  EXPECT_EQ(*drawn.rbegin(), kLevelCount);
}

}  // namespace
}  // namespace dessick
