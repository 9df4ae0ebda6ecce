#pragma once
// Game windows by their name in the game table. Each game group registers its windows once,
// before the first game opens, from one table:
//
//   void RegisterTilesWindows() { shell::RegisterGameWindows<drop::frmTandry, mahjong::frmMahjong>(); }
//
// A window class registers under its own name ("frmMahjong") with its size (T::kSize, the
// inside size in pixels). A name nobody registered opens the shared placeholder window.
#include <QMetaObject>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

namespace shell {

class GameWindow;

using GameWindowFactory = std::function<GameWindow*(QWidget* parent)>;

void RegisterGameWindow(const QString& name, GameWindowFactory factory, QSize size = {});
void UnregisterGameWindow(const QString& name);
bool IsGameWindowRegistered(const QString& name);

// The class name without its namespace: "frmMahjong" for mahjong::frmMahjong.
QString WindowClassName(const QMetaObject& meta);

template <class T>
void RegisterGameWindow() {
  RegisterGameWindow(WindowClassName(T::staticMetaObject), [](QWidget* parent) { return new T(parent); }, T::kSize);
}
template <class... T>
void RegisterGameWindows() {
  (RegisterGameWindow<T>(), ...);
}

// A new, not yet loaded window of that name, named so; the placeholder for names not registered.
GameWindow* CreateGameWindow(const QString& name, QWidget* parent);

// The inside size of the window of that name, in pixels: the registered window's own, else
// the placeholder's.
QSize GameWindowSize(const QString& name);

}  // namespace shell
