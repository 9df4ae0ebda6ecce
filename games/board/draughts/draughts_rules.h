#pragma once
// What a draughts game gives the shared frame: its board, start position and draw limit, which
// pieces can move or capture, the order in which the search and the move entry try steps and
// jumps, promotion, and the leaf score of the search. Checkers, Quirkat and Murrow each answer
// these; the move entry, the history and the search are the frame's.
#include "games/board/draughts/draughts_board.h"
#include "shell/core/random.h"

#include <optional>
#include <vector>

namespace draughts {

// A side's or a piece's freedom: nothing, plain moves only, or a capture (then compulsory).
enum MoveStatus { kNoMove = 0, kPlainMoves = 1, kCapture = 2 };

class DraughtsRules {
 public:
  virtual ~DraughtsRules() = default;

  virtual int boardSize() const = 0;
  virtual Board startPosition() const = 0;
  // The ply at which a game without a result is drawn.
  virtual int drawLimit() const = 0;

  // The status of the piece of `side` at cell (kNoMove when the cell holds none of its pieces).
  virtual MoveStatus pieceStatus(const Board& board, int side, Cell cell) const = 0;
  // The status of the whole side: by default the best of its pieces'.
  virtual MoveStatus sideStatus(const Board& board, int side) const;

  // The empty cells the piece at `from` can step to, in the game's order.
  virtual std::vector<Cell> plainTargets(const Board& board, Cell from) const = 0;
  // The first direction after `after` (nullopt: from the first one), in the moving piece's
  // order, in which the chain's piece can jump on from the chain's last cell over an opponent
  // piece the chain has not jumped yet. The board is the one before the move: the chain's
  // first cell still holds the piece and its jumped pieces still stand.
  virtual std::optional<Step> nextCaptureDir(const Board& board, const Path& chain,
                                             std::optional<Step> after) const = 0;
  // The code the moving piece ends with on `to` (a Checkers man on its far row is crowned).
  virtual Code codeAfterMove(Code code, Cell to, int side) const {
    (void)to;
    (void)side;
    return code;
  }

  // The leaf score for the side to move, higher being better for it.
  virtual double evaluate(const Board& board, int side, shell::RandomSource& random) const = 0;
  // The factor on a node's best value, so that quicker wins and slower losses score higher.
  virtual double bestFactor() const { return 0.99; }
  // What is added to each move's value at the root.
  virtual double rootNoise(shell::RandomSource& random) const {
    (void)random;
    return 0.0;
  }

  // Told of every move a game completes, one that ends the game too (never of the search's
  // tries): the board after it, the plies played with it and the side that moved first. A
  // game that watches the run of its positions across moves keeps what it needs here.
  virtual void afterMove(const Board& board, int ply, int firstMover) {
    (void)board;
    (void)ply;
    (void)firstMover;
  }
};

// Whether the chain's piece can jump in direction step from the chain's last cell.
bool CanJump(const DraughtsRules& rules, const Board& board, const Path& chain, Step step);

}  // namespace draughts
