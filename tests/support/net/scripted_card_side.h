#pragma once
// A scripted stand-in for the card window in network play: it keeps its own copy of the
// table and plays a whole hand through its port, sending what the window sends and running
// the steps the gates open. The host shuffles from a seed and sends the deck (whole, or card
// by card below version 4); the side that goes first cuts; every seat deals the cut deck
// round the table and plays by a script (its hand's cards in a fixed order). Tricks are
// taken by simple rules of each game (the led suit, Briscola's and Madrasso's trump, each
// game's card ranks and points), enough to tell copies apart when they drift.
#include "net/card_net_port.h"
#include "net/card_net_side.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace net_test {

class ScriptedCardSide final : public net::CardNetSide {
 public:
  // `seat` 0 is the host; game 0 Briscola, 1 Tressette, 2 Madrasso.
  ScriptedCardSide(int players, int seat, int game, int version = 4);

  void attach(net::CardNetPort& port) { port_ = &port; }
  void setSeat(int seat) { seat_ = seat; }
  int seat() const { return seat_; }
  // Continue on this program; the host leads from `firstSeat` and shuffles with `seed`.
  void Continue(int firstSeat = 0, unsigned seed = 1);
  // The host's New game: its own reset and the command to every other program.
  void NewGame();

  bool handOver() const { return handOver_; }
  int newGames() const { return newGames_; }
  int agreedVersion() const { return agreed_; }
  // Each trick as its winner's seat and the cards in playing order ("2:13 4 27 39").
  const QStringList& tricks() const { return tricks_; }
  // Points by team: the seat's own in two-player play, seats 0+2 and 1+3 with four.
  const std::array<int, 2>& points() const { return points_; }
  // The options as the host set them and the others received them.
  const QStringList& options() const { return options_; }
  const std::array<int, 40>& deck() const { return deck_; }
  bool atStart();

  bool NoGameRunning() const override { return noGame_; }
  bool StopRequested() const override { return stop_; }
  bool AwaitingCut() const override { return awaitingCut_; }
  int PlayerMode() const override { return players_ == 4 ? 2 : 1; }
  int AgreedVersion() const override { return agreed_; }
  bool OnTable(int card) const override;
  int SeatToThrow4P() const override {
    return noGame_ || table_.size() >= 4 ? -1 : (leader_ + static_cast<int>(table_.size())) % 4;
  }
  int CuttingSeat4P() const override { return noGame_ ? -1 : hostFirst_; }

  void BeginHand2P() override { BeginHand(); }
  void BeginHand4P() override { BeginHand(); }
  void StartCutStep2P() override { StartCutStep(); }
  void StartCutStep4P() override { StartCutStep(); }
  void CutDeck2P() override { CutDeck(); }
  void CutDeck4P() override { CutDeck(); }
  void StartFirstTrick2P() override { StartFirstTrick(); }
  void StartFirstTrick4P() override { StartFirstTrick(); }

  void newGameFromPeer() override;
  void gameAndVersionFromPeer(const QString& gameText, const QString& versionText) override;
  void gameAndVersionFromPeer4P(int game, const QString& versionText) override;
  void deckOrderFromPeer(const std::array<int, 40>& deck) override { deck_ = deck; }
  void deckCardFromPeer(int position, int card) override { deck_[position] = card; }
  void trumpFromPeer(int, int) override {}
  void OpponentMove(int slot, int card) override;
  void PlayRemoteCard4P(int card) override;
  void NextTurn() override;
  void AfterTrick2P() override { AfterTrick(); }
  void AfterTrick4P() override { AfterTrick(); }
  void SetVariantFromPeer(int variant) override { options_ << "variant " + QString::number(variant); }
  void setOnVictoryBreakFromPeer(int flag) override { options_ << "break " + QString::number(flag); }
  void setViewScoresFromPeer(int flag) override { options_ << "scores " + QString::number(flag); }
  void setLearnModeFromPeer(int flag) override { options_ << "learn " + QString::number(flag); }
  void ownSeatFromPeer(int seat) override { seat_ = seat; }
  void ClearSeatLabels() override {}
  void leftGameServer() override {}
  void jezicic(int) override {}

 private:
  bool four() const { return players_ == 4; }
  bool host() const { return seat_ == 0; }
  void send(const QString& text);
  void lowerVersion(const QString& versionText);
  int firstSeat();
  void BeginHand();
  void SendDeck();
  void SendOptions();
  void StartCutStep();
  void CutDeck();
  void StartFirstTrick();
  void Play();
  void Show(int seat, int card);
  void PickUp();
  void AfterTrick();
  int Winner() const;
  void Reset();

  int players_;
  int seat_;
  int game_;
  int version_;
  int agreed_;
  net::CardNetPort* port_ = nullptr;
  bool noGame_ = true;
  bool stop_ = false;
  bool awaitingCut_ = false;
  bool handOver_ = false;
  int hostFirst_ = 0;  // the host's first seat; others learn it from the who-goes-first command
  unsigned seed_ = 1;
  int newGames_ = 0;
  std::array<int, 40> deck_{};
  std::vector<std::vector<int>> hands_;
  std::vector<int> table_;
  int leader_ = 0;
  int trump_ = -1;
  QStringList tricks_;
  std::array<int, 2> points_{};
  QStringList options_;
};

}  // namespace net_test
