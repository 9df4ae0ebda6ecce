#pragma once
// The track maze: a perfect maze over a square of cells, carved by a randomized depth-first
// search from the top-left cell, with an opening in the top row and the way out under a cell
// of the bottom row. Cells are numbered row x size + column.
#include <cstdint>
#include <utility>
#include <vector>

#include "shell/core/random.h"

namespace sliding {

class TrackMaze {
 public:
  // Lays a new maze of size x size cells.
  void generate(int size, shell::RandomSource& random);

  int mazeSize() const { return mazeSize_; }
  int cellCount() const { return mazeSize_ * mazeSize_; }
  int exitColumn() const { return exitColumn_; }
  int startColumn() const { return startColumn_; }
  bool neighbours(int a, int b) const { return flag(neighbourTable_, a, b); }
  bool joined(int a, int b) const;
  // The passages in the order they were carved, each from the cell reached before.
  const std::vector<std::pair<int, int>>& passages() const { return passages_; }

 private:
  bool flag(const std::vector<std::uint8_t>& table, int a, int b) const {
    return table[static_cast<std::size_t>(a) * static_cast<std::size_t>(cellCount()) + static_cast<std::size_t>(b)] != 0;
  }
  void set(std::vector<std::uint8_t>& table, int a, int b);
  int collectCandidates(int cell, const std::vector<std::uint8_t>& carved, int (&candidates)[4]) const;

  int mazeSize_ = 0;
  int exitColumn_ = 0;
  int startColumn_ = 0;
  std::vector<std::uint8_t> neighbourTable_;
  std::vector<std::uint8_t> passageTable_;
  std::vector<std::pair<int, int>> passages_;
};

}  // namespace sliding
