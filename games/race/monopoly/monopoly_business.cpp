/*
 * Runs the menu in which a player trades fields, builds, mortgages, leaves jail or gives up.
 * OpenPlayerMenu fixes the player and the selectable fields, ClickFlag chooses a field,
 * ChooseBusiness ticks an option and fills the amount box, and AcceptBusiness carries it out on
 * game_. UpdateBusinessOptions lies between these steps: it works out the enabled options anew and
 * drops the tick and the amount. Since the game can move on while the menu is open, AcceptBusiness
 * checks the choice again before it changes anything, and Settle then opens the menu afresh. With
 * classic_ set, the rules look at the whole group of a field.
 */
#include "games/race/monopoly/monopoly_business.h"

#include "games/race/monopoly/monopoly_texts.h"

namespace monopoly {
namespace {

constexpr Money kJailFee = 50;

// Compares characters directly because std::isdigit is undefined for negative char values, which
// pasted text can contain.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
std::string CardNumber(Money n) { return "  " + std::to_string(n); }

// Lifting a mortgage costs 55 hundredths of the price; a mortgaged field changes hands from 5.
Money UnmortgageCost(int f) { return Money{BoardField(f).price} * 55 / 100; }
// The multiplication must come first, as 5 / 100 alone is 0 in whole numbers. Fractions are
// dropped: a price of 150 gives 7 here and 82 for lifting the mortgage.
Money MortgagedOffer(int f) { return Money{BoardField(f).price} * 5 / 100; }
Money HalfPrice(int f) { return BoardField(f).price / 2; }

// The test also sees f itself. Callers that compare building counts therefore use strict < or >,
// which f cannot meet against its own count.
template <typename Test>
bool AnyOfGroup(int f, Test test) {
  for (int g = 1; g <= kFields; ++g)
    if (fieldGroup(g) == fieldGroup(f) && test(g)) return true;
  return false;
}

// Options count from 1, so entry 0 is a filler that keeps the index equal to the option number.
constexpr std::array<Caption, kBusinessOptions + 1> kOptionCaptions{
    Caption::BuyProperty, Caption::BuyProperty, Caption::BuyBuilding, Caption::SellBuilding,
    Caption::Mortgage,    Caption::Bankrupt,    Caption::ExitJail,
};

}  // namespace

// --- the amount box

void AmountBox::Show(Money amount, bool editable) {
  text_ = NumberText(amount);
  shown_ = true;
  editable_ = editable;
}

// Counts digits rather than characters, so blanks in the text do not use up the limit in Type.
int AmountBox::Digits() const {
  int n = 0;
  for (char c : text_) n += IsDigit(c);
  return n;
}

// Returns whether the text changed. Backspace is tested before the digit limit, so a full box can
// still be shortened.
bool AmountBox::Type(char key) {
  if (!shown_ || !editable_) return false;
  if (key == '\b') {
    if (text_.empty()) return false;
    text_.pop_back();
    return true;
  }
  if (!IsDigit(key) || Digits() >= kMostDigits) return false;
  text_ += key;
  return true;
}

// Stops at the first character that is not a digit or does not fit: "12a3" adds 12. The digit test
// comes before Type so that a backspace inside pasted text cannot delete anything.
void AmountBox::Paste(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c) || !Type(c)) return;
}

// Leading blanks are skipped and reading stops at the next character that is not a digit. Empty or
// blank text gives 0, since npos is past the end and the loop does not start.
Money AmountBox::value() const {
  Money n = 0;
  std::size_t i = text_.find_first_not_of(' ');
  for (; i < text_.size() && IsDigit(text_[i]); ++i) n = n * 10 + (text_[i] - '0');
  return n;
}

// --- opening the menu and choosing a field

bool BusinessMenu::OpenPlayerMenu(int player) {
  // A refusal leaves the menu as it was, including one that is already open. Further down the
  // order matters: Selectable reads player_, and UpdateBusinessOptions reads both player_ and
  // chosen_.
  if (game_.tokenMoving() || !game_.gameRunning() || game_.gameOver()) return false;
  if (player < 1 || player > game_.playerCount()) return false;
  player_ = player;
  WorkOutSelectable();
  chosen_ = 0;
  UpdateBusinessOptions();
  open_ = true;
  return true;
}

void BusinessMenu::WorkOutSelectable() {
  selectable_ = {};
  for (int i = 2; i <= kFields; ++i) selectable_[i] = Selectable(i);
}

// Says whether the player could do business with field i. Fields the bank holds drop out unless
// their owner is kLandedBank. UpdateBusinessOptions relies on this filter, as it does not check
// the group again when it offers a purchase.
bool BusinessMenu::Selectable(int i) const {
  const int owner = game_.fieldOwner(i);
  if ((owner < 1 || owner > kMostPlayers) && owner != kLandedBank) return false;
  const bool mine = owner == player_;
  const int buildings = game_.fieldBuildings(i);
  const Money cash = game_.cash(player_);
  // Nothing can be done with such a field: with 2 houses here and 3 on a neighbour, the classic
  // rule forbids selling from this one first, and there is no cash to build.
  if (classic_ && mine && cash < houseCost(i) &&
      AnyOfGroup(i, [&](int g) { return game_.fieldBuildings(g) > buildings; }))
    return false;
  const bool mortgaged = game_.fieldMortgaged(i) != 0;
  // The one business left for an own mortgaged field is lifting the mortgage, so it must be
  // affordable.
  if (mine && mortgaged) return cash >= UnmortgageCost(i);
  if (mortgaged) return true;
  return mine || (classic_ ? !GroupHasBuildings(i) : buildings == 0);
}

// The field's card is shown even when the click is refused with a beep. A new choice also clears
// the ticked option and the amount.
Effects BusinessMenu::ClickFlag(int f) {
  ShowFieldInfo(f);
  if (open_ && selectable(f)) {
    chosen_ = f;
    UpdateBusinessOptions();
    return {};
  }
  return {shell::BeepEffect()};
}

void BusinessMenu::ShowFieldInfo(int f) {
  if (!game_.gameRunning()) return;
  infoField_ = f;
  cardShown_ = ForSale(f);
}

FieldCard BusinessMenu::card() const {
  FieldCard card;
  const int f = infoField_;
  if (!cardShown_ || !ForSale(f)) return card;
  const int owner = game_.fieldOwner(f);
  // To the reader of the card a landed field still belongs to the bank.
  card.ownerMark = owner == kLandedBank ? kBank : owner;
  card.mortgageMark = game_.fieldMortgaged(f) != 0;
  card.name = FieldName(f, game_.language());
  switch (BoardField(f).kind) {
    case FieldKind::Country: {
      card.kind = FieldCard::Kind::Country;
      card.name += " ";
      const int house = houseCost(f);
      const int rent = rentTable(0, f);
      const std::array<Money, 10> numbers{BoardField(f).price, house, 5 * house, rent, 2 * rent,
                                          rentTable(1, f), rentTable(2, f), rentTable(3, f), rentTable(4, f),
                                          rentTable(kHotel, f)};
      for (std::size_t n = 0; n < numbers.size(); ++n) card.numbers[n] = CardNumber(numbers[n]);
      break;
    }
    case FieldKind::Facility: card.kind = FieldCard::Kind::Facility; break;
    default: card.kind = FieldCard::Kind::Utility; break;
  }
  return card;
}

std::string BusinessMenu::chosenText() const { return chosen_ ? std::string(FieldName(chosen_, game_.language())) + " " : ""; }

const char* BusinessMenu::optionCaption(int n) const {
  if (n < 1 || n > kBusinessOptions) return "";
  // The same option buys a field or lifts the mortgage on an own one, so its caption follows the
  // flag set in UpdateBusinessOptions.
  const Caption caption = n == kBuyProperty && unmortgageCaption_ ? Caption::Unmortgage : kOptionCaptions[n];
  return Captioned(caption, game_.language());
}

std::string BusinessMenu::cashText() const { return NumberText(game_.cash(player_)); }

std::string BusinessMenu::debtText() const {
  // The first argument of debt is the creditor, the second the debtor. Sums owed to bankrupt
  // players are left out.
  Money sum = game_.debt(kBank, player_);
  for (int c = 1; c <= game_.playerCount(); ++c)
    if (!game_.bankrupt(c)) sum += game_.debt(c, player_);
  return NumberText(sum);
}

// --- the options

int BusinessMenu::PlayersInGame() const {
  int n = 0;
  for (int p = 1; p <= game_.playerCount(); ++p) n += !game_.bankrupt(p);
  return n;
}

bool BusinessMenu::GroupHasBuildings(int f) const {
  return AnyOfGroup(f, [&](int g) { return game_.fieldBuildings(g) > 0; });
}

// Starts from everything off, so an early return leaves the remaining options disabled. Going
// bankrupt and leaving jail need no chosen field and are settled before the test for one.
void BusinessMenu::UpdateBusinessOptions() {
  enabled_ = {};
  checked_ = kNoBusiness;
  unmortgageCaption_ = false;
  amount_.Hide();
  if (game_.bankrupt(player_) || PlayersInGame() < 2) return;
  enabled_[kBankrupt] = true;
  enabled_[kExitJail] = game_.jailCounter(player_) > 0 &&
                        (game_.jailLicence(player_) != 0 || game_.cash(player_) >= kJailFee);
  const int k = chosen_;
  if (k == 0) return;
  const bool mine = game_.fieldOwner(k) == player_;
  const bool mortgaged = game_.fieldMortgaged(k) != 0;
  const int buildings = game_.fieldBuildings(k);
  unmortgageCaption_ = mine && mortgaged;
  // Covers a purchase from someone else as well as an own mortgaged field, where buying means
  // lifting the mortgage.
  enabled_[kBuyProperty] = (buildings == 0 && !mine) || mortgaged;
  enabled_[kBuyBuilding] = MayBuyBuilding(k);
  enabled_[kSellBuilding] = MaySellBuilding(k);
  enabled_[kMortgage] = mine && buildings == 0 && !mortgaged && !(classic_ && GroupHasBuildings(k));
}

// The classic rule wants the whole group owned, free of mortgages and built evenly: with 1, 1 and
// 0 houses only the third field may get the next one. Otherwise it is enough that no field of the
// group has kBank as owner and that this one is not mortgaged.
bool BusinessMenu::MayBuyBuilding(int k) const {
  if (game_.fieldOwner(k) != player_ || BoardField(k).kind != FieldKind::Country) return false;
  const int buildings = game_.fieldBuildings(k);
  if (buildings >= kHotel || game_.cash(player_) < houseCost(k)) return false;
  if (classic_)
    return !AnyOfGroup(k, [&](int g) {
      return game_.fieldOwner(g) != player_ || game_.fieldBuildings(g) < buildings || game_.fieldMortgaged(g) != 0;
    });
  return !AnyOfGroup(k, [&](int g) { return game_.fieldOwner(g) == kBank; }) && game_.fieldMortgaged(k) == 0;
}

bool BusinessMenu::MaySellBuilding(int k) const {
  if (game_.fieldOwner(k) != player_ || game_.fieldBuildings(k) == 0) return false;
  const int buildings = game_.fieldBuildings(k);
  // Houses come off evenly in the classic game: with 3, 2 and 2 only the field with 3 may sell.
  return !classic_ || !AnyOfGroup(k, [&](int g) { return game_.fieldBuildings(g) > buildings; });
}

void BusinessMenu::ChooseBusiness(int n) {
  if (!open_ || !optionEnabled(n)) return;
  checked_ = n;
  amount_.Hide();
  const int k = chosen_;
  if (n != kBuyProperty || k == 0) return;
  const bool mortgaged = game_.fieldMortgaged(k) != 0;
  // Lifting a mortgage has a fixed cost, so the box is locked. For a purchase the amount is a
  // suggestion that the player may overwrite.
  if (mortgaged && game_.fieldOwner(k) == player_)
    amount_.Show(UnmortgageCost(k), false);
  else
    amount_.Show(mortgaged ? MortgagedOffer(k) : BoardField(k).price, true);
}

Effects BusinessMenu::AcceptBusiness() {
  Effects effects;
  if (!open_) return effects;
  // Business waits for a moving token: its landing belongs to the player who rolled.
  if (game_.tokenMoving() || !StillOffered()) return {shell::BeepEffect()};
  const int k = chosen_;
  switch (checked_) {
    // Accepting with nothing ticked simply closes the menu. Like bankruptcy below, it returns
    // early, because Settle would open the menu again.
    case kNoBusiness: open_ = false; return effects;
    case kBankrupt: GoBankrupt(effects); return effects;
    case kExitJail: LeaveJail(); break;
    case kMortgage:
      game_.setFieldMortgaged(k, 1);
      game_.AddCash(player_, HalfPrice(k));
      break;
    case kSellBuilding:
      game_.setFieldBuildings(k, game_.fieldBuildings(k) - 1);
      game_.AddCash(player_, houseCost(k) / 2);
      break;
    case kBuyBuilding:
      game_.setFieldBuildings(k, game_.fieldBuildings(k) + 1);
      game_.AddCash(player_, -houseCost(k));
      // A building sells back at half its cost, so buying one for 100 lowers the capital by 50.
      game_.AddCapital(player_, -(houseCost(k) / 2));
      break;
    case kBuyProperty:
      // An offer above the player's cash is refused before anything changes, and the menu keeps
      // its choice.
      if (amount_.value() > game_.cash(player_)) return {shell::BeepEffect()};
      BuyProperty();
      break;
  }
  Settle();
  return effects;
}

// The turn goes on while a menu is open: a roll can take cash away or give a landed field back to
// the bank, so the choice is checked again against the position as it stands now.
bool BusinessMenu::StillOffered() {
  const int n = checked_;
  if (n == kNoBusiness) return true;
  if (chosen_ != 0 && !Selectable(chosen_)) return false;
  // UpdateBusinessOptions clears the tick and hides the amount, so both are saved and put back;
  // otherwise the player's typed offer would be lost.
  const AmountBox amount = amount_;
  UpdateBusinessOptions();
  checked_ = n;
  amount_ = amount;
  return enabled_[n];
}

// Money and capital are booked apart, with an unmortgaged field counting half its price as
// capital. For a field priced 200 and bought from another player at 250, the seller gets 250 and
// loses 100 of capital, and the buyer pays 250 and gains 100.
void BusinessMenu::BuyProperty() {
  const int k = chosen_;
  const Money amount = amount_.value();
  const int owner = game_.fieldOwner(k);
  if (owner >= 1 && owner <= kMostPlayers && owner != player_) {
    game_.AddMoney(amount, owner);
    if (game_.fieldMortgaged(k) == 0) game_.AddCapital(owner, -HalfPrice(k));
    // The seller's new money goes towards the seller's own debts at once.
    game_.SettleDebts(owner);
  } else if (owner == player_) {
    // Must come before the mortgage test below, so that the field counts towards the capital
    // again. A mortgaged field bought from another player stays mortgaged and adds none.
    game_.setFieldMortgaged(k, 0);
  }
  game_.AddMoney(-amount, player_);
  if (game_.fieldMortgaged(k) == 0) game_.AddCapital(player_, HalfPrice(k));
  game_.setFieldOwner(k, player_);
}

void BusinessMenu::LeaveJail() {
  const int p = player_;
  // The current player with the counter at 1 goes on at once by the dice already thrown, so the
  // menu closes first. Fields count from 1, hence the - 1 and + 1 round the remainder: from 11
  // with a 7 the target is 17 % 40 + 1 = 18.
  if (p == game_.currentPlayer() && game_.jailCounter(p) == 1) {
    open_ = false;
    game_.setMessage({});
    game_.MoveTokenForward((game_.playerPos(p) + game_.diceTotal() - 1) % kFields + 1);
  }
  // A licence is used up before any money is taken.
  if (game_.jailLicence(p) != 0)
    game_.setJailLicence(p, 0);
  else
    game_.AddMoney(-kJailFee, p);
  game_.setJailCounter(p, 0);
}

void BusinessMenu::GoBankrupt(Effects& effects) {
  const int p = player_;
  game_.setBankrupt(p, 1);
  // Starts at 0 so that the debt to the bank is wiped too. Creditors who still hold capital are
  // credited the full debt, whatever cash the bankrupt player has left.
  for (int c = 0; c <= game_.playerCount(); ++c) {
    const Money owed = game_.debt(c, p);
    if (c != kBank && c != p && game_.capital(c) > 0) game_.AddMoney(owed, c);
    game_.setDebt(c, p, 0);
  }
  game_.setCash(p, 0);
  for (int f = 1; f <= kFields; ++f) {
    if (game_.fieldOwner(f) != p) continue;
    // Fields go back bare and free of mortgage to kBank, so they cannot be chosen in the menu
    // under that owner.
    game_.setFieldOwner(f, kBank);
    game_.setFieldBuildings(f, 0);
    game_.setFieldMortgaged(f, 0);
  }
  if (game_.currentPlayer() == p) game_.PassTurn();
  open_ = false;

  // The game ends with one player left holding capital, or, should every other player's capital
  // have run out too, with the one player still in it.
  int withCapital = 0, winner = 0, last = 0;
  for (int q = 1; q <= game_.playerCount(); ++q) {
    if (game_.capital(q) > 0) {
      ++withCapital;
      winner = q;
    }
    if (!game_.bankrupt(q)) last = q;
  }
  // With several players holding capital, winner is just the last one found, so it counts only
  // when withCapital is exactly 1. A value of 0 means the game goes on.
  if (withCapital != 1) winner = PlayersInGame() == 1 ? last : 0;
  if (winner == 0) return;
  game_.EndGame(GameOverMessage(game_.language(), game_.playerName(winner)));
  effects.push_back(shell::SoundEffect(shell::SND_OVER));
}

// Cash from a sale or mortgage pays debts first, then the card and the menu are rebuilt from the
// new position with no field chosen. If leaving jail has set the token moving, the menu stays
// closed.
void BusinessMenu::Settle() {
  game_.SettleDebts(player_);
  ShowFieldInfo(infoField_);
  if (!game_.tokenMoving()) OpenPlayerMenu(player_);
}

}  // namespace monopoly
