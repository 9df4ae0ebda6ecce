#pragma once
// Monopoly INT for two to four people at one computer: the fields' and players' state, money,
// debts and rents, and the turn flow: rolling, moving, landing, the deck and jail. The window
// drives it: a roll or a card starts a token's move, the window shows the token walking field by
// field (StepToken) and then calls LandOnField. While a token moves, rolling, passing the turn
// and a new game are refused.
#include <array>
#include <string>
#include <utility>

#include "games/race/monopoly/monopoly_board.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

namespace monopoly {

using shell::Effects;

class MonopolyGame {
 public:
  explicit MonopolyGame(shell::RandomSource& random = shell::SharedRandom());

  // Texts are made in this language (kEnglish, kCroatian) from the next message on.
  void setLanguage(int language) { language_ = language == kCroatian ? kCroatian : kEnglish; }
  int language() const { return language_; }

  // "New Game": the set-up is shown, no game runs, every field is the bank's and every token on
  // the start. Refused (false) while a token moves.
  bool NewGame();
  // The set-up's start: count players (2 to 4) named as given (blanks trimmed; an empty name
  // becomes "Player" and the number), the deck shuffled, the starting money dealt.
  void StartGame(int count, const std::array<std::string, kMostPlayers>& names);

  // --- money
  void AddMoney(Money amount, int player);
  void AddToCurrent(Money amount) { AddMoney(amount, currentPlayer_); }
  // The current player pays in full, or owes the whole amount and pays nothing.
  void PayBank(Money amount);
  void PayOwner(Money amount, int field);
  // Pays each debt of the player that the cash covers in full, the bank's first.
  void SettleDebts(int player);
  // Moves one side of the books alone: a mortgage brings cash and keeps the capital, a building
  // bought costs its price in cash and half of it in capital.
  void AddCash(int player, Money amount) { players_[player].cash += amount; }
  void AddCapital(int player, Money amount) { players_[player].capital += amount; }
  // True, with " Pay debts!" and a beep, while a debt between players who are not bankrupt is open.
  bool DebtsOutstanding(Effects& effects);
  Money RentDue(int field, int player) const;

  // --- turns
  // The roll button: refused while a debt is open, a token moves or the button is hidden.
  Effects RollDice();
  // The next button: refused the same way, and while the current player must leave the jail.
  Effects NextPlayer();
  // The turn goes to the next player who is not bankrupt, with the dice cleared.
  void PassTurn();
  // The game has its winner: both turn buttons go and the message line says so.
  void EndGame(const std::string& message);
  bool gameOver() const { return gameOver_; }
  // Start the current player's token towards field; it walks there once LandOnField is called.
  void MoveTokenForward(int field);
  void MoveTokenBack(int field);
  void SendToJail();
  // One field of the token's way; the 200 for passing the start is paid on the step from the
  // start onto field 2. False once the token has reached its field, or when none moves.
  bool StepToken();
  // Ends the move: the rest of the way is walked, then the field's effects. A card that moves
  // the token starts a new move, which the window shows and ends in turn.
  Effects LandOnField();

  // --- the state the window shows and the tests read
  int fieldOwner(int f) const { return fields_[f].owner; }
  int fieldMortgaged(int f) const { return fields_[f].mortgaged; }
  int fieldBuildings(int f) const { return fields_[f].buildings; }
  int playerPos(int p) const { return players_[p].pos; }
  Money cash(int p) const { return players_[p].cash; }
  Money capital(int p) const { return players_[p].capital; }
  int jailCounter(int p) const { return players_[p].jailCounter; }
  int jailLicence(int p) const { return players_[p].jailLicence; }
  int bankrupt(int p) const { return players_[p].bankrupt; }
  const std::string& playerName(int p) const { return players_[p].name; }
  // What debtor (1 to 4) owes creditor (0 the bank, 1 to 4 a player).
  Money debt(int creditor, int debtor) const { return debts_[creditor][debtor]; }
  int currentPlayer() const { return currentPlayer_; }
  int playerCount() const { return playerCount_; }
  int rollsThisTurn() const { return rollsThisTurn_; }
  bool gameRunning() const { return gameRunning_; }
  int diceTotal() const { return diceTotal_; }
  int die(int which) const { return dice_[which]; }  // 0 or 1; 0 for a cleared die
  bool rollShown() const { return rollShown_; }
  bool nextShown() const { return nextShown_; }
  bool tokenMoving() const { return moving_; }
  int moveDirection() const { return moveDirection_; }
  // The field the moving token has reached on its way.
  int wayField() const { return wayField_; }
  const std::array<int, kCards + 1>& cardDeck() const { return cardDeck_; }
  const std::string& message() const { return message_; }

  // --- set-up of a position, for the business menu and for tests
  void setFieldOwner(int f, int owner) { fields_[f].owner = owner; }
  void setFieldMortgaged(int f, int mortgaged) { fields_[f].mortgaged = mortgaged; }
  void setFieldBuildings(int f, int buildings) { fields_[f].buildings = buildings; }
  void setCash(int p, Money cash) { players_[p].cash = players_[p].capital = cash; }
  void setJailCounter(int p, int counter) { players_[p].jailCounter = counter; }
  void setJailLicence(int p, int licence) { players_[p].jailLicence = licence; }
  void setBankrupt(int p, int bankrupt) { players_[p].bankrupt = bankrupt; }
  void setDebt(int creditor, int debtor, Money amount) { debts_[creditor][debtor] = amount; }
  void placeToken(int p, int f) { players_[p].pos = f; }
  void setCurrentPlayer(int p) { currentPlayer_ = p; }
  void setCardDeck(const std::array<int, kCards + 1>& deck) { cardDeck_ = deck; }
  void setMessage(std::string message) { message_ = std::move(message); }

 private:
  struct FieldState {
    int owner = kBank;
    int mortgaged = 0;
    int buildings = 0;
  };
  struct PlayerState {
    int pos = kStartField;
    Money cash = 0;
    Money capital = 0;
    int jailCounter = 0;
    int jailLicence = 0;
    int bankrupt = 0;
    std::string name;
  };

  void ShuffleDeck();
  void StartMove(int field, int direction);
  void Land(int f);
  void ChargeRent(int f, int p);
  void DrawCard();
  int FacilitiesOf(int owner) const;

  shell::RandomSource& random_;
  int language_ = kEnglish;
  std::array<FieldState, kFields + 1> fields_{};
  std::array<PlayerState, kMostPlayers + 1> players_{};
  std::array<std::array<Money, kMostPlayers + 1>, kMostPlayers + 1> debts_{};
  std::array<int, kCards + 1> cardDeck_{};
  std::array<int, 2> dice_{};
  std::string message_;
  int currentPlayer_ = 1;
  int playerCount_ = 2;
  int rollsThisTurn_ = 0;
  int diceTotal_ = 0;
  bool gameRunning_ = false;
  bool gameOver_ = false;
  bool rollShown_ = false;
  bool nextShown_ = false;
  // The token's move: where it set out from, the field it has reached, and whether the 200 for
  // passing the start is still due on the way (a forward move that wraps past field 40).
  bool moving_ = false;
  int moveDirection_ = 1;
  int moveStart_ = kStartField;
  int wayField_ = kStartField;
  bool passPayDue_ = false;
};

}  // namespace monopoly
