// The four-player host's lobby in the card window: the list of four players over the table,
// its popup menu moving a player to another seat, and the approval, after which Continue
// shows; in both languages.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"
#include "net/card_direct_port.h"
#include "net/lobby_panel.h"
#include "support/net/lobby_ports.h"
#include "support/window_test.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

using LobbyCardPort = net_test::LobbyPort<net::CardDirectPort>;

using corvane::frmCorvane;

// Swaps the port factory that card windows draw on for one that builds the lobby test port. The
// factory outlives a single test, so the destructor puts back an empty one; otherwise windows
// opened by later tests would still get this port.
class CorvaneWindowLobbyTest : public shell_test::GameWindowTest {
 protected:
  CorvaneWindowLobbyTest() {
    cards::RegisterCardsWindows();
    net::SetCardNetPortFactory([](net::CardNetSide& side) { return std::make_unique<LobbyCardPort>(side); });
  }
  ~CorvaneWindowLobbyTest() override { net::SetCardNetPortFactory({}); }

  // The window as the game server's player 1 with other players in the lobby.
  LobbyCardPort& OpenHost(bool croatian, int others) {
    frmCorvane* w = open<frmCorvane>(QStringLiteral("Corvane Pro (Net+)"));
    EXPECT_TRUE(w);
    w->pace = 0;
    main.show();
    auto* pm = child<corvane::ctrl_ListObject>("pm");
    // Clicks the middle of the list's third row, with rows 24 pixels high: 2 * 24 + 12 = 60.
    shell_test::Click(pm, QPoint(pm->width() / 2, 2 * 24 + 12));
    // The cast holds only because the constructor's factory makes each card port a LobbyCardPort;
    // it must be installed before the window opens.
    auto& port = static_cast<LobbyCardPort&>(w->port());
    port.setChatLanguage(croatian);
    port.setPlayerName(croatian ? "Domaćin" : "Host");
    port.setGameServerState(2, true, true);
    const char* names[] = {"Ana", "Bo", "Cy"};
    // Index 0 is left to the host, so the others start at 1: with two of them Ana gets 1 and Bo 2,
    // and the fourth place stays empty.
    for (int i = 0; i < others; ++i) port.AddLobbyPlayer(i + 1, names[i]);
    child<QPushButton>("cmdStart")->click();
    port.showPanel(net::CardPanel::Seating, true);  // as the host's connection shows it
    return port;
  }
};

TEST_F(CorvaneWindowLobbyTest, TheMenuMovesAPlayerAndTheApprovalShowsContinue) {
  LobbyCardPort& port = OpenHost(false, 3);
  auto* frame = child<net::LobbyPanel>("Frame10");
  ASSERT_TRUE(frame);
  ASSERT_FALSE(frame->isHidden());
  QListWidget* list = frame->list();
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(0)->text(), "1 Host");
  shell_test::SaveShot(&main, "corvane_lobby_en.png");

  // A right press on the fourth player selects it and pops the menu up.
  const QRect fourth = list->visualItemRect(list->item(3));
  // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
  // list widget itself.
  shell_test::Click(list->viewport(), fourth.center(), Qt::RightButton);
  QMenu* menu = frame->menu();
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
  QStringList captions;
  for (QAction* item : menu->actions()) captions << (item->isSeparator() ? "-" : item->text());
  EXPECT_EQ(captions, (QStringList{"Set as first", "Set as second", "Set as third", "Set as fourth player", "-", "Disconnect"}));
  EXPECT_FALSE(menu->actions().last()->isEnabled()) << "never on the game server";
  shell_test::SaveShot(menu, "corvane_lobby_menu_en.png");
  // The second action, "Set as second", acts on the player selected by the right press. Cy and Ana
  // trade rows, and each keeps the number in front of the name, so the row gives the seat and the
  // number does not.
  menu->actions()[1]->trigger();
  menu->hide();
  EXPECT_EQ(list->item(1)->text(), "4 Cy");
  EXPECT_EQ(list->item(3)->text(), "2 Ana");

  frame->approveButton()->click();
  // No message means that the approval was accepted; the panel then gives way to Continue.
  EXPECT_TRUE(port.shown.isEmpty());
  EXPECT_TRUE(frame->isHidden());
  EXPECT_FALSE(child<QWidget>("cmdCont")->isHidden());
  EXPECT_TRUE(child<QWidget>("Label14")->isHidden());
  // The approved seats follow the order of the rows after the move: index 1, the second seat,
  // holds Cy.
  EXPECT_EQ(port.connection().SeatNames[1], "4 Cy");
}

// With two others the lobby has three of its four players, which is what makes the approval fail.
TEST_F(CorvaneWindowLobbyTest, TheLobbySpeaksCroatianAndRefusesWhileAPlayerIsMissing) {
  LobbyCardPort& port = OpenHost(true, 2);
  auto* frame = child<net::LobbyPanel>("Frame10");
  ASSERT_TRUE(frame);
  shell_test::SaveShot(&main, "corvane_lobby_hr.png");
  EXPECT_EQ(frame->menu()->actions()[3]->text(), "Postavi kao četvrtog igrača");
  // Opens the menu for row 2 without a mouse press, passing on what the port's handler returns for
  // that row; mapToGlobal turns the point in the panel into a screen position.
  frame->popUp(port.listHosts_MouseDown(2), frame->mapToGlobal(QPoint(40, 40)));
  shell_test::SaveShot(frame->menu(), "corvane_lobby_menu_hr.png");
  frame->menu()->hide();

  frame->approveButton()->click();
  // A refusal leaves exactly one message and keeps the panel open, so the host can approve again
  // later.
  EXPECT_EQ(port.shown, QStringList{"Pričekajte sve ostale igrače."});
  EXPECT_FALSE(frame->isHidden());
}

}  // namespace
