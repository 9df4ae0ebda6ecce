#pragma once
// Which seat of the table each source of peer messages holds: on a direct-play host, each
// client socket as the host seated it; on the game server, each player number as the host's
// seating said. A command that acts for a seat is taken only from the source that holds it.
#include <array>

namespace net {

class SourceSeats {
 public:
  static constexpr int kUnseated = -1;

  void clear() { seats_.fill(kUnseated); }
  void forget(int source) { set(source, kUnseated); }
  void set(int source, int seat) {
    if (source >= 0 && source < int(seats_.size())) seats_[std::size_t(source)] = seat;
  }
  // kUnseated for a source that holds no seat.
  int seatOf(int source) const { return source >= 0 && source < int(seats_.size()) ? seats_[std::size_t(source)] : kUnseated; }
  // True only when the source holds that very seat.
  bool holds(int source, int seat) const { return seat != kUnseated && seatOf(source) == seat; }

 private:
  std::array<int, 6> seats_{kUnseated, kUnseated, kUnseated, kUnseated, kUnseated, kUnseated};
};

}  // namespace net
