#pragma once
// Murnath: soft blobs, round, tall or wide, on a board measured in units of 15 pixels. The
// player drags a blob one unit at a time and right-clicks it to change its shape where there
// is room; the white master (blob 0) must reach the bottom-left corner. Fifteen levels in
// three board sizes.
#include <array>
#include <utility>
#include <vector>

#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace murnath {

using shell::Effects;

inline constexpr int kUnit = 15;  // pixels
inline constexpr int kLevelCount = 15;
inline constexpr int kMostBlobs = 18;

enum Shape { kRound = 0, kTall = 1, kWide = 2 };

struct Blob {
  int shape = kRound;
  int x = 0;  // centre, in units
  int y = 0;
  friend bool operator==(const Blob&, const Blob&) = default;
};

struct HalfSize {
  int w, h;
};
constexpr HalfSize BoxHalf(int shape) {
  if (shape == kTall) return {2, 6};
  if (shape == kWide) return {6, 2};
  return {3, 3};
}

// Whether two blobs of a level may stand as they are: discs may touch but not overlap, and
// lobes may rest in another blob's waist.
bool PairFits(const Blob& a, const Blob& b);

// The level's blob count and board size in units, by size group 0 to 2 (levels 1-5, 6-10, 11-15).
struct SizeGroup {
  int blobs, width, height;
};
SizeGroup SizeOfGroup(int group);

using Blobs = std::array<Blob, kMostBlobs>;

class MurnathGame {
 public:
  explicit MurnathGame(shell::RandomSource& random = shell::SharedRandom());

  int levelNo() const { return levelNo_; }
  int blobCount() const { return blobCount_; }
  const Blobs& blobs() const { return blobs_; }
  const Blob& blob(int i) const { return blobs_[static_cast<std::size_t>(i)]; }
  int boardW() const { return boardW_; }
  int boardH() const { return boardH_; }
  int selBlob() const { return selBlob_; }
  bool dragging() const { return dragging_; }
  float anchorX() const { return anchorX_; }
  float anchorY() const { return anchorY_; }
  bool solved() const { return solved_; }

  Effects GoToLevel(int level);  // 0 to 14
  Effects nextLevel();           // after level 15 comes level 1
  Effects randomLevel();
  Effects retry();

  // The board's mouse, in pixels: the left button drags, the right one reshapes.
  enum class Button { Left, Right, Other };
  Effects mouseDown(Button button, float x, float y);
  Effects mouseMove(bool leftOnly, float x, float y);
  void mouseUp() { dragging_ = false; }

  // The moves a solver tries, by the same routines the mouse runs: a drag step of one unit
  // (dx, dy a unit vector) or the right-click cycle on a blob; true when the blob changed.
  // They leave the win test to the caller (masterHome).
  bool stepBlob(int index, int dx, int dy);
  bool reshapeCycle(int index);

  bool masterHome() const;
  // The blob a press on that unit point selects: the last one in index order whose disc or
  // lobe holds it; -1 for none.
  int BlobAt(int cx, int cy) const;
  // A pixel of the board at which a press selects that blob (the centre of a round one, the
  // middle of a lobe otherwise); {-1, -1} when no such pixel selects it.
  std::pair<int, int> GripPixel(int index) const;

  // A position laid out by hand on a board of the given size, as a level start.
  void setPosition(int width, int height, const std::vector<Blob>& blobs);

 private:
  void SetUpLevel();
  void PickBlob(float x, float y);
  Effects DragBlob(float x, float y);
  bool BlobHasRoom() const;
  bool stepSelected(int dx, int dy);
  bool ReshapeBlob(int shape);
  bool TryShape(int shape, const std::pair<int, int>* offsets, int count);
  Effects CheckSolved();
  Blob& selected() { return blobs_[static_cast<std::size_t>(selBlob_)]; }

  shell::RandomSource* random_;
  int levelNo_ = 0;
  Blobs blobs_{};
  int blobCount_ = 0;
  int boardW_ = 0;
  int boardH_ = 0;
  int selBlob_ = -1;
  bool dragging_ = false;
  float anchorX_ = 0;
  float anchorY_ = 0;
  bool solved_ = false;
};

}  // namespace murnath
