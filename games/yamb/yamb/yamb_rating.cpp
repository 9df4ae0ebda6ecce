// How a cell is rated for the dice on the table: its value by the row table, and the class and
// write flag that the computer aims and writes by (a person's click honours the flag too).
// Each row has its own list of rules, run in order; a later rule overwrites what an earlier one
// set. "Throws left" means the throw is not the turn's last; the ordered columns are top-down
// and bottom-up, the open ones free and announced.
#include "games/yamb/yamb/yamb_rules.h"

namespace yamb {

namespace {

// What a row's rules read, gathered once for the cell.
struct Facts {
  const YambGame& game;
  int column;
  int row;
  int throwNumber;
  bool throwsLeft;
  bool lastThrow;
  bool announced;
  bool computer;
  FaceCounts faces;
  int d;  // what six dice add to the sums that Min and Max are judged by

  bool ordered() const { return IsOrderedColumn(column); }
  bool written(int cell) const { return game.Written(cell); }
  bool writable(int cell) const { return game.Writable(cell); }
  int value(int cell) const { return game.Value(cell); }
  int own(int row) const { return CellOf(column, row); }
  bool topDownOn() const { return game.gYambColumnOn[kTopDown]; }
  // The top-down Triple written, or the free Ones written with at most 3: Min and Max of the
  // open columns may then be aimed at.
  bool openMinMaxAllowed() const { return written(kTopDownTriple) || (written(kFreeOnes) && value(kFreeOnes) <= 3); }
};

void Set(CellRating& r, int cls, bool flag) {
  r.cls = std::uint8_t(cls);
  r.writeFlag = flag;
}

void RateOnes(const Facts& f, CellRating& r) {
  const int n = f.faces[1];
  if (n >= 4 || (n == 3 && f.throwNumber == 1)) Set(r, 2, true);
  if ((n == 3 && f.throwNumber > 1) || (n == 2 && f.throwsLeft && !f.announced)) r.cls = 2;
  if (f.column == kFree && n == 3 && (f.written(kTopDownSixes) || !f.topDownOn())) Set(r, 1, true);
  if (f.column == kBottomUp && n >= 2) Set(r, n >= 3 ? 2 : 1, true);
  if (f.column == kAnnounced && n >= 2 && f.computer && f.throwNumber == 1) Set(r, n >= 3 ? 2 : 0, true);
  if (f.column == kTopDown && r.cls == 0 && f.computer && (n >= 2 || (n >= 1 && f.written(kBottomUpYamb)))) r.cls = 1;
  if (f.column == kTopDown && f.computer && (n >= 3 || (n >= 2 && f.written(kBottomUpYamb)))) Set(r, 2, true);
  const bool minMaxWritten = f.written(f.own(kMin)) && f.written(f.own(kMax));
  const int spread = f.value(f.own(kMax)) - f.value(f.own(kMin));
  if (n == 3 && minMaxWritten && (3 * spread > 62 || spread < 16)) Set(r, 2, true);
  r.value = std::int16_t(n);
  // Ones multiply Max - Min: below zero, the fewer the better, and none is best of all.
  if (minMaxWritten && spread < 0) {
    r.value = 0;
    Set(r, 2, true);
  }
  if (!f.computer && n >= 1) r.writeFlag = true;
}

void RateFace(const Facts& f, CellRating& r) {
  const int face = f.row + 1;
  const int n = f.faces[face];
  const bool low = face <= 3;
  int estimate = (face - 1) * (n + 1);
  for (int row = kOnes; row <= kSixes; ++row) estimate += f.value(f.own(row));
  int most = 6;
  for (int g = 5; g >= 2; --g)
    if (f.faces[g] > f.faces[most] || (f.column == kAnnounced && f.faces[g] == f.faces[most])) most = g;
  if (n >= 1 && face == most) r.cls = 1;
  if (n >= 4 || (n >= 3 && low) || (n >= 3 && f.throwNumber == 1)) r.cls = 2;
  if (n == 2 && !f.announced && f.throwsLeft) r.cls = 1;
  if (f.computer && f.column != kTopDown && n < 3 && face >= 4 && f.lastThrow) Set(r, 0, false);
  if (f.computer && f.column == kBottomUp) {
    r.cls = 0;
    if (f.written(kTopDownPoker)) r.cls = 1;
    if (f.topDownOn() && !f.written(kTopDownSixes)) r.cls = kNotConsidered;
    r.writeFlag = false;
  }
  if (f.column == kTopDown && (n >= 4 || (n >= 2 && r.cls == 1))) r.cls = 2;
  if (f.column == kTopDown && r.cls == 0) r.cls = 1;
  if (f.computer && f.column == kFree && r.cls == 0) Set(r, kNotConsidered, false);
  const bool enough = low ? n >= 2 && !f.announced : n >= 3;
  if (!(f.column == kAnnounced && !f.written(kBottomUpYamb)) && f.throwsLeft && enough) r.cls = 1;
  if (f.lastThrow && enough) Set(r, 2, true);
  if (f.column == kAnnounced && (n >= 3 || (n >= 2 && r.cls == 1))) r.cls = 2;
  if (f.computer && f.column == kFree && face >= 3 && n < 3 && f.lastThrow) Set(r, 0, false);
  if (f.computer && f.column == kTopDown && face >= 3 && n < 3 && f.lastThrow && f.writable(kBottomUpYamb) &&
      !f.written(kBottomUpYamb))
    Set(r, 0, false);
  if (estimate > 60) Set(r, 2, true);  // the Sum 1 bonus is within reach
  r.value = std::int16_t(n * face);
}

void RateMin(const Facts& f, CellRating& r) {
  const int s = f.faces.sum;
  if (!f.computer) r.writeFlag = true;
  if (f.ordered()) {
    r.cls = 1;
    if (s < 18 + f.d) Set(r, 1, true);
  }
  if (!f.ordered() && s < 15 + f.d && f.openMinMaxAllowed()) {
    Set(r, 1, true);
    if (f.lastThrow && f.value(kFreeOnes) == 4) r.cls = 0;
  }
  if (f.value(f.own(kMax)) - s > 15 || s < 11 + f.d) Set(r, 2, true);
}

void RateMax(const Facts& f, CellRating& r) {
  const int s = f.faces.sum;
  if (!f.computer) r.writeFlag = true;
  if (f.ordered()) {
    r.cls = 1;
    if (s > 18 + f.d) Set(r, 1, true);
  }
  if (!f.ordered() && s > 20 + f.d && f.openMinMaxAllowed()) {
    Set(r, 1, true);
    if (f.lastThrow && f.value(kFreeOnes) == 4) r.cls = 0;
  }
  const int min = f.value(f.own(kMin));
  if ((s - min > 15 && min > 0) || s > 25 + f.d) Set(r, 2, true);
}

bool SomeFaceShows(const FaceCounts& faces, int times) {
  for (int face = 1; face <= 6; ++face)
    if (faces[face] == times) return true;
  return false;
}

void RateTriple(const Facts& f, CellRating& r) {
  if (r.value > 0) {
    Set(r, f.column == kFree ? 1 : 2, true);
    if (r.value < 17) r.cls = std::uint8_t(r.cls - 1);  // three 1s or 2s
  } else if (f.ordered() && f.throwsLeft && SomeFaceShows(f.faces, 2)) {
    r.cls = 1;
    if (f.computer) r.writeFlag = true;
  }
}

void RateFull(const Facts& f, CellRating& r) {
  if (r.value > 0) {
    Set(r, 2, true);
    if (f.column == kFree && r.value < 31) r.cls = 1;
    return;
  }
  r.cls = 0;
  int pairs = 0;
  for (int face = 1; face <= 6; ++face) pairs += f.faces[face] == 2 ? 1 : 0;
  if (!f.announced && f.throwsLeft && (pairs == 2 || f.faces.HighestShown(3) != 0)) r.cls = 1;
}

void RateStraight(const Facts& f, CellRating& r) {
  if (r.value > 0) {
    Set(r, 2, true);
    return;
  }
  r.cls = 0;
  int k = 0;
  for (int face = 2; face <= 5; ++face) k += f.faces[face] > 0 ? 1 : 0;
  const bool end = f.faces[1] > 0 || f.faces[6] > 0;
  if (end) ++k;
  if (k == 4 && !end && f.throwNumber == 1) r.cls = 2;
  if ((k == 4 || (f.ordered() && k == 3 && f.throwNumber == 1)) && !f.announced && f.throwsLeft) {
    if (f.ordered() && (k == 4 || (!f.written(kTopDownThrees) && f.topDownOn()))) r.cls = 1;
    if (k == 4 && !f.written(kBottomUpYamb)) r.cls = 1;
    if (k == 4 && !end) r.cls = 2;
  }
  if (f.column == kAnnounced && k == 4 && !end && f.writable(kFreePoker) && !f.written(kFreePoker)) r.cls = 0;
}

void RatePoker(const Facts& f, CellRating& r) {
  if (r.value > 0) {
    Set(r, 2, true);
    return;
  }
  for (int face = 6; face >= 1; --face) {  // a lower face overwrites a higher one
    const int c = f.faces[face];
    if (!f.ordered() && c != 3) continue;
    if (f.ordered() && c >= 2 && f.throwNumber == 1) r.cls = 1;
    if (f.column == kAnnounced && c == 3 && (f.written(kTopDownTriple) || !f.topDownOn())) r.cls = 1;
    if (f.column != kAnnounced && c == 3) r.cls = 2;
  }
}

void RateYamb(const Facts& f, CellRating& r) {
  if (r.value > 0) {
    Set(r, 2, true);
    return;
  }
  if (SomeFaceShows(f.faces, 4) && !f.announced && f.throwsLeft) r.cls = 1;
}

using RowRules = void (*)(const Facts&, CellRating&);
constexpr std::array<RowRules, kRows> kRowRules{
    RateOnes, RateFace, RateFace, RateFace, RateFace, RateFace, RateMin,
    RateMax,  RateTriple, RateFull, RateStraight, RatePoker, RateYamb,
};

}  // namespace

CellRating YambGame::RateCellWith(const Dice& faces, int cell, int announced) const {
  CellRating r;
  if (cell < 0 || cell >= kCells || !Writable(cell) || Written(cell)) return r;
  const int column = ColumnOf(cell);
  if ((column == kAnnounced && announced == kNoCell) || (announced != kNoCell && announced != cell)) return r;
  const Facts facts{*this,
                    column,
                    RowOf(cell),
                    gYambThrow,
                    gYambThrow < throwsPerTurn,
                    gYambThrow == throwsPerTurn,
                    announced != kNoCell,
                    CurrentIsComputer(),
                    FaceCounts::Of(faces, DiceInPlay() - 1),
                    SumAllowance()};
  r.cls = 0;
  r.value = std::int16_t(RowValue(facts.row, facts.faces));
  kRowRules[std::size_t(facts.row)](facts, r);
  return r;
}

void YambGame::EvaluateCell(int cell) {
  const CellRating r = RateCell(cell, announcedCell);
  const FaceCounts faces = FaceCounts::Of(dice, DiceInPlay() - 1);
  for (int face = 1; face <= 6; ++face) faceCount[std::size_t(face - 1)] = faces[face];
  evalValue = r.value;
  evalClass = r.cls;
  evalWriteFlag = r.writeFlag;
}

}  // namespace yamb
