// The eight step gates. The game sets its local flag and calls a gate, a received command
// sets the peer flag and calls it, so whichever comes second runs the step. A gate clears
// its flags before the step, so that the step may reach the same gate again for the next
// round and a gate called twice runs its step once.
#include "net/card_net_port.h"

#include "net/card_net_side.h"

namespace net {
namespace {

template <class Clear, class Step>
void Gate(bool& local, bool peerReady, Clear clear, Step step) {
  if (!local || !peerReady) return;
  local = false;
  clear();
  step();
}

}  // namespace

void CardNetPort::StepGateDeal2P() {
  auto& f = stepFlags_;
  Gate(f.local.Continue2P, f.peer.GameAndVersion, [&] { f.peer.GameAndVersion = false; }, [&] { side_.BeginHand2P(); });
}

void CardNetPort::StepGateDeal4P() {
  auto& f = stepFlags_;
  Gate(f.local.Continue4P, f.peer.GameAndVersion, [&] { f.peer.GameAndVersion = false; }, [&] { side_.BeginHand4P(); });
}

void CardNetPort::StepGateCut2P() {
  auto& f = stepFlags_;
  Gate(f.local.ReadyForCut2P, f.peer.DeckReceived && f.peer.WhoGoesFirst != -1, [&] { f.peer.DeckReceived = false; },
       [&] { side_.StartCutStep2P(); });
}

void CardNetPort::StepGateCut4P() {
  auto& f = stepFlags_;
  Gate(f.local.ReadyForCut4P, f.peer.DeckReceived && f.peer.WhoGoesFirst != -1, [&] { f.peer.DeckReceived = false; },
       [&] { side_.StartCutStep4P(); });
}

// The cut choice stays for the cut itself, which clears it.
void CardNetPort::StepGateApplyCut2P() {
  auto& f = stepFlags_;
  Gate(f.local.CutPressed2P, f.peer.PeerReadyForCut || f.peer.CutReceived, [&] { f.peer.PeerReadyForCut = false; },
       [&] { side_.CutDeck2P(); });
}

void CardNetPort::StepGateApplyCut4P() {
  auto& f = stepFlags_;
  Gate(f.local.CutPressed4P, f.peer.PeerReadyForCut || f.peer.CutReceived, [&] { f.peer.PeerReadyForCut = false; },
       [&] { side_.CutDeck4P(); });
}

void CardNetPort::StepGateFirstTrick2P() {
  auto& f = stepFlags_;
  Gate(f.local.CutApplied2P, f.peer.DealDone, [&] { f.peer.DealDone = false; }, [&] { side_.StartFirstTrick2P(); });
}

void CardNetPort::StepGateFirstTrick4P() {
  auto& f = stepFlags_;
  Gate(f.local.CutApplied4P, f.peer.DealDone, [&] { f.peer.DealDone = false; }, [&] { side_.StartFirstTrick4P(); });
}

}  // namespace net
