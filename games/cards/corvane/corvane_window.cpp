/*
 * Builds the table, start screen and choice panels of a window for Briscola, Tressette and
 * Madrasso, and keeps them in step with the card table that holds the state of play. Clicks go
 * through run() into table_, and the table calls back through its host methods to show what
 * changed. mirror() then copies the table's fields into cards, labels and buttons, so a widget it
 * covers keeps a value set elsewhere only until the next mirror(). The constructor builds the
 * widgets; formLoad() afterwards opens the network side, restores the settings and gives the shell
 * its hooks.
 */
#include "games/cards/corvane/corvane_window.h"

#include "games/cards/corvane/corvane_card_view.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window_net.h"
#include "games/cards/corvane/corvane_window_server.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "shell/media/xpbox.h"
#include "shell/window/caption_status.h"
#include "shell/window/dark_choice.h"
#include "shell/window/fitting_font.h"
#include "shell/main/screen_modes.h"
#include "shell/media/pack_sounds.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

namespace corvane {
namespace {

constexpr int kIslandWidth = 250;
constexpr int kIslandHeight = 318;
// 72 + 20 + 22 = 114 pixels. The 24 stands in for ctrl_ListObject::kItemHeight, which sizes the
// panel inside the box; if the two differ, the panel is cut off or leaves a gap. The second box
// starts at 24 + 114 = 138 and ends at 252, clear of the Start button at 318 - 44 = 274.
constexpr int kListBoxHeight = 3 * 24 + 20 + 22;  // the heading, then the list in its panel

QLabel* TableLabel(QWidget* parent, const QString& name, const QString& text, int pointSize, bool bold = true) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  // A click on the label reaches whatever lies beneath it, so a label over a card does not block
  // the card.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font = label->font();
  font.setPointSize(pointSize);
  font.setBold(bold);
  label->setFont(font);
  // Dark ink reads on the light wood.
  label->setStyleSheet(QStringLiteral("color: rgb(58, 28, 6);"));
  // Table labels start hidden; mirror() and the Show methods decide when they appear.
  label->hide();
  return label;
}

// The label's font made small enough for its line to be no higher than the room it has; the
// labels keep their places in every window size, and the fonts do not scale.
int FitLabelFont(QLabel* label, int room) {
  // The width is left unlimited, so only the height in room can shrink the font. The resulting
  // size is returned so that the caller can give it to labels that must match.
  label->setFont(shell::FontFitting(label->font(), label->text(), {QWIDGETSIZE_MAX, room}));
  return label->font().pointSize();
}

void SetPointSize(QLabel* label, int size) {
  QFont font = label->font();
  font.setPointSize(size);
  label->setFont(font);
}

QPushButton* TableButton(QWidget* parent, const QString& name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // Clicking a table button leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  // buildPanels() narrows the trump buttons by replacing the exact text "padding: 5px 14px" in
  // this sheet. If the padding is reworded here, that replacement finds nothing and the suit names
  // keep the wide padding.
  button->setStyleSheet(QStringLiteral(
      "QPushButton { color: rgb(60, 34, 8); font-weight: bold; padding: 5px 14px; border-radius: 8px;"
      " border: 1px solid rgb(120, 70, 16); background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      " stop:0 rgb(255, 232, 160), stop:1 rgb(214, 150, 52)); }"
      "QPushButton:pressed { background: rgb(206, 140, 40); }"
      "QPushButton:disabled { color: rgb(130, 110, 90); background: rgb(200, 190, 170); }"));
  // An explicitly hidden child stays hidden when its parent is shown, so buttons that live on a
  // panel need their own show() after creation.
  button->hide();
  return button;
}

// The turn marker: a red ball lit from the upper left.
QPixmap BallPicture() {
  QImage ball(22, 22, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared before painting; the corners around the
  // ball stay transparent.
  ball.fill(Qt::transparent);
  QPainter p(&ball);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient shade(QPointF(8, 7), 13);
  shade.setColorAt(0, QColor(255, 190, 170));
  shade.setColorAt(0.5, QColor(220, 30, 20));
  shade.setColorAt(1, QColor(120, 10, 8));
  p.setPen(QPen(QColor(70, 0, 0), 1));
  p.setBrush(shade);
  // The half pixels line the one-pixel outline up with the pixel grid: it covers 1 to 2 on the
  // left and 20 to 21 on the right, which leaves one clear pixel on each side of the 22.
  p.drawEllipse(QRectF(1.5, 1.5, 19, 19));
  return QPixmap::fromImage(ball);
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here:
// random_ must stay before table_, and netEntry_ before port_, because each is handed to the next.
// The language question given to background_ tests lang[0] for null, since it may be asked before
// the menu items exist.
frmCorvane::frmCorvane(QWidget* parent)
    : GameWindow(parent),
      table_(*this, random_),
      netEntry_(std::make_unique<CorvaneNetEntry>(*this)),
      port_(net::CreateCardNetPort(*netEntry_)),
      server_(std::make_unique<CorvaneServerSide>(*this)),
      deck_({QCoreApplication::applicationDirPath() + QStringLiteral("/Decks"),
             [](const QString& text) { shell::ShowGameMsg(text); }, [this] { return table_.Croatian; }}),
      background_({[](const QString& text) { shell::ShowGameMsg(text); }, [this] { return lang[0] && lang[0]->isChecked(); }}) {
  resize(kSize);
  // Qt no longer clears the window before painting, so paintEvent() has to cover all of it with
  // the background surface.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The base class gets a plain pointer; ownership stays with port_.
  setPort(port_.get());
  table_.UseStepFlags(port_->stepFlags());
  // -1 means no override, so each slot shows what the table holds. The array's own initialiser
  // gives 0, which would be taken for picture 0.
  slotPicture_.fill(-1);
  // Siblings created later lie above earlier ones, so the start screen and the panels begin above
  // the cards. The cards raise themselves whenever they are drawn, which is why raiseOverCards()
  // exists.
  buildTable();
  buildSeatDisplay();
  createAnimations();
  buildStartScreen();
  buildPanels();
  buildMenus();
}

frmCorvane::~frmCorvane() {
  // Closing may never have run (a window that only lent its pictures); the port goes first.
  table_.StopRequested = true;
  // Reverse of the order of creation. netEntry_ is left to the member destructors, so it outlives
  // the port that was created with a reference to it.
  server_.reset();
  port_.reset();
}

// When SkipGameLoad() says so, nothing here runs and loaded stays false. Otherwise the table is
// put into a stopped, empty state before the sockets open and before kreni() is called.
void frmCorvane::formLoad() {
  if (SkipGameLoad()) return;
  table_.ProtocolVersion = 4;
  Closing = false;
  table_.StopRequested = true;
  table_.ViewScores = false;
  table_.MatchOver = false;
  table_.TrickWaiting = false;
  table_.PlayerMayPlay = false;
  net().attachChatWindow(this);
  net().hideChatWindow();
  net().openSockets();
  // The number is padded to four digits, so 42 gives Player0042.
  playerName_ = QStringLiteral("Player%1").arg(QRandomGenerator::global()->bounded(10000), 4, 10, QLatin1Char('0'));
  Chater->setText(playerName_);
  net().setPlayerName(playerName_);
  deck_.ReadCustomDeckNames();
  restoreSettings();
  ResetStepFlags();
  kreni();
  table_.SetSuitNames();
  applyStoredLanguage();
  // Set before the hooks are handed over, so the shell gets true from the loaded hook from its
  // first question on.
  loaded = true;
  fillScreenModeHooks();
  if (!Closing) shell::SetCaptionStatus(QString());
}

void frmCorvane::fillScreenModeHooks() {
  // The shell may ask after the window has gone; each hook then answers as if none were open.
  const QPointer<frmCorvane> self(this);
  shell::CardGameHooks hooks;
  hooks.largeWindow = [self] { return self && self->largeWindow(); };
  hooks.optionsEnabled = [self] { return self && self->optionsEnabled(); };
  hooks.loaded = [self] { return self && self->loaded; };
  hooks.rezol_Click = [self](int size) {
    if (self) self->rezol_Click(size);
  };
  hooks.chatWindow = [self] {
    if (!self) return shell::SideWindowState{};
    const net::CardChatWindow& chat = self->net().chatWindow();
    return shell::SideWindowState{chat.visible, chat.geometry.width()};
  };
  shell::SetCardGameHooks(std::move(hooks));
}

void frmCorvane::buildTable() {
  // The 20 slots serve every layout; how many belong to each side depends on the game and the
  // player mode, and mirrorCards() works that out.
  for (int i = 0; i < 20; ++i) {
    Drzim[i] = new ctrl_Karte(this);
    Drzim[i]->setObjectName(QStringLiteral("Drzim%1").arg(i));
    Drzim[i]->hide();
    connect(Drzim[i], &ctrl_Karte::Click, this, [this, i] {
      if (animating_) return;  // no second throw while a card flies
      run([this, i] {
        table_.Drzim_Click(i);
        return shell::Effects{};
      }, {.insideAnother = true});
    });
  }
  // One place for each card of a trick, four at most.
  for (int i = 0; i < 4; ++i) {
    Bacam[i] = new ctrl_Karte(this);
    Bacam[i]->setObjectName(QStringLiteral("Bacam%1").arg(i));
    Bacam[i]->hide();
    // A click on a card of a complete trick picks it up, as the button does.
    connect(Bacam[i], &ctrl_Karte::Click, this, [this] {
      if (table_.TrickWaiting && !animating_) run([this] { table_.cmdNext_Click(); return shell::Effects{}; }, {.insideAnother = true});
    });
  }
  for (int i = 0; i < 2; ++i) {
    mj[i] = new ctrl_Karte(this);
    mj[i]->setObjectName(QStringLiteral("mj%1").arg(i));
    mj[i]->hide();
  }
  zadnja = TableLabel(this, QStringLiteral("zadnja"), QStringLiteral("last"), 8, false);
  // Not made with TableLabel(), whose labels let the mouse through: this one needs mouse events
  // for its tooltip to appear.
  imgBall = new QLabel(this);
  imgBall->setObjectName(QStringLiteral("imgBall"));
  imgBall->setPixmap(BallPicture());
  imgBall->setToolTip(QStringLiteral("When this ball is shown it's your turn."));
  imgBall->hide();
  cmdNext = TableButton(this, QStringLiteral("cmdNext"), QStringLiteral("Pick up"));
  connect(cmdNext, &QPushButton::clicked, this,
          [this] {
            // animating_ is tested before run(), so a click made during a flight is dropped, not
            // kept for later.
            if (!animating_) run([this] { table_.cmdNext_Click(); return shell::Effects{}; }, {.insideAnother = true});
          });
  cmdCont = TableButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"));
  connect(cmdCont, &QPushButton::clicked, this, [this] { run([this] { cmdCont_Click(); return shell::Effects{}; }); });
  for (int i = 0; i < 2; ++i) {
    partija[i] = TableLabel(this, QStringLiteral("partija%1").arg(i), QStringLiteral("0"), 22);
    punti[i] = TableLabel(this, QStringLiteral("punti%1").arg(i), QString(), 11);
  }
  Label1 = TableLabel(this, QStringLiteral("Label1"), QStringLiteral("Score:"), 11, false);
  Label2 = TableLabel(this, QStringLiteral("Label2"), QStringLiteral("Score:"), 11, false);
  // The hand's score lies above the upper match score and below the lower one, each in the
  // band the layout leaves it: the upper from 7 to 24 pixels, the lower in the last 26.
  const int hand = FitLabelFont(Label1, 24 - 7);
  // Only Label1 is measured, against 17 pixels; the other three take its size so that both hand
  // scores look alike.
  for (QLabel* label : {Label2, punti[0], punti[1]}) SetPointSize(label, hand);
  // The upper match score is fitted to 26 pixels while it reads "0". More digits make the line
  // wider, not higher, so the size holds for later scores.
  SetPointSize(partija[1], FitLabelFont(partija[0], 52 - 26));
  Label3 = TableLabel(this, QStringLiteral("Label3"), QStringLiteral("LEARN MODE"), 10);
  Label3->setStyleSheet(QStringLiteral("color: rgb(150, 20, 10);"));
  Label4 = TableLabel(this, QStringLiteral("Label4"), QString(), 10);
  Label14 = TableLabel(this, QStringLiteral("Label14"), QStringLiteral("Waiting for the server's approval."), 11);
  gameover = TableLabel(this, QStringLiteral("gameover"), QStringLiteral("Game Over"), 26);
  gameover->setStyleSheet(QStringLiteral("color: rgb(150, 20, 10);"));
  lblTrump = TableLabel(this, QStringLiteral("lblTrump"), QString(), 11);
  lblWait = TableLabel(this, QStringLiteral("lblWait"), QStringLiteral("Please wait ..."), 12);
  domacin = TableLabel(this, QStringLiteral("domacin"), QString(), 10, false);
}

void frmCorvane::buildStartScreen() {
  picIsland = new QFrame(this);
  picIsland->setObjectName(QStringLiteral("picIsland"));
  picIsland->setStyleSheet(QStringLiteral(
      "#picIsland { border-radius: 14px; border: 1px solid rgb(60, 34, 12);"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(70, 44, 20), stop:1 rgb(36, 20, 8)); }"
      "QLabel { color: rgb(255, 236, 190); font-weight: bold; }"
      "QCheckBox { color: rgb(255, 236, 190); }"));
  picIsland->resize(kIslandWidth, kIslandHeight);
  // Builds one heading with its list and returns the box around them. The label, list and panel
  // come back through the reference parameters, which sets the window's fields. The list is
  // created after the panel so that it lies on top of it, 10 pixels in from its edges.
  const auto framedList = [this](const QString& frame, const QString& headingName, const QString& heading, QLabel*& label,
                                 ctrl_ListObject*& list, ctrl_Panel*& panel, int top) {
    auto* box = new QWidget(picIsland);
    box->setObjectName(frame);
    box->setGeometry(15, top, kIslandWidth - 30, kListBoxHeight);
    label = new QLabel(heading, box);
    label->setObjectName(headingName);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(2, 0, kIslandWidth - 34, 18);
    panel = new ctrl_Panel(box);
    panel->setGeometry(0, 22, kIslandWidth - 30, 3 * ctrl_ListObject::kItemHeight + 20);
    list = new ctrl_ListObject(box);
    list->setGeometry(10, 32, kIslandWidth - 50, 3 * ctrl_ListObject::kItemHeight);
    return box;
  };
  Frame6 = framedList(QStringLiteral("Frame6"), QStringLiteral("fraChooseGame"), QStringLiteral("Choose the game:"),
                      fraChooseGame, Karticke, ctrl_Panel1, 10);
  Frame2 = framedList(QStringLiteral("Frame2"), QStringLiteral("fraPlayingWay"), QStringLiteral("Choose the player mode:"),
                      fraPlayingWay, pm, ctrl_Panel2, 24 + kListBoxHeight);
  Karticke->setObjectName(QStringLiteral("Karticke"));
  pm->setObjectName(QStringLiteral("pm"));
  // The position in the list is the index Karticke_ItemClick() receives, so these rows cannot be
  // reordered on their own.
  for (const char* game : {"Briscola", "Tressette", "Madrasso"}) Karticke->AddItem(QString::fromLatin1(game));
  for (const char* mode : {"Single player mode", "Network mode, 2 players", "Network mode, 4 players"})
    pm->AddItem(QString::fromLatin1(mode));
  Karticke->setChosen(0);
  Karticke->Refresh();
  connect(Karticke, &ctrl_ListObject::ItemClick, this, [this](int index) { Karticke_ItemClick(index); });
  cmdStart = TableButton(picIsland, QStringLiteral("cmdStart"), QStringLiteral("Start"));
  cmdStart->setGeometry((kIslandWidth - 96) / 2, kIslandHeight - 44, 96, 32);
  cmdStart->show();
  connect(cmdStart, &QPushButton::clicked, this, [this] { run([this] { cmdStart_Click(); return shell::Effects{}; }); });

  // The network play's connection panel lands on the island; until then it holds what the
  // window needs of it, the host's check box and the player's name, with the explanation.
  Frame3 = new QWidget(picIsland);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  // Covers the whole island, lists and Start button included, so it must stay hidden until the
  // connection panel is wanted.
  Frame3->setGeometry(0, 0, kIslandWidth, kIslandHeight);
  Frame3->hide();
  Check1 = new QCheckBox(QStringLiteral("This computer is the server"), Frame3);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setGeometry(16, 14, kIslandWidth - 32, 22);
  shell::DarkChoiceBox(Check1);
  auto* nameLabel = new QLabel(QStringLiteral("Your name:"), Frame3);
  nameLabel->setObjectName(QStringLiteral("Label9"));
  nameLabel->setGeometry(16, 46, 90, 22);
  Chater = new QLineEdit(QStringLiteral("Player"), Frame3);
  Chater->setObjectName(QStringLiteral("Chater"));
  Chater->setMaxLength(24);
  Chater->setGeometry(104, 46, kIslandWidth - 120, 22);
  // textChanged also fires for setText(), so the name made in formLoad() passes through here just
  // as typing does. The connection comes after the field is created, so the initial "Player" is
  // not sent.
  connect(Chater, &QLineEdit::textChanged, this, [this](const QString& name) {
    playerName_ = name;
    net().setPlayerName(name);
  });
  auto* Label10 = new QLabel(
      QStringLiteral("Network mode runs over TCP/IP protocol (LAN, Internet). You have to select one computer as a server "
                     "and the others as the clients. On the clients side you should specify server's address and the "
                     "port number."),
      Frame3);
  Label10->setObjectName(QStringLiteral("Label10"));
  Label10->setTextFormat(Qt::PlainText);
  Label10->setWordWrap(true);
  Label10->setStyleSheet(QStringLiteral("font-weight: normal;"));
  Label10->setGeometry(16, 84, kIslandWidth - 32, 110);
  Label10->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // A child of the window, not of the island, so hiding the island does not hide it.
  Frame10 = new QWidget(this);
  Frame10->setObjectName(QStringLiteral("Frame10"));
  Frame10->hide();
}

void frmCorvane::buildPanels() {
  // %1 takes the panel's object name. QLabel derives from QFrame, so a plain QFrame rule would
  // draw the border and gradient around the labels inside as well.
  const QString panelStyle = QStringLiteral(
      "QFrame#%1 { border-radius: 10px; border: 1px solid rgb(60, 34, 12);"
      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(70, 44, 20, 235), stop:1 rgba(36, 20, 8, 235)); }"
      "QRadioButton, QLabel { color: rgb(255, 236, 190); }"
      "QRadioButton:disabled { color: rgba(255, 236, 190, 100); }");
  picSplit = new QFrame(this);
  picSplit->setObjectName(QStringLiteral("picSplit"));
  picSplit->setStyleSheet(panelStyle.arg(QStringLiteral("picSplit")));
  picSplit->resize(250, 132);
  // The row number is the value stored in table_.CutOption, so this order has to agree with the
  // kCut constants.
  const char* cuts[] = {"split the deck in 2 parts", "don't split the deck", "turn round the uppermost card"};
  for (int i = 0; i < 3; ++i) {
    cutOption[i] = new QRadioButton(QString::fromLatin1(cuts[i]), picSplit);
    cutOption[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    cutOption[i]->setGeometry(14, 10 + 24 * i, 230, 22);
    cutOption[i]->setFocusPolicy(Qt::NoFocus);
    shell::DarkChoiceBox(cutOption[i]);
  }
  cutOption[kCutSplit]->setChecked(true);
  cmdSplit = TableButton(picSplit, QStringLiteral("cmdSplit"), QStringLiteral("OK"));
  cmdSplit->setGeometry(80, 90, 90, 30);
  cmdSplit->show();
  // Radio buttons with the same parent exclude each other, so the loop finds at most one. The
  // choice is stored before cmdSplit_Click() so that the table already has it when the click is
  // handled.
  connect(cmdSplit, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < 3; ++i)
      if (cutOption[i]->isChecked()) table_.CutOption = i;
    run([this] { table_.cmdSplit_Click(); return shell::Effects{}; }, {.insideAnother = true});
  });
  picSplit->hide();

  picTrump = new QFrame(this);
  picTrump->setObjectName(QStringLiteral("picTrump"));
  picTrump->setStyleSheet(panelStyle.arg(QStringLiteral("picTrump")));
  picTrump->resize(300, 96);
  auto* heading = new QLabel(QStringLiteral("Choose the trump:"), picTrump);
  heading->setObjectName(QStringLiteral("fraTrump"));
  heading->setGeometry(14, 8, 270, 20);
  for (int suit = 0; suit < 4; ++suit) {
    cmdTrump[suit] = TableButton(picTrump, QStringLiteral("cmdTrump%1").arg(suit), QString());
    // The suit's whole name fits: the narrow padding of a word, not of a command.
    cmdTrump[suit]->setStyleSheet(cmdTrump[suit]->styleSheet().replace(QStringLiteral("padding: 5px 14px"), QStringLiteral("padding: 5px 4px")));
    // The buttons start at 10, 81, 152 and 223; the last ends at 290, which leaves the same 10
    // pixels on the right of the 300 wide panel.
    cmdTrump[suit]->setGeometry(10 + 71 * suit, 40, 67, 40);
    cmdTrump[suit]->show();
    connect(cmdTrump[suit], &QPushButton::clicked, this, [this, suit] {
      run([this, suit] { table_.cmdTrump_Click(suit); return shell::Effects{}; }, {.insideAnother = true});
    });
  }
  picTrump->hide();
}

// Fractions of a pixel are dropped. handSlotRect() and tableCardRect() both use this size.
QSize frmCorvane::cardSize() const {
  const double factor = CardFactor(WindowSize);
  return {static_cast<int>(kCardWidth * factor), static_cast<int>(kCardHeight * factor)};
}

QRect frmCorvane::handSlotRect(int side, int index, int) const {
  // HandSlotTarget() counts a side's cards from 1, while index starts at 0. The fraction is
  // dropped here, whereas tableCardRect() rounds: 10.7 becomes 10 in the hand and 11 on the table.
  const AnimPoint at = HandSlotTarget(side, index + 1, table_.Game == CardGame::Briscola, Scale);
  return {QPoint(static_cast<int>(at.x), static_cast<int>(at.y)), cardSize()};
}

QRect frmCorvane::tableCardRect(int place) const {
  const bool four = table_.Mode == corvane::PlayerMode::FourPlayers;
  const AnimPoint at = ThrownCardTarget(place, table_.Game == CardGame::Briscola, four, Scale);
  return {QPoint(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))), cardSize()};
}

// Must run again when the chosen deck or WindowSize changes, because shown_ holds ready masked
// copies. Until it has run, mirrorCards() draws nothing.
void frmCorvane::loadDeck() {
  deck_.LoadDeck(deck_.ChosenDeck, WindowSize);
  // Picture 41 has a mask of its own; the others, 0 to 39 for the cards and 40 for the back, share
  // the first.
  for (std::size_t i = 0; i < shown_.size(); ++i)
    shown_[i] = MaskedPicture(deck_.CardPictures[i], deck_.masker[i == 41 ? 1 : 0]);
}

// Can be called at any time and as often as needed, since it only reads the table's fields. Host
// methods that have nothing to animate simply call it.
void frmCorvane::mirror() {
  for (int i = 0; i < 2; ++i) {
    partija[i]->setText(QString::number(table_.MatchScore[i]));
    partija[i]->adjustSize();  // a score of more digits than the last one
  }
  for (int i = 0; i < 2; ++i) {
    punti[i]->setText(QString::fromStdString(table_.PointsText[i]));
    punti[i]->adjustSize();
    punti[i]->setVisible(table_.HandScoreShown);
  }
  Label1->setVisible(table_.HandScoreShown);
  Label2->setVisible(table_.HandScoreShown);
  // The table separates lines with a carriage return, which a QLabel would not break at.
  Label4->setText(QString::fromStdString(table_.Label4).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  Label4->adjustSize();
  Label4->setVisible(table_.Label4Shown && !table_.Label4.empty());
  gameover->adjustSize();
  gameover->setVisible(table_.GameOverShown);
  lblWait->setVisible(table_.WaitLabelShown);
  imgBall->setVisible(table_.BallShown);
  cmdNext->setVisible(table_.NextButtonShown);
  cmdCont->setVisible(table_.ContinueShown);
  zadnja->setVisible(table_.LastCardMarkShown);
  mirrorCards();
  update();
}

void frmCorvane::mirrorCards() {
  // No deck is loaded yet, so there is nothing to draw a card with.
  if (shown_[40].isNull()) return;
  const bool four = table_.Mode == corvane::PlayerMode::FourPlayers;
  const bool briscola = table_.Game == CardGame::Briscola;
  // Two-player Briscola uses slots 0 to 3 for the player and 4 to 7 for the opponent. The other
  // two-player games use 0 to 9 and 10 to 19. With four players only the player's own ten are
  // shown.
  const int perSide = four ? 10 : (briscola ? 4 : 10);
  const bool openOpponent = table_.LearnMode || table_.ComputerInsteadOfYou;
  for (int slot = 0; slot < 20; ++slot) {
    // -1 marks a slot outside both hands, which is hidden. In two-player Briscola slot 5 is side
    // 1, index 1, while slot 8 gives -1.
    const int side = slot < perSide ? 0 : (slot >= perSide && slot < 2 * perSide && !four ? 1 : -1);
    ctrl_Karte* card = Drzim[slot];
    // May be no card at all. IsCard() is tested before held is used as an index into CardPlayed,
    // and that order has to stay.
    const Card held = table_.Hands[slot];
    // A thrown card leaves the hand as its flight starts, though the table empties its slot
    // only once the throw is over.
    if (side < 0 || !IsCard(held) || table_.CardPlayed[held] || table_.NoGameRunning) {
      card->hide();
      continue;
    }
    const int count = briscola ? table_.LastHandSlot + 1 : 10;
    card->setGeometry(handSlotRect(side, slot - side * perSide, count));
    // An override from ShowHandSlot() comes first. Without one, the player's own cards and an open
    // opponent's hand show their faces, and a closed hand shows picture 40, the back.
    const int picture = slotPicture_[slot] >= 0 ? slotPicture_[slot] : (side == 0 || openOpponent ? held : 40);
    card->setPicture(shown_[picture]);
    // The empty text matters: it clears the tooltip left by an earlier card in this slot.
    card->setToolTip(slot < table_.HandTooltipSlots() ? QString::fromStdString(CardName(held, table_.Style())) : QString());
    card->show();
    // Raised in slot order, so where cards overlap the higher slot lies on top.
    card->raise();
  }
  // The card of a throw lies on the table from its landing, before the table counts it.
  const int onTable = table_.TableCount + (table_.ThrowInProgress ? 1 : 0);
  // With two cards counted and a throw in progress, onTable is 3 and places 0 to 2 may show.
  for (int place = 0; place < 4; ++place) {
    // The animation moves this card itself; placing it here would make it jump to its target in
    // mid-flight.
    if (place == flyingPlace_) continue;
    const Card thrown = table_.TableCards[place];
    if (!IsCard(thrown) || place >= onTable) {
      Bacam[place]->hide();
      continue;
    }
    Bacam[place]->setGeometry(tableCardRect(place));
    Bacam[place]->setPicture(shown_[thrown]);
    Bacam[place]->show();
    Bacam[place]->raise();
  }
  mirrorStock();
  raiseOverCards();
}

void frmCorvane::raiseOverCards() {
  // isHidden() reports the widget's own state, so this also works while the window itself is not
  // on screen.
  for (QWidget* over : {static_cast<QWidget*>(lblWait), static_cast<QWidget*>(picTrump)})
    if (!over->isHidden()) over->raise();
}

void frmCorvane::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintTable(p, rect());
}

void frmCorvane::paintTable(QPainter& p, const QRect& area) const {
  // The surface keeps the background as it was painted.
  p.drawImage(area.topLeft(), background_.surface(), area);
}

// ---- What the table shows: every picture follows its fields; the moves take a moment.

void frmCorvane::ShowCutPanel() {
  const bool tressette = table_.Game == CardGame::Tressette;
  // Tressette has no trump card to turn up, so that choice is greyed out.
  cutOption[kCutTurnTop]->setEnabled(!tressette);
  // The last choice may be the computer's, made for the player in a game with a trump card.
  if (tressette && table_.CutOption == kCutTurnTop) table_.CutOption = kCutSplit;
  cutOption[table_.CutOption]->setChecked(true);
  // Only the widget is hidden; WaitLabelShown is untouched, and the next mirror() follows that
  // field again.
  lblWait->hide();
  picSplit->show();
  picSplit->raise();
}

void frmCorvane::HideCutPanel() { picSplit->hide(); }

void frmCorvane::BeginDealPictures(bool, bool, bool) {
  // Faces left from the cut must go before mirror(), or the new hands would be drawn with them.
  slotPicture_.fill(-1);
  FreeSpriteSurfaces(true);
  table_.DeckPictureShown = false;
  prila->hide();
  ShowTrumpLabel();
  // DrawStockPile() below takes the number of cards less one, so its 39 stands for the full deck
  // of 40.
  mirror();
  // The whole deck lies as the stock before its first card is dealt.
  DrawStockPile(39);
  mj[1]->setVisible(!table_.StopRequested);
  mj[1]->raise();
}

void frmCorvane::ShowHandSlot(int slot, int picture) {
  // A slot outside 0 to 19 changes nothing. A picture outside 0 to 40 removes the override, so the
  // slot again shows what the table holds.
  if (slot >= 0 && slot < 20) slotPicture_[static_cast<std::size_t>(slot)] = picture >= 0 && picture <= 40 ? picture : -1;
  mirror();
}

// The card number is not needed: the stock is drawn from the table's own fields.
void frmCorvane::ShowStockCard(int) { mirror(); }
void frmCorvane::HideStockCard() { mirror(); }
void frmCorvane::ClearCutPictures() {
  slotPicture_.fill(-1);
  table_.DeckPictureShown = false;
  prila->hide();
  mirror();
}

void frmCorvane::ShowTrumpLabel() {
  const std::string text = table_.TrumpLabelText();
  // An empty answer leaves the previous text in place, so the label shows its last text again
  // rather than disappearing.
  if (!text.empty()) lblTrump->setText(QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  lblTrump->adjustSize();
  lblTrump->setVisible(!lblTrump->text().isEmpty());
}

void frmCorvane::HideTrumpLabel() { lblTrump->hide(); }

void frmCorvane::ShowTrumpPanel(const std::array<bool, 4>& enabled) {
  for (int suit = 0; suit < 4; ++suit) {
    // The names are read each time the panel opens, so the buttons follow the table's current suit
    // names.
    cmdTrump[suit]->setText(QString::fromStdString(table_.SuitNames[suit]));
    cmdTrump[suit]->setEnabled(enabled[suit]);
  }
  imgBall->hide();
  picTrump->show();
  picTrump->raise();
}

void frmCorvane::HideTrumpPanel() { picTrump->hide(); }

void frmCorvane::PlayCardSound(int sound) {
  // Silent when no game is running, when the table has been told to stop, or when sound is off.
  if (!table_.NoGameRunning && !table_.StopRequested && shell::gSoundOn) shell::PlayPackSound(sound, false);
}

void frmCorvane::Beep() { shell::BeepIfSound(); }

// The text goes in as an argument, not as the format, so a percent sign in it is printed as it
// stands.
void frmCorvane::LogLine(const std::string& text) { qInfo("%s", text.c_str()); }

void frmCorvane::StartFirstTrick2P() { mirror(); }
void frmCorvane::StartFirstTrick4P() { mirror(); }

}  // namespace corvane
