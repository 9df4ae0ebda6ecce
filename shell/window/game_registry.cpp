/*
 * Maps window names to a factory and a size, and builds windows from that map. Registering a name
 * again replaces its entry. Creation and size lookup fall back to the placeholder window, so an
 * unknown name is no error.
 */
#include "shell/window/game_registry.h"

#include "shell/window/game_window.h"
#include "shell/window/placeholder_window.h"

#include <QHash>

namespace shell {
namespace {

struct Entry {
  GameWindowFactory factory;
  QSize size;
};

QHash<QString, Entry>& Entries() {
  static QHash<QString, Entry> entries;
  return entries;
}

}  // namespace

void RegisterGameWindow(const QString& name, GameWindowFactory factory, QSize size) {
  Entries().insert(name, {std::move(factory), size});
}

void UnregisterGameWindow(const QString& name) { Entries().remove(name); }

bool IsGameWindowRegistered(const QString& name) { return Entries().contains(name); }

QString WindowClassName(const QMetaObject& meta) {
  const QString full = QString::fromLatin1(meta.className());
  // Without a colon lastIndexOf gives -1, so the whole name is kept; in mahjong::frmMahjong the
  // last colon is at 8 and the text from 9 remains.
  return full.mid(full.lastIndexOf(QLatin1Char(':')) + 1);
}

GameWindow* CreateGameWindow(const QString& name, QWidget* parent) {
  // A copy: a factory may register windows in its own place (the network games' loader does).
  const GameWindowFactory factory = Entries().value(name).factory;
  GameWindow* window = factory ? factory(parent) : nullptr;
  if (!window) window = new PlaceholderGameWindow(name, parent);
  // A name the window gave itself is kept.
  if (window->objectName().isEmpty()) window->setObjectName(name);
  return window;
}

QSize GameWindowSize(const QString& name) {
  const auto found = Entries().constFind(name);
  if (found != Entries().cend() && found->size.isValid()) return found->size;
  return PlaceholderWindowSize(name);
}

}  // namespace shell
