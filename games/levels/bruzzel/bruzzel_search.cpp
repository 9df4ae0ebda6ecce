/*
 * Explores the layouts a set of vehicles can reach, each packed into one integer that serves as
 * the map key. Two breadth-first searches share the same move generator: one runs from a given
 * layout to the nearest solved one, the other from all solved layouts outwards. Both keep their
 * queue as a vector with a moving head, so nothing is removed while it grows. The rest checks
 * level texts and writes texts in the form the reader in the rules takes.
 */
#include "games/levels/bruzzel/bruzzel_search.h"

#include <algorithm>
#include <unordered_map>

namespace bruzzel {
namespace {

using Code = std::uint64_t;

// The fixed part of each vehicle; a layout adds where each stands along its axis.
struct Shapes {
  std::vector<Vehicle> base;  // the vehicles with their moving coordinate at 0

  explicit Shapes(const std::vector<Vehicle>& vehicles) {
    for (const Vehicle& v : vehicles)
      base.push_back(v.vertical() ? Vehicle{v.x1, 0, v.x2, v.y2 - v.y1} : Vehicle{0, v.y1, v.x2 - v.x1, v.y2});
  }
  std::size_t count() const { return base.size(); }
  static int along(const Vehicle& v) { return v.vertical() ? v.y1 : v.x1; }

  Code encode(const std::vector<Vehicle>& vehicles) const {
    Code code = 0;
    // Each position takes three bits, lowest for vehicle 0: positions 3 and 1 give 3 + 1 * 8 = 11.
    // Positions must lie in 0 to 7, and 64 bits have room for 21 vehicles.
    for (std::size_t i = 0; i < vehicles.size(); ++i) code |= Code(along(vehicles[i])) << (3 * i);
    return code;
  }
  static int at(Code code, std::size_t i) { return static_cast<int>((code >> (3 * i)) & 7); }
  Vehicle vehicle(Code code, std::size_t i) const {
    Vehicle v = base[i];
    const int p = at(code, i);
    if (v.vertical()) v.y1 += p, v.y2 += p;
    else v.x1 += p, v.x2 += p;
    return v;
  }
  std::vector<Vehicle> decode(Code code) const {
    std::vector<Vehicle> vehicles;
    for (std::size_t i = 0; i < count(); ++i) vehicles.push_back(vehicle(code, i));
    return vehicles;
  }
  std::uint64_t cells(Code code) const {
    std::uint64_t taken = 0;
    for (std::size_t i = 0; i < count(); ++i) {
      const Vehicle v = vehicle(code, i);
      // Needs the first end to be the top or left one; with swapped ends the loops would mark
      // nothing.
      for (int y = v.y1; y <= v.y2; ++y)
        for (int x = v.x1; x <= v.x2; ++x) taken |= std::uint64_t(1) << (kBoardSize * y + x);
    }
    return taken;
  }
  // Compares the position along the axis, which is the row only for a vertical vehicle 0.
  static bool solved(Code code) { return at(code, 0) == 0; }

  // Calls next(code, step) for every single-cell move; the step names the end moved away from.
  template <class Next>
  void moves(Code code, Next next) const {
    const std::uint64_t taken = cells(code);
    const auto free = [taken](int x, int y) {
      // The bounds come first, as they keep the shift count within 0 to 35.
      return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize && !(taken >> (kBoardSize * y + x) & 1);
    };
    for (std::size_t i = 0; i < count(); ++i) {
      const Vehicle v = vehicle(code, i);
      const int dx = v.vertical() ? 0 : 1, dy = v.vertical() ? 1 : 0;
      // One step along the axis adds or subtracts 1 in the vehicle's own three bits: 11 + 8 = 19
      // moves vehicle 1 from 1 to 2. The free test keeps positions on the board, so nothing
      // carries into a neighbour's bits. The step holds the end's place before the move, as
      // Board::replayStep expects.
      if (free(v.x2 + dx, v.y2 + dy)) next(code + (Code(1) << (3 * i)), Cell{v.x1, v.y1});
      if (free(v.x1 - dx, v.y1 - dy)) next(code - (Code(1) << (3 * i)), Cell{v.x2, v.y2});
    }
  }
};

struct Came {
  Code from;
  Cell step;
};

}  // namespace

SearchResult ShortestSolution(const std::vector<Vehicle>& start) {
  SearchResult result;
  if (start.empty()) return result;
  const Shapes shapes(start);
  const Code first = shapes.encode(start);
  // Serves as the visited set and as the way back: each layout remembers the one it was first
  // reached from, and the start points to itself.
  std::unordered_map<Code, Came> came{{first, {first, {}}}};
  std::vector<Code> frontier{first};
  Code goal = first;
  bool found = Shapes::solved(first);
  for (std::size_t head = 0; head < frontier.size() && !found; ++head) {
    // Copied, since push_back in the visitor may move the vector's storage.
    const Code code = frontier[head];
    shapes.moves(code, [&](Code next, Cell step) {
      // The generator cannot be stopped midway, so the rest of its calls are ignored once a
      // solution is found. The first arrival at a layout is by a shortest way, so later ones are
      // dropped.
      if (found || !came.emplace(next, Came{code, step}).second) return;
      frontier.push_back(next);
      if (Shapes::solved(next)) found = true, goal = next;
    });
  }
  result.layouts = came.size();
  result.solvable = found;
  // Walks from the goal back to the start, which gives the steps last first; the reversal below
  // puts them in playing order. A start that is already solved yields no steps.
  for (Code at = goal; found && at != first; at = came[at].from) result.steps.push_back(came[at].step);
  std::reverse(result.steps.begin(), result.steps.end());
  return result;
}

Farthest FarthestLayout(const std::vector<Vehicle>& start, int cap) {
  const Shapes shapes(start);
  // Every layout the vehicles reach (each move can be taken back), then the distances from the
  // solved ones among them.
  std::unordered_map<Code, int> distance{{shapes.encode(start), -1}};
  std::vector<Code> all{shapes.encode(start)};
  for (std::size_t head = 0; head < all.size(); ++head)
    shapes.moves(all[head], [&](Code next, Cell) {
      // -1 marks a layout whose distance is not known yet; the second search relies on it.
      if (distance.emplace(next, -1).second) all.push_back(next);
    });
  std::vector<Code> frontier;
  for (Code code : all)
    if (Shapes::solved(code)) frontier.push_back(code), distance[code] = 0;
  Farthest farthest;
  if (frontier.empty()) return farthest;
  Code last = frontier.front();
  for (std::size_t head = 0; head < frontier.size(); ++head) {
    const Code code = frontier[head];
    const int d = distance[code];
    shapes.moves(code, [&](Code next, Cell) {
      // Inserts nothing: the first search has already stored each layout that a move can lead to.
      int& seen = distance[next];
      if (seen >= 0) return;
      seen = d + 1;
      frontier.push_back(next);
    });
    // Distances grow without gaps, so a cap of 20 on a set reaching 31 picks a layout at 20. The
    // strict comparison keeps the first one found at that distance.
    if (d > distance[last] && d <= cap) last = code;
  }
  farthest.layout = shapes.decode(last);
  farthest.length = distance[last];
  return farthest;
}

std::string CheckLevel(const std::string& level) {
  const std::vector<Vehicle> vehicles = ReadVehicles(level);
  // Writing the vehicles out again and comparing exposes whatever the reader skipped, such as a
  // leftover fifth number or different spacing.
  if (LevelText(vehicles) != level) return "the text is not four single digits a vehicle";
  if (vehicles.size() < 6 || vehicles.size() > 14) return std::to_string(vehicles.size() - 1) + " other vehicles";
  const Vehicle& car = vehicles[0];
  if (!car.vertical() || car.length() != 2 || car.x1 != kExitColumn || car.y1 < 1)
    return "the black car is not a vertical car in column 2 below the exit";
  std::uint64_t taken = 0;
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    const Vehicle& v = vehicles[i];
    const std::string name = "vehicle " + std::to_string(i);
    // Straightness is tested before length, because slanted ends can add up to a valid one: (1, 3)
    // and (0, 5) give 1 - 1 + 2 = 2.
    if (v.x1 != v.x2 && v.y1 != v.y2) return name + " is not straight";
    if (v.length() != 2 && v.length() != 3) return name + " is not 2 or 3 cells long from its top or left end";
    // The upper bound on the second end is enough: NumberAt yields no negative numbers, and the
    // length test has put the first end before the second. It also keeps the shift below within 36
    // bits.
    if (v.x2 >= kBoardSize || v.y2 >= kBoardSize) return name + " is off the board";
    for (int y = v.y1; y <= v.y2; ++y)
      for (int x = v.x1; x <= v.x2; ++x) {
        const std::uint64_t bit = std::uint64_t(1) << (kBoardSize * y + x);
        if (taken & bit) return name + " overlaps another";
        taken |= bit;
      }
  }
  return {};
}

std::string LevelText(const std::vector<Vehicle>& vehicles) {
  std::string text;
  // CheckLevel compares this text character by character, so the separator has to stay a comma and
  // one blank.
  for (const Vehicle& v : vehicles)
    for (int n : {v.x1, v.y1, v.x2, v.y2}) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

std::string StepsText(const std::vector<Cell>& steps) {
  std::string text;
  for (const Cell& c : steps) text += (text.empty() ? "" : ", ") + std::to_string(c.x) + "," + std::to_string(c.y);
  return text;
}

}  // namespace bruzzel
