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

}  // namespace

RelayShares::RelayShares(std::function<void(int, bool)> hold, std::function<qsizetype()> backlog)
    : hold_(std::move(hold)), backlog_(std::move(backlog)) {
  longestHold_.setSingleShot(true);
  QObject::connect(&longestHold_, &QTimer::timeout, [this] { LetAllGo(); });
}

void RelayShares::Took(int client, qsizetype characters) {
  if (!Counted(client)) return;
  sent_[std::size_t(client)] += characters;
  if (held_[std::size_t(client)] || sent_[std::size_t(client)] <= Share() || backlog_() <= HighMark()) return;
  held_[std::size_t(client)] = true;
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
  held_[std::size_t(client)] = false;
}

}  // namespace net
