#pragma once
// The wire under the fake networks: it joins the seats of one fake network in this process,
// sends nothing over any network, and records every text that a seat puts on it.
//
// A text sent from one seat to another is queued and delivered in the order sent, from the
// event loop (so inside the receivers' shell waits) or at once by flush(). The receiver
// frames as a socket reader does: everything up to the last "|" of what has arrived is
// split into parts, and the rest waits for the next text. A seat busy with a part gets its
// next part only after it, so parts are handled one at a time and in order.
//
// A test can make the next matching text go wrong: dropped, repeated, held back until
// released, or swapped with the text after it on the same link.
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace net_test {

enum class Fault { None, Drop, Repeat, Delay, Reorder };

struct WireText {
  int from = 0;
  int to = 0;
  QString route;    // the socket or channel it went by ("Winsock", "Winsock1(2)", "server")
  QString text;     // as it went on that route
  QString payload;  // as it reaches the receiver
  Fault fault = Fault::None;
  int deliveries = 0;
};

// The next text sent (from and to a seat, -1 for any) whose payload contains `contains`.
struct FaultPlan {
  Fault fault = Fault::None;
  QString contains;
  int from = -1;
  int to = -1;
};

class FakeNetWire {
 public:
  using Receiver = std::function<void(int from, const QString& part)>;

  FakeNetWire() = default;
  FakeNetWire(const FakeNetWire&) = delete;
  FakeNetWire& operator=(const FakeNetWire&) = delete;

  void setReceiver(int seat, Receiver receiver);
  void removeReceiver(int seat);

  void send(int from, int to, const QString& route, const QString& text, const QString& payload);
  void send(int from, int to, const QString& route, const QString& text) { send(from, to, route, text, text); }

  void plan(const FaultPlan& fault) { plans_.push_back(fault); }
  // Delivers every queued text and whatever their receivers send in turn, up to a limit that
  // stops two seats answering each other for ever (the test then fails).
  void flush();
  // Queues the held-back texts again, in the order they were sent.
  void releaseHeld();

  const std::vector<WireText>& record() const { return record_; }
  // The texts a seat sent, in order, to one seat or (-1) one entry for each seat it reached.
  QStringList textsFrom(int seat, int to = -1) const;
  // The payloads that reached a seat, in the order they arrived.
  QStringList arrivedAt(int seat) const;
  int pending() const { return static_cast<int>(queue_.size()); }

 private:
  Fault takePlan(const WireText& text);
  void enqueue(std::size_t index);
  void post();
  // The first queued text whose receiver is not handling a part; false when none.
  bool deliverNext();
  void deliver(std::size_t index);

  std::vector<WireText> record_;
  std::vector<FaultPlan> plans_;
  std::deque<std::size_t> queue_;
  std::vector<std::size_t> held_;
  std::map<std::pair<int, int>, std::size_t> awaitingSwap_;  // by link, a text to follow the next
  std::map<std::pair<int, int>, QString> buffers_;
  std::map<int, Receiver> receivers_;
  std::map<int, int> busy_;
  std::map<int, QStringList> arrived_;
  QObject context_;  // posted deliveries die with the wire
};

}  // namespace net_test
