// The program's registration of the games played over the network (see netplay_windows.h): each
// title is registered with its real name and size, and its first opening loads the module
// beside the program, whose entry registers the real windows in the loaders' place; the window
// then comes from there. A module missing or not loadable is told once on stderr, and the title
// opens the placeholder window, as a name nobody registered does.
#include "games/netplay_windows.h"

#include "games/cards/corvane/corvane_window.h"
#include "games/yamb/yamb/yamb_window.h"
#include "shell/store/pack_paths.h"
#include "shell/window/game_registry.h"

#include <QLibrary>

#include <cstdio>

namespace {

constexpr const char* kModule = "quendara_netplay.so";
constexpr const char* kEntry = "quendara_RegisterNetPlayWindows";
// The names are the window classes' (shell::WindowClassName), which the program cannot ask for:
// the classes are the module's.
constexpr const char* kCorvaneWindow = "frmCorvane";
constexpr const char* kYambWindow = "frmYamb";

bool LoadModule() {
  // Tried once: after this the names are the module's, or nobody's.
  shell::UnregisterGameWindow(QString::fromLatin1(kCorvaneWindow));
  shell::UnregisterGameWindow(QString::fromLatin1(kYambWindow));
  QLibrary module(shell::AppFilePath(QString::fromLatin1(kModule)));
  // Every symbol bound as it loads: one the program lacks fails the load, not a later call.
  module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  const auto entry = reinterpret_cast<void (*)()>(module.resolve(kEntry));
  if (!entry) {
    std::fprintf(stderr, "quendara: the network games cannot open: %s\n", qPrintable(module.errorString()));
    return false;
  }
  entry();  // the module stays loaded: a QLibrary unloads only when told to
  return true;
}

shell::GameWindow* OpenFromModule(const QString& name, QWidget* parent) {
  if (!LoadModule()) return nullptr;
  if (shell::IsGameWindowRegistered(name)) return shell::CreateGameWindow(name, parent);
  std::fprintf(stderr, "quendara: %s has no window %s\n", kModule, qPrintable(name));
  return nullptr;
}

template <class T>
void RegisterLoader(const char* name) {
  const QString window = QString::fromLatin1(name);
  shell::RegisterGameWindow(window, [window](QWidget* parent) { return OpenFromModule(window, parent); }, T::kSize);
}

}  // namespace

namespace cards {

void RegisterNetPlayWindows() { RegisterLoader<corvane::frmCorvane>(kCorvaneWindow); }

}  // namespace cards

namespace yamb {

void RegisterNetPlayWindows() { RegisterLoader<frmYamb>(kYambWindow); }

}  // namespace yamb
