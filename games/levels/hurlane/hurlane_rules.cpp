/*
 * Slides atoms until something stops them and keeps each position in a history. A click is read
 * against the board as marked for the player: an arrow letter slides the selected atom, an atom
 * becomes the selected one, and a 'T' loads a path that pathStep plays one slide at a time. Boards
 * and selections are parallel lists indexed by score_, so both must grow and shrink together.
 * Cells are numbered from 1, row by row, and 0 means no cell.
 */
#include "games/levels/hurlane/hurlane_rules.h"

#include <algorithm>

namespace hurlane {
namespace {

constexpr const char* kAtomCharacters = "123456789abcdefghij";
constexpr int kSolutionRows = 10;
constexpr int kMostSlideCells = 100;

bool IsAtom(char c) { return c != '#' && c != '.'; }

}  // namespace

int StepOf(char letter) {
  for (const Direction& d : kDirections)
    if (d.letter == letter) return d.step;
  return 0;
}

// Takes the first place the key occurs and skips the '=' after it: "atom_2" in
// "atom_1=1-c!atom_2=3-cg!" starts at 11, so its value starts at 18 and is "3-cg". A missing key
// gives an empty string.
std::string LevelItem(const std::string& level, const std::string& key) {
  const std::size_t at = level.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size() + 1;
  if (from > level.size()) return {};
  const std::size_t end = level.find('!', from);
  return level.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Reading outside the text as wall lets callers pass a number off the board.
char CellOf(const std::string& text, int p) {
  return p >= 1 && p <= static_cast<int>(text.size()) ? text[static_cast<std::size_t>(p - 1)] : '#';
}

int Neighbour(int p, int step) {
  if (p < 1 || p > kCells) return 0;
  const int column = (p - 1) % kSide;
  // Sideways steps need the column test, as cell 15 plus 1 would be 16, the first cell of the next
  // row; the range test below catches up and down.
  if ((step == kLeft && column == 0) || (step == kRight && column == kSide - 1)) return 0;
  const int next = p + step;
  return next >= 1 && next <= kCells ? next : 0;
}

// The starting cell's own content is not looked at, and 0 means the way is blocked at once. In
// level 1 the atom at 130 slides right over 131 to 132, where the wall stops it.
int SlideEnd(const std::string& text, int cell, int step) {
  int next = Neighbour(cell, step);
  if (next == 0 || CellOf(text, next) != '.') return 0;
  int at = cell;
  for (int k = 0; k < kMostSlideCells && next != 0 && CellOf(text, next) == '.'; ++k) {
    at = next;
    next = Neighbour(at, step);
  }
  return at;
}

bool CGame::NewLevel() {
  definitions_.clear();
  const std::string& level = nLevel >= 1 && nLevel <= static_cast<int>(levels_.size())
                                 ? levels_[static_cast<std::size_t>(nLevel - 1)]
                                 : std::string();
  for (const char* c = kAtomCharacters; *c; ++c) {
    std::string value = hurlane::LevelItem(level, std::string("atom_") + *c);
    if (!value.empty()) definitions_[*c] = std::move(value);
  }
  std::string board;
  for (int row = 0; row < kSide; ++row)
    board += hurlane::LevelItem(level, (row < 10 ? "feld_0" : "feld_") + std::to_string(row));
  solution_.clear();
  for (int row = 0; row < kSolutionRows; ++row) {
    std::string line = hurlane::LevelItem(level, "mole_" + std::to_string(row));
    if (line.empty()) continue;
    // Filling up to the board's width makes the rows of the shape fall under each other when
    // IsSolved searches the board as one string.
    line.resize(kSide, '.');
    solution_ += line;
  }
  boards_.assign(1, board);
  selections_.assign(1, 1);
  score_ = 0;
  present_ = false;
  // The history is set up before this loop because ArrowBoard reads it. The first atom that gets
  // an arrow, and so can move, is selected; a level without one counts as not present.
  for (int p = 2; p <= kCells && !present_; ++p) {
    if (!IsAtom(CellOf(board, p))) continue;
    selections_[0] = p;
    present_ = ArrowBoard() != board;
  }
  return present_;
}

bool CGame::SelectAtom(int cell) {
  const std::string& b = board();
  if (!IsAtom(CellOf(b, cell))) return false;
  for (const Direction& d : kDirections) {
    const int next = Neighbour(cell, d.step);
    if (next != 0 && CellOf(b, next) == '.') {
      // Overwrites the current entry, so choosing another atom adds no move.
      selections_[static_cast<std::size_t>(score_)] = cell;
      return true;
    }
  }
  return false;
}

bool CGame::MoveAtom(int step) {
  int s = selected();
  if (SlideEnd(board(), s, step) == 0) return false;
  // Entries past the current one belong to moves undone by a restart: the new move replaces them.
  boards_.resize(static_cast<std::size_t>(score_) + 1);
  selections_.resize(static_cast<std::size_t>(score_) + 1);
  boards_.push_back(board());
  selections_.push_back(s);
  // Has to come before currentBoard, so that the swap alters the new copy and the previous board
  // stays as it was.
  ++score_;
  std::string& b = currentBoard();
  const int end = SlideEnd(b, s, step);
  std::swap(b[static_cast<std::size_t>(s - 1)], b[static_cast<std::size_t>(end - 1)]);
  selections_.back() = end;
  return true;
}

std::string CGame::ArrowBoard() const {
  std::string marked = board();
  const int s = selected();
  for (const Direction& d : kDirections) {
    const int next = Neighbour(s, d.step);
    if (next != 0 && CellOf(marked, next) == '.') marked[static_cast<std::size_t>(next - 1)] = d.letter;
  }
  return marked;
}

std::string CGame::NumberBoard() {
  paths_.fill({});
  const int s = selected();
  std::string lifted = board();
  // The atom is taken off so that it does not block its own later slides.
  if (s >= 1 && s <= static_cast<int>(lifted.size())) lifted[static_cast<std::size_t>(s - 1)] = '.';
  for (const Direction& d : kDirections)
    if (const int e = SlideEnd(lifted, s, d.step)) paths_[static_cast<std::size_t>(e)] = std::string(1, d.letter);
  // Breadth first, a pass for each path length; within a pass the last write to a cell wins,
  // which is the one from the highest source cell and, from one cell, the later direction.
  for (std::size_t k = 1; k <= kCells; ++k) {
    // The results of a pass wait here and then fill only cells without a path, which keeps a
    // shortest one for each cell.
    std::array<std::string, kCells + 1> scratch{};
    bool sources = false;
    for (int j = 1; j <= kCells; ++j) {
      const std::string& path = paths_[static_cast<std::size_t>(j)];
      if (j == s || path.size() != k) continue;
      sources = true;
      for (const Direction& d : kDirections)
        if (const int e = SlideEnd(lifted, j, d.step)) scratch[static_cast<std::size_t>(e)] = path + d.letter;
    }
    if (!sources) break;  // no path of this length, so none longer
    for (int j = 1; j <= kCells; ++j)
      if (paths_[static_cast<std::size_t>(j)].empty()) paths_[static_cast<std::size_t>(j)] = scratch[static_cast<std::size_t>(j)];
  }
  // A path can lead back to the start, which must show the atom and not a 'T'.
  if (s >= 1 && s <= kCells) paths_[static_cast<std::size_t>(s)].clear();
  std::string marked = board();
  for (int p = 1; p <= static_cast<int>(marked.size()) && p <= kCells; ++p)
    if (!paths_[static_cast<std::size_t>(p)].empty()) marked[static_cast<std::size_t>(p - 1)] = 'T';
  return marked;
}

// The paths are those of the last NumberBoard call, so they go out of date with a move or a new
// selection.
const std::string& CGame::PathTo(int cell) const {
  static const std::string none;
  return cell >= 1 && cell <= kCells ? paths_[static_cast<std::size_t>(cell)] : none;
}

bool CGame::IsSolved() const {
  std::string open = board();
  // Walls count as free, so the shape may lie against them; another atom in a filled-up cell still
  // prevents a match.
  std::replace(open.begin(), open.end(), '#', '.');
  return open.find(solution_) != std::string::npos;
}

std::string CGame::LevelItem(const std::string& key) const {
  return nLevel >= 1 && nLevel <= static_cast<int>(levels_.size())
             ? hurlane::LevelItem(levels_[static_cast<std::size_t>(nLevel - 1)], key)
             : std::string();
}

std::string CGame::definition(char atom) const {
  const auto found = definitions_.find(atom);
  return found == definitions_.end() ? std::string() : found->second;
}

const shell::LevelVariant& HurlaneLevelVariant() { return shell::LevelVariantOf(shell::LevelPuzzle::Hurlane); }

HurlaneGame::HurlaneGame(shell::RandomSource& random, const LevelTable& levels)
    : LevelGame(HurlaneLevelVariant(), random), game_(levels) {}

bool HurlaneGame::refuses(shell::LevelCommand which) const {
  retrying_ = which == shell::LevelCommand::Retry;
  return retrying_ && !game_.bGamePresent();
}

void HurlaneGame::layOut(int level) {
  path_.clear();
  // The flag set in refuses is used once and cleared, so a later start of the same level lays it
  // out anew.
  const bool retry = retrying_ && level == game_.nLevel;
  retrying_ = false;
  if (retry) {
    game_.RestartLevel();
    return;
  }
  game_.nLevel = level;
  game_.NewLevel();
}

Effects HurlaneGame::click(int column, int row, Markers markers) {
  if (!game_.bGamePresent() || ended() || playingPath()) return {};
  if (column < 0 || column >= kSide || row < 0 || row >= kSide) return {};
  // Column 3 of row 2 is cell 34.
  const int p = row * kSide + column + 1;
  const char c = CellOf(markers == Markers::Arrows ? game_.ArrowBoard() : game_.NumberBoard(), p);
  if (c == '.' || c == '#') return {};
  if (c == 'T') {
    path_ = game_.PathTo(p);
    return {};
  }
  if (const int step = StepOf(c)) {
    game_.MoveAtom(step);
  } else {
    game_.SelectAtom(p);
  }
  return clickEnd();
}

Effects HurlaneGame::pathStep() {
  if (path_.empty()) return {};
  const char letter = path_.front();
  path_.erase(0, 1);
  // Each letter is a whole slide, and the test follows each one, so a shape completed midway
  // counts.
  game_.MoveAtom(StepOf(letter));
  return solvedTest();
}

Effects HurlaneGame::clickEnd() {
  Effects effects;
  if (!ended()) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  Effects solved = solvedTest();
  effects.insert(effects.end(), solved.begin(), solved.end());
  return effects;
}

Effects HurlaneGame::solvedTest() { return game_.bGamePresent() && game_.IsSolved() ? solvedEnd() : Effects{}; }

}  // namespace hurlane
