// Seating, turns, the hop-by-hop showing of a move, winning and passing.
#include "games/board/chinese/chinese_rules.h"

#include <gtest/gtest.h>

#include "chinese_test_boards.h"

namespace chinese {
namespace {

using chinese_test::PlaceHome;
using chinese_test::PlaceRun;
using chinese_test::TwoPeople;

// What a tick returns when it shows a landing: one click and nothing else. The tests compare the
// whole list, so an additional effect fails them too.
const Effects kClick{shell::WaitingSoundEffect(shell::SND_CLICK)};

// The first row is a person and the others are computers, with colours counted from 2 and wrapped
// at kColours. There are six names, so count must not exceed 6.
std::vector<PlayerRow> Rows(int count) {
  std::vector<PlayerRow> rows;
  const char* names[] = {"You", "Oppo", "PC", "Comp", "AI", "CPU"};
  for (int i = 0; i < count; ++i) rows.push_back({names[i], i > 0, (i + 2) % kColours});
  return rows;
}

// Plays a move to its end, returning the effects of every tick.
Effects Finish(ChineseGame& game) {
  Effects all;
  // The limit of 200 ticks turns a move that never ends into a failed expectation rather than a
  // hanging test. With no move under way the result is empty.
  for (int tick = 0; game.moving() && tick < 200; ++tick) {
    const Effects e = game.moveTick();
    all.insert(all.end(), e.begin(), e.end());
  }
  return all;
}

TEST(ChineseRules, PlayersSitApartAndEmptySeatsStayEmpty) {
  const struct {
    int count;
    std::vector<int> seats;
  } cases[] = {{2, {1, 4}}, {3, {1, 3, 5}}, {4, {1, 2, 4, 5}}, {6, {1, 2, 3, 4, 5, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    ChineseGame game;
    game.start(Rows(c.count));
    EXPECT_TRUE(game.running());
    EXPECT_EQ(game.currentSeat(), 1);
    // Index of the next player row, which moves on only at a used seat. With three players, seat 2
    // is compared with seat 3 and counts as empty, and row stays at 1 until seat 3 takes it.
    std::size_t row = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
      const bool used = row < c.seats.size() && c.seats[row] == seat;
      const Player& p = game.player(seat);
      EXPECT_EQ(game.inGame(seat), used) << "seat " << seat;
      for (int m = (seat - 1) * 10 + 1; m <= seat * 10; ++m)
        EXPECT_EQ(game.board().at(StartCell(m)), used ? seat : kEmpty) << "marble " << m;
      if (!used) {
        EXPECT_EQ(p.status, SeatStatus::None);
        EXPECT_EQ(p.colour, -1);
        continue;
      }
      const PlayerRow expected = Rows(c.count)[row++];
      EXPECT_EQ(p.name, expected.name);
      EXPECT_EQ(p.computer, expected.computer);
      EXPECT_EQ(p.colour, expected.colour);
      EXPECT_EQ(p.status, SeatStatus::Playing);
    }
  }
}

TEST(ChineseRules, AStepEndsAtOnceAndTheTurnGoesRoundTheSeatsPlaying) {
  ChineseGame game;
  game.start(std::vector<PlayerRow>(3, PlayerRow{"P", false, 0}));  // seats 1, 3 and 5
  EXPECT_TRUE(game.personToMove());
  EXPECT_TRUE(game.beginMove(7, {7, 12}));  // (7, 13) up-left
  EXPECT_EQ(game.shownCell(7), (Cell{7, 13})) << "the picture waits for the tick";
  // beginMove changes the board at once, while shownCell keeps the old place until moveTick. Code
  // that draws must therefore ask for the shown cell, and code that applies the rules must ask the
  // board.
  EXPECT_EQ(game.board().at({7, 12}), 1);
  EXPECT_EQ(game.moveTick(), kClick);
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(game.shownCell(7), (Cell{7, 12}));
  EXPECT_EQ(game.currentSeat(), 3);
  EXPECT_FALSE(game.beginMove(8, {8, 12})) << "seat 1's marble on seat 3's turn";
  EXPECT_TRUE(game.beginMove(30, {5, 7}));
  Finish(game);
  EXPECT_EQ(game.currentSeat(), 5);
  EXPECT_TRUE(game.beginMove(50, {12, 7}));
  Finish(game);
  EXPECT_EQ(game.currentSeat(), 1);
}

TEST(ChineseRules, AChainShowsEachLandingOnItsOwnTick) {
  ChineseGame game;
  game.start(TwoPeople());
  Board board;
  PlaceHome(board, 4);
  // PlaceRun numbers the marbles upwards from 1, so marble 1 jumps over 2, 3 and 4 of its own
  // seat. The board is put in after start, which lays out its own.
  PlaceRun(board, 1, {{9, 12}, {8, 11}, {8, 9}, {8, 7}});
  game.boardForSetUp() = board;
  ASSERT_TRUE(game.beginMove(1, {8, 6}));
  EXPECT_TRUE(game.moving());
  EXPECT_EQ(game.movingMarble(), 1);
  const Cell shown[] = {{8, 10}, {9, 8}, {8, 6}};
  for (const Cell& c : shown) {
    // The turn stays with the mover through the whole chain and passes on only with the tick that
    // shows the last landing.
    EXPECT_EQ(game.currentSeat(), 1);
    EXPECT_EQ(game.moveTick(), kClick);
    EXPECT_EQ(game.shownCell(1), c);
  }
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(game.currentSeat(), 4);
}

TEST(ChineseRules, RefusedDropsChangeNothing) {
  ChineseGame game;
  game.start(TwoPeople());
  const Board before = game.board();
  // (8, 13) and (9, 16) are taken by seat 1's own marbles, (9, 8) is free but out of reach, and
  // the others are not holes, two of them being off the star's rows or columns altogether.
  const Cell drops[] = {{8, 13}, {1, 1}, {9, 8}, {9, 16}, {-1, 3}, {9, 18}};
  for (const Cell& to : drops) EXPECT_FALSE(game.beginMove(9, to));
  EXPECT_FALSE(game.beginMove(31, {9, 4})) << "seat 4's marble on seat 1's turn";
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(game.currentSeat(), 1);
  for (int m = 1; m <= kMarbles; ++m) EXPECT_EQ(game.board().marbleCell(m), before.marbleCell(m));
  EXPECT_TRUE(game.beginMove(9, {9, 12}));
  EXPECT_FALSE(game.beginMove(8, {8, 12})) << "while a move is shown";
}

TEST(ChineseRules, APersonMayEndInAnotherSeatsPoint) {
  ChineseGame game;
  game.start(TwoPeople());
  Board board;
  PlaceHome(board, 4);
  board.placeMarble(1, {5, 9});
  game.boardForSetUp() = board;
  // The MayStopAt limit that binds the computer's moves does not apply to a person's drop.
  ASSERT_TRUE(game.beginMove(1, {5, 10}));  // down-left, into seat 2's empty point
  Finish(game);
  EXPECT_EQ(HomeSeatAt(game.board().marbleCell(1)), 2);
}

// Seat 1 one step from filling the top point; seat 4 sits in the bottom point with every way
// out blocked by marbles of seats without players.
Board BlockedSeat4Board() {
  Board board;
  // Marbles 2 to 10 go to the starting holes of 31 to 39, leaving that of marble 40 as the one
  // gap.
  for (int m = 2; m <= 10; ++m) board.placeMarble(m, StartCell(m + 29));  // all but (10, 3)
  board.placeMarble(1, {10, 4});
  for (int m = 31; m <= 40; ++m) board.placeMarble(m, StartCell(m - 30));
  // Marbles 11 to 21 fill two rows: row 12 stops every step out of the point, and row 11 takes the
  // landings of jumps over row 12. Either row alone would leave seat 4 a move.
  PlaceRun(board, 11,
           {{7, 12}, {8, 12}, {9, 12}, {10, 12}, {11, 12}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}, {11, 11}});
  return board;
}

TEST(ChineseRules, ASeatWithoutAMovePassesAndTheGameEndsWhenNoSeatCanPlayOn) {
  ChineseGame game;
  game.start(TwoPeople());
  game.boardForSetUp() = BlockedSeat4Board();
  ASSERT_FALSE(game.board().HasAnyMove(4));
  // A sideways step leaves the top point unfilled, so the turn goes on to seat 4. Its pass happens
  // within the same Finish, and seat 1 is to move again.
  ASSERT_TRUE(game.beginMove(1, {11, 4}));
  Finish(game);
  EXPECT_TRUE(game.player(4).passed);
  EXPECT_EQ(game.currentSeat(), 1) << "seat 4 passed";
  EXPECT_TRUE(game.running());
  ASSERT_TRUE(game.beginMove(1, {10, 3}));
  Finish(game);
  EXPECT_EQ(game.player(1).status, SeatStatus::Won);
  EXPECT_FALSE(game.player(1).passed);
  EXPECT_EQ(game.player(4).status, SeatStatus::Playing);
  EXPECT_FALSE(game.running()) << "the one seat left cannot move";
}

TEST(ChineseRules, WinnersAreSkippedAndTheGameEndsWithTheLastWinner) {
  ChineseGame game;
  game.start(TwoPeople());
  Board board;
  for (int m = 2; m <= 10; ++m) board.placeMarble(m, StartCell(m + 29));
  board.placeMarble(1, {10, 4});
  board.placeMarble(31, {7, 12});
  // Marbles 32 to 39 leave out the starting holes of marbles 7 and 10, so seat 4 needs two more
  // moves. The first shows the winner being skipped, the second ends the game.
  PlaceRun(
      board, 32,
      {StartCell(1), StartCell(2), StartCell(3), StartCell(4), StartCell(5), StartCell(6), StartCell(8), StartCell(9)});
  board.placeMarble(40, {10, 12});
  game.boardForSetUp() = board;

  ASSERT_TRUE(game.beginMove(1, {10, 3}));
  Finish(game);
  EXPECT_EQ(game.player(1).status, SeatStatus::Won);
  EXPECT_EQ(game.currentSeat(), 4);
  ASSERT_TRUE(game.beginMove(31, {7, 13}));
  Finish(game);
  EXPECT_EQ(game.player(4).status, SeatStatus::Playing);
  EXPECT_EQ(game.currentSeat(), 4) << "the winner is skipped";
  EXPECT_TRUE(game.running());
  ASSERT_TRUE(game.beginMove(40, {10, 13}));
  // The winning tick also returns just the click; the end of the game has to be read from the
  // status and running().
  EXPECT_EQ(Finish(game), kClick);
  EXPECT_EQ(game.player(4).status, SeatStatus::Won);
  EXPECT_FALSE(game.running());
  EXPECT_FALSE(game.personToMove());
}

// Seat 1's last marble never left the tip of its own point, and seat 4 has walled it in there
// with nine marbles; seat 1's other nine fill seat 4's point but for (9, 3), and seat 4's tenth
// stands in the middle. Neither seat can ever finish.
Board ShutInBoard() {
  Board board;
  board.placeMarble(1, StartCell(1));
  // Each seat is one hole short: seat 1 lacks the hole of marble 39, which only the walled-in
  // marble 1 could fill, and marble 1 itself occupies the tenth hole of seat 4's target.
  PlaceRun(board, 2, {StartCell(31), StartCell(32), StartCell(33), StartCell(34), StartCell(35), StartCell(36),
                      StartCell(37), StartCell(38), StartCell(40)});
  PlaceRun(board, 31, {StartCell(2), StartCell(3), StartCell(4), StartCell(5), StartCell(6), StartCell(7),
                       StartCell(8), StartCell(9), StartCell(10)});
  board.placeMarble(40, {8, 12});
  return board;
}

TEST(ChineseRules, WhenNobodyComesNearerItsTargetForAHundredMovesTheGameEndsStuck) {
  ChineseGame game;
  game.start({{"PC", true, 0}, {"CPU", true, 1}});
  game.boardForSetUp() = ShutInBoard();
  ASSERT_TRUE(game.board().ReachableMoves(1).empty()) << "walled in";
  int moves = 0;
  // The limit on moves ends the loop if the stuck rule fails to. A false beginComputerMove is a
  // pass, which is not counted as a move.
  while (game.running() && moves < 10 * kMovesWithoutProgress) {
    if (!game.beginComputerMove()) continue;
    ++moves;
    Finish(game);
  }
  EXPECT_FALSE(game.running());
  EXPECT_TRUE(game.stuck());
  // The count without progress must run its full length after the last move that came nearer, so
  // the total is at least the limit plus those early moves.
  EXPECT_GE(moves, kMovesWithoutProgress);
  EXPECT_LT(moves, kMovesWithoutProgress + 20) << "only the first few moves came nearer";
  EXPECT_EQ(game.player(1).status, SeatStatus::Playing);
  EXPECT_EQ(game.player(4).status, SeatStatus::Playing);
  EXPECT_FALSE(game.computerToMove());

  game.start(TwoPeople());
  EXPECT_FALSE(game.stuck()) << "a new game starts afresh";
  EXPECT_TRUE(game.running());
}

TEST(ChineseRules, ANewGameStartsAfreshEvenDuringAMove) {
  ChineseGame game;
  game.start(TwoPeople());
  ASSERT_TRUE(game.beginMove(9, {9, 12}));
  game.start(Rows(6));
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(game.currentSeat(), 1);
  EXPECT_EQ(game.board().marbleCell(9), StartCell(9));
  EXPECT_EQ(game.board().at({9, 12}), kEmpty);
  // The interrupted move leaves nothing behind: a tick after the new start returns no effects, so
  // no click from the old game is heard in the new one.
  EXPECT_EQ(game.moveTick(), Effects{});
}

}  // namespace
}  // namespace chinese
