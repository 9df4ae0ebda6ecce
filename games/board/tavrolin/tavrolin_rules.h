#pragma once
// A game of Tavrolin: the board and its record, the turn, the options read at Continue, the
// user's clicks, the computer's steps, and "Back up one move" and "Forward one move". Black,
// the attacker, wins by capturing the king; White, the defender, by bringing the king to a
// corner. A game also ends, drawn, after 490 moves, when the last twelve moves went round in
// fours, and when the side to move has no move.
#include <optional>

#include "shell/core/hunt_game.h"
#include "games/board/tavrolin/tavrolin_board.h"
#include "games/board/tavrolin/tavrolin_history.h"

namespace tavrolin {

using shell::Effects;

inline constexpr const char* kHelpText =
    "Black pieces (attacker) are to prevent the white king from escaping, and to capture it. White pieces "
    "(defender) are to escape with the king to one of the corner spaces marked with '+'. A piece can move "
    "horizontally or vertically any number of spaces, like a chess rook. Only the king may land on the throne "
    "(the center) or on the corner squares. Either player's pieces may pass over the throne as part of a move. "
    "Pieces are captured by flanking opponent's pieces on 2 opposite sides (custodial capture). Up to 3 pieces "
    "can be captured in a single turn. The corner and throne count as a piece for capturing. Pieces can safely "
    "move between 2 other pieces. The king is captured like other pieces, except when he is on the throne or "
    "in 1 of the 4 spaces next to the throne, then he must be surrounded on 4 sides to be captured, either by 4 "
    "black pieces or by 3 black pieces and the throne itself.";

// The options as the menu holds them; "Who goes first" as the hunt games number it.
struct TavrolinOptions {
  int userSide = kBlack;        // "Your pieces"
  bool opponentHuman = false;   // "Your opponent": "Human" or "Computer"
  int whoFirst = hunt::kRandomFirst;
};

class TavrolinGame {
 public:
  // random: the game's own draws (who goes first); the computer draws its noise from a
  // generator of its own, so that it never disturbs the game's sequence.
  explicit TavrolinGame(shell::RandomSource& random = shell::SharedRandom());

  // A new game on an n x n board: the start position (the 11 x 11 defenders alternate from
  // one new game to the next), the record emptied, Continue shown, the caption cleared.
  Effects NewTavrolinBoard(int n);
  // Continue: reads who plays which side and who moves first, and shows whose turn it is.
  Effects pressContinue(const TavrolinOptions& options);
  // A click on cell (column, row) of the window's 11 x 11 grid: selects a piece of the side
  // to move, drops the selection, or moves the selected piece there.
  Effects ClickCell(int column, int row);
  // One step of the computer's turn: first the choice of its move, which shows the piece
  // selected, then the move. Nothing unless the computer is to move.
  Effects computerStep();
  // "Back up one move" and "Forward one move", then the turn shown; nothing before Continue.
  Effects backUpOneMove();
  Effects forwardOneMove();
  // The caption of whose turn it is; nothing once the game is over.
  Effects ShowTurn() const;

  // Takes the last move back, captures and all; the moves taken back can be replayed.
  void UndoMove();
  // Replays the recorded move of the present move number, when there is one.
  Effects RedoMove();
  // Carries out the pending move: its captures, its record, the win and the draws.
  Effects ApplyTavrolinMove();

  bool continueShown() const { return continueShown_; }
  bool gameOver() const { return gameOver_; }
  bool inPlay() const { return !continueShown_ && !gameOver_; }
  bool computerToMove() const { return inPlay() && (pendingTo_ || !human_[static_cast<std::size_t>(sideToMove())]); }
  int sideToMove() const { return (firstSide_ + moveNumber_) % 2; }
  int firstSide() const { return firstSide_; }
  bool human(int side) const { return human_[static_cast<std::size_t>(side)]; }
  int moveNumber() const { return moveNumber_; }
  int redoLimit() const { return redoLimit_; }
  int layout() const { return layout_; }
  int boardSize() const { return board_.n; }
  const Board& board() const { return board_; }
  const MoveHistory& history() const { return history_; }
  // The selected piece: the user's, or the one the computer is about to move.
  std::optional<Square> selected() const { return pendingFrom_; }
  std::optional<Square> pendingTarget() const { return pendingTo_; }
  shell::RandomSource& searchNoise() { return noise_; }

  // For tests that set up a position while the game runs.
  Board& boardForTests() { return board_; }

 private:
  Effects end(const char* text);
  bool repeated() const;
  void clearPending() { pendingFrom_.reset(), pendingTo_.reset(); }

  shell::RandomSource& random_;
  shell::RandomSource noise_;
  Board board_;
  MoveHistory history_;
  bool blackFirst_ = true;
  std::array<bool, 2> human_{true, false};
  int layout_ = 0;
  int firstSide_ = kBlack;
  int moveNumber_ = 0;
  int redoLimit_ = 0;
  bool gameOver_ = true;
  bool continueShown_ = true;
  std::optional<Square> pendingFrom_, pendingTo_;
};

}  // namespace tavrolin
