#include "games/yamb/yamb/yamb_computer.h"

#include "games/yamb/yamb/yamb_holds.h"

namespace yamb {

namespace {

// The rank tables as rows of the table (top-down, bottom-up, free, announced), turned into
// cell order below.
using RankRows = std::array<std::array<std::uint8_t, kColumns>, kRows>;

constexpr RankRows kPreferred{{
    {7, 52, 5, 6},      // Ones
    {51, 41, 36, 50},   // Twos
    {49, 40, 35, 48},   // Threes
    {47, 39, 34, 46},   // Fours
    {45, 38, 33, 44},   // Fives
    {43, 37, 32, 42},   // Sixes
    {30, 31, 29, 28},   // Min
    {26, 27, 25, 24},   // Max
    {22, 20, 23, 21},   // Triple
    {18, 16, 19, 17},   // Full
    {14, 12, 15, 13},   // Straight
    {10, 8, 11, 9},     // Poker
    {3, 1, 4, 2},       // Yamb
}};

constexpr RankRows kSacrificed{{
    {43, 42, 44, 41},   // Ones
    {6, 7, 8, 5},       // Twos
    {10, 11, 12, 9},    // Threes
    {14, 15, 16, 13},   // Fours
    {18, 19, 20, 17},   // Fives
    {22, 23, 24, 21},   // Sixes
    {47, 46, 48, 45},   // Min
    {51, 50, 52, 49},   // Max
    {27, 26, 28, 25},   // Triple
    {31, 30, 32, 29},   // Full
    {35, 34, 36, 33},   // Straight
    {39, 38, 40, 37},   // Poker
    {3, 1, 4, 2},       // Yamb
}};

constexpr std::array<std::uint8_t, kCells> ByCell(const RankRows& rows) {
  std::array<std::uint8_t, kCells> ranks{};
  for (int cell = 0; cell < kCells; ++cell) ranks[std::size_t(cell)] = rows[std::size_t(RowOf(cell))][std::size_t(ColumnOf(cell))];
  return ranks;
}

bool Eligible(const YambGame& game, int cell) { return !game.Written(cell) && game.Writable(cell); }

}  // namespace

const std::array<std::uint8_t, kCells> prefRank = ByCell(kPreferred);
const std::array<std::uint8_t, kCells> sacrificeRank = ByCell(kSacrificed);

template <class Accept>
int YambComputer::LowestRank(const YambGame& game, const std::array<std::uint8_t, kCells>& rank,
                             Accept accept) const {
  int best = kNoCell;
  for (int cell = 0; cell < kCells; ++cell)
    if (Eligible(game, cell) && accept(cell) && (best == kNoCell || rank[std::size_t(cell)] < rank[std::size_t(best)]))
      best = cell;
  return best;
}

// The target, by the rules in order; the first that finds one wins.
int YambComputer::ChooseTarget(const YambGame& game) const {
  const int t = game.gYambThrow;
  const int last = game.throwsPerTurn;
  const bool throwsLeft = t < last;
  const bool announced = game.announcedCell != kNoCell;
  const auto cls = [&](int cell) { return evalClassTab[std::size_t(cell)]; };
  const auto flag = [&](int cell) { return evalFlagTab[std::size_t(cell)]; };
  const auto value = [&](int cell) { return evalValueTab[std::size_t(cell)]; };
  int target = kNoCell;
  const auto found = [&](int cell) {
    target = cell;
    return cell != kNoCell;
  };
  if (!announced) {
    // Good cells that may be written now, unless that would mean a 0 at the last throw.
    if (found(LowestRank(game, prefRank, [&](int c) { return cls(c) == 2 && flag(c) && !(value(c) == 0 && t == last); })))
      return target;
    // At the last throw the bottom-up Yamb is given up before anything else.
    if (t == last && Eligible(game, kBottomUpYamb)) return kBottomUpYamb;
    if (found(LowestRank(game, prefRank, [&](int c) { return cls(c) == 1 && flag(c) && !(value(c) == 0 && t == last); })))
      return target;
    if (throwsLeft && found(LowestRank(game, prefRank, [&](int c) { return cls(c) == 2; }))) return target;
    if (throwsLeft && found(LowestRank(game, prefRank, [&](int c) { return cls(c) == 1; }))) return target;
    if (game.Written(kTopDownSixes) && Eligible(game, kBottomUpStraight)) return kBottomUpStraight;
    if (game.Written(kBottomUpTwos) && Eligible(game, kTopDownStraight)) return kTopDownStraight;
    if (found(LowestRank(game, prefRank, [&](int c) {
          return value(c) >= 1 && flag(c) && (RowOf(c) <= kSixes || throwsLeft);
        })))
      return target;
    if (found(LowestRank(game, prefRank, [&](int c) {
          if (cls(c) == kNotConsidered) return false;
          const int row = RowOf(c);
          const bool middleFace = row >= kThrees && row <= kSixes;
          return row == kTwos || (t == 1 && middleFace && ColumnOf(c) == kAnnounced) ||
                 (t == last && middleFace && IsOrderedColumn(ColumnOf(c)));
        })))
      return target;
  }
  // At the first throw, anything rather than nothing: the cell it least minds aiming at.
  if (t == 1) {
    int worst = kNoCell;
    for (int c = 0; c < kCells; ++c)
      if (Eligible(game, c) && (worst == kNoCell || prefRank[std::size_t(c)] > prefRank[std::size_t(worst)])) worst = c;
    if (worst != kNoCell) return worst;
  }
  if (!announced && t > 1 && throwsLeft && game.targetCell != kNoCell) return game.targetCell;
  return kNoCell;
}

YambDecision YambComputer::DecideAfterRoll(const YambGame& game) {
  evalClassTab.fill(kNotConsidered);
  evalFlagTab.fill(false);
  evalValueTab.fill(0);
  const auto store = [&](int cell, const CellRating& r) {
    evalClassTab[std::size_t(cell)] = r.cls;
    evalFlagTab[std::size_t(cell)] = r.writeFlag;
    evalValueTab[std::size_t(cell)] = r.value;
  };
  for (int cell = 0; cell < CellOf(kAnnounced, 0); ++cell) store(cell, game.RateCell(cell, game.announcedCell));
  // At the first throw each announced-column cell is rated as if it were announced.
  if (game.gYambThrow == 1)
    for (int cell = CellOf(kAnnounced, 0); cell < kCells; ++cell) store(cell, game.RateCell(cell, cell));

  YambDecision decision;
  const bool throwsLeft = game.gYambThrow < game.throwsPerTurn;
  int target = ChooseTarget(game);
  int announced = game.announcedCell;
  if (game.gYambThrow == 1 && target != kNoCell && ColumnOf(target) == kAnnounced) {
    decision.announce = target;
    announced = target;
  }
  if (announced != kNoCell) target = announced;
  decision.target = target;
  if (target != kNoCell) {
    if (throwsLeft) {
      decision.holds = true;
      decision.held = ChooseDiceToHold(game, target);
      bool allHeld = true;
      for (int i = 0; i < game.DiceInPlay(); ++i) allHeld = allHeld && decision.held[std::size_t(i)];
      const int row = RowOf(target);
      // An announced combination made already is written at once.
      const bool madeAnnounced =
          announced != kNoCell && row >= kTriple && evalValueTab[std::size_t(announced)] >= 1;
      if (allHeld || madeAnnounced) decision.write = target;
    } else {
      decision.write = target;
    }
  } else if (!throwsLeft) {
    decision.write = LowestRank(game, sacrificeRank, [](int) { return true; });
  }
  return decision;
}

bool PlayComputerGame(YambGame& game, YambComputer& computer, shell::RandomSource& random) {
  // Every turn ends with a write within its throws; more throws than that mean a stuck table.
  const int throwLimit = 2 * kCells * kMaxPlayers * (game.throwsPerTurn + 1);
  // A game not yet under way starts as the window starts one: the first throw passes the turn
  // from the last player to player 1.
  if (game.gYambThrow == 0 && game.gYambCellsWritten == 0) game.gYambCurPlayer = game.gYambPlayers;
  for (int throws = 0; !game.gameOver; ++throws) {
    if (throws == throwLimit) return false;
    game.Throw(random);
    if (game.CurrentIsComputer()) game.ApplyDecision(computer.DecideAfterRoll(game));
  }
  return true;
}

}  // namespace yamb
