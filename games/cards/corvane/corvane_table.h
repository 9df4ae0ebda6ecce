#pragma once
// The card table of Briscola, Tressette and Madrasso: the state of a match under the names
// the rest of the card game uses, the per-card tables, the legality of a card, the winner of
// a trick, the shuffle and the deck order that travels to the peers, the cut, and the order
// of the hands. It has no widget: the window mirrors it, and everything it shows, waits for
// or sends goes through its CardTableHost. Random draws come from the one generator it is
// given, so that a fixed generator (and a fixed shuffle timer) repeats a hand.
#include "games/cards/corvane/corvane_cards.h"
#include "games/cards/corvane/corvane_table_host.h"
#include "net/card_step_flags.h"
#include "shell/core/random.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

// The cut: split the deck at a position, leave it, or turn its top card to the bottom.
enum CutMode : int { kCutSplit = 0, kCutNoSplit = 1, kCutTurnTop = 2 };

class CardTable {
 public:
  CardTable(CardTableHost& host, shell::RandomSource& random);
  CardTable(const CardTable&) = delete;
  CardTable& operator=(const CardTable&) = delete;

  // The step flags live with the network port; until it hands them over the table keeps its own.
  void UseStepFlags(net::CardStepFlags& flags) { stepFlags_ = &flags; }
  net::LocalStepFlags& LocalStepFlags() { return stepFlags_->local; }
  net::PeerStepFlags& PeerStepFlags() { return stepFlags_->peer; }

  // ---- The chosen game and mode, the menu checks the rules read.
  CardGame Game = CardGame::Briscola;
  PlayerMode Mode = PlayerMode::Single;
  bool ThisComputerIsServer = false;   // "This computer is the server": this side deals
  bool ComputerInsteadOfYou = false;   // the computer cuts, chooses and plays for the player
  bool LearnMode = false;              // the opponent's cards face up
  bool ShowTooltips = true;
  bool FrenchSuits = false;
  bool Croatian = false;

  // ---- Cards in play (255 empty).
  std::array<Card, 20> Hands{};
  std::int16_t HandBase = 0;
  std::array<std::array<Card, 10>, 4> SeatHands{};  // four players: [seat][slot]
  std::array<Card, 4> TableCards{};
  std::int16_t TableCount = 0;
  std::array<bool, kDeckSize> CardPlayed{};
  std::array<bool, 10> LegalSlots{};

  // ---- The per-card tables and the variant.
  std::array<std::int16_t, kDeckSize> Strength{};
  std::array<std::int16_t, kDeckSize> Points{};
  std::array<std::int16_t, kDeckSize> SuitOf{};
  std::array<bool, 2> VariantFlags{true, false};
  std::int16_t CardsPerTrick = 2;
  std::int16_t LastHandSlot = 2;
  std::int16_t TressetteTarget = 93;
  std::int16_t TrumpSuit = kNoTrump;

  // ---- Turns and scores.
  std::int16_t Leader = 0;
  std::int16_t ToMove = 0;
  std::int16_t FirstPlayer = 0;
  std::int16_t OwnSeat = 0;
  std::array<std::int16_t, 2> HandPoints{};
  std::array<std::int16_t, 2> MatchScore{};
  std::array<std::int16_t, 2> DeclarationPoints{};
  std::int16_t TricksDone = 40;
  std::array<bool, 4> PairDeclared{};

  // ---- The deck and the cut.
  std::array<Card, kDeckSize> DeckOrder{};
  std::int16_t StockLeft = 0;
  bool DeckCut = true;
  int CutOption = kCutSplit;  // the cut panel's selected button
  bool CutCardShown = false;
  bool DeckPictureShown = false;

  // ---- Flags of the steps.
  bool StopRequested = true;
  bool NoGameRunning = true;
  bool PlayerMayPlay = false;
  bool TrickWaiting = false;
  bool AwaitingCut = false;
  bool OwnCardAllowed = false;
  bool MatchOver = false;
  bool GameMismatch = false;
  bool FirstHandAfterStart = false;
  bool ThrowInProgress = false;
  bool StoppedByPeer = false;  // a peer's impossible value stopped the game on this side
  std::int16_t ProtocolVersion = 4;
  std::int16_t HostGame4P = 0;

  std::array<std::string, 4> SuitNames;

  // ---- Beginning and dealing a hand.
  std::string PeerGameText;     // "#" and the peer's game digit
  std::string PeerVersionText;  // "!" and the peer's protocol version digit
  bool BottomCardShown = false; // the card under the stock is on the table (mj 0)
  bool InitialDeal = false;
  std::array<std::array<bool, kDeckSize>, 2> KnownHeld{};
  std::array<std::array<bool, 4>, 2> KnownVoid{};
  std::array<Card, 2> DrawnVoidBreaker{kNoCard, kNoCard};
  std::array<std::int16_t, 2> LastLedSuit{kNoTrump, kNoTrump};

  // ---- Declarations and pairs. The words are the language's; English until it sets them.
  std::string Label4;  // the declared lines, each ending in a carriage return
  std::array<bool, 4> PairAwaitingTrump{};
  std::array<bool, 4> TrumpButtonsEnabled{};
  bool TrumpPanelShown = false;
  std::array<std::string, 4> DeclWords{"aces", "twos", "threes", "w/o"};
  std::string OwnSideWord = "You:";
  std::string OtherSideWord = "2nd:";
  std::string TrumpWord = "TRUMP:";
  std::string NoneWord = "none";
  // A word of the language by its name (index: which of the DeclWords); other names are ignored.
  void SetLanguageWord(std::string_view name, int index, const std::string& word);

  // ---- Card values and variant.
  void FillSuitOf();
  void SetCardValues();
  void ApplyVariant();
  // The trick size of a two-player hand, set again as each hand begins.
  void SetTrickSizeForHand2P();
  int HandBaseOf(int side) const { return (Game == CardGame::Briscola ? 4 : 10) * side; }
  bool IsTrump(int card) const { return IsCard(card) && TrumpSuit != kNoTrump && SuitOf[card] == TrumpSuit; }

  // ---- Legality. One test serves the player's click, the legal-move table and a card a
  // peer plays: may the hand starting at slot base play its slot (0 to 9)?
  bool CardAllowedAt(int base, int slot) const;
  bool TressetteCardAllowed(int slot) const { return CardAllowedAt(0, slot); }
  bool MadrassoCardAllowed(int slot) const { return CardAllowedAt(0, slot); }
  // Four players: the seat to throw holds the card, but the duty to follow suit or to trump
  // forbids it now.
  bool BreaksDuty4P(int card) const;
  void TressetteLegalMoves() { FillLegalSlots(); }
  void MadrassoLegalMoves() { FillLegalSlots(); }
  void ComputeLegalMoves();

  // ---- The trick on the table: the index of its best card, and who played it (a side with
  // two players, a seat with four).
  int TrickWinnerIndex() const;
  int TrickWinner() const;

  // ---- Shuffle and deck order.
  void ShuffleAndSendDeck();
  // ":sysKR67", two digits per position 0 to 39, "|".
  static std::string DeckOrderMessage(const std::array<Card, kDeckSize>& deck);
  // A peer's deck: taken only when it holds each card once; anything else stops the game.
  void TakeDeckOrder(const std::array<int, kDeckSize>& deck);
  void TakeDeckCard(int position, int card);
  // Forgets a deck that was arriving card by card (at a reset).
  void ForgetReceivedDeck();

  // ---- The cut.
  bool Connected2P() const;
  void StartCutStep2P();
  void StartCutStep4P();
  void cmdSplit_Click();
  void ConfirmCut4P();
  void CutDeck2P();
  void CutDeck4P();

  // ---- Hand order.
  bool HandSortAllowed(int side) const;
  void SortHand(int side, int slot);
  void SortWholeHand(int side);
  int NextOccupiedSlot(int side, int from) const;
  int NextSameSuitSlot(int side, int from, int reference) const;
  void SwapHandSlots(int a, int b) { std::swap(Hands[a], Hands[b]); }
  void BubbleCardLeft(int side, int slot);
  void BubbleCardRight(int side, int slot);

  // ---- Card names.
  NameStyle Style() const { return {FrenchSuits, Croatian}; }
  void SetSuitNames();
  // The hand slots from 0 that carry a tooltip; 0 while tooltips are off.
  int HandTooltipSlots() const;
  // The face-up card under the stock carries its name whatever the tooltip setting; empty
  // when no card lies face up there.
  std::string StockCardName() const;
  // Whether the card under the stock lies face up (and upright): Briscola's trump, and
  // Madrasso's trump candidate after a split or a turned top card. Otherwise it is a back.
  bool StockCardFaceUp() const;
  // The trump label's text ("TRUMP:", a carriage return, the suit); empty when the label
  // stays as it is.
  std::string TrumpLabelText() const;

  // ---- Beginning a hand and the deal.
  void BeginHand2P();
  void BeginHand4P();
  // A peer's version text lowers ProtocolVersion: to 0 without its "!", else to its digit
  // (0 when that is no number) when lower.
  void TakePeerVersion(const std::string& versionText);
  // ":sys0GOR2D2" from one seat: a game below 9 is the host's; false when it stopped the game.
  bool GameAndVersionFromPeer4P(int game, const std::string& versionText);
  // Two-side deal orders: the side that goes first ('f') or the other ('g') and the hand
  // position, or '*' where the card under the stock slides in unless it is shown already.
  struct DealStep {
    char who;
    int position;
  };
  void DealBriscola(bool trumpShown);
  void DealTenCards(bool bottomShown, bool bottomSlidesIn);
  // One card from the stock to a side's (four players: a seat's) hand position 1 to 10.
  void DealOneCard(int side, int position);
  void DealAnimation2P(int side, int position);
  void DealAnimation4P(int seat, int position);

  // ---- Declarations, trump choice and pairs.
  void TressetteDeclarations();
  void TressetteDeclarations4P(int seat);
  void MadrassoPairs(int side);
  void MadrassoPairs4P(int seat);
  void ChooseMadrassoTrump(int side);
  // The trump panel's button with the suit selected (-1 none).
  void cmdTrump_Click(int selected);
  void ChooseTrump4P(int selected);
  void ShowTrumpChoice4P(int seat);
  // A peer's trump choice (seat used with four players); anything impossible stops the game.
  void TrumpFromPeer(int suit, int seat);
  // The side of a seat with four players: 0 the own partnership, 1 the other.
  int SideOfSeat(int seat) const { return (seat - OwnSeat) % 2 == 0 ? 0 : 1; }

  // A peer's value that cannot be right: the game stops on this side as at a disconnect.
  void StopGameFromPeer();
  // Every step flag cleared; no trick counted (TricksDone past the last trick).
  void ResetStepFlags();

  // ---- Turns, the pick-up and the scores. The labels and buttons are fields the window
  // mirrors: the turn marker imgBall, cmdNext, "Continue", gameover, zadnja, the hand scores
  // (Label1, punti, Label2), lblWait and Label4.
  bool OnVictoryBreak = false;
  bool ViewScores = false;
  std::int16_t TrickWinnerSide = 0;
  bool BallShown = false;
  bool NextButtonShown = false;
  bool ContinueShown = false;
  bool GameOverShown = false;
  bool LastCardMarkShown = false;
  bool HandScoreShown = false;
  bool WaitLabelShown = false;
  bool Label4Shown = false;
  std::array<std::string, 2> PointsText;  // punti(0..1)
  std::string StopMessage;                // shown when a peer's value stopped the game

  void NextTurn();
  void NextTurn4P();
  void StartFirstTrick2P();
  void StartFirstTrick4P();
  // A click on the hand card Drzim(index).
  void Drzim_Click(int index);
  void PlayerCard4P(int slot);
  // The opponent's card: slot -1 asks the computer; otherwise the peer's slot and card (255
  // when its command named none), or with four players the card another seat threw.
  void OpponentMove(int slot, int card = kNoCard);
  void PlayRemoteCard4P(int card);
  // The computer player's choice of a hand slot of ToMove (relative to HandBase), paced by the
  // host; 255 leaves it to the random fallback. It never changes the table.
  int ComputerMove();
  // cmdNext, or a click on a table card: the pick-up of a complete trick.
  void cmdNext_Click();
  void PickUpTrick2P();
  void PickUpTrick4P();
  void AfterTrick2P();
  void AfterTrick4P();
  void EndOfTrickBriscola();
  void EndOfTrickTenCards();
  void EndOfHand4P();
  // The hand-point labels; in Tressette and Madrasso the match ends here at the target.
  void UpdateScores();
  void ShowScores();
  // Tressette's thirds as "11  2/3"; the other games' points as the number.
  std::string PointsLabel(int points) const;

 private:
  // ---- Turns (corvane_play.cpp) and the pick-up (corvane_trick.cpp).
  int TrickSize() const { return FourPlayers() ? 4 : (Game == CardGame::Briscola ? CardsPerTrick : 2); }
  bool TrickFull() const { return TableCount >= TrickSize(); }
  bool ResetUnderWay() const { return StopRequested; }
  // A uniform choice among the occupied (ten-card games: legal) slots of a hand; -1 none.
  int FallbackSlot(int base, int slots, bool legalOnly);
  int PlayedSlot(int side);  // ComputerMove's slot, or the fallback's
  // The checks of a peer's card: the slot to play, or -1 when the value cannot be right.
  int CheckedPeerSlot(int slot, int card);
  bool PeerCardAllowed4P(int card) const;
  void ThrowCard(int side, int x);
  void ThrowTenCards2P(int side, int slot, Card card);
  void CreditDeclarations(int side);
  // After a card of a two-player trick: the pick-up's wait, the computer's answer or the turn.
  void AfterCard2P(bool opponentAnswersLocally);
  // The opponent's turn begins: the computer answers in the single-player mode; with a peer
  // its card is awaited, its pairs examined first as its own program examines them.
  void OpponentTurn2P();
  void WaitForPickUp();
  bool OpponentAnswersLocally() const { return Mode == PlayerMode::Single; }
  void DrawBriscola2P();
  void DrawTenCards2P();
  void DrawBriscola4P();
  void DrawOne(int side, int slot);
  void RebuildVoidsFromCounts();
  // The trick's points to the winner's side and the cards off the table; false at a reset.
  bool TakeTrick(int winnerSide, int cards);
  void EarlyEnds(bool fourPlayers);
  void AwaitTrickAck(bool lastTrick, void (CardTable::*afterTrick)());
  // The end of a hand's scoring: the hand's score shown, then "Continue" or the match's end.
  void FinishHand(bool matchOver);
  void EndMatchNow();
  // A hand's count into the match score and who leads next; true when the match is over.
  bool CountBriscolaHand(int seats);
  bool CountTenCardHand(int lastTrickSide, int seats);
  void NextTrickOrWait2P();

  void FillLegalSlots();
  bool SideHoldsSuit(int base, int suit) const;
  bool HandHoldsSuit(const Card* hand, int suit) const;  // ten slots from hand
  // May a hand of ten slots play this card of it now?
  bool CardAllowedFrom(const Card* hand, int card) const;
  void LogDutyBroken(const std::string& who, int card);
  bool FourPlayers() const { return Mode == PlayerMode::FourPlayers; }
  // A free entry (255) of the array, drawn as the shuffle draws; -1 when a reset came.
  template <std::size_t N>
  int DrawFreeEntry(const std::array<Card, N>& entries);
  // The cut step's start, shared by both modes; false when the step ends there.
  bool BeginCutStep();
  // The cutter's panel, or the cut at once; the start screen after a reset.
  void OfferCut(bool onThePanel);
  // A received cut replaces the drawn one once checked; false when a bad one stopped the game.
  bool TakeReceivedCut(int& mode, int& position);
  // Applies the chosen cut, sends it when asked and shows it; returns the cut applied, or -1.
  int ApplyCut(int chosen, int position, bool sends);
  void PresentCutAndDeal(int applied);
  // The cutter leads; from protocol version 2 its partner opposite does.
  std::int16_t FirstLeader4P() const {
    return static_cast<std::int16_t>(ProtocolVersion < 2 ? FirstPlayer : (FirstPlayer + 2) % 4);
  }
  void BubbleStep(int lower, int upper);
  void DealInOrder(const std::vector<DealStep>& order);
  void ClearForDeal();
  void StartCounting();  // the hand's points at 0, the full stock, no trick yet
  void DealBriscola4P();
  void DealFourPlayers(bool bottomSlidesIn);
  void DealBriscolaCard(int side, int position);
  // The deal's end, shared by the four ways of dealing: the last-card mark, the deal-done
  // command, and the table cleared when a reset cut the deal short.
  void FinishDeal(bool fourPlayers);
  // The Madrasso exchange: the first slot of a hand whose Two or Seven of trump may take the
  // face-up card under the stock (-1 none), and the exchange itself.
  int QualifyingSlot(const Card* hand) const;
  void ExchangeFaceUpCard(Card& entry);
  // A hand card turns to show the exchange: the first picture, half a second, the second.
  bool ShowExchange(int slot, int first, int after);
  void Announce(const std::string& english, const std::string& croatian);
  // The trump panel with the suits of the waiting pairs; no card is played until a choice.
  void OfferTrumpPanel();
  void AddDeclaration(int side, const std::string& text, bool announce);
  // One hand's declarations added to Label4; the points they are worth.
  int DeclareTressette(const Card* hand, int side, bool announce);
  // One hand's pairs declared or set waiting for the trump; true when a choice is due.
  bool ExaminePairs(const Card* hand, int side, bool announce);
  bool SendsToPeer2P() const { return host_.PeerSocketConnected() || host_.ServerMode() == 1; }

  CardTableHost& host_;
  shell::RandomSource& random_;
  net::CardStepFlags ownStepFlags_;
  net::CardStepFlags* stepFlags_ = &ownStepFlags_;
  std::array<Card, kDeckSize> receivedDeck_{};
  int receivedCards_ = 0;
};

}  // namespace corvane
