#pragma once
// Dreffik: P black pieces and P places marked '+' on an n x n board (n = 4 to 10), with an
// arrow at each end of every row and column that shifts the line one cell, cyclically. The
// pieces move, the places stay; every place holding a piece wins. The arrows never wear out.
#include <array>
#include <cstdint>

#include "games/tiles/common/shift_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace dreffik {

using shell::Effects;
using tiles::ShiftDirection;

inline constexpr int kMostSide = 10;
inline constexpr int kMostCells = kMostSide * kMostSide;
inline constexpr int kFewestSide = 4, kDefaultSide = 7;
inline constexpr std::int16_t kPiece = 1, kNoPiece = -1;
inline constexpr std::int16_t kPlace = 1, kNoPlace = 0;

// "Skill": Easy, Medium, Hard deal floor(n x n / 8), / 5 or / 3 pieces and places.
enum class Skill { Easy, Medium, Hard };
int PieceCount(int side, Skill skill);

// The first side x side values are used, cell index row x side + column.
using Board = std::array<std::int16_t, kMostCells>;

class DreffikGame {
 public:
  explicit DreffikGame(shell::RandomSource& random = shell::SharedRandom());

  // "Dimensions to solve" and "Skill"; the next deal takes them.
  void setSide(int side);
  int side() const { return side_; }
  void setSkill(Skill skill) { skill_ = skill; }
  Skill skill() const { return skill_; }

  // A new deal, playable at once: P pieces, then P places on cells without a piece, so that
  // no deal starts solved. The caption shows the title alone and the options open.
  Effects newGame();
  // A click on the arrow at an end of row or column index: the line's pieces move one cell.
  Effects pressArrow(ShiftDirection side, int index);

  int pieceCount() const { return pieces_; }  // P
  int moves() const { return moves_; }
  bool won() const { return won_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  int piecesOnPlaces() const;

  const Board& pieces() const { return board_; }
  const Board& places() const { return places_; }
  int cellCount() const { return side_ * side_; }

  // Lays out a position by hand on the current side; P is the number of places.
  void setPosition(const Board& pieces, const Board& places);

 private:
  Effects winTest();

  shell::RandomSource* random_;
  int side_ = kDefaultSide;
  Skill skill_ = Skill::Medium;
  Board board_{};
  Board places_{};
  int pieces_ = 0;
  int moves_ = 0;
  bool won_ = false;
  bool optionsEnabled_ = true;
};

}  // namespace dreffik
