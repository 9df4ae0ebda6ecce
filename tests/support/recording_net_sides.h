/*
 * Splits the work between a base that keeps the log and one class for each window. Questions from
 * the network are answered from public fields that a test sets beforehand, and these are not
 * noted, so the log holds events and not queries. Received events change none of those fields by
 * themselves: a test that wants the state to move on does so in a reaction. Each side owns the
 * port it is used with.
 */
#pragma once
// Stand-ins for the card and Yamb windows on a fake network: each notes every entry point
// the network calls, with its values as they came ("OpponentMove(2,6)"), and runs the
// reaction a test gave for that entry point, which plays the window's next step (sending
// what the window would send, setting its local flags, calling its gates).
#include "net/card_net_port.h"
#include "net/card_net_side.h"
#include "net/yamb_net_port.h"
#include "net/yamb_net_side.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace net_test {

// Holds no network types, so that both windows share the same log and reactions.
class RecordingSide {
 public:
  // In order of arrival. Nothing here empties it, so a test that wants only later calls clears it
  // itself.
  QStringList calls;
  // By entry point name ("BeginHand2P"); run after the call is noted.
  std::map<QString, std::function<void()>> reactions;

 protected:
  // The name is both the text in the log and the key into the reactions, so an override must pass
  // exactly the name that tests use.
  void note(const QString& name, const QString& values = {});
};

// Follows no rules of play: it doesn't deal, check turns or count tricks, so a test can put the
// network in any situation by setting fields.
class RecordingCardSide final : public net::CardNetSide, public RecordingSide {
 public:
  // The defaults describe a two-player game that is running, with no stop asked for and no cut
  // awaited.
  bool noGameRunning = false;
  bool stopRequested = false;
  bool awaitingCut = false;
  int playerMode = 1;
  // Stays as the test set it: a version from a peer is noted but doesn't lower it.
  int agreedVersion = 4;
  // Card numbers that OnTable finds; the test adds and removes them.
  std::vector<int> tableCards;
  bool computerInsteadOfYou = false;
  bool frenchSuits = false;
  bool showAddresses = false;
  bool loaded = false;
  // Null until a test provides one, and destroyed together with the side.
  std::unique_ptr<net::CardNetPort> port;

  bool shuffleAnimating = false;
  // -1 means no seat, as ScriptedCardSide also answers when no game is running.
  int seatToThrow = -1;
  int cuttingSeat = -1;
  bool Loaded() const override { return loaded; }
  int SeatToThrow4P() const override { return seatToThrow; }
  int CuttingSeat4P() const override { return cuttingSeat; }
  int AgreedVersion() const override { return agreedVersion; }
  bool ShuffleAnimating() const override { return shuffleAnimating; }
  bool OnTable(int card) const override;

  bool NoGameRunning() const override { return noGameRunning; }
  bool StopRequested() const override { return stopRequested; }
  bool AwaitingCut() const override { return awaitingCut; }
  int PlayerMode() const override { return playerMode; }
  bool ComputerInsteadOfYou() const override { return computerInsteadOfYou; }
  bool FrenchSuits() const override { return frenchSuits; }
  bool ShowAddressesInChat() const override { return showAddresses; }

  // The deal, cut and first-trick steps only leave a note. To go on, a test's reaction has to set
  // the flags and call the gates that the real step would.
  void BeginHand2P() override { note("BeginHand2P"); }
  void BeginHand4P() override { note("BeginHand4P"); }
  void StartCutStep2P() override { note("StartCutStep2P"); }
  void StartCutStep4P() override { note("StartCutStep4P"); }
  void CutDeck2P() override { note("CutDeck2P"); }
  void CutDeck4P() override { note("CutDeck4P"); }
  void StartFirstTrick2P() override { note("StartFirstTrick2P"); }
  void StartFirstTrick4P() override { note("StartFirstTrick4P"); }

  void newGameFromPeer() override { note("newGameFromPeer"); }
  // The overrides that carry values are defined in the source file, where the helpers that format
  // them are.
  void gameAndVersionFromPeer(const QString& gameText, const QString& versionText) override;
  void gameAndVersionFromPeer4P(int game, const QString& versionText) override;
  void deckOrderFromPeer(const std::array<int, 40>& deck) override;
  void deckCardFromPeer(int position, int card) override;
  void deckNotWholeFromPeer() override;
  void trumpFromPeer(int suit, int seat) override;
  void OpponentMove(int slot, int card) override;
  void PlayRemoteCard4P(int card) override;
  // Doesn't look at whose turn it is; the test decides in a reaction whether a card is played.
  void NextTurn() override { note("NextTurn"); }
  void AfterTrick2P() override { note("AfterTrick2P"); }
  void AfterTrick4P() override { note("AfterTrick4P"); }
  void SetVariantFromPeer(int variant) override;
  void setOnVictoryBreakFromPeer(int flag) override;
  void setViewScoresFromPeer(int flag) override;
  void setLearnModeFromPeer(int flag) override;
  void hostGameFromPeer(int game) override;
  void ownSeatFromPeer(int seat) override;
  void seatsListedFromPeer() override { note("seatsListedFromPeer"); }
  // The answer to ChosenGame; a game received through hostGameFromPeer doesn't change it.
  int chosenGame = 0;
  int ChosenGame() const override { return chosenGame; }
  void seatingApproved() override { note("seatingApproved"); }
  void ClearSeatLabels() override { note("ClearSeatLabels"); }
  void ReenableOptionMenus() override { note("ReenableOptionMenus"); }
  // The role is noted as a word, so the line reads "PeerConnected2P(host)" or
  // "PeerConnected2P(client)".
  void PeerConnected2P(bool host) override { note("PeerConnected2P", host ? "host" : "client"); }
  void StarConnected(bool host) override { note("StarConnected", host ? "host" : "client"); }
  void leftGameServer() override { note("leftGameServer"); }
  void jezicic(int language) override;
};

// Keeps a throw and some written values for the network to read, but no table: received rolls and
// writes go into the log only.
class RecordingYambSide final : public net::YambNetSide, public RecordingSide {
 public:
  bool networkPlay = true;
  bool noGameRunning = false;
  bool showAddresses = false;
  // Handed out as it stands by currentThrow, so a test fills it in before having the port send a
  // roll or a write.
  net::YambThrowState dice;
  // Not kept apart by player, so a test that changes the player replaces the values too.
  std::map<int, int> values;  // the current player's written values by cell
  std::unique_ptr<net::YambNetPort> port;

  bool NetworkPlayChecked() const override { return networkPlay; }
  bool ShowAddressesInChat() const override { return showAddresses; }
  bool NoGameRunning() const override { return noGameRunning; }
  // The one call here that changes a field, and it leaves no note; a test sees its effect in
  // noGameRunning.
  void SetNoGameRunning(bool none) override { noGameRunning = none; }
  net::YambThrowState currentThrow() const override { return dice; }
  int writtenValue(int cell) const override;
  // Noted although it returns an answer, since it asks the window to do something.
  bool SizeWindowForNetPanel(bool shown) override;

  void ResetForNewGame() override { note("ResetForNewGame"); }
  void rollFromPeer(const net::YambThrowMessage& roll) override;
  void writeFromPeer(const net::YambThrowMessage& write) override;
  void optionsFromPeer(const net::YambOptionsMessage& options) override;
  void lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) override;
  // Notes the index as received, which is one less than the player count in ScriptedYambTable.
  void brig_Click(int index) override;
  void ApplyLobbyPlayers() override { note("ApplyLobbyPlayers"); }
  void HideRollButton() override { note("HideRollButton"); }
  void UpdatePlayerMenus() override { note("UpdatePlayerMenus"); }
  void UpdateRankingList() override { note("UpdateRankingList"); }
};

}  // namespace net_test
