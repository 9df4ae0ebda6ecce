#pragma once
// What the card and the Yamb fake networks share: the wire, the ports by seat in the order
// they joined (seat 0 hosts), and a port's leaving. Each port answers the parts the wire
// delivers to its seat with its receive(from, part), and forgets its network on detach().
#include "support/fake_net_wire.h"

#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace net_test {

template <class Port>
class FakeSeats {
 public:
  explicit FakeSeats(int players) : players_(players) {}
  ~FakeSeats() {
    for (Port* port : ports_) {
      if (port) port->detach();
    }
  }
  FakeSeats(const FakeSeats&) = delete;
  FakeSeats& operator=(const FakeSeats&) = delete;

  int players() const { return players_; }
  Port* port(int seat) const { return seat >= 0 && seat < static_cast<int>(ports_.size()) ? ports_[seat] : nullptr; }
  FakeNetWire& wire() { return wire_; }
  void flush() { wire_.flush(); }
  // A raw text on the wire, as if that seat's program had sent it.
  void sendAs(int from, int to, const QString& text) { wire_.send(from, to, "raw", text); }
  // A port that goes takes its seat off the wire.
  void leave(int seat) {
    wire_.removeReceiver(seat);
    if (port(seat)) ports_[seat] = nullptr;
  }

 protected:
  // The seat the next port takes; -1, failing the test, when every seat is taken.
  int nextSeat() const {
    const int seat = static_cast<int>(ports_.size());
    if (seat < players_) return seat;
    ADD_FAILURE() << "a fake network of " << players_ << " has no seat left";
    return -1;
  }
  void seat(Port* port) {
    ports_.push_back(port);
    wire_.setReceiver(port->seat(), [port](int from, const QString& part) { port->receive(from, part); });
  }

 private:
  int players_;
  FakeNetWire wire_;
  std::vector<Port*> ports_;
};

}  // namespace net_test
