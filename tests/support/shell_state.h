#pragma once
// Puts the shell's globals back to their start-up values and fills the game table, so that
// each test of the table, the host and the caption starts from the same shell.
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/store/pack_paths.h"
#include "shell/media/shell_message.h"

#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace shell_test {

inline void ResetShellState() {
  using namespace shell;
  gCurPos = kNoGame;
  gStartPos = kNoGame;
  gLastPos = kNoGame;
  gCurForm.clear();
  gCurGameTitle.clear();
  gReloadParam = kNoReloadParam;
  gHelpText = QStringLiteral("#");
  gShellClosing = false;
  gBuildingTable = false;
  gBoardResizing = false;
  gGameShown = false;
  gStartChoice = 0;
  gStartGame = QStringLiteral("none");
  gSortGames = true;
  gShortDesc = true;
  gHideYear = true;
  gScreenMode = 0;
  // A start-up measures the screen; a later test that opens the card table must not meet
  // that screen's size refusal unless it sets one itself.
  gScreenW = 0;
  gScreenH = 0;
  gStartupDone = false;
  LoadGameTable();
}

// Collects the shell's messages instead of showing them, and keeps settings in a
// temporary data folder.
class ShellSandbox {
 public:
  ShellSandbox() : savedDataPath_(shell::gDataPath) {
    shell::gDataPath = dir_.path() + "/";
    shell::gShowShellMessage = [this](const QString& text, const QString&) { messages << text; };
    ResetShellState();
  }
  ~ShellSandbox() {
    shell::gShowShellMessage = nullptr;
    shell::gDataPath = savedDataPath_;
    ResetShellState();
  }
  QStringList messages;

 private:
  QString savedDataPath_;
  QTemporaryDir dir_;
};

}  // namespace shell_test
