// A game of Tavrolin through its commands: new games and their alternating layouts, Continue,
// the user's clicks, the record with "Back up one move" and "Forward one move", the wins, the
// move limit and the draws by repetition and by a side that cannot move.
#include <gtest/gtest.h>

#include "games/board/tavrolin/tavrolin_rules.h"
#include "tavrolin_test_boards.h"

namespace tavrolin {
namespace {

using shell::CaptionEffect;
using shell::Effects;
using shell::WaitingSoundEffect;
using tavrolin_test::Picture;
using tavrolin_test::Rows;

// The effects are compared as whole lists, in order, so these constants must match exactly, down
// to the space at the end of the turn captions. A move that leaves the game open gives the click
// and the next turn, a win gives its caption and kOver without a click, and a draw reached by a
// move gives all three parts.
const shell::Effect kClick = WaitingSoundEffect(shell::SND_CLICK);
const shell::Effect kOver = WaitingSoundEffect(shell::SND_OVER);
const shell::Effect kWhiteToMove = CaptionEffect("White's turn ");
const shell::Effect kBlackToMove = CaptionEffect("Black's turn ");

TEST(TavrolinHistory, TheRecordTableHasAFixedSizeAndRefusesWritesPastIt) {
  MoveHistory history;
  // Index kMoveLimit is still valid, so the table has one row more than the game has moves, and
  // the next index is the first to be refused.
  EXPECT_TRUE(history.RecordHistory(kMoveLimit, 0, 3)) << "the last record";
  EXPECT_FALSE(history.RecordHistory(kMoveLimit + 1, 0, 3));
  EXPECT_FALSE(history.RecordHistory(-1, 0, 3));
  EXPECT_FALSE(history.RecordHistory(0, kRecordItems, 3)) << "a fourth capture has no room";
  EXPECT_EQ(history.HistoryItem(kMoveLimit + 1, 0), kNoItem);
  EXPECT_EQ(history.HistoryItem(0, 0), kNoItem) << "never stored";
  // The count is the highest written index plus one, hence 6 here although items 0 to 4 were never
  // stored.
  EXPECT_TRUE(history.RecordHistory(0, 5, 7));
  EXPECT_EQ(history.HistoryItem(0, 5), 7);
  EXPECT_EQ(history.record(0).count, 6);
  // Starting at item 0 has to drop everything after it, or a shorter record would keep captures of
  // the longer one it replaces.
  EXPECT_TRUE(history.RecordHistory(0, 0, 1)) << "item 0 starts the record anew";
  EXPECT_EQ(history.record(0).count, 1);
  EXPECT_EQ(history.HistoryItem(0, 5), kNoItem);
}

class TavrolinGameTest : public ::testing::Test {
 protected:
  // A game of two people, started on a board of n x n with `first` to move.
  void startTwoPeople(int n, int first) {
    // The new board must come before Continue, which starts play only while it is waiting. The
    // user is Black and the opponent a person, so both sides answer to clicks, and "you first"
    // means Black.
    game.NewTavrolinBoard(n);
    game.pressContinue({kBlack, true, first == kBlack ? hunt::kYouFirst : hunt::kOpponentFirst});
  }
  // The same from a position of the test's own.
  void startFrom(const std::vector<std::string>& rows, int first) {
    startTwoPeople(static_cast<int>(rows.size()), first);
    // Replaced only after the game has started, so the position is new while the move number is 0
    // and the record is empty. The side to move stays the one given in first.
    game.boardForTests() = Rows(rows);
  }
  // A click on board square (x, y), through the window's 11 x 11 grid.
  Effects click(int x, int y) {
    // A smaller board sits in the middle of the grid. For 9 x 9 the offset is (11 - 9) / 2 = 1, so
    // board square (3, 0) is grid cell (4, 1); for 11 x 11 it is 0.
    const int o = (kGrid - game.boardSize()) / 2;
    return game.ClickCell(x + o, y + o);
  }
  // Returns only what the second click brings. No piece may be selected beforehand, since a first
  // click on the selected piece would drop it and the second would then not move it.
  Effects move(Square from, Square to) {
    click(from.x, from.y);
    return click(to.x, to.y);
  }

  // Members are built in the order they are declared, so the random source has to stand before the
  // game that receives it.
  shell::RandomSource random{5};
  TavrolinGame game{random};
};

TEST_F(TavrolinGameTest, NewGamesAlternateTheElevenByElevenLayoutsWhateverTheSize) {
  EXPECT_TRUE(game.gameOver()) << "before the first game";
  EXPECT_EQ(game.NewTavrolinBoard(11), Effects{CaptionEffect("")});
  EXPECT_FALSE(game.gameOver());
  EXPECT_TRUE(game.continueShown());
  EXPECT_EQ(game.board(), StartBoard(11, 1)) << "the first game: the four distant defenders";
  game.NewTavrolinBoard(11);
  EXPECT_EQ(game.board(), StartBoard(11, 0)) << "the next: the 3 x 3 block";
  game.NewTavrolinBoard(9);
  // Both layout numbers give the same 9 x 9 board, so this line cannot show the turn of the
  // layouts; the 11 x 11 game after it does. The four games use layouts 1, 0, 1 and 0.
  EXPECT_EQ(game.board(), StartBoard(9, 1));
  game.NewTavrolinBoard(11);
  EXPECT_EQ(game.board(), StartBoard(11, 0)) << "a 9 x 9 game between turned the layout too";
}

TEST_F(TavrolinGameTest, ContinueReadsTheColourTheOpponentAndWhoGoesFirst) {
  struct Case {
    int userSide;
    bool human;
    int whoFirst;
    int firstSide;
  };
  // The columns are the user's side, whether the opponent is a person, who goes first, and the
  // side that must then start. The last row shows that "opponent first" names a side in the same
  // way when both are people.
  const Case cases[] = {
      {kWhite, false, hunt::kYouFirst, kWhite}, {kWhite, false, hunt::kOpponentFirst, kBlack},
      {kBlack, false, hunt::kYouFirst, kBlack}, {kBlack, false, hunt::kOpponentFirst, kWhite},
      {kBlack, true, hunt::kOpponentFirst, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.userSide << " " << c.human << " " << c.whoFirst);
    game.NewTavrolinBoard(9);
    EXPECT_FALSE(game.computerToMove()) << "nobody moves before Continue";
    const Effects shown = game.pressContinue({c.userSide, c.human, c.whoFirst});
    EXPECT_FALSE(game.continueShown());
    EXPECT_EQ(game.firstSide(), c.firstSide);
    EXPECT_TRUE(game.human(c.userSide));
    EXPECT_EQ(game.human(1 - c.userSide), c.human);
    // The computer is to move only when there is one and the starting side is not the user's.
    EXPECT_EQ(game.computerToMove(), !c.human && c.firstSide != c.userSide);
    EXPECT_EQ(shown, Effects{c.firstSide == kWhite ? kWhiteToMove : kBlackToMove});
    EXPECT_TRUE(game.pressContinue({c.userSide, c.human, c.whoFirst}).empty()) << "Continue is gone";
  }
  std::array<int, 2> seen{};
  // The fixture's fixed seed makes the 40 draws repeatable, and the test asks only that each side
  // starts at least once, not that they are even.
  for (int k = 0; k < 40; ++k) {
    game.NewTavrolinBoard(9);
    game.pressContinue({kBlack, false, hunt::kRandomFirst});
    ++seen[static_cast<std::size_t>(game.firstSide())];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(TavrolinGameTest, ClicksSelectMoveAndIgnoreWhatIsNoMove) {
  game.NewTavrolinBoard(9);
  EXPECT_TRUE(click(3, 0).empty()) << "before Continue";
  EXPECT_FALSE(game.selected());
  game.pressContinue({kBlack, true, hunt::kYouFirst});
  // Grid cell (0, 0) lies at (-1, -1) on a 9 x 9 board, so the click has to be dropped before it
  // is taken for a square.
  EXPECT_TRUE(game.ClickCell(0, 0).empty()) << "the hidden outer ring of the 11 x 11 grid";
  click(4, 2);
  EXPECT_FALSE(game.selected()) << "a white piece while Black is to move";
  click(3, 0);
  EXPECT_EQ(game.selected(), (Square{3, 0}));
  click(4, 0);
  EXPECT_EQ(game.selected(), (Square{3, 0})) << "another piece of one's own leaves the selection";
  // All three are tried with (3, 0) selected. The way along row 0 to the corner is clear, so only
  // the corner rule refuses it. A refused target keeps the selection, which is why the next click
  // on (3, 0) drops the piece instead of picking it up.
  for (const Square no : {Square{0, 0}, Square{2, 1}, Square{3, 4}}) click(no.x, no.y);
  EXPECT_EQ(game.moveNumber(), 0) << "a corner, off the lines, onto a piece";
  click(3, 0);
  EXPECT_FALSE(game.selected()) << "the selected piece again drops it";
  // This works because the selection has just been dropped: the first click selects (3, 0) afresh.
  EXPECT_EQ(move({3, 0}, {3, 3}), (Effects{kClick, kWhiteToMove}));
  EXPECT_EQ(game.moveNumber(), 1);
  EXPECT_EQ(game.board().CellAt(3, 3), kAttacker);
  EXPECT_EQ(move({4, 2}, {3, 2}), (Effects{kClick, kBlackToMove})) << "White's defender";
}

TEST_F(TavrolinGameTest, TheComputersSideIgnoresClicksAndMovesInTwoStepsTheChosenPieceShownFirst) {
  game.NewTavrolinBoard(9);
  game.pressContinue({kBlack, false, hunt::kOpponentFirst});
  ASSERT_TRUE(game.computerToMove());
  click(4, 2);
  EXPECT_FALSE(game.selected()) << "the user does not move White's pieces";
  const Board before = game.board();
  // The first step only chooses: it sets the selected piece and the pending target and returns no
  // effects. The second step plays the move, so a caller has to call twice for one move.
  EXPECT_TRUE(game.computerStep().empty());
  ASSERT_TRUE(game.selected());
  ASSERT_TRUE(game.pendingTarget());
  EXPECT_EQ(game.board(), before) << "only chosen so far";
  // Relies on the cell values of White's pieces being above zero.
  EXPECT_GT(before.CellAt(game.selected()->x, game.selected()->y), 0) << "a white piece";
  const Square chosen = *game.selected();
  click(3, 0);
  EXPECT_EQ(game.selected(), chosen) << "clicks wait while a move is pending";
  EXPECT_EQ(game.computerStep(), (Effects{kClick, kBlackToMove}));
  EXPECT_EQ(game.moveNumber(), 1);
  EXPECT_FALSE(game.computerToMove());
  EXPECT_TRUE(game.computerStep().empty()) << "the user's turn";
}

// A position where Black's move (3, 7) -> (3, 3) takes three defenders.
const std::vector<std::string> kThreeToTake = {".........", "...B.....", "...W.....", ".BW.WB...", ".........",
                                               ".........", ".........", "...B....K", "........."};

TEST_F(TavrolinGameTest, BackingUpPutsTheCapturedPiecesBackAndForwardTakesThemAgain) {
  startFrom(kThreeToTake, kBlack);
  const Board start = game.board();
  EXPECT_TRUE(game.backUpOneMove() == Effects{kBlackToMove}) << "nothing to take back at move 0";
  EXPECT_EQ(game.board(), start);
  move({3, 7}, {3, 3});
  const Board taken = game.board();
  EXPECT_EQ(taken.count(kDefender), 0);
  // A copy, so that it can be compared after the move has been taken back and replayed.
  const MoveRecord record = game.history().record(0);
  // A move fills four items, the start and target squares, and each capture adds three: 4 + 3 x 3
  // = 13, in items 0 to 12. Item 6 closes the first capture and holds the kind of piece, which is
  // what backing up needs to put it back.
  EXPECT_EQ(record.count, 13) << "the move and three captures";
  EXPECT_EQ(game.history().HistoryItem(0, 6), kDefender);
  EXPECT_EQ(game.history().HistoryItem(0, 13), kNoItem);
  EXPECT_EQ(game.history().HistoryItem(1, 0), kNoItem);

  EXPECT_EQ(game.backUpOneMove(), Effects{kBlackToMove});
  EXPECT_EQ(Picture(game.board()), Picture(start));
  EXPECT_EQ(game.moveNumber(), 0);
  // Backing up lowers the move number but not the redo limit, and the gap between them is what can
  // be replayed. With both at 1 again, Forward only repeats the caption.
  EXPECT_EQ(game.redoLimit(), 1) << "the move taken back can be replayed";
  EXPECT_EQ(game.forwardOneMove(), (Effects{kClick, kWhiteToMove}));
  EXPECT_EQ(game.board(), taken);
  EXPECT_EQ(game.history().record(0), record) << "the replay keeps its record";
  EXPECT_EQ(game.redoLimit(), 1);
  EXPECT_EQ(game.forwardOneMove(), Effects{kWhiteToMove}) << "nothing more to replay";
  EXPECT_EQ(game.moveNumber(), 1);
}

// The record is compared whole: after backing up two moves and playing another first move, a
// second move over the same squares that now takes nothing must not keep the old move's
// capture, or backing it up would put a defender back that was never taken.
TEST_F(TavrolinGameTest, AMoveOverTheSameSquaresWithOtherCapturesReplacesItsRecordWhole) {
  startFrom({".........", "......W..", ".........", ".........", "....K....", ".........", ".BW......", ".........",
             "...B....."},
            kWhite);
  // A move far from the trap, there only to make Black's capture the second record.
  move({6, 1}, {6, 2});  // White
  move({3, 8}, {3, 6});  // Black
  ASSERT_EQ(game.board().CellAt(2, 6), kEmpty) << "taken between (1, 6) and (3, 6)";
  EXPECT_EQ(game.history().record(1).count, 7);
  game.backUpOneMove();
  EXPECT_EQ(game.board().CellAt(2, 6), kDefender);
  game.backUpOneMove();
  EXPECT_EQ(game.moveNumber(), 0);
  move({2, 6}, {2, 5});  // another first move: the defender steps out of the trap
  // The new first move brings the limit down from 2 to 1. Otherwise Forward would play the old
  // capture on a board where the defender has already left.
  EXPECT_EQ(game.redoLimit(), 1);
  EXPECT_EQ(game.forwardOneMove(), Effects{kBlackToMove}) << "the old second move is no longer replayed";
  const Board afterFirst = game.board();
  move({3, 8}, {3, 6});  // the same squares as the old second move, taking nothing now
  // Four items for the move and none for captures, where the old record had 4 + 3 = 7.
  EXPECT_EQ(game.history().record(1).count, 4) << "the old capture is gone";
  game.backUpOneMove();
  EXPECT_EQ(Picture(game.board()), Picture(afterFirst)) << "no defender comes back to (2, 6)";
}

TEST_F(TavrolinGameTest, BackingUpAndPlayingADifferentMoveRestoresOnlyWhatTheNewMoveTook) {
  startFrom(kThreeToTake, kBlack);
  move({3, 7}, {3, 3});
  game.backUpOneMove();
  // Stops one square short of (3, 3), where it would have stood next to all three defenders.
  move({3, 7}, {3, 4});  // takes nothing
  EXPECT_EQ(game.board().count(kDefender), 3);
  EXPECT_EQ(game.history().record(0).count, 4);
  game.backUpOneMove();
  EXPECT_EQ(Picture(game.board()), kThreeToTake);
}

TEST_F(TavrolinGameTest, KingCapturedAndKingEscapedEndTheGameAndBackingUpReopensIt) {
  startFrom({".........", ".........", ".BK......", ".........", ".........", ".........", "...B.....", ".........",
             "........."},
            kBlack);
  // The king on (2, 2) is away from the throne, so the attacker on (1, 2) and the one arriving on
  // (3, 2) are enough.
  EXPECT_EQ(move({3, 6}, {3, 2}), (Effects{CaptionEffect("Black won"), kOver}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_TRUE(click(1, 2).empty());
  EXPECT_FALSE(game.selected()) << "clicks wait for a new game";
  EXPECT_EQ(game.backUpOneMove(), Effects{kBlackToMove});
  EXPECT_FALSE(game.gameOver());
  // The reopened game takes a different course: Black stops short, and the king goes up to (2, 0)
  // and along the row to the corner, with a move of Black's between.
  EXPECT_EQ(move({3, 6}, {3, 5}), (Effects{kClick, kWhiteToMove}));
  EXPECT_EQ(move({2, 2}, {2, 0}), (Effects{kClick, kBlackToMove}));
  move({3, 5}, {3, 4});
  EXPECT_EQ(move({2, 0}, {0, 0}), (Effects{CaptionEffect("White won"), kOver}));
  EXPECT_EQ(game.ShowTurn(), Effects{}) << "no turn once over";
}

// Each side's single piece goes round three squares of its own column, so that no move
// repeats the one four plies before; the king waits with both corners of his row open.
const std::vector<std::string> kRoundAndRound = {".........", ".......W.", ".........", ".........", ".........",
                                                 ".........", ".........", ".B.......", "....K...."};

// Even plies are Black's in column 1, odd ones White's in column 7. Black goes 7 to 6, 6 to 5,
// then 5 back to 7 at plies 0, 2 and 4, and starts again at ply 6. The round of six plies keeps
// the draw by repetition from ending the long game early.
Move RoundMove(int ply) {
  const int k = (ply / 2) % 3;
  const int x = ply % 2 == 0 ? 1 : 7, first = ply % 2 == 0 ? 7 : 1, step = ply % 2 == 0 ? -1 : 1;
  const int ys[3] = {first, first + step, first + 2 * step};
  return {{x, ys[k]}, {x, ys[(k + 1) % 3]}};
}

TEST_F(TavrolinGameTest, TheFourHundredNinetiethMoveEndsAnUndecidedGameUnlessItWins) {
  for (const bool winLast : {false, true}) {
    SCOPED_TRACE(winLast ? "the last move wins" : "undecided");
    startFrom(kRoundAndRound, kBlack);
    for (int ply = 0; ply < kMoveLimit - 1; ++ply) {
      // The last effect is the next turn's caption while the game is open; had it ended, kOver
      // would stand there.
      ASSERT_EQ(move(RoundMove(ply).from, RoundMove(ply).to).back(), ply % 2 == 0 ? kWhiteToMove : kBlackToMove)
          << "ply " << ply;
    }
    // With a limit of 490 the loop plays plies 0 to 488, which leaves ply 489, an odd one, to
    // White. The king can then run from (4, 8) to the corner, and the win must be reported instead
    // of the move limit.
    const Effects last = winLast ? move({4, 8}, {8, 8}) : move(RoundMove(kMoveLimit - 1).from, RoundMove(kMoveLimit - 1).to);
    EXPECT_EQ(last, winLast ? (Effects{CaptionEffect("White won"), kOver})
                            : (Effects{kClick, CaptionEffect("Stalemate, max moves"), kOver}));
    EXPECT_EQ(game.moveNumber(), kMoveLimit);
    EXPECT_TRUE(game.gameOver());
    // Item 0 is the column the piece left, 4 for the king and 7 for the defender, so the very last
    // move has been recorded too.
    EXPECT_EQ(game.history().HistoryItem(kMoveLimit - 1, 0), winLast ? 4 : 7);
    game.backUpOneMove();
    EXPECT_EQ(game.moveNumber(), kMoveLimit - 1);
    EXPECT_FALSE(game.gameOver());
  }
}

TEST_F(TavrolinGameTest, TwelveMovesGoingRoundInFoursEndInStalemate) {
  startFrom(kRoundAndRound, kBlack);
  // Both pieces step to and fro.
  for (int ply = 0; ply < 11; ++ply) {
    const int x = ply % 2 == 0 ? 1 : 7, y = ply % 2 == 0 ? 7 : 1, step = ply % 2 == 0 ? -1 : 1;
    // Each piece steps out and back, so the same four plies come round again: Black out, White
    // out, Black back, White back. Ply 11 would be White's third step back, and it is played after
    // the loop.
    const bool out = (ply / 2) % 2 == 0;
    const Square from{x, out ? y : y + step}, to{x, out ? y + step : y};
    // Two effects are the click and the turn caption. A draw would add a third, so this also shows
    // that the game does not stop before the twelfth move.
    ASSERT_EQ(move(from, to).size(), 2u) << "ply " << ply << ": the game goes on";
  }
  EXPECT_EQ(move({7, 2}, {7, 1}), (Effects{kClick, CaptionEffect("Stalemate"), kOver}));
  EXPECT_TRUE(game.gameOver());
}

TEST_F(TavrolinGameTest, ASideLeftWithoutAMoveEndsTheGameInStalemate) {
  // Black's one attacker is shut in by the corner and two defenders.
  startFrom({".........", "BW.......", "W........", ".........", "....K....", ".........", ".........", "......W..",
             "........."},
            kWhite);
  // The attacker on (0, 1) has defenders on (1, 1) and (0, 2) and may not enter the corner.
  // White's move elsewhere only passes the turn, and Black is found to have no move as soon as it
  // is played, hence the click before the caption.
  EXPECT_EQ(move({6, 7}, {6, 6}), (Effects{kClick, CaptionEffect("Stalemate"), kOver}));
  EXPECT_TRUE(game.gameOver());
  // The computer finding no move ends the game the same way.
  game.NewTavrolinBoard(9);
  game.pressContinue({kBlack, false, hunt::kOpponentFirst});
  // White has only the king, shut into the corner by two attackers. The position is set after
  // Continue, so the lack of a move is noticed in computerStep itself: nothing was played and
  // there is no click.
  game.boardForTests() = Rows({"KB.......", "B........", ".........", ".........", ".........", ".........",
                               ".........", ".........", "........."});
  ASSERT_TRUE(game.computerToMove());
  EXPECT_EQ(game.computerStep(), (Effects{CaptionEffect("Stalemate"), kOver}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.selected());
}

}  // namespace
}  // namespace tavrolin
