/*
 * Checks prices and payments as plain arithmetic on a Purse, with no board involved, and then the
 * texts and names shown or stored with them. A purchase takes the current price from the cash and
 * raises the price of that helper alone. Going a level down changes level, cash and helper prices
 * together, or nothing if it is refused.
 */
#include "games/tiles/drop/drop_money.h"

#include <gtest/gtest.h>

#include "games/tiles/common/money_text.h"
#include "games/tiles/drop/drop_texts.h"

namespace drop {
namespace {

TEST(DropMoney, CumulativeHelpersGrowByTheLevel) {
  Purse p;
  p.cash = 100;
  p.level = 3;
  // The first bomb is free, then it costs the level, twice the level, ...
  for (int expected : {0, 3, 6, 9}) {
    EXPECT_EQ(p.price(Helper::Bomb), expected);
    ASSERT_TRUE(p.buy(Helper::Bomb));
  }
  // The four purchases take 18$ and leave 82$.
  EXPECT_EQ(p.cash, 100 - 0 - 3 - 6 - 9);
  EXPECT_EQ(p.price(Helper::HorizontalLadder), 0) << "each helper has its own price";
  EXPECT_EQ(p.price(Helper::VerticalLadder), 0);
}

TEST(DropMoney, HeartDoublesUpTo2560) {
  Purse p;
  p.cash = 100000;
  std::vector<int> seen;
  // 5 doubled nine times is 2560, so the tenth heart is the first at the cap and two more show
  // that it holds. Together they cost 10235$, well within the cash.
  for (int i = 0; i < 12; ++i) {
    seen.push_back(p.price(Helper::Heart));
    ASSERT_TRUE(p.buy(Helper::Heart));
  }
  EXPECT_EQ(seen, (std::vector<int>{5, 10, 20, 40, 80, 160, 320, 640, 1280, 2560, 2560, 2560}));
}

TEST(DropMoney, ShortCashBuysNothing) {
  Purse p;
  p.cash = 4;
  EXPECT_FALSE(p.buy(Helper::Heart));
  EXPECT_EQ(p.cash, 4);
  // A refused purchase must not raise the price either.
  EXPECT_EQ(p.price(Helper::Heart), 5);
  p.cash = 5;
  EXPECT_TRUE(p.buy(Helper::Heart)) << "a price equal to the cash is affordable";
  EXPECT_EQ(p.cash, 0);
  EXPECT_FALSE(p.buy(Helper::None));
}

TEST(DropMoney, TurnsAndRandomImagesCostEightMoreTheSkill) {
  const struct {
    Skill skill;
    int price;
  } cases[] = {{Skill::Easy, 8}, {Skill::Medium, 10}, {Skill::Hard, 12}};
  for (const auto& t : cases) {
    Purse p;
    // One dollar short first, then the exact price: 8 plus 0, 2 or 4 for the skill.
    p.cash = t.price - 1;
    EXPECT_FALSE(p.payUpperHelper(t.skill));
    EXPECT_EQ(p.cash, t.price - 1);
    p.cash = t.price;
    EXPECT_TRUE(p.payUpperHelper(t.skill));
    EXPECT_EQ(p.cash, 0);
  }
}

TEST(DropMoney, LevelDownArithmetic) {
  const struct {
    const char* name;
    // In the first case 25 / 2 is cut to 12 and the bomb goes from 7 to 7 + 3 = 10, using the
    // level after the step down. The refused cases expect every value unchanged.
    int level, cash, bomb, heart;
    bool done;
    int newLevel, newCash, newBomb, newHeart;
  } cases[] = {
      {"halves the cash, the bomb grows by the new level", 4, 25, 7, 5, true, 3, 12, 10, 10},
      {"a single dollar goes to nothing", 2, 1, 0, 5, true, 1, 0, 1, 10},
      {"the heart stays at its cap", 5, 10, 0, 2560, true, 4, 5, 4, 2560},
      {"refused at level 1", 1, 50, 0, 5, false, 1, 50, 0, 5},
      {"refused without a dollar", 3, 0, 0, 5, false, 3, 0, 0, 5},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    Purse p;
    p.level = t.level;
    p.cash = t.cash;
    // The first entry belongs to none of the four helpers checked below; the heart is the last.
    p.prices = {0, t.bomb, t.bomb, t.bomb, t.heart};
    EXPECT_EQ(p.levelDown(), t.done);
    EXPECT_EQ(p.level, t.newLevel);
    EXPECT_EQ(p.cash, t.newCash);
    EXPECT_EQ(p.price(Helper::Bomb), t.newBomb);
    EXPECT_EQ(p.price(Helper::HorizontalLadder), t.newBomb);
    EXPECT_EQ(p.price(Helper::VerticalLadder), t.newBomb);
    EXPECT_EQ(p.price(Helper::Heart), t.newHeart);
  }
}

TEST(DropTexts, LabelsAndKeys) {
  EXPECT_EQ(LevelText(12, Skill::Hard), " 12 H");
  EXPECT_EQ(LevelText(1, Skill::Medium), " 1 M");
  // Amounts from zero up have a space where the minus sign would stand, so the widths match.
  EXPECT_EQ(tiles::MoneyText(0), " 0$");
  EXPECT_EQ(tiles::MoneyText(5), " 5$");
  EXPECT_EQ(tiles::MoneyText(-3), "-3$");
  EXPECT_EQ(BestText(7), "7");
  EXPECT_EQ(BestLevelKey(Skill::Easy), "Hisc0");
  EXPECT_EQ(BestLevelKey(Skill::Medium), "Hisc1");
  EXPECT_EQ(BestLevelKey(Skill::Hard), "Hisc2");
  // Names are matched without regard to case, and an unknown one falls back to Tandry.
  EXPECT_EQ(TitleFromName("VOSSEL"), Title::Vossel);
  EXPECT_EQ(TitleFromName("Gallendo"), Title::Gallendo);
  EXPECT_EQ(TitleFromName("pasqua"), Title::Pasqua);
  EXPECT_EQ(TitleFromName("Something else"), Title::Tandry);
  EXPECT_EQ(TitleName(Title::Pasqua), "Pasqua");
}

}  // namespace
}  // namespace drop
