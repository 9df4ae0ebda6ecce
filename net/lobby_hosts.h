#pragma once
// The lobby list listHosts of direct play: one entry per player, with the socket handle of
// the player's connection as its item data. The game server's lobby uses the same list with
// no handles. The position of an entry is its seat; the selection stays with the position.
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace net {

struct LobbyHost {
  QString text;
  std::int32_t handle = -1;
  bool selected = false;
  friend bool operator==(const LobbyHost&, const LobbyHost&) = default;
};

class LobbyHosts {
 public:
  void clear() { entries_.clear(); }
  void add(const QString& text, std::int32_t handle) { entries_.push_back({text, handle}); }
  // The first entry with that handle; false when none has it.
  bool removeHandle(std::int32_t handle) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [handle](const LobbyHost& entry) {
      return entry.handle == handle;
    });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }
  // The position of the first entry with that handle; -1 when none has it.
  int find(std::int32_t handle) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [handle](const LobbyHost& entry) {
      return entry.handle == handle;
    });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
  }
  void select(int position, bool selected) {
    if (position >= 0 && position < size()) entries_[std::size_t(position)].selected = selected;
  }
  // The text at a position changes; out of range nothing changes.
  void setText(int position, const QString& text) {
    if (position >= 0 && position < size()) entries_[std::size_t(position)].text = text;
  }
  // Two positions exchange their texts and handles; each keeps its selection.
  void exchange(int a, int b) {
    if (a < 0 || b < 0 || a >= size() || b >= size()) return;
    std::swap(entries_[std::size_t(a)].text, entries_[std::size_t(b)].text);
    std::swap(entries_[std::size_t(a)].handle, entries_[std::size_t(b)].handle);
  }
  int size() const { return static_cast<int>(entries_.size()); }
  const std::vector<LobbyHost>& entries() const { return entries_; }

 private:
  std::vector<LobbyHost> entries_;
};

}  // namespace net
