/*
 * Shows a game of Yamb and turns clicks, menu choices and messages from other programs into calls
 * on turns_, which holds the game and decides what is allowed. A handler calls turns_, sends the
 * move through port_ where the others must hear of it, plays the effects that came back and ends
 * in redraw(), which paints the window afresh from turns_. serial_ numbers the games: New Game,
 * closing and a stop add 1, and a queued throw or a waiting effect that finds another number gives
 * up. rolling_ is set while a chain of automatic throws runs. The constructor makes the widgets
 * and menus, but formLoad makes port_, and until then redraw() does nothing.
 */
#include "games/yamb/yamb/yamb_window.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "games/yamb/yamb/yamb_art.h"
#include "games/yamb/yamb/yamb_satellite_window.h"
#include "games/yamb/yamb/yamb_window_server.h"
#include "net/chat_phrase_menu.h"
#include "net/game_server_menu_view.h"
#include "shell/art/art.h"
#include "shell/art/art_dice.h"
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"
#include "shell/main/locale_test.h"
#include "shell/main/screen_modes.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/xpbox.h"
#include "shell/window/globals.h"
#include "shell/window/timers.h"
#include "shell/window/window_parts.h"

namespace yamb {

namespace {

// The three places tile the window with gaps of 2 pixels: 246 + 2 = 248 across and 112 + 2 = 114
// down, and both sides end at 114 + 184 = 298.
constexpr QRect kTablePlace{0, 0, 246, 298};
constexpr QRect kBoardPlace{248, 0, 143, 112};
constexpr QRect kListPlace{248, 114, 143, 184};
// Four columns fill the picture exactly: 66 + 4 * 45 = 246. Downwards 17 headers of 14 from 37 end
// at 275, and the total line takes 276 to 295 of the 298, so a taller row would push it out.
constexpr int kHeaderWidth = 66;
constexpr int kCellWidth = 45;
constexpr int kTitleHeight = 17;
constexpr int kColumnTop = 18;
constexpr int kRowsTop = 37;
constexpr int kRowHeight = 14;
// The kRows rows that can be written and the four sum rows under them share one run of headers, so
// a header is a row of the game only while it is below kRows.
constexpr int kHeaders = 17;
constexpr QColor kHeaderColour{72, 51, 34};
constexpr QColor kWritableColour{255, 255, 128};
constexpr QColor kOutOfPlayColour{64, 64, 64};
constexpr QColor kAnnouncedColour{255, 128, 255};
constexpr QColor kTargetColour{128, 255, 255};
constexpr QColor kWrittenNowColour{128, 255, 128};

// Anti-aliased shapes and a bold face of that pixel size, set on the painter.
QFont StartPainting(QPainter& p, int pixels) {
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(pixels);
  font.setBold(true);
  p.setFont(font);
  // The painter keeps its own copy, so a caller that changes this font must call setFont again
  // before the change shows.
  return font;
}

// playerIndex counts from 0, as PeerRoll::player does, so nothing is added here; SendRoll is the
// place where 1 is added on the way out.
PeerRoll PeerRollOf(const net::YambThrowMessage& roll) {
  return {roll.throwNumber, roll.playerIndex, roll.faces, roll.held, roll.announcedCell};
}

PeerWrite PeerWriteOf(const net::YambThrowMessage& write) {
  return {write.throwNumber, write.playerIndex, write.faces, write.held, write.cell, write.value};
}

}  // namespace

frmYamb::frmYamb(QWidget* parent) : GameWindow(parent), server_(std::make_unique<YambServerSide>(*this)) {
  resize(kSize);
  BuildControls();
  BuildMenus();
}

frmYamb::~frmYamb() { delete satellite_; }

QString frmYamb::Text(const char* english, const char* croatian) const {
  return QString::fromUtf8(turns_.croatian ? croatian : english);
}

// One pixel narrower than the step from column to column: column 1 covers x 111 to 154, and x 155
// belongs to no column, which leaves the line between them visible and deaf to clicks.
QRect frmYamb::ColumnPlace(int column) {
  return {kHeaderWidth + kCellWidth * column, kColumnTop, kCellWidth - 1, kColumnPictureSize.height()};
}
QRect frmYamb::HeaderPlace(int header) { return {0, kRowsTop + kRowHeight * header, kHeaderWidth - 1, kRowHeight - 1}; }
// Uses the same top and height as HeaderPlace, so a row's header and its cells line up: row 2 lies
// at y 65 to 77 in both.
QRect frmYamb::CellPlace(int cell) {
  return {kHeaderWidth + kCellWidth * ColumnOf(cell), kRowsTop + kRowHeight * RowOf(cell), kCellWidth - 1, kRowHeight - 1};
}
// Three dice to a row, 30 pixels apart: die 4 is column 1 of row 1 and lies at (38, 38).
QRect frmYamb::DiePlace(int die) { return {8 + 30 * (die % 3), 8 + 30 * (die / 3), 24, 24}; }

// Zero and above get a blank where a minus would stand: 3 becomes " 3" and -3 stays "-3".
QString frmYamb::Str(int value) { return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value); }

// Throw 2 of 3 gives "Roll:  2 / 3": two blanks after the colon, one of them from Str, and one
// after the slash for the same reason.
QString frmYamb::ThrowText(int throwNumber, int throws, bool croatian) {
  return QString::fromUtf8(croatian ? "Bacanje: " : "Roll: ") + Str(throwNumber) + QStringLiteral(" /") + Str(throws);
}

void frmYamb::BuildControls() {
  picMainTable_ = shell::PictureBox(this, QStringLiteral("picMainTable"), kTablePlace);
  // Column headers are tried first, then row headers, then cells, and the first place that holds
  // the point takes the click. One on the title or on a line between places does nothing.
  connect(picMainTable_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
            const QPoint at{int(x), int(y)};
            for (int c = 0; c < kColumns; ++c)
              if (ColumnPlace(c).contains(at)) return pok(c);
            for (int h = 0; h < kHeaders; ++h)
              if (HeaderPlace(h).contains(at)) return Opis(h);
            // polje knows 2 for the right button and 1 for anything else, so a middle click counts
            // as a left one.
            for (int cell = 0; cell < kCells; ++cell)
              if (CellPlace(cell).contains(at))
                return polje(cell, button == Qt::RightButton ? 2 : 1, shift.testFlag(Qt::ControlModifier));
          });
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), kBoardPlace);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const QPoint at{int(x), int(y)};
            // Goes by the dice in play, so with five dice a click where the sixth would lie is no
            // click on a die.
            for (int die = 0; die < turns_.game.DiceInPlay(); ++die)
              if (DiePlace(die).contains(at)) return Kocka(die);
          });
  // The third die of a row ends at x 92, so the button at 100 stays clear of the dice.
  cmdRollDices_ = shell::PictureBox(picBoard_, QStringLiteral("cmdRollDices"), {100, 10, 32, 32});
  cmdRollDices_->setPicture(shell::ArtPicture(QString::fromLatin1(shell::kRollDiceArt)));
  cmdRollDices_->setToolTip(QStringLiteral("Roll"));
  connect(cmdRollDices_, &shell::PictureSurface::mouseDown, this, [this] { cmdRollDices(); });
  const auto label = [this](const char* name, QRect place, double points) {
    QLabel* l = shell::TextLabel(picBoard_, QString::fromLatin1(name), {}, place, points);
    // A player's name is shown in one of these labels, and a name that looks like markup must
    // appear as typed.
    l->setTextFormat(Qt::PlainText);
    // The labels may lie over the dice: Round_ covers y 44 to 59 while the second row of dice
    // covers 38 to 61. Without this the label would take the click meant for a die.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
  };
  Ime_ = label("Ime", {8, 68, 112, 16}, 9);
  iti_ = label("iti", {122, 68, 16, 16}, 9);
  bacio_ = label("bacio", {8, 88, 128, 16}, 9);
  Round_ = label("Round", {8, 44, 128, 16}, kRoundPoints);

  // Picture3_ with the ranking and Frame1_ with the names and types share one place, so code here
  // that shows one hides the other.
  Picture3_ = shell::PictureBox(this, QStringLiteral("Picture3"), kListPlace);
  Frame1_ = new QWidget(this);
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  Frame1_->setGeometry(kListPlace);
  Frame1_->setAutoFillBackground(true);
  Frame1Label_ = shell::TextLabel(Frame1_, QStringLiteral("Label1"), QStringLiteral("Players names and types"), {4, 2, 138, 16}, 7);
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    auto* box = new QLineEdit(Frame1_);
    box->setObjectName(QStringLiteral("Nazivi%1").arg(slot));
    box->setGeometry(4, 22 + 30 * slot, 108, 24);
    box->setMaxLength(40);
    // The box takes 40 characters, but the name kept is what CleanPlayerName makes of them;
    // ReadNames writes that back, so the box can change when the typing ends.
    connect(box, &QLineEdit::editingFinished, this, [this] { ReadNames(); });
    Nazivi_[std::size_t(slot)] = box;
    QLabel* type = shell::TextLabel(Frame1_, QStringLiteral("Tip%1").arg(slot), {}, {116, 22 + 30 * slot, 22, 24}, 10);
    type->setAlignment(Qt::AlignCenter);
    type->setFrameShape(QFrame::Panel);
    type->setFrameShadow(QFrame::Raised);
    type->setCursor(Qt::PointingHandCursor);
    // A QLabel has no signal for a click, so eventFilter watches for the press and calls Tip.
    type->installEventFilter(this);
    Tip_[std::size_t(slot)] = type;
  }
  BuildStatisticsPanel();
  picMainTable_->installEventFilter(this);
}

void frmYamb::BuildMenus() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { opcija0(); }, QStringLiteral("opcija0"));
  QMenu* options = addOptionsMenu();
  // Open from New Game until the first Roll starts the game. localSetUp also closes in network
  // play, for choices that one program may not make on its own there.
  const auto setUp = [this] { return !turns_.started && !rolling_; };
  const auto localSetUp = [this, setUp] { return setUp() && !turns_.networkPlay; };
  menu.enableWhen(menu.command(QStringLiteral("bestp"), QStringLiteral("Show the best result of people (H) for a current Yamb type"),
                               {}, [this] { ShowBestGame(1); }),
                  localSetUp);
  menu.enableWhen(menu.command(QStringLiteral("bestc"), QStringLiteral("Show the best result of computer (C) for a current Yamb type"),
                               {}, [this] { ShowBestGame(2); }),
                  localSetUp);
  menu.command(QStringLiteral("scfg"), QStringLiteral("Save configuration"), {}, [this] { SaveConfig(); });
  // The host's options and players hold in network play: no file may change them there.
  menu.enableWhen(menu.command(QStringLiteral("rcfg"), QStringLiteral("Reload configuration"), {}, [this] { rcfg(); }),
                  localSetUp);
  BuildStatisticsMenu(nullptr);
  QMenu* players = menu.submenu(QStringLiteral("nop"), QStringLiteral("Number of players"), options);
  menu.enableWhen(players, [this, setUp] { return setUp() && !turns_.networkPlay; });
  // Items count from 0 and players from 1: the item shown as "4" is 3, and follow turns
  // gYambPlayers 4 back into 3.
  auto& count = menu.choice(players, {{0, "1", "brig0"}, {1, "2", "brig1"}, {2, "3", "brig2"}, {3, "4", "brig3"}, {4, "5", "brig4"}},
                            [this](int i) { brig_Click(i); });
  count.follow([this] { return turns_.game.gYambPlayers - 1; });
  QMenu* dices = menu.submenu(QStringLiteral("misek"), QStringLiteral("Dices"), options);
  // In network play the host chooses the dice for everybody, until its start sends them.
  menu.enableWhen(dices, [this, setUp] { return setUp() && (!turns_.networkPlay || hostDice_); });
  // An item joins two choices that ApplyDiceOptions takes apart: 2 or more means six dice, odd
  // means the extra throw. So item 1, "5 4", is five dice with the extra throw, and item 2, "6 2",
  // six dice without it.
  auto& dice = menu.choice(dices, {{0, "5 3", "gata0"}, {1, "5 4", "gata1"}, {2, "6 2", "gata2"}, {3, "6 3", "gata3"}},
                           [this](int item) {
                             turns_.gata(item);
                             redraw();
                           });
  dice.follow([this] { return turns_.diceItem; });
  autoThrow_ = menu.toggle(QStringLiteral("mis3"), QStringLiteral("Computer auto throw"),
                           [this](bool on) { turns_.autoThrow = on; }, {}, options);
  autoNext_ = menu.toggle(QStringLiteral("mis4"), QStringLiteral("Computer auto next"),
                          [this](bool on) { turns_.autoNext = on; }, {}, options);
  QMenu* skins = menu.submenu(QStringLiteral("skuieudi"), QStringLiteral("Skin"), options);
  menu.choice(skins, {{0, "Skin 1", "skiny0"}, {1, "Skin 2", "skiny1"}}, [this](int skin) { skiny(skin); })
      .follow([this] { return skin_; });
  bfint_ = menu.toggle(QStringLiteral("bfint"), QStringLiteral("Bold fonts in table"),
                       [this](bool on) {
                         bold_ = on;
                         redraw();
                       },
                       {}, options);
  QMenu* language = menu.submenu(QStringLiteral("k34324"), QStringLiteral("Language"), options);
  menu.enableWhen(language, [this, setUp] { return setUp() && !languageHeld_; });
  menu.choice(language, {{0, "English", "lang0"}, {1, "Hrvatski", "lang1"}},
              [this](int item) { lang(item); })
      .follow([this] { return turns_.croatian ? 1 : 0; });
  dsta_ = menu.toggle(QStringLiteral("dsta"), QStringLiteral("Disable all new statistics"), {}, {}, options);
  tpnp_ = menu.toggle(QStringLiteral("tpnp"), QStringLiteral("Try UPnP port mapping"),
                      [this](bool on) {
                        if (port_) port_->setTryUpnp(on);
                      },
                      {}, options);
  tpnp_->setChecked(true);
  // QAction emits triggered when a person picks the item but not for setChecked, so tpnp_Click
  // answers a person's choice and not the setChecked above.
  connect(tpnp_, &QAction::triggered, this, [this](bool on) {
    if (port_) port_->tpnp_Click(on);
  });
  ipad_ = menu.toggle(QStringLiteral("ipad"), QStringLiteral("Show IP addresses in the chat"), {}, {}, options);
  networkPlay_ = menu.toggle(QStringLiteral("pmod"), QStringLiteral("Network play"),
                             [this](bool on) {
                               // Set before the reset, which already depends on it:
                               // ResetForNewGame asks it whether to tell the others, and ShowNames
                               // whether the name boxes may be edited.
                               turns_.networkPlay = on;
                               ResetForNewGame();
                             },
                             {}, options);
  menu.enableWhen(networkPlay_, setUp);
  net::FillGameServerMenu(menu.submenu(QStringLiteral("cgs2"), QStringLiteral("Game Server")), server_->session);
  for (auto [name, phrases] : {std::pair{"same", net::PhraseMenu::YambEnglish}, std::pair{"same2", net::PhraseMenu::YambCroatian}}) {
    net::FillPhraseMenu(menu.submenu(QString::fromLatin1(name), net::PhraseMenuCaption(phrases)), phrases,
                        [this](const QString& text) {
                          if (port_) port_->SendChatText(text);
                        });
  }

  QMenu* view = menu.submenu(QStringLiteral("mnuView"), QStringLiteral("View table"));
  menu.enableWhen(view, [this] { return turns_.started; });
  // The five entries are made without captions; UpdatePlayerMenus fills them in and hides those
  // beyond the player count.
  for (int i = 0; i < kMaxPlayers; ++i)
    imetab_[std::size_t(i)] = menu.command(QStringLiteral("imetab%1").arg(i), {}, {}, [this, i] { imetab(i); }, view);
  menu.separator(view);
  // 6 stands for whoever's turn it is, apart from 0 to 4, which name fixed players.
  menu.command(QStringLiteral("imetab6"), QStringLiteral("Current player"), {}, [this] { imetab(6); }, view);
  BuildSatelliteMenu();
  BuildTestMenu(options);
}

// The order matters: the default names depend on the language, and port_ has to exist before skiny
// and ResetForNewGame, whose redraw() would otherwise paint nothing.
void frmYamb::formLoad() {
  if (SkipGameLoad()) return;
  turns_.croatian = shell::IsCroatianLocale();
  for (int slot = 0; slot < kMaxPlayers; ++slot) turns_.names[std::size_t(slot)] = DefaultPlayerName(slot, turns_.croatian);
  Gradient4Sides(*picMainTable_, 0, 0, kTablePlace.width(), kTablePlace.height(), {120, 188, 199}, Qt::white, Qt::white, Qt::white);
  picMainTable_->keepAsPicture();
  Gradient4Sides(*Picture3_, 0, 0, kListPlace.width(), kListPlace.height(), {128, 128, 128}, Qt::white, Qt::white, Qt::white);
  Picture3_->keepAsPicture();
  QPalette palette = Frame1_->palette();
  palette.setColor(QPalette::Window, QColor(214, 226, 230));
  Frame1_->setPalette(palette);
  port_ = net::CreateYambNetPort(*this);
  port_->setTryUpnp(tpnp_->isChecked());
  server_->AttachPort();
  server_->session.setCroatian(turns_.croatian);
  // The panels fill what kNetSize adds to kSize: Network and Waiting share the strip on the right,
  // so showing both would cover one with the other, and Chat lies below the game.
  port_->placePanel(net::YambPanel::Network, this, {kSize.width(), 0, kNetSize.width() - kSize.width(), kNetSize.height()});
  port_->placePanel(net::YambPanel::Chat, this, {0, kSize.height(), kSize.width(), kNetSize.height() - kSize.height()});
  port_->placePanel(net::YambPanel::Waiting, this, {kSize.width(), 0, kNetSize.width() - kSize.width(), kNetSize.height()});
  port_->showPanel(net::YambPanel::Network, false);
  port_->showPanel(net::YambPanel::Chat, false);
  port_->showPanel(net::YambPanel::Waiting, false);
  skiny(0);
  LoadBestResults();
  ResetForNewGame();
  LoadConfig();
  port_->setChatLanguage(turns_.croatian);
}

void frmYamb::exitGame() {
  // Set before anything is taken down, so that a throw PlayStep has queued, or an effect still
  // waiting, sees the window closing and returns.
  closing_ = true;
  turns_.stopAutoRoll = true;
  ++serial_;
  delete satellite_;  // it lives on the main window, which stays
  if (port_) port_->QuitNetworkOnUnload();
  server_->session.WindowClosing();
}

// --- the set-up

void frmYamb::opcija0() {
  const bool host = port_ && port_->connection().IsHost;
  const bool onServer = port_ && port_->connection().netMode == 2;
  const bool networked = turns_.networkPlay || onServer;
  // While the host seats the players nobody starts over; on the game server only the host
  // ever does, and in direct play a client only once it is alone.
  const bool seating = networked && port_ && port_->LobbyFrameShown();
  // A game that is not networked passes, since seating, onServer and networkPlay are all false. In
  // direct play a client is refused while kolikospojen() is 2 and allowed once it is 1; on the
  // game server host alone decides. Seating refuses even the host, which is why the message below
  // has a text for it.
  const bool allowed = !seating && (host || (!onServer && (!turns_.networkPlay || port_->kolikospojen() <= 1)));
  if (!allowed) {
    port_->AddChatLine(host ? Text("* You can't start a new game now.", "* Ne možete trenutno pokrenuti novu igru.")
                            : Text("* Only the server player can start a new game. Currently, maybe the other player.",
                                   "* Samo server igrač može pokrenuti novu igru. Trenutno, možda drugi igrač."));
    shell::BeepIfSound();
    return;
  }
  ResetForNewGame();
}

void frmYamb::ResetForNewGame() {
  // Breaks off the old game's chain first. A queued throw that finds a new serial_ returns without
  // clearing rolling_, so the next line has to do it, or the new game would refuse its first Roll.
  ++serial_;
  rolling_ = false;
  announcedShown_ = kNoCell;
  bestShownName_.clear();
  picStat_->hide();
  languageHeld_ = false;
  // Sent by the host in network play only; a client's reset stays its own and is not passed round.
  if (port_ && NetworkPlayChecked() && port_->connection().IsHost) port_->BroadcastMessage(QStringLiteral(":sys114120|"));
  if (port_) port_->ForgetRefusedMoves();
  CountConnected();
  turns_.NewGame();
  ShowNames();
  Frame1_->show();
  Picture3_->hide();
  SetPanelCaptions();
  if (port_) port_->ShowDirectNetPanel();
  redraw();
}

void frmYamb::ReadNames() {
  // All boxes are read, because editingFinished does not tell ReadNames which one was left. An
  // emptied box gets the slot's default name back.
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    const std::string typed = Nazivi_[std::size_t(slot)]->text().toStdString();
    turns_.names[std::size_t(slot)] = CleanPlayerName(typed, DefaultPlayerName(slot, turns_.croatian));
  }
  ShowNames();
  redraw();
}

void frmYamb::ShowNames() {
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    const bool inGame = slot < turns_.game.gYambPlayers;
    QLineEdit* box = Nazivi_[std::size_t(slot)];
    const QString name = QString::fromStdString(turns_.names[std::size_t(slot)]);
    // setText moves the cursor to the end and drops the selection and the undo history, so a box
    // that already shows the name is left alone.
    if (box->text() != name) box->setText(name);
    box->setVisible(inGame);
    // In network play the names come from the lobby entries, and one typed here would differ from
    // what the others see.
    box->setEnabled(!turns_.networkPlay);
    Tip_[std::size_t(slot)]->setText(QString(QChar(turns_.game.playerType[std::size_t(slot)])));
    Tip_[std::size_t(slot)]->setVisible(inGame);
  }
}

void frmYamb::brig_Click(int index) {
  // The menu gives 0 to 4 only. Any other index is treated like a peer's move that cannot be
  // played and stops the game before turns_ or the tables are touched.
  if (index < 0 || index >= kMaxPlayers) return StopForPeer();
  turns_.brig(index);
  turns_.game.ApplyTableOptions();
  // Taken and dropped: the redraw below shows the new table, so nothing of this change needs
  // playing.
  turns_.game.TakeEffects();
  ShowNames();
  redraw();
}

bool frmYamb::eventFilter(QObject* watched, QEvent* event) {
  // Qt delivers ToolTip events as QHelpEvent, so the cast holds once the type has been tested.
  if (watched == picMainTable_ && event->type() == QEvent::ToolTip) return ShowTableTip(static_cast<QHelpEvent*>(event));
  if (event->type() == QEvent::MouseButtonPress)
    for (int slot = 0; slot < kMaxPlayers; ++slot)
      if (watched == Tip_[std::size_t(slot)]) {
        Tip(slot);
        return true;
      }
  return GameWindow::eventFilter(watched, event);
}

void frmYamb::Tip(int slot) {
  playEffects(turns_.ClickType(slot));
  ShowNames();
}

// The programs connected as the network counts them now, since who may roll follows it: a
// client that joined after its last new game counts the others from the host's start on.
void frmYamb::CountConnected() { turns_.connected = port_ ? port_->kolikospojen() : 1; }

void frmYamb::TPL_Click() { playEffects(turns_.ClickOwnType()); }

// Opens the Dices menu to the host in network play; LobbyApproved clears the flag when the game is
// set.
void frmYamb::DirectRoleChosen(bool host) { hostDice_ = host; }

void frmYamb::pok(int column) {
  playEffects(turns_.ClickColumnHeader(column));
  redraw();
}

void frmYamb::Opis(int header) {
  playEffects(turns_.ClickRowHeader(header));
  redraw();
}

void frmYamb::skiny(int skin) {
  // Any number but 1 becomes 0, so skin_ stays one of the two menu items.
  skin_ = skin == 1 ? 1 : 0;
  picBoard_->setPicture(SkinPicture(skin_, kBoardPlace.size()));
  const QColor type = skin_ == 0 ? QColor(0, 255, 255) : QColor(192, 255, 255);
  const QColor count = skin_ == 0 ? QColor(128, 255, 128) : QColor(255, 224, 192);
  iti_->setStyleSheet(QStringLiteral("color: %1;").arg(type.name()));
  bacio_->setStyleSheet(QStringLiteral("color: %1;").arg(count.name()));
  Round_->setStyleSheet(QStringLiteral("color: %1;").arg(count.name()));
  Ime_->setStyleSheet(QStringLiteral("color: white;"));
  redraw();
}

void frmYamb::bfint() {
  bold_ = !bold_;
  redraw();
}

void frmYamb::imetab(int item) {
  if (!turns_.started) return;
  // gYambCurPlayer counts from 1 already, while items 0 to 4 need the 1 added: item 2 shows player
  // 3.
  ShowPlayerTable(item == 6 ? turns_.game.gYambCurPlayer : item + 1);
}

void frmYamb::ShowPlayerTable(int player) {
  // Item 4 in a game of three would ask for player 5 and is ignored.
  if (player < 1 || player > turns_.game.gYambPlayers) return;
  turns_.game.RefreshSums(player);
  redraw();
}

// --- the turn

void frmYamb::cmdRollDices() {
  // Counted first, so that RollShown judges by the programs connected now and not by those of the
  // last redraw.
  CountConnected();
  if (rolling_ || closing_ || !turns_.RollShown()) {
    shell::BeepIfSound();
    return;
  }
  if (gYambTestDone) return shell::BeepIfSound();
  // With more than one test round set, the first Roll of a local game runs the rounds instead of a
  // throw. A game already started, network play and the game server keep to the normal turn.
  if (testRounds > 1 && !turns_.started && !turns_.networkPlay && port_->connection().netMode != 2) return RunRounds();
  // PressRoll starts the game at the first press, so comparing started before and after finds the
  // one press at which the ranking replaces the names.
  const bool wasStarted = turns_.started;
  // A generator put into random_ replaces the shared one, which lets the throws be fixed from
  // outside. PlayStep chooses in the same way, so the whole chain draws from one source.
  shell::RandomSource& random = random_ ? *random_ : shell::SharedRandom();
  YambTurns::Step step = turns_.PressRoll(random, micros_);
  if (!wasStarted && turns_.started) {
    Frame1_->hide();
    Picture3_->show();
    // Has to go out before PlayStep sends the first roll, so that the others have the table's
    // options when that roll reaches them.
    if (NetworkPlayChecked() && port_->connection().IsHost) SendOptions();
  }
  PlayStep(std::move(step), serial_);
}

// Sends and shows one throw, then queues the next while step.again is set. Sending comes before
// the effects because a sound may wait, and New Game or closing can come in meanwhile.
void frmYamb::PlayStep(YambTurns::Step step, int serial) {
  if (step.thrown) {
    announcedShown_ = turns_.game.announcedCell;
    // The roll goes before the write: step.roll holds the throw as it was before the computer
    // decided, and the written cell follows from it.
    SendRoll(step.roll);
    if (step.written != kNoCell) port_->SendWriteMessage(step.written);
  }
  // Set before the effects play, so that a click coming in during a waiting sound still finds the
  // chain running.
  rolling_ = step.again;
  redraw();
  PlayEffectsOf(step.effects, serial);
  // The effects may have let another game begin. rolling_ then belongs to that one and must not be
  // changed from here.
  if (serial != serial_ || closing_ || isRetired()) return;
  if (!step.again) {
    rolling_ = false;
    redraw();
    return;
  }
  // A timer of 0 goes back to the event loop between throws, so the window repaints and New Game
  // or closing gets its turn; calling on directly would also nest one PlayStep in the next for the
  // whole chain. The serial is copied into the lambda and tested before NextThrow changes the
  // game.
  QTimer::singleShot(0, this, [this, serial] {
    if (serial != serial_ || closing_) return;
    shell::RandomSource& random = random_ ? *random_ : shell::SharedRandom();
    PlayStep(turns_.NextThrow(random, micros_), serial);
  });
}

// One effect at a time: a wait inside one lets New Game or closing in, and then the rest of
// the step's pictures and sounds belong to a game that is gone.
void frmYamb::PlayEffectsOf(const shell::Effects& effects, int serial) {
  BusyScope busy(this);
  for (const shell::Effect& effect : effects) {
    if (serial != serial_ || closing_ || isRetired()) return;
    if (effect.kind == shell::Effect::Kind::SoundAndWait || effect.kind == shell::Effect::Kind::Sound) {
      // With the sound off a waiting sound does not wait either, so the effects after it follow at
      // once.
      if (shell::gSoundOn) shell::PlayPackSound(effect.value, effect.kind == shell::Effect::Kind::SoundAndWait);
      continue;
    }
    playEffects({effect});
  }
}

void frmYamb::playOwnEffect(const shell::Effect& effect) {
  // The game has changed already, so no case draws its own thing: the full redraw below shows it.
  // The announced cell is kept because PaintTable marks announcedShown_ and not the game's own
  // field.
  switch (ShownThing(effect)) {
    case YambShow::AnnouncedCell:
    case YambShow::AnnouncingCell: announcedShown_ = ShownCell(effect); break;
    case YambShow::GameOver: RecordFinishedGame(); break;
    case YambShow::Table:
    case YambShow::Dice:
    case YambShow::WrittenCell:
    case YambShow::TargetCell: break;
  }
  redraw();
}

void frmYamb::Kocka(int die) {
  CountConnected();
  // Nothing is sent here: the others learn which dice are held from the next roll, which carries
  // them.
  PlayEffectsOf(turns_.ClickDie(die), serial_);
  redraw();
}

void frmYamb::polje(int cell, int button, bool ctrl) {
  if (rolling_) return shell::BeepIfSound();
  CountConnected();
  // A click may write, announce or be refused, and a change in this count is what tells a write
  // from the rest. Only a write is sent at once; an announcement travels with the next roll.
  const int written = turns_.game.gYambCellsWritten;
  const shell::Effects effects = turns_.ClickCell(cell, button, ctrl);
  if (turns_.game.gYambCellsWritten != written) port_->SendWriteMessage(cell);
  announcedShown_ = turns_.game.announcedCell;
  PlayEffectsOf(effects, serial_);
  redraw();
}

void frmYamb::SendRoll(const PeerRoll& roll) {
  if (!NetworkPlayChecked() && port_->connection().netMode != 2) return;
  // PeerRoll counts players from 0 and YambThrowState from 1, so seat 2 goes out as player 3.
  // currentThrow adds nothing, since gYambCurPlayer counts from 1.
  net::YambThrowState state{roll.throwNumber, roll.player + 1, roll.faces, roll.held};
  port_->BroadcastMessage(net::YambRollMessage(state, roll.announced));
}

QString frmYamb::OptionsCommand() const {
  // Five dice without the extra throw, all four columns on and no row left out give the prefix,
  // then "10", "1111", kRows zeros and "0|". Columns and rows count opposite ways: 1 is a column
  // switched on but a row left out, as PeerOptions reads them.
  const YambGame& g = turns_.game;
  QString text = QStringLiteral(":sys1SP70");
  text += g.DiceInPlay() == 5 ? u'1' : u'0';
  text += turns_.diceItem % 2 == 1 ? u'1' : u'0';
  for (bool on : g.columnChoice) text += on ? u'1' : u'0';
  for (bool inPlay : g.rowInPlay) text += inPlay ? u'0' : u'1';
  return text + QStringLiteral("0|");
}

void frmYamb::SendOptions() { port_->BroadcastMessage(OptionsCommand()); }

// The host's start: the table's options are fixed and seat 0 throws first.
void frmYamb::LobbyApproved(int) {
  hostDice_ = false;
  turns_.tableDefinable = false;
  CountConnected();
  // The turn passes on at the first Roll, so the last player is set as current: with three
  // players, 3 is followed by 1, which is seat 0.
  turns_.game.gYambCurPlayer = turns_.game.gYambPlayers;
  Picture3_->hide();
  Frame1_->show();
  redraw();
}

void frmYamb::seatGone(int seat) {
  // The computer may write at once when it takes over in the middle of a turn, and the others have
  // to be told; kNoCell means it wrote nothing.
  const int written = turns_.TakeOverSeat(seat);
  if (written != kNoCell) port_->SendWriteMessage(written);
  ShowPlayerTypes();
  PlayEffectsOf(turns_.game.TakeEffects(), serial_);
}

void frmYamb::playerLeft(const QString& name) {
  if (turns_.MarkSeatLeft(name.toStdString())) ShowPlayerTypes();
}

void frmYamb::ShowPlayerTypes() {
  ShowNames();
  UpdatePlayerMenus();
  redraw();
}

void frmYamb::StopForPeer() {
  // The game is halted before anything is sent or shown, so a throw still queued cannot run on
  // behind the message.
  turns_.stopped = true;
  turns_.stopAutoRoll = true;
  ++serial_;
  rolling_ = false;
  redraw();
  const QString text = Text(kPeerMoveStoppedText, kPeerMoveStoppedTextHr);
  // The others read the line under this player's name: the text has a ":" of its own, which
  // would otherwise end a name. A chat line ends with "|"; the host's port adds it, a
  // client's sends what it is given.
  const QString line = port_->playerName() + QStringLiteral(": ") + text;
  port_->BroadcastMessage(port_->connection().IsHost ? line : line + QStringLiteral("|"));
  shell::ShowGameMsg(text);
}

// --- from the other programs

bool frmYamb::NetworkPlayChecked() const { return turns_.networkPlay; }
bool frmYamb::ShowAddressesInChat() const { return ipad_->isChecked(); }
bool frmYamb::NoGameRunning() const { return !turns_.started || turns_.game.gameOver || turns_.stopped; }
void frmYamb::SetNoGameRunning(bool none) {
  // Only true does anything, halting the game as StopForPeer does but without a message. A game
  // starts by a roll, not from here.
  if (!none) return;
  turns_.stopped = true;
  turns_.stopAutoRoll = true;
  ++serial_;
  rolling_ = false;
  redraw();
}

net::YambThrowState frmYamb::currentThrow() const {
  const YambGame& g = turns_.game;
  net::YambThrowState state{g.gYambThrow, g.gYambCurPlayer, g.dice, {}};
  for (int i = 0; i < kMaxDice; ++i) state.held[std::size_t(i)] = g.held[std::size_t(i)];
  return state;
}

// A number outside the table gives 0 and never reaches the game's arrays.
int frmYamb::writtenValue(int cell) const { return cell >= 0 && cell < kCells ? turns_.game.Value(cell) : 0; }

bool frmYamb::SizeWindowForNetPanel(bool shown) {
  const QSize target = shown ? kNetSize : kSize;
  // False tells the caller that the window already had that size. Otherwise gSizeLock is lifted
  // just long enough for the main window to follow the new size.
  if (size() == target) return false;
  resize(target);
  shell::gSizeLock = false;
  shell::ResizeMainToGame(0);
  shell::gSizeLock = true;
  return true;
}

bool frmYamb::peerThrowFits(const net::YambThrowMessage& message, bool write) const {
  return write ? turns_.PeerWriteFits(PeerWriteOf(message)) : turns_.PeerRollFits(PeerRollOf(message));
}

void frmYamb::rollFromPeer(const net::YambThrowMessage& roll) {
  // Ignored and Stop end alike here: a roll that is not taken changes nothing on the screen,
  // whereas Stop for a write or for options halts the game.
  if (turns_.TakePeerRoll(PeerRollOf(roll)) != PeerTaken::Taken) return;
  // The game's own effects of this roll are dropped; the one roll sound at the end is played in
  // their place.
  turns_.game.TakeEffects();
  Frame1_->hide();
  Picture3_->show();
  picStat_->hide();
  announcedShown_ = turns_.game.announcedCell;
  // Drawn before the sound, which may wait, so the dice are seen while it plays.
  redraw();
  PlayEffectsOf({shell::WaitingSoundEffect(shell::SND_ROLL)}, serial_);
}

void frmYamb::writeFromPeer(const net::YambThrowMessage& write) {
  switch (turns_.TakePeerWrite(PeerWriteOf(write))) {
    case PeerTaken::Taken: PlayEffectsOf(turns_.game.TakeEffects(), serial_); break;
    case PeerTaken::Stop: StopForPeer(); break;
    case PeerTaken::Ignored: break;
  }
  redraw();
}

void frmYamb::optionsFromPeer(const net::YambOptionsMessage& options) {
  // Copied as they came, since TakePeerOptions is what judges the digits.
  PeerOptions taken{options.firstDiceFlag, options.firstThrowFlag, options.columns, {}};
  for (int r = 0; r < kRows; ++r) taken.rowLeftOut[std::size_t(r)] = options.rows[std::size_t(r)];
  if (turns_.TakePeerOptions(taken) == PeerTaken::Stop) return StopForPeer();
  turns_.game.TakeEffects();
  redraw();
}

void frmYamb::lobbyEntryFromPeer(int seat, int index, int count, const QString& entry) {
  // A seat out of range leaves myPlayer as it was, but the entry itself is still handed on.
  if (seat >= 0 && seat < kMaxPlayers) turns_.myPlayer = seat;
  if (turns_.TakeLobbyEntry(index, count, entry.toStdString()) == PeerTaken::Stop) StopForPeer();
}

void frmYamb::ApplyLobbyPlayers() {
  turns_.ApplyLobbyPlayers();
  ShowNames();
}

void frmYamb::UpdatePlayerMenus() {
  for (int i = 0; i < kMaxPlayers; ++i) {
    QAction* item = imetab_[std::size_t(i)];
    // A name is plain text: an ampersand in it is no menu key.
    const QString name = QString::fromStdString(turns_.names[std::size_t(i)]).replace(u'&', QStringLiteral("&&"));
    // Player 2 named Ana and played by the computer reads " 2. Ana   (C)"; the first blank comes
    // from Str.
    item->setText(Str(i + 1) + QStringLiteral(". ") + name +
                  QStringLiteral("   (") + QChar(turns_.game.playerType[std::size_t(i)]) + QStringLiteral(")"));
    item->setVisible(i < turns_.game.gYambPlayers);
  }
  tablice_vis();
}

void frmYamb::UpdateRankingList() { DrawRanking(); }

// --- drawing

void frmYamb::redraw() {
  if (!port_) return;
  // Renewed before RollShown and the menu's conditions are asked further down.
  CountConnected();
  DrawTable();
  DrawBoard();
  UpdatePlayerMenus();
  DrawRanking();
  cmdRollDices_->setVisible(turns_.RollShown());
  gameMenu().refresh();
}

void frmYamb::DrawTable() {
  const YambGame& g = turns_.game;
  // During a test and after it the best test game takes the table, once at least one game is
  // counted; until then the normal table stays.
  const bool testShown = (testRunning() || gYambTestDone) && test_.games > 0;
  // Kept within 1 to kMaxPlayers because the names and the game's tables are indexed with shown -
  // 1.
  const int shown = testShown ? 1 : std::clamp(g.shownPlayer, 1, kMaxPlayers);
  // Decides whether a name and a total appear. A stored best game counts although started is
  // false, and so does a table with cells written.
  const bool playing = testShown || turns_.started || g.gYambCellsWritten > 0 || !bestShownName_.isEmpty();
  const QString title = testShown                 ? Text("Testing (max)", "Testiranje (max)")
                        : !bestShownName_.isEmpty() ? bestShownName_
                        : playing                 ? QString::fromStdString(turns_.names[std::size_t(shown - 1)])
                        : turns_.networkPlay      ? Text("Play!", "Igrajte!")
                                                  : Text("Define the table.", "Definirajte tablicu.");
  picMainTable_->clear();
  picMainTable_->paintWith([&](QPainter& p) { PaintTable(p, testShown ? testBest_ : g, shown, title, playing, true); });
  picMainTable_->markAllDirty();
  picMainTable_->refresh();
  // A disabled widget gets no mouse events, so the table of a finished or stopped game takes no
  // clicks until a later redraw enables it.
  picMainTable_->setEnabled(!g.gameOver && !turns_.stopped && !gYambTestDone);
  // The satellite follows the player on turn, whichever player's table the main window shows.
  if (satellite_ && !satellite_->isHidden()) crtaj_tablicu(g.gYambCurPlayer);
}

void frmYamb::PaintTable(QPainter& p, const YambGame& g, int shown, const QString& title, bool playing, bool mainTable) const {
  // mainTable is true for the window's own table: only there are the announced, target and just
  // written cells marked, and the header texts keep the blanks at their ends.
  const auto& written = g.gYambWritten[std::size_t(shown - 1)];
  const auto& values = g.gYambValue[std::size_t(shown - 1)];
  const auto& writable = g.gYambWritable[std::size_t(shown - 1)];
  const bool current = shown == g.gYambCurPlayer;
  QFont font = StartPainting(p, 10);
  p.setPen(QColor(30, 40, 60));
  p.drawText(QRect(4, 1, kTablePlace.width() - 8, kTitleHeight - 1), Qt::AlignCenter, title);
  for (int c = 0; c < kColumns; ++c) p.drawImage(ColumnPlace(c).topLeft(), ColumnPicture(c, g.gYambColumnOn[std::size_t(c)]));
  // The menu's bold choice reaches the headers, cells and sums; the title above and the total
  // below stay bold.
  font.setBold(bold_);
  p.setFont(font);
  for (int h = 0; h < kHeaders; ++h) {
    const QRect place = HeaderPlace(h);
    // Headers from kRows on are sums and have no entry in rowInPlay, so h < kRows must be tested
    // first.
    const bool leftOut = h < kRows && !g.rowInPlay[std::size_t(h)];
    p.fillRect(place, leftOut ? kHeaderColour : QColor(255, 255, 255, h < kRows ? 90 : 150));
    p.setPen(leftOut ? QColor(200, 190, 170) : QColor(30, 30, 30));
    const QString& text = headerTexts_[std::size_t(h)];
    p.drawText(place.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, mainTable ? text : text.trimmed());
  }
  for (int cell = 0; cell < kCells; ++cell) {
    const QRect place = CellPlace(cell);
    const bool outOfPlay = !g.rowInPlay[std::size_t(RowOf(cell))] || !g.gYambColumnOn[std::size_t(ColumnOf(cell))];
    const bool isWritten = written[std::size_t(cell)];
    // Later tests cover earlier ones. An unwritten cell starts white and turns yellow if it may be
    // written now, or else dark if it is out of play; the announced cell then turns pink. The
    // computer's target covers these only while the game has no announced cell.
    QColor back = Qt::white;
    if (!isWritten) {
      if (current && writable[std::size_t(cell)] && playing) back = kWritableColour;
      else if (outOfPlay) back = kOutOfPlayColour;
    }
    if (mainTable && current && !isWritten) {
      if (cell == announcedShown_) back = kAnnouncedColour;
      if (cell == g.targetCell && g.CurrentIsComputer() && !g.gameOver && g.announcedCell == kNoCell) back = kTargetColour;
    }
    // lastWrittenCell is one cell number for the whole game, so without the test for the current
    // player the same cell would light up in another player's table.
    if (mainTable && isWritten && cell == g.lastWrittenCell && current) back = kWrittenNowColour;
    p.fillRect(place, back);
    if (isWritten) {
      p.setPen(Qt::black);
      p.drawText(place, Qt::AlignCenter, QString::number(values[std::size_t(cell)]));
    }
  }
  for (int c = 0; c < kColumns; ++c) {
    // SumsOf counts players from 0, hence the 1 taken off, while TotalOf below takes the number
    // from 1.
    const ColumnSums sums = g.SumsOf(shown - 1, c);
    const std::array<int, 4> shownSums{sums.sum1, sums.sum2, sums.sum3, sums.sum4};
    for (int k = 0; k < 4; ++k) {
      const QRect place(kHeaderWidth + kCellWidth * c, kRowsTop + kRowHeight * (kRows + k), kCellWidth - 1, kRowHeight - 1);
      p.fillRect(place, QColor(232, 240, 244));
      p.setPen(QColor(20, 50, 90));
      p.drawText(place, Qt::AlignCenter, QString::number(shownSums[std::size_t(k)]));
    }
  }
  if (playing) {
    p.setPen(QColor(120, 20, 20));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(4, kRowsTop + kRowHeight * kHeaders + 1, kTablePlace.width() - 8, 20), Qt::AlignCenter,
               Text("Total: ", "Ukupno: ") + QString::number(g.TotalOf(shown)));
  }
}

void frmYamb::DrawBoard() {
  const YambGame& g = turns_.game;
  picBoard_->clear();
  picBoard_->paintWith([&](QPainter& p) {
    if (testRunning() || gYambTestDone) return;  // a test shows no dice
    for (int die = 0; die < g.DiceInPlay(); ++die) {
      const int face = std::clamp(g.dice[std::size_t(die)], 0, 6);
      const QRect place = DiePlace(die);
      // With gYambThrow 0 the turn has no throw yet, so an empty outline is drawn even where dice
      // still holds faces.
      if (face == 0 || g.gYambThrow == 0) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 80), 1));
        p.setBrush(QColor(255, 255, 255, 30));
        // The half pixel puts the 1-pixel line on the centres of the pixels, 0.5 to 22.5 within
        // the 24, so that it stays sharp with anti-aliasing.
        p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -1.5, -1.5), 3, 3);
        continue;
      }
      p.drawImage(place.topLeft(), shell::ArtPicture(g.held[std::size_t(die)] ? shell::BlueDieName(face) : shell::YellowDieName(face)));
    }
  });
  picBoard_->markAllDirty();
  picBoard_->refresh();
  const bool playing = turns_.started;
  const int slot = g.CurrentSlot();
  if (testRunning() || gYambTestDone) {
    Ime_->setText(Text("Testing", "Testiranje"));
    iti_->clear();
    static constexpr std::array<const char*, kVariants> kTestCaptions{"5 dices, skill normal", "5 dices, skill easy",
                                                                      "6 dices, skill normal", "6 dices, skill easy"};
    // The captions stand in the order of VariantIndex; the clamp keeps a number outside it from
    // reading past them.
    bacio_->setText(QString::fromLatin1(kTestCaptions[std::size_t(std::clamp(g.VariantIndex(), 0, kVariants - 1))]));
    return;
  }
  if (!playing) return SetStartLabels();
  Ime_->setText(QString::fromStdString(turns_.names[std::size_t(slot)]));
  iti_->setText(QString(QChar(g.playerType[std::size_t(slot)])));
  bacio_->setText(ThrowText(g.gYambThrow, g.throwsPerTurn, turns_.croatian));
}

void frmYamb::DrawRanking() {
  const YambGame& g = turns_.game;
  const auto order = turns_.Ranking();
  // order holds slots from 0 and its first entry leads. Every row with that total is highlighted,
  // not just the first: with 310, 310 and 250 two rows are.
  const int best = g.TotalOf(order[0] + 1);
  Picture3_->clear();
  Picture3_->paintWith([&](QPainter& p) {
    if (testRunning() || gYambTestDone) return DrawTestRanking(p);
    QFont font = StartPainting(p, 12);
    p.setPen(QColor(40, 40, 60));
    const QString heading = g.gameOver ? Text("GAME OVER", "GOTOVO") : Text("HOT LIST", "TRENUTNA LISTA");
    p.drawText(QRect(0, 4, kListPlace.width(), 18), Qt::AlignCenter, heading);
    font.setPixelSize(11);
    for (int line = 0; line < g.gYambPlayers; ++line) {
      const int slot = order[std::size_t(line)];
      const int total = g.TotalOf(slot + 1);
      // Five players still fit: the last row starts at 30 + 24 * 4 = 126 and ends at 146 of the
      // 184.
      const QRect row(6, 30 + 24 * line, kListPlace.width() - 12, 20);
      p.setPen(Qt::NoPen);
      p.setBrush(total == best ? QColor(255, 230, 120, 200) : QColor(255, 255, 255, 150));
      p.drawRoundedRect(QRectF(row), 4, 4);
      // The bold line is the player on turn, who need not be the one leading.
      font.setBold(slot == g.CurrentSlot());
      p.setFont(font);
      p.setPen(QColor(30, 30, 30));
      // The name stops 44 pixels short of the right edge, where the total is drawn, so a long name
      // is cut and does not run into the number.
      p.drawText(row.adjusted(4, 0, -44, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromStdString(turns_.names[std::size_t(slot)]));
      p.drawText(row.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(total));
    }
  });
  Picture3_->markAllDirty();
  Picture3_->refresh();
}

}  // namespace yamb
