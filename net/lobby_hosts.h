#pragma once
// The lobby list listHosts of direct play: one entry per player, with the socket handle of
// the player's connection as its item data.
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace net {

struct LobbyHost {
  QString text;
  std::int32_t handle = -1;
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
  const std::vector<LobbyHost>& entries() const { return entries_; }

 private:
  std::vector<LobbyHost> entries_;
};

}  // namespace net
