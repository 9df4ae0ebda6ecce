// Omble Chess played through its game against the companion library's routines: moves by
// clicks and drags, castling and promotion, the engine's answers and the lines it must not
// play, the buttons under the board, the engine made to move or given up on, and closing
// while it thinks.
#include "games/board/omble/omble_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/board/omble/omble_commands.h"
#include "games/board/omble_test_engines.h"

namespace omblechess {
namespace {

using shell::MessageEffect;
using test::At;
using test::Fen;

// Six plies after which White, the user here, has Qxf7 mate: the bishop on c4 guards f7, so the
// king cannot take the queen.
constexpr const char* kScholarsSetUp = "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tBc4\tNc6\r\n3.\tQh5\tNf6\r\n";
constexpr const char* kNinePlies =
    "\tWhite(You)\tBlack\r\n1.\te4\te5\r\n2.\tNf3\tNc6\r\n3.\tBc4\tBc5\r\n4.\tc3\tNf6\r\n5.\td4\t\r\n";

// Runs a game against the linked engine without a window. Presses, releases and buttons leave the
// engine's turn as pending work, and a test has to call runEngineWork() before it looks for an
// answer.
class OmbleGameTest : public ::testing::Test {
 protected:
  OmbleGameTest() {
    // Lines the engine emits reach the game through this connection, so it is made before the
    // first command is sent.
    engine.listen(game);
    // Nothing is drawn; the animator counts its calls, which tells a sliding move from a dropped
    // one.
    game.setAnimator([this](const EnginePosition&, const EngineMove&) { ++slides; });
    game.setExitPendingFlag(&exitPending);
    omble_UserPrompt("sd 0\n");
    game.SetSkillLevel(0);  // quick answers: the engine looks two plies deep
    game.NewGameAs(true);
    // Forgets the commands of the set-up, so that prompts.front() and sent() speak of what the
    // test itself caused.
    engine.clear();
  }

  // As the window does: the engine works after each press and release.
  void click(const char* square) {
    // On the second click of a move the press already plays it, so the engine has answered before
    // the release arrives on a changed board.
    game.press(At(square));
    game.runEngineWork();
    game.release(At(square));
    game.runEngineWork();
  }
  void clickMove(const char* from, const char* to) {
    click(from);
    click(to);
  }
  // The engine gets no turn between press and release, because the press picks the piece up and
  // the release plays the move.
  void drag(const char* from, const char* to) {
    game.press(At(from));
    game.release(At(to));
    game.runEngineWork();
  }
  int at(const char* square) const { return PieceAt(game.position(), At(square)); }
  // The callback takes the place of the file dialog and its reading; returning no value would mean
  // that no text was had.
  shell::Effects load(const std::string& text) {
    return game.LoadChessGame([text]() -> std::optional<std::string> { return text; });
  }
  // The place of the first command that begins with the given text. When there is none the result
  // is prompts.size(), and prompts.at() with it throws instead of reading past the end.
  std::size_t indexOf(const std::string& start) const {
    for (std::size_t i = 0; i < engine.prompts.size(); ++i)
      if (engine.prompts[i].rfind(start, 0) == 0) return i;
    return engine.prompts.size();
  }

  // Declared before the game, which is built on a reference to it; members are destroyed in
  // reverse order, so the engine also outlives the game.
  test::LinkedEngine engine;
  OmbleGame game{engine};
  // The game holds a pointer to this flag, raises it when asked to exit during a search and has
  // lowered it again when that search is over.
  bool exitPending = false;
  int slides = 0;
};

TEST_F(OmbleGameTest, TheUserMovesByClicksAndDragsAndTheEngineAnswers) {
  EXPECT_EQ(game.status(), "Move: none");
  EXPECT_EQ(game.buttonsShown(), ButtonsShown::kReplay);
  EXPECT_TRUE(game.userToMove());

  clickMove("e2", "e4");
  ASSERT_EQ(game.recordedPlies(), 2) << "the engine answered inside the call";
  EXPECT_EQ(game.MoveTextOfPly(1), "e4");
  EXPECT_EQ(engine.prompts.front(), "e4") << "the move goes to the engine as the list records it";
  EXPECT_EQ(slides, 2) << "a move by two clicks slides, and so does the engine's";
  EXPECT_FALSE(game.thinking());
  EXPECT_TRUE(game.userToMove());
  // rfind with position 0 is a test for a prefix: the status may go on after the move, as with "
  // checkmate".
  EXPECT_EQ(game.status().rfind("Move: " + game.MoveTextOfPly(2), 0), 0u);
  // The marks show the engine's move: its emptied origin and its target. The release of the
  // second click selected nothing.
  EXPECT_TRUE(IsBlackPiece(PieceAt(game.position(), game.lastTarget())));
  ASSERT_TRUE(game.selected().valid());
  EXPECT_EQ(PieceAt(game.position(), game.selected()), 0);

  drag("g1", "f3");
  ASSERT_EQ(game.recordedPlies(), 4);
  EXPECT_EQ(game.MoveTextOfPly(3), "Nf3");
  // The count was 2 before the drag; the engine's answer adds the one slide, the dropped knight
  // none.
  EXPECT_EQ(slides, 3) << "a dropped piece does not slide";
  EXPECT_EQ(at("f3"), 2);

  // A target the selected piece cannot reach keeps the selection; the engine's pieces cannot
  // be picked up; a right press drops the selection.
  click("d1");
  click("d5");
  EXPECT_EQ(game.selected(), At("d1"));
  EXPECT_EQ(game.recordedPlies(), 4);
  game.cancelSelection();
  EXPECT_FALSE(game.selected().valid());
  click("a7");
  EXPECT_FALSE(game.selected().valid());
  EXPECT_EQ(game.draggedPiece(), 0);
}

// Castling is entered as a king's move of two squares and recorded as O-O, and it depends on the
// rights in the position and not on the placing of the pieces alone.
TEST_F(OmbleGameTest, TheKingCastlesWhenDraggedTwoSquaresWithItsRight) {
  game.startFrom(Fen("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1"), true);
  drag("e1", "g1");
  ASSERT_GE(game.recordedPlies(), 1);
  EXPECT_EQ(game.MoveTextOfPly(1), "O-O");
  EXPECT_EQ(at("g1"), kWhiteKing);
  // The engine has answered by now, but its rooks and king are shut in behind their own pawns, so
  // g1 and f1 are as castling left them.
  EXPECT_EQ(at("f1"), 4);
  // The engine did not play its way to this position, so it is told of it before the move. Both
  // commands travel in one prompt, and movenumber carries the ply count: 0 here, 2 in the test
  // that goes back two plies.
  EXPECT_EQ(engine.prompts.at(indexOf("setboard")), "setboard r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1\nmovenumber 0");
  EXPECT_LT(indexOf("setboard"), indexOf("O-O"));

  // The same pieces with the rights of Black alone: the king's two-square move is refused and, as
  // with other unreachable targets, the king stays selected.
  game.startFrom(Fen("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w kq - 0 1"), true);
  drag("e1", "g1");
  EXPECT_EQ(game.recordedPlies(), 0) << "no castling without the right";
  EXPECT_EQ(game.selected(), At("e1"));
  EXPECT_EQ(at("e1"), kWhiteKing);
}

TEST_F(OmbleGameTest, APawnReachingTheLastRankBecomesThePieceChosen) {
  game.startFrom(Fen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"), true);
  clickMove("a7", "a8");
  ASSERT_GE(game.recordedPlies(), 1);
  // The plus sign is part of the recorded text: the new queen attacks e8 along the empty last
  // rank.
  EXPECT_EQ(game.MoveTextOfPly(1), "a8=Q+") << "a queen unless another is chosen";

  // The argument is a place in a list of choices and not a piece code: 0 gives the knight, whose
  // code is 2, and 2 gives the rook. The choice outlasts startFrom(), so it can be made before the
  // position is set up.
  game.setPromotion(0);
  EXPECT_EQ(game.promotionPiece(), 2);
  game.startFrom(Fen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1"), true);
  drag("a7", "a8");
  ASSERT_GE(game.recordedPlies(), 1);
  // No plus sign this time, since a knight on a8 does not attack e8.
  EXPECT_EQ(game.MoveTextOfPly(1), "a8=N");

  // As Black the pawn becomes a black piece.
  game.setPromotion(2);
  game.startFrom(Fen("4k3/8/8/8/8/8/p7/4K3 b - - 0 1"), false);
  drag("a2", "a1");
  ASSERT_GE(game.recordedPlies(), 1);
  // The rook on a1 checks the king on e1 along the first rank.
  EXPECT_EQ(game.MoveTextOfPly(1), "a1=R+");
}

TEST_F(OmbleGameTest, AsBlackTheBoardTurnsAndTheEngineOpens) {
  game.NewGameAs(false);
  EXPECT_TRUE(game.flipped());
  // A new game as Black leaves the opening move as pending work; no ply is recorded until
  // runEngineWork() is called.
  EXPECT_TRUE(game.hasEngineWork());
  game.runEngineWork();
  EXPECT_TRUE(engine.sent("go"));
  ASSERT_EQ(game.recordedPlies(), 1);
  EXPECT_TRUE(game.userToMove());
  // No first move of White can stop e7-e5, so the test holds whatever the engine opens with. The
  // three plies are its opening, this move and its answer.
  drag("e7", "e5");
  EXPECT_EQ(game.recordedPlies(), 3);
}

TEST_F(OmbleGameTest, MatingTheEngineEndsTheGameWithoutAskingItAnything) {
  ASSERT_EQ(load(kScholarsSetUp), (shell::Effects{MessageEffect("Game loaded!")}));
  ASSERT_EQ(game.recordedPlies(), 6);
  // Loading may have sent commands of its own; they are dropped so that the checks below see what
  // the mating move sends.
  engine.clear();
  clickMove("h5", "f7");
  EXPECT_EQ(game.status(), "Move: Qxf7# checkmate");
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.thinking());
  EXPECT_FALSE(engine.sent("go"));
  // Neither a search nor the move itself goes to the engine once the game is over.
  EXPECT_FALSE(engine.sent("Qxf7"));
  EXPECT_EQ(game.markedKing(), At("e8"));
  EXPECT_TRUE(game.mateShown());
  // The mating move may have left a mark, so the checks compare with this square rather than
  // expect no selection.
  const Square before = game.selected();
  click("e2");
  EXPECT_EQ(game.selected(), before) << "the board takes no clicks";
  game.cancelSelection();
  EXPECT_EQ(game.selected(), before);
  // A new game is accepted without a message and lifts the lock that the mate put on the board.
  EXPECT_TRUE(game.NewGameAs(true).empty());
  EXPECT_EQ(game.status(), "Move: none");
}

TEST_F(OmbleGameTest, StalemateAfterTheEnginesMoveEndsTheGame) {
  // After Qb3 the king on a1 is not attacked, but the queen covers a2 and b2 and the king on c2
  // covers b1 and b2, so White has no move.
  game.startFrom(Fen("8/8/8/8/8/3q4/2k5/K7 b - - 0 1"), true);
  engine.answer = [this](const std::string& command) {
    // The scripted line must fit the position to be played: Black is to move, and at ply 0 the
    // expected number is 0 / 2 + 1 = 1.
    if (command == "go") engine.emit("black(1): Qb3 \n");
  };
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  EXPECT_EQ(game.status(), "Move: Qb3 stalemate");
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.thinking());
  EXPECT_EQ(game.buttonsShown(), ButtonsShown::kReplay);
}

TEST_F(OmbleGameTest, ANewMoveAfterGoingBackDropsTheLaterOnesAndResynchronises) {
  clickMove("e2", "e4");
  clickMove("d2", "d4");
  ASSERT_EQ(game.recordedPlies(), 4);
  // Two steps back, over the engine's answer and the user's d4, bring White to move again at ply
  // 2.
  game.ButtonAction(kBackOne);
  game.ButtonAction(kBackOne);
  EXPECT_EQ(game.currentPly(), 2);
  EXPECT_EQ(game.recordedPlies(), 4) << "replaying keeps the list";
  // The engine still stands at ply 4, so the game remembers that it must send the position before
  // the next move.
  EXPECT_TRUE(game.positionChangedBehindEngine());
  engine.clear();
  clickMove("c2", "c4");
  // Four again, but not the same four: two kept plies, c4 and the engine's new answer.
  ASSERT_EQ(game.recordedPlies(), 4);
  EXPECT_EQ(game.MoveTextOfPly(3), "c4");
  // The position comes first and the move second; sent the other way round, c4 would meet the
  // board of the abandoned line.
  EXPECT_EQ(engine.prompts.at(0).rfind("setboard ", 0), 0u);
  EXPECT_NE(engine.prompts.at(0).find("\nmovenumber 2"), std::string::npos);
  EXPECT_EQ(engine.prompts.at(1), "c4");
}

TEST_F(OmbleGameTest, TheButtonsReplayTheGame) {
  clickMove("e2", "e4");
  clickMove("g1", "f3");
  // A copy, since the buttons below change the game's own position.
  const EnginePosition last = game.position();
  game.ButtonAction(kToStart);
  EXPECT_EQ(game.currentPly(), 0);
  EXPECT_EQ(game.status(), "Move: none");
  EXPECT_EQ(at("e2"), kWhitePawn);
  // The moves played above slid too; from here the count belongs to the replay.
  slides = 0;
  game.ButtonAction(kForwardOne);
  EXPECT_EQ(game.currentPly(), 1);
  EXPECT_EQ(game.status(), "Move: e4");
  EXPECT_EQ(slides, 1);
  // A replayed move is marked like a played one: the emptied square as the selection, the target
  // as the last target.
  EXPECT_EQ(game.selected(), At("e2"));
  EXPECT_EQ(game.lastTarget(), At("e4"));
  game.ButtonAction(kToEnd);
  EXPECT_EQ(game.currentPly(), 4);
  // The boards are copied to vectors because comparing the arrays themselves would compare
  // addresses.
  EXPECT_EQ(std::vector<std::uint8_t>(game.position().board, game.position().board + 81),
            std::vector<std::uint8_t>(last.board, last.board + 81));
  // Stepping on from the last ply does nothing. That the count is still 1 also shows that the jump
  // to the end did not slide.
  game.ButtonAction(kForwardOne);
  EXPECT_EQ(game.currentPly(), 4);
  EXPECT_EQ(slides, 1);
}

TEST_F(OmbleGameTest, TheEnginesMoveOnTheUsersTurnLeavesItsOwnSideWaitingForTheButton) {
  // The button lets the engine play whichever side is to move, here the user's White.
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  ASSERT_EQ(game.recordedPlies(), 1) << "the engine played White, the user's side";
  // Black, the engine's own side, is now to move, yet no search starts by itself: the user cannot
  // move and the engine waits for the button.
  EXPECT_FALSE(game.userToMove());
  EXPECT_FALSE(game.thinking());
  click("e7");
  EXPECT_EQ(game.recordedPlies(), 1) << "the engine's side is not the user's to move";
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  EXPECT_EQ(game.recordedPlies(), 2);
  EXPECT_TRUE(game.userToMove());
}

// A usable line has a colour, a number in brackets, a colon and a move. The colour may be
// capitalised, the line end may be missing, and the line may follow others, such as a complaint
// about an illegal move.
TEST(OmbleEngineLine, IsReadForItsColourNumberAndMove) {
  struct Case {
    const char* text;
    bool found, white;
    int number;
    const char* move;
  };
  // The rows that are not found lack one part each: the number, the move, digits in the brackets,
  // or a known colour. Their remaining columns are not compared.
  const Case cases[] = {
      {"white(12): Nf3 \n", true, true, 12, "Nf3"},   {"black(1): O-O \n", true, false, 1, "O-O"},
      {"White(3): e4", true, true, 3, "e4"},          {"Illegal move: e9\nblack(7): Qxh2+ \n", true, false, 7, "Qxh2+"},
      {"Illegal move: e9\n", false, false, 0, ""},     {"white(): e4 \n", false, false, 0, ""},
      {"white(1):  \n", false, false, 0, ""},         {"black(x): e5 \n", false, false, 0, ""},
      {"grey(2): e4 \n", false, false, 0, ""},        {"(2): e4 \n", false, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<EngineMoveLine> line = ReadEngineMoveLine(c.text);
    ASSERT_EQ(line.has_value(), c.found);
    if (!line) continue;
    EXPECT_EQ(line->white, c.white);
    EXPECT_EQ(line->number, c.number);
    EXPECT_EQ(line->move, c.move);
  }
}

TEST_F(OmbleGameTest, OnlyALineForTheExpectedMoveAndColourIsPlayed) {
  // Ply 9 expects Black's move number 5, as 9 / 2 + 1 = 5 with the half dropped. The lines below
  // miss that by colour, number or legality in turn.
  ASSERT_EQ(load(kNinePlies), (shell::Effects{MessageEffect("Game loaded!")}));
  ASSERT_EQ(game.currentPly(), 9);
  std::string reply;
  // The answer reads this variable when "go" arrives, so a new reply can be set without replacing
  // the callback.
  engine.answer = [&](const std::string& command) {
    if (command == "go") engine.emit(reply);
  };
  const auto engineMoves = [&](const std::string& line) {
    reply = line;
    game.ButtonAction(kEngineMoves);
    game.runEngineWork();
  };
  engineMoves("white(5): exd4 \n");
  EXPECT_EQ(game.recordedPlies(), 9) << "Black is to move";
  EXPECT_FALSE(game.thinking()) << "an engine that left without a move leaves the game idle";
  // The engine may have made a move on its own board that the game refused, so the two can no
  // longer be taken as equal.
  EXPECT_TRUE(game.positionChangedBehindEngine());
  engineMoves("black(4): exd4 \n");
  EXPECT_EQ(game.recordedPlies(), 9) << "move 5 is expected";
  // Colour and number are right here, so legality alone keeps the move out.
  engineMoves("black(5): Qh4xh8 \n");
  EXPECT_EQ(game.recordedPlies(), 9) << "a move that is not legal is not played";
  EXPECT_TRUE(game.positionChangedBehindEngine());
  engineMoves("Illegal move: exd4\n");
  EXPECT_EQ(game.recordedPlies(), 9);
  engineMoves("black(5): exd4 \n");
  ASSERT_EQ(game.recordedPlies(), 10);
  EXPECT_EQ(game.MoveTextOfPly(10), "exd4");
  // At ply 10 move 6 is expected: the same line again is not played.
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  EXPECT_EQ(game.recordedPlies(), 10);
}

// Pressing the button from inside the answer to "go" is what makes it fall within a search. The
// argument of SetSkillLevel counts from 0, so 4 is Level 5 and 14 is Level 15.
TEST_F(OmbleGameTest, MoveNowWorksAboveLevelTenOnceASearch) {
  engine.answer = [this](const std::string& command) {
    if (command != "go") return;
    game.ButtonAction(kMoveNow);
    game.ButtonAction(kMoveNow);
    engine.emit("white(1): e4 \n");
  };
  game.SetSkillLevel(4);
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  EXPECT_EQ(engine.forced, 0) << "Level 5 has no move-now";
  EXPECT_EQ(game.recordedPlies(), 1);

  // Back to ply 0, where the scripted white(1) line is again the expected one.
  game.NewGameAs(true);
  game.SetSkillLevel(14);
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  // Two presses in this search forced the engine once, and the earlier search added nothing to the
  // count.
  EXPECT_EQ(engine.forced, 1);
}

TEST_F(OmbleGameTest, WhileTheEngineThinksCommandsAreRefusedWithAMessage) {
  std::vector<shell::Effects> answers;
  bool shownWhileThinking = false;
  // The commands are given from within the engine's answer, while runEngineWork() is still on the
  // stack and the game counts as thinking.
  engine.answer = [&](const std::string& command) {
    if (command != "go") return;
    shownWhileThinking = game.buttonShown(kMoveNow) && !game.buttonShown(kToStart);
    // Starts as true so that the false checked below must have been written by the refused call.
    bool applied = true;
    answers.push_back(game.SetSkillLevel(3, &applied));
    EXPECT_FALSE(applied);
    answers.push_back(game.NewGameAs(false));
    answers.push_back(game.SaveChessGame([](const std::string&) { return true; }));
    answers.push_back(game.LoadChessGame([] { return std::optional<std::string>(kScholarsSetUp); }));
    engine.emit("white(1): d4 \n");
  };
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  EXPECT_TRUE(shownWhileThinking);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0], (shell::Effects{MessageEffect(kLevelRefusal)}));
  for (std::size_t i = 1; i < answers.size(); ++i) EXPECT_EQ(answers[i], (shell::Effects{MessageEffect(kThinkingRefusal)}));
  // The refused commands left no trace: the level is the fixture's, the one ply is the engine's
  // own d4, and the board was not turned for a game as Black.
  EXPECT_EQ(game.skillItem(), 0);
  EXPECT_EQ(game.recordedPlies(), 1);
  EXPECT_FALSE(game.flipped());
}

// An engine that never answers: after its time the window makes it move now, and when even
// that brings nothing it gives up, so that a new game, saving and loading work again; a late
// answer of the search given up on is not played.
TEST_F(OmbleGameTest, AnEngineThatStaysSilentIsMadeToMoveThenGivenUpOn) {
  shell::Effects saved, loaded;
  engine.answer = [&](const std::string& command) {
    if (command != "go") return;
    // The first call forces a move and keeps waiting; the second ends the thinking although the
    // engine has not returned yet.
    game.EngineSilent();
    EXPECT_EQ(engine.forced, 1);
    EXPECT_TRUE(game.thinking());
    game.EngineSilent();
    EXPECT_FALSE(game.thinking());
    EXPECT_TRUE(game.NewGameAs(true).empty());
    // Colour, number and move would all fit the new game at ply 0, so the line is turned away
    // because its search was given up, and not for its content.
    engine.emit("white(1): d4 \n");
    EXPECT_EQ(game.recordedPlies(), 0) << "the late answer is not played";
    // Loading comes first, because a save at ply 0 would be answered with "No moves to save!".
    loaded = load(kScholarsSetUp);
    saved = game.SaveChessGame([](const std::string&) { return true; });
  };
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  EXPECT_EQ(saved, (shell::Effects{MessageEffect("Game saved!")}));
  EXPECT_EQ(loaded, (shell::Effects{MessageEffect("Game loaded!")}));
  // The loaded game is still there after the abandoned search has returned, so its winding up does
  // not touch the new state.
  EXPECT_EQ(game.recordedPlies(), 6);
  EXPECT_FALSE(game.thinking());

  // An engine that returns without a word leaves the game idle at once.
  engine.answer = [](const std::string&) {};
  // From the start again, d4 replaces the six loaded plies, which leaves the one recorded below.
  game.ButtonAction(kToStart);
  clickMove("d2", "d4");
  EXPECT_FALSE(game.thinking());
  EXPECT_EQ(game.recordedPlies(), 1);
  EXPECT_TRUE(game.positionChangedBehindEngine()) << "the engine gets the position before its next move";
}

TEST_F(OmbleGameTest, ClosingWhileTheEngineThinksStopsItAndDropsItsMove) {
  engine.answer = [&](const std::string& command) {
    if (command != "go") return;
    // Closing during a search raises the flag and forces the engine to finish; the move it then
    // brings is dropped.
    game.exitGame();
    EXPECT_TRUE(exitPending);
    EXPECT_EQ(engine.forced, 1);
    engine.emit("white(1): e4 \n");
  };
  game.ButtonAction(kEngineMoves);
  game.runEngineWork();
  EXPECT_FALSE(exitPending);
  EXPECT_FALSE(game.thinking());
  EXPECT_EQ(game.recordedPlies(), 0);
  // The last thing the engine hears is the command that has it use little memory.
  EXPECT_EQ(engine.prompts.back(), kSmallMemoryCommand);
}

// Pins both ends of the three ranges of levels. The middle number of the skill command is the time
// in tenths of a second: 2 is captioned 0.2 sec, 5 is 0.5 sec and 100 is 10 sec. Captions count
// levels from 1, items from 0.
TEST(OmbleCommands, SkillAndUsageLines) {
  EXPECT_EQ(SkillCommand(0), "skill 20 2 1");
  EXPECT_EQ(SkillCommand(4), "skill 60 2 1");
  EXPECT_EQ(SkillCommand(5), "skill 60 5 1");
  EXPECT_EQ(SkillCommand(9), "skill 100 5 1");
  EXPECT_EQ(SkillCommand(10), "skill 100 10 1");
  EXPECT_EQ(SkillCommand(19), "skill 100 100 1");
  EXPECT_EQ(SkillCaption(0), "Level 1 - 0.2 sec");
  EXPECT_EQ(SkillCaption(9), "Level 10 - 0.5 sec");
  EXPECT_EQ(SkillCaption(10), "Level 11 - 1 sec");
  EXPECT_EQ(SkillCaption(19), "Level 20 - 10 sec");
  EXPECT_EQ(UsageCommand(0, 8), "mt = 1\nadaptive 1M 1M 4M 1M 1M\nphash 1M");
  EXPECT_EQ(UsageCommand(1, 1), "mt = 1\nadaptive 10M 4M 32M 1M 8M\nphash 8M");
  EXPECT_EQ(UsageCommand(2, 16), "mt = 16\nadaptive 80M 4M 256M 1M 64M\nphash 64M");
  // An item past the last one gives an empty text instead of a command.
  EXPECT_EQ(UsageCommand(3, 16), "");
}

}  // namespace
}  // namespace omblechess
