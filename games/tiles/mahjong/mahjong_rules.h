#pragma once
// The Mahjong play: level commands, selecting and removing pairs, hints, finding the partner
// of a selected tile, undo, "no more moves" and the end of a level. Every command returns what
// the window must then do, in order (sounds, message boxes, the caption status); after any
// command the window redraws from the state below.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/tiles/mahjong/mahjong_board.h"
#include "games/tiles/mahjong/mahjong_deal.h"
#include "games/tiles/mahjong/mahjong_faces.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace mahjong {

inline constexpr const char* kNoMoreMovesText =
    "No more moves! But you can still undo moves, or retry the same level.";
inline constexpr const char* kNoFindingsText = "No useful findings, try other.";
inline constexpr const char* kNoHintsText = "No useful hints, try alone.";
inline constexpr const char* kSelectFirstText =
    "In order to find another same free tile, first you have to select the first free tile, by "
    "clicking.";

// Sounds play without waiting; messages are the pack's message box.
using shell::Effect;
using shell::Effects;

struct FreeTile {
  TilePos pos;
  Face face;
};

// One tile as the window draws it, with the marks laid over it.
struct TileView {
  TilePos pos;
  Face face;
  bool free = false;
  bool selectedMark = false;
  bool hoverMark = false;
  bool hintMark = false;
};

struct UndoRecord {
  TilePos first, second;  // first.col is -1 once the record was undone
  Face firstFace, secondFace;
};

class MahjongGame {
 public:
  // Draws from random: the program's one generator unless a copy is given its own.
  explicit MahjongGame(shell::RandomSource& random = shell::SharedRandom());
  // A game over other layouts, for puzzles of one's own.
  explicit MahjongGame(std::vector<std::string> levels, shell::RandomSource& random = shell::SharedRandom());

  int levelCount() const { return static_cast<int>(levels_.size()); }

  // Level commands. Each starts a level with new positions except retrySamePositions.
  Effects goToLevel(int item);  // item 0..10 of "Go to level": level index item x 10
  Effects tryNextLevel();
  Effects tryRandomLevel();
  Effects playLevel(int index);
  Effects retrySamePositions();
  Effects retryDifferentPositions();

  Effects clickTile(const TilePos& pos);
  Effects undo();
  Effects hint();
  Effects findSameFreeTile();
  // The tile under the mouse, or none; true when the board must be drawn again.
  bool setHover(std::optional<TilePos> pos);

  // Options the window's menu toggles.
  bool autoFind = false;            // "Automatically find the same free tile"
  bool soundForNoFindings = false;  // "Sound for no useful findings"

  // State for drawing and for the menus.
  const Board& board() const { return board_; }
  Face faceAt(const TilePos& pos) const { return faces_.at(pos); }
  bool hasTile(const TilePos& pos) const { return board_.at(pos) == 1; }
  int curLevel() const { return curLevel_; }
  int tilesLeft() const { return tilesLeft_; }
  bool inPlay() const { return inPlay_; }
  bool levelCleared() const { return levelCleared_; }
  bool noMoreMoves() const { return noMoreMoves_; }
  std::optional<TilePos> selected() const { return selected_; }
  std::optional<TilePos> hover() const { return hover_; }
  std::optional<TilePair> hintPair() const { return hint_; }
  const std::vector<FreeTile>& freeTiles() const { return free_; }
  int possibleMoves() const { return possibleMoves_; }
  bool canUndo() const;
  std::vector<TileView> tilesToDraw() const;
  std::string captionStatus() const;

  // The last deal: its seed, whether it promises a solution, and that solution.
  std::int16_t dealSeed() const { return dealSeed_; }
  const DealResult& lastDeal() const { return deal_; }
  const std::vector<UndoRecord>& undoList() const { return undo_; }
  const PairBag& pairBag() const { return bag_; }
  // Sets one tile's face, for arranging a board by hand.
  void setFace(const TilePos& pos, Face face) {
    faces_.at(pos) = face;
    refresh();
  }

 private:
  Effects startLevel(bool samePositions);
  void refresh();
  void clearMarks();
  bool findMatchingPair(bool fromSelection);
  void noteEndOfMove(Effects& out);
  int freeIndexOf(const TilePos& pos) const;

  shell::RandomSource* random_;
  std::vector<std::string> levels_;
  Board board_;
  TileFaces faces_;
  PairBag bag_;
  DealResult deal_;
  std::int16_t tilesLeft_ = 0;
  int curLevel_ = 0;
  std::int16_t dealSeed_ = 0;
  bool dealt_ = false;
  bool inPlay_ = false;
  bool levelCleared_ = false;
  bool noMoreMoves_ = false;
  std::optional<TilePos> selected_, hover_;
  std::optional<TilePair> hint_;
  std::vector<FreeTile> free_;
  int possibleMoves_ = 0;
  std::vector<UndoRecord> undo_;
};

// Pairs of free tiles whose faces match.
int CountPossibleMoves(const std::vector<FreeTile>& freeTiles);

}  // namespace mahjong
