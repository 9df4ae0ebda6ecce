// The business panel and the field cards over the model. Pictures of both, in both languages,
// go to $QUENDARA_SHOT_DIR when it is set.
#include "games/race/monopoly/monopoly_business_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "games/race/monopoly/monopoly_art.h"
#include "shell/media/skinable_button.h"

namespace monopoly {
namespace {

// Drives BusinessPanel and FieldCards through a real game and menu and reads back what the widgets
// show. The tests change the model first, through BusinessMenu or directly on MonopolyGame, and
// then call Refresh to bring the widgets in line with it. Members are built in declaration order
// from the ones above them, so random, game, menu and board must stay ahead of panel and cards.
// The board itself is not shown, which is why visibility is asked relative to it with isVisibleTo.
// Field 7 belongs to player 1 and field 6 to player 2.
class BusinessViewTest : public ::testing::Test {
 protected:
  BusinessViewTest() {
    game.StartGame(2, {"Ana", "Bo", "", ""});
    game.setFieldOwner(7, 1);
    game.setFieldOwner(6, 2);
    board.resize(560, 560);
  }
  QString Shown(const QWidget* parent, const char* name) const {
    // The name must be the objectName of a QLabel somewhere below parent, since findChild gives
    // null otherwise.
    return parent->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }

  shell::RandomSource random;
  MonopolyGame game{random};
  BusinessMenu menu{game};
  QWidget board;
  BusinessPanel panel{menu, game, &board};
  FieldCards cards{menu, &board};
};

TEST_F(BusinessViewTest, TheOptionsAndOkDriveTheModel) {
  EXPECT_FALSE(panel.isVisibleTo(&board));
  menu.OpenPlayerMenu(1);
  menu.ClickFlag(7);
  panel.Refresh();
  EXPECT_TRUE(panel.isVisibleTo(&board));
  EXPECT_EQ(Shown(&panel, "Odabir_terena"), QStringLiteral("Egypt "));
  EXPECT_EQ(Shown(&panel, "Gotovina_l"), QStringLiteral(" 3500"));
  // Field 7 is already player 1's, so it can be mortgaged but not bought.
  EXPECT_FALSE(panel.option(kBuyProperty)->isEnabled());
  EXPECT_TRUE(panel.option(kMortgage)->isEnabled());

  std::vector<shell::Effects> accepted;
  QObject::connect(&panel, &BusinessPanel::Accepted, [&](const shell::Effects& e) { accepted.push_back(e); });
  panel.option(kMortgage)->click();
  EXPECT_EQ(menu.checkedOption(), kMortgage);
  // The button's signal is emitted directly, without a mouse event. Mortgaging field 7 brings 50,
  // so 3500 becomes 3550 below.
  emit panel.ok()->Click();
  EXPECT_EQ(game.fieldMortgaged(7), 1);
  EXPECT_EQ(accepted.size(), 1u);
  EXPECT_EQ(Shown(&panel, "Gotovina_l"), QStringLiteral(" 3550"));
  EXPECT_FALSE(panel.option(kMortgage)->isChecked());  // the menu opened afresh

  emit panel.ok()->Click();  // nothing checked: the menu closes
  EXPECT_FALSE(panel.isVisibleTo(&board));
}

TEST_F(BusinessViewTest, TheAmountBoxPassesOnlyWhatTheModelTakes) {
  menu.OpenPlayerMenu(1);
  menu.ClickFlag(6);
  panel.Refresh();
  panel.option(kBuyProperty)->click();
  AmountEdit* box = panel.amount();
  ASSERT_TRUE(box->isVisibleTo(&board));
  EXPECT_EQ(box->text(), QStringLiteral(" 200"));
  // Backspace leaves " 20"; then 5 and 0 are taken while a and / are dropped, which gives " 2050".
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, QStringLiteral("5a/0"));
  EXPECT_EQ(box->text(), QStringLiteral(" 2050"));
  QApplication::clipboard()->setText(QStringLiteral("123456789x1"));
  // The paste is cut to what fits: the box goes from five characters to ten, so 12345 is added and
  // the x is not reached.
  QTest::keySequence(box, QKeySequence::Paste);
  EXPECT_EQ(box->text(), QStringLiteral(" 205012345"));
  EXPECT_EQ(menu.amountBox().value(), 205012345);
}

TEST_F(BusinessViewTest, TheCardOfTheShownFieldIsTheOneVisible) {
  menu.ShowFieldInfo(7);
  cards.Refresh();
  EXPECT_TRUE(cards.country()->isVisibleTo(&board));
  EXPECT_FALSE(cards.facility()->isVisibleTo(&board) || cards.utility()->isVisibleTo(&board));
  EXPECT_EQ(Shown(cards.country(), "Grad_ID"), QStringLiteral("Egypt "));
  EXPECT_EQ(Shown(cards.country(), "Hotel_r"), QStringLiteral("  550"));
  menu.ShowFieldInfo(13);
  // The language changes after the field was chosen, so the Croatian texts below show that the
  // choice does not fix the card's language.
  game.setLanguage(kCroatian);
  cards.Refresh();
  EXPECT_TRUE(cards.utility()->isVisibleTo(&board));
  EXPECT_FALSE(cards.country()->isVisibleTo(&board));
  EXPECT_EQ(Shown(cards.utility(), "Naziv_VS"), QStringLiteral("Struja"));
  EXPECT_EQ(Shown(cards.utility(), "Label11"), QStringLiteral("Renta za struju ili vodu 20, a za oboje 100!"));
}

TEST_F(BusinessViewTest, Pictures) {
  const QByteArray dir = qgetenv("QUENDARA_SHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set QUENDARA_SHOT_DIR to save the pictures";
  game.setFieldOwner(16, 1);
  game.setFieldMortgaged(16, 1);
  game.setFieldOwner(40, kLandedBank);
  game.setJailCounter(1, 3);
  // The creditor comes first, then the debtor: player 1 owes 120 to player 2.
  game.setDebt(2, 1, 120);
  for (int language : {kEnglish, kCroatian}) {
    game.setLanguage(language);
    const QString suffix = language == kEnglish ? QStringLiteral("en") : QStringLiteral("hr");
    menu.OpenPlayerMenu(1);
    menu.ClickFlag(16);
    menu.ChooseBusiness(kBuyProperty);
    panel.Refresh();
    panel.grab().save(QStringLiteral("%1/business_menu_%2.png").arg(QString::fromLocal8Bit(dir), suffix));
    for (const auto& [field, name] : {std::pair{7, "country"}, std::pair{16, "facility"}, std::pair{13, "utility"}}) {
      menu.ShowFieldInfo(field);
      cards.Refresh();
      // The three names differ in their first letter, which is enough to pick the card.
      QFrame* card = name[0] == 'c' ? cards.country() : name[0] == 'f' ? cards.facility() : cards.utility();
      card->grab().save(QStringLiteral("%1/card_%2_%3.png").arg(QString::fromLocal8Bit(dir), QString::fromLatin1(name), suffix));
    }
  }
}

}  // namespace
}  // namespace monopoly
