#pragma once
// Monopoly INT's business menu: a player opens his menu from his panel, chooses a field by its
// flag, one of six kinds of business and confirms. Buying a field (from the bank while it is
// marked as landed on, or from another player at any agreed amount, 0 for a swap), lifting a
// mortgage, buying and selling buildings, mortgaging, leaving jail and going bankrupt all happen
// here. Clicking a flag also shows the field's card. The window shows this state and forwards its
// clicks; the rules of building follow the game's own or the classic rules, read at each decision.
#include <array>
#include <string>
#include <string_view>

#include "games/race/monopoly/monopoly_rules.h"

namespace monopoly {

inline constexpr int kBusinessOptions = 6;
enum Business { kNoBusiness, kBuyProperty, kBuyBuilding, kSellBuilding, kMortgage, kBankrupt, kExitJail };

// The amount of a purchase, typed by the player: digits only, at most nine of them, so no
// amount can overflow. The box shows a number with a leading blank; an empty box means 0.
class AmountBox {
 public:
  static constexpr int kMostDigits = 9;

  void Show(Money amount, bool editable);
  void Hide() { shown_ = editable_ = false; }
  // A digit, or '\b' for backspace; false when the box refuses the key.
  bool Type(char key);
  // Keeps the pasted text's leading digits, as many as still fit.
  void Paste(std::string_view text);

  bool shown() const { return shown_; }
  bool editable() const { return editable_; }
  const std::string& text() const { return text_; }
  // The number at the start of the text.
  Money value() const;

 private:
  int Digits() const;

  std::string text_;
  bool shown_ = false;
  bool editable_ = false;
};

// What the card of a field shows; every number is written with two leading blanks.
struct FieldCard {
  enum class Kind { None, Country, Facility, Utility };
  Kind kind = Kind::None;
  std::string name;
  int ownerMark = 0;     // 0 the bank, 1 to 4 a player
  int mortgageMark = 0;  // 1 when mortgaged
  // Countries: price, house, hotel; rents without buildings, for the group, 1 to 4 houses, hotel.
  std::array<std::string, 10> numbers;
};

class BusinessMenu {
 public:
  explicit BusinessMenu(MonopolyGame& game) : game_(game) {}

  // The set-up's "Classic rules" box; each decision reads it as it stands then.
  void setClassicRules(bool classic) { classic_ = classic; }
  bool classicRules() const { return classic_; }

  // The icon of a player's panel. Refused while a token moves or when no game is on.
  bool OpenPlayerMenu(int player);
  void Close() { open_ = false; }
  // A flag on the board: its card is shown, and in the open menu the field is chosen when it may be.
  Effects ClickFlag(int f);
  // A click on option n (1 to 6); a disabled option takes no click.
  void ChooseBusiness(int n);
  // The OK button.
  Effects AcceptBusiness();
  void ShowFieldInfo(int f);
  // A new game shows no card until a flag is clicked again.
  void HideCard() { cardShown_ = false; }

  bool open() const { return open_; }
  int language() const { return game_.language(); }
  int menuPlayer() const { return player_; }
  bool selectable(int f) const { return f >= 1 && f <= kFields && selectable_[f]; }
  int chosenField() const { return chosen_; }
  // The chosen field's name as the menu shows it; empty when none is chosen.
  std::string chosenText() const;
  bool optionEnabled(int n) const { return n >= 1 && n <= kBusinessOptions && enabled_[n]; }
  int checkedOption() const { return checked_; }
  const char* optionCaption(int n) const;
  std::string cashText() const;
  // What the player owes the bank and the players still in the game.
  std::string debtText() const;
  AmountBox& amountBox() { return amount_; }
  const AmountBox& amountBox() const { return amount_; }
  int infoField() const { return infoField_; }
  FieldCard card() const;
  bool cardShown() const { return cardShown_; }

 private:
  void WorkOutSelectable();
  bool Selectable(int i) const;
  void UpdateBusinessOptions();
  bool MayBuyBuilding(int k) const;
  bool MaySellBuilding(int k) const;
  bool GroupHasBuildings(int f) const;
  int PlayersInGame() const;
  bool StillOffered();
  void BuyProperty();
  void GoBankrupt(Effects& effects);
  void LeaveJail();
  // After a business: debts paid where the cash allows, the card refreshed, the menu afresh.
  void Settle();

  MonopolyGame& game_;
  bool classic_ = false;
  bool open_ = false;
  int player_ = 1;
  int chosen_ = 0;
  int checked_ = kNoBusiness;
  bool unmortgageCaption_ = false;
  std::array<bool, kFields + 1> selectable_{};
  std::array<bool, kBusinessOptions + 1> enabled_{};
  AmountBox amount_;
  int infoField_ = 0;
  bool cardShown_ = false;
};

}  // namespace monopoly
