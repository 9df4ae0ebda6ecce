#pragma once
// Brandel: an n x n chessboard full of white and black chess pieces but for one empty field,
// half of each colour (the first colour one more on an even side). A piece moves as its chess
// counterpart would but jumps over whatever stands between, onto an empty field or onto a
// piece of the other colour, which both vanish ("a match"). Solved when one piece or none is
// left. Two bishops on fields of different colours can never meet, so a new board is laid out
// again (a bounded number of times, then with knights for bishops) until its pieces can all be
// paired, each with one of the other colour that can meet it.
#include "games/board/chesspuzzle/chess_puzzle.h"

namespace brandel {

using shell::Effects;

inline constexpr std::int16_t kEmpty = 0;

// "Chess piece for playing": a single kind, or random kinds with bishops among them.
inline constexpr int kMixture = 6;

// Whether two pieces of opposite colours on those cells can ever meet.
bool CanMeet(int side, int cellA, std::int16_t a, int cellB, std::int16_t b);
// Whether the pieces can be paired off, each with one of the other colour it can meet, all but
// the odd one out of the colour that has more.
bool CanBePaired(int side, const chesspuzzle::Cells& cells);
// Whether a piece of that code may move from one cell to another by its kind's pattern.
bool FitsPattern(int side, std::int16_t code, int from, int to);

class BrandelGame : public chesspuzzle::ChessPuzzle {
 public:
  explicit BrandelGame(shell::RandomSource& random = shell::SharedRandom());

  // 1 king, 2 queen, 3 rook, 5 knight or kMixture.
  void setPieceKind(int kind) { pieceKind_ = kind; }
  int pieceKind() const { return pieceKind_; }
  int pieces() const;


 private:
  void layOut(shell::RandomSource& random) override;
  void layOutOnce(shell::RandomSource& random);
  bool holdsMovablePiece(int cell) const override;
  bool allows(int from, int to) const override;
  shell::PackSound make(int from, int to) override;
  bool settle() override;

  int pieceKind_ = kMixture;
};

}  // namespace brandel
