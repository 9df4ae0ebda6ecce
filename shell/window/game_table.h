#pragma once
// The game table built from the fixed rows: titles, long menu texts and the order in which
// the "Main" menu shows them. A walk of the rows either fills the table (list mode, while
// no game is open) or selects the window of the game to open (select mode).
#include "shell/window/game_table_rows.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace shell {

inline constexpr int gGameCount = 151;

inline constexpr std::array<int, 8> kSubmenuSizes{23, 22, 21, 19, 18, 17, 16, 15};
inline constexpr std::array<int, 8> kSubmenuFirstPos{0, 23, 45, 66, 85, 103, 120, 136};

inline constexpr const char* kTableCountMessage =
    "Total number of games and total number of games names are different!";

extern std::array<QString, gGameCount> gTitles;     // "Omble Chess"
extern std::array<QString, gGameCount> gMenuTexts;  // "Omble Chess ::: Chess game vs ... (1P, 2009)"
extern std::array<int, gGameCount> gPosToIndex;     // menu position -> table index
extern int gTableCounter;                           // rows walked so far, -1 before the first
extern int gLastPos;                                // table index of the game opened last
extern QString gCurForm;                            // window name the last select walk chose; empty for none

enum class TableWalk {
  kFilled,        // list mode, exactly gGameCount rows
  kCountMismatch, // list mode, any other number of rows
  kSelected,      // select mode, gCurForm names the window to open
  kNotSelected,   // select mode, no row matched (the starting game is not in the table)
};

// List mode while gCurPos is kNoGame, select mode otherwise. The load guard refuses
// every game window while the walk runs.
TableWalk BuildGameTable(std::span<const GameTableRow> rows = GameTableRows());
void AddGame(const char* window, const QString& text);

// Fills gPosToIndex in table order, or sorted by the upper-cased long menu texts when
// gSortGames is on.
void SortGames();

// The caption of a menu position: the title, or the long menu text with short
// descriptions on (without the year when gHideYear is on).
QString GameMenuText(int position);

// The first position showing that table index; 0 when none does.
int PositionOfGame(int tableIndex);

// While some titles are still unbuilt (their rows open the placeholder window), the menu and
// the random choice offer the built ones only; with every title built, or none, they offer all.
bool IsGameBuilt(int tableIndex);
std::vector<int> OfferedPositions();
bool IsPositionOffered(int position);
// A random one of the offered positions: with all of them offered, the position that one draw
// of RandomBelow(gGameCount) gives.
int RandomGamePosition();

// The traits of the game of that title in the table's rows; none for a title not there.
unsigned GameTraitsOf(const QString& title);
// Whether the open game has the trait.
bool CurrentGameHas(GameTrait trait);

// The text "Copy the submenu descriptions of games to clipboard" puts on the clipboard.
QString SubmenuDescriptionsText();

// Start-up: fills and sorts the table. On a wrong row count shows kTableCountMessage and
// answers false; the program must then end.
bool LoadGameTable(std::span<const GameTableRow> rows = GameTableRows());

}  // namespace shell
