#include "shell/window/game_registry.h"

#include "shell/window/game_window.h"
#include "shell/window/placeholder_window.h"

#include <QHash>

namespace shell {
namespace {

QHash<QString, GameWindowFactory>& Factories() {
  static QHash<QString, GameWindowFactory> factories;
  return factories;
}

}  // namespace

void RegisterGameWindow(const QString& name, GameWindowFactory factory) {
  Factories().insert(name, std::move(factory));
}

void UnregisterGameWindow(const QString& name) { Factories().remove(name); }

bool IsGameWindowRegistered(const QString& name) { return Factories().contains(name); }

GameWindow* CreateGameWindow(const QString& name, QWidget* parent) {
  const auto found = Factories().constFind(name);
  GameWindow* window = found != Factories().cend() && *found ? (*found)(parent) : nullptr;
  if (!window) window = new PlaceholderGameWindow(name, parent);
  return window;
}

}  // namespace shell
