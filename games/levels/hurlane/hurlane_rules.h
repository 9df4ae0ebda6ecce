#pragma once
// Hurlane: atoms lie on a walled field of 15 x 15 cells, and the player builds the level's
// target molecule by sliding one atom at a time; a sliding atom runs in a straight line until
// the next cell is not empty. The rules never look at an atom's kind or bonds (those only
// choose its picture): an atom is its character, and atoms of one character are
// interchangeable.
//
// A board is a text of 225 characters, the rows from the top; cell p = row * 15 + column + 1
// (1-based). "#" wall, "." empty, "1" to "9" and "a" to "j" atoms; marked copies of the board
// also hold the arrows "U", "R", "D", "L" or the reachable cells "T".
#include <array>
#include <map>
#include <string>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/level_game.h"
#include "shell/core/random.h"

namespace hurlane {

using shell::Effects;

inline constexpr int kSide = 15;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kLevelCount = 63;
inline constexpr int kUp = -kSide, kRight = 1, kDown = kSide, kLeft = -1;

// The four directions in the order the markers and the search take them.
struct Direction {
  char letter;
  int step;
};
inline constexpr std::array<Direction, 4> kDirections = {{{'U', kUp}, {'R', kRight}, {'D', kDown}, {'L', kLeft}}};
// The step of a direction letter; 0 for any other character.
int StepOf(char letter);

// Level n at index n - 1: one text of items "key=value!" (the last "!" may be missing), with
// the atom definitions "atom_1" ..., the board rows "feld_00" to "feld_14" and the target rows
// "mole_0" ... An empty text is a level that cannot be shown.
using LevelTable = std::vector<std::string>;
const LevelTable& HurlaneLevels();

// The value of the first occurrence of key in the level text: from past its "=" to the next
// "!" or the end; empty when the key is missing.
std::string LevelItem(const std::string& level, const std::string& key);

// The character of cell p in the text; a cell off the field (or past the text) reads "#".
char CellOf(const std::string& text, int p);
// The neighbour of p by step, or 0 off the field (a row's end does not wrap to the next).
int Neighbour(int p, int step);
// Where an atom at cell comes to rest in text moving by step, or 0 when the first cell on
// its way is not empty. The text is not changed.
int SlideEnd(const std::string& text, int cell, int step);

class CGame {
 public:
  explicit CGame(const LevelTable& levels = HurlaneLevels()) : levels_(levels) {}

  int nLevel = 1;  // 1 to 63
  int nScore() const { return score_; }
  bool bGamePresent() const { return present_; }
  const std::string& strSolution() const { return solution_; }

  // Reads level nLevel; true when it has an atom that can move, which is then selected.
  bool NewLevel();
  void RestartLevel() { score_ = 0; }
  bool SelectAtom(int cell);
  bool MoveAtom(int step);

  std::string ArrowBoard() const;
  // The board with "T" on every cell the selected atom can reach; fills the paths PathTo gives.
  std::string NumberBoard();
  const std::string& PathTo(int cell) const;
  bool IsSolved() const;
  std::string LevelItem(const std::string& key) const;

  const std::string& board() const { return boards_[static_cast<std::size_t>(score_)]; }
  int selected() const { return selections_[static_cast<std::size_t>(score_)]; }
  // The definition of an atom character ("1-c"); empty when the level gives none.
  std::string definition(char atom) const;

 private:
  std::string& currentBoard() { return boards_[static_cast<std::size_t>(score_)]; }

  LevelTable levels_;
  std::map<char, std::string> definitions_;
  std::vector<std::string> boards_{std::string()};  // the history; entry nScore is current
  std::vector<int> selections_{1};
  int score_ = 0;
  bool present_ = false;
  std::string solution_;
  std::array<std::string, kCells + 1> paths_{};  // by cell 1 to 225
};

// The marker kinds a click reads: arrows beside the selected atom, or the cells it can reach.
enum class Markers { Arrows, Numbers };

const shell::LevelVariant& HurlaneLevelVariant();

// The level navigation around CGame, and the player's clicks on cells. A click on a "T" cell
// starts a path: its slides come one by one through pathStep.
class HurlaneGame : public shell::LevelGame {
 public:
  explicit HurlaneGame(shell::RandomSource& random = shell::SharedRandom(), const LevelTable& levels = HurlaneLevels());

  // A click on the field at column and row (0 to 14 each; others are ignored) as the board
  // shows it with these markers. A click that starts a path makes no slide yet.
  Effects click(int column, int row, Markers markers);
  bool playingPath() const { return !path_.empty(); }
  // The next slide of the path under way, and the solved test after it.
  Effects pathStep();
  // The end of a click that did something: its sound unless the level is solved, and the
  // solved test.
  Effects clickEnd();

  const CGame& rules() const { return game_; }
  CGame& rules() { return game_; }
  bool present() const { return game_.bGamePresent(); }

 private:
  void layOut(int level) override;
  // Notes which command asks for the level: a retry restarts the level's history, keeping
  // the selection made before its first move, where every other start reads the level anew.
  // A level that cannot be shown is not retried.
  bool refuses(shell::LevelCommand which) const override;
  Effects solvedTest();

  CGame game_;
  std::string path_;  // the letters still to slide
  mutable bool retrying_ = false;
};

}  // namespace hurlane
