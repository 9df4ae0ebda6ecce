// Senet played through its rules: the layout, entering, the water, bearing off, refused
// targets, passing, and the computer's choices with its noise scripted to 0.
#include "games/race/senet/senet_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace senet {

namespace {

using Squares = std::array<int, kSquares>;

// A board is filled explicitly because a plain array would hold indeterminate values, or zeros,
// neither of which need mean an empty square.
Squares Empty() {
  Squares board;
  board.fill(kEmpty);
  return board;
}

// Compares the value alone and not the kind of effect.
int Count(const shell::Effects& effects, int sound) {
  return int(std::count_if(effects.begin(), effects.end(), [sound](const shell::Effect& e) { return e.value == sound; }));
}

// With the noise at 0 the computer's choice rests on the position and the throw, so an exact move
// can be expected.
const SenetPlayer kNoNoise([] { return 0.0; });

TEST(SenetRules, TheLayoutAlternatesFromTheFirstSide) {
  SenetGame game;
  game.firstChoice = 0;
  game.Continue();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(game.at(i), i % 2 == 0 ? kWhite : kBlack) << i;
  EXPECT_EQ(game.at(6), kEmpty);
  EXPECT_EQ(game.curSide(), kWhite);
  game.firstChoice = 1;
  game.NewGame();
  game.Continue();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(game.at(i), i % 2 == 0 ? kBlack : kWhite) << i;
  EXPECT_EQ(game.curSide(), kBlack);
  game.NewGame();
  // Seven pieces each fill squares 0 to 13. Black still begins from the choice above and has the
  // even squares, so 13 is white's.
  game.chooseVariant(4);
  EXPECT_EQ(game.at(13), kWhite) << "seven pieces each, laid out at once";
}

TEST(SenetRules, DisplayRunsBackAlongTheMiddleRow) {
  // The middle row is mirrored, so 10 to 19 show at 29 minus the square; the rows before and after
  // it keep their numbers.
  EXPECT_EQ(DisplayPosition(9), 9);
  EXPECT_EQ(DisplayPosition(10), 19);
  EXPECT_EQ(DisplayPosition(19), 10);
  EXPECT_EQ(DisplayPosition(20), 20);
}

// One throw and one move by white. The pairs in waiting and waitingAfter are white first, then
// black, and squares missing from after are not checked.
struct MoveCase {
  const char* name;
  std::vector<std::pair<int, int>> pieces;  // square, side
  std::array<int, 2> waiting;
  int throwValue;
  int from;
  std::vector<std::pair<int, int>> after;  // square, side expected
  std::array<int, 2> waitingAfter;
  int offAfter;  // white's borne-off count
  // Also tells whether the move is refused: SND_O_NO makes the test expect the turn to stay with
  // white.
  int sound;
};

TEST(SenetRules, MovesLandEnterCaptureAndBearOff) {
  // A waiting piece enters on the throw less one, so a 6 gives square 5. On the board 25 + 1 is
  // 26, the water, which sends the piece to 14, or back to wait if 14 is taken. From 27 a 3
  // reaches 30 and is off, and a 6 may overshoot.
  const std::vector<MoveCase> cases{
      {"a 6 enters on square 5", {{20, kWhite}}, {1, 0}, 6, kEnter, {{5, kWhite}}, {0, 0}, 0, shell::SND_CLICK},
      {"a 1 enters on square 0", {{20, kWhite}}, {1, 0}, 1, kEnter, {{0, kWhite}}, {0, 0}, 0, shell::SND_CLICK},
      {"25 + 1 goes from the water to 14", {{25, kWhite}}, {0, 0}, 1, 25, {{14, kWhite}, {25, kEmpty}, {26, kEmpty}},
       {0, 0}, 0, shell::SND_CLICK},
      {"25 + 1 leaves the board when 14 is taken", {{25, kWhite}, {14, kBlack}}, {0, 0}, 1, 25,
       {{14, kBlack}, {25, kEmpty}, {26, kEmpty}}, {1, 0}, 0, shell::SND_CLICK},
      {"27 bears off with a 3", {{27, kWhite}, {0, kWhite}}, {0, 0}, 3, 27, {{27, kEmpty}}, {0, 0}, 1,
       shell::SND_BOTTLE},
      {"27 bears off with a 6", {{27, kWhite}, {0, kWhite}}, {0, 0}, 6, 27, {{27, kEmpty}}, {0, 0}, 1,
       shell::SND_BOTTLE},
      {"a capture sends the piece to wait", {{3, kWhite}, {7, kBlack}}, {0, 0}, 4, 3, {{7, kWhite}, {3, kEmpty}},
       {0, 1}, 0, shell::SND_BOTTLE},
      {"a protected piece on 14 stays", {{10, kWhite}, {14, kBlack}}, {0, 0}, 4, 10, {{10, kWhite}, {14, kBlack}},
       {0, 0}, 0, shell::SND_O_NO},
      {"an own piece blocks", {{10, kWhite}, {12, kWhite}}, {0, 0}, 2, 10, {{10, kWhite}, {12, kWhite}}, {0, 0}, 0,
       shell::SND_O_NO},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    SenetGame game;
    Squares board = Empty();
    for (auto [square, side] : c.pieces) board[square] = side;
    // Written after the case's own pieces, so a case must not place anything on 29 itself.
    board[29] = kBlack;  // black stays in the game
    game.setPosition(board, c.waiting, {0, 0}, kWhite);
    game.setThrow(c.throwValue);
    const shell::Effects effects = game.MovePiece(c.from);
    for (auto [square, side] : c.after) EXPECT_EQ(game.at(square), side) << square;
    EXPECT_EQ(game.waiting(kWhite), c.waitingAfter[0]);
    EXPECT_EQ(game.waiting(kBlack), c.waitingAfter[1]);
    EXPECT_EQ(game.off(kWhite), c.offAfter);
    EXPECT_EQ(Count(effects, c.sound), 1);
    // The throws of 1, 3, 4 and 6 among these cases pass the turn as well; none of them earns
    // another go.
    EXPECT_EQ(game.curSide(), c.sound == shell::SND_O_NO ? kWhite : kBlack) << "a refused move keeps the turn";
  }
}

TEST(SenetRules, ListsOnlyTheLegalMoves) {
  SenetGame game;
  Squares board = Empty();
  board[0] = kWhite;   // entering on 0 blocked by it with a throw of 1
  board[1] = kWhite;   // 1 + 1 blocked by own piece on 2
  board[2] = kWhite;   // 2 + 1 free
  board[13] = kWhite;  // 13 + 1 the protected black piece on 14
  board[14] = kBlack;
  board[29] = kWhite;  // bears off
  game.setPosition(board, {1, 0}, {0, 0}, kWhite);
  game.setThrow(1);
  // The list holds the squares moved from. 2 goes to 3 and 29 goes off; 0 is blocked by the piece
  // on 1, and entering, which would be kEnter, by the piece on 0.
  EXPECT_EQ(game.moveList(), (std::vector<int>{2, 29}));
}

TEST(SenetRules, TheLastPieceOffWins) {
  SenetGame game;
  Squares board = Empty();
  board[28] = kWhite;
  board[5] = kBlack;
  // White already has two pieces off, so 28 + 2 takes off the third, and black's piece on 5 does
  // not keep the game going.
  game.setPosition(board, {0, 0}, {2, 0}, kWhite);
  game.setThrow(2);
  const shell::Effects effects = game.MovePiece(28);
  EXPECT_TRUE(game.gameStopped());
  EXPECT_EQ(game.status(), "White won");
  EXPECT_EQ(Count(effects, shell::SND_OVER), 1);
  EXPECT_TRUE(game.MovePiece(5).empty()) << "nothing moves after the end";
}

TEST(SenetRules, ASideWithoutMovesPassesAtOnce) {
  // White's only piece is blocked for every throw but 6: with a whole board of black pieces on
  // protected squares ahead, most throws pass. Find a seed whose first throw passes.
  for (std::uint32_t seed = 1; seed < 50; ++seed) {
    shell::RandomSource random(seed);
    SenetGame game(random);
    game.opponentChoice = 0;
    Squares board = Empty();
    // From 24 a 1, 3 or 4 meets black on 25, 27 or 28.
    board[24] = kWhite;
    board[25] = kBlack;
    board[27] = kBlack;
    board[28] = kBlack;
    game.setPosition(board, {0, 0}, {0, 0}, kWhite);
    // Type 1 makes black a person, so after the pass the game waits for his throw and the state
    // can be checked.
    game.setSideType(kBlack, 1);
    game.Throw();
    // A pass resets the throw to -1, so any other value means that this seed gave white a move.
    if (game.throwValue() != -1) continue;  // 2 (the water), 6 (bears off) can move
    EXPECT_EQ(game.curSide(), kBlack);
    EXPECT_EQ(game.status(), "White passed. Throw the sticks");
    EXPECT_TRUE(game.throwShown());
    return;
  }
  FAIL() << "no seed passed";
}

TEST(SenetRules, TheComputerBearsOffAvoidsTheWaterAndCaptures) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> pieces;
    int throwValue;
    int expected;
  } cases[] = {
      {"bears off rather than reach a protected square", {{8, kBlack}, {24, kBlack}}, 6, 24},
      {"keeps off the water", {{24, kBlack}, {5, kBlack}}, 2, 5},
      {"takes a piece", {{4, kBlack}, {16, kBlack}, {20, kWhite}}, 4, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SenetGame game;
    Squares board = Empty();
    for (auto [square, side] : c.pieces) board[square] = side;
    board[0] = kWhite;
    game.setPosition(board, {0, 0}, {0, 0}, kBlack);
    game.setThrow(c.throwValue);
    // The position is copied first to show that weighing the moves leaves the real board as it
    // was.
    const Squares before = [&] {
      Squares b;
      for (int i = 0; i < kSquares; ++i) b[i] = game.at(i);
      return b;
    }();
    EXPECT_EQ(kNoNoise.ChooseSenetMove(game), c.expected);
    for (int i = 0; i < kSquares; ++i) EXPECT_EQ(game.at(i), before[i]) << "choosing moves nothing";
  }
}

TEST(SenetRules, TheComputerNeverTriesAProtectedTarget) {
  SenetGame game;
  Squares board = Empty();
  board[10] = kBlack;  // 10 + 4 is white's protected 14
  board[3] = kBlack;
  board[14] = kWhite;
  game.setPosition(board, {0, 0}, {0, 0}, kBlack);
  game.setThrow(4);
  // 10 + 4 is refused by the rules before the computer weighs anything, which leaves 3 + 4 as its
  // one choice.
  EXPECT_EQ(game.moveList(), std::vector<int>{3});
  EXPECT_EQ(kNoNoise.ChooseSenetMove(game), 3);
}

TEST(SenetRules, AComputerTurnTakesFiveTicksAndRefusesClicks) {
  // The fixed seed makes the throw repeatable, and black, the computer's side by default, is set
  // to begin.
  shell::RandomSource random(7);
  SenetGame game(random);
  game.firstChoice = 1;
  game.Continue();
  ASSERT_TRUE(game.computerToMove());
  EXPECT_EQ(game.status(), "Throwing the sticks");
  int ticks = 0;
  // The cap of ten keeps a turn that never ends from hanging the test; it fails at the count below
  // instead.
  while (game.curSide() == kBlack && ticks < 10) {
    EXPECT_TRUE(game.Click(1).empty());
    EXPECT_FALSE(game.throwShown());
    game.Step(kNoNoise);
    ++ticks;
  }
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(game.status(), "Throw the sticks");
}

TEST(SenetRules, SeededComputerGamesEndWithinAMoveCap) {
  const SenetPlayer player([] { return 0.5; });
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    shell::RandomSource random(seed);
    SenetGame game(random);
    game.Continue();
    // Type 0 hands white to the computer too, so Step alone plays both sides.
    game.setSideType(kWhite, 0);
    int ticks = 0;
    while (!game.gameStopped() && ticks < 20000) {
      game.Step(player);
      ++ticks;
    }
    ASSERT_TRUE(game.gameStopped()) << "seed " << seed;
    // The winning move does not pass the turn, so the side to move at the end is the winner, with
    // its three pieces off.
    EXPECT_EQ(game.off(game.curSide()), 3);
  }
}

}  // namespace

}  // namespace senet
