#pragma once
// The card table's host in the program: the shell's yields, the high-resolution timer that
// the shuffle reads, and the card window's network port for the sends and the step gates.
// The card window derives from it and adds the animations, waits and panels.
#include "games/cards/corvane/corvane_table_host.h"
#include "shell/window/timers.h"

namespace net {
class CardNetPort;
}

namespace corvane {

class ProgramTableHost : public CardTableHost {
 public:
  explicit ProgramTableHost(net::CardNetPort* port = nullptr) : port_(port) {}
  void setPort(net::CardNetPort* port) { port_ = port; }

  void DoEventsIfInput() override;
  void StartShuffleTimer() override { shuffleTimer_.StartTimer(); }
  double ShuffleTimerMicroseconds() override;

  int ServerMode() const override;
  bool PeerSocketConnected() const override;
  void SendToPeer2P(const std::string& text) override;
  void BroadcastMessage(const std::string& text) override;
  void QueueServerMessage(const std::string& text) override;
  void AnnounceLine(const std::string& afterName) override;
  void StepGateCut2P() override;
  void StepGateCut4P() override;
  void StepGateApplyCut2P() override;
  void StepGateApplyCut4P() override;
  void StepGateFirstTrick2P() override;
  void StepGateFirstTrick4P() override;

 private:
  net::CardNetPort* port_;
  shell::PerformanceTimer shuffleTimer_;
};

}  // namespace corvane
