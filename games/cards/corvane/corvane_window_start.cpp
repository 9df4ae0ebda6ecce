// The road from the start screen to the first card: Start, Continue, New game, the resets
// that bring the table back, and closing the window.
#include "games/cards/corvane/corvane_card_view.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_texts.h"
#include "games/cards/corvane/corvane_window.h"
#include "shell/main/screen_modes.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/xpbox.h"
#include "shell/window/caption_status.h"
#include "shell/window/waits.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {
namespace {

QString GameName(int game, bool croatian) { return QString::fromStdString(GameTitle(game, croatian)); }

// These are item positions in the pm list, compared directly with pm->chosen(), so the list's
// order and the constants must change together.
constexpr int kSinglePlayer = 0;
constexpr int kTwoPlayers = 1;
constexpr int kFourPlayers = 2;

}  // namespace

int frmCorvane::playerModeIndex() const { return pm->chosen(); }

// A marked Check1 means this computer hosts, which rules out being a client whatever the
// connection says. Otherwise a game server, a two-player peer socket or, with four players, more
// than one connected player makes it a client.
bool frmCorvane::connectedClient() const {
  const net::CardConnection& c = net().connection();
  if (Check1->isChecked()) return false;
  return c.ServerMode != 0 || c.PeerSocketConnected || (playerModeIndex() == kFourPlayers && net().CountConnectedPlayers() > 1);
}

// Nothing here tracks the connection, so this has to be called again whenever the mode, the host
// mark or the connection changes.
void frmCorvane::setViewScoresEnabled() { op24->setEnabled(!connectedClient()); }

void frmCorvane::showStartScreen(bool shown) {
  picIsland->setVisible(shown);
  if (shown) picIsland->raise();
}

// "Please wait ..." at the bottom middle of the table.
void frmCorvane::showWaitLabel() {
  // The size is adjusted first because the centring uses the label's width: in a window 800 wide,
  // a label 100 wide lands at x = 348.
  lblWait->adjustSize();
  lblWait->move((width() - lblWait->width()) / 2 - 2, height() - lblWait->height() - 5);
  lblWait->show();
  lblWait->raise();  // over the hand's cards, which it would otherwise cut
}

// Every running step and animation stops, and the table goes back to the start screen.
void frmCorvane::stopAndReset() {
  // Both flags go up before anything is cleared, because cmdCont_Click and Continue4P test them
  // after the shuffle and give up the deal when either is set.
  table_.NoGameRunning = true;
  table_.StopRequested = true;
  HideTable();
  ResetForNewGame();
}

// Takes cards, ball and the Next button off the screen, changing each table_ flag together with
// its widget. Hands and scores keep their values; ResetTableState empties those.
void frmCorvane::HideTable() {
  for (ctrl_Karte* card : Drzim) card->hide();
  for (ctrl_Karte* card : Bacam) card->hide();
  for (ctrl_Karte* card : mj) card->hide();
  prila->hide();
  FreeSpriteSurfaces(true);
  table_.NextButtonShown = false;
  cmdNext->hide();
  table_.TrickWaiting = false;
  table_.BallShown = false;
  imgBall->hide();
  table_.PlayerMayPlay = false;
}

// The two assignments follow table_.ResetStepFlags(), so they hold whatever values that call
// leaves behind.
void frmCorvane::ResetStepFlags() {
  table_.ResetStepFlags();
  table_.NoGameRunning = true;
  table_.OwnCardAllowed = false;
}

// Brings back the layout from before Start: the Start button, Frame2 and Frame6 visible, the
// network panels hidden, the match scores at zero. cmdStart_Click and PeerConnected2P also run it
// on a connected table, so they hide the start screen again afterwards.
void frmCorvane::kreni() {
  const int mode = playerModeIndex();
  const net::CardConnection& c = net().connection();
  if (mode == kFourPlayers && c.ServerMode == 0 && Check1->isChecked() && net().AllPlayersConnected())
    net().setChatStatus(net::ConnectionStatus{net::ConnectionStatus::Kind::Connected, 4});
  ClearSeatLabels();
  net().showPanel(net::CardPanel::Seating, false);
  Label14->hide();
  HideTable();
  lblWait->hide();
  table_.WaitLabelShown = false;
  table_.Label4.clear();
  table_.Label4Shown = false;
  Label4->hide();
  Label3->hide();
  op24->setEnabled(true);
  table_.DeckPictureShown = false;
  Frame2->show();
  Frame6->show();
  Karticke->Refresh();
  pm->Refresh();
  cmdStart->show();
  // With a game server the button is shown but disabled here. ResetForNewGame enables it
  // afterwards for four players or a connected pair.
  cmdStart->setEnabled(c.ServerMode == 0);
  moveAllForms();
  // Each mode has its own test: two players look at the peer socket, four at the other players,
  // and in both ServerMode must be 0. Single player counts as unconnected, so it returns to the
  // start screen.
  const bool noConnection = mode == kSinglePlayer ||
                            (mode == kTwoPlayers && !c.PeerSocketConnected && c.ServerMode == 0) ||
                            (mode == kFourPlayers && net().NoPlayersConnected() && c.ServerMode == 0);
  if (noConnection) {
    showStartScreen(true);
    if (!Closing) shell::SetCaptionStatus(QString());
  }
  net().showPanel(net::CardPanel::Connect, false);
  Frame3->hide();
  table_.HandScoreShown = false;
  table_.FillSuitOf();
  for (QLabel* score : partija) score->setText(QStringLiteral("0"));
  ResetTableState();
}

// Empties the table's data and the widgets that show it: hands, played cards, trump, scores and
// declaration points. It ends with ContinueShown set and mirrored, so a caller that must not offer
// Continue has to clear the flag afterwards.
void frmCorvane::ResetTableState() {
  ShowTressetteSignals();
  HideTable();
  picSplit->hide();
  table_.GameOverShown = false;
  table_.MatchOver = false;
  table_.ThrowInProgress = false;
  table_.DeckPictureShown = false;
  lblTrump->hide();
  lblTrump->clear();
  Label14->hide();
  table_.MatchScore = {0, 0};
  table_.HandScoreShown = false;
  table_.HandPoints = {0, 0};
  table_.Label4.clear();
  table_.Label4Shown = false;
  table_.DeclarationPoints = {0, 0};
  table_.UpdateScores();
  table_.LastCardMarkShown = false;
  table_.Hands.fill(kNoCard);
  table_.TableCards.fill(kNoCard);
  table_.TableCount = 0;
  table_.StockLeft = 0;
  table_.BottomCardShown = false;
  slotPicture_.fill(-1);
  picTrump->hide();
  table_.TrumpPanelShown = false;
  setViewScoresEnabled();
  SetPlayerModeTexts();
  // Without a peer socket or a game server, an old status in the chat window no longer describes a
  // connection and becomes Unknown. An Empty status stays empty.
  if (playerModeIndex() != kFourPlayers && net().chatWindow().status.kind != net::ConnectionStatus::Kind::Empty &&
      !net().connection().PeerSocketConnected && net().connection().ServerMode == 0)
    net().setChatStatus(net::ConnectionStatus{net::ConnectionStatus::Kind::Unknown, 0});
  table_.ContinueShown = true;
  mirror();
}

// Options are unlocked and step flags dropped before kreni lays out the table. On a connected
// table kreni does not bring up the start screen, so the second half shows it here.
void frmCorvane::ResetForNewGame() {
  net().ForgetRepeats();
  OptionsEnabled = true;
  ResetStepFlags();
  kreni();
  // Pending input may be handled here, closing the window included, so Closing is tested after
  // these rounds and not before.
  for (int i = 0; i < 3; ++i) shell::DoEventsIfInput();
  if (playerModeIndex() == kFourPlayers || net().Connected2P()) {
    if (!Closing) shell::SetCaptionStatus(QString());
    showStartScreen(true);
    Frame2->show();
    Frame6->show();
    cmdStart->setEnabled(true);
    cmdStart->show();
  }
  gameMenu().refresh();
}

// New game asked for on this side. A connected client is refused with a chat line and a beep;
// anyone else resets the table, and the connected players are told.
void frmCorvane::op1_Click() {
  if (connectedClient()) {
    net().AddChatLine(table_.Croatian
                          ? QStringLiteral("* Samo igrač server može pokrenuti novu igru. Trenutno, možda drugi igrač.")
                          : QStringLiteral("* Only the server player can start a new game. Currently, maybe the other player."));
    shell::BeepIfSound();
    return;
  }
  table_.NoGameRunning = true;
  table_.StopRequested = true;
  cmdStart->setEnabled(true);
  HideTable();
  // The others are told before the local reset. The four-player line carries an extra 0 after
  // ":sys", so the two forms are not interchangeable.
  if (playerModeIndex() == kFourPlayers) net().BroadcastMessage(QStringLiteral(":sys044120|"));
  else if (net().Connected2P()) net().SendToPeer2P(QStringLiteral(":sys44120|"));
  ResetForNewGame();
}

// Sends nothing, unlike op1_Click, so a new game that came from a peer is not echoed back to it.
void frmCorvane::newGameFromPeer() { stopAndReset(); }

// Ends the connections the chosen mode does not use: two players keep the peer and lose the
// four-player sockets, four players the reverse, and single player loses both.
void frmCorvane::closeOtherConnections() {
  const int mode = playerModeIndex();
  if (mode != kTwoPlayers && net().closeTwoPlayerConnection())
    net().setChatStatus(net::ConnectionStatus{net::ConnectionStatus::Kind::ConnectionClosed, 0});
  if (mode != kFourPlayers) {
    net().closeFourPlayerSockets();
    if (net().chatWindow().status.kind != net::ConnectionStatus::Kind::Empty && !net().connection().PeerSocketConnected &&
        net().connection().ServerMode == 0)
      net().setChatStatus(net::ConnectionStatus{net::ConnectionStatus::Kind::Unknown, 0});
  }
}

// Start has three outcomes. Single player goes straight on to cmdCont_Click. Two or four players
// without a connection get the connection panel and stop there. A connected table is reset by
// kreni, shown, and sent the options.
void frmCorvane::cmdStart_Click() {
  const int mode = playerModeIndex();
  if (mode == kSinglePlayer) {
    table_.ContinueShown = false;
    cmdCont->hide();
    net().hideChatWindow();
    centerForms();
  }
  // A game-server connection made for the other player count ends first.
  const int serverMode = net().connection().ServerMode;
  // ServerMode 1 goes with two players and 2 with four, so a connection in mode 1 is ended here
  // when four players are chosen.
  if ((serverMode == 1 && mode != kTwoPlayers) || (serverMode == 2 && mode != kFourPlayers)) net().cgs2(8);

  table_.AwaitingCut = true;
  table_.StopRequested = false;
  // Lets the next Continue choose who plays first. cmdCont_Click and Continue4P clear it after the
  // shuffle, so later hands skip that choice.
  table_.FirstHandAfterStart = true;
  table_.Mode = static_cast<corvane::PlayerMode>(mode);
  table_.ThisComputerIsServer = mode == kSinglePlayer || Check1->isChecked();
  loadDeck();
  OptionsEnabled = false;
  moveAllForms();
  ClearSeatLabels();
  // A client at a full four-player table plays the host's game, so its own list is overwritten
  // before table_.Game is read from it.
  if (mode == kFourPlayers && !Check1->isChecked() && net().AllPlayersConnected()) {
    Karticke->setChosen(table_.HostGame4P);
    Karticke->Refresh();
  }
  table_.Game = static_cast<CardGame>(Karticke->chosen());
  ShowGameTitle();
  ShowTressetteSignals();
  cutOption[kCutTurnTop]->setEnabled(table_.Game != CardGame::Tressette);
  closeOtherConnections();
  setViewScoresEnabled();
  syncTableOptions();
  gameMenu().refresh();

  if (mode == kSinglePlayer) {
    showStartScreen(false);
    cmdCont_Click();
    return;
  }
  Frame2->hide();
  Frame6->hide();
  cmdStart->hide();
  // For four players one connection is enough to pass here; the wait for the remaining seats is
  // handled at the end of the method.
  const bool connected = mode == kTwoPlayers ? net().Connected2P() : !net().NoPlayersConnected();
  if (!connected) {
    // Connecting is the network play's: only its panel shows.
    net().offerDirectSetup(Check1->isChecked(), Chater->text());
    net().showPanel(net::CardPanel::Connect, true);
    Frame3->show();
    Frame3->raise();
    return;
  }
  showStartScreen(false);
  kreni();
  // Hidden a second time because kreni shows the start screen whenever its own connection test
  // finds nothing.
  showStartScreen(false);
  SendOptions();
  if (mode == kFourPlayers && Check1->isChecked()) net().showPanel(net::CardPanel::Seating, true);
  // This has to follow kreni, whose ResetTableState sets ContinueShown and hides Label14; done
  // earlier, both changes would be lost.
  if (mode == kFourPlayers && !net().AllPlayersConnected()) {
    table_.ContinueShown = false;
    HideTable();
    mirror();
    Label14->show();
    Label14->raise();
  }
}

// Without a game server, two players need the peer and four need at least two connected players.
// With ServerMode 1 the connection counts as missing until JoinedGameServer is set.
bool frmCorvane::connectionMissing() const {
  const int mode = playerModeIndex();
  const net::CardConnection& c = net().connection();
  if (mode == kTwoPlayers && c.ServerMode == 0 && !c.PeerSocketConnected) return true;
  if (mode == kFourPlayers && c.ServerMode == 0 && net().CountConnectedPlayers() < 2) return true;
  return mode != kSinglePlayer && c.ServerMode == 1 && !c.JoinedGameServer;
}

// Deals the next hand. Four players branch off to Continue4P. Otherwise the table is cleared and
// shuffled, and the hand begins at once or, with a connected peer, through the network's
// StepGateDeal2P.
void frmCorvane::cmdCont_Click() {
  if (connectionMissing()) {
    shell::BeepIfSound();
    return;
  }
  table_.ContinueShown = false;
  cmdCont->hide();
  auto& flags = port_->stepFlags();
  // Both acknowledgement flags start the hand cleared, so nothing left from the previous hand
  // carries over.
  flags.PeerTrickAck = false;
  flags.AwaitingTrickAck = false;
  lblTrump->clear();
  table_.DeckPictureShown = false;
  if (playerModeIndex() == kFourPlayers) {
    Continue4P();
    return;
  }
  table_.NoGameRunning = false;
  HideTable();
  shell::DoEventsIfInput();
  imgBall->hide();
  partija[0]->show();
  partija[1]->show();
  table_.HandScoreShown = false;
  mirror();
  ClearTable();
  ShuffleAnimation();
  // A new game or closing the window sets these flags. If that happened during the shuffle, the
  // deal must stop before it sends the peer anything.
  if (table_.NoGameRunning || table_.StopRequested) return;
  const bool host = Check1->isChecked() && net().Connected2P();
  if (table_.FirstHandAfterStart && (playerModeIndex() == kSinglePlayer || host)) {
    // Marks 0 and 1 name the first player directly; 2 or more leaves it to chance between the two.
    // A connected client does not choose, since the host sends its result in the line below.
    const int marked = firstPlayerMarks[0];
    table_.FirstPlayer = static_cast<std::int16_t>(marked < 2 ? marked : random_.below(2));
  }
  table_.FirstHandAfterStart = false;
  if (host) net().SendToPeer2P(QStringLiteral(":sys4402%1|").arg(table_.FirstPlayer));
  if (playerModeIndex() != kSinglePlayer && net().Connected2P()) {
    showWaitLabel();
    net().SendToPeer2P(QStringLiteral(":sysGOR2D2#%1!%2|").arg(Karticke->chosen()).arg(table_.ProtocolVersion));
    // The flag is set before the gate is stepped, so the gate already finds this side ready.
    flags.local.Continue2P = true;
    net().StepGateDeal2P();
    return;
  }
  table_.BeginHand2P();
}

// The four-player half of cmdCont_Click. All players must be connected; if not, Continue, which
// the caller has just hidden, is offered again.
void frmCorvane::Continue4P() {
  if (!net().AllPlayersConnected()) {
    shell::BeepIfSound();
    table_.ContinueShown = true;
    mirror();
    return;
  }
  table_.OwnCardAllowed = false;
  table_.NoGameRunning = false;
  HideTable();
  shell::DoEventsIfInput();
  imgBall->hide();
  table_.PlayerMayPlay = false;
  // The match score shows, the hand's scores go, as with two players.
  for (QLabel* score : partija) score->show();
  table_.HandScoreShown = false;
  mirror();
  ClearTable();
  ShuffleAnimation();
  if (table_.NoGameRunning || table_.StopRequested) return;
  const bool host = Check1->isChecked();
  if (table_.FirstHandAfterStart && host) {
    // The two-player rule with four seats: marks 0 to 3 name the player, so 3 gives player 3, and
    // 4 or more draws one. Only the host decides.
    const int marked = firstPlayerMarks[1];
    table_.FirstPlayer = static_cast<std::int16_t>(marked < 4 ? marked : random_.below(4));
  }
  table_.FirstHandAfterStart = false;
  if (host) net().BroadcastMessage(QStringLiteral(":sys04402%1|").arg(table_.FirstPlayer));
  showWaitLabel();
  net().BroadcastMessage(QStringLiteral(":sys0GOR2D2%1!%2|").arg(host ? Karticke->chosen() : 9).arg(table_.ProtocolVersion));
  // Tested again after the broadcasts, so that a stop arriving in the meantime leaves Continue4P
  // unset and the gate unstepped.
  if (table_.NoGameRunning || table_.StopRequested) return;
  port_->stepFlags().local.Continue4P = true;
  net().StepGateDeal4P();
}

// Turning the top card is not offered with Tressette, so choosing that game moves the cut to a
// split. The button and table_.CutOption are both tested, since either may still hold the old
// choice; cmdStart_Click disables the button.
void frmCorvane::Karticke_ItemClick(int index) {
  if (index == static_cast<int>(CardGame::Tressette) && (cutOption[kCutTurnTop]->isChecked() || table_.CutOption == kCutTurnTop)) {
    cutOption[kCutSplit]->setChecked(true);
    table_.CutOption = kCutSplit;
  }
}

void frmCorvane::WarnGameMismatch(int peerGame, int ownGame) {
  const bool english = !table_.Croatian;
  const QString text =
      english ? QStringLiteral("WARNING!!!\nYou chose ") + GameName(ownGame, false) +
                    QStringLiteral(" and your opponent chose ") + GameName(peerGame, false) +
                    QStringLiteral(". Choose 'New Game' from menu and the same game type.")
              : QStringLiteral("POZOR!!!\nOdabrali ste ") + GameName(ownGame, true) + QStringLiteral(" a vaš protivnik ") +
                    GameName(peerGame, true) + QStringLiteral(". Odaberite 'Nova igra' iz izbornika i istu vrstu igre.");
  shell::ShowGameMsg(text);
  table_.GameMismatch = true;
}

// The event is accepted whatever Form_QueryUnload does, so closing cannot be refused from here.
void frmCorvane::closeEvent(QCloseEvent* event) {
  Form_QueryUnload();
  event->accept();
}

void frmCorvane::Form_QueryUnload() {
  // A second call returns at once, so the quit lines are sent and the connections taken down a
  // single time.
  if (Closing) return;
  Closing = true;
  net().setGameServerStopFlags();
  table_.NoGameRunning = true;
  // The quit lines, leaving the game server and the port mappings are the port's; it
  // finishes them after the window has gone, so closing never waits on the network.
  const net::CardConnection& c = net().connection();
  // Two passes, so that the quit lines have gone to all connected clients before the first one is
  // dropped. Index 0 is not visited.
  bool anyClient = false;
  for (int i = 1; i <= 3; ++i) {
    if (!c.ClientConnected[static_cast<std::size_t>(i)]) continue;
    net().SendToSocket4P(i, net().playerName() + QStringLiteral(":quit|"));
    anyClient = true;
  }
  if (anyClient)
    for (int i = 1; i <= 3; ++i) net().DropClient(i);
  net().closeTwoPlayerConnection();
  if (c.ServerMode != 0) net().LeaveGameServer();
  net().RemovePortMappingNat();
  net().CleanOldPortMappings();
  table_.StopRequested = true;
  stopFrames();
  net().closeSockets();
  net().hideChatWindow();
  // Empty hooks replace this window's, so that the shell does not keep calls into a window that is
  // going away.
  shell::SetCardGameHooks({});
}

}  // namespace corvane

namespace corvane {

// Only the host sends options, and only after kreni has reset the table they apply to.
void frmCorvane::PeerConnected2P(bool host) {
  showStartScreen(false);
  centerForms();
  kreni();
  showStartScreen(false);
  if (host) SendOptions();
}

void frmCorvane::DirectSetupChosen(bool host, const QString& name) {
  setHostMark(host);
  Chater->setText(name);
}

// Who hosts, as the connection decided it (the panel's choice, or the game server's first
// player): the start screen's mark and the table follow.
void frmCorvane::setHostMark(bool host) {
  // connectedClient, cmdCont_Click and Continue4P ask the box and not the table's flag, so the two
  // must change together.
  Check1->setChecked(host);
  table_.ThisComputerIsServer = host;
}

// The connection panel has done its part: as with two players the start screen goes and
// the chat window is placed beside the table; a client waits for the host's seating, which
// the host's player list, no longer under the start screen, lets it approve.
void frmCorvane::StarConnected(bool host) {
  table_.ContinueShown = false;
  cmdCont->hide();
  showStartScreen(false);
  net().showChatWindow();
  centerForms();
  if (!host) {
    if (!net().AllPlayersConnected()) {
      Label14->show();
      Label14->raise();
    }
    return;
  }
  net().showPanel(net::CardPanel::Seating, true);
  HideTable();
  ResetTableState();
  // ResetTableState has just set this flag again, so it is cleared a second time before mirror().
  table_.ContinueShown = false;
  mirror();
  SendOptions();
}

void frmCorvane::leftGameServer() {
  stopAndReset();
  ReadVariantMenus();
}

void frmCorvane::GameStoppedByPeer(const std::string& message) {
  ProgramTableHost::GameStoppedByPeer(message);
  stopAndReset();
  // Set last, because the reset inside stopAndReset can clear the caption status and would wipe
  // the message.
  shell::SetCaptionStatus(QString::fromStdString(message));
}

}  // namespace corvane
