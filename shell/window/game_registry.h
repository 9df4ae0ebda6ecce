#pragma once
// Game windows by their name in the game table. Each game registers its window once, before
// the first game opens:
//
//   RegisterGameWindow("frmMahjong", [](QWidget* parent) { return new frmMahjong(parent); });
//
// A name nobody registered opens the shared placeholder window.
#include <QString>

#include <functional>

class QWidget;

namespace shell {

class GameWindow;

using GameWindowFactory = std::function<GameWindow*(QWidget* parent)>;

void RegisterGameWindow(const QString& name, GameWindowFactory factory);
void UnregisterGameWindow(const QString& name);
bool IsGameWindowRegistered(const QString& name);

// A new, not yet loaded window of that name; the placeholder for names not registered.
GameWindow* CreateGameWindow(const QString& name, QWidget* parent);

}  // namespace shell
