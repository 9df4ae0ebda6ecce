#pragma once
// Sallowen: a fill-in crossword. The game builds a lattice of words from the built-in list on an
// N x N grid (N = 7, 9, 11 or 13) and lists the words; the player picks a word from the list and
// presses a cell of a slot it fits. The crossword is solved when every row of the list is empty.
//
// The generator first lays words of (N + 3) / 2 letters down to 2 along the even-numbered rows
// and columns, whose odd crossings are blocked; then it opens the blocked crossings that stand
// between two blocked cells and lays words of 3 and 2 letters through them along the
// odd-numbered lines. Every word has a blocked cell or the edge before and after it, so each
// word fills a whole run of the grid's white cells.
#include <array>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace sallowen {

using shell::Effects;

inline constexpr int kBoxes = 13;          // the window's grid of boxes is kBoxes x kBoxes
inline constexpr int kLongestBucket = 18;  // words are bucketed by length 0 to 18
inline constexpr std::array<int, 4> kGridSizes{7, 9, 11, 13};

// Where the generator put one word: along column `line` from row `start` (down), or along row
// `line` from column `start` (across), in its first pass (0) or its second (1).
struct Placement {
  std::string word;  // lower case, as the list holds it
  bool down;
  int line;
  int start;
  int pass;
  friend bool operator==(const Placement&, const Placement&) = default;
};

class SallowenGame {
 public:
  // `words` are the words to build from (the whole built-in list by default).
  explicit SallowenGame(shell::RandomSource& random = shell::SharedRandom());
  SallowenGame(const std::vector<std::string>& words, shell::RandomSource& random);

  // A new crossword at the current size, shown for play.
  Effects newCrossword();
  // The size N, then a new crossword; sizes other than 7, 9, 11 and 13 are refused.
  Effects setGridSize(int n);
  // The same crossword again: an empty board and the full list.
  Effects retry();
  // Every letter shown and the full list again; presses are ignored from then on.
  Effects showSolution();
  // A press on box column `x`, row `y` of the 13 x 13 boxes with list row `listRow` selected
  // (-1 for none): the word goes into the slot through that cell it fits, down before across.
  Effects placeWord(int x, int y, int listRow);

  int gridSize() const { return n_; }
  // The grid's first box column and row, so that it stands centred among the boxes.
  int offset() const { return (kBoxes - n_) / 2; }
  // Grid row r, column c: the generated letter (lower case), or '0' for a black cell.
  char solution(int r, int c) const { return solution_[index(r, c)]; }
  // What the player sees: '0' black, '_' empty, or an upper-case letter placed.
  char board(int r, int c) const { return board_[index(r, c)]; }
  // The list's rows: the words in upper case, longest first; a placed word leaves an empty row.
  const std::vector<std::string>& listRows() const { return listRows_; }
  const std::vector<Placement>& placements() const { return placements_; }
  bool frozen() const { return frozen_; }
  bool solved() const;

 private:
  int index(int r, int c) const { return r * n_ + c; }
  char& cell(bool down, int line, int i) { return solution_[down ? index(i, line) : index(line, i)]; }
  std::string lineText(bool down, int line) const;

  void fillPass();
  void finishCrossword();
  void placeRounds(int length);
  bool placeLineWord(bool down, int length);
  int findSlot(const std::string& text, const std::string& word) const;
  Effects showCrossword(bool showSolution);

  // The longest run of white cells along the line through (r, c) where the word fits; its first
  // cell along the line, or -1.
  int fit(bool down, int r, int c, const std::string& word) const;

  shell::RandomSource& random_;
  std::array<std::vector<std::string>, kLongestBucket + 1> wordsByLength_;
  std::array<std::vector<bool>, kLongestBucket + 1> wordUsed_;
  int n_ = 7;
  int linePass_ = 0;
  std::vector<char> solution_;
  std::vector<char> board_;
  std::vector<std::string> listRows_;
  std::vector<Placement> placements_;
  bool frozen_ = false;
};

}  // namespace sallowen
