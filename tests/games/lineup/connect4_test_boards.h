#pragma once
// Small Connect Four boards for the tests, written as the columns played in turn, and a clock
// the tests move by hand.
#include "games/lineup/connect4/connect4_board.h"
#include "games/lineup/lineup_search.h"

#include <string>

namespace connect4_test {

// The board after dropping a disc in each column of `moves` ("4455" = 4, 4, 5, 5), by turns
// from `first`; SearchSide is then the side to move.
inline connect4::Connect4Board BoardOf(const std::string& moves, int first = connect4::kYellow) {
  connect4::Connect4Board board;
  board.SetSearchSide(first);
  for (char c : moves) board.DropDisc(c - '0', board.SearchSide());
  return board;
}

// Whole games from Yellow's first disc in which no disc makes a line until the last: the
// 42nd disc (Red's) makes none in the first and one in the second.
inline constexpr const char* kDrawnGame = "643426421252361677317153414534371522655677";
inline constexpr const char* kWonByTheLastDisc = "643426421252361677317153414534371522657675";

// The board after the drops of `drops`, each a column and a colour ("1Y 2R": Yellow into
// column 1, then Red into column 2), whoever's turn it is.
inline connect4::Connect4Board DropsOf(const std::string& drops) {
  connect4::Connect4Board board;
  for (std::size_t i = 0; i + 1 < drops.size(); ++i) {
    if (drops[i] < '1' || drops[i] > '7') continue;
    board.DropDisc(drops[i] - '0', drops[i + 1] == 'R' ? connect4::kRed : connect4::kYellow);
    ++i;
  }
  return board;
}

// A clock that moves on by `step` seconds at every reading.
class SteppingClock final : public lineup::SearchClock {
 public:
  explicit SteppingClock(double step) : step_(step) {}
  double Seconds() override { return now_ += step_; }
  double now() const { return now_; }
  int readings() const { return static_cast<int>(now_ / step_ + 0.5); }

 private:
  double step_;
  double now_ = 0;
};

}  // namespace connect4_test
