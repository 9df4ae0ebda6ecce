#pragma once
// Varnisk's board: a level's fixed pieces on a grid of 18 rows by 25 columns inside a frame,
// the tray of pieces the player may drag onto it, the mines that roam it, and the beam map
// of its lasers. Columns boardLeft..boardRight of rows boardTop..boardBottom are the board;
// tray pieces stand in column 23 and leftwards, 16 a column, with a separator column between
// them and the board.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/levels/varnisk/varnisk_atlas.h"
#include "games/levels/varnisk/varnisk_beams.h"
#include "games/levels/varnisk/varnisk_codes.h"
#include "shell/core/random.h"

namespace varnisk {

inline constexpr int kLevelCount = 23;
inline constexpr int kTrayColumn = 23;   // the tray's rightmost column
inline constexpr int kTrayPlaces = 32;   // two columns of 16
inline constexpr int kTrayCountRow = 17;  // of a level text; the tray codes follow

// A level as stored: element i is text row i + 1. Rows 1..16 are the board rows, top to
// bottom: fields split by ".", field k a code (padded with blanks, "" for an empty cell) for
// column k + 1; a code ending in "=r" is rotatable. Row 17 is the number of tray pieces, and
// one tray code a row follows.
using LevelText = std::vector<std::string>;
const std::array<LevelText, kLevelCount>& VarniskLevels();

struct TrayEntry {
  std::string code;
  bool rotatable = false;
  friend bool operator==(const TrayEntry&, const TrayEntry&) = default;
};

struct Mine {
  int x = 0, y = 0;    // pixels of the grid
  int dx = 0, dy = 0;  // pixels a frame, +3 or -3 each
  std::uint8_t frame = 0;
  std::int64_t frameTime = 0;  // on the game clock (ms)
};

struct VarniskBoard {
  Grid cells{};
  int boardLeft = 1, boardTop = 1, boardRight = kTrayColumn, boardBottom = 16;
  std::vector<TrayEntry> tray;
  std::vector<Mine> mines;
  BeamMap beams{};

  // Empties every cell (code "", flags false, counters 0) and/or resets the beam map.
  void clear(bool cells, bool beams);
  // On the board, or with the tray also in the tray columns.
  bool isInside(int column, int row, bool withTray) const;
  // The coins on the whole grid, or -1 without one (so the level can never count as solved).
  int countCoins() const;
  // Traces every laser afresh into the beam map.
  void traceBeams(const SpriteAtlas& atlas = VarniskAtlas(), const RuleBook& rules = VarniskRules());
};

// Lays out a level: its board cells, its tray and separator, the frame and the mines (whose
// speeds are drawn from random), then traces the beams. Columns a row does not reach stay
// empty, a tray count that is no number counts as 0, and at most 32 tray pieces are placed.
void BuildLevel(VarniskBoard& board, const LevelText& level, shell::RandomSource& random,
                const SpriteAtlas& atlas = VarniskAtlas(), const RuleBook& rules = VarniskRules());

// A stored code with every "=r" (either letter case) taken out, and whether it ended in one.
TrayEntry ReadCode(std::string_view field);

}  // namespace varnisk
