// Reversi's board, computer player and game: legal moves and flips on small boards, passes and
// the end by the counts, a corner taken, the exact endgame against trying every line, the
// board left as it was, and a search that stops when told to.
#include "games/lineup/reversi/reversi_player.h"
#include "games/lineup/reversi/reversi_rules.h"
#include "reversi_test_boards.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace reversi {
using reversi_test::BoardOf;
using reversi_test::BruteForceResult;
using reversi_test::RowsOf;

namespace {

// Black's move on (4, 4) encloses discs up, right, down-right and up-left; on its left lies
// its own disc, and the White column below it runs to the edge unenclosed.
constexpr const char* kStar =
    "........ .B.B.... ..WW.... ..B.WB.. ...WW... ...W.B.. ...W.... ...W....";

// After White's (3, 1) Black still has a disc but no move, while White has one.
constexpr const char* kPassAhead =
    "WB...... ........ ........ ........ ........ ........ ........ ......BW";

// Both boards are drawn as BoardOf reads them. The second is compared as text with what RowsOf
// returns, so it needs a single space between rows and none at the end.
struct MoveCase {
  const char* name;
  const char* before;
  int side;
  Square move;
  const char* after;  // nullptr: not legal
};

TEST(ReversiBoard, LegalMovesTurnEveryEnclosedLineAndNothingElse) {
  // Named so that the pointer from c_str() stays valid while the cases are used. White holds (4,
  // 4) and (5, 5) here, so Black's (4, 3) encloses (4, 4) against (4, 5).
  const std::string start = "........ ........ ........ ...WB... ...BW... ........ ........ ........";
  const MoveCase cases[] = {
      {"one line at the start", start.c_str(), kBlack, {4, 3},
       "........ ........ ...B.... ...BB... ...BW... ........ ........ ........"},
      {"four lines at once, not the own neighbour nor the open run", kStar, kBlack, {4, 4},
       "........ .B.B.... ..BB.... ..BBBB.. ...WB... ...W.B.. ...W.... ...W...."},
      {"along the top edge", kPassAhead, kWhite, {3, 1},
       "WWW..... ........ ........ ........ ........ ........ ........ ......BW"},
      {"an occupied square", kStar, kBlack, {3, 4}, nullptr},
      {"nothing to enclose", kStar, kBlack, {8, 1}, nullptr},
      {"the own disc met at once", kStar, kWhite, {2, 4}, nullptr},
      {"a run reaching the edge", kStar, kBlack, {4, 1}, nullptr},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReversiBoard board = BoardOf(c.before);
    // Legality is asked before the move is made, since making it changes the board the question is
    // about.
    EXPECT_EQ(board.IsLegalMove(c.side, c.move.column, c.move.row), c.after != nullptr);
    if (!c.after) continue;
    // Counts from before the move. On kStar Black has 5 discs and White 8; the move on (4, 4)
    // turns 4, so Black ends with 5 + 4 + 1 = 10 and White with 8 - 4 = 4.
    const int mover = board.Count(c.side), other = board.Count(Opponent(c.side));
    const int flipped = board.ApplyReversiMove(c.side, c.move.column, c.move.row);
    EXPECT_EQ(RowsOf(board), c.after);
    EXPECT_EQ(board.Count(c.side), mover + flipped + 1);
    EXPECT_EQ(board.Count(Opponent(c.side)), other - flipped);
    EXPECT_EQ(board.Last(), c.move);
  }
  // The loop only checks that the returned number agrees with the counts; this pins the number
  // itself, one disc in each of four directions.
  EXPECT_EQ(BoardOf(kStar).ApplyReversiMove(kBlack, 4, 4), 4);
}

TEST(ReversiBoard, ListsMovesColumnByColumn) {
  ReversiBoard board;
  board.SetStart(true);
  const MoveList black = board.ListMoves(kBlack);
  ASSERT_EQ(black.count, 4);
  // The order is by column, then by row within it: (3, 4) comes before (4, 3), where a walk along
  // the rows would give the reverse. The window tests index into this list to pick the squares
  // they click.
  const Square expected[] = {{3, 4}, {4, 3}, {5, 6}, {6, 5}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(black.moves[i], expected[i]) << i;
  // The other start swaps the colours of the four middle discs, so the counts stay two and two.
  board.SetStart(false);
  EXPECT_EQ(board.At(4, 4), kBlack);
  EXPECT_EQ(board.WhiteCount(), 2);
  EXPECT_EQ(board.BlackCount(), 2);
}

TEST(ReversiPlayer, AFinishedGameScoresForTheSideAheadAndTheCountsAtTheEnd) {
  struct EndCase {
    const char* rows;
    int forBlack;
  };
  // BoardOf skips characters that draw no square, so the spaces between rows can be left out. The
  // strings are named because the cases hold pointers into them.
  const std::string full32 = std::string(32, 'B') + std::string(32, 'W');
  const std::string full40 = std::string(40, 'B') + std::string(24, 'W');
  // The last board is finished with 62 squares empty: with no Black disc to enclose, neither side
  // can move. The end is therefore decided by the lack of moves and not by a full board.
  const EndCase cases[] = {
      {full40.c_str(), kGameOverScore},
      {full32.c_str(), 0},
      {"W....... ........ ........ ........ ........ ........ ........ .......W", -kGameOverScore},
  };
  for (const EndCase& c : cases) {
    const ReversiBoard board = BoardOf(c.rows);
    EXPECT_EQ(EvaluateReversi(board, kBlack), c.forBlack) << c.rows;
    EXPECT_EQ(EvaluateReversi(board, kWhite), -c.forBlack) << c.rows;
  }
  // The evaluation says only who is ahead at the end; the margin comes from here, 40 - 24 = 16
  // seen from Black and the negative seen from White.
  EXPECT_EQ(DiscDifference(BoardOf(full40), kBlack), 16);
  EXPECT_EQ(DiscDifference(BoardOf(full40), kWhite), -16);
}

TEST(ReversiPlayer, EvaluatesMobilityAndTheSquaresOfTheDiscs) {
  // The two views are stored apart because they need not be opposites. In the corner case White's
  // view is 18 - 28 - 30 - 15 = -55 and Black's is 195, since Black's corner move weighs 168 for
  // Black but 28 against it when White asks.
  struct EvalCase {
    const char* name;
    const char* rows;
    int forWhite;
    int forBlack;
  };
  const EvalCase cases[] = {
      // White's edge disc beside the empty corner -30, Black's edge disc 15, one move each,
      // Black's the corner (168 for the side it belongs to, 28 for the other).
      {"beside a corner", ".WB..... ........ ........ ........ ........ ........ ........ ........", 18 - 28 - 30 - 15,
       -(18 - 168 - 30 - 15)},
      // Inner discs: -(e + 3) x 61 empty squares / 20, halves to even: -30.5 gives -30.
      {"inner squares", "........ ........ ........ ...WBB.. ........ ........ ........ ........", -30 + 27 + 30,
       -(-30 + 27 + 30)},
  };
  for (const EvalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ReversiBoard board = BoardOf(c.rows);
    EXPECT_EQ(EvaluateReversi(board, kWhite), c.forWhite);
    EXPECT_EQ(EvaluateReversi(board, kBlack), c.forBlack);
  }
}

TEST(ReversiPlayer, SearchesExactlyOnceFewerThanTwiceItsDepthAreEmpty) {
  struct PlanCase {
    int level;
    int empties;
    bool exact;
  };
  // Each pair stands on the two sides of the switch for one level. Level 3 still searches by depth
  // with 8 empty squares and plays exactly with 7, so twice its depth is 8.
  const PlanCase cases[] = {{1, 2, false}, {1, 1, true}, {2, 4, false}, {2, 3, true},
                            {3, 8, false}, {3, 7, true}, {4, 12, false}, {4, 11, true}};
  for (const PlanCase& c : cases) {
    // Levels count from 1 and the table of depths from 0.
    const SearchPlan plan = PlanSearch(kLevelDepths[c.level - 1], c.empties);
    EXPECT_EQ(plan.exact, c.exact) << c.level << " " << c.empties;
    EXPECT_EQ(plan.depth, c.exact ? kExactDepth : kLevelDepths[c.level - 1]);
  }
}

TEST(ReversiPlayer, TakesAFreeCornerFromLevelTwoOn) {
  // On the first board (1, 1) turns the diagonal (2, 2), (3, 3), (4, 4) against Black's (5, 5). On
  // the second (8, 8) turns the five White discs along the bottom row against Black's (2, 8).
  const struct {
    const char* rows;
    Square corner;
  } cases[] = {
      {"........ .W...... ..WB.... ..WWB... ...WB... ........ ........ ........", {1, 1}},
      {"........ ........ ........ ...WB... ...BW... ........ ........ .BWWWWW.", {8, 8}},
  };
  for (const auto& c : cases) {
    for (int level = 2; level <= 4; ++level) {
      SCOPED_TRACE(level);
      ReversiBoard board = BoardOf(c.rows);
      // ChooseMove is handed the caller's own board, so a copy is kept to show that the search put
      // back what it tried.
      const ReversiBoard before = board;
      ReversiPlayer player;
      EXPECT_EQ(player.ChooseMove(board, kBlack, kLevelDepths[level - 1]), c.corner) << c.rows;
      EXPECT_EQ(board, before) << "the board and its counts restored";
      // The boards have 56 and 54 empty squares, far above the 11 at which even level 4 turns
      // exact, so the corner is found by the evaluating search.
      EXPECT_FALSE(player.ExactMode());
    }
  }
}

// Positions with `empties` empty squares from a game of random moves, the side to move first.
struct Endgame {
  ReversiBoard board;
  int side;
};
Endgame RandomEndgame(std::uint32_t seed, int empties) {
  shell::RandomSource random(seed);
  ReversiBoard board;
  board.SetStart(true);
  int side = kBlack;
  // Plays random legal moves until the wanted number of squares is left. The same seed gives the
  // same position, so a failure can be repeated.
  while (board.Empties() > empties) {
    MoveList moves = board.ListMoves(side);
    if (moves.count == 0) {
      // Neither side can move, so the game ended early, possibly with more empty squares than
      // asked for.
      if (!board.HasLegalMove(Opponent(side))) break;
      side = Opponent(side);
      continue;
    }
    const Square move = moves.moves[random.below(moves.count)];
    board.ApplyReversiMove(side, move.column, move.row);
    side = Opponent(side);
  }
  // The last move may have left the next side without one. If the other side has none either, the
  // result is a finished game, which the caller has to check for.
  if (!board.HasLegalMove(side)) side = Opponent(side);
  return {board, side};
}

TEST(ReversiPlayer, ItsExactEndgameFindsWhatTryingEveryLineFinds) {
  int searched = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    // Seeds 3, 6, 9 and 12 give eight empty squares, the others seven. Both are below the 12 at
    // which level 4 stops searching exactly.
    Endgame game = RandomEndgame(seed, seed % 3 == 0 ? 8 : 7);
    if (!game.board.HasLegalMove(game.side)) continue;
    SCOPED_TRACE(RowsOf(game.board));
    const ReversiBoard before = game.board;
    // The reference result is the disc difference for the side to move. It is worked out on copies
    // and leaves the position alone.
    const int best = BruteForceResult(game.board, game.side);
    ReversiPlayer player;
    const Square move = player.ChooseMove(game.board, game.side, kLevelDepths[3]);
    ASSERT_TRUE(move.isSet());
    EXPECT_TRUE(player.ExactMode());
    EXPECT_EQ(player.BestScore(), best);
    ReversiBoard after = before;
    after.ApplyReversiMove(game.side, move.column, move.row);
    // Several moves may share the best result, so the move is judged by what it leads to and not
    // by its square. The sign turns because the opponent moves next and the result is given from
    // its side.
    EXPECT_EQ(-BruteForceResult(after, Opponent(game.side)), best) << "the move chosen reaches it";
    EXPECT_EQ(game.board, before);
    ++searched;
  }
  // Finished positions are skipped above; without this floor the test could pass having compared
  // hardly anything.
  EXPECT_GE(searched, 8);
}

TEST(ReversiPlayer, StopsWhenToldAndPlaysNothing) {
  ReversiBoard board;
  board.SetStart(true);
  bool stop = false;
  int yields = 0;
  lineup::SearchHooks hooks;
  // The search gets the flag's address, so a change made inside yield reaches it while it runs.
  hooks.stop = &stop;
  hooks.yield = [&] {
    // The stop comes at the third yield, when the search is already under way, and not before it
    // starts.
    if (++yields == 3) stop = true;
  };
  ReversiPlayer player;
  EXPECT_FALSE(player.ChooseMove(board, kBlack, kLevelDepths[3], hooks).isSet());
  // Under ten nodes shows that the search asks often and gives up soon after being told.
  EXPECT_LT(player.Nodes(), 10u);
  ReversiBoard fresh;
  fresh.SetStart(true);
  // Giving up halfway must still take back the moves tried so far.
  EXPECT_EQ(board, fresh);
}

TEST(ReversiPlayer, ASideWithoutAMoveGetsNone) {
  ReversiBoard board = BoardOf(kPassAhead);
  // White's move turns (2, 1) and leaves Black one disc at (7, 8). The White disc beside it stands
  // in the corner, with no square beyond it to enclose from.
  board.ApplyReversiMove(kWhite, 3, 1);
  ReversiPlayer player;
  EXPECT_FALSE(player.ChooseMove(board, kBlack, kLevelDepths[2]).isSet());
}

// --- the game as the window plays it

ReversiGame StartedGame(FirstSide first, int opponent) {
  ReversiGame game;
  shell::RandomSource random(5);
  game.ResetReversi(random);
  // The choices are made between the reset and Continue, the stretch in which the game reports its
  // options as enabled.
  game.first = first;
  game.OpponentChoice = opponent;
  game.Continue(random);
  game.HandOverTurn();
  return game;
}

TEST(ReversiGame, ContinueHandsTheFirstTurnAsChosen) {
  const ReversiGame white = StartedGame(FirstSide::White, kFirstLevelChoice);
  EXPECT_EQ(white.status(), "White's turn");
  EXPECT_TRUE(white.Accepting());
  EXPECT_FALSE(white.ComputerToMove());
  EXPECT_FALSE(white.optionsEnabled());
  EXPECT_TRUE(white.marksShown());

  // The fourth level, playing Black, is to move first, so clicks are not accepted although the
  // game has begun.
  const ReversiGame black = StartedGame(FirstSide::Black, kFirstLevelChoice + 3);
  EXPECT_EQ(black.status(), "Black's turn");
  EXPECT_FALSE(black.Accepting());
  EXPECT_TRUE(black.ComputerToMove());
  EXPECT_EQ(black.LevelDepth(), 6);

  const ReversiGame people = StartedGame(FirstSide::Black, kHumanOpponent);
  EXPECT_TRUE(people.Accepting());
  EXPECT_FALSE(people.ComputerToMove());

  std::set<std::string> starts, firsts;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    // Here the choice of who begins is left as a new game has it, and sixteen seeds have to show
    // both outcomes.
    ReversiGame game;
    shell::RandomSource random(seed);
    game.ResetReversi(random);
    EXPECT_TRUE(game.continueShown());
    EXPECT_TRUE(game.optionsEnabled());
    EXPECT_EQ(game.status(), "");
    // Square 19 is (4, 3), a legal move for Black in one start and for White in the other, so the
    // refusal comes from the missing Continue.
    EXPECT_FALSE(game.CanPlay(19)) << "no move before Continue";
    starts.insert(RowsOf(game.board()));
    game.Continue(random);
    game.HandOverTurn();
    firsts.insert(game.status());
  }
  EXPECT_EQ(starts.size(), 2u) << "either starting position";
  EXPECT_EQ(firsts.size(), 2u) << "either side begins at random";
}

TEST(ReversiGame, ASideWithoutAMovePassesAndTheOtherMovesAgainTillTheCountsDecide) {
  ReversiGame game = StartedGame(FirstSide::White, kHumanOpponent);
  // Swaps the position under a game that has already started, with White to move; square 2 below
  // is (3, 1).
  game.boardForSetUp() = BoardOf(kPassAhead);
  ASSERT_TRUE(game.CanPlay(2));
  ASSERT_TRUE(game.PlayReversiMove(2));
  EXPECT_FALSE(game.blinking()) << "nothing blinks between two people";
  EXPECT_EQ(game.HandOverTurn(), (shell::Effects{shell::WaitingSoundEffect(shell::SND_ROTATE)}));
  EXPECT_EQ(game.status(), "Black passes");
  EXPECT_TRUE(game.passPending());
  EXPECT_FALSE(game.Accepting());
  EXPECT_FALSE(game.marksShown());
  EXPECT_TRUE(game.EndPass().empty());
  EXPECT_EQ(game.status(), "White's turn");
  EXPECT_TRUE(game.Accepting());

  // Square 61 is (6, 8), which turns Black's last disc at (7, 8). Neither side can move after
  // that, and the handover ends the game instead of announcing another pass.
  ASSERT_TRUE(game.PlayReversiMove(7 * 8 + 5));
  EXPECT_EQ(game.HandOverTurn(), (shell::Effects{shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.status(), "White won");
  EXPECT_TRUE(game.gameOver());
  EXPECT_FALSE(game.Accepting());
  EXPECT_FALSE(game.PlayReversiMove(3));

  const struct {
    std::string rows;
    const char* result;
  } ends[] = {{std::string(33, 'B') + std::string(31, 'W'), "Black won"},
              {std::string(32, 'B') + std::string(32, 'W'), "Draw"}};
  // On a full board the handover alone settles the result. 33 to 31 is the narrowest win a full
  // board allows.
  for (const auto& end : ends) {
    ReversiGame full = StartedGame(FirstSide::White, kHumanOpponent);
    full.boardForSetUp() = BoardOf(end.rows);
    full.HandOverTurn();
    EXPECT_EQ(full.status(), end.result);
  }
}

TEST(ReversiGame, TheComputersNewDiscBlinksBeforeTheTurnedDiscsShow) {
  ReversiGame game = StartedGame(FirstSide::Black, kFirstLevelChoice);
  const ReversiBoard before = game.board();
  const MoveList moves = before.ListMoves(kBlack);
  const int square = moves.moves[0].number() - 1;
  ASSERT_FALSE(game.CanPlay(square)) << "clicks wait while the computer is to move";
  // The computer's move goes in through the same call although CanPlay refuses the square to a
  // click.
  ASSERT_TRUE(game.PlayReversiMove(square));
  int shown = 0;
  while (game.blinking()) {
    // The move is already made on board(), while shownBoard() keeps the old position until the
    // blinking ends. Code that needs the real position must not read the shown one.
    EXPECT_EQ(game.shownBoard(), before);
    shown += game.blinkShowsDisc();
    game.BlinkStep();
  }
  EXPECT_EQ(shown, 10);
  EXPECT_EQ(game.shownBoard(), game.board());
  // Two discs at the start, the new one and the one it turned.
  EXPECT_EQ(game.board().BlackCount(), 4);
}

}  // namespace

}  // namespace reversi
