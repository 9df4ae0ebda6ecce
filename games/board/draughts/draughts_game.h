#pragma once
// One game of draughts as both draughts windows play it: the board, whose turn it is, the move
// a person enters click by click, the computer's move being shown step by step, and the record
// of every ply for "Back up one move" and "Forward one move". The commands return the effects
// the window plays: the click after a move, the caption status, the sound at the end.
#include "games/board/draughts/draughts_rules.h"
#include "shell/core/effects.h"

#include <array>

namespace draughts {

enum WhoGoesFirst { kYouFirst = 0, kOpponentFirst = 1, kRandomFirst = 2 };

struct GameSetup {
  bool humanOpponent = false;
  int level = 3;  // the computer's search depth, for both sides
  int whoGoesFirst = kRandomFirst;
  int userSide = kWhite;
};

class DraughtsGame {
 public:
  explicit DraughtsGame(DraughtsRules& rules);

  void SetupGame(const GameSetup& setup, shell::RandomSource& random);
  // A position of one's choosing with `side` to move after `ply` plies; the record is emptied.
  void setPosition(const Board& board, int side, int ply = 0);

  const DraughtsRules& rules() const { return rules_; }
  const Board& board() const { return board_; }
  int ply() const { return ply_; }
  int sideToMove() const { return (ply_ + sideOffset_) % 2; }
  MoveStatus status() const { return status_; }
  bool gameOver() const { return gameOver_; }
  bool human(int side) const { return human_[side]; }
  int depth(int side) const { return depth_[side]; }
  int redoLimit() const { return redoLimit_; }
  // The move being entered or played back; empty otherwise.
  const Path& path() const { return path_; }
  bool playingBack() const { return playingBack_; }
  bool computerToMove() const { return status_ != kNoMove && !human_[sideToMove()] && !playingBack_; }

  // What a cell shows: the board, with the moving piece on the last cell of the path shown so
  // far (its first cell then empty); jumped pieces stay until the move is complete.
  Code shownCode(Cell cell) const;
  enum class Mark { None, Moving, Jumped };
  Mark mark(Cell cell) const;

  // A person's click on a board cell.
  enum class Click {
    Ignored,   // not the person's turn, or not a cell the rules allow now
    Chosen,    // a piece of the side to move was chosen
    Dropped,   // the chosen piece was clicked again: the entry is cancelled
    Jumped,    // one jump of a capture shown; the next landing cell is awaited
    Complete,  // the move was completed
  };
  struct ClickResult {
    Click kind = Click::Ignored;
    shell::Effects effects;  // those of the completed move
  };
  ClickResult EnterMoveStep(Cell cell);

  // The computer's move: shown from its first step, one step at a time, then finished.
  void startPlayback(Path move);
  // Shows the next step; false when the whole path is shown.
  bool playbackStep();
  // Plays the path on the board, records it, passes the turn and tells a result.
  shell::Effects FinishMove();

  shell::Effects UndoMove();
  shell::Effects RedoMove();
  shell::Effects ShowTurnCaption() const;

 private:
  void record();
  // The number of triples of the path that show on the board.
  std::size_t shownTriples() const { return path_.size() < 2 ? 0 : shown_; }

  DraughtsRules& rules_;
  Board board_;
  int ply_ = 0;
  int sideOffset_ = 0;
  MoveStatus status_ = kPlainMoves;
  bool gameOver_ = false;
  std::array<bool, 2> human_{true, false};
  std::array<int, 2> depth_{3, 3};
  Path path_;
  std::size_t shown_ = 0;
  bool playingBack_ = false;
  // The move of every ply played; rows below redoLimit_ follow one another from ply 0.
  std::vector<Path> history_;
  int redoLimit_ = 0;
};

}  // namespace draughts
