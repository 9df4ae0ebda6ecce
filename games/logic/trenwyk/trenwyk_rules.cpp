#include "games/logic/trenwyk/trenwyk_rules.h"

#include <string>
#include <utility>

namespace trenwyk {
namespace {

struct Cell {
  int column;
  int row;
};

// The k-th pair (k from 0 to 2, front first) of line `line` in a direction: the front cell
// and the cell behind it whose tile slides or merges into it.
std::pair<Cell, Cell> PairAt(int direction, int line, int k) {
  switch (direction) {
    case kLeft: return {{k, line}, {k + 1, line}};
    case kRight: return {{kSide - 1 - k, line}, {kSide - 2 - k, line}};
    case kUp: return {{line, k}, {line, k + 1}};
    default: return {{line, kSide - 1 - k}, {line, kSide - 2 - k}};
  }
}

// The power of two a merge of tiles of this value scores: 2 gives 1, 1024 gives 10.
int MergeScore(int value) {
  for (int i = 1; i <= 10; ++i)
    if (value <= (1 << i)) return i;
  return 11;
}

template <class Visit>
bool EachPair(Tiles& tiles, int direction, Visit visit) {
  bool changed = false;
  for (int line = 0; line < kSide; ++line)
    for (int k = 0; k < kSide - 1; ++k) {
      const auto [front, back] = PairAt(direction, line, k);
      changed |= visit(tiles[front.column][front.row], tiles[back.column][back.row]);
    }
  return changed;
}

// One pass: an empty cell takes the tile behind it.
bool Slide(Tiles& tiles, int direction) {
  return EachPair(tiles, direction, [](int& front, int& back) {
    if (front != 0 || back == 0) return false;
    front = back;
    back = 0;
    return true;
  });
}

// One pass: a tile equal to the one behind it doubles and the one behind empties, so no tile
// merges twice in a pass. Adds the merges' score to gained.
bool Merge(Tiles& tiles, int direction, int& gained) {
  return EachPair(tiles, direction, [&gained](int& front, int& back) {
    if (front == 0 || front != back) return false;
    gained += MergeScore(front);
    front *= 2;
    back = 0;
    return true;
  });
}

}  // namespace

int DirectionOfKey(int keyCode) {
  switch (keyCode) {
    case kKeyLeft: return kLeft;
    case kKeyRight: return kRight;
    case kKeyUp: return kUp;
    case kKeyDown: return kDown;
    default: return kNone;
  }
}

Effects TrenwykGame::newGame() {
  over_ = true;
  busyDir_ = kNone;
  tiles_ = {};
  DrawTiles();
  AddTile();
  AddTile();
  over_ = false;
  score_ = 0;
  return {shell::CaptionEffect("")};
}

void TrenwykGame::layOut(const Tiles& tiles) {
  tiles_ = tiles;
  DrawTiles();
  score_ = 0;
  over_ = false;
  busyDir_ = kNone;
}

bool TrenwykGame::AddTile() {
  int empty = -1;
  for (int i = kCells - 1; i >= 0; --i)
    if (tiles_[i % kSide][i / kSide] == 0) empty = i;
  if (empty < 0) return false;
  // The draws end since an empty cell exists; the cap guards against a generator that keeps
  // missing it, and then the first empty cell in reading order is taken.
  for (int draws = 0; draws < kMaxTileDraws; ++draws) {
    const int i = static_cast<int>(random_.rnd() * kCells);
    if (tiles_[i % kSide][i / kSide] == 0) {
      empty = i;
      break;
    }
  }
  tiles_[empty % kSide][empty / kSide] = 2;
  fresh_[empty % kSide][empty / kSide] = true;
  return true;
}

bool TrenwykGame::SlideStep(int direction, bool apply) {
  Tiles copy = tiles_;
  const bool moved = Slide(copy, direction);
  if (apply) tiles_ = copy;
  return moved;
}

bool TrenwykGame::MergePass(int direction, bool apply) {
  Tiles copy = tiles_;
  int gained = 0;
  const bool merged = Merge(copy, direction, gained);
  if (apply) {
    score_ += gained;
    tiles_ = copy;
  }
  return merged;
}

bool TrenwykGame::blocked() const {
  for (int direction = kLeft; direction <= kDown; ++direction) {
    Tiles copy = tiles_;
    int gained = 0;
    if (Slide(copy, direction) || Merge(copy, direction, gained)) return false;
  }
  return true;
}

Effects TrenwykGame::PlayKey(int keyCode) {
  const int direction = DirectionOfKey(keyCode);
  if (over_ || busyDir_ != kNone || direction == kNone) return {};
  busyDir_ = direction;
  const bool moved = SlideStep(direction, false);
  while (SlideStep(direction, true)) {
  }
  const bool merged = MergePass(direction, true);
  if (merged)
    while (SlideStep(direction, true)) {
    }
  Effects effects{shell::CaptionEffect("S " + std::to_string(score_))};
  if (!moved && !merged) {
    const Effects end = endTest();
    effects.insert(effects.end(), end.begin(), end.end());
    return effects;
  }
  DrawTiles();
  effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  effects.push_back(shell::OwnEffect(kAddTileEffect));
  return effects;
}

Effects TrenwykGame::addTileAndEndTest() {
  if (busyDir_ == kNone) return {};
  AddTile();
  return endTest();
}

Effects TrenwykGame::endTest() {
  busyDir_ = kNone;
  bool reached = false;
  for (const auto& column : tiles_)
    for (const int value : column) reached |= value >= kGoal;
  if (!reached && !blocked()) return {};
  over_ = true;
  return {shell::CaptionEffect("S " + std::to_string(score_) + " - Game Over"),
          shell::WaitingSoundEffect(shell::SND_OVER)};
}

}  // namespace trenwyk
