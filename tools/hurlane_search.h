#pragma once
// Hurlane's exact search, shared by the level maker, its bench and the levels' test. A
// position is where the atoms stand: the walls never move, and atoms of one character are
// interchangeable, so the key lists each character's cells in increasing order. Breadth first
// over every slide of every atom finds a shortest list of slides to a board where the target
// stands anywhere. Slides and the solved test are the game's own, so the search cannot drift
// from the play.
#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "games/levels/hurlane/hurlane_rules.h"

namespace hurlane_search {

using hurlane::kCells;

// One slide: the atom on cell (1-based) moves by the direction letter.
struct Slide {
  int cell;
  char direction;
};

// "37R 52U": the slides a witness stores.
inline std::string SlidesText(const std::vector<Slide>& slides) {
  std::string text;
  for (const Slide& s : slides) {
    if (!text.empty()) text += ' ';
    text += std::to_string(s.cell);
    text += s.direction;
  }
  return text;
}

inline std::vector<Slide> SlidesOf(const std::string& text) {
  std::vector<Slide> slides;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    if (word.size() > 1) slides.push_back({std::stoi(word.substr(0, word.size() - 1)), word.back()});
  return slides;
}

struct Result {
  bool settled = false;   // the search ended below its cap
  bool solvable = false;  // and found the target
  std::size_t states = 0;
  std::vector<Slide> slides;  // a shortest list when solvable
};

inline bool IsAtom(char c) { return c != '#' && c != '.'; }

// The board's atoms as a key: every atom cell in cell order, as one byte each, after its
// character; identical atoms sort into the same key whichever stands where.
inline std::string PositionKey(const std::string& board) {
  std::vector<std::pair<char, unsigned char>> atoms;
  for (int p = 1; p <= static_cast<int>(board.size()); ++p)
    if (IsAtom(board[static_cast<std::size_t>(p - 1)]))
      atoms.push_back({board[static_cast<std::size_t>(p - 1)], static_cast<unsigned char>(p)});
  std::sort(atoms.begin(), atoms.end());
  std::string key;
  for (const auto& [c, p] : atoms) {
    key += c;
    key += static_cast<char>(p);
  }
  return key;
}

inline std::string BoardOf(const std::string& walls, const std::string& key) {
  std::string board = walls;
  for (std::size_t k = 0; k + 1 < key.size(); k += 2)
    board[static_cast<std::size_t>(static_cast<unsigned char>(key[k + 1]) - 1)] = key[k];
  return board;
}

inline bool Solved(std::string board, const std::string& solution) {
  std::replace(board.begin(), board.end(), '#', '.');
  return board.find(solution) != std::string::npos;
}

// Breadth first from the start board until the target stands, the positions run out, or
// `cap` positions have been seen.
inline Result Shortest(const std::string& start, const std::string& solution, std::size_t cap) {
  if (Solved(start, solution)) return {true, true, 1, {}};
  std::string walls = start;
  for (char& c : walls)
    if (IsAtom(c)) c = '.';
  struct Seen {
    int parent;
    Slide slide;
  };
  std::unordered_map<std::string, int> index{{PositionKey(start), 0}};
  std::vector<const std::string*> queue{&index.begin()->first};
  std::vector<Seen> seen{{-1, {0, 0}}};
  const auto path = [&](int at) {
    std::vector<Slide> slides;
    for (; seen[static_cast<std::size_t>(at)].parent >= 0; at = seen[static_cast<std::size_t>(at)].parent)
      slides.insert(slides.begin(), seen[static_cast<std::size_t>(at)].slide);
    return slides;
  };
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const std::string here = BoardOf(walls, *queue[next]);
    for (int p = 1; p <= kCells; ++p) {
      if (!IsAtom(here[static_cast<std::size_t>(p - 1)])) continue;
      for (const hurlane::Direction& d : hurlane::kDirections) {
        const int end = hurlane::SlideEnd(here, p, d.step);
        if (end == 0) continue;
        std::string board = here;
        std::swap(board[static_cast<std::size_t>(p - 1)], board[static_cast<std::size_t>(end - 1)]);
        const auto [at, fresh] = index.emplace(PositionKey(board), static_cast<int>(queue.size()));
        if (!fresh) continue;
        seen.push_back({static_cast<int>(next), {p, d.letter}});
        queue.push_back(&at->first);
        if (Solved(board, solution)) return {true, true, index.size(), path(at->second)};
        if (index.size() >= cap) return {false, false, index.size(), {}};
      }
    }
  }
  return {true, false, index.size(), {}};
}

// The start board and solution text of a level as the game reads them.
inline hurlane::CGame Loaded(const std::string& level) {
  hurlane::CGame game(hurlane::LevelTable{level});
  game.NewLevel();
  return game;
}

}  // namespace hurlane_search
