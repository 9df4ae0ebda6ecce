#include "games/logic/nordavel/nordavel_rules.h"

#include <algorithm>
#include <utility>

namespace nordavel {
namespace {

using shell::Effect;
using shell::WaitingSoundEffect;

constexpr int kCellSide = 6, kStickSide = 13;
constexpr int kCellScrambleSteps = 1080, kStickScrambleSteps = 108;

struct Seat {
  Slot slot;
  int r, c;
};
// Where each slot's piece starts growing in the square of cells; the piece of slot (2, 1)
// starts one row higher on an even draw.
constexpr Seat kCellSeats[] = {{{0, 0}, 0, 0}, {{1, 0}, 0, 5}, {{2, 0}, 5, 0}, {{0, 1}, 5, 5},
                               {{2, 1}, 4, 1}, {{0, 2}, 3, 4}, {{1, 2}, 1, 3}, {{2, 2}, 4, 3}};
constexpr int kStartingTable[kSlotSide][kSlotSide] = {{1, 4, 6}, {2, 0, 7}, {3, 5, 8}};

struct StickSeed {
  int piece, r, c;
};
// Pieces 1 to 4 start at the corners, 5 to 8 on the arms of the centre cross.
constexpr StickSeed kStickSeeds[] = {
    {1, 1, 0},  {1, 3, 0},   {1, 0, 1},   {1, 0, 3},  {2, 0, 11}, {2, 0, 9},  {2, 1, 12},
    {2, 3, 12}, {3, 11, 0},  {3, 9, 0},   {3, 12, 1}, {3, 12, 3}, {4, 11, 12}, {4, 9, 12},
    {4, 12, 11}, {4, 12, 9}, {5, 6, 5},   {5, 6, 3},  {6, 6, 7},  {6, 6, 9},  {7, 5, 6},
    {7, 3, 6},  {8, 7, 6},   {8, 9, 6}};
struct StickPair {
  int first, second;
  Slot firstSlot, secondSlot;
};
constexpr StickPair kStickPairs[] = {
    {1, 2, {0, 0}, {0, 2}}, {3, 4, {2, 0}, {2, 2}}, {5, 6, {1, 0}, {1, 2}}, {7, 8, {0, 1}, {2, 1}}};

// A cut of the sticks that keeps within the limit, for the unlikely run of deals that never does.
constexpr int kFallbackSticks[kStickSide][kStickSide] = {
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 2, 0},
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 2, 0, 2},
    {0, 1, 0, 1, 0, 1, 0, 7, 0, 1, 0, 2, 0},
    {1, 0, 1, 0, 1, 0, 7, 0, 7, 0, 2, 0, 2},
    {0, 1, 0, 1, 0, 7, 0, 7, 0, 6, 0, 2, 0},
    {5, 0, 1, 0, 5, 0, 7, 0, 6, 0, 6, 0, 2},
    {0, 5, 0, 5, 0, 5, 0, 6, 0, 6, 0, 8, 0},
    {5, 0, 5, 0, 5, 0, 8, 0, 8, 0, 8, 0, 8},
    {0, 3, 0, 5, 0, 5, 0, 8, 0, 8, 0, 4, 0},
    {3, 0, 3, 0, 5, 0, 8, 0, 8, 0, 8, 0, 4},
    {0, 3, 0, 3, 0, 8, 0, 8, 0, 4, 0, 4, 0},
    {3, 0, 3, 0, 8, 0, 8, 0, 4, 0, 4, 0, 4},
    {0, 3, 0, 3, 0, 8, 0, 8, 0, 4, 0, 4, 0},
};

// Cells grow to the four neighbours, sticks to the four diagonal ones (which share a lattice
// point with them and keep r + c odd); the direction drawn indexes these.
constexpr int kCellSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr int kStickSteps[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

bool Inside(const Frame& f, int r, int c) { return r >= 0 && c >= 0 && r < f.side() && c < f.side(); }

int Filled(const Frame& f) {
  int n = 0;
  for (int r = 0; r < f.side(); ++r)
    for (int c = 0; c < f.side(); ++c) n += f.at(r, c) != 0;
  return n;
}

bool IsStick(int r, int c) { return (r + c) % 2 == 1; }

// After the bounded growth, each empty place still left joins a piece it touches, read in rows,
// until none is left: a joined place touches its piece, so every piece stays connected.
void JoinLeftovers(Frame& f, const int (&steps)[4][2], bool sticks) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < f.side(); ++r)
      for (int c = 0; c < f.side(); ++c) {
        if (f.at(r, c) != 0 || (sticks && !IsStick(r, c))) continue;
        for (const auto& s : steps)
          if (Inside(f, r + s[0], c + s[1]) && f.at(r + s[0], c + s[1]) != 0) {
            f.at(r, c) = f.at(r + s[0], c + s[1]);
            changed = true;
            break;
          }
      }
  }
}

}  // namespace

Frame FallbackStickCut() {
  Frame cut(kStickSide);
  for (int r = 0; r < kStickSide; ++r)
    for (int c = 0; c < kStickSide; ++c) cut.at(r, c) = kFallbackSticks[r][c];
  return cut;
}

bool Frame::empty() const {
  return std::all_of(at_.begin(), at_.end(), [](int k) { return k == 0; });
}

void Frame::clear() { std::fill(at_.begin(), at_.end(), 0); }

bool Frame::shift(Shift way, int step) {
  const int n = side_;
  // Refused when a position at the edge would leave the frame.
  int dr = 0, dc = 0;
  switch (way) {
    case Shift::Left: dc = -step; break;
    case Shift::Right: dc = step; break;
    case Shift::Up: dr = -step; break;
    case Shift::Down: dr = step; break;
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (at(r, c) != 0 && !(r + dr >= 0 && r + dr < n && c + dc >= 0 && c + dc < n)) return false;
  Frame moved(n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      if (at(r, c) != 0) moved.at(r + dr, c + dc) = at(r, c);
  at_ = std::move(moved.at_);
  return true;
}

void Frame::turn(bool clockwise) {
  const int n = side_;
  Frame old = *this;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) at(r, c) = clockwise ? old.at(n - 1 - c, r) : old.at(c, n - 1 - r);
}

StickCounts CountSticks(const Frame& frame, int piece) {
  StickCounts counts;
  for (int r = 0; r < frame.side(); ++r)
    for (int c = 0; c < frame.side(); ++c)
      if (frame.at(r, c) == piece && IsStick(r, c)) ++(r % 2 == 1 ? counts.vertical : counts.horizontal);
  return counts;
}

NordavelGame::NordavelGame(Cut cut, shell::RandomSource& random)
    : cut_(cut), side_(cut == Cut::Cells ? kCellSide : kStickSide), random_(random), solution_(side_) {
  shapes_.fill(Frame(side_));
  locked_ = true;  // nothing to play until the first deal
}

int NordavelGame::pick(int n) { return static_cast<int>(random_.rnd() * 100) % n; }
int NordavelGame::slotIndexDraw() { return pick(kSlotSide); }

Slot NordavelGame::slotDraw() {
  Slot s;
  s.column = slotIndexDraw();
  s.row = slotIndexDraw();
  return s;
}

Effects NordavelGame::newGame() {
  generate();
  return {shell::CaptionEffect("")};
}

Effects NordavelGame::setEasySkill(bool easy) {
  easy_ = easy;
  return newGame();
}

void NordavelGame::generate() {
  if (cut_ == Cut::Cells) {
    seatCells();
    grow(kCellSteps, side_ * side_);
  } else {
    bool withinLimit = false;
    for (int attempt = 0; attempt < kCutAttempts && !withinLimit; ++attempt) {
      seatSticks();
      withinLimit = growSticks();
    }
    if (!withinLimit) solution_ = FallbackStickCut();
  }
  for (int i = 0; i < kSlotSide * kSlotSide; ++i) {
    shapes_[i].clear();
    if (table_[i] == 0) continue;
    for (int r = 0; r < side_; ++r)
      for (int c = 0; c < side_; ++c)
        if (solution_.at(r, c) == table_[i]) shapes_[i].at(r, c) = table_[i];
    table_[i] = -table_[i];
  }
  runScramble();
  selected_ = Slot{};
  locked_ = false;
}

void NordavelGame::seatCells() {
  solution_.clear();
  for (int r = 0; r < kSlotSide; ++r)
    for (int c = 0; c < kSlotSide; ++c) table_[Index({r, c})] = kStartingTable[r][c];
  auto swaps = [this] {
    for (int k = 0; k < 19; ++k) {
      Slot a, b;
      do a = slotDraw(); while (a.centre());
      do b = slotDraw(); while (b.centre());
      std::swap(table_[Index(a)], table_[Index(b)]);
    }
  };
  swaps();
  for (const Seat& seat : kCellSeats) {
    int r = seat.r;
    if (seat.slot == Slot{2, 1} && static_cast<int>(random_.rnd() * 100) % 2 == 0) r = 3;
    solution_.at(r, seat.c) = table_[Index(seat.slot)];
  }
  swaps();  // where each piece is shown
}

// Grows the seeded pieces until every place is filled: each pass reads columns left to right,
// rows downwards within one, and a piece at a place takes the empty place a drawn step away
// (a place filled in a pass may grow again later in it). Bounded, then the leftovers join.
void NordavelGame::grow(const int (&steps)[4][2], int places) {
  for (int pass = 0; pass < kGrowthPasses && Filled(solution_) < places; ++pass)
    for (int c = 0; c < side_; ++c)
      for (int r = 0; r < side_; ++r) {
        if (solution_.at(r, c) == 0) continue;
        const auto& s = steps[pick(4)];
        if (Inside(solution_, r + s[0], c + s[1]) && solution_.at(r + s[0], c + s[1]) == 0)
          solution_.at(r + s[0], c + s[1]) = solution_.at(r, c);
      }
  JoinLeftovers(solution_, steps, cut_ == Cut::Sticks);
}

void NordavelGame::seatSticks() {
  solution_.clear();
  for (const StickSeed& s : kStickSeeds) solution_.at(s.r, s.c) = s.piece;
  table_.fill(0);
  for (const StickPair& pair : kStickPairs) {
    const bool asIs = random_.rnd() * 2 < 1 || easy_;
    table_[Index(pair.firstSlot)] = asIs ? pair.first : pair.second;
    table_[Index(pair.secondSlot)] = asIs ? pair.second : pair.first;
  }
}

// Grows the seeded sticks over the lattice; false when a piece came out with more sticks of one
// direction than a frame can show. A quarter turn swaps a piece's two counts, so the larger one
// is what must keep within the limit.
bool NordavelGame::growSticks() {
  grow(kStickSteps, 2 * (side_ / 2) * (side_ / 2 + 1));
  for (int k = 1; k <= kPieces; ++k) {
    const StickCounts n = CountSticks(solution_, k);
    if (std::max(n.vertical, n.horizontal) > kStickLimit) return false;
  }
  return true;
}

void NordavelGame::runScramble() {
  scramble_.clear();
  // The two cuts number the shifts apart: cells left, right, up, down; sticks up, down, left, right.
  static constexpr Shift kCellShifts[] = {Shift::Left, Shift::Right, Shift::Up, Shift::Down};
  static constexpr Shift kStickShifts[] = {Shift::Up, Shift::Down, Shift::Left, Shift::Right};
  const int steps = cut_ == Cut::Cells ? kCellScrambleSteps : kStickScrambleSteps;
  for (int k = 0; k < steps; ++k) {
    const Slot s = slotDraw();
    const int op = pick(6);
    if (s.centre()) continue;
    Frame& f = shapes_[Index(s)];
    if (op < 4) {
      const Shift way = (cut_ == Cut::Cells ? kCellShifts : kStickShifts)[op];
      if (f.shift(way, step())) scramble_.push_back({s, ScrambleStep::Op::Shift, way});
    } else {
      f.turn(op == 4);
      scramble_.push_back({s, op == 4 ? ScrambleStep::Op::TurnClockwise : ScrambleStep::Op::TurnCounterClockwise});
    }
  }
}

Effects NordavelGame::showSolution() {
  if (locked_) return {};
  for (Frame& f : shapes_) f.clear();
  shapes_[Index(Slot{})] = solution_;
  selected_ = Slot{};
  locked_ = true;
  return {shell::CaptionEffect("Solution")};
}

Effects NordavelGame::selectSlot(Slot slot) {
  if (locked_ || slot == selected_) return {};
  selected_ = slot;
  return {WaitingSoundEffect(shell::SND_CLICK)};
}

Effects NordavelGame::shift(Shift way) {
  if (locked_ || (cut_ == Cut::Sticks && selected_.centre())) return {};
  if (!shapes_[Index(selected_)].shift(way, step())) return {};
  return {WaitingSoundEffect(shell::SND_WOOSH)};
}

Effects NordavelGame::turn(bool clockwise) {
  if (locked_ || (cut_ == Cut::Sticks && selected_.centre())) return {};
  shapes_[Index(selected_)].turn(clockwise);
  return {WaitingSoundEffect(shell::SND_ROTATE)};
}

Effects NordavelGame::putIntoCentre() {
  if (locked_) return {};
  return moved(put());
}

Effects NordavelGame::takeOutOfCentre() {
  if (locked_) return {};
  return moved(take());
}

// The sounds of a move into or out of the centre, and the end once every piece lies there.
Effects NordavelGame::moved(bool done) {
  if (!done) return {WaitingSoundEffect(shell::SND_O_NO)};
  Effects out{WaitingSoundEffect(shell::SND_BOTTLE)};
  if (std::any_of(table_.begin(), table_.end(), [](int e) { return e < 0; })) return out;
  selected_ = Slot{};
  locked_ = true;
  out.push_back(shell::CaptionEffect(":-)"));
  out.push_back(WaitingSoundEffect(shell::SND_OVATION));
  return out;
}

bool NordavelGame::put() {
  const int i = Index(selected_);
  if (table_[i] >= 0) return false;
  Frame& piece = shapes_[i];
  Frame& centre = shapes_[Index(Slot{})];
  for (int r = 0; r < side_; ++r)
    for (int c = 0; c < side_; ++c)
      if (piece.at(r, c) != 0 && centre.at(r, c) != 0) return false;
  table_[i] = -table_[i];
  for (int r = 0; r < side_; ++r)
    for (int c = 0; c < side_; ++c)
      if (piece.at(r, c) != 0) centre.at(r, c) = std::exchange(piece.at(r, c), 0);
  return true;
}

bool NordavelGame::take() {
  const int i = Index(selected_);
  if (table_[i] <= 0) return false;
  Frame& centre = shapes_[Index(Slot{})];
  for (int r = 0; r < side_; ++r)
    for (int c = 0; c < side_; ++c)
      if (centre.at(r, c) == table_[i]) shapes_[i].at(r, c) = std::exchange(centre.at(r, c), 0);
  table_[i] = -table_[i];
  return true;
}

}  // namespace nordavel
