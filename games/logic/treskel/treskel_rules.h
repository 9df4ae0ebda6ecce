#pragma once
// Treskel: a full double-T domino set laid face down on T + 1 rows and T + 2 columns. The
// player sees each cell's pip value and chooses pairs of neighbouring cells as dominoes; the
// board is solved once every domino of the set has been chosen exactly once.
//
// The three classes draw and speak only through cTreskelHost, which the window implements and
// a test fakes, so that a whole game is played with no window.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/random.h"

namespace treskel {

inline constexpr int kMinT = 2;
inline constexpr int kMaxT = 8;
inline constexpr int kDefaultT = 6;
inline constexpr int kPitch = 29;  // a cell and its grid line, in pixels
inline constexpr int kSolutionEntries = 10001;
inline constexpr int kLayCallLimit = 100000;  // calls of one layout search before a new shuffle

// The side on which a cell's partner lies; the numbers are those the game has always used.
enum cLinkDirection : int { Up = 0, Down = 1, Right = 3, Left = 4 };
enum cCellState : std::int32_t { locNormal = 0, locHighlighted = 1, locLinked = 2, locError = 3, locSolved = 4 };

// Colours as the board stores them: red and blue in the 0xBBGGRR form.
inline constexpr long kRed = 255;
inline constexpr long kBlue = 16711680;

struct PixelLine {
  int x1, y1, x2, y2;
  friend bool operator==(const PixelLine&, const PixelLine&) = default;
};
struct PixelRect {
  int left, top, width, height;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class cDomCell;

// What the board needs of its window.
class cTreskelHost {
 public:
  virtual ~cTreskelHost() = default;
  // The number picture of `number` on the cell at (row, column).
  virtual void PaintCell(int number, int row, int column) = 0;
  virtual void FillBack(const PixelRect& area) = 0;                          // the board's back colour
  virtual void DrawLines(const std::array<PixelLine, 3>& lines, long colour, int width) = 0;
  // The stock disc 2 stretched into the half of a cell facing its partner, on that side.
  virtual void StretchDisc(const PixelRect& area, int side) = 0;
  virtual long BackColor() const = 0;
  virtual void SetLabel(const std::string& text) = 0;                        // the label otkrivene
  virtual void PlaySoundWaiting(int sound) = 0;
  virtual bool SolutionEnabled() const = 0;                                  // the "Solution" item

  int MoveCount = 0;
  bool AllDone = false;
};

class cDomino {
 public:
  cDomino(int fa, int fb) : A(fa), B(fb) {}

  // Records a placement on the two cells (isLinked) or removes one; either way a move.
  void onLocation(cDomCell* locA, cDomCell* locB, bool isLinked, cTreskelHost& host);
  bool isOK() const { return cells_.size() == 2; }
  bool isChosen() const { return cells_.size() >= 2; }
  void Clear() { cells_.clear(); }
  int placements() const { return static_cast<int>(cells_.size()) / 2; }

  int A;
  int B;

 private:
  void removeLast(const cDomCell* cell);

  std::vector<cDomCell*> cells_;
};

class cDomCell {
 public:
  cDomCell(int content, int row, int Column, cTreskelHost& host)
      : cNumber(content), row_(row), column_(Column), host_(&host) {}

  int getNumber() const { return cNumber; }
  bool isLinked() const { return cState > locHighlighted; }
  bool isHighlighted() const { return cState == locHighlighted; }
  void Clear() { setNormal(); }
  void setHighlighted(int direction, cDomCell* assoc);
  cDomCell* setLinked(bool cSet);
  void setSolved();
  cDomCell* setNormal();
  void updateClass();
  int row() const { return row_; }
  int column() const { return column_; }

  std::int32_t cState = locNormal;
  int cLinkDirection = Up;
  cDomCell* cLink = nullptr;
  int cNumber;

 private:
  std::string StateName() const;

  int row_;
  int column_;
  cTreskelHost* host_;
};

class cDomBoard {
 public:
  explicit cDomBoard(cTreskelHost& host, shell::RandomSource& random = shell::SharedRandom())
      : host_(host), random_(random) {}

  void mouseIn(int row, int column);
  void mouseClick(int row, int column);
  void createPieces();
  void CheckSolution();
  void Clear();
  void ShowSolution();
  // A new shuffled set for highest pip value T (2 to 8), laid out on an empty board.
  void constructor(int T);
  std::string printLoc() const;

  // What tests and the window read.
  int highestPip() const { return S_ - 1; }
  int lastRow() const { return maxRow_; }
  int lastColumn() const { return maxColumn_; }
  int dominoCount() const { return static_cast<int>(dominoes_.size()); }
  cDomCell* cell(int row, int column) const;
  const cDomino& DominoFor(int a, int b) const;
  int layCalls() const { return layCalls_; }    // calls of the search that succeeded
  int layShuffles() const { return shuffles_; }  // shuffles it took
  struct SolutionEntry {
    int row = 0;
    int column = 0;
    bool horizontal = false;
  };
  int solutionCount() const { return lastSolution_ + 1; }
  const SolutionEntry& solution(int i) const { return solution_[i]; }

 private:
  static constexpr int kRows = kMaxT + 1;
  static constexpr int kColumns = kMaxT + 2;

  bool inBounds(int row, int column) const;
  bool isFree(int row, int column) const;
  void store(int value, int row, int column);
  void ShuffleDominoes();
  bool LayDominoes(int n, int column, int row);
  void appendSolution(int row, int column, bool horizontal);
  cDomino& pairDomino(int a, int b);
  void ClearHighlights();
  void MarkSolved();
  template <class F>
  void forEachCell(F f) const;

  cTreskelHost& host_;
  shell::RandomSource& random_;
  int S_ = kDefaultT + 1;
  std::array<std::array<std::unique_ptr<cDomCell>, kColumns>, kRows> grid_;
  std::vector<std::unique_ptr<cDomino>> dominoes_;
  int maxRow_ = 0;
  int maxColumn_ = 0;
  std::array<SolutionEntry, kSolutionEntries> solution_{};
  int lastSolution_ = -1;
  cDomCell* pointer_ = nullptr;
  int pointerRow_ = -100;
  int pointerColumn_ = 0;
  int previousRow_ = 0;
  int previousColumn_ = 0;
  bool previousKnown_ = false;
  int layCalls_ = 0;
  int shuffles_ = 0;
};

}  // namespace treskel
