// Whole games played by players that take random legal actions: every game must end with a
// winner, and no position may leave every player without a move.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/race/monopoly/monopoly_business.h"

namespace monopoly {
namespace {

constexpr int kGames = 1000;
constexpr int kActionCap = 20000;

// What a player owes the bank and the players still in the game: while it is open, nobody rolls.
Money OpenDebt(const MonopolyGame& game, int d) {
  Money sum = game.debt(kBank, d);
  for (int c = 1; c <= game.playerCount(); ++c)
    if (!game.bankrupt(c)) sum += game.debt(c, d);
  return sum;
}

class RandomPlayer {
 public:
  RandomPlayer(std::uint32_t seed) : dice_(seed), pick_(seed * 7919u + 1), game_(dice_), menu_(game_) {
    game_.StartGame(2 + seed % 3, {});
    menu_.setClassicRules(seed % 2 == 0);
  }

  const MonopolyGame& game() const { return game_; }

  // True when the position offers at least one action that is not refused.
  bool SomeActionAccepted() const {
    MonopolyGame rolling = game_;
    const Effects rolled = rolling.RollDice();
    if (std::find(rolled.begin(), rolled.end(), shell::SoundEffect(shell::SND_ROLL)) != rolled.end()) return true;
    MonopolyGame passing = game_;
    passing.NextPlayer();
    if (passing.currentPlayer() != game_.currentPlayer()) return true;
    MonopolyGame probe = game_;
    BusinessMenu menu(probe);
    for (int p = 1; p <= probe.playerCount(); ++p) {
      if (!menu.OpenPlayerMenu(p)) continue;
      for (int n = 1; n <= kBusinessOptions; ++n)
        if (menu.optionEnabled(n)) return true;
    }
    return false;
  }

  void Act() {
    for (int d = 1; d <= game_.playerCount(); ++d)
      if (!game_.bankrupt(d) && OpenDebt(game_, d) > 0) return RaiseMoneyOrGiveUp(d);
    const int p = game_.currentPlayer();
    if (game_.nextShown() && game_.jailCounter(p) == 1) {
      if (Business(p, 0, kExitJail)) return;
      return RaiseMoneyOrGiveUp(p);
    }
    const int roll = Pick(100);
    if (roll == 0 && Pick(4) == 0) {
      Business(AnyPlayerInGame(), 0, kBankrupt);
    } else if (roll < 60) {
      game_.rollShown() ? game_.RollDice() : game_.NextPlayer();
    } else {
      const int who = AnyPlayerInGame();
      const int field = Pick(2) == 0 ? game_.playerPos(game_.currentPlayer()) : 2 + Pick(kFields - 1);
      Business(who, field, 0);
    }
    while (game_.tokenMoving()) game_.LandOnField();
  }

 private:
  int Pick(int n) { return pick_.below(n); }

  int AnyPlayerInGame() {
    std::vector<int> in;
    for (int p = 1; p <= game_.playerCount(); ++p)
      if (!game_.bankrupt(p)) in.push_back(p);
    return in[Pick(static_cast<int>(in.size()))];
  }

  // Player p chooses field f and option n (0: one of the enabled ones but bankruptcy).
  bool Business(int p, int f, int n) {
    if (!menu_.OpenPlayerMenu(p)) return false;
    if (f != 0) menu_.ClickFlag(f);
    if (n == 0) {
      std::vector<int> offered;
      for (int o = 1; o <= kBusinessOptions; ++o)
        if (o != kBankrupt && menu_.optionEnabled(o)) offered.push_back(o);
      if (offered.empty()) return false;
      n = offered[Pick(static_cast<int>(offered.size()))];
    }
    if (!menu_.optionEnabled(n)) return false;
    menu_.ChooseBusiness(n);
    if (n == kBuyProperty && menu_.amountBox().editable() && Pick(3) == 0) {
      for (int i = 0; i < 4; ++i) menu_.amountBox().Type('\b');
      menu_.amountBox().Paste(std::to_string(Pick(400)));
    }
    menu_.AcceptBusiness();
    while (game_.tokenMoving()) game_.LandOnField();
    return true;
  }

  // A debtor sells a building or mortgages a field where he can, and goes bankrupt otherwise.
  void RaiseMoneyOrGiveUp(int d) {
    for (int f = 2; f <= kFields; ++f)
      if (game_.fieldOwner(f) == d)
        for (int n : {kSellBuilding, kMortgage})
          if (Business(d, f, n)) return;
    ASSERT_TRUE(Business(d, 0, kBankrupt)) << "player " << d << " can neither pay nor give up";
  }

  shell::RandomSource dice_;
  shell::RandomSource pick_;
  MonopolyGame game_;
  BusinessMenu menu_;
};

TEST(MonopolyRandomPlay, EverySeededGameEndsWithAWinnerAndNoPositionIsStuck) {
  long long actions = 0;
  for (std::uint32_t seed = 1; seed <= kGames; ++seed) {
    RandomPlayer player(seed);
    int n = 0;
    for (; n < kActionCap && !player.game().gameOver(); ++n) {
      ASSERT_TRUE(player.SomeActionAccepted()) << "seed " << seed << " action " << n;
      player.Act();
      if (::testing::Test::HasFatalFailure()) return;
    }
    actions += n;
    ASSERT_TRUE(player.game().gameOver()) << "seed " << seed;
    EXPECT_EQ(player.game().message().rfind(" Game Over. The winner is player ", 0), 0u) << "seed " << seed;
    for (int p = 1; p <= player.game().playerCount(); ++p) {
      EXPECT_GE(player.game().cash(p), 0) << "seed " << seed;
      EXPECT_GE(player.game().capital(p), 0) << "seed " << seed;
    }
  }
  RecordProperty("actions", std::to_string(actions));
}

}  // namespace
}  // namespace monopoly
