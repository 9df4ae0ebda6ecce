/*
 * Fills a grid with a full set of dominoes and lets the player pair neighbouring cells until every
 * domino is found. constructor shuffles the set and LayDominoes places it by backtracking,
 * recording the placements for ShowSolution. mouseIn remembers the cell under the pointer and
 * highlights it with a partner; mouseClick acts on that remembered cell, so it needs a mouseIn
 * first. Linked pairs are recorded in the dominoes, which CheckSolution then asks. Painting,
 * captions and sounds go through the shared host.
 */
#include "games/logic/treskel/treskel_rules.h"

#include <algorithm>

#include "shell/core/effects.h"

namespace treskel {
namespace {

int Opposite(int direction) {
  switch (direction) {
    case Up: return Down;
    case Down: return Up;
    case Right: return Left;
    case Left: return Right;
    default: return direction;
  }
}

struct Step {
  int direction;
  int dRow;
  int dColumn;
};
constexpr Step kUp{Up, -1, 0}, kDown{Down, 1, 0}, kRight{Right, 0, 1}, kLeft{Left, 0, -1};
using Order = std::array<Step, 4>;
// Where the pointer came from decides the side looked at first for the partner.
constexpr Order kFromRight{kRight, kLeft, kDown, kUp};
constexpr Order kFromLeft{kLeft, kRight, kDown, kUp};
constexpr Order kFromBelow{kDown, kUp, kRight, kLeft};
constexpr Order kFromAbove{kUp, kDown, kRight, kLeft};
constexpr Order kFromElsewhere{kDown, kRight, kUp, kLeft};

const char* const kStateNames[] = {"locNormal", "locHighlighted", "locLinked", "locError", "locSolved"};

}  // namespace

// --- cDomino

void cDomino::removeLast(const cDomCell* cell) {
  // The search runs backwards to take out the latest entry; std::next before base() turns the
  // reverse iterator into a forward one to the same element.
  const auto found = std::find(cells_.rbegin(), cells_.rend(), cell);
  if (found != cells_.rend()) cells_.erase(std::next(found).base());
}

void cDomino::onLocation(cDomCell* locA, cDomCell* locB, bool isLinked, cTreskelHost& host) {
  if (isLinked) {
    cells_.push_back(locA);
    cells_.push_back(locB);
  } else {
    removeLast(locA);
    removeLast(locB);
  }
  ++host.MoveCount;
  host.PlaySoundWaiting(shell::SND_CLICK);
}

// --- cDomCell

std::string cDomCell::StateName() const {
  // updateClass looks for words in this text: a linked cell with its partner to the right gives
  // "locLinkedRight".
  std::string name = cState >= 0 && cState <= locSolved ? kStateNames[cState] : "";
  switch (cLinkDirection) {
    case Up: return name + "Up";
    case Down: return name + "Down";
    case Right: return name + "Right";
    case Left: return name + "Left";
    default: return name;
  }
}

// Ties the pair both ways, each cell pointing at the other with opposite directions. setLinked
// relies on this cLink, so highlighting has to come before linking.
void cDomCell::setHighlighted(int direction, cDomCell* assoc) {
  cLinkDirection = direction;
  cState = locHighlighted;
  cLink = assoc;
  if (assoc) {
    assoc->cState = locHighlighted;
    assoc->cLink = this;
    assoc->cLinkDirection = Opposite(direction);
  }
  updateClass();
  if (assoc) assoc->updateClass();
}

cDomCell* cDomCell::setLinked(bool cSet) {
  if (cSet) {
    cState = locLinked;
  } else {
    // Both cells are repainted to remove the joined disc, then go back to highlighted, so a second
    // click can link the same pair again.
    setNormal();
    if (cLink) cLink->setNormal();
    cState = locHighlighted;
  }
  if (cLink) cLink->cState = cState;
  updateClass();
  if (cLink) cLink->updateClass();
  return cLink;
}

void cDomCell::setSolved() {
  cState = locSolved;
  updateClass();
}

// Keeps cLink and cLinkDirection: updateClass needs the direction to erase the right three sides,
// and ClearHighlights and mouseClick still reach the partner afterwards.
cDomCell* cDomCell::setNormal() {
  const int x0 = 2 + kPitch * column_;
  const int y0 = 2 + kPitch * row_;
  host_->FillBack({x0, y0, 26, 26});
  host_->PaintCell(cNumber, row_, column_);
  cState = locNormal;
  updateClass();
  return cLink;
}

// A highlighted cell is outlined in blue on three sides, open towards its partner; a normal
// or solved one has that outline erased; a linked one shows its half of the joined disc.
void cDomCell::updateClass() {
  const std::string s = StateName();
  // The background colour is the default, so in the normal and solved states drawing the outline
  // erases it.
  long colour = host_->BackColor();
  if (s.find("Linked") != std::string::npos) colour = kRed;
  else if (s.find("Highlighted") != std::string::npos) colour = kBlue;
  const int x0 = 2 + kPitch * column_;
  const int y0 = 2 + kPitch * row_;
  const int cx = kPitch * column_;
  const int cy = kPitch * row_;
  if (colour != kRed) {
    switch (cLinkDirection) {
      case Right:
        host_->DrawLines({{{x0, y0, x0 + 26, y0}, {x0, y0, x0, y0 + 25}, {x0, y0 + 25, x0 + 26, y0 + 25}}}, colour, 3);
        break;
      case Left:
        host_->DrawLines(
            {{{x0, y0, x0 + 25, y0}, {x0 + 25, y0, x0 + 25, y0 + 25}, {x0 + 25, y0 + 25, x0, y0 + 25}}}, colour, 3);
        break;
      case Up:
        host_->DrawLines(
            {{{x0, y0, x0, y0 + 25}, {x0, y0 + 25, x0 + 25, y0 + 25}, {x0 + 25, y0 + 25, x0 + 25, y0}}}, colour, 3);
        break;
      case Down:
        host_->DrawLines({{{x0, y0, x0 + 25, y0}, {x0, y0, x0, y0 + 26}, {x0 + 25, y0, x0 + 25, y0 + 26}}}, colour, 3);
        break;
      default: break;
    }
    return;
  }
  switch (cLinkDirection) {
    case Right: host_->StretchDisc({12 + cx, 5 + cy, 17, 20}, Right); break;
    case Left: host_->StretchDisc({1 + cx, 5 + cy, 17, 20}, Left); break;
    case Up: host_->StretchDisc({5 + cx, 1 + cy, 20, 17}, Up); break;
    case Down: host_->StretchDisc({5 + cx, 12 + cy, 20, 17}, Down); break;
    default: break;
  }
  host_->PaintCell(cNumber, row_, column_);
}

// --- cDomBoard

template <class F>
void cDomBoard::forEachCell(F f) const {
  for (int r = 0; r <= maxRow_; ++r)
    for (int c = 0; c <= maxColumn_; ++c)
      if (grid_[r][c]) f(*grid_[r][c]);
}

bool cDomBoard::inBounds(int row, int column) const {
  return row >= 0 && column >= 0 && row <= maxRow_ && column <= maxColumn_;
}

cDomCell* cDomBoard::cell(int row, int column) const {
  // These are the storage limits, while inBounds checks the extent filled by the deal. An empty
  // cell and one outside both give null, so isFree is true outside the grid as well.
  if (row < 0 || column < 0 || row >= kRows || column >= kColumns) return nullptr;
  return grid_[row][column].get();
}

bool cDomBoard::isFree(int row, int column) const { return cell(row, column) == nullptr; }

void cDomBoard::store(int value, int row, int column) {
  grid_[row][column] = std::make_unique<cDomCell>(value, row, column, host_);
  maxRow_ = std::max(maxRow_, row);
  maxColumn_ = std::max(maxColumn_, column);
}

void cDomBoard::constructor(int T) {
  T = std::clamp(T, kMinT, kMaxT);
  // The cells are about to be destroyed, so the remembered pointer is dropped first; row -100
  // matches no cell, which makes the next mouseIn count as a move.
  pointer_ = nullptr;
  previousKnown_ = false;
  pointerRow_ = -100;
  S_ = T + 1;
  dominoes_.clear();
  // One domino for each unordered pair from 0-0 to T-T, (T + 1)(T + 2) / 2 in all, which exactly
  // fill T + 1 rows of T + 2 columns: T = 6 would give 28 dominoes on 7 x 8 cells.
  for (int i = 0; i <= T; ++i)
    for (int j = 0; j <= i; ++j) dominoes_.push_back(std::make_unique<cDomino>(i, j));
  // A search that runs too long starts again from a new shuffle.
  for (shuffles_ = 1;; ++shuffles_) {
    for (auto& row : grid_)
      for (auto& c : row) c.reset();
    maxRow_ = maxColumn_ = 0;
    lastSolution_ = -1;
    layCalls_ = 0;
    ShuffleDominoes();
    if (LayDominoes(dominoCount() - 1, 0, 0)) break;
  }
}

void cDomBoard::ShuffleDominoes() {
  const int count = dominoCount();
  std::vector<std::unique_ptr<cDomino>> shuffled(count);
  for (int i = 0; i < count; ++i) {
    // A taken slot is null after the move, so a draw that hits one walks on to the next domino
    // left, wrapping at the end: with three dominoes the draws 1, 1, 1 take 1, 2, 0.
    int r = random_.below(count);
    while (!dominoes_[r]) r = (r + 1) % count;
    shuffled[i] = std::move(dominoes_[r]);
  }
  dominoes_ = std::move(shuffled);
}

void cDomBoard::appendSolution(int row, int column, bool horizontal) {
  if (lastSolution_ + 1 >= kSolutionEntries) return;
  solution_[++lastSolution_] = {row, column, horizontal};
}

// Lays dominoes n, n - 1, ..., 0 from the first free cell at or after (row, column) in reading
// order. A domino's values never constrain where it goes, so the search backtracks only where
// a domino meets the right or bottom edge.
bool cDomBoard::LayDominoes(int n, int column, int row) {
  if (n < 0) return true;
  // Once over the limit every further call with dominoes left fails at once, so the whole search
  // unwinds and constructor shuffles again.
  if (++layCalls_ > kLayCallLimit) return false;
  while (row < kRows && (!isFree(row, column) || column > S_)) {
    if (++column > S_) {
      column = 0;
      ++row;
    }
  }
  if (row >= kRows) return false;
  const cDomino& domino = *dominoes_[n];
  // One draw settles both the order of the values and the direction tried first: flip means B
  // first and horizontal first.
  const bool flip = random_.rnd() >= 0.5f;
  const int first = flip ? domino.B : domino.A;
  const int second = flip ? domino.A : domino.B;
  const int T = S_ - 1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const bool horizontal = (attempt == 0) == flip;
    if (horizontal) {
      if (column >= S_ || !isFree(row, column + 1)) continue;
      // Only the second half is stored before the recursion, to keep later dominoes off it; the
      // first cell lies behind the search position and is filled after success.
      store(second, row, column + 1);
      if (LayDominoes(n - 1, column + 2, row)) {
        store(first, row, column);
        appendSolution(row, column, true);
        return true;
      }
      grid_[row][column + 1].reset();
    } else {
      // The cell below needs no test of its own: the next row holds only lower halves from columns
      // already passed.
      if (row >= T) continue;
      store(second, row + 1, column);
      if (LayDominoes(n - 1, column + 1, row)) {
        store(first, row, column);
        appendSolution(row, column, false);
        return true;
      }
      grid_[row + 1][column].reset();
    }
  }
  return false;
}

cDomino& cDomBoard::pairDomino(int a, int b) {
  // The larger value goes first, so 1 and 3 in either order reach slot 3 * 4 / 2 + 1 = 7, the same
  // numbering that printLoc counts through with k.
  if (a < b) std::swap(a, b);
  return *dominoes_[a * (a + 1) / 2 + b];
}

const cDomino& cDomBoard::DominoFor(int a, int b) const { return const_cast<cDomBoard*>(this)->pairDomino(a, b); }

void cDomBoard::createPieces() {
  forEachCell([this](const cDomCell& c) { host_.PaintCell(c.getNumber(), c.row(), c.column()); });
  host_.SetLabel(printLoc());
}

std::string cDomBoard::printLoc() const {
  std::string tips;
  int k = 0;
  for (int i = 0; i < S_; ++i)
    for (int j = 0; j <= i; ++j, ++k)
      if (k < dominoCount() && !dominoes_[k]->isChosen()) tips += std::to_string(i) + "-" + std::to_string(j) + "   ";
  return tips;
}

void cDomBoard::Clear() {
  for (auto& d : dominoes_) d->Clear();
  for (auto& row : grid_)
    for (auto& c : row)
      if (c) c->Clear();
}

void cDomBoard::CheckSolution() {
  if (std::all_of(dominoes_.begin(), dominoes_.end(), [](const auto& d) { return d->isOK(); })) MarkSolved();
}

void cDomBoard::MarkSolved() {
  host_.AllDone = true;
  for (auto& row : grid_)
    for (auto& c : row)
      if (c) c->setSolved();
  // Without SolutionEnabled the label stays as it was, such as the "Solution" set by ShowSolution.
  if (!host_.SolutionEnabled()) return;
  host_.SetLabel("Solved in " + std::to_string(host_.MoveCount) + " moves.");
  host_.PlaySoundWaiting(shell::SND_OVATION);
}

void cDomBoard::ShowSolution() {
  Clear();
  host_.SetLabel("Solution");
  for (int i = 0; i <= lastSolution_; ++i) {
    const SolutionEntry& e = solution_[i];
    cDomCell* c = cell(e.row, e.column);
    cDomCell* partner = e.horizontal ? cell(e.row, e.column + 1) : cell(e.row + 1, e.column);
    if (!c || !partner) continue;
    // Linking directly passes by onLocation, so no moves are counted and no clicks played.
    c->setHighlighted(e.horizontal ? Right : Down, partner);
    c->setLinked(true);
  }
  MarkSolved();
}

void cDomBoard::ClearHighlights() {
  forEachCell([](cDomCell& c) {
    if (!c.isHighlighted()) return;
    c.setNormal();
    if (c.cLink && !c.cLink->isLinked()) c.cLink->setNormal();
  });
}

void cDomBoard::mouseIn(int row, int column) {
  if (!inBounds(row, column)) return;
  cDomCell* c = cell(row, column);
  if (!c) return;
  const bool moved = pointerRow_ != row || pointerColumn_ != column;
  if (moved && !c->isLinked()) {
    const Order* order = &kFromElsewhere;
    // The side the pointer came from is tried first: going from column 4 to 3 in one row, the
    // right neighbour leads.
    if (previousKnown_ && previousRow_ == row) order = previousColumn_ > column ? &kFromRight : &kFromLeft;
    else if (previousKnown_ && previousColumn_ == column) order = previousRow_ > row ? &kFromBelow : &kFromAbove;
    for (const Step& step : *order) {
      const int r = row + step.dRow;
      const int k = column + step.dColumn;
      if (!inBounds(r, k)) continue;
      cDomCell* neighbour = cell(r, k);
      if (!neighbour || neighbour->isLinked()) continue;
      ClearHighlights();
      c->setHighlighted(step.direction, neighbour);
      break;
    }
  }
  pointer_ = c;
  pointerRow_ = previousRow_ = row;
  pointerColumn_ = previousColumn_ = column;
  previousKnown_ = true;
}

void cDomBoard::mouseClick(int row, int column) {
  if (!inBounds(row, column) || !pointer_) return;
  cDomCell* c = pointer_;
  // Read before ClearHighlights and setLinked change the state: a linked cell is to be released, a
  // highlighted one linked.
  const bool place = !c->isLinked();
  if (!c->isHighlighted() && !c->isLinked()) return;
  // This sets a highlighted clicked pair to normal too, but cLink survives, so setLinked still
  // finds the partner.
  ClearHighlights();
  cDomCell* partner = c->setLinked(place);
  if (!partner) return;
  pairDomino(c->getNumber(), partner->getNumber()).onLocation(c, partner, place, host_);
  host_.SetLabel(printLoc());
  if (place) CheckSolution();
}

}  // namespace treskel
