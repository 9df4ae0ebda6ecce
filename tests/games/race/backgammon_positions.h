#pragma once
// Backgammon positions for the tests: made by hand or at random, and every play of a roll
// from them, enumerated apart from the model.
#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/race/backgammon/backgammon_rules.h"

namespace backgammon_test {

using namespace backgammon;

// A position: the 26 signed counts and the two bars.
struct Position {
  Board board{};
  std::array<int, 2> bar{};
  // The order of the defaulted comparison (the counts, then the bars), in one plain loop: the
  // enumerating tests keep sets of many thousand positions, and unoptimised under the
  // sanitizers the defaulted one calls a function for every count it reads.
  std::strong_ordering operator<=>(const Position& other) const {
    constexpr std::size_t counts = std::tuple_size_v<Board>;
    const int* mine = board.data();
    const int* theirs = other.board.data();
    for (std::size_t i = 0; i < counts; ++i)
      if (mine[i] != theirs[i]) return mine[i] <=> theirs[i];
    if (bar[0] != other.bar[0]) return bar[0] <=> other.bar[0];
    return bar[1] <=> other.bar[1];
  }
  bool operator==(const Position& other) const { return (*this <=> other) == 0; }
};

// Pieces as (point, signed count); the rest of each side's fifteen stand borne off.
inline Position Make(std::initializer_list<std::pair<int, int>> pieces, std::array<int, 2> bar = {}) {
  Position p;
  p.bar = bar;
  int green = bar[0], yellow = bar[1];
  for (auto [point, count] : pieces) {
    p.board[point] = count;
    (count > 0 ? green : yellow) += std::abs(count);
  }
  p.board[0] = kPieces - green;
  p.board[25] = -(kPieces - yellow);
  return p;
}

inline const Position kStartPosition =
    Make({{24, 2}, {13, 5}, {8, 3}, {6, 5}, {1, -2}, {12, -5}, {17, -3}, {19, -5}});

// --- An enumerator written apart from the model: it turns the board so that the side to move
// always runs from 24 down to 1, and plays every sequence of dice in the order given.

inline Position Turned(const Position& p) {
  Position t;
  for (int i = 0; i < 26; ++i) t.board[i] = -p.board[25 - i];
  t.bar = {p.bar[1], p.bar[0]};
  return t;
}

struct Play {
  Position final;
  int pips = 0;
  int diceUsed = 0;
  int firstDie = 0;  // the die of the first move, 0 for none
  int diceSum = 0;   // of the dice used
};

// The moves one die allows a side running downwards: (from, to) with 25 for the bar, 0 for off.
inline std::vector<std::pair<int, int>> DieMoves(const Position& p, int die) {
  std::vector<std::pair<int, int>> moves;
  auto open = [&](int to) { return p.board[to] >= -1; };
  if (p.bar[0] > 0) {
    if (open(25 - die)) moves.push_back({25, 25 - die});
    return moves;
  }
  bool allHome = true;
  for (int point = 7; point <= 24; ++point) allHome = allHome && p.board[point] <= 0;
  for (int from = 1; from <= 24; ++from) {
    if (p.board[from] <= 0) continue;
    const int to = from - die;
    if (to >= 1 ? open(to) : allHome) moves.push_back({from, std::max(to, 0)});
  }
  return moves;
}

inline Position Moved(Position p, std::pair<int, int> move) {
  auto [from, to] = move;
  if (from == 25)
    --p.bar[0];
  else
    --p.board[from];
  if (to > 0 && p.board[to] == -1) {
    p.board[to] = 0;
    ++p.bar[1];
  }
  ++p.board[to];
  return p;
}

inline void Sequences(const Position& p, const std::vector<int>& dice, std::size_t next, Play play, std::vector<Play>& out) {
  const auto moves = next < dice.size() ? DieMoves(p, dice[next]) : std::vector<std::pair<int, int>>{};
  if (moves.empty()) {
    play.final = p;
    out.push_back(play);
    return;
  }
  for (auto move : moves) {
    Play longer = play;
    longer.pips += move.first - move.second;
    ++longer.diceUsed;
    longer.diceSum += dice[next];
    if (next == 0) longer.firstDie = dice[0];
    Sequences(Moved(p, move), dice, next + 1, longer, out);
  }
}

inline std::vector<Play> AllPlays(const Position& p, int side, int die1, int die2) {
  const Position turned = side == kGreen ? p : Turned(p);
  std::vector<Play> plays;
  if (die1 == die2) {
    Sequences(turned, {die1, die1, die1, die1}, 0, {}, plays);
  } else {
    Sequences(turned, {die1, die2}, 0, {}, plays);
    Sequences(turned, {die2, die1}, 0, {}, plays);
  }
  if (side == kYellow)
    for (Play& play : plays) play.final = Turned(play.final);
  return plays;
}

inline int MostPips(const std::vector<Play>& plays) {
  int most = 0;
  for (const Play& play : plays) most = std::max(most, play.pips);
  return most;
}

inline Position Of(const BackgammonGame& game) { return {game.board, game.barCount}; }


// Random positions: each side's pieces spread over points the other leaves free, some on the
// bar and some borne off; half of them with the side to move all in its home board.
inline Position RandomPosition(shell::RandomSource& random, int side) {
  Position p;
  const bool bearingOff = random.below(2) == 0;
  // The side to move first, so that the other leaves its home board some room.
  for (int s : {side, 1 - side}) {
    const int sign = s == kGreen ? 1 : -1;
    const bool home = bearingOff && s == side;
    int left = kPieces - random.below(home ? 15 : 6);
    p.board[s == kGreen ? 0 : 25] = sign * (kPieces - left);
    if (!home && random.below(4) == 0) {
      p.bar[s] = std::min(left, 1 + random.below(2));
      left -= p.bar[s];
    }
    while (left > 0) {
      const int step = random.below(home ? 6 : 24) + 1;
      const int point = !home ? step : s == kGreen ? step : 25 - step;
      if (p.board[point] * sign < 0) continue;
      p.board[point] += sign;
      --left;
    }
  }
  return p;
}

inline std::string Describe(const Position& p) {
  std::string text = "bar " + std::to_string(p.bar[0]) + "/" + std::to_string(p.bar[1]) + ":";
  for (int i = 0; i < 26; ++i)
    if (p.board[i]) text += " " + std::to_string(i) + "=" + std::to_string(p.board[i]);
  return text;
}

// Seeds the generator so that its first draws of a die are these.
inline void NextDiceAre(shell::RandomSource& random, std::vector<int> faces) {
  for (std::uint32_t seed = 1;; ++seed) {
    shell::RandomSource probe(seed);
    if (std::all_of(faces.begin(), faces.end(), [&](int f) { return probe.below(6) + 1 == f; }))
      return random.seed(seed);
  }
}

}  // namespace backgammon_test
