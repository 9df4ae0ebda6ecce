#pragma once
// The shell's global state that the main window owns and game windows read or write.
#include "shell/core/twips.h"

#include <QString>

#include <cstdint>

namespace shell {

inline constexpr int kNoGame = 255;
inline constexpr int kNoReloadParam = -100;

extern int gCurPos;             // menu position of the open game, kNoGame for none
extern int gStartPos;           // table index of the first game opened in this run
extern QString gCurGameTitle;   // title of the open game, set when it opens; empty for none
extern std::int16_t gReloadParam;
extern QString gHelpText;       // "#" for none
extern bool gSizeLock;
extern bool gGameShown;
extern bool gShellClosing;
extern bool gBuildingTable;
extern bool gBoardResizing;
extern bool gTitleDragging;
extern bool gStartupDone;

extern bool gMultiInstance;
extern bool gSoundOn;
extern bool gRounded;
extern bool gShortDesc;
extern bool gSortGames;
extern bool gHideYear;
extern bool gGreyBack;
extern std::int16_t gScreenMode;
extern int gScreenW;            // screen size in twips
extern int gScreenH;
extern int gStartChoice;
extern QString gStartGame;

inline constexpr const char* kAppTitle = "Quendara";

// The title of the game at gCurPos in the game table; empty text when no game is open.
QString CurrentGameTitle();

}  // namespace shell
