#pragma once
// A game of the small line-up games whose pieces step along rows and columns (Three Men's
// Morris, Vormund), in the hunt games' frame. The user plays White; Black is a person or the
// computer at level 1 (depth 2) or 2 (depth 3). A click selects one of the mover's pieces, the
// same piece again drops it, and an empty neighbour along its row or column gets it. The
// computer first shows the piece it chose, then moves it; a piece it places goes down at once.
// Boards that keep pieces off the board at first (Morris) place them by clicks on empty cells.
#include <optional>

#include "games/lineup/lineup_search.h"
#include "games/lineup/lineup_step_search.h"
#include "shell/core/hunt_game.h"
#include "shell/core/hunt_moves.h"

namespace lineup {

using shell::Effects;

inline constexpr int kStepDrawLimit = 108;
// The search depth of "Computer - Level 1" and "Computer - Level 2".
inline constexpr int kStepLevelDepths[] = {2, 3};

inline int StepLevelDepth(int level) { return kStepLevelDepths[level <= 1 ? 0 : 1]; }

template <class Board>
class StepGame : public hunt::BoardGame<Board> {
  using Base = hunt::BoardGame<Board>;

 public:
  // The selected piece of the side to move (the user's, or the computer's about to move), or -1.
  int selected() const { return selected_; }
  std::optional<Spot> selectedSpot() const {
    if (selected_ < 0) return std::nullopt;
    return this->board_.pieces[this->sideToMove()][selected_];
  }
  // The window's stop flag and input; the searches are short, but never outlive the window.
  void setSearchHooks(const SearchHooks& hooks) { hooks_ = hooks; }

 protected:
  explicit StepGame(shell::RandomSource& random) : Base(random, kStepDrawLimit) {}

  // The cell a box of the window stands for.
  virtual Spot spotOfBox(int box) const = 0;
  // The game's search: the move side chooses at the depth on the board.
  virtual StepChoice search(const Board& board, int side, int depth, shell::RandomSource& noise,
                            const SearchHooks& hooks) const = 0;

  void clearSelection() {
    selected_ = -1;
    pending_.reset();
  }

  Effects userClick(int box) override {
    const Spot cell = spotOfBox(box);
    const Board& board = this->board_;
    if (board.CellAt(cell) == hunt::kOffBoard) return {};
    const int side = this->sideToMove();
    if (const int unplaced = board.pieceToPlace(side); unplaced >= 0) {
      if (board.CellAt(cell) != hunt::kEmpty) return {};
      return this->move(side, {unplaced, cell.a + 1, cell.b + 1});
    }
    if (selected_ < 0) {
      selected_ = board.pieceAt(side, cell);
      return {};
    }
    const Spot from = board.pieces[side][selected_];
    if (cell == from) {
      selected_ = -1;
      return {};
    }
    const StepMove m{selected_, cell.a - from.a, cell.b - from.b};
    if (!hunt::IsLegal(board, side, m)) return {};
    return this->move(side, m);
  }

  bool computerTurn(Effects& effects) override {
    const int side = this->sideToMove();
    if (pending_ && pending_->layout == this->layoutSerial() && pending_->turn == turn() &&
        selected_ == pending_->move.piece && hunt::IsLegal(this->board_, side, pending_->move)) {
      effects = this->move(side, pending_->move);
      return true;
    }
    clearSelection();
    const StepChoice choice = search(this->board_, side, StepLevelDepth(this->level()), this->searchNoise(), hooks_);
    // A stopped search plays nothing: the window is closing.
    if (choice.stopped) return true;
    if (!choice.move) return false;
    if (!this->board_.pieces[side][choice.move->piece].onBoard()) {
      effects = this->move(side, *choice.move);
      return true;
    }
    pending_ = Pending{*choice.move, this->layoutSerial(), turn()};
    selected_ = choice.move->piece;
    return true;
  }

  Effects move(int side, const StepMove& m) {
    this->board_.play(side, m);
    clearSelection();
    return this->finishMove(side);
  }

 private:
  int turn() const { return this->moveCount() + this->passes(); }

  // The computer's chosen move, kept between showing the piece and moving it, with the board
  // and turn it was chosen for.
  struct Pending {
    StepMove move;
    int layout = 0;
    int turn = 0;
  };

  int selected_ = -1;
  std::optional<Pending> pending_;
  SearchHooks hooks_;
};

}  // namespace lineup
