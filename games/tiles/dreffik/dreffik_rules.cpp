/*
 * Deals pieces and places into two arrays with the same cell index and shifts lines of the pieces'
 * array alone. newGame() and pressArrow() both end in winTest(), which compares the two arrays. A
 * win stays until the next deal or a position laid by hand, and refuses further arrows.
 */
#include "games/tiles/dreffik/dreffik_rules.h"

#include <algorithm>

namespace dreffik {

// The division rounds down: side 7 has 49 cells and gives 6, 9 or 16 pieces.
int PieceCount(int side, Skill skill) {
  const int cells = side * side;
  switch (skill) {
    case Skill::Easy: return cells / 8;
    case Skill::Medium: return cells / 5;
    case Skill::Hard: return cells / 3;
  }
  return cells / 5;
}

DreffikGame::DreffikGame(shell::RandomSource& random) : random_(&random) {}

void DreffikGame::setSide(int side) { side_ = std::clamp(side, kFewestSide, kMostSide); }

Effects DreffikGame::newGame() {
  pieces_ = PieceCount(side_, skill_);
  board_.fill(kNoPiece);
  places_.fill(kNoPlace);
  const int cells = cellCount();
  // Every deal draws n x n starts for the pieces and as many for the places, whatever P is.
  int placed = 0;
  // Draws past the last piece lay nothing but still use up a random number.
  for (int draw = 0; draw < cells; ++draw) {
    const int cell = tiles::FirstFreeFrom(random_->below(cells), cells, [this](int c) { return board_[c] == kPiece; });
    if (cell >= 0 && placed < pieces_) {
      board_[cell] = kPiece;
      ++placed;
    }
  }
  int marked = 0;
  for (int draw = 0; draw < cells; ++draw) {
    // Cells with a piece count as taken, so no place starts out covered.
    const int cell = tiles::FirstFreeFrom(random_->below(cells), cells,
                                          [this](int c) { return board_[c] == kPiece || places_[c] == kPlace; });
    if (cell >= 0 && marked < pieces_) {
      places_[cell] = kPlace;
      ++marked;
    }
  }
  moves_ = 0;
  won_ = false;
  optionsEnabled_ = true;
  Effects effects{shell::CaptionEffect("")};
  for (const shell::Effect& e : winTest()) effects.push_back(e);
  return effects;
}

Effects DreffikGame::pressArrow(ShiftDirection side, int index) {
  if (won_ || index < 0 || index >= side_) return {};
  optionsEnabled_ = false;
  tiles::ShiftLine(board_, side_, side, index);
  // A shift counts as a move even if the line holds no piece.
  ++moves_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_CLICK)};
  for (const shell::Effect& e : winTest()) effects.push_back(e);
  return effects;
}

int DreffikGame::piecesOnPlaces() const {
  int count = 0;
  for (int cell = 0; cell < cellCount(); ++cell)
    if (board_[cell] == kPiece && places_[cell] == kPlace) ++count;
  return count;
}

Effects DreffikGame::winTest() {
  // Without the first test, a position with no places would count as solved.
  if (pieces_ < 1 || piecesOnPlaces() < pieces_) return {};
  won_ = true;
  return tiles::SolvedInMoves(moves_);
}

// Set the side first, since only its cells are counted. No win test runs here, so a position laid
// out solved wins only after a press.
void DreffikGame::setPosition(const Board& pieces, const Board& places) {
  board_ = pieces;
  places_ = places;
  pieces_ = 0;
  for (int cell = 0; cell < cellCount(); ++cell)
    if (places_[cell] == kPlace) ++pieces_;
  moves_ = 0;
  won_ = false;
  optionsEnabled_ = true;
}

}  // namespace dreffik
