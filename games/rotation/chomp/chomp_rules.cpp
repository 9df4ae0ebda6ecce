/*
 * Keeps a Chomp board and its turn state, and picks the computer's bites. Continue starts play;
 * each bite then runs beginBite, finishBite and afterHumanBite or afterComputerBite, in that
 * order. beginBite already counts the bite, so from then on sideToMove names the other side.
 * choose works on row lengths alone: it lists the bites and takes the first whose remaining
 * position is in the table.
 */
#include "games/rotation/chomp/chomp_rules.h"

#include "games/rotation/common/first_side.h"

#include <vector>

namespace chomp {

// A row holds at most 7, so each length keeps its own digit: {2, 1, 0, 0} gives 12.
int PositionKey(const RowLengths& r) { return r[3] * 1000 + r[2] * 100 + r[1] * 10 + r[0]; }

const std::array<int, 20>& LeaveTable() {
  // InLeaveTable walks this from the end, so the entries must stay ascending.
  static const std::array<int, 20> table = {1,   12,  23,  34,   45,   56,   113,  122,  224,  235,
                                            246, 336, 355, 1114, 1125, 1133, 1222, 2226, 2255, 2335};
  return table;
}

namespace {

// One downward pass over the table serves every candidate, since their keys fall.
bool InLeaveTable(int key, int& p) {
  // p carries over between calls: entries passed over are larger than the keys still to come. At
  // -1 the table is used up and later calls return false.
  const auto& table = LeaveTable();
  while (p >= 0 && table[std::size_t(p)] > key) --p;
  return p >= 0 && table[std::size_t(p)] == key;
}

}  // namespace

ChompBite ChompPlayer::choose(const RowLengths& r, bool withRandomness, shell::RandomSource& random) const {
  const int r1 = r[0], r2 = r[1], r3 = r[2], r4 = r[3];
  // The candidates in the order tried, each with the key it leaves: strictly falling keys.
  struct Candidate {
    int row, cut;
    RowLengths leaves;
  };
  std::vector<Candidate> candidates;
  // Down to r2, a cut in row 1 leaves the rows above as they are.
  for (int t = r1 - 1; t >= r2; --t) candidates.push_back({1, t, {t, r2, r3, r4}});
  // Below r2, a cut in row 1 shortens row 2 too. Row 2 goes first for the larger key: lengths 5
  // and 3 cut to 2 leave 25, then 22.
  for (int t = r2 - 1; t >= r3; --t) {
    candidates.push_back({2, t, {r1, t, r3, r4}});
    candidates.push_back({1, t, {t, t, r3, r4}});
  }
  for (int t = r3 - 1; t >= r4; --t) {
    candidates.push_back({3, t, {r1, r2, t, r4}});
    candidates.push_back({2, t, {r1, t, t, r4}});
    candidates.push_back({1, t, {t, t, t, r4}});
  }
  // At t = 0 the row 1 cut would take the poison, but it leaves key 0, which the table lacks.
  for (int t = r4 - 1; t >= 0; --t) {
    candidates.push_back({4, t, {r1, r2, r3, t}});
    candidates.push_back({3, t, {r1, r2, t, t}});
    candidates.push_back({2, t, {r1, t, t, t}});
    candidates.push_back({1, t, {t, t, t, t}});
  }
  int p = int(LeaveTable().size()) - 1;
  // With {3, 1, 0, 0} the first candidate leaves {2, 1, 0, 0}, key 12, a table entry, so the bite
  // is row 1, cut 2.
  for (const Candidate& c : candidates)
    if (InLeaveTable(PositionKey(c.leaves), p)) return {c.row, c.cut};
  // No table move: the last piece of a row, the top non-empty one or, by chance, a lower one.
  const bool exact = !withRandomness;
  int row = 1;
  // Exact play takes the top non-empty row: a full board has no table move and gets row 4, cut 6.
  if (r4 > 0 && (random.rnd() > 0.4f || exact)) {
    row = 4;
  } else if (r3 > 0 && (random.rnd() > 0.5f || exact)) {
    row = 3;
  } else if (r2 > 0 && (random.rnd() > 0.67f || exact)) {
    row = 2;
  }
  return {row, r[std::size_t(row - 1)] - 1};
}

void ChompGame::NewChompBoard() {
  biteCount_ = 0;
  for (auto& row : shown_) row.fill(kPiece);
  shown_[0][0] = kEaten;  // the poisoned place
}

RowLengths ChompGame::rowLengths() const {
  RowLengths r{};
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) r[std::size_t(row)] += shown_[std::size_t(row)][std::size_t(column)] == kPiece;
  // The poisoned place is stored as eaten, so it is added back here; a full board gives 7 in each
  // row.
  r[0] += 1;
  return r;
}

Effects ChompGame::NewGame() {
  if (busy_) return {};
  // The game counts as over until Continue, which keeps both sides from biting.
  gameOver_ = true;
  NewChompBoard();
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects ChompGame::Continue(shell::RandomSource& random) {
  if (!continueShown_ || busy_) return {};
  continueShown_ = false;
  // The opponent and first side are read here, after NewGame has set the bite count to 0.
  isHuman_[kOppo] = opponentChoice == kOppoHuman;
  firstSide_ = rotation::ResolveFirstSide(firstChoice, random);
  gameOver_ = false;
  return turnText();
}

Effects ChompGame::turnText() const { return {shell::CaptionEffect(sideToMove() == kOppo ? "Oppo's turn" : "Your turn")}; }

bool ChompGame::canHumanBite(int row, int column) const {
  if (gameOver_ || busy_ || continueShown_ || !isHuman_[std::size_t(sideToMove())]) return false;
  // place() does not check its indexes, so the range test comes first.
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return false;
  return place(row, column) == kPiece;
}

Effects ChompGame::beginBite(int row, int column) {
  busy_ = true;
  ++biteCount_;
  for (int r = row; r <= kRows; ++r)
    for (int c = column; c <= kColumns; ++c) {
      int& at = shown_[std::size_t(r - 1)][std::size_t(c - 1)];
      if (at == kPiece) at = kBeingBitten;
    }
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

void ChompGame::finishBite() {
  for (auto& row : shown_)
    for (int& at : row)
      if (at == kBeingBitten) at = kEaten;
  busy_ = false;
}

// A bite takes everything to the right and above, so once both neighbours of the poison are gone,
// no other piece can remain.
bool ChompGame::onlyPoisonLeft() const { return place(1, 2) != kPiece && place(2, 1) != kPiece; }

Effects ChompGame::afterHumanBite() {
  if (!onlyPoisonLeft()) return turnText();
  gameOver_ = true;
  // The turn has already passed: Oppo to move means You made the last bite.
  return {shell::CaptionEffect(sideToMove() == kOppo ? "You won" : "Oppo won"), shell::WaitingSoundEffect(shell::SND_OVER)};
}

ChompBite ChompGame::computerBite(const ChompPlayer& player, shell::RandomSource& random) const {
  return player.choose(rowLengths(), opponentChoice != kOppoExact, random);
}

Effects ChompGame::afterComputerBite() {
  if (!onlyPoisonLeft()) return {shell::CaptionEffect("Your turn")};
  gameOver_ = true;
  return {shell::CaptionEffect("Oppo won"), shell::WaitingSoundEffect(shell::SND_OVER)};
}

void ChompGame::setRowsForTests(const RowLengths& r) {
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const int length = r[std::size_t(row)];
      shown_[std::size_t(row)][std::size_t(column)] = column < length && !(row == 0 && column == 0) ? kPiece : kEaten;
    }
}

}  // namespace chomp
