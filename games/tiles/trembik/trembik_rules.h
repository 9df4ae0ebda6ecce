#pragma once
// Trembik: images on a 10 x 10 board with empty cells between them. The player drags an image
// to an empty cell, which it reaches only along a path of empty cells in steps up, down, left
// or right; while dragging the shortest such path shows with arrows and its end with the red
// cross. When k or more equal images touch left, right, above or below, in any shape, they
// vanish and pay 1$ and a point each. A move whose image does not vanish brings n new random
// images, which blink. Cash buys the four helpers. The game has no end of its own.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/tiles/common/helper_board_game.h"
#include "games/tiles/common/purse_game.h"

namespace trembik {

using namespace tiles::helper_names;

// The "Images to collect" items; k of them leave 100 / k kinds of image.
inline constexpr const std::array<int, 7>& kCollectOptions = tiles::kGroupSizes;
inline constexpr int kDefaultOption = 2;  // 5
inline constexpr int KindsOf(int k) { return kCells / k; }

// The path search: each cell's number of steps from the source over empty cells, found in
// level sweeps over the board in index order, neighbours taken above, below, left, right.
inline constexpr std::int16_t kUnreached = 255;
using Distances = std::array<std::int16_t, kCells>;
Distances PathDistances(const Board& board, int source);

// Where the arrow on a cell of the path points: toward the next cell on the way to the target.
enum class Arrow { Down, Up, Right, Left };
struct PathStep {
  int cell;
  Arrow arrow;
  friend bool operator==(const PathStep&, const PathStep&) = default;
};
// The cells between the source and the target, traced back from the target by taking, among a
// cell's neighbours, the first one step nearer the source in the order above, below, left,
// right; none when the target is next to the source. Nothing when the target is unreached.
std::optional<std::vector<PathStep>> TracePath(const Distances& distances, int target);

class TrembikGame : public tiles::HelperBoardGame {
 public:
  explicit TrembikGame(shell::RandomSource& random = shell::SharedRandom());

  Effects newGame() override;

  // A drag: it starts on a cell holding an image and passes over cells; over an image the
  // shown path goes, over an empty cell the path to it shows, and an empty cell that cannot be
  // reached ends the drag with the beep. It ends with a drop on a cell or, anywhere else, with
  // cancelDrag.
  void startDrag(int cell);
  Effects dragOver(int cell);
  Effects drop(int cell);
  void cancelDrag();
  int dragSource() const { return source_; }  // kNoSource while no drag runs
  static constexpr int kNoSource = -1;
  // The path shown: its end (kNoSource for none) and its arrows.
  int pathTarget() const { return target_; }
  const std::vector<PathStep>& path() const { return path_; }

  void setPosition(const Board& board, int cash) override;

 private:
  Effects moveEnded() override;
  int newValueKinds() const override { return KindsOf(k()); }
  void clearPath();

  int source_ = kNoSource;
  int lastOver_ = kNoSource;
  int target_ = kNoSource;
  std::vector<PathStep> path_;
  int movedTo_ = kNoSource;
};

}  // namespace trembik
