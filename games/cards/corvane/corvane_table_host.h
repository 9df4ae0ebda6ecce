#pragma once
// What the card table asks of its surroundings: the yields and waits, the animations and
// panels it shows, the network it sends on, and the later steps of a hand it hands over to.
// The card window fills it in; this base does nothing, so tests and benches run the table
// with no window and no network (a wait ends at once, every send is dropped).
#include <array>
#include <string>

namespace corvane {

class CardTableHost {
 public:
  virtual ~CardTableHost() = default;

  // Hands queued input to the event loop (the shell's DoEventsIfInput).
  virtual void DoEventsIfInput() {}
  // Waits ms milliseconds unless a reset comes first.
  virtual void WaitMsUnlessReset(int /*ms*/) {}
  // The computer's move shows no sooner than this after it was asked for: the window's
  // kComputerMoveMs; with no window (tests, benches) at once.
  virtual int ComputerMovePaceMs() const { return 0; }
  // The window's pool of timers: one started, and its milliseconds since that start.
  virtual void StartPoolTimer(int /*index*/) {}
  virtual double PoolTimerElapsedMs(int /*index*/) { return 0.0; }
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
  // and tells the player and, as an announced chat line, the peers, so that the host can
  // start a new game. The table has already marked the stop.
  virtual void GameStoppedByPeer(const std::string& /*message*/) {}

  // The start screen again (kreni).
  virtual void ReturnToStartScreen() {}
  // A four-player hand begins with its game chosen: the game's name in the caption status
  // (a side that follows the host), the chat window's Tressette signals.
  virtual void ShowHandGame4P() {}
  // The cut panel: shown for the player's choice (the wait label hidden), hidden at the cut.
  virtual void ShowCutPanel() {}
  virtual void HideCutPanel() {}
  virtual void CutAnimation(int /*position*/) {}
  virtual void ShowCutCard() {}
  // After the cut: the stock pictures hidden, the scores shown, the turn marker hidden;
  // then the face-up card under the stock stands upright or lies sideways.
  virtual void ClearCutPictures() {}
  virtual void SetStockCardUpright(bool /*upright*/) {}
  // The deal's first pictures: the stock, and the card under it placed for the game (face up
  // from the start when bottomShown); the trump label as the table has set it.
  virtual void BeginDealPictures(bool /*briscola*/, bool /*bottomShown*/, bool /*bottomSlidesIn*/) {}
  // One card flies from the stock to a hand slot: the own hand's slots from 0, or a card back
  // flying off towards another seat (seat given, slot -1). The table has already recorded it.
  virtual void DealOneCard(int /*seat*/, int /*slot*/, int /*card*/, bool /*faceShown*/) {}
  // The card under the stock slides in face up and the trump label shows.
  virtual void SlideInStock() {}
  // A hand slot shows a face (0 to 39) or the back (40); the card under the stock shows a face.
  virtual void ShowHandSlot(int /*slot*/, int /*picture*/) {}
  virtual void ShowStockCard(int /*card*/) {}
  virtual void HideStockCard() {}
  virtual void SetHandTooltips() {}
  // The last stock card's mark (zadnja) beside the stock.
  virtual void PlaceLastCardMark() {}
  // Scores, the declarations label (Label4) and the trump label, as the table holds them.
  virtual void UpdateScores() {}
  virtual void ShowDeclarations() {}
  virtual void ShowTrumpLabel() {}
  virtual void HideTrumpLabel() {}
  // The trump panel with the suits' buttons enabled as given, or hidden; the turn marker hidden.
  virtual void ShowTrumpPanel(const std::array<bool, 4>& /*enabled*/) {}
  virtual void HideTrumpPanel() {}
  virtual void HideTurnMarker() {}
  // A chat line after the player's name (":* I have 2 for stronger"), in the own chat and to
  // the other programs.
  virtual void AnnounceLine(const std::string& /*afterName*/) {}
  virtual void WarnGameMismatch(int /*peerGame*/, int /*ownGame*/) {}
  // The chosen game's variant menus, read into the table on the dealing side.
  virtual void ReadVariantMenus() {}
  virtual void StepGateCut2P() {}
  virtual void StepGateCut4P() {}
  virtual void ResetTableState() {}
  virtual void StartFirstTrick2P() {}
  virtual void StartFirstTrick4P() {}
  // The hand cards take their pictures and tooltips after a sort.
  virtual void RefreshHandPictures() {}

  // A card flies to its place on the table: from a hand slot of the own side, of the
  // opponent (side 1, its slot), or of another seat (seat given, slot -1).
  virtual void MoveThrownCard(int /*side*/, int /*slot*/, int /*card*/, int /*place*/) {}
  // The trick leaves the table towards its winner (a side with two players, a seat with four).
  virtual void MoveTrickOff(int /*winner*/) {}
  // A card drawn from the stock shows face up above it before it goes into the hand.
  virtual void ShowDrawnCard(int /*side*/, int /*slot*/, int /*card*/) {}
  // Four players: the thrower's seat picture and "... has thrown the card."
  virtual void ShowThrower4P(int /*seat*/) {}
  // Four players: the next-player mark moves to the seat and the seat list names its turn;
  // -1 when the trick is complete and no seat plays.
  virtual void ShowSeatMarks(int /*seat*/) {}
  // Four players: the seat pictures, marks and list go, as a hand ends.
  virtual void ClearSeatLabels() {}
  virtual void PlayCardSound(int /*sound*/) {}
  virtual void Beep() {}
  // The labels, buttons and turn marker the table holds in its fields changed.
  virtual void RefreshLabels() {}
  // A line for the program's log (a peer's card that broke a duty and was played all the same).
  virtual void LogLine(const std::string& /*text*/) {}
};

}  // namespace corvane
