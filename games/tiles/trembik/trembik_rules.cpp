#include "games/tiles/trembik/trembik_rules.h"

namespace trembik {
namespace {

// A cell's neighbours in the order the search and the trace look at them: above, below, left,
// right; -1 past the board's edge (paths never wrap).
std::array<int, 4> Neighbours(int cell) {
  const int column = cell % kSide;
  return {cell >= kSide ? cell - kSide : -1, cell < kCells - kSide ? cell + kSide : -1,
          column > 0 ? cell - 1 : -1, column < kSide - 1 ? cell + 1 : -1};
}

// The arrow on a neighbour found in that place of the order points back at the cell it was
// found from: a neighbour above points down, one below up, one on the left right, one on the
// right left.
constexpr std::array<Arrow, 4> kArrowOfNeighbour{Arrow::Down, Arrow::Up, Arrow::Right, Arrow::Left};

bool OnBoard(int cell) { return cell >= 0 && cell < kCells; }

}  // namespace

Distances PathDistances(const Board& board, int source) {
  Distances distance;
  distance.fill(kUnreached);
  if (!OnBoard(source)) return distance;
  distance[source] = 0;
  // Each level sweeps the board once; a path is at most as long as the board has cells.
  for (int level = 0; level < kCells; ++level) {
    bool reached = false;
    for (int cell = 0; cell < kCells; ++cell) {
      if (distance[cell] != level) continue;
      for (int next : Neighbours(cell))
        if (next >= 0 && board[next] == kEmpty && distance[next] == kUnreached) {
          distance[next] = static_cast<std::int16_t>(level + 1);
          reached = true;
        }
    }
    if (!reached) break;
  }
  return distance;
}

std::optional<std::vector<PathStep>> TracePath(const Distances& distances, int target) {
  if (!OnBoard(target) || distances[target] == kUnreached) return std::nullopt;
  std::vector<PathStep> steps;
  int current = target;
  for (int d = distances[target] - 1; d >= 1; --d) {
    const std::array<int, 4> around = Neighbours(current);
    int found = -1;
    for (int place = 0; place < 4 && found < 0; ++place)
      if (around[place] >= 0 && distances[around[place]] == d) found = place;
    if (found < 0) return std::nullopt;  // not a table the search made
    current = around[found];
    steps.push_back({current, kArrowOfNeighbour[found]});
  }
  return steps;
}

TrembikGame::TrembikGame(shell::RandomSource& random)
    : HelperBoardGame({kCollectOptions, kDefaultOption, 1}, random) {}

Effects TrembikGame::newGame() {
  cancelDrag();
  movedTo_ = kNoSource;
  return HelperBoardGame::newGame();
}

void TrembikGame::setPosition(const Board& board, int cash) {
  cancelDrag();
  HelperBoardGame::setPosition(board, cash);
}

void TrembikGame::clearPath() {
  target_ = kNoSource;
  path_.clear();
}

void TrembikGame::cancelDrag() {
  source_ = kNoSource;
  lastOver_ = kNoSource;
  clearPath();
}

void TrembikGame::startDrag(int cell) {
  if (continueShown() || busy() || source_ != kNoSource) return;
  if (!OnBoard(cell) || board_[cell] == kEmpty) return;
  source_ = cell;
  lastOver_ = cell;
}

Effects TrembikGame::dragOver(int cell) {
  if (source_ == kNoSource || !OnBoard(cell) || cell == lastOver_) return {};
  lastOver_ = cell;
  if (board_[cell] != kEmpty) {
    clearPath();
    return {};
  }
  const std::optional<std::vector<PathStep>> path = TracePath(PathDistances(board_, source_), cell);
  if (!path) {
    cancelDrag();
    return {shell::BeepEffect()};
  }
  target_ = cell;
  path_ = *path;
  return {};
}

Effects TrembikGame::drop(int cell) {
  if (source_ == kNoSource) return {};
  if (continueShown() || busy() || !OnBoard(cell)) {
    cancelDrag();
    return {};
  }
  // A drop may land on an empty cell the pointer never passed over: its path is sought now.
  if (board_[cell] == kEmpty && cell != lastOver_) {
    Effects refused = dragOver(cell);
    if (source_ == kNoSource) return refused;
  }
  const int from = source_;
  cancelDrag();
  if (armedHelper() != Helper::None) return useArmedHelper(cell);
  if (board_[cell] != kEmpty) return {};  // onto an image, its own cell too: nothing moves
  board_[cell] = board_[from];
  board_[from] = kEmpty;
  movedTo_ = cell;
  collectAfterMove(AfterPass::MoveEnd);
  return {};
}

// A moved image that vanished brings nothing more; one that stays brings n new images after
// the click.
Effects TrembikGame::moveEnded() {
  if (board_[movedTo_] == kEmpty) return {};
  addNewValuesNext();
  return {shell::WaitingSoundEffect(shell::SND_CLICK)};
}

}  // namespace trembik
