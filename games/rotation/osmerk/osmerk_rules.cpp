/*
 * Keeps the Osmerk board, its move history and the computer's choice of move. TakePennies turns a
 * place into a run of pennies, records it and lets CheckPennies judge what is left; afterShow then
 * gives the turn text or the result. The side to move follows from firstSide_ and movesMade_, so
 * taking a move back or replaying it also changes the turn. In moveHistory_ the first movesMade_
 * runs are on the board, and those up to movesKept_ can be replayed.
 */
#include "games/rotation/osmerk/osmerk_rules.h"

#include "games/rotation/common/first_side.h"

#include <algorithm>

namespace osmerk {

const std::vector<RowCounts>& LosingTable() {
  static const std::vector<RowCounts> table = [] {
    std::vector<RowCounts> rows;
    for (int a = 0; a <= 7; ++a)
      for (int b = 0; b <= a; ++b)
        for (int c = 0; c <= b; ++c)
          for (int d = 0; d <= c; ++d) {
            // a is the largest count, so this covers all four rows. With single pennies only, an
            // odd number loses for the side to move: 1,0,0,0 is in the table, 1,1,0,0 is not.
            // Otherwise the counts must cancel under XOR, as in 3,2,1,0.
            const bool allSmall = a <= 1;
            const bool loses = allSmall ? (a + b + c + d) % 2 == 1 : (a ^ b ^ c ^ d) == 0;
            if (loses) rows.push_back({a, b, c, d});
          }
    std::sort(rows.begin(), rows.end());
    return rows;
  }();
  return table;
}

// Looks for a table position that differs from the board in one row, matching rows in any order,
// and lowers that row to the table's spare count. For rows 3,1,0,0 the first entry 1,0,0,0 matches
// all but the 3 and has a 0 to spare, so the move empties that row and leaves one penny.
OsmerkMove OsmerkPlayer::choose(const RowCounts& rowCount, int level, shell::RandomSource& random) const {
  for (const RowCounts& table : LosingTable()) {
    std::array<int, kRows> matchedBy{-1, -1, -1, -1};
    int unmatched = 0, lastUnmatched = -1;
    for (int r = 0; r < kRows; ++r) {
      bool matched = false;
      for (int j = 0; j < kRows && !matched; ++j)
        if (table[std::size_t(j)] == rowCount[std::size_t(r)] && matchedBy[std::size_t(j)] < 0) {
          matchedBy[std::size_t(j)] = r;
          matched = true;
        }
      if (!matched) {
        ++unmatched;
        lastUnmatched = r;
      }
    }
    // x runs from 0 to 5, so level 1 accepts about a third of the entries, level 2 about two
    // thirds and level 3 all of them. Each entry has its own draw, so a weaker level may skip one
    // good move and still find another.
    const int x = random.below(100) % 6;
    if (unmatched != 1 || x >= 2 * level) continue;
    const auto column = std::find(matchedBy.begin(), matchedBy.end(), -1) - matchedBy.begin();
    const int target = table[std::size_t(column)];
    if (target < rowCount[std::size_t(lastUnmatched)]) return {lastUnmatched, target};
  }
  // No table move: one penny from a random row that holds one (the first such row once
  // the draws have missed too often).
  int row = -1;
  for (int tries = 0; tries < 100 && row < 0; ++tries) {
    const int r = random.below(100) % 4;
    if (rowCount[std::size_t(r)] > 0) row = r;
  }
  if (row < 0) row = int(std::find_if(rowCount.begin(), rowCount.end(), [](int n) { return n > 0; }) - rowCount.begin());
  if (row >= kRows) return {0, 0};
  return {row, rowCount[std::size_t(row)] - 1};
}

bool OsmerkGame::anyRinged() const {
  for (const auto& row : ringed_)
    for (bool r : row)
      if (r) return true;
  return false;
}

void OsmerkGame::clearRings() {
  for (auto& row : ringed_) row.fill(false);
}

RowCounts OsmerkGame::rowCounts() const {
  RowCounts counts{};
  for (int r = 0; r < kRows; ++r) counts[std::size_t(r)] = int(std::count(pennyPresent_[std::size_t(r)].begin(), pennyPresent_[std::size_t(r)].end(), 1));
  return counts;
}

void OsmerkGame::NewOsmerkBoard(shell::RandomSource& random) {
  for (auto& row : pennyPresent_) {
    row.fill(1);
    // Gaps are made only at the ends, and the second place goes only after the first, so a row
    // starts as one unbroken run of 3 to 7 pennies.
    if (random.rnd() * 2 < 1) {
      row[0] = 0;
      if (random.rnd() * 3 < 1) row[1] = 0;
    }
    if (random.rnd() * 2 < 1) {
      row[6] = 0;
      if (random.rnd() * 3 < 1) row[5] = 0;
    }
  }
  clearRings();
  chosenRow_ = -1;
  endState_ = 0;
  movesMade_ = 0;
  movesKept_ = 0;
}

Effects OsmerkGame::NewGame(shell::RandomSource& random) {
  NewOsmerkBoard(random);
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects OsmerkGame::Continue(shell::RandomSource& random) {
  if (!continueShown_) return {};
  continueShown_ = false;
  chosenRow_ = -1;
  sidePlayer_[kOppo] = opponentChoice;
  const int first = rotation::ResolveFirstSide(firstChoice, random);
  endState_ = 0;
  firstSide_ = first;
  return ShowOsmerkTurn();
}

Effects OsmerkGame::ShowOsmerkTurn() const {
  return {shell::CaptionEffect(sideToMove() == kOppo ? "Oppo's turn" : "Your turn")};
}

bool OsmerkGame::canTake(int row, int column, bool byComputer) const {
  if (endState_ != 0 || continueShown_) return false;
  if (!byComputer && sidePlayer_[std::size_t(sideToMove())] != 0) return false;
  return row >= 0 && row < kRows && column >= 0 && column < kColumns && penny(row, column);
}

void OsmerkGame::setRun(const Run& run, int value, bool ring) {
  for (int c = run.first; c <= run.last; ++c) {
    pennyPresent_[std::size_t(run.row)][std::size_t(c)] = value;
    ringed_[std::size_t(run.row)][std::size_t(c)] = ring;
  }
}

Effects OsmerkGame::TakePennies(int row, int column, bool byComputer) {
  if (!canTake(row, column, byComputer) || movesMade_ >= kMostMoves) return {};
  const auto& places = pennyPresent_[std::size_t(row)];
  Run run{row, column, column};
  // The run ends at the outermost penny on the mover's side. Places already empty are left out, or
  // BackOneMove would put pennies there that this move never took.
  if (sideToMove() == kOppo) {
    int last = kColumns - 1;
    while (last > column && places[std::size_t(last)] == 0) --last;
    run.last = last;
  } else {
    int first = 0;
    while (first < column && places[std::size_t(first)] == 0) ++first;
    run.first = first;
  }
  setRun(run, 0, true);
  Run& recorded = moveHistory_[std::size_t(movesMade_)];
  // Repeating the kept move leaves the later ones replayable; another move cuts them off. With 2
  // moves made and 5 kept, a different third move leaves 3 kept, the same one 5.
  if (!(recorded == run)) {
    recorded = run;
    movesKept_ = movesMade_ + 1;
  }
  ++movesMade_;
  // Needed when a run left in moveHistory_ by an earlier game equals this one: the branch above is
  // skipped, yet the move must count as kept.
  movesKept_ = std::max(movesKept_, movesMade_);
  Effects effects = CheckPennies();
  if (!byComputer) chosenRow_ = -1;
  return effects;
}

Effects OsmerkGame::CheckPennies() {
  if (endState_ != 0) return {};
  const RowCounts counts = rowCounts();
  const int total = counts[0] + counts[1] + counts[2] + counts[3];
  if (total == 0) {
    BackOneMove();
    return {shell::SoundEffect(shell::SND_O_NO)};
  }
  if (total == 1) endState_ = 1;
  return {shell::SoundEffect(shell::SND_CLICK)};
}

Effects OsmerkGame::afterShow() {
  if (endState_ == 1) {
    endState_ = 2;
    // The move is already counted, so the side to move is the one left with the last penny, the
    // loser.
    return {shell::SoundEffect(shell::SND_OVER), shell::CaptionEffect(sideToMove() == kOppo ? "You won" : "Oppo won")};
  }
  if (endState_ == 0) return ShowOsmerkTurn();
  return {};
}

Effects OsmerkGame::BackOneMove() {
  if (movesMade_ == 0) return {};
  // A finished game is open again once its last move is back. The run stays in moveHistory_ for
  // ForwardOneMove.
  endState_ = 0;
  --movesMade_;
  setRun(moveHistory_[std::size_t(movesMade_)], 1, false);
  return {};
}

Effects OsmerkGame::ForwardOneMove() {
  if (movesMade_ >= movesKept_) return {};
  setRun(moveHistory_[std::size_t(movesMade_)], 0, true);
  ++movesMade_;
  return CheckPennies();
}

// Turns the target into a place by passing that many pennies from the left; the next penny is the
// place. With pennies in columns 1 to 5 and target 2 it returns column 3, and Oppo's run 3 to 5
// leaves two. An empty board gives column -1, which canTake refuses.
OsmerkGame::Place OsmerkGame::computerMove(const OsmerkPlayer& player, shell::RandomSource& random) {
  const OsmerkMove move = player.choose(rowCounts(), sidePlayer_[std::size_t(sideToMove())], random);
  chosenRow_ = move.row;
  int count = move.target;
  for (int column = 0; column < kColumns; ++column) {
    count -= pennyPresent_[std::size_t(move.row)][std::size_t(column)];
    if (count < 0) return {move.row, column};
  }
  return {move.row, -1};
}

void OsmerkGame::setRowsForTests(const RowCounts& counts) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) pennyPresent_[std::size_t(r)][std::size_t(c)] = c < counts[std::size_t(r)];
  clearRings();
}

}  // namespace osmerk
