/*
 * Holds the peg boards, play by clicks, random starts and the replay of solutions. click selects a
 * peg or carries out its jump, and CheckPegsWin ends the game at one peg. generateRandom builds a
 * board by undoing jumps from a single peg and writes down the clicks that solve it. Replay feeds
 * stored clicks back through click, so the jump tests in click and jumpsOf have to agree, or a
 * written solution would no longer fit its board.
 */
#include "games/rotation/pegs/pegs_rules.h"

#include <algorithm>

namespace pegs {
namespace {

// Up, down, left, right, with the bits a selected peg's targets add to its mask.
constexpr int kRowStep[4] = {-1, 1, 0, 0};
constexpr int kColumnStep[4] = {0, 0, -1, 1};
constexpr int kDirectionBit[4] = {1, 2, 4, 8};

// A random start is drawn from the first peg until it has at least two clicks; each draw
// ends by itself, and these bounds only keep a broken generator from holding the window.
constexpr int kMostRandomStarts = 1000;
constexpr int kMostPegPicks = 10000;

// clicks is a solution as cell numbers, row times 7 plus column. Cross begins 17,19: the peg at
// row 2, column 3 has three jumps, so it is selected first and then sent to row 2, column 5.
// Random has no list until generateRandom writes one.
struct ShapeRow {
  const char* caption;
  const char* clicks;
};
constexpr ShapeRow kShapes[kShapeCount] = {
    {"Cross", "17,19,31,16,19,10"},
    {"Plus", "25,23,25,38,24,27,10,25,22"},
    {"Fireplace", "17,19,4,2,25,4,19,10,24,9,22"},
    {"Up arrow", "46,32,37,39,44,46,11,16,18,3,18,16,32,19,9,30,24,15,10"},
    {"Pyramid", "25,39,34,39,23,37,28,37,25,11,11,23,25,9,26,24,10,22,31,10"},
    {"Diamond", "32,34,34,18,4,4,16,14,14,30,44,44,46,20,2,28,25,11,11,23,37,37,39,9,26,24,10,22,31,10"},
    {"Solitaire",
     "10,15,2,4,23,2,37,28,14,31,28,33,46,44,25,46,11,20,34,17,19,20,31,33,33,19,17,15,15,29,24,26,38,23,26"},
    {"Random", ""},
};

void Fill(PegBoard& board, int row, int firstColumn, int lastColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column) board[std::size_t(row)][std::size_t(column)] = kPeg;
}

}  // namespace

bool OnBoard(int row, int column) {
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return false;
  // A cross of 33 cells: the four 2 by 2 corners of the square are off the board.
  return (row >= 2 && row <= 4) || (column >= 2 && column <= 4);
}

// Off the board gives -1, which matches neither peg nor hole, so callers can test cells two steps
// away without checking bounds.
int CellAt(const PegBoard& board, int row, int column) {
  return OnBoard(row, column) ? board[std::size_t(row)][std::size_t(column)] : -1;
}

int CountPegs(const PegBoard& board) {
  int pegs = 0;
  for (const auto& row : board)
    pegs += static_cast<int>(std::count_if(row.begin(), row.end(), [](int v) { return v == kPeg || v == kSelected; }));
  return pegs;
}

const char* ShapeCaption(int shape) { return kShapes[shape].caption; }
const char* StoredClickList(int shape) { return kShapes[shape].clicks; }

PegBoard ShapeBoard(int shape) {
  PegBoard board{};
  switch (shape) {
    case 0:
      for (int row = 1; row <= 4; ++row) Fill(board, row, 3, 3);
      Fill(board, 2, 2, 2);
      Fill(board, 2, 4, 4);
      break;
    case 1:
      for (int row = 1; row <= 5; ++row) Fill(board, row, 3, 3);
      Fill(board, 3, 1, 5);
      break;
    case 2:
      for (int row = 0; row <= 3; ++row) Fill(board, row, 2, 4);
      board[3][3] = kHole;
      break;
    case 3:
      Fill(board, 0, 3, 3);
      Fill(board, 1, 2, 4);
      Fill(board, 2, 1, 5);
      Fill(board, 3, 3, 3);
      Fill(board, 4, 3, 3);
      Fill(board, 5, 2, 4);
      Fill(board, 6, 2, 4);
      break;
    case 4:
      for (int i = 1; i <= 4; ++i) Fill(board, i, 4 - i, i + 2);
      break;
    case 5:
      for (int i = 0; i <= 3; ++i) {
        Fill(board, i, 3 - i, 3 + i);
        Fill(board, 6 - i, 3 - i, 3 + i);
      }
      board[3][3] = kHole;
      break;
    case 6:
      for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
          if (OnBoard(row, column)) board[std::size_t(row)][std::size_t(column)] = kPeg;
      board[3][3] = kHole;
      break;
    default:
      break;
  }
  return board;
}

// Text without a comma gives an empty list, even if it holds one number. A comma at the end adds a
// click on cell 0: "17," gives 17 and 0, which is why generateRandom drops its last comma before
// parsing.
std::vector<int> ParseClickList(const std::string& text) {
  std::vector<int> clicks;
  if (text.find(',') == std::string::npos) return clicks;
  std::size_t start = 0;
  while (start <= text.size()) {
    int number = 0;
    // A number is read from at most three digits.
    for (std::size_t i = start; i < text.size() && i < start + 3 && text[i] >= '0' && text[i] <= '9'; ++i)
      number = 10 * number + (text[i] - '0');
    clicks.push_back(number);
    const std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return clicks;
}

PegsGame::PegsGame(shell::RandomSource& random) : random_(&random) {
  for (int shape = 0; shape < kShapeCount; ++shape) {
    solutionText_[std::size_t(shape)] = kShapes[shape].clicks;
    solutionClicks_[std::size_t(shape)] = ParseClickList(kShapes[shape].clicks);
  }
}

Effects PegsGame::startShape(int shape) {
  pegReplaying_ = false;
  solved_ = false;
  // An index out of range keeps the current shape. With Random, -2 brings back the saved board,
  // where other values draw a new one.
  if (shape >= 0 && shape < kShapeCount) shapeIndex_ = shape;
  if (shapeIndex_ != kRandomShape) pegCell_ = ShapeBoard(shapeIndex_);
  else if (shape == -2) pegCell_ = savedRandomBoard_;
  else generateRandom();
  selectMask_ = 0;
  return {shell::CaptionEffect("")};
}

// Starts from one peg in the centre and undoes jumps at random, each adding a peg, so the board
// can be played back to that one peg.
void PegsGame::generateRandom() {
  std::string& text = solutionText_[kRandomShape];
  for (int start = 0; start < kMostRandomStarts; ++start) {
    text.clear();
    pegCell_ = PegBoard{};
    pegCell_[3][3] = kPeg;
    const int n = PegsRandom(108);
    ReverseJump(3, 3, PegsRandom(4));
    for (int k = 0; k <= n; ++k) {
      int row = 0, column = 0, picks = 0;
      do {
        row = PegsRandom(7);
        column = PegsRandom(7);
      } while (pegCell_[std::size_t(row)][std::size_t(column)] != kPeg && ++picks < kMostPegPicks);
      const int direction = PegsRandom(4);
      // picks reaches the bound only when no peg was found; the cell drawn last is then not a peg
      // and must not be moved.
      if (picks < kMostPegPicks) ReverseJump(row, column, direction);
    }
    savedRandomBoard_ = pegCell_;
    if (!text.empty()) text.pop_back();
    if (text.find(',') != std::string::npos) break;
  }
  std::vector<int>& clicks = solutionClicks_[kRandomShape];
  clicks = ParseClickList(text);
  // The text runs from the last jump back to the first, and within a jump the target comes before
  // the peg. Reversing the list puts both right: 24,22 becomes 22,24, select and then target.
  std::reverse(clicks.begin(), clicks.end());
}

bool PegsGame::ReverseJump(int row, int column, int direction) {
  int d = direction;
  // The bound 6 lets a start direction from 0 to 3 reach all four ways: 3 goes through 3, 4, 5, 6,
  // which is right, up, down, left.
  for (; d <= 6; ++d) {
    const int way = d % 4;
    if (CellAt(pegCell_, row + kRowStep[way], column + kColumnStep[way]) == kHole &&
        CellAt(pegCell_, row + 2 * kRowStep[way], column + 2 * kColumnStep[way]) == kHole)
      break;
  }
  if (d > 6) return false;
  const int way = d % 4;
  const int farRow = row + 2 * kRowStep[way], farColumn = column + 2 * kColumnStep[way];
  pegCell_[std::size_t(row)][std::size_t(column)] = kHole;
  pegCell_[std::size_t(row + kRowStep[way])][std::size_t(column + kColumnStep[way])] = kPeg;
  pegCell_[std::size_t(farRow)][std::size_t(farColumn)] = kPeg;
  // Written backwards: a peg with one jump is played by one click, else it is selected first
  // and its target clicked next.
  std::string& text = solutionText_[kRandomShape];
  if (jumpsOf(farRow, farColumn) != 1) text += std::to_string(CellNumber(row, column)) + ",";
  text += std::to_string(CellNumber(farRow, farColumn)) + ",";
  return true;
}

int PegsGame::jumpsOf(int row, int column) const {
  int jumps = 0;
  for (int way = 0; way < 4; ++way)
    if (CellAt(pegCell_, row + kRowStep[way], column + kColumnStep[way]) == kPeg &&
        CellAt(pegCell_, row + 2 * kRowStep[way], column + 2 * kColumnStep[way]) == kHole)
      ++jumps;
  return jumps;
}

Effects PegsGame::click(int row, int column) {
  if (selectMask_ == 0) {
    if (CellAt(pegCell_, row, column) != kPeg) return {};
    int onlyWay = -1;
    for (int way = 0; way < 4; ++way) {
      const int midRow = row + kRowStep[way], midColumn = column + kColumnStep[way];
      const int farRow = row + 2 * kRowStep[way], farColumn = column + 2 * kColumnStep[way];
      if (CellAt(pegCell_, midRow, midColumn) == kPeg && CellAt(pegCell_, farRow, farColumn) == kHole) {
        pegCell_[std::size_t(farRow)][std::size_t(farColumn)] = kTarget;
        pegCell_[std::size_t(row)][std::size_t(column)] = kSelected;
        selectMask_ += kDirectionBit[way];
        onlyWay = way;
      }
    }
    // A single bit means a single jump, made at once. With up and left open the mask is 1 + 4 = 5
    // and the peg waits for a target; with no jump it stays 0, so the next click is a first click
    // again.
    if (selectMask_ == 1 || selectMask_ == 2 || selectMask_ == 4 || selectMask_ == 8) {
      selectMask_ = 0;
      return jump(row, column, row + 2 * kRowStep[onlyWay], column + 2 * kColumnStep[onlyWay]);
    }
    selRow_ = row;
    selCol_ = column;
    return {};
  }
  if (CellAt(pegCell_, row, column) < kTarget) return {};
  for (int way = 0; way < 4; ++way)
    if (selectMask_ & kDirectionBit[way])
      pegCell_[std::size_t(selRow_ + 2 * kRowStep[way])][std::size_t(selCol_ + 2 * kColumnStep[way])] = kHole;
  selectMask_ = 0;
  // The targets are holes again by now, so a hole here was a target; otherwise the selected peg
  // was clicked again and is put down.
  if (pegCell_[std::size_t(row)][std::size_t(column)] == kHole) return jump(selRow_, selCol_, row, column);
  pegCell_[std::size_t(row)][std::size_t(column)] = kPeg;
  return {};
}

Effects PegsGame::jump(int fromRow, int fromColumn, int toRow, int toColumn) {
  pegCell_[std::size_t(toRow)][std::size_t(toColumn)] = kPeg;
  // The cells are two apart, so their average is the peg jumped over: columns 3 and 5 give 4.
  pegCell_[std::size_t((fromRow + toRow) / 2)][std::size_t((fromColumn + toColumn) / 2)] = kHole;
  pegCell_[std::size_t(fromRow)][std::size_t(fromColumn)] = kHole;
  Effects effects;
  if (!pegReplaying_) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  Effects win = CheckPegsWin();
  effects.insert(effects.end(), win.begin(), win.end());
  return effects;
}

Effects PegsGame::CheckPegsWin() {
  if (pegReplaying_ || CountPegs(pegCell_) > 1) return {};
  // Also holds back a second win and the click sound until startShape clears it.
  pegReplaying_ = true;
  solved_ = true;
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

void PegsGame::beginReplay() {
  startShape(-2);
  // Set after startShape, which clears it; otherwise replayStep would refuse to play.
  pegReplaying_ = true;
  replayNext_ = 0;
}

bool PegsGame::replayStep() {
  if (!pegReplaying_ || replayDone()) return false;
  const int cell = solutionClicks_[std::size_t(shapeIndex_)][replayNext_++];
  click(cell / kSide, cell % kSide);
  // True once a jump is complete, false while a selected peg waits for its target: in Cross, 17
  // gives false and 19 gives true. False also comes back when no click is left.
  return selectMask_ == 0;
}

}  // namespace pegs
