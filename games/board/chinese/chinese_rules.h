#pragma once
// A game of Chinese Checkers for 2, 3, 4 or 6 players, people or computer, at one table:
// the players sit apart round the star, seat 1 moves first and the turn goes round the seats
// still playing. A move is shown hop by hop: its first hop at once, each further one at the
// next tick of the window's move timer. A seat that has filled its target point has won and
// is skipped; the game ends when no seat plays on. A seat without a legal move passes, and
// when every seat still playing has passed in a row the game ends there. Marbles can also
// shut each other in for good (a seat's last marble left at the tip of its own point, walled
// in by the seat that makes for it): once no seat has come nearer its target for
// kMovesWithoutProgress moves in a row, the game ends there too, the seats still playing
// stuck.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/board/chinese/chinese_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace chinese {

using shell::Effects;

inline constexpr int kColours = 6;
inline constexpr std::array<const char*, kColours> kColourNames{"Blue", "Cyan", "Green", "Magenta", "Red", "Yellow"};
inline constexpr std::array<int, 4> kPlayerCounts{2, 3, 4, 6};
// Far more than a game that goes on ever makes (some two dozen at most), and still short.
inline constexpr int kMovesWithoutProgress = 100;

enum class SeatStatus { None, Playing, Won };
const char* StatusText(SeatStatus status);  // "None", "Playing", "Won"

// One row of the set-up panel.
struct PlayerRow {
  std::string name;
  bool computer = false;
  int colour = 0;  // 0..5, by kColourNames
};

struct Player {
  std::string name;
  bool computer = false;
  SeatStatus status = SeatStatus::None;
  int colour = -1;      // -1 for a seat without a player
  bool passed = false;  // it had no move at its last turn
};

// The seats that set-up rows 1..N take, so that the players sit apart.
std::vector<int> SeatsForPlayers(int count);

class ChineseGame {
 public:
  explicit ChineseGame(shell::RandomSource& random = shell::SharedRandom()) : random_(&random) {}

  // Seats the rows' players and lays out their marbles; seat 1 moves.
  void start(const std::vector<PlayerRow>& rows);

  bool running() const { return running_; }
  // The game ended because nobody could get any nearer its target.
  bool stuck() const { return stuck_; }
  int currentSeat() const { return current_; }  // 0 before the first game
  const Player& player(int seat) const { return players_[std::size_t(seat)]; }
  // Playing or won: its marbles and marker are shown.
  bool inGame(int seat) const { return player(seat).status != SeatStatus::None; }
  bool computerToMove() const { return running_ && !moving() && player(current_).computer; }
  bool personToMove() const { return running_ && !moving() && current_ > 0 && !player(current_).computer; }
  const Board& board() const { return board_; }

  // The move being shown, and where each marble's picture stands meanwhile.
  bool moving() const { return move_.has_value(); }
  int movingMarble() const { return move_ ? move_->marble : 0; }
  Cell shownCell(int marble) const;

  // A person's drop of a marble of the seat to move on a hole: a legal step, jump or chain of
  // jumps is begun; anything else changes nothing and answers false.
  bool beginMove(int marble, Cell to);
  // The computer's turn for the seat to move: its move begun, or a pass when it has none.
  bool beginComputerMove();
  // The next hop of the move being shown. At its end cell the seat's win is tested and the
  // turn passes on. Each hop clicks.
  Effects moveTick();

  // Test set-ups: a game in progress with the marbles where the caller puts them.
  Board& boardForSetUp() { return board_; }

 private:
  void begin(MarbleMove move);
  void passTurn();
  void advanceTurn();
  int seatsPlaying() const;

  shell::RandomSource* random_;
  Board board_;
  std::array<Player, kSeats + 1> players_{};  // element 0 unused
  bool running_ = false;
  int current_ = 0;
  std::optional<MarbleMove> move_;
  Cell from_;            // where the moving marble set out
  std::size_t hop_ = 0;  // the landings of move_ already shown
  int passesInRow_ = 0;
  // The least distance to its target each seat has reached, and the moves since any seat
  // reached a new least one.
  std::array<int, kSeats + 1> nearest_{};
  int movesWithoutProgress_ = 0;
  bool stuck_ = false;
};

}  // namespace chinese
