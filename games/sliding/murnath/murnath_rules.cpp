/*
 * Holds one Murnath position and applies the player's moves to it. A mouse press selects a blob,
 * and a drag or right click then tries a change directly on the stored blob, tests it with
 * BlobHasRoom and puts the old value back if it does not fit. Changes made by mouse end in
 * CheckSolved, which sets solved_ and so blocks further moves until a position is set up again.
 * The selection in selBlob_ is shared by these steps and must be a valid index before selected()
 * is used.
 */
#include "games/sliding/murnath/murnath_rules.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "games/sliding/murnath/murnath_levels.h"

namespace murnath {
namespace {

// Per size group: blob count, board width and height in units.
const char* const sizeRecord[3] = {"10,26,19", "14,26,25", "18,32,25"};

// Centre and radius in board units. The lobes of a tall or wide blob sit 4 units from its centre
// with radius 2, which gives the half length of 6 that BoxHalf reports.
struct Disc {
  int x, y, radius;
};

// The discs the room test compares: the round blob's one, or a tall or wide blob's two lobes.
int DiscsOf(const Blob& b, Disc out[2]) {
  switch (b.shape) {
    case kTall:
      out[0] = {b.x, b.y - 4, 2};
      out[1] = {b.x, b.y + 4, 2};
      return 2;
    case kWide:
      out[0] = {b.x - 4, b.y, 2};
      out[1] = {b.x + 4, b.y, 2};
      return 2;
    default:
      out[0] = {b.x, b.y, 3};
      return 1;
  }
}

int Squared(int v) { return v * v; }

// The overlapping boxes that still fit, where a lobe lies in the other blob's waist or two
// lobes lie diagonally against each other.
bool NestingFits(int shapeA, int shapeB, int dx, int dy) {
  // dx and dy are absolute distances, already known to be within the overlap of the boxes. For two
  // tall blobs that means dx below 4 and dy below 12, so the open-ended dx >= 2 covers just 2 and
  // 3.
  if (shapeA == kTall && shapeB == kTall)
    return (dx >= 2 && dy == 4) || (dx == 3 && dy == 3) || (dx == 3 && dy == 5);
  if (shapeA == kWide && shapeB == kWide)
    return (dy >= 2 && dx == 4) || (dx == 3 && dy == 3) || (dx == 5 && dy == 3);
  // One tall and one wide blob, in either order: the distances carry no sign and the list is
  // symmetrical in dx and dy.
  return (dx >= 6 && dy == 0) || (dx == 7 && dy == 1) || (dx == 7 && dy == 7) || (dx == 1 && dy == 7) ||
         (dx == 0 && dy >= 6);
}

// The corner form of each shape: the box touching the left and the bottom edge.
bool InCorner(const Blob& b, int boardH) {
  const HalfSize half = BoxHalf(b.shape);
  return b.x == half.w && b.y == boardH - half.h;
}

// The places tried, in order, when a blob changes shape: its own centre first, so that it shifts
// only when it must. TryShape receives the lengths of these tables as plain numbers, which have to
// be kept in step with them.
constexpr std::pair<int, int> kRoundOffsets[] = {{0, 0},  {-1, 0}, {0, -1}, {1, 0}, {0, 1},
                                                 {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
constexpr std::pair<int, int> kTallOffsets[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {0, -2}, {0, 2}};
constexpr std::pair<int, int> kWideOffsets[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-2, 0}, {2, 0}};

}  // namespace

bool PairFits(const Blob& a, const Blob& b) {
  // A round blob is compared by exact disc distance. Next to a tall blob at (10, 10), a round one
  // at (13, 10) is 3 across and 4 down from each lobe; 9 + 16 equals the squared radius sum of 25,
  // so it just fits in the waist although the boxes overlap.
  if (a.shape == kRound || b.shape == kRound) {
    Disc da[2], db[2];
    const int na = DiscsOf(a, da), nb = DiscsOf(b, db);
    for (int i = 0; i < na; ++i)
      for (int j = 0; j < nb; ++j)
        if (Squared(da[i].x - db[j].x) + Squared(da[i].y - db[j].y) < Squared(da[i].radius + db[j].radius))
          return false;
    return true;
  }
  const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  const HalfSize ha = BoxHalf(a.shape), hb = BoxHalf(b.shape);
  // Boxes that only touch count as apart: two tall blobs 4 units apart sideways stand freely.
  if (dx >= ha.w + hb.w || dy >= ha.h + hb.h) return true;
  return NestingFits(a.shape, b.shape, dx, dy);
}

SizeGroup SizeOfGroup(int group) {
  // Each field is read from its three characters up to the first one that is not a digit.
  const auto field = [group](int k) { return std::atoi(sizeRecord[group] + 3 * k); };
  return {field(0), field(1), field(2)};
}

MurnathGame::MurnathGame(shell::RandomSource& random) : random_(&random) {}

Effects MurnathGame::GoToLevel(int level) {
  // An unknown level leaves the current position untouched and yields no effects.
  if (level < 0 || level >= kLevelCount) return {};
  levelNo_ = level;
  SetUpLevel();
  return {shell::CaptionEffect("L " + std::to_string(levelNo_ + 1))};
}

Effects MurnathGame::nextLevel() { return GoToLevel((levelNo_ + 1) % kLevelCount); }
Effects MurnathGame::randomLevel() { return GoToLevel(random_->below(kLevelCount)); }
Effects MurnathGame::retry() { return GoToLevel(levelNo_); }

void MurnathGame::SetUpLevel() {
  selBlob_ = -1;
  int first = 0;
  // Adds up the blobs of all earlier levels, since the data has no index of its own. Level number
  // 6 skips 5 levels of 10 blobs and one of 14, so it starts at blob 64, which is datum 192.
  for (int before = 0; before < levelNo_; ++before) first += SizeOfGroup(before / 5).blobs;
  const SizeGroup size = SizeOfGroup(levelNo_ / 5);
  blobCount_ = size.blobs;
  for (int i = 0; i < blobCount_; ++i) {
    const auto k = static_cast<std::size_t>(3 * (first + i));
    blobs_[static_cast<std::size_t>(i)] = {levelData[k], levelData[k + 1], levelData[k + 2]};
  }
  boardW_ = size.width;
  boardH_ = size.height;
  solved_ = false;
  dragging_ = false;
}

void MurnathGame::setPosition(int width, int height, const std::vector<Blob>& blobs) {
  // Blobs beyond the array's capacity are dropped. The level number is not changed, so retry goes
  // back to the built-in level.
  blobCount_ = static_cast<int>(std::min<std::size_t>(blobs.size(), kMostBlobs));
  for (int i = 0; i < blobCount_; ++i) blobs_[static_cast<std::size_t>(i)] = blobs[static_cast<std::size_t>(i)];
  boardW_ = width;
  boardH_ = height;
  selBlob_ = -1;
  solved_ = false;
  dragging_ = false;
}

int MurnathGame::BlobAt(int cx, int cy) const {
  int hit = -1;
  for (int i = 0; i < blobCount_; ++i) {
    Disc discs[2];
    const int n = DiscsOf(blobs_[static_cast<std::size_t>(i)], discs);
    for (int d = 0; d < n; ++d)
      if (Squared(cx - discs[d].x) + Squared(cy - discs[d].y) <= Squared(discs[d].radius)) hit = i;
  }
  return hit;
}

std::pair<int, int> MurnathGame::GripPixel(int index) const {
  Disc discs[2];
  // A lobe's centre counts only if BlobAt names this same blob there, because a blob later in the
  // order would take the press.
  const int n = DiscsOf(blob(index), discs);
  for (int d = 0; d < n; ++d)
    if (BlobAt(discs[d].x, discs[d].y) == index) return {kUnit * discs[d].x, kUnit * discs[d].y};
  return {-1, -1};
}

Effects MurnathGame::mouseDown(Button button, float x, float y) {
  if (button == Button::Other) return {};
  // The right button selects through the same routine, so it also sets dragging_ until mouseUp.
  PickBlob(x, y);
  if (button == Button::Left || selBlob_ < 0 || solved_) return {};
  return reshapeCycle(selBlob_) ? CheckSolved() : Effects{};
}

Effects MurnathGame::mouseMove(bool leftOnly, float x, float y) {
  if (!leftOnly) return {};
  return DragBlob(x, y);
}

void MurnathGame::PickBlob(float x, float y) {
  if (solved_) return;
  dragging_ = true;
  // Adding 8 before dividing picks the nearest unit point: whole pixels 67 to 81 all give 5, whose
  // own pixel is 75. floor keeps positions left of or above the board negative, where a plain cast
  // would pull some of them to 0.
  selBlob_ = BlobAt(static_cast<int>(std::floor((x + 8) / kUnit)), static_cast<int>(std::floor((y + 8) / kUnit)));
  anchorX_ = x;
  anchorY_ = y;
}

Effects MurnathGame::DragBlob(float x, float y) {
  if (solved_ || !dragging_ || selBlob_ < 0) return {};
  const float dx = x - anchorX_, dy = y - anchorY_;
  if (std::fabs(dx) < kUnit && std::fabs(dy) < kUnit) return {};
  int stepX = 0, stepY = 0;
  // At most one unit is taken per call, along the longer distance, with ties going to y. The
  // anchor follows by 15 pixels even if the step is blocked. From anchor 100, a pointer resting at
  // 140 gives a step on two successive calls (anchors 115 and 130) and then none, as only 10
  // pixels remain.
  if (std::fabs(dx) > std::fabs(dy)) {
    stepX = dx > 0 ? 1 : -1;
    anchorX_ += static_cast<float>(kUnit * stepX);
  } else {
    stepY = dy > 0 ? 1 : -1;
    anchorY_ += static_cast<float>(kUnit * stepY);
  }
  return stepSelected(stepX, stepY) ? CheckSolved() : Effects{};
}

bool MurnathGame::stepSelected(int dx, int dy) {
  Blob& b = selected();
  b.x += dx;
  b.y += dy;
  if (BlobHasRoom()) return true;
  b.x -= dx;
  b.y -= dy;
  return false;
}

bool MurnathGame::stepBlob(int index, int dx, int dy) {
  if (solved_ || index < 0 || index >= blobCount_) return false;
  selBlob_ = index;
  return stepSelected(dx, dy);
}

bool MurnathGame::reshapeCycle(int index) {
  if (solved_ || index < 0 || index >= blobCount_) return false;
  selBlob_ = index;
  const Blob before = selected();
  // Tries the next two shapes in turn and stops at the first that fits. The third round comes back
  // to the original shape, whose first offset is the blob's own place, so a blob that already
  // stands legally stays put and the result is false.
  for (int i = 1; i <= 3 && selected().shape == before.shape; ++i) ReshapeBlob((before.shape + i) % 3);
  return !(selected() == before);
}

bool MurnathGame::BlobHasRoom() const {
  const Blob& s = blob(selBlob_);
  const HalfSize half = BoxHalf(s.shape);
  // Touching an edge is allowed: on a board 26 units wide, a wide blob's centre may range from 6
  // to 20.
  if (s.x - half.w < 0 || s.x + half.w > boardW_ || s.y - half.h < 0 || s.y + half.h > boardH_) return false;
  for (int o = 0; o < blobCount_; ++o)
    if (o != selBlob_ && !PairFits(s, blob(o))) return false;
  return true;
}

bool MurnathGame::ReshapeBlob(int shape) {
  if (solved_ || selBlob_ < 0) return false;
  if (shape == kTall) return TryShape(kTall, kTallOffsets, 7);
  if (shape == kWide) return TryShape(kWide, kWideOffsets, 7);
  return TryShape(kRound, kRoundOffsets, 9);
}

bool MurnathGame::TryShape(int shape, const std::pair<int, int>* offsets, int count) {
  const Blob before = selected();
  for (int i = 0; i < count; ++i) {
    selected() = {shape, before.x + offsets[i].first, before.y + offsets[i].second};
    if (BlobHasRoom()) return true;
  }
  selected() = before;
  return false;
}

bool MurnathGame::masterHome() const { return blobCount_ > 0 && InCorner(blobs_[0], boardH_); }

Effects MurnathGame::CheckSolved() {
  if (solved_ || !masterHome()) return {};
  // Set before the effects are returned, so the caption and sound are produced once per solved
  // position.
  solved_ = true;
  return {shell::CaptionEffect("L " + std::to_string(levelNo_ + 1) + " :-)"),
          shell::WaitingSoundEffect(shell::SND_OVATION)};
}

}  // namespace murnath
