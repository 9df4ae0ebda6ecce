#include "games/logic/battleships/battleships_rules.h"

#include <string_view>

namespace battleships {
namespace {

// Each type's part codes from the bow, across-lying ships first, then upright.
constexpr std::array<std::array<std::string_view, kShipCount>, 2> kPartCodes{{
    {"1,2", "3,4,5", "6,7,8", "9,10,11,12", "13,14,15,16,17"},
    {"18,19", "20,21,22", "23,24,25", "26,27,28,29", "30,31,32,33,34"},
}};

// The step from one part of a ship to the next, by orientation.
constexpr std::array<int, 2> kColumnStep{1, 0};
constexpr std::array<int, 2> kRowStep{0, 1};

}  // namespace

const std::array<const char*, kShipCount> kShipNames{"Patrol Boat", "Submarine", "Destroyer", "Battleship",
                                                     "Aircraft Carrier"};

int ShipPartCode(int orientation, int type, int part) {
  std::string_view list = kPartCodes[orientation][type];
  for (int skipped = 0; skipped < part; ++skipped) list.remove_prefix(list.find(',') + 1);
  int code = 0;
  for (char digit : list.substr(0, list.find(','))) code = code * 10 + (digit - '0');
  return code;
}

int TileOfCode(int code) {
  if (code > kWater) return 34 + (code - kMiss);
  if (code < kWater) return code - 1;
  return -1;
}

BattleshipsGame::BattleshipsGame(shell::RandomSource& random)
    : below_([&random](int n) { return random.below(n); }) {}

Effects BattleshipsGame::Load() {
  inPlay_ = false;
  fieldEnabled_ = false;
  continueShown_ = true;
  return NewBattleGame();
}

Effects BattleshipsGame::NewGame() {
  inPlay_ = false;
  UpdateHelpNumbers();
  fieldEnabled_ = false;
  continueShown_ = true;
  return {};
}

Effects BattleshipsGame::Continue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  fieldEnabled_ = true;
  inPlay_ = true;
  return NewBattleGame();
}

Effects BattleshipsGame::Solution() {
  if (!solutionEnabled()) return {};
  continueShown_ = false;
  fieldEnabled_ = false;
  ShowFleetSolution();
  return {shell::CaptionEffect("Solution")};
}

Effects BattleshipsGame::NewBattleGame() {
  marks_ = 0;
  shipsAfloat_ = 0;
  PlaceFleet();
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) PaintWater(r, c);
  legend_.fill(true);
  for (HelpNumber& number : columns_) number.visible = false;
  for (HelpNumber& number : rows_) number.visible = false;
  UpdateHelpNumbers();
  moves_ = 0;
  hitsLeftShown_ = variant_ == Variant::Twist;
  return {shell::CaptionEffect("")};
}

bool BattleshipsGame::Fits(int orientation, int length, int row, int column) const {
  for (int part = 0; part < length; ++part)
    if (cells_[row + kRowStep[orientation] * part][column + kColumnStep[orientation] * part].shown < kWater)
      return false;
  return true;
}

// A ship's start never reaches its last line: across it starts in columns 0 to 9 - L, upright
// in rows 0 to 9 - L. A ship that keeps landing on taken cells takes the first free start.
void BattleshipsGame::PlaceFleet() {
  for (auto& line : cells_) line.fill(Cell{});
  for (int type = kShipCount - 1; type >= 0; --type) {
    const int number = kShipCount - 1 - type;
    const int length = kShipLength[type];
    int orientation = below_(2);
    int row = 0;
    int column = 0;
    auto draw = [&] {
      if (orientation == kAcross) {
        row = below_(kSide);
        column = below_(kSide - length);
      } else {
        row = below_(kSide - length);
        column = below_(kSide);
      }
    };
    draw();
    for (int draws = 1; !Fits(orientation, length, row, column) && draws < kMostDrawsForOneShip; ++draws) draw();
    for (int tried = 0; tried < 2 && !Fits(orientation, length, row, column); ++tried) {
      if (tried == 1) orientation = 1 - orientation;
      const int rows = orientation == kUpright ? kSide - length : kSide;
      const int columns = orientation == kAcross ? kSide - length : kSide;
      bool found = false;
      for (int r = 0; r < rows && !found; ++r)
        for (int c = 0; c < columns && !found; ++c)
          if (Fits(orientation, length, r, c)) {
            row = r;
            column = c;
            found = true;
          }
    }
    for (int part = 0; part < length; ++part) {
      Cell& cell = cells_[row + kRowStep[orientation] * part][column + kColumnStep[orientation] * part];
      cell.shown = cell.placed = ShipPartCode(orientation, type, part);
      cell.ship = number;
    }
    ships_[number] = {type, length};
    ++shipsAfloat_;
  }
}

void BattleshipsGame::PaintFieldCell(int row, int column, int code) {
  Cell& cell = cells_[row][column];
  if (variant_ == Variant::Classic) cell.shown = code;
  cell.painted = code;
}

// Classic: the parts not yet hit of the ships afloat, line by line. Twist: the ship cells of
// each line, red where the marks in it match. False when the numbers are off, or when a Twist
// line does not match.
bool BattleshipsGame::UpdateHelpNumbers() {
  const bool classic = variant_ == Variant::Classic;
  if (classic && !helpingNumbers_) return false;
  std::array<int, kSide> columnMarks{};
  std::array<int, kSide> rowMarks{};
  for (int i = 0; i < kSide; ++i) columns_[i].count = rows_[i].count = 0;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const Cell& cell = cells_[r][c];
      const bool counted = classic ? cell.shown < kWater && legend_[ships_[cell.ship].type] : cell.ship >= 0;
      columns_[c].count += counted;
      rows_[r].count += counted;
      columnMarks[c] += cell.mark == kHit;
      rowMarks[r] += cell.mark == kHit;
    }
  bool allMatch = true;
  for (int i = 0; i < kSide; ++i) {
    for (auto [number, marks] : {std::pair{&columns_[i], columnMarks[i]}, std::pair{&rows_[i], rowMarks[i]}}) {
      number->red = !classic && marks == number->count;
      allMatch = allMatch && (classic || number->red);
      number->visible = inPlay_;
    }
  }
  return allMatch;
}

void BattleshipsGame::ShowSunkShip(int number) {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (cells_[r][c].ship == number) PaintFieldCell(r, c, cells_[r][c].placed);
}

void BattleshipsGame::ShowFleetSolution() {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const Cell& cell = cells_[r][c];
      if (cell.shown == kHit) PaintFieldCell(r, c, cell.placed);
      else if (cell.shown < kWater) PaintFieldCell(r, c, cell.shown);
    }
}

Effects BattleshipsGame::ShootCell(int row, int column) {
  if (!inPlay_ || !fieldEnabled_) return {};
  ++moves_;
  return variant_ == Variant::Classic ? ShootClassic(row, column) : MarkTwist(row, column);
}

// A sunk ship's cells show their parts again, so a click on one finds its ship already at 0
// and only counts the move.
Effects BattleshipsGame::ShootClassic(int row, int column) {
  const Cell& cell = cells_[row][column];
  if (cell.shown == kWater) {
    PaintFieldCell(row, column, kMiss);
    return {};
  }
  if (cell.shown > kWater || ships_[cell.ship].remaining == 0) return {};
  const int number = cell.ship;
  Ship& ship = ships_[number];
  if (--ship.remaining > 0) {
    if (!legend_[ship.type]) return {};
    PaintFieldCell(row, column, kHit);
    UpdateHelpNumbers();
    return {shell::WaitingSoundEffect(shell::SND_CLICK)};
  }
  ShowSunkShip(number);
  legend_[ship.type] = false;
  UpdateHelpNumbers();
  --shipsAfloat_;
  Effects effects{shell::WaitingSoundEffect(shell::SND_WATER)};
  if (shipsAfloat_ == 0) {
    const Effects won = Win();
    effects.insert(effects.end(), won.begin(), won.end());
  }
  return effects;
}

// With every number matching, the ships whose cells are all marked leave the legend, so that
// the player sees which marks to move.
Effects BattleshipsGame::MarkTwist(int row, int column) {
  Cell& cell = cells_[row][column];
  if (cell.mark == kHit) {
    cell.mark = kWater;
    PaintFieldCell(row, column, kWater);
  } else if (marks_ >= kShipCells) {
    return {shell::WaitingSoundEffect(shell::SND_O_NO)};
  } else {
    cell.mark = kHit;
    PaintFieldCell(row, column, kHit);
  }
  const bool allRed = UpdateHelpNumbers();
  std::array<int, kShipCount> unmarked{};
  for (int k = 0; k < kShipCount; ++k) unmarked[k] = ships_[k].remaining;
  marks_ = 0;
  int shipCellsMarked = 0;
  for (const auto& line : cells_)
    for (const Cell& c : line) {
      if (c.mark != kHit) continue;
      ++marks_;
      if (c.ship < 0) continue;
      ++shipCellsMarked;
      if (allRed) --unmarked[c.ship];
    }
  for (int k = 0; k < kShipCount; ++k) legend_[ships_[k].type] = unmarked[k] != 0;
  return shipCellsMarked == kShipCells ? Win() : Effects{};
}

// The numbers hide with the game out of play, as they do at every other stop.
Effects BattleshipsGame::Win() {
  inPlay_ = false;
  UpdateHelpNumbers();
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace battleships
