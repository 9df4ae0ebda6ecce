/*
 * Plays one level at a time: startLevel lays out and deals the board, clickTile removes pairs, and
 * undo puts them back. After each such change refresh must run, because the pair search and the
 * end-of-move check read the cached free_ and possibleMoves_ rather than the board. Removal clears
 * only board_ and leaves faces_ alone, which is what lets a level be retried with the same faces.
 * Commands return their sounds and messages as effects instead of performing them.
 */
#include "games/tiles/mahjong/mahjong_rules.h"

#include <utility>

#include "games/tiles/mahjong/mahjong_levels.h"
#include "shell/core/random.h"

namespace mahjong {
namespace {

constexpr int kSearchPasses = 1000;

using shell::CaptionEffect, shell::MessageEffect, shell::SoundEffect;

// 1-based draw of 1..n, as the search counts its tiles.
int DrawOneTo(shell::RandomSource& random, int n) {
  // The cast truncates: n = 7 and a random value of 0.5 give 4.5, so 4.
  return static_cast<int>(static_cast<double>(n) * static_cast<double>(random.rnd()) + 1);
}

}  // namespace

// Counts pairs, not tiles: three free tiles of one face make three moves. FacesMatch decides, so
// F1 with F2 counts as well.
int CountPossibleMoves(const std::vector<FreeTile>& freeTiles) {
  int pairs = 0;
  for (std::size_t i = 0; i < freeTiles.size(); ++i)
    for (std::size_t j = i + 1; j < freeTiles.size(); ++j)
      if (FacesMatch(freeTiles[i].face, freeTiles[j].face)) ++pairs;
  return pairs;
}

MahjongGame::MahjongGame(shell::RandomSource& random) : MahjongGame(FillLevelTable(), random) {}

// Keeps a pointer to random, which must outlive the game. No level starts here, so clicks are
// ignored until a level command sets inPlay_.
MahjongGame::MahjongGame(std::vector<std::string> levels, shell::RandomSource& random)
    : random_(&random), levels_(std::move(levels)) {
  ResetBoard(board_, tilesLeft_);
}

Effects MahjongGame::goToLevel(int item) { return playLevel(item * 10); }

Effects MahjongGame::tryNextLevel() { return playLevel((curLevel_ + 1) % levelCount()); }

Effects MahjongGame::tryRandomLevel() { return playLevel(random_->below(levelCount())); }

Effects MahjongGame::playLevel(int index) {
  if (index < 0 || index >= levelCount()) return {};
  curLevel_ = index;
  return startLevel(false);
}

Effects MahjongGame::retryDifferentPositions() { return startLevel(false); }

// Before the first deal dealt_ is false, so this deals new faces instead of showing an unfilled
// grid.
Effects MahjongGame::retrySamePositions() { return startLevel(dealt_); }

Effects MahjongGame::startLevel(bool samePositions) {
  clearMarks();
  Effects out;
  std::int16_t ignored = 0;
  ResetBoard(board_, ignored);
  tilesLeft_ = LayOutLevel(board_, levels_[static_cast<std::size_t>(curLevel_)]);
  out.push_back(CaptionEffect(LevelCaption(curLevel_)));
  std::int16_t useSeed = samePositions ? 1 : 0;
  shell::SeedRandom(dealSeed_, useSeed, *random_);
  if (!samePositions) {
    deal_ = DealSolvableFaces(board_, bag_, faces_, dealSeed_, *random_);
    dealt_ = true;
  }
  undo_.clear();
  noMoreMoves_ = false;
  levelCleared_ = false;
  inPlay_ = true;
  refresh();
  return out;
}

void MahjongGame::clearMarks() {
  selected_.reset();
  hover_.reset();
  hint_.reset();
}

void MahjongGame::refresh() {
  free_.clear();
  for (const TilePos& p : TilesInDrawingOrder(board_))
    if (IsTileFree(p, board_)) free_.push_back({p, faces_.at(p)});
  possibleMoves_ = CountPossibleMoves(free_);
}

int MahjongGame::freeIndexOf(const TilePos& pos) const {
  for (std::size_t i = 0; i < free_.size(); ++i)
    if (free_[i].pos == pos) return static_cast<int>(i);
  return -1;
}

Effects MahjongGame::clickTile(const TilePos& pos) {
  if (levelCleared_ || noMoreMoves_ || !inPlay_) return {};
  // The range test comes first so that hasTile never indexes the board with a position outside it.
  if (pos.layer < 1 || pos.layer > kTopLayer || pos.row < kFirstOriginRow ||
      pos.row > kLastOriginRow || pos.col < kFirstOriginCol || pos.col > kLastOriginCol ||
      !hasTile(pos))
    return {};
  Effects out;
  hint_.reset();
  if (!IsTileFree(pos, board_)) {
    selected_.reset();
    out.push_back(SoundEffect(shell::SND_O_NO));
  } else if (selected_) {
    const TilePos first = *selected_;
    const Face a = faces_.at(first), b = faces_.at(pos);
    // The selection ends in all three outcomes below, so its position and faces are copied out
    // before the reset.
    selected_.reset();
    if (first == pos) {
      out.push_back(SoundEffect(shell::SND_CLICK));
    } else if (!FacesMatch(a, b)) {
      out.push_back(SoundEffect(shell::SND_O_NO));
    } else {
      board_.at(first) = 0;
      board_.at(pos) = 0;
      tilesLeft_ = static_cast<std::int16_t>(tilesLeft_ - 2);
      undo_.push_back({first, pos, a, b});
      if (hover_ && (*hover_ == first || *hover_ == pos)) hover_.reset();
      out.push_back(SoundEffect(shell::SND_BOTTLE));
    }
  } else {
    selected_ = pos;
    out.push_back(SoundEffect(shell::SND_CLICK));
  }
  refresh();
  // A selection exists here only when this click made it. The search needs the free_ list that
  // refresh has just rebuilt.
  if (autoFind && selected_ && !findMatchingPair(true)) {
    if (soundForNoFindings)
      out.push_back(SoundEffect(shell::SND_YAHOO));
    else
      out.push_back(MessageEffect(kNoFindingsText));
    selected_.reset();
  }
  noteEndOfMove(out);
  return out;
}

void MahjongGame::noteEndOfMove(Effects& out) {
  // An empty board also has no moves, hence the tilesLeft_ test. Being stuck leaves inPlay_ true
  // so that undo still works, while clearing the level turns it off.
  if (possibleMoves_ == 0 && tilesLeft_ > 0 && !noMoreMoves_) {
    noMoreMoves_ = true;
    clearMarks();
    out.push_back(MessageEffect(kNoMoreMovesText));
  }
  if (!levelCleared_ && tilesLeft_ == 0) {
    levelCleared_ = true;
    inPlay_ = false;
    clearMarks();
    out.push_back(CaptionEffect(captionStatus()));
    out.push_back(SoundEffect(shell::SND_OVATION));
  }
}

std::string MahjongGame::captionStatus() const {
  return LevelCaption(curLevel_) + (levelCleared_ ? " :-)" : "");
}

// Compares faces with ==, not FacesMatch, so F1 and F2 are never offered although they can be
// removed together; a search can therefore fail while possibleMoves_ is above zero.
bool MahjongGame::findMatchingPair(bool fromSelection) {
  hint_.reset();
  const int n = static_cast<int>(free_.size());
  if (n == 0) return false;
  auto tryFrom = [&](int a, int c) {
    for (int step = 0; step < n; ++step) {
      // c is 1-based and steps before the test: with n = 5 and c = 4 the order is 5, 1, 2, 3, 4,
      // so a full round visits each free tile once.
      c = c % n + 1;
      if (c != a && free_[static_cast<std::size_t>(c - 1)].face ==
                        free_[static_cast<std::size_t>(a - 1)].face) {
        hint_ = TilePair{free_[static_cast<std::size_t>(a - 1)].pos,
                         free_[static_cast<std::size_t>(c - 1)].pos};
        return true;
      }
    }
    return false;
  };
  if (fromSelection) {
    if (!selected_) return false;
    const int a = freeIndexOf(*selected_) + 1;
    return a > 0 && tryFrom(a, DrawOneTo(*random_, n));
  }
  for (int pass = 0; pass < kSearchPasses; ++pass)
    if (tryFrom(DrawOneTo(*random_, n), DrawOneTo(*random_, n))) return true;
  // The random passes can all miss a lone pair among many tiles; a last sweep settles it.
  for (int a = 1; a <= n; ++a)
    if (tryFrom(a, a)) return true;
  return false;
}

Effects MahjongGame::hint() {
  if (levelCleared_) return {};
  clearMarks();
  if (!findMatchingPair(false)) return {MessageEffect(kNoHintsText)};
  return {};
}

Effects MahjongGame::findSameFreeTile() {
  if (levelCleared_) return {};
  if (!selected_) return {MessageEffect(kSelectFirstText)};
  hover_.reset();
  if (findMatchingPair(true)) return {};
  Effects out;
  if (soundForNoFindings)
    out.push_back(SoundEffect(shell::SND_YAHOO));
  else
    out.push_back(MessageEffect(kNoFindingsText));
  selected_.reset();
  return out;
}

bool MahjongGame::canUndo() const {
  if (levelCleared_ || !inPlay_) return false;
  for (const UndoRecord& r : undo_)
    if (r.first.col != -1) return true;
  return false;
}

Effects MahjongGame::undo() {
  if (levelCleared_ || !inPlay_ || undo_.empty()) return {};
  clearMarks();
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
    // Undone records stay in the list, marked by column -1, so repeated undo walks further back
    // past them.
    if (it->first.col == -1) continue;
    faces_.at(it->first) = it->firstFace;
    faces_.at(it->second) = it->secondFace;
    board_.at(it->first) = 1;
    board_.at(it->second) = 1;
    // Marked only after the board is restored, since first.col is needed as an index until then.
    it->first.col = -1;
    tilesLeft_ = static_cast<std::int16_t>(tilesLeft_ + 2);
    noMoreMoves_ = false;
    break;
  }
  refresh();
  return {};
}

bool MahjongGame::setHover(std::optional<TilePos> pos) {
  if (levelCleared_ || noMoreMoves_ || !inPlay_) return false;
  // A position without a tile counts as no hover, so moving from one gap to another asks for no
  // redraw.
  if (pos && !hasTile(*pos)) pos.reset();
  if (pos == hover_) return false;
  hover_ = pos;
  return true;
}

std::vector<TileView> MahjongGame::tilesToDraw() const {
  std::vector<TileView> views;
  for (const TilePos& p : TilesInDrawingOrder(board_)) {
    TileView v{p, faces_.at(p), IsTileFree(p, board_)};
    v.selectedMark = selected_ && *selected_ == p;
    v.hoverMark = hover_ && *hover_ == p && !v.selectedMark;
    // With a tile selected, the hint's first tile is that selection and already has its mark, so
    // only the partner is marked; hint() clears the selection first, and then both are.
    v.hintMark = hint_ && (hint_->second == p || (!selected_ && hint_->first == p));
    views.push_back(v);
  }
  return views;
}

}  // namespace mahjong
