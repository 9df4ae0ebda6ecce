/*
 * Turns level and solution texts into vehicles and steps, keeps the board they stand on and runs
 * the game over it. The vehicles' ends are the true state; two arrays derived from them, who
 * stands on a cell and what it shows, are rewritten whenever a vehicle is lifted or put down.
 * Player clicks and replay steps share one checked move but read the named end in opposite senses.
 * The game adds the move count, the solve test and the lock that a replay leaves behind.
 */
#include "games/levels/bruzzel/bruzzel_rules.h"

#include <cctype>

namespace bruzzel {
namespace {

int Sign(int d) { return (d > 0) - (d < 0); }

bool OnBoard(int x, int y) { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }

// Calls visit(x, y, position) for each cell from the first end to the second; a vehicle
// whose ends do not lie in one line stops after a board's width.
template <class Visit>
void WalkCells(const Vehicle& v, Visit visit) {
  // With both ends on one cell the direction is (0, 0), and the first pass visits that cell and
  // returns. The walk can leave the board, so the visitor has to test each cell itself.
  const int dx = Sign(v.x2 - v.x1), dy = Sign(v.y2 - v.y1);
  int x = v.x1, y = v.y1;
  for (int position = 0; position < kBoardSize; ++position) {
    visit(x, y, position);
    if (x == v.x2 && y == v.y2) return;
    x += dx, y += dy;
  }
}

}  // namespace

int NumberAt(std::string_view text, int k) {
  std::size_t at = 0;
  for (int comma = 0; comma < k; ++comma) {
    at = text.find(',', at);
    if (at == std::string_view::npos) return kEndMark;
    ++at;
  }
  // Two characters are enough for "12" as well as for "3,", where the loop below stops at the
  // comma. The position is at most the text's length, for which substr gives an empty view rather
  // than throwing.
  std::string_view two = text.substr(at, 2);
  if (!two.empty() && two.front() == ' ') two = text.substr(at + 1, 2);
  int value = 0;
  bool digits = false;
  for (char c : two) {
    // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = 10 * value + (c - '0');
    digits = true;
  }
  return digits ? value : kEndMark;
}

std::vector<Vehicle> ReadVehicles(std::string_view level) {
  std::vector<Vehicle> vehicles;
  // The test looks at the fourth number of a group, so an incomplete group at the end is dropped:
  // "2, 3, 2, 4, 0" gives one vehicle.
  for (int k = 0; NumberAt(level, k + 3) != kEndMark; k += 4)
    vehicles.push_back({NumberAt(level, k), NumberAt(level, k + 1), NumberAt(level, k + 2), NumberAt(level, k + 3)});
  return vehicles;
}

std::vector<Cell> ReadSteps(std::string_view solution) {
  std::vector<Cell> steps;
  for (int k = 0; NumberAt(solution, k) != kEndMark; k += 2) steps.push_back({NumberAt(solution, k), NumberAt(solution, k + 1)});
  return steps;
}

int VehiclePicture(int vehicle, const Vehicle& v, int position) {
  const int length = v.length();
  // Swapped ends give a length below 2, and the vehicle's cells then show the empty picture
  // although they are occupied.
  if (length != 2 && length != 3) return 0;
  // Has to come before the ordinary cars, or vehicle 0 would get pictures 3 and 4. Further down,
  // the last cell of a horizontal truck gets 7 + 2 = 9.
  if (v.vertical() && vehicle == 0) return position == 0 ? 5 : 6;
  if (length == 2) return (v.vertical() ? 3 : 1) + position;
  return (v.vertical() ? 10 : 7) + position;
}

Board::Board(std::vector<Vehicle> vehicles) : vehicles_(std::move(vehicles)) {
  occupancy_.fill(-1);
  pictures_.fill(0);
  for (int v = 0; v < static_cast<int>(vehicles_.size()); ++v) place(v, true);
}

int Board::occupantAt(int x, int y) const {
  // The separate value for cells off the board lets tryShift refuse the edge and an occupied cell
  // with one comparison against -1.
  return OnBoard(x, y) ? occupancy_[static_cast<std::size_t>(kBoardSize * y + x)] : -2;
}

void Board::place(int v, bool on) {
  const Vehicle& vehicle = vehicles_[static_cast<std::size_t>(v)];
  WalkCells(vehicle, [&](int x, int y, int position) {
    if (!OnBoard(x, y)) return;
    const auto cell = static_cast<std::size_t>(kBoardSize * y + x);
    // Clears by cell, not by owner: were two vehicles to overlap, lifting one would also wipe the
    // other's mark.
    occupancy_[cell] = on ? v : -1;
    pictures_[cell] = on ? VehiclePicture(v, vehicle, position) : 0;
  });
}

void Board::shift(int v, int dx, int dy) {
  // Lifted before its ends change, because place finds the cells from the current ends; afterwards
  // the cell it leaves would stay marked as occupied.
  place(v, false);
  Vehicle& vehicle = vehicles_[static_cast<std::size_t>(v)];
  vehicle.x1 += dx, vehicle.y1 += dy, vehicle.x2 += dx, vehicle.y2 += dy;
  place(v, true);
}

// Moves vehicle v one cell from the end `from` towards its end `to` and past it, when the cell
// past `to` is free.
bool Board::tryShift(int v, Cell from, Cell to) {
  // For a car from (0, 2) to (1, 2) the direction is (1, 0) and the cell tested is (2, 2). The
  // vehicle's other cells need no test, as it moves into cells it already holds.
  const int dx = Sign(to.x - from.x), dy = Sign(to.y - from.y);
  if (occupantAt(to.x + dx, to.y + dy) != -1) return false;
  shift(v, dx, dy);
  return true;
}

bool Board::click(int x, int y) {
  const Cell at{x, y};
  // Looks for ends, not occupants, so a click on the middle of a truck matches nothing and returns
  // false.
  for (int v = 0; v < static_cast<int>(vehicles_.size()); ++v) {
    const Vehicle& vehicle = vehicles_[static_cast<std::size_t>(v)];
    const Cell first{vehicle.x1, vehicle.y1}, second{vehicle.x2, vehicle.y2};
    if (at == second) return tryShift(v, first, second);
    if (at == first) return tryShift(v, second, first);
  }
  return false;
}

bool Board::replayStep(int x, int y) {
  const Cell at{x, y};
  bool moved = false;
  for (int v = 0; v < static_cast<int>(vehicles_.size()); ++v) {
    const Vehicle& vehicle = vehicles_[static_cast<std::size_t>(v)];
    const Cell first{vehicle.x1, vehicle.y1}, second{vehicle.x2, vehicle.y2};
    // tryShift stands left of the || so that it still runs when an earlier vehicle has already
    // moved.
    if (at == first) moved = tryShift(v, first, second) || moved;
    else if (at == second) moved = tryShift(v, second, first) || moved;
  }
  return moved;
}

const shell::LevelVariant& BruzzelLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Bruzzel); }

BruzzelGame::BruzzelGame(shell::RandomSource& random, const TextTable& levels, const TextTable& solutions)
    : LevelGame(BruzzelLevelVariant(), random), levels_(levels), solutions_(solutions) {}

void BruzzelGame::layOut(int level) {
  board_ = Board(ReadVehicles(levels_[static_cast<std::size_t>(level - 1)]));
  moveCount_ = 0;
  replayed_ = false;
}

Effects BruzzelGame::click(int x, int y) {
  // The order matters: the board is asked last, since its click already carries out the move. A
  // blocked click therefore costs no move.
  if (replaying_ || !takesClicks() || !board_.click(x, y)) return {};
  ++moveCount_;
  if (board_.carAtExit()) return solvedEnd();
  return {shell::SoundEffect(shell::SND_CLICK)};
}

Effects BruzzelGame::showSolution() {
  if (replaying_) return {};
  Effects effects = startLevel(level());
  replaying_ = true;
  // Set after startLevel, because layOut clears it. A level with an empty solution starts no
  // replay, yet its board is locked all the same.
  replayed_ = true;
  steps_ = ReadSteps(solutions_[static_cast<std::size_t>(level() - 1)]);
  nextStep_ = 0;
  replaying_ = !steps_.empty();
  return effects;
}

Effects BruzzelGame::replayStep() {
  if (!replaying_) return {};
  // In range because replaying_ is true only while steps are left; the last step clears it below.
  const Cell step = steps_[nextStep_++];
  ++moveCount_;  // a step counts even when it moves nothing
  board_.replayStep(step.x, step.y);
  if (nextStep_ == steps_.size()) replaying_ = false;
  return {};
}

}  // namespace bruzzel
