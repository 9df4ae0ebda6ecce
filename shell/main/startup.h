#pragma once
// The program's start-up: finds the data folder, refuses a second instance and a missing
// companion library, reads the shell's settings, builds the game table and the main window,
// opens the starting game and shows the window. Folders and message boxes can be handed in,
// so that a test runs the whole sequence.
#include "shell/main/main_window.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace shell {

inline constexpr const char* kAlreadyRunningMessage = "Previous instance of Quendara is already running!";
inline constexpr const char* kLibraryMissingMessage = "File 'Quendara.dll' not found, needed to run Quendara!";
inline constexpr const char* kCompanionLibrary = "Quendara.dll";
inline constexpr const char* kInstanceLockFile = "Quendara.run";

using MessageBoxFn = std::function<void(const QString& text, const QString& title)>;

struct StartupEnv {
  QString programFolder;              // where the companion library must lie; the program's own when empty
  std::optional<QString> dataFolder;  // the per-user data folder; documents + "Morvathel/" when unset
  bool checkLibrary = true;           // a development build runs without the library
  MessageBoxFn systemWarning;         // the system's warning box; QMessageBox by default
  MessageBoxFn packMessage;           // the pack's OK box; XPBox by default
  MainWindowHooks windowHooks;
  MainMenuHooks menuHooks;
  bool showWindow = true;
  bool standardHooks = true;          // the shell's own pieces serve the hooks left empty
};

enum class StartupOutcome { kRunning, kAlreadyRunning, kLibraryMissing, kTableMismatch };

struct Startup {
  StartupOutcome outcome = StartupOutcome::kRunning;
  std::unique_ptr<QLockFile> instanceLock;  // held while this instance runs; null when another holds it
  std::unique_ptr<MDIfrmMain> window;       // null unless running
  Startup();
  Startup(Startup&&) noexcept;
  Startup& operator=(Startup&&) noexcept;
  ~Startup();
};

// Runs the start-up sequence. Anything but kRunning means the program must end now.
Startup StartQuendara(StartupEnv env = {});

}  // namespace shell
