/*
 * Carries texts between seats by recording each one and queueing its index in the record, which
 * stays valid as the record grows. A planned fault decides at sending whether the index is queued
 * once, twice, later or not at all. A zero timer or flush then takes the queue one text at a time,
 * joins it to what the link has left over and hands complete parts to the receiver.
 */
#include "support/fake_net_wire.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace net_test {

void FakeNetWire::setReceiver(int seat, Receiver receiver) { receivers_[seat] = std::move(receiver); }

void FakeNetWire::removeReceiver(int seat) { receivers_.erase(seat); }

void FakeNetWire::send(int from, int to, const QString& route, const QString& text, const QString& payload) {
  WireText entry{from, to, route, text, payload};
  entry.fault = takePlan(entry);
  record_.push_back(entry);
  const std::size_t index = record_.size() - 1;
  const std::pair link{from, to};
  switch (entry.fault) {
    case Fault::Drop:
      return;
    case Fault::Delay:
      held_.push_back(index);
      return;
    case Fault::Reorder:
      // Waits for the next text queued on this link: A reordered, then B sent, gives B, A. A
      // dropped or delayed text returns earlier and does not release it.
      awaitingSwap_[link] = index;
      return;
    case Fault::Repeat:
      enqueue(index);
      enqueue(index);
      break;
    case Fault::None:
      enqueue(index);
      break;
  }
  if (const auto swapped = awaitingSwap_.find(link); swapped != awaitingSwap_.end()) {
    const std::size_t follower = swapped->second;
    awaitingSwap_.erase(swapped);
    enqueue(follower);
  }
}

Fault FakeNetWire::takePlan(const WireText& text) {
  const auto matches = [&](const FaultPlan& plan) {
    return (plan.from < 0 || plan.from == text.from) && (plan.to < 0 || plan.to == text.to) &&
           text.payload.contains(plan.contains);
  };
  const auto found = std::find_if(plans_.begin(), plans_.end(), matches);
  if (found == plans_.end()) return Fault::None;
  const Fault fault = found->fault;
  plans_.erase(found);
  return fault;
}

void FakeNetWire::enqueue(std::size_t index) {
  queue_.push_back(index);
  post();
}

void FakeNetWire::post() {
  // A timer that fires after flush has emptied the queue finds nothing and does no harm.
  QTimer::singleShot(0, &context_, [this] { deliverNext(); });
}

bool FakeNetWire::deliverNext() {
  const auto idle = [&](std::size_t index) { return busy_[record_[index].to] == 0; };
  // Texts for a busy seat keep their place while later ones for other seats may pass them.
  const auto ready = std::find_if(queue_.begin(), queue_.end(), idle);
  if (ready == queue_.end()) return false;
  const std::size_t index = *ready;
  // Removed before delivery, because the receiver may send or run an event loop that changes the
  // queue.
  queue_.erase(ready);
  deliver(index);
  return true;
}

void FakeNetWire::deliver(std::size_t index) {
  // The record grows while the receiver answers, so nothing refers into it past here.
  ++record_[index].deliveries;
  const int from = record_[index].from;
  const int to = record_[index].to;
  const QString payload = record_[index].payload;
  arrived_[to].append(payload);
  if (!receivers_.contains(to)) return;

  QString& buffer = buffers_[{from, to}];
  buffer += payload;
  const auto end = buffer.lastIndexOf(u'|');
  if (end < 0) return;
  const QStringList parts = buffer.left(end).split(u'|', Qt::SkipEmptyParts);
  // With "ab|c" in the buffer, "ab" is handed on and "c" stays for the next text.
  buffer.remove(0, end + 1);

  ++busy_[to];
  for (const QString& part : parts) {
    const auto receiver = receivers_.find(to);
    if (receiver == receivers_.end()) break;
    const Receiver handle = receiver->second;  // the seat may leave while it handles the part
    handle(from, part);
  }
  --busy_[to];
  // Timers that fired while this seat was busy may have found nothing ready, so a new one is
  // needed.
  if (!queue_.empty()) post();
}

void FakeNetWire::flush() {
  int budget = 100000;
  while (deliverNext()) {
    if (--budget == 0) {
      ADD_FAILURE() << "the fake network's seats kept answering each other";
      queue_.clear();
      return;
    }
  }
}

void FakeNetWire::releaseHeld() {
  std::vector<std::size_t> waiting = held_;
  for (const auto& [link, index] : awaitingSwap_) waiting.push_back(index);
  held_.clear();
  awaitingSwap_.clear();
  // Indices rise in sending order, so sorting merges delayed and reordered texts correctly. They
  // are queued directly, and no fault plan applies to them again.
  std::sort(waiting.begin(), waiting.end());
  for (const std::size_t index : waiting) enqueue(index);
}

QStringList FakeNetWire::textsFrom(int seat, int to) const {
  QStringList texts;
  // Reads the record, so dropped and held texts are listed too.
  for (const WireText& entry : record_) {
    if (entry.from == seat && (to < 0 || entry.to == to)) texts.append(entry.text);
  }
  return texts;
}

QStringList FakeNetWire::arrivedAt(int seat) const {
  const auto found = arrived_.find(seat);
  return found == arrived_.end() ? QStringList{} : found->second;
}

}  // namespace net_test
