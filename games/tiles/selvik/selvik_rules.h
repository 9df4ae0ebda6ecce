#pragma once
// Selvik: number pieces 1 to 4 on a 10 x 10 board. The player drags a piece to an empty cell;
// when it lands beside exactly as many pieces (left, right, above, below) as its number, it and
// those neighbours leave the board for 1 point and 1$, whatever their number. Every drop brings
// k new pieces (k by the skill), which blink between blue and yellow coins. Cash buys the four
// cumulative helpers, which clear cells for nothing and grow dearer with use. The game has no
// end of its own: on a full board the player saves the score or starts again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/tiles/common/helper_board_game.h"

namespace selvik {

using namespace tiles::helper_names;

inline constexpr const char* kOwner = "Selvik";
inline constexpr std::int16_t kHighestPiece = 4;

// The cells a piece dropped on `cell` takes away with it: the cell and its occupied neighbours
// when there is at least one and their number equals the piece's; none otherwise.
std::vector<int> RemovalAt(const Board& board, int cell);

// The best score's key in the pack store for a skill 0..2: "Hisc0" .. "Hisc2".
std::string BestKeyOf(int skill);

class SelvikGame : public tiles::HelperBoardGame {
 public:
  explicit SelvikGame(shell::RandomSource& random = shell::SharedRandom());

  // k, the new pieces of every drop and the step by which the bomb and ladders grow dearer.
  int newPieces() const { return newValues(); }

  Effects newGame() override;
  Effects buyHelper(Helper h) override;

  // A drag starts only on a piece, while play runs and nothing else is dragged. A drop with an
  // armed helper sets it off on that cell, whatever it holds; else the piece moves to an empty
  // cell and the removal test runs there. A drop on an occupied cell moves nothing and brings
  // nothing; every drop ends the drag.
  void startDrag(int cell);
  void cancelDrag() { source_ = kNoSource; }
  Effects drop(int cell);
  int dragSource() const { return source_; }
  static constexpr int kNoSource = -1;

  // The cash as lblCash shows it: plain digits ("0$") after a new game and a removal, the
  // spaced money form (" 5$") after a purchase.
  std::string cashText() const;

  void setPosition(const Board& board, int cash) override;

 private:
  std::vector<std::vector<int>> groupsToCollect() override;
  int payForGroup(const std::vector<int>& group) override;
  int newValueKinds() const override { return kHighestPiece; }

  int source_ = kNoSource;
  std::vector<int> removal_;  // what the last drop takes away, until its pass collects it
  bool cashSpaced_ = false;
};

}  // namespace selvik
