/*
 * Keeps the state of a game and runs its turns. RollDice throws and starts a move, StepToken walks
 * the token one field at a time, LandOnField ends the move and applies the field, and NextPlayer
 * hands over the turn. Landing can itself start a move, to jail or by a card, so the caller must
 * step and land again while one is under way. A charge the current player cannot meet becomes a
 * debt in debts_[creditor][debtor], and open debts hold up both the next roll and the change of
 * player.
 */
#include "games/race/monopoly/monopoly_rules.h"

#include "games/race/monopoly/monopoly_texts.h"

namespace monopoly {
namespace {

using shell::BeepEffect;
using shell::SoundEffect;

// FacilitiesOf counts over this list, so it must agree with the fields the board table calls
// facilities.
constexpr std::array<int, 4> kFacilityFields{6, 16, 26, 36};
constexpr int kCurrentField = 13;
constexpr int kWaterField = 29;

// Fields count from 1, so the sum is done from 0 and shifted back. Adding kFields keeps it from
// going negative: with 40 fields, one step back from 1 gives 39 % 40 + 1 = 40.
int NextOnBoard(int f, int direction) { return (f - 1 + direction + kFields) % kFields + 1; }

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

MonopolyGame::MonopolyGame(shell::RandomSource& random) : random_(random) { NewGame(); }

// Clears the board and the turn but leaves cash, names and debts to StartGame. Refused while a
// token is moving.
bool MonopolyGame::NewGame() {
  if (moving_) return false;
  gameRunning_ = gameOver_ = false;
  rollShown_ = nextShown_ = false;
  message_.clear();
  dice_ = {};
  currentPlayer_ = 1;
  for (auto& player : players_) player.pos = kStartField;
  for (int f = 1; f <= kFields; ++f) fields_[f] = ForSale(f) ? FieldState{} : FieldState{kNotForSale, kNotForSale, 0};
  return true;
}

// The count is forced into 2 to kMostPlayers. Owners and mortgages stay as they are, so a fresh
// board needs NewGame first.
void MonopolyGame::StartGame(int count, const std::array<std::string, kMostPlayers>& names) {
  playerCount_ = count < 2 ? 2 : count > kMostPlayers ? kMostPlayers : count;
  ShuffleDeck();
  rollsThisTurn_ = 0;
  moving_ = passPayDue_ = false;
  dice_ = {};
  debts_ = {};
  // More players start with less each: 3500 for two, 3000 for three, 2500 for four.
  const Money start = 4500 - 500 * playerCount_;
  for (int p = 1; p <= kMostPlayers; ++p) {
    PlayerState& player = players_[p];
    player.cash = player.capital = start;
    player.jailCounter = player.jailLicence = player.bankrupt = 0;
    player.name = Trimmed(names[p - 1]);
    // A name of nothing but blanks is empty after trimming and gets this default.
    if (player.name.empty()) player.name = "Player " + std::to_string(p);
  }
  for (int f = 1; f <= kFields; ++f) fields_[f].buildings = 0;
  message_ = Said(Says::RollToStart, language_);
  gameRunning_ = true;
  gameOver_ = false;
  rollShown_ = true;
  nextShown_ = false;
}

// Card i goes to a random slot, or the first free one after it.
void MonopolyGame::ShuffleDeck() {
  cardDeck_ = {};
  for (int i = 1; i <= kCards; ++i) {
    int a = random_.below(kCards) + 1;
    while (cardDeck_[a] != 0) a = a % kCards + 1;
    // A zero marks a free slot. Only i - 1 slots are taken at this point, so the search for a free
    // one must end.
    cardDeck_[a] = i;
  }
}

// Cash and capital move together here; a negative amount takes from both.
void MonopolyGame::AddMoney(Money amount, int player) {
  players_[player].cash += amount;
  players_[player].capital += amount;
}

// All or nothing: a player with 150 who is charged 200 keeps his 150 and owes the full 200.
void MonopolyGame::PayBank(Money amount) {
  if (cash(currentPlayer_) >= amount)
    AddToCurrent(-amount);
  else
    debts_[kBank][currentPlayer_] += amount;
}

void MonopolyGame::PayOwner(Money amount, int field) {
  const int owner = fieldOwner(field);
  if (cash(currentPlayer_) >= amount) {
    AddToCurrent(-amount);
    AddMoney(amount, owner);
  } else {
    // The owner receives nothing yet; SettleDebts passes the money on once the debtor can pay.
    debts_[owner][currentPlayer_] += amount;
  }
}

// Pays each debt in full or not at all, the bank's first. A debt too large is skipped and later
// ones are still tried: with 100 in cash, 150 owed to the bank and 80 to player 2, player 2 is
// paid and 20 remains.
void MonopolyGame::SettleDebts(int player) {
  for (int c = 0; c <= playerCount_; ++c) {
    Money& owed = debts_[c][player];
    if (owed <= 0 || owed > cash(player)) continue;
    AddMoney(-owed, player);
    // A bankrupt creditor has no capital left to receive it.
    if (c != kBank && capital(c) > 0) AddMoney(owed, c);
    owed = 0;
    message_.clear();
  }
}

// Looks at the debts of all players, not just the current one, leaving out those of or to a
// bankrupt player. It is more than a question: when it finds a debt it also sets the message and
// adds a beep.
bool MonopolyGame::DebtsOutstanding(Effects& effects) {
  Money sum = 0;
  for (int d = 1; d <= playerCount_; ++d)
    for (int c = 0; c <= playerCount_; ++c)
      if (!bankrupt(d) && (c == kBank || !bankrupt(c))) sum += debts_[c][d];
  if (sum <= 0) return false;
  message_ = Said(Says::PayDebts, language_);
  effects.push_back(BeepEffect());
  return true;
}

int MonopolyGame::FacilitiesOf(int owner) const {
  int n = 0;
  // The comparison adds 1 or 0. Mortgaged facilities count as well.
  for (int f : kFacilityFields) n += fieldOwner(f) == owner;
  return n;
}

Money MonopolyGame::RentDue(int field, int player) const {
  const int owner = fieldOwner(field);
  if (fieldMortgaged(field) != 0 || owner < 1 || owner > kMostPlayers || owner == player) return 0;
  switch (BoardField(field).kind) {
    case FieldKind::Country: {
      const int buildings = fieldBuildings(field);
      if (buildings > 0) return rentTable(buildings, field);
      // A group is looked for within its block of five fields: field 14 gives 13 / 5 * 5 + 1 = 11,
      // so 11 to 15 are checked. Without buildings, owning the whole group doubles the rent.
      const int blockStart = (field - 1) / 5 * 5 + 1;
      bool wholeGroup = true;
      for (int f = blockStart; f < blockStart + 5; ++f)
        if (fieldGroup(f) == fieldGroup(field) && fieldOwner(f) != owner) wholeGroup = false;
      return rentTable(0, field) * (wholeGroup ? 2 : 1);
    }
    // Doubles with each facility: 25, 50, 100, 200. The owner has at least this one, so the shift
    // is not negative.
    case FieldKind::Facility: return Money{25} << (FacilitiesOf(owner) - 1);
    case FieldKind::Utility: return fieldOwner(kCurrentField) == fieldOwner(kWaterField) ? 100 : 20;
    default: return 0;
  }
}

Effects MonopolyGame::RollDice() {
  Effects effects;
  // The debt check stands last, so its beep and message come only when the roll would otherwise be
  // allowed.
  if (!gameRunning_ || moving_ || !rollShown_ || DebtsOutstanding(effects)) return effects;
  const int p = currentPlayer_;
  message_.clear();
  // The offer to buy from the bank lasts until the next roll, which turns the landed-on mark back
  // into plain bank ownership.
  for (auto& field : fields_)
    if (field.owner == kLandedBank) field.owner = kBank;
  dice_[0] = random_.below(6) + 1;
  dice_[1] = random_.below(6) + 1;
  diceTotal_ = dice_[0] + dice_[1];
  effects.push_back(SoundEffect(shell::SND_ROLL));
  const bool isDouble = dice_[0] == dice_[1];
  ++rollsThisTurn_;
  PlayerState& player = players_[p];
  // Jail starts the counter at 4, and each roll lowers it, down to 1 after the third. It stops
  // there, and NextPlayer then refuses to go on until the player has left jail.
  if (player.jailCounter > 1) --player.jailCounter;
  // A double leaves the roll open for another throw, but the third roll of a turn closes it in any
  // case.
  if (!isDouble || rollsThisTurn_ >= 3) {
    rollShown_ = false;
    nextShown_ = true;
  }
  if (player.jailCounter > 0) {
    if (!isDouble) return effects;
    player.jailCounter = 0;
  }
  if (isDouble && rollsThisTurn_ >= 3) {
    SendToJail();
    message_ = Said(Says::ThreeDoubles, language_);
    return effects;
  }
  // Wraps past the last field: from 38 a roll of 5 gives 42 % 40 + 1 = 3.
  MoveTokenForward((player.pos + diceTotal_ - 1) % kFields + 1);
  return effects;
}

Effects MonopolyGame::NextPlayer() {
  Effects effects;
  if (!gameRunning_ || moving_ || !nextShown_ || DebtsOutstanding(effects)) return effects;
  const PlayerState& player = players_[currentPlayer_];
  if (player.jailCounter == 1 && !player.bankrupt) {
    message_ = LeaveJailFirstMessage(language_, player.name);
    effects.push_back(BeepEffect());
    return effects;
  }
  message_.clear();
  PassTurn();
  return effects;
}

void MonopolyGame::PassTurn() {
  // The bounded count ends the search even if every player is bankrupt.
  for (int tries = 0; tries < playerCount_; ++tries) {
    currentPlayer_ = currentPlayer_ % playerCount_ + 1;
    if (!bankrupt(currentPlayer_)) break;
  }
  dice_ = {};
  rollShown_ = true;
  nextShown_ = false;
  rollsThisTurn_ = 0;
}

void MonopolyGame::EndGame(const std::string& message) {
  gameOver_ = true;
  // With both shown flags off, RollDice and NextPlayer do nothing more.
  rollShown_ = nextShown_ = false;
  message_ = message;
}

// The player's position becomes the goal at once, while wayField_ still has to travel there from
// the old field.
void MonopolyGame::StartMove(int field, int direction) {
  PlayerState& player = players_[currentPlayer_];
  moveStart_ = wayField_ = player.pos;
  player.pos = field;
  moveDirection_ = direction;
  // Any forward move that wraps past field 40, a roll's or a card's, earns the 200 on the way;
  // one that stops on the start is paid on landing instead.
  passPayDue_ = direction > 0 && field < moveStart_ && field != kStartField;
  moving_ = true;
}

void MonopolyGame::MoveTokenForward(int field) { StartMove(field, +1); }
void MonopolyGame::MoveTokenBack(int field) { StartMove(field, -1); }

// Going backwards means no pay for passing the start, whichever field he comes from.
void MonopolyGame::SendToJail() {
  players_[currentPlayer_].jailCounter = 4;
  MoveTokenBack(kJailField);
}

bool MonopolyGame::StepToken() {
  if (!moving_ || wayField_ == playerPos(currentPlayer_)) return false;
  const int next = NextOnBoard(wayField_, moveDirection_);
  // Passing counts when the token steps off the start, not when it reaches it. A token that began
  // its move there is left out.
  if (moveDirection_ > 0 && wayField_ == kStartField && next == 2 && moveStart_ != kStartField) {
    message_ = Said(Says::PassedStart, language_);
    if (passPayDue_) {
      AddToCurrent(kPassStartPay);
      passPayDue_ = false;
    }
  }
  wayField_ = next;
  return wayField_ != playerPos(currentPlayer_);
}

Effects MonopolyGame::LandOnField() {
  Effects effects;
  if (!moving_) return effects;
  // Walks any steps still left, so landing early does not lose the pay for passing the start.
  while (StepToken()) {
  }
  // Must be cleared before Land, which may start a new move; clearing it afterwards would cancel
  // that move.
  moving_ = false;
  const int f = playerPos(currentPlayer_);
  Land(f);
  if (fieldOwner(f) == kBank) setFieldOwner(f, kLandedBank);
  effects.push_back(SoundEffect(shell::SND_CLICK));
  return effects;
}

void MonopolyGame::Land(int f) {
  const int p = currentPlayer_;
  switch (BoardField(f).kind) {
    case FieldKind::Start:
      AddToCurrent(kPassStartPay);
      message_ = Said(Says::PassedStart, language_);
      break;
    case FieldKind::Card:
      DrawCard();
      SettleDebts(p);
      break;
    case FieldKind::GoToJail:
      SendToJail();
      message_ = Said(Says::Policeman, language_);
      break;
    case FieldKind::PropertyTax:
      PayBank(200);
      message_ = Said(Says::PropertyTax, language_);
      break;
    case FieldKind::LuxuryTax:
      PayBank(100);
      message_ = Said(Says::LuxuryTax, language_);
      break;
    case FieldKind::Country:
    case FieldKind::Facility:
    case FieldKind::Utility: ChargeRent(f, p); break;
    case FieldKind::Jail:
    case FieldKind::Parking: break;
  }
}

void MonopolyGame::ChargeRent(int f, int p) {
  const int owner = fieldOwner(f);
  const Money rent = RentDue(f, p);
  // No rent leaves the message as it was. Past this point the owner is a player other than p, so
  // his name can be looked up.
  if (rent <= 0) return;
  PayOwner(rent, f);
  const std::string& name = playerName(owner);
  switch (BoardField(f).kind) {
    case FieldKind::Country: message_ = RentMessage(language_, rent, name); break;
    case FieldKind::Facility: message_ = FacilityMessage(language_, rent, FacilitiesOf(owner), name); break;
    default: message_ = UtilityMessage(language_, rent, name); break;
  }
}

void MonopolyGame::DrawCard() {
  const int card = cardDeck_[1];
  const CardRow& row = DeckCard(card);
  PlayerState& player = players_[currentPlayer_];
  message_ = row.text[language_];
  switch (row.action) {
    case CardAction::Get: AddToCurrent(row.value); break;
    case CardAction::Pay: PayBank(row.value); break;
    case CardAction::PayPerBuilding: {
      Money sum = 0;
      // A house costs 25 and a hotel 100, so three houses on one field and a hotel on another come
      // to 175.
      for (int f = 1; f <= kFields; ++f)
        if (fieldOwner(f) == currentPlayer_ && fieldBuildings(f) > 0)
          sum += fieldBuildings(f) == kHotel ? 100 : 25 * fieldBuildings(f);
      PayBank(sum);
      break;
    }
    case CardAction::MoveBackTo: MoveTokenBack(row.value); break;
    case CardAction::MoveForwardTo: MoveTokenForward(row.value); break;
    // Wraps backwards past the start: three steps back from field 2 give (2 + 40 - 3 - 1) % 40 + 1
    // = 39.
    case CardAction::StepsBack: MoveTokenBack((player.pos + kFields - row.value - 1) % kFields + 1); break;
    case CardAction::JailLicence: player.jailLicence = 1; break;
    case CardAction::GoToJail: SendToJail(); break;
  }
  // The drawn card goes to the bottom of the deck.
  for (int i = 1; i < kCards; ++i) cardDeck_[i] = cardDeck_[i + 1];
  cardDeck_[kCards] = card;
}

}  // namespace monopoly
