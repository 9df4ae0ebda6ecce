#pragma once
// The pack's fixed list of games: each row's window and its text,
// title + " :: " + description + " (" + player marks + ", " + year + ")".
#include <span>

namespace shell {

// What sets a few games apart from the rest when the shell opens, sizes and focuses them.
enum GameTrait : unsigned {
  kPlacesItself = 1u << 0,           // places itself and its side windows instead of being centred
  kLoadsAgainAtFinalSize = 1u << 1,  // its load handler runs once more at its final size
  kTakesNoFocus = 1u << 2,           // the shell never gives it the keyboard focus
  kFitsBoardToScreen = 1u << 3,      // fits its zoomed board to the screen as it is placed
  kResizesBoard = 1u << 4,           // the player resizes its board by dragging
  kLargeWindow = 1u << 5,            // always the larger full-screen resolution
  kPlacedAnewEverySizing = 1u << 6,  // the windowed modes place it anew at every sizing
  kChessSizing = 1u << 7,            // the main window keeps the chess boards' least size
  kYambSizing = 1u << 8,             // the main window is sized around the Yamb table
  kCardSizing = 1u << 9,             // the main window is sized around the card table and its chat
};

struct GameTableRow {
  const char* window;
  const char* text;
  unsigned traits = 0;
};

// The rows in their fixed order; a row's table index is its place in this list.
std::span<const GameTableRow> GameTableRows();

}  // namespace shell
