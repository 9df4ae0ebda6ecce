#pragma once
// Whether a puzzle's turns reach every arrangement of its places, shown by small searches
// instead of visiting every arrangement: the turns carry any ordered pair of places onto any
// other (the group they make is 2-transitive, so primitive), some short sequence of turns,
// repeated, moves just p places round for a prime p up to n - 3, and some turn is an odd
// permutation. A primitive group with such a cycle holds every even arrangement (Jordan), and
// the odd turn adds the rest.
#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace rotation_test {

using Places = std::vector<int>;
using Turn = std::function<void(Places&)>;

inline Places Identity(int n) {
  Places places(static_cast<std::size_t>(n));
  std::iota(places.begin(), places.end(), 0);
  return places;
}

// The numbered turns of a game whose places are a fixed array, as turns of plain places.
template <class Array>
std::vector<Turn> TurnsOf(void (*apply)(Array&, int), const std::vector<int>& numbers) {
  std::vector<Turn> turns;
  for (int number : numbers)
    turns.push_back([apply, number](Places& places) {
      Array array{};
      std::copy(places.begin(), places.end(), array.begin());
      apply(array, number);
      std::copy(array.begin(), array.end(), places.begin());
    });
  return turns;
}

// Where the content of each place goes under the turn.
inline Places Destinations(const Turn& turn, int n) {
  Places moved = Identity(n);
  turn(moved);
  Places to(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) to[static_cast<std::size_t>(moved[static_cast<std::size_t>(i)])] = i;
  return to;
}

inline bool TwoTransitive(const std::vector<Turn>& turns, int n) {
  std::vector<Places> moves;
  for (const Turn& turn : turns) moves.push_back(Destinations(turn, n));
  std::set<std::pair<int, int>> seen{{0, 1}};
  std::vector<std::pair<int, int>> todo{{0, 1}};
  while (!todo.empty()) {
    const auto [a, b] = todo.back();
    todo.pop_back();
    for (const Places& to : moves) {
      const std::pair<int, int> next{to[static_cast<std::size_t>(a)], to[static_cast<std::size_t>(b)]};
      if (seen.insert(next).second) todo.push_back(next);
    }
  }
  return static_cast<int>(seen.size()) == n * (n - 1);
}

inline bool IsPrime(int p) {
  if (p < 2) return false;
  for (int d = 2; d * d <= p; ++d)
    if (p % d == 0) return false;
  return true;
}

// A permutation with a single cycle of a prime length p and no other cycle of a length divisible
// by p has a power that is that cycle alone.
inline bool PowerIsAPrimeCycle(const Places& permutation, int longestPrime) {
  std::vector<bool> done(permutation.size());
  std::vector<int> lengths;
  for (std::size_t start = 0; start < permutation.size(); ++start) {
    int length = 0;
    for (std::size_t at = start; !done[at]; at = static_cast<std::size_t>(permutation[at])) {
      done[at] = true;
      ++length;
    }
    if (length > 1) lengths.push_back(length);
  }
  for (int p : lengths) {
    if (!IsPrime(p) || p > longestPrime) continue;
    int divisible = 0;
    for (int length : lengths) divisible += length % p == 0 ? 1 : 0;
    if (divisible == 1) return true;
  }
  return false;
}

inline bool SomeShortWordGivesAPrimeCycle(const std::vector<Turn>& turns, int n, int longest) {
  std::vector<Places> level{Identity(n)};
  for (int length = 1; length <= longest; ++length) {
    std::vector<Places> next;
    for (const Places& word : level)
      for (const Turn& turn : turns) {
        Places longer = word;
        turn(longer);
        if (PowerIsAPrimeCycle(longer, n - 3)) return true;
        next.push_back(std::move(longer));
      }
    level = std::move(next);
  }
  return false;
}

inline bool IsOdd(const Places& permutation) {
  std::vector<bool> done(permutation.size());
  int evenCycles = 0;
  for (std::size_t start = 0; start < permutation.size(); ++start) {
    int length = 0;
    for (std::size_t at = start; !done[at]; at = static_cast<std::size_t>(permutation[at])) {
      done[at] = true;
      ++length;
    }
    if (length > 0 && length % 2 == 0) ++evenCycles;
  }
  return evenCycles % 2 == 1;
}

// turns holds each turn and its opposite, so that short words can undo.
inline bool TurnsReachEveryArrangement(const std::vector<Turn>& turns, int n, int longest = 4) {
  bool someOdd = false;
  for (const Turn& turn : turns) someOdd = someOdd || IsOdd(Destinations(turn, n));
  return someOdd && TwoTransitive(turns, n) && SomeShortWordGivesAPrimeCycle(turns, n, longest);
}

}  // namespace rotation_test
