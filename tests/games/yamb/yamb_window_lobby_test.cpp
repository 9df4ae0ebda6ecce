// The Yamb window's lobby panels: the host's list of five players on the game server beside
// the table, the waiting panel until the others are there, a client's wait for the host, and
// the host's start, after which the players' frame and seat 0's Roll button show; in both
// languages.
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb_windows.h"
#include "net/lobby_panel.h"
#include "net/yamb_direct_port.h"
#include "net/yamb_lobby_panels.h"
#include "support/net/lobby_ports.h"
#include "support/window_test.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

using LobbyYambPort = net_test::LobbyPort<net::YambDirectPort>;

using yamb::frmYamb;

// Takes the Yamb window through its lobby as host and as client. A port factory gives each window
// a LobbyYambPort, which the tests drive directly in place of a real server: they set the server
// state, add players and ask for the lobby texts. The panels follow that state, from waiting to
// the host's list, and the approve button either starts the game or shows a message.
class YambWindowLobbyTest : public shell_test::GameWindowTest {
 protected:
  YambWindowLobbyTest() {
    yamb::RegisterYambWindows();
    // Must be set before a window opens: OpenOnServer casts the window's port to LobbyYambPort
    // without a check.
    net::SetYambNetPortFactory([](net::YambNetSide& side) { return std::make_unique<LobbyYambPort>(side); });
  }
  // The factory outlives the fixture, so it is emptied here to keep later tests from getting this
  // port.
  ~YambWindowLobbyTest() override { net::SetYambNetPortFactory({}); }

  // The window on the game server, as its player 1 or a later one, for a game of five.
  LobbyYambPort& OpenOnServer(bool host, bool croatian) {
    main.show();
    window = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
    // The function returns a reference, and a GoogleTest ASSERT needs a void function, so only an
    // EXPECT can stand here.
    EXPECT_TRUE(window);
    window->lang(croatian ? 1 : 0);
    // Choice 4 is a game of five players, counted from 0.
    window->brig_Click(4);
    auto& port = static_cast<LobbyYambPort&>(window->port());
    port.setPlayerName(croatian ? "Domaćin" : "Host");
    // The second flag stays false until the other players are there; tests set it to true later.
    // The third says whether this program is the host.
    port.setGameServerState(true, false, host);
    port.setServerPlayerNumber(host ? 1 : 3);
    window->turns().networkPlay = true;  // as choosing a game-server game sets it
    port.ShowGameServerPanel();
    return port;
  }

  frmYamb* window = nullptr;
};

TEST_F(YambWindowLobbyTest, TheHostWaitsListsFivePlayersAndStarts) {
  LobbyYambPort& port = OpenOnServer(true, false);
  auto* waiting = child<net::YambWaitingPicture>("Picture8");
  ASSERT_TRUE(waiting);
  EXPECT_FALSE(waiting->isHidden());
  EXPECT_EQ(window->size(), frmYamb::kNetSize);
  shell_test::SaveShot(&main, "yamb_waiting_en.png");

  // The others come: the lobby panel in place of the waiting one.
  const char* players[] = {"HAna", "HBo", "CCy", "HDee"};
  // The host already holds row 0, so the others take rows 1 to 4 and Cy ends up in row 3.
  for (int i = 0; i < 4; ++i) port.AddLobbyPlayer(i + 1, players[i]);
  port.setGameServerState(true, true, true);
  port.ShowLobbyTexts();
  auto* picture = child<net::YambLobbyPicture>("Picture5");
  ASSERT_TRUE(picture);
  EXPECT_FALSE(picture->isHidden());
  EXPECT_TRUE(waiting->isHidden());
  net::LobbyPanel* frame = picture->lobby();
  EXPECT_FALSE(frame->isHidden());
  ASSERT_EQ(frame->list()->count(), 5);
  EXPECT_EQ(frame->list()->item(0)->text(), "1 HHost");
  EXPECT_EQ(port.lobbyText(), "You have defined 5 players in options on Game Server.");
  frame->list()->item(3)->setSelected(true);
  shell_test::SaveShot(&main, "yamb_lobby_en.png");
  frame->popUp(port.listHosts_MouseDown(2), frame->mapToGlobal(QPoint(20, 60)));
  shell_test::SaveShot(frame->menu(), "yamb_lobby_menu_en.png");
  EXPECT_EQ(frame->menu()->actions()[4]->text(), "Set as fifth");
  // The first menu entry makes the selected player first. Cy keeps the number 4 in the text, since
  // only the order changes, not the number on the server.
  frame->menu()->actions()[0]->trigger();
  frame->menu()->hide();
  EXPECT_EQ(frame->list()->item(0)->text(), "4 CCy");

  frame->approveButton()->click();
  EXPECT_TRUE(port.shown.isEmpty());
  EXPECT_TRUE(picture->isHidden());
  EXPECT_FALSE(child<QWidget>("Frame1")->isHidden());
  // The two players swap places: Cy goes from row 3 to row 0 and the host from 0 to 3. Moving the
  // others down instead would have put the host at 1.
  EXPECT_EQ(window->turns().myPlayer, 3);
  EXPECT_EQ(window->turns().game.gYambPlayers, 5);
  EXPECT_EQ(window->turns().names[0], "Cy");
  EXPECT_EQ(window->turns().game.playerType[0], 'C');
  EXPECT_TRUE(child<QWidget>("cmdRollDices")->isHidden()) << "seat 0 throws first, and it is Cy's";
}

TEST_F(YambWindowLobbyTest, NetworkPlayShowsTheConnectionPanelAtopTheLobbyPanel) {
  main.show();
  window = open<frmYamb>(QStringLiteral("Druvo Yamb (Net+)"));
  ASSERT_TRUE(window);
  action("pmod")->trigger();
  auto* picture = child<net::YambLobbyPicture>("Picture5");
  ASSERT_TRUE(picture);
  // Without a game server the same picture holds the connection panel, and the host's list inside
  // it stays hidden.
  EXPECT_FALSE(picture->isHidden());
  EXPECT_TRUE(picture->findChild<QWidget*>("ConnectionPanel"));
  EXPECT_TRUE(picture->lobby()->isHidden()) << "until a host has players";
  shell_test::SaveShot(picture, "yamb_direct_setup_en.png");
}

TEST_F(YambWindowLobbyTest, AClientWaitsForTheHostInCroatian) {
  LobbyYambPort& port = OpenOnServer(false, true);
  port.setGameServerState(true, true, false);
  port.ShowLobbyTexts();
  EXPECT_EQ(port.lobbyText(), "Čekanje na serverovo odobrenje.");
  auto* picture = child<net::YambLobbyPicture>("Picture5");
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->lobby()->isHidden()) << "the list is the host's";
  shell_test::SaveShot(&main, "yamb_client_wait_hr.png");
}

TEST_F(YambWindowLobbyTest, TheHostsLobbyInCroatianRefusesFourOfFive) {
  LobbyYambPort& port = OpenOnServer(true, true);
  shell_test::SaveShot(&main, "yamb_waiting_hr.png");
  // With the host these make four of the five players, one too few to start.
  for (int i = 1; i <= 3; ++i) port.AddLobbyPlayer(i, "HIgrač " + QString::number(i));
  port.setGameServerState(true, true, true);
  port.ShowLobbyTexts();
  EXPECT_EQ(port.lobbyText(), "Definirali ste 5 igrača u opcijama na Game Serveru.");
  auto* picture = child<net::YambLobbyPicture>("Picture5");
  ASSERT_TRUE(picture);
  shell_test::SaveShot(&main, "yamb_lobby_hr.png");
  picture->lobby()->popUp(port.listHosts_MouseDown(2), picture->mapToGlobal(QPoint(20, 200)));
  shell_test::SaveShot(picture->lobby()->menu(), "yamb_lobby_menu_hr.png");
  picture->lobby()->menu()->hide();
  // The list is shown and the button can be pressed, but the approval is refused with a message
  // and the lobby stays open.
  picture->lobby()->approveButton()->click();
  EXPECT_EQ(port.shown, QStringList{"Pričekajte sve ostale igrače."});
  EXPECT_FALSE(picture->isHidden());
}

}  // namespace
