#pragma once
// A card table on a host that records what the table asks of it: the texts sent and where,
// the steps handed on, and the yields, where a test can set the reset flag. The shuffle
// timer reads from a pattern of microseconds that repeats.
#include "games/cards/corvane/corvane_table.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace corvane_test {

using corvane::Card;
using corvane::CardGame;
using corvane::CardTable;
using corvane::PlayerMode;

struct RecordingHost : corvane::CardTableHost {
  // Connection as the port would report it.
  int serverMode = 0;
  bool socketConnected = false;
  std::vector<double> microseconds{0.0};
  std::function<void()> onYield;
  std::function<void()> onDealStart;

  int yields = 0;
  std::size_t timerReads = 0;
  std::vector<std::string> sent;  // "2P:", "4P:" or "GS:" and the text
  std::vector<std::string> steps;
  // Each card dealt: the seat or side, the slot (-1 towards another seat), the card; the
  // slide of the card under the stock as {-1, -1, -1}.
  struct Dealt {
    int seat, slot, card;
  };
  std::vector<Dealt> dealt;

  void DoEventsIfInput() override {
    ++yields;
    if (onYield) onYield();
  }
  double ShuffleTimerMicroseconds() override { return microseconds[timerReads++ % microseconds.size()]; }
  int ServerMode() const override { return serverMode; }
  bool PeerSocketConnected() const override { return socketConnected; }
  void SendToPeer2P(const std::string& text) override { sent.push_back("2P:" + text); }
  void BroadcastMessage(const std::string& text) override { sent.push_back("4P:" + text); }
  void QueueServerMessage(const std::string& text) override { sent.push_back("GS:" + text); }
  void StepGateApplyCut2P() override { steps.push_back("gate apply cut 2P"); }
  void StepGateApplyCut4P() override { steps.push_back("gate apply cut 4P"); }
  void StepGateFirstTrick2P() override { steps.push_back("gate first trick 2P"); }
  void StepGateFirstTrick4P() override { steps.push_back("gate first trick 4P"); }
  void GameStoppedByPeer() override { steps.push_back("stopped"); }
  void ReturnToStartScreen() override { steps.push_back("start screen"); }
  void ShowCutPanel() override { steps.push_back("cut panel"); }
  void CutAnimation(int position) override { steps.push_back("cut animation " + std::to_string(position)); }
  void ShowCutCard() override { steps.push_back("cut card"); }
  void BeginDealPictures(bool briscola, bool shown, bool slides) override {
    if (onDealStart) onDealStart();
    if (briscola) steps.push_back(std::string("deal briscola ") + (shown ? "1" : "0"));
    else steps.push_back(std::string("deal ten ") + (shown ? "1" : "0") + (slides ? "1" : "0"));
  }
  void DealOneCard(int seat, int slot, int card, bool) override {
    dealt.push_back({seat, slot, card});
  }
  void SlideInStock() override {
    steps.push_back("slide in");
    dealt.push_back({-1, -1, -1});
  }
  void AnnounceLine(const std::string& text) override { sent.push_back("AN:" + text); }
  void ShowTrumpPanel(const std::array<bool, 4>& enabled) override {
    std::string buttons = "trump panel ";
    for (const bool on : enabled) buttons += on ? '1' : '0';
    steps.push_back(buttons);
  }
  void HideTrumpPanel() override { steps.push_back("trump panel hidden"); }
  void WarnGameMismatch(int peer, int own) override {
    steps.push_back("mismatch " + std::to_string(peer) + " " + std::to_string(own));
  }
  void StepGateCut2P() override { steps.push_back("gate cut 2P"); }
  void StepGateCut4P() override { steps.push_back("gate cut 4P"); }
  void ResetTableState() override { steps.push_back("reset table"); }
  void NextTurn() override { steps.push_back("next turn"); }
  void StartFirstTrick2P() override { steps.push_back("first trick 2P"); }
  void StartFirstTrick4P() override { steps.push_back("first trick 4P"); }
};

inline bool Has(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

// Cards by suit and rank.
enum Suit { B = 0, D = 1, C = 2, S = 3 };
enum Rank { Ace = 0, Two, Three, Four, Five, Six, Seven, Jack, Knight, King };
constexpr Card K(Suit suit, Rank rank) { return Card(suit * 10 + rank); }

// A table in a running hand, on a fixed generator.
struct TableFixture {
  explicit TableFixture(std::uint32_t seed = 1) : random(seed), table(host, random) {
    table.StopRequested = false;
    table.NoGameRunning = false;
  }
  void choose(CardGame game) {
    table.Game = game;
    table.SetCardValues();
  }
  // The deck 0 to 39 in order, position k holding card k.
  void orderedDeck() {
    for (int position = 0; position < corvane::kDeckSize; ++position) table.DeckOrder[position] = Card(position);
  }

  RecordingHost host;
  shell::RandomSource random;
  CardTable table;
};

}  // namespace corvane_test
