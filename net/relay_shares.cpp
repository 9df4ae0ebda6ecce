#include "net/relay_shares.h"

#include "net/net_config.h"

#include <utility>

namespace net {
namespace {

// Marks against the send cap: a client that waits for more than an eighth of it holds back
// whoever sends more than a sixteenth, until what waits is down to a sixteenth. With one batch
// held back per sender, what waits stays well below the cap.
qsizetype HighMark() { return CurrentNetConfig().peerSendCap / 8; }
qsizetype LowMark() { return CurrentNetConfig().peerSendCap / 16; }
qsizetype Share() { return CurrentNetConfig().peerSendCap / 16; }

bool Counted(int client) { return client >= 0 && client < 5; }

constexpr int kLongestHoldMs = 5000;
// A player sends a few short messages a second; a share within this window is some hundred a
// second, which only a flood sends.
constexpr int kShareWindowMs = 5000;

}  // namespace

RelayShares::RelayShares(std::function<void(int, bool)> hold, std::function<qsizetype()> backlog)
    : hold_(std::move(hold)), backlog_(std::move(backlog)) {
  longestHold_.setSingleShot(true);
  QObject::connect(&longestHold_, &QTimer::timeout, [this] { LetAllGo(); });
}

void RelayShares::Took(int client, qsizetype characters) {
  if (!Counted(client)) return;
  const std::size_t at = std::size_t(client);
  if (window_[at].hasExpired()) {
    sent_[at] = 0;
    window_[at].setRemainingTime(CurrentNetConfig().ScaledMs(kShareWindowMs));
  }
  sent_[at] += characters;
  if (held_[at] || sent_[at] <= Share() || backlog_() <= HighMark()) return;
  held_[at] = true;
  hold_(client, true);
  if (!longestHold_.isActive()) longestHold_.start(CurrentNetConfig().ScaledMs(kLongestHoldMs));
}

void RelayShares::Sent() {
  if (backlog_() <= LowMark()) LetAllGo();
}

void RelayShares::LetAllGo() {
  longestHold_.stop();
  sent_.fill(0);
  for (std::size_t client = 0; client < held_.size(); ++client) {
    if (std::exchange(held_[client], false)) hold_(int(client), false);
  }
}

void RelayShares::Forget(int client) {
  if (!Counted(client)) return;
  sent_[std::size_t(client)] = 0;
  window_[std::size_t(client)] = QDeadlineTimer();
  held_[std::size_t(client)] = false;
}

bool RelayShares::Held(int client) const { return Counted(client) && held_[std::size_t(client)]; }

}  // namespace net
