/*
 * Declares the adapter through which network code drives the card window without knowing its type.
 * The const methods answer questions about the game and the player's choices, and the others carry
 * a peer's message or a connection change to the window or its table. The adapter has no state
 * beyond a reference to the window, so its answers reflect the moment of the call.
 */
#pragma once
// The card window as the network play sees it: each entry point of net::CardNetSide runs the
// window's or the table's step. Kept apart from the window, whose table host has routines of
// the same names that only tell the window what the table did.
#include "net/card_net_side.h"

namespace corvane {

// A forward declaration is enough for a reference. Only the source file, which reaches into the
// window, needs its full header.
class frmCorvane;

class CorvaneNetEntry final : public net::CardNetSide {
 public:
  // Only binds the reference and calls nothing on the window, so the window need not be fully set
  // up at this point.
  explicit CorvaneNetEntry(frmCorvane& window) : window_(window) {}

  bool NoGameRunning() const override;
  bool StopRequested() const override;
  bool AwaitingCut() const override;
  int PlayerMode() const override;
  int AgreedVersion() const override;
  bool OnTable(int card) const override;
  bool ShuffleAnimating() const override;
  // Gives -1 when no seat has a card to throw, so check for that before using the result as an
  // index.
  int SeatToThrow4P() const override;
  int CuttingSeat4P() const override;
  bool BreaksDuty4P(int card) const override;
  void seatGone4P() override;
  bool ComputerInsteadOfYou() const override;
  bool FrenchSuits() const override;
  bool ShowAddressesInChat() const override;

  void BeginHand2P() override;
  void BeginHand4P() override;
  void StartCutStep2P() override;
  void StartCutStep4P() override;
  void CutDeck2P() override;
  void CutDeck4P() override;
  void StartFirstTrick2P() override;
  void StartFirstTrick4P() override;

  void newGameFromPeer() override;
  void gameAndVersionFromPeer(const QString& gameText, const QString& versionText) override;
  void gameAndVersionFromPeer4P(int game, const QString& versionText) override;
  void deckOrderFromPeer(const std::array<int, 40>& deck) override;
  // first is a seat counted from 0. A seat outside the current player mode stops the game.
  void leaderFromPeer(int first) override;
  void deckCardFromPeer(int position, int card) override;
  void deckNotWholeFromPeer() override;
  void trumpFromPeer(int suit, int seat) override;
  void OpponentMove(int slot, int card) override;
  void PlayRemoteCard4P(int card) override;
  void NextTurn() override;
  void AfterTrick2P() override;
  void AfterTrick4P() override;
  // variant is an index, 0 or 1, unlike the flags of the next three, which mean off and on.
  void SetVariantFromPeer(int variant) override;
  void setOnVictoryBreakFromPeer(int flag) override;
  void setViewScoresFromPeer(int flag) override;
  void setLearnModeFromPeer(int flag) override;
  void hostGameFromPeer(int game) override;
  void ownSeatFromPeer(int seat) override;
  void seatsListedFromPeer() override;
  int ChosenGame() const override;
  void seatingApproved() override;
  void ClearSeatLabels() override;
  void ClearStopRequest() override;
  void DirectSetupChosen(bool host, const QString& name) override;
  void ReenableOptionMenus() override;
  void ReadVariantMenus() override;
  void PeerConnected2P(bool host) override;
  void StarConnected(bool host) override;
  void peerGone2P() override;
  void leftGameServer() override;
  void jezicic(int language) override;
  bool Loaded() const override;

 private:
  // Not owned: the window must outlive this object.
  frmCorvane& window_;
};

}  // namespace corvane
