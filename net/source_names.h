#pragma once
// On the game server every program hears every other directly, so each binds a player's
// chat lines to the name that player joined with: the name of its first introduction, by
// source (its player number minus 1). Nobody posts as another player, or as the host.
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
  // A chat line from the source under its shown name. The host's lines (source 0) stand as
  // written, since it speaks of the others as it greets them, and a line that names nobody
  // stays as it is. False for a line under a name from a player that has not joined.
  bool putUnderName(QString& line, int source, const QString& ownName) const;

 private:
  QString nameOf(int source) const {
    return source >= 0 && source < int(names_.size()) ? names_[std::size_t(source)] : QString();
  }
  std::array<QString, 6> names_;
};

}  // namespace net
