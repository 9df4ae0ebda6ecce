// Kimbrel's rules and computer player: the line test on shared and shared-absent properties,
// placing and giving in turn with their refusals, the draw on the sixteenth piece, and the
// computer taking every immediate win and, from level 2, never handing over a winning piece
// while a safe one is left.
#include "games/lineup/kimbrel/kimbrel_player.h"
#include "games/lineup/kimbrel/kimbrel_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kimbrel {

namespace {

// A full board on which no line shares a property, row by row.
constexpr std::array<int, kFields> kDrawnBoard{4, 11, 10, 13, 12, 3, 6, 0, 1, 15, 14, 5, 2, 8, 9, 7};

// The empty fields where the piece would complete a line.
std::vector<int> WinningFields(KimbrelBoard board, int piece) {
  std::vector<int> fields;
  for (int field = 0; field < kFields; ++field) {
    if (board.Board[field] != kEmpty) continue;
    board.Board[field] = piece;
    if (board.LineThrough(field % kSide, field / kSide)) fields.push_back(field);
    board.Board[field] = kEmpty;
  }
  return fields;
}

bool AnySafeGift(const KimbrelBoard& board) {
  for (int slot = 0; slot < kPileSlots; ++slot)
    if (board.Pile[slot] != kEmpty && WinningFields(board, board.Pile[slot]).empty()) return true;
  return false;
}

// A game between two people, started with You to move and a known Next piece.
KimbrelGame TwoPeople(shell::RandomSource& random) {
  KimbrelGame game;
  game.OpponentChoice = kHumanOpponent;
  game.first = FirstSide::You;
  game.ResetKimbrel(random);
  game.Continue(random);
  return game;
}

TEST(KimbrelRules, AFullLineWinsWhenAllItsPiecesHaveOrAllLackAProperty) {
  struct Case {
    std::array<int, kSide> pieces;
    bool wins;
  } const cases[] = {
      {{1, 3, 5, 7}, true},     // all red
      {{0, 2, 4, 6}, true},     // all blue, and none has a hole
      {{8, 9, 10, 11}, true},   // all with a hole, all big
      {{0, 7, 9, 14}, false},   // every property split
      {{1, 2, 4, 15}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ShareProperty(c.pieces), c.wins) << c.pieces[0] << c.pieces[3];

  KimbrelBoard board;
  const std::array<int, kSide> holes{8, 11, 13, 14};  // only the hole in common
  for (int i = 0; i < kSide; ++i) board.Board[FieldOf(i, kSide - 1 - i)] = holes[i];
  EXPECT_TRUE(board.LineThrough(3, 0)) << "the rising diagonal through its corner";
  EXPECT_TRUE(board.LineThrough(1, 2));
  EXPECT_FALSE(board.LineThrough(0, 0)) << "a field off that diagonal";
  board.Board[FieldOf(0, 3)] = kEmpty;
  EXPECT_FALSE(board.LineThrough(3, 0)) << "a line with a gap";
}

TEST(KimbrelRules, PlacingAndGivingAlternateAndEverythingElseIsRefused) {
  shell::RandomSource random(7);
  KimbrelGame game;
  game.ResetKimbrel(random);
  EXPECT_EQ(game.turnText(), "Play");
  EXPECT_TRUE(game.continueShown());
  std::vector<bool> seen(kPieces, false);
  for (const int piece : game.board().Pile) seen[piece] = true;
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kPieces) << "the pile holds every piece once";
  EXPECT_TRUE(game.PlaceNext(0, 0, true).empty()) << "nothing before Continue";

  game = TwoPeople(random);
  EXPECT_EQ(game.turnText(), "Your turn");
  const int next = game.board().Next();
  EXPECT_TRUE(game.GivePiece(0, true).empty()) << "the Next piece waits to be placed";
  EXPECT_TRUE(game.PlaceNext(1, 2, false).empty()) << "the computer does not move for a person";
  EXPECT_EQ(game.PlaceNext(1, 2, true), shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.board().At(1, 2), next);
  EXPECT_EQ(game.board().Next(), kEmpty);
  EXPECT_TRUE(game.PlaceNext(2, 2, true).empty()) << "no Next piece waits";
  EXPECT_EQ(game.turnText(), "Your turn");

  const int given = game.board().Pile[4];
  EXPECT_EQ(game.GivePiece(4, true), shell::Effects{shell::WaitingSoundEffect(shell::SND_WOOSH)});
  EXPECT_EQ(game.board().Next(), given);
  EXPECT_EQ(game.board().Pile[4], kEmpty);
  EXPECT_EQ(game.turnText(), "Oppo's turn");
  EXPECT_EQ(game.actionCount(), 2);
  EXPECT_TRUE(game.PlaceNext(1, 2, true).empty()) << "a taken field";
  EXPECT_FALSE(game.PlaceNext(0, 0, true).empty());
  EXPECT_TRUE(game.GivePiece(4, true).empty()) << "an empty slot";
}

TEST(KimbrelRules, TheSixteenthPieceWithoutALineDrawsAndALineWinsForTheMover) {
  shell::RandomSource random(3);
  KimbrelGame game = TwoPeople(random);
  KimbrelBoard& board = game.boardForSetUp();
  for (int i = 0; i < kPieces; ++i) board.Pile[i] = kEmpty;
  board.Pile[kNextSlot] = kDrawnBoard[0];
  for (int field = 1; field < kFields; ++field) board.Board[field] = kDrawnBoard[field];
  game.setCountsForSetUp(30, 15);
  shell::Effects effects = game.PlaceNext(0, 0, true);  // Oppo's turn, a second person
  EXPECT_EQ(game.turnText(), "Draw");
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));

  for (const int turns : {14, 15}) {
    game = TwoPeople(random);
    KimbrelBoard& lined = game.boardForSetUp();
    lined.Board.fill(kEmpty);
    for (const int column : {0, 1, 2}) lined.Board[FieldOf(column, 3)] = 2 * column;  // three without a hole
    lined.Pile[kNextSlot] = 6;
    game.setCountsForSetUp(2 * turns, turns);
    effects = game.PlaceNext(3, 3, true);
    EXPECT_EQ(game.turnText(), turns % 2 == 0 ? "You won" : "Oppo won");
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
    EXPECT_TRUE(game.GivePiece(0, true).empty()) << "play stops";
  }
}

TEST(KimbrelPlayer, SearchesTwoDeepAtLevelThreeForTheFirstSixChoices) {
  const int cases[][3] = {{1, 0, 1}, {1, 9, 1}, {2, 0, 2}, {2, 12, 2}, {3, 0, 2}, {3, 5, 2}, {3, 6, 3}, {3, 14, 3}};
  for (const auto& c : cases) EXPECT_EQ(SearchDepth(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

// Games of the computer against itself, from random shuffles: at every one of its turns it
// takes an immediate win when the Next piece allows one, and from level 2 on it gives a piece
// that wins at once only when every piece left does.
TEST(KimbrelPlayer, TakesEveryImmediateWinAndFromLevelTwoGivesNoWinningPieceUnlessForced) {
  int wins = 0, safeGifts = 0, forcedGifts = 0;
  for (const int level : {1, 2, 3}) {
    for (std::uint32_t seed = 1; seed <= (level == 3 ? 3u : 12u); ++seed) {
      shell::RandomSource random(seed);
      KimbrelBoard board;
      for (int i = 0; i < 108; ++i) std::swap(board.Pile[random.below(16)], board.Pile[random.below(16)]);
      for (int turn = 0; turn < kPieces; ++turn) {
        KimbrelPlayer player(random);
        const KimbrelBoard before = board;
        const KimbrelChoice choice = player.PlaceAndGive(board, SearchDepth(level, turn));
        SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed << " turn " << turn);
        EXPECT_EQ(board.Board, before.Board) << "the search leaves the position alone";
        ASSERT_GE(choice.field, 0);
        ASSERT_EQ(board.Board[choice.field], kEmpty);
        const std::vector<int> winning = WinningFields(board, board.Next());
        board.Board[choice.field] = board.Next();
        board.Pile[kNextSlot] = kEmpty;
        if (!winning.empty()) {
          EXPECT_TRUE(board.LineThrough(choice.field % kSide, choice.field / kSide)) << "missed a win";
          EXPECT_EQ(choice.slot, -1) << "nothing is given after a win";
          ++wins;
          break;
        }
        if (board.Full()) break;
        ASSERT_GE(choice.slot, 0);
        ASSERT_NE(board.Pile[choice.slot], kEmpty);
        if (level >= 2) {
          const bool safeLeft = AnySafeGift(board);
          const bool safe = WinningFields(board, board.Pile[choice.slot]).empty();
          if (safeLeft) {
            EXPECT_TRUE(safe) << "handed over a winning piece";
          }
          ++(safeLeft ? safeGifts : forcedGifts);
        }
        board.Pile[kNextSlot] = board.Pile[choice.slot];
        board.Pile[choice.slot] = kEmpty;
      }
    }
  }
  EXPECT_GT(wins, 10);
  EXPECT_GT(safeGifts, 50);
  EXPECT_GT(forcedGifts, 0) << "the games reached positions where every piece wins";
}

TEST(KimbrelPlayer, GivesOnlyWhenThePieceIsPlacedAlready) {
  shell::RandomSource random(5);
  KimbrelBoard board;
  board.Board.fill(kEmpty);
  for (const int column : {0, 1, 2}) board.Board[FieldOf(column, 0)] = 2 * column + 1;  // three red ones
  board.Pile = {kEmpty, 3, 5, 7, 9, 11, 13, 15, 0, 8, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
  const KimbrelChoice choice = KimbrelPlayer(random).GiftOnly(board, 2);
  EXPECT_EQ(choice.field, -1);
  EXPECT_EQ(choice.slot, 9) << "only the blue piece with a hole completes nothing";
}

}  // namespace

}  // namespace kimbrel
