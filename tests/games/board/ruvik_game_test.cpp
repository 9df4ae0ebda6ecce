// Ruvik Chess as the window plays it, without a window: entering moves by presses and
// releases, the display board and its marks for either colour, the replay buttons over the
// kept positions and their fixed size, and how far a moved piece slides each frame.
#include <gtest/gtest.h>

#include <string>

#include "games/board/ruvik/ruvik_rules.h"
#include "games/board/ruvik/ruvik_slide.h"
#include "games/board/ruvik_test_boards.h"

namespace ruvik {
namespace {

DisplaySquare Square(const char* name) { return {name[0] - 'a' + 1, 9 - (name[1] - '0')}; }

// A move entered as a player clicks: a press and release on the piece, then on the target.
void ClickMove(RuvikGame& game, const char* from, const char* to) {
  game.press(Square(from));
  game.release(Square(from));
  game.press(Square(to));
  game.release(Square(to));
}

std::uint8_t At(const RuvikGame& game, const char* name) { return CodeAt(game.displayBoard(), Square(name)); }

TEST(RuvikGame, ANewGameAsWhiteWaitsForTheUserAndAsBlackTheEngineMovesFirst) {
  shell::RandomSource random(3);
  RuvikGame game(random);
  EXPECT_TRUE(game.userPlaysWhite());
  EXPECT_TRUE(game.acceptsMoves());
  EXPECT_TRUE(game.markerOnUser());
  EXPECT_EQ(At(game, "e1"), 6);
  EXPECT_EQ(At(game, "d8"), 11);
  EXPECT_EQ(game.lastPly(), 0);

  int thinkingShown = 0;
  game.setThinkingHooks([&] { ++thinkingShown; EXPECT_FALSE(game.markerOnUser()); }, [] {});
  game.newGame(false);
  EXPECT_FALSE(game.userPlaysWhite());
  EXPECT_EQ(thinkingShown, 1);
  EXPECT_EQ(game.lastPly(), 1);
  EXPECT_TRUE(game.acceptsMoves());
  EXPECT_TRUE(game.markerOnUser());
  // The display keeps White at the bottom whoever plays it.
  EXPECT_EQ(At(game, "e1"), 6);
  EXPECT_EQ(At(game, "e8"), 12);
  EXPECT_TRUE(game.lastFrom().valid());
  const std::optional<MoveAnimation> slide = game.takeAnimation();
  ASSERT_TRUE(slide);
  ASSERT_EQ(slide->slides.size(), 1u);
  EXPECT_EQ(slide->slides[0].from, game.lastFrom());
  EXPECT_LE(slide->slides[0].code, 6) << "White's piece moved";
  EXPECT_FALSE(game.takeAnimation()) << "taken once";
}

TEST(RuvikGame, PressesAndReleasesSelectAndMove) {
  shell::RandomSource random(3);
  RuvikGame game(random);
  game.press(Square("e7"));  // the computer's pawn: nothing
  EXPECT_FALSE(game.selected().valid());
  game.press(Square("e2"));
  EXPECT_EQ(game.selected(), Square("e2"));
  game.release(Square("e2"));  // a click keeps the selection
  EXPECT_EQ(game.selected(), Square("e2"));
  game.press(Square("d2"));  // another of the user's pieces
  EXPECT_EQ(game.selected(), Square("d2"));
  game.press(Square("d2"));  // the selected one again
  EXPECT_FALSE(game.selected().valid());

  // A piece dropped on one of the user's own pieces selects that one instead.
  game.press(Square("g1"));
  game.release(Square("e2"));
  EXPECT_EQ(game.selected(), Square("e2"));
  EXPECT_EQ(game.lastPly(), 0);

  // An illegal target clears the selection and changes nothing.
  game.press(Square("e5"));
  game.release(Square("e5"));
  EXPECT_FALSE(game.selected().valid());
  EXPECT_EQ(game.lastPly(), 0);

  // A drag from e2 to e4: the user's move and the engine's reply.
  game.press(Square("e2"));
  game.release(Square("e4"));
  EXPECT_EQ(At(game, "e4"), 1);
  EXPECT_EQ(game.lastPly(), 2);
  EXPECT_TRUE(game.markerOnUser());
  EXPECT_FALSE(game.selected().valid());
  ASSERT_TRUE(game.takeAnimation()) << "the reply slides";
  EXPECT_NE(CodeAt(game.displayBoard(), game.lastTo()), 0);
}

TEST(RuvikGame, TheReplayButtonsStepThroughTheKeptPositions) {
  shell::RandomSource random(3);
  RuvikGame game(random);
  ClickMove(game, "e2", "e4");
  ClickMove(game, "g1", "f3");
  ASSERT_EQ(game.lastPly(), 4);
  const DisplayBoard end = game.displayBoard();
  game.takeAnimation();

  game.replay(kBackOne);
  EXPECT_EQ(game.currentPly(), 3);
  EXPECT_FALSE(game.acceptsMoves()) << "the computer is to move in the shown position";
  EXPECT_FALSE(game.markerOnUser());
  EXPECT_EQ(At(game, "f3"), 2);
  EXPECT_FALSE(game.takeAnimation()) << "stepping back does not slide";
  game.press(Square("d2"));
  EXPECT_FALSE(game.selected().valid());

  game.replay(kToStart);
  EXPECT_EQ(game.currentPly(), 0);
  EXPECT_EQ(game.displayBoard(), DisplayOf(StartBoard(true), true));
  EXPECT_FALSE(game.lastFrom().valid());
  game.replay(kBackOne);
  EXPECT_EQ(game.currentPly(), 0);

  game.replay(kForwardOne);
  EXPECT_EQ(game.currentPly(), 1);
  EXPECT_EQ(game.lastFrom(), Square("e2"));
  EXPECT_EQ(game.lastTo(), Square("e4"));
  ASSERT_TRUE(game.takeAnimation()) << "stepping forward slides";

  game.replay(kToEnd);
  EXPECT_EQ(game.currentPly(), 4);
  EXPECT_EQ(game.displayBoard(), end);
  EXPECT_TRUE(game.acceptsMoves());

  // The engine moves from a replayed position; the later plies are dropped.
  game.replay(kBackOne);
  ASSERT_EQ(game.currentPly(), 3);
  const int movesBefore = game.engine().moveCount();
  game.replay(kEngineMoves);
  EXPECT_EQ(game.currentPly(), 4);
  EXPECT_EQ(game.lastPly(), 4);
  EXPECT_TRUE(game.acceptsMoves());
  EXPECT_EQ(game.engine().moveCount(), movesBefore + 1) << "the move count is never lowered by a replay";
  // On the user's turn the engine button does nothing.
  game.replay(kEngineMoves);
  EXPECT_EQ(game.lastPly(), 4);

  // A move made at a replayed ply becomes the end of the game.
  game.replay(kBackOne);
  game.replay(kBackOne);
  ASSERT_EQ(game.currentPly(), 2);
  ClickMove(game, "d2", "d4");
  EXPECT_EQ(game.currentPly(), 4);
  EXPECT_EQ(game.lastPly(), 4);
  EXPECT_EQ(At(game, "d2"), 0);
  EXPECT_EQ(At(game, "f3"), 0);
}

// With the user as Black the user's pieces are the black ones; a castling marks the king's
// squares and slides both the king and the rook.
TEST(RuvikGame, ACastlingAsBlackMarksTheKingAndSlidesKingAndRook) {
  shell::RandomSource random(5);
  RuvikGame game(random);
  game.newGame(false);
  // Black's king side cleared: the user's king on engine (4, 1), rook on (1, 1).
  const ChessBoard castleReady = Board(kCastleReadyAsBlack);
  game.startFrom(castleReady, {}, true);
  // What the board shows while the engine thinks about its answer.
  DisplayBoard shown{};
  DisplaySquare from, to;
  game.setThinkingHooks(
      [&] {
        shown = game.displayBoard();
        from = game.lastFrom();
        to = game.lastTo();
      },
      [] {});
  ClickMove(game, "e8", "g8");
  EXPECT_EQ(CodeAt(shown, Square("g8")), 12);
  EXPECT_EQ(CodeAt(shown, Square("f8")), 10);
  EXPECT_EQ(from, Square("e8"));
  EXPECT_EQ(to, Square("g8"));
  const std::vector<PieceSlide> slides = SlidesBetween(DisplayOf(castleReady, false), shown);
  ASSERT_EQ(slides.size(), 2u);
  EXPECT_EQ(slides[0].code, 12);
  EXPECT_EQ(slides[0].from, Square("e8"));
  EXPECT_EQ(slides[0].to, Square("g8"));
  EXPECT_EQ(slides[1].code, 10);
  EXPECT_EQ(slides[1].from, Square("h8"));
  EXPECT_EQ(slides[1].to, Square("f8"));
}

// The history keeps plies 0 to 500; a longer game writes nothing past them and plays on.
TEST(RuvikGame, AGameLongerThanTheHistoryKeepsPlaying) {
  shell::RandomSource random(9);
  RuvikGame game(random);
  game.startFrom(Board(kKingShuttle), AllMoved(), true);
  for (int round = 0; round < 140; ++round) {
    ClickMove(game, "c1", "d1");
    ClickMove(game, "d1", "c1");
    ASSERT_TRUE(game.acceptsMoves()) << "round " << round;
  }
  EXPECT_EQ(game.engine().moveCount(), 560);
  EXPECT_EQ(game.currentPly(), kLastHistoryPly);
  EXPECT_EQ(game.lastPly(), kLastHistoryPly);
  game.replay(kToStart);
  EXPECT_EQ(game.currentPly(), 0);
  game.replay(kToEnd);
  EXPECT_EQ(game.currentPly(), kLastHistoryPly);
}

TEST(RuvikSlide, StepsFollowTheDistanceAndTheKnightsLegsEndTogether) {
  struct Case {
    int dCols, dRows;
    bool knight;
    SlideStep step;
  };
  const Case cases[] = {
      {0, -1, false, {0, -4}},  {1, 1, false, {4, 4}},   {0, 2, false, {0, 8}},   {-7, 0, false, {-13, 0}},
      {7, -7, false, {13, -13}}, {1, -2, true, {4, -8}}, {-2, 1, true, {-8, 4}}, {3, 0, false, {9, 0}},
  };
  for (const Case& c : cases) {
    const SlideStep s = SlideStepFor(c.dCols, c.dRows, c.knight);
    EXPECT_EQ(std::pair(s.x, s.y), std::pair(c.step.x, c.step.y)) << c.dCols << "," << c.dRows;
  }
  const std::vector<BoardPoint> knight = SlideFrames({16, 98}, {57, 16}, SlideStepFor(1, -2, true));
  ASSERT_FALSE(knight.empty());
  EXPECT_EQ(knight.back(), (BoardPoint{57, 16}));
  // Both legs reach the destination on the last frame or the one before it.
  EXPECT_GE(knight[knight.size() - 2].x, 56);
  EXPECT_LE(knight[knight.size() - 2].y, 20);
  EXPECT_TRUE(SlideFrames({16, 16}, {16, 16}, {8, 8}).empty());
  EXPECT_TRUE(SlideFrames({16, 16}, {57, 16}, {-8, 0}).empty()) << "a step away from the target never ends";
}

}  // namespace
}  // namespace ruvik
