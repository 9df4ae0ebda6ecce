#pragma once
// On the game server every program hears every other directly, so each binds a player's
// chat lines to the name that player joined with: the name of its first introduction, by
// source (its player number minus 1). Nobody posts as another player, the player who made
// the game neither, and nobody posts a line that reads as the program's own notice.
#include <QString>

#include <array>

namespace net {

class SourceNames {
 public:
  void clear() { names_.fill({}); }
  // The source's introduction: false, and nothing changes, when it has joined before.
  bool join(int source, const QString& name);
  bool joined(int source) const { return !nameOf(source).isEmpty(); }
  // The name a line from the source shows: the name it joined with, and its player number
  // behind it when this program's own name or another player's reads the same (case aside),
  // so that every program tells the two apart alike whichever introduction came first.
  QString shownName(int source, const QString& ownName) const;
  // A chat line from the source under its shown name, whatever name it was written under;
  // a line written under none gets it too. False, and the line stays, for a source that has
  // not joined.
  bool putUnderName(QString& line, int source, const QString& ownName) const;

 private:
  QString nameOf(int source) const {
    return source >= 0 && source < int(names_.size()) ? names_[std::size_t(source)] : QString();
  }
  std::array<QString, 6> names_;
};

}  // namespace net
