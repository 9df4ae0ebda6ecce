/*
 * Holds the shell's shared state with its starting values and finds the title of the open game.
 */
#include "shell/window/globals.h"

#include "shell/window/game_table.h"

namespace shell {

int gCurPos = kNoGame;
int gStartPos = kNoGame;
QString gCurGameTitle;
std::int16_t gReloadParam = kNoReloadParam;
QString gHelpText = QStringLiteral("#");
bool gSizeLock = true;
bool gGameShown = false;
bool gShellClosing = false;
bool gBuildingTable = false;
bool gBoardResizing = false;
bool gTitleDragging = false;
bool gStartupDone = false;

bool gMultiInstance = false;
bool gSoundOn = true;
bool gRounded = true;
bool gShortDesc = true;
bool gSortGames = true;
bool gHideYear = true;
bool gGreyBack = true;
std::int16_t gScreenMode = 0;
int gScreenW = 0;
int gScreenH = 0;
int gStartChoice = 0;
QString gStartGame = QStringLiteral("none");

QString CurrentGameTitle() {
  // kNoGame is 255, beyond the 151 positions, so this test covers it too.
  if (gCurPos < 0 || gCurPos >= gGameCount) return QString();
  const QString& title = gTitles[gPosToIndex[gCurPos]];
  // The slot is empty until the table has been filled.
  return title.isEmpty() ? gCurGameTitle : title;
}

}  // namespace shell
