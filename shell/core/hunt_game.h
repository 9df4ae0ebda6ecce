#pragma once
// What the hunt games and the small line-up games share: White and Black moving in turn on a
// small board, one side perhaps played by the computer, a game started with Continue and ended
// by a win or a draw.
// The frame keeps the turn, the options read at Continue, the end of a move (the click, the
// caption status, the win and the draw) and the turn of a side that cannot move; each game
// gives its board, its moves, its win test and its search.
//
// A side that has no move while the game is not over passes its turn, and the caption says
// so; when neither side can move the game is drawn. The computer moves one step per call of
// computerStep (a move, or in Kono first the choice of the piece), so that its window can show
// each step before the next.
#include <string>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace hunt {

using shell::Effects;

inline constexpr int kWhite = 0;
inline constexpr int kBlack = 1;
inline constexpr int kNobody = -1;
inline constexpr int kEmpty = -1;     // a cell without a piece
inline constexpr int kOffBoard = -2;  // what a board's cell accessor answers off the board

// "Who goes first", as its items stand: the user, the opponent, or either at random. Kono's
// items "White player" and "Black player" are the same two, the user always playing White.
enum WhoFirst { kYouFirst = 0, kOpponentFirst = 1, kRandomFirst = 2 };

// The options as the menu holds them.
struct HuntOptions {
  int userSide = kWhite;  // the colour the user plays against the computer
  int level = 0;          // "Your opponent": 0 a person, else the computer's level
  int whoFirst = kRandomFirst;
};

const char* SideName(int side);  // "White", "Black"

class HuntGame {
 public:
  // random: the game's own draws (who goes first); the searches draw their noise from a
  // generator of their own (searchNoise), so that they never disturb the game's sequence.
  HuntGame(shell::RandomSource& random, int drawLimit);
  virtual ~HuntGame() = default;
  HuntGame(const HuntGame&) = delete;
  HuntGame& operator=(const HuntGame&) = delete;

  // "New Game": a fresh board with Continue shown and the options open; the caption cleared.
  Effects newGame(const HuntOptions& options);
  // Continue: reads the options, lays the board out afresh (unless the game plays the board
  // New Game laid out) and shows whose turn it is.
  Effects pressContinue(const HuntOptions& options);
  // A click on box `box` of the board, in the board's own coordinates; ignored while Continue
  // shows, after the end, and while the side to move is the computer's.
  Effects clickBox(int box);
  // One step of the computer's turn; nothing unless the computer is to move.
  Effects computerStep();

  bool continueShown() const { return continueShown_; }
  bool gameOver() const { return gameOver_; }
  bool inPlay() const { return !continueShown_ && !gameOver_; }
  bool computerToMove() const { return inPlay() && sideToMove() == computerSide_; }
  int sideToMove() const { return (firstSide_ + moveCount_ + passes_) % 2; }
  int moveCount() const { return moveCount_; }
  int passes() const { return passes_; }
  int firstSide() const { return firstSide_; }
  int computerSide() const { return computerSide_; }  // kNobody against a person
  int level() const { return level_; }
  int drawLimit() const { return drawLimit_; }
  const HuntOptions& options() const { return options_; }

  shell::RandomSource& searchNoise() { return noise_; }

 protected:
  // The start position; no piece selected.
  virtual void layOut() = 0;
  // Whether side has a legal move on the board as it stands.
  virtual bool hasMove(int side) const = 0;
  // The user's click on a box while the game runs and the user is to move.
  virtual Effects userClick(int box) = 0;
  // One step of the computer's turn; false when it found nothing to do.
  virtual bool computerTurn(Effects& effects) = 0;
  // The winner after mover's move (the move counter already counts it), or kNobody.
  virtual int winnerAfter(int mover) const = 0;
  virtual std::string endText(int winner) const;
  // What follows "White's turn " in the caption.
  virtual std::string turnExtra() const { return {}; }
  // Whether the move that ends the game still clicks.
  virtual bool clicksOnEnd() const { return true; }
  // Whether Continue lays the board out afresh; when not, play starts from the board New Game
  // laid out.
  virtual bool layOutAtContinue() const { return true; }

  // Completes a move mover has made on the board: the click, the move counter, the win, the
  // draw at the move limit, a side without a move, and the caption status.
  Effects finishMove(int mover);
  // The turn as the caption shows it.
  std::string turnText() const;
  // A serial number of the board laid out, so that a choice made on one board is never
  // carried out on another.
  int layoutSerial() const { return layoutSerial_; }

  shell::RandomSource& random_;

 private:
  void reset(bool layOutAgain = true);
  // Passes the turn of a side that cannot move; a draw when neither can. Returns the text
  // to put before the turn, empty when the side to move can move.
  std::string settleStuckTurn(Effects& effects);
  void applyOptions(const HuntOptions& options);

  const int drawLimit_;  // 0 for none
  HuntOptions options_;
  bool continueShown_ = true;
  bool gameOver_ = false;
  int firstSide_ = kWhite;
  int moveCount_ = 0;
  int passes_ = 0;
  int computerSide_ = kNobody;
  int level_ = 0;
  int layoutSerial_ = 0;
  shell::RandomSource noise_;
};

// A hunt game over a board type that comes with LegalMoves(board, side) and
// HasWon(board, mover) in its own namespace.
template <class Board>
class BoardGame : public HuntGame {
 public:
  const Board& board() const { return board_; }
  // For tests that set up a position: the board while the game runs.
  Board& boardForTests() { return board_; }

 protected:
  using HuntGame::HuntGame;
  bool hasMove(int side) const override { return !LegalMoves(board_, side).empty(); }
  int winnerAfter(int mover) const override { return HasWon(board_, mover) ? mover : kNobody; }

  Board board_;
};

}  // namespace hunt
