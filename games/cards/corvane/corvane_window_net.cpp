/*
 * Turns the network side's calls into reads of, or steps on, the card window and its table.
 * Questions are answered from the live table fields, lists and menu marks, with nothing cached
 * here. Play messages go on to the table, while option messages pass through the window's
 * setOptionFromPeer, which checks their flag. The calls for a lost player are dropped once the
 * window is closing.
 */
#include "games/cards/corvane/corvane_window_net.h"

#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace corvane {

bool CorvaneNetEntry::NoGameRunning() const { return window_.table_.NoGameRunning; }
bool CorvaneNetEntry::StopRequested() const { return window_.table_.StopRequested; }
bool CorvaneNetEntry::AwaitingCut() const { return window_.table_.AwaitingCut; }
int CorvaneNetEntry::PlayerMode() const { return window_.playerModeIndex(); }
int CorvaneNetEntry::AgreedVersion() const { return window_.table_.ProtocolVersion; }

// The shuffle that Continue starts marks the table until the cut is applied.
bool CorvaneNetEntry::ShuffleAnimating() const { return !window_.table_.NoGameRunning && window_.table_.AwaitingCut; }

// Gives the seat whose card is due, or -1 when none is: no game, the cut still awaited, or four
// cards already down. Seats run from 0 to 3 and wrap round, so with Leader 3 and two cards on the
// table it is (3 + 2) % 4 = 1.
int CorvaneNetEntry::SeatToThrow4P() const {
  const CardTable& t = window_.table_;
  if (t.NoGameRunning || t.AwaitingCut || t.TableCount >= 4) return -1;
  return (t.Leader + t.TableCount) % 4;
}

bool CorvaneNetEntry::BreaksDuty4P(int card) const { return window_.table_.BreaksDuty4P(card); }

// The hand's first player cuts; the end of a hand moves it on before the next Continue.
int CorvaneNetEntry::CuttingSeat4P() const {
  const CardTable& t = window_.table_;
  // The same field that leaderFromPeer sets, so a leader sent by the peer also decides who cuts.
  return t.NoGameRunning ? -1 : t.FirstPlayer;
}

// The host's own New game: every table back to the start, the seats to be filled again. A
// host that is itself closing leaves its tables as they are.
void CorvaneNetEntry::seatGone4P() {
  // op1_Click is also what the New Game command runs, so a lost seat and a new game take the same
  // path.
  if (!window_.Closing) window_.op1_Click();
}

bool CorvaneNetEntry::OnTable(int card) const {
  const CardTable& table = window_.table_;
  // Only the first TableCount entries count as lying on the table: with a count of 2, entries 0
  // and 1 are searched and the rest passed over. The clamp keeps the end between 0 and 4 whatever
  // the count says, and with 0 no card is found.
  const auto end = table.TableCards.begin() + std::clamp<int>(table.TableCount, 0, 4);
  return std::find(table.TableCards.begin(), end, card) != end;
}
bool CorvaneNetEntry::ComputerInsteadOfYou() const { return window_.computerInsteadOfYou(); }
bool CorvaneNetEntry::FrenchSuits() const { return window_.frc->isChecked(); }
bool CorvaneNetEntry::ShowAddressesInChat() const { return window_.ipad->isChecked(); }

void CorvaneNetEntry::BeginHand2P() { window_.table_.BeginHand2P(); }
void CorvaneNetEntry::BeginHand4P() { window_.table_.BeginHand4P(); }
void CorvaneNetEntry::StartCutStep2P() { window_.table_.StartCutStep2P(); }
void CorvaneNetEntry::StartCutStep4P() { window_.table_.StartCutStep4P(); }
void CorvaneNetEntry::CutDeck2P() { window_.table_.CutDeck2P(); }
void CorvaneNetEntry::CutDeck4P() { window_.table_.CutDeck4P(); }
void CorvaneNetEntry::StartFirstTrick2P() { window_.table_.StartFirstTrick2P(); }
void CorvaneNetEntry::StartFirstTrick4P() { window_.table_.StartFirstTrick4P(); }

void CorvaneNetEntry::newGameFromPeer() { window_.newGameFromPeer(); }

// Keeps both texts as they came and clears the mismatch mark. Nothing is compared here.
void CorvaneNetEntry::gameAndVersionFromPeer(const QString& gameText, const QString& versionText) {
  window_.table_.PeerGameText = gameText.toStdString();
  window_.table_.PeerVersionText = versionText.toStdString();
  window_.table_.GameMismatch = false;
}

void CorvaneNetEntry::gameAndVersionFromPeer4P(int game, const QString& versionText) {
  window_.table_.GameAndVersionFromPeer4P(game, versionText.toStdString());
}

void CorvaneNetEntry::deckOrderFromPeer(const std::array<int, 40>& deck) { window_.table_.TakeDeckOrder(deck); }
// Accepts seats 0 to 3 with four players and 0 to 1 otherwise, so a 2 is valid in the first case
// and stops the game in the second. The check comes before the value is narrowed and stored, and a
// refused value leaves FirstPlayer unchanged.
void CorvaneNetEntry::leaderFromPeer(int first) {
  CardTable& table = window_.table_;
  const int last = table.Mode == PlayerMode::FourPlayers ? 3 : 1;
  if (first < 0 || first > last) return table.StopGameFromPeer();
  table.FirstPlayer = static_cast<std::int16_t>(first);
}
void CorvaneNetEntry::deckCardFromPeer(int position, int card) { window_.table_.TakeDeckCard(position, card); }
// An incomplete deck ends the game in the same way as a leader out of range.
void CorvaneNetEntry::deckNotWholeFromPeer() { window_.table_.StopGameFromPeer(); }
void CorvaneNetEntry::trumpFromPeer(int suit, int seat) { window_.table_.TrumpFromPeer(suit, seat); }
void CorvaneNetEntry::OpponentMove(int slot, int card) { window_.table_.OpponentMove(slot, card); }
void CorvaneNetEntry::PlayRemoteCard4P(int card) { window_.table_.PlayRemoteCard4P(card); }
void CorvaneNetEntry::NextTurn() { window_.table_.NextTurn(); }
void CorvaneNetEntry::AfterTrick2P() { window_.table_.AfterTrick2P(); }
void CorvaneNetEntry::AfterTrick4P() { window_.table_.AfterTrick4P(); }

// The option commands name their option by its digit: 1 the variant, 3 On victory break,
// 4 View scores, 7 Learn mode.
void CorvaneNetEntry::SetVariantFromPeer(int variant) { window_.setOptionFromPeer(1, variant); }
void CorvaneNetEntry::setOnVictoryBreakFromPeer(int flag) { window_.setOptionFromPeer(3, flag); }
void CorvaneNetEntry::setViewScoresFromPeer(int flag) { window_.setOptionFromPeer(4, flag); }
void CorvaneNetEntry::setLearnModeFromPeer(int flag) { window_.setOptionFromPeer(7, flag); }

// The host's game goes into the table and also into this window's list. ReadVariantMenus reads the
// list, so a later call picks the variant pair of the host's game.
void CorvaneNetEntry::hostGameFromPeer(int game) {
  window_.table_.HostGame4P = static_cast<std::int16_t>(game);
  window_.Karticke->setChosen(game);
}

void CorvaneNetEntry::ownSeatFromPeer(int seat) { window_.table_.OwnSeat = static_cast<std::int16_t>(seat); }

void CorvaneNetEntry::seatsListedFromPeer() {
  window_.Label14->hide();
  window_.cmdCont->show();
}

int CorvaneNetEntry::ChosenGame() const { return window_.Karticke->chosen(); }

// Unlike seatsListedFromPeer, this first hides the table and resets its state, so the old hand is
// gone before cmdCont is offered.
void CorvaneNetEntry::seatingApproved() {
  window_.HideTable();
  window_.ResetTableState();
  window_.Label14->hide();
  window_.cmdCont->show();
}

void CorvaneNetEntry::ClearSeatLabels() { window_.ClearSeatLabels(); }
void CorvaneNetEntry::ClearStopRequest() { window_.table_.StopRequested = false; }
void CorvaneNetEntry::DirectSetupChosen(bool host, const QString& name) { window_.DirectSetupChosen(host, name); }

// The refresh comes last because the menus' enabling predicates read OptionsEnabled. op24 is
// enabled on its own, apart from that flag.
void CorvaneNetEntry::ReenableOptionMenus() {
  window_.op24->setEnabled(true);
  window_.OptionsEnabled = true;
  window_.gameMenu().refresh();
}

void CorvaneNetEntry::ReadVariantMenus() { window_.ReadVariantMenus(); }
void CorvaneNetEntry::PeerConnected2P(bool host) { window_.PeerConnected2P(host); }
void CorvaneNetEntry::StarConnected(bool host) { window_.StarConnected(host); }
void CorvaneNetEntry::leftGameServer() { window_.leftGameServer(); }
// Two players go through stopAndReset, where seatGone4P uses op1_Click. Both leave a closing
// window alone.
void CorvaneNetEntry::peerGone2P() {
  if (!window_.Closing) window_.stopAndReset();
}

void CorvaneNetEntry::jezicic(int language) { window_.jezicic(language); }
bool CorvaneNetEntry::Loaded() const { return window_.loaded; }

}  // namespace corvane
