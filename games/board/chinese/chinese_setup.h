#pragma once
// What the set-up panel holds before a game: the number of players and, for each of the six
// rows, a name, whether a person or the computer plays it, and a colour. No two rows share a
// colour: choosing one that another row has gives that row this row's old colour.
#include <array>
#include <vector>

#include "games/board/chinese/chinese_rules.h"

namespace chinese {

inline constexpr int kSetupRows = 6;

class SetupChoices {
 public:
  SetupChoices();  // "2" players; "You" a person, "Oppo" .. "CPU" the computer; row i the i-th colour

  int playerCount() const { return playerCount_; }
  void setPlayerCount(int count) { playerCount_ = count; }

  // Rows are numbered 1..6.
  const PlayerRow& row(int row) const { return rows_[std::size_t(row - 1)]; }
  void setName(int row, std::string name) { rows_[std::size_t(row - 1)].name = std::move(name); }
  // Row 1 is always a person, rows 3 to 6 always the computer; row 2 may be either.
  static std::vector<bool> TypeChoices(int row);
  void setComputer(int row, bool computer);
  void chooseColour(int row, int colour);

  // The rows of the players taking part, 1..N.
  std::vector<PlayerRow> players() const;

 private:
  int playerCount_ = 2;
  std::array<PlayerRow, kSetupRows> rows_;
};

}  // namespace chinese
