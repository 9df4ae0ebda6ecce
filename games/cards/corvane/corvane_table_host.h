#pragma once
// What the card table asks of its surroundings: the yields and waits, the animations and
// panels it shows, the network it sends on, and the later steps of a hand it hands over to.
// The card window fills it in; this base does nothing, so tests and benches run the table
// with no window and no network (a wait ends at once, every send is dropped).
#include <string>

namespace corvane {

class CardTableHost {
 public:
  virtual ~CardTableHost() = default;

  // Hands queued input to the event loop (the shell's DoEventsIfInput).
  virtual void DoEventsIfInput() {}
  // Waits ms milliseconds unless a reset comes first.
  virtual void WaitMsUnlessReset(int /*ms*/) {}
  // The shuffle's timer: started when the shuffle begins; each reading stops it and gives
  // the microseconds since the start. Its low bits mix the machine's timing into the draws.
  virtual void StartShuffleTimer() {}
  virtual double ShuffleTimerMicroseconds() { return 0.0; }

  // The network, as the card window's port offers it.
  virtual int ServerMode() const { return 0; }
  virtual bool PeerSocketConnected() const { return false; }
  virtual void SendToPeer2P(const std::string& /*text*/) {}
  virtual void BroadcastMessage(const std::string& /*text*/) {}
  virtual void QueueServerMessage(const std::string& /*text*/) {}
  virtual void StepGateApplyCut2P() {}
  virtual void StepGateApplyCut4P() {}
  virtual void StepGateFirstTrick2P() {}
  virtual void StepGateFirstTrick4P() {}
  virtual void SendOptions() {}
  // A peer sent a value that cannot be right here: the window resets to the start screen
  // and tells the player and the peers. The table has already marked the stop.
  virtual void GameStoppedByPeer() {}

  // The start screen again (kreni).
  virtual void ReturnToStartScreen() {}
  // The cut panel: shown for the player's choice (the wait label hidden), hidden at the cut.
  virtual void ShowCutPanel() {}
  virtual void HideCutPanel() {}
  virtual void CutAnimation(int /*position*/) {}
  virtual void ShowCutCard() {}
  // After the cut: the stock pictures hidden, the scores shown, the turn marker hidden;
  // then the face-up card under the stock stands upright or lies sideways.
  virtual void ClearCutPictures() {}
  virtual void SetStockCardUpright(bool /*upright*/) {}
  // The hand's next steps.
  virtual void DealBriscola(bool /*topCardTurned*/) {}
  virtual void DealTenCards(bool /*first*/, bool /*second*/) {}
  virtual void StartFirstTrick2P() {}
  virtual void StartFirstTrick4P() {}
  // The hand cards take their pictures and tooltips after a sort.
  virtual void RefreshHandPictures() {}
};

}  // namespace corvane
