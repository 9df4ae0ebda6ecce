// The card window's "Game" menu: every option with its stored key, the reading of the stored
// settings at load, the variant menus the dealing side reads, and the host's options.
#include "games/cards/corvane/corvane_options.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"
#include "games/cards/corvane/corvane_window_server.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "net/address_page.h"
#include "net/chat_phrase_menu.h"
#include "net/game_server_menu_view.h"
#include "shell/main/screen_modes.h"
#include "shell/window/caption_status.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

namespace corvane {
namespace {

// The game index that selects the op111 pair. markVariant and variantMark take any other index to
// mean the op222 pair.
constexpr int kBriscola = 0;

QAction* Checkable(QMenu* menu, const QString& name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setCheckable(true);
  return item;
}

// Items of which exactly one is marked; the handler gets the index clicked.
template <std::size_t N>
void MarkGroup(QMenu* menu, std::array<QAction*, N>& items, const QString& name, const QStringList& captions,
               QObject* owner, std::function<void(int)> clicked) {
  // A QActionGroup is exclusive unless told otherwise, so marking one item clears the one marked
  // before, whether by a click or by setChecked.
  auto* group = new QActionGroup(owner);
  for (std::size_t i = 0; i < N; ++i) {
    items[i] = Checkable(menu, name + QString::number(i), captions.at(static_cast<int>(i)));
    group->addAction(items[i]);
    // The handler is captured by copy because the parameter is gone once this function returns.
    // triggered comes from a click and not from setChecked, so code can set a mark without running
    // the handler, which would save or send the option again.
    QObject::connect(items[i], &QAction::triggered, owner, [clicked, i] { clicked(static_cast<int>(i)); });
  }
}

}  // namespace

// Creates the actions that restoreSettings, syncTableOptions and the other readers below
// dereference without a null check, so it has to run before them.
void frmCorvane::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  menu.command(QStringLiteral("op1"), QStringLiteral("New Game *"), QKeySequence(QStringLiteral("F2")),
               [this] { run([this] { op1_Click(); return shell::Effects{}; }, {.insideAnother = true}); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  // The submenu's state comes from a predicate. ReenableOptionMenus sets OptionsEnabled first and
  // then refreshes the menu.
  menu.enableWhen(options, [this] { return OptionsEnabled; });

  QMenu* briscola = menu.submenu(QStringLiteral("igra1"), QStringLiteral("Briscola *"), options);
  QMenu* briscolaType = menu.submenu(QStringLiteral("tog1"), QStringLiteral("Type of game, for 2 players *"), briscola);
  // A click only marks and stores the variant. The table keeps its VariantFlags until
  // ReadVariantMenus next copies the marks.
  MarkGroup(briscolaType, op111, QStringLiteral("op111_"), {QStringLiteral("Ordinary Briscola *"), QStringLiteral("Double Briscola *")},
            this, [this](int i) {
              markVariant(kBriscola, i);
              SaveIntSetting(QStringLiteral("Briscola_type"), static_cast<std::int16_t>(i));
            });
  briscola->addSeparator();
  op23 = Checkable(briscola, QStringLiteral("op23"), QStringLiteral("On victory break *"));
  // Stored at once, but table_.OnVictoryBreak takes the new value only when ReadVariantMenus runs.
  connect(op23, &QAction::triggered, this, [this](bool on) { SaveCheck(QStringLiteral("On_victory"), on); });
  QMenu* tressette = menu.submenu(QStringLiteral("igra2"), QStringLiteral("Tressette *"), options);
  MarkGroup(tressette, op222, QStringLiteral("op222_"),
            {QStringLiteral("Tressette - up to 31 *"), QStringLiteral("Tressette - up to 41, with declarations *")}, this,
            [this](int i) {
              markVariant(1, i);
              SaveIntSetting(QStringLiteral("Tressette_type"), static_cast<std::int16_t>(i));
            });
  op24 = Checkable(options, QStringLiteral("op24"), QStringLiteral("View scores *"));
  // Unlike the variants, this option works at once: the table gets the flag before ShowScores
  // runs, and SendOptions then passes it on. SendOptions reads the mark itself, which Qt has
  // already changed when triggered arrives.
  connect(op24, &QAction::triggered, this, [this](bool on) {
    table_.ViewScores = on;
    table_.ShowScores();
    SaveCheck(QStringLiteral("View_scores"), on);
    SendOptions();
  });
  buildDeckMenu(options);
  options->addSeparator();

  QMenu* two = menu.submenu(QStringLiteral("f2"), QStringLiteral("Temporary options for 2 players"), options);
  QMenu* first2 = menu.submenu(QStringLiteral("o22"), QStringLiteral("Who splits the deck first *"), two);
  // firstPlayerMarks holds the index clicked, slot 0 for two players and slot 1 for four. Random
  // is therefore 2 here but 4 in the longer list below. Neither choice is stored.
  MarkGroup(first2, op22, QStringLiteral("op22_"), {QStringLiteral("You *"), QStringLiteral("Opponent *"), QStringLiteral("Random *")},
            this, [this](int i) { firstPlayerMarks[0] = static_cast<std::int16_t>(i); });
  op27 = Checkable(two, QStringLiteral("op27"), QStringLiteral("Learn mode *"));
  // A temporary option with no stored key, so restoreSettings never marks it. It is sent on,
  // because a host's Learn mode also sets the other side's mark through setOptionFromPeer.
  connect(op27, &QAction::triggered, this, [this] {
    syncTableOptions();
    ShowLearnModeLabel();
    SendOptions();
  });
  op26 = Checkable(two, QStringLiteral("op26"), QStringLiteral("Computer plays instead of you"));
  // Stays on this side: the table is told, but HostOptions has no value taken from it and nothing
  // is sent.
  connect(op26, &QAction::triggered, this, [this] { syncTableOptions(); });
  QMenu* four = menu.submenu(QStringLiteral("f4"), QStringLiteral("Temporary options for 4 players *"), options);
  QMenu* first4 = menu.submenu(QStringLiteral("wgf"), QStringLiteral("Who splits the deck first *"), four);
  MarkGroup(first4, tp, QStringLiteral("tp"),
            {QStringLiteral("First player *"), QStringLiteral("Second player *"), QStringLiteral("Third player *"),
             QStringLiteral("Fourth player *"), QStringLiteral("Random *")},
            this, [this](int i) { firstPlayerMarks[1] = static_cast<std::int16_t>(i); });
  clov = Checkable(four, QStringLiteral("clov"), QStringLiteral("Counter-clockwise view, for 4 players"));
  // The key is named Clockwise while the caption says counter-clockwise. The mark is stored and
  // read back without inversion, so a stored "on" means that this item is marked.
  connect(clov, &QAction::triggered, this, [](bool on) { SaveCheck(QStringLiteral("Clockwise"), on); });
  // setChecked does not emit triggered, so these two lines leave firstPlayerMarks alone. Marks and
  // array agree at the start only if both slots begin at 0.
  op22[0]->setChecked(true);
  tp[0]->setChecked(true);

  QMenu* details = menu.submenu(QStringLiteral("mnuDetails"), QStringLiteral("Details"), options);
  mimi = Checkable(details, QStringLiteral("mimi"), QStringLiteral("Shuffling the cards animation"));
  connect(mimi, &QAction::triggered, this, [](bool on) { SaveCheck(QStringLiteral("Shuffle"), on); });
  stool = Checkable(details, QStringLiteral("stool"), QStringLiteral("Show cards tooltips"));
  frc = Checkable(details, QStringLiteral("frc"), QStringLiteral("French card suits"));
  // Both items need the same steps. The captured key points to a string literal, which lives as
  // long as the program. syncTableOptions comes before SetSuitNames and mirror so that the table
  // already holds the new ShowTooltips and FrenchSuits when they run.
  for (auto [item, key] : {std::pair{stool, "Tooltips"}, std::pair{frc, "FS"}}) {
    connect(item, &QAction::triggered, this, [this, key](bool on) {
      SaveCheck(QString::fromLatin1(key), on);
      syncTableOptions();
      table_.SetSuitNames();
      mirror();
    });
  }
  ipad = Checkable(details, QStringLiteral("ipad"), QStringLiteral("Show IP address in the chat"));
  connect(ipad, &QAction::triggered, this, [](bool on) { SaveCheck(QStringLiteral("Ipad"), on); });
  tpnp = Checkable(details, QStringLiteral("tpnp"), QStringLiteral("Try UPnP port mapping"));
  connect(tpnp, &QAction::triggered, this, [this](bool on) {
    net().tpnp_Click(on);
    SaveCheck(QStringLiteral("Tpnp2"), on);
  });
  fep = details->addAction(QStringLiteral("Find external IP address"));
  fep->setObjectName(QStringLiteral("fep"));
  connect(fep, &QAction::triggered, this, [this] { net::fep_Click(net::DirectGame::Cards, croatianMarked()); });
  buildBackgroundMenu(details);

  graphicsModes_ = menu.submenu(QStringLiteral("mnuGraphics"), QStringLiteral("Graphics modes"));
  menu.enableWhen(graphicsModes_, [this] { return OptionsEnabled; });
  QMenu* sizes = menu.submenu(QStringLiteral("gqa"), QStringLiteral("Window size"), graphicsModes_);
  MarkGroup(sizes, rezol, QStringLiteral("rezol"),
            {QStringLiteral("Small window"), QStringLiteral("Medium window"), QStringLiteral("Large window"),
             QStringLiteral("Very large window"), QStringLiteral("Extra large window")},
            this, [this](int i) { rezol_Click(i); });
  net::FillGameServerMenu(menu.submenu(QStringLiteral("cgs2"), QStringLiteral("Game Server")), server_->session);
  for (auto [name, phrases] : {std::pair{"same", net::PhraseMenu::CardEnglish}, std::pair{"same2", net::PhraseMenu::CardCroatian}}) {
    net::FillPhraseMenu(menu.submenu(QString::fromLatin1(name), net::PhraseMenuCaption(phrases)), phrases,
                        [this](const QString& text) { net().nawi(text); });
  }
  QMenu* language = menu.submenu(QStringLiteral("eeek"), QStringLiteral("Language"));
  MarkGroup(language, lang, QStringLiteral("lang"), {QStringLiteral("Hrvatski"), QStringLiteral("English")}, this,
            [this](int i) { lang_Click(i); });
}

// Object names carry the deck's index, and syncDeckMenu finds the actions again by that name, so
// the two name patterns must stay the same.
void frmCorvane::buildDeckMenu(QMenu* options) {
  QMenu* decks = gameMenu().submenu(QStringLiteral("impic"), QStringLiteral("Card deck"), options);
  auto* group = new QActionGroup(this);
  for (int item = 0; item < kDeckItems; ++item) {
    // A caption of "-" is a separator but still uses up its index. If entry 3 were one, there
    // would be no kare3 and the next deck would still be kare4, so the number given to
    // SelectDeckMenu and stored in DeckP matches the position in kareCaption.
    if (deck_.kareCaption.at(static_cast<std::size_t>(item)) == QLatin1String("-")) {
      decks->addSeparator();
      continue;
    }
    QAction* deck = Checkable(decks, QStringLiteral("kare%1").arg(item), deck_.MenuText(item));
    group->addAction(deck);
    connect(deck, &QAction::triggered, this, [this, item] {
      deck_.SelectDeckMenu(item);
      SaveIntSetting(QStringLiteral("DeckP"), static_cast<std::int16_t>(item));
    });
  }
  // A custom deck's name and a deck that failed to load show the next time the menu opens.
  connect(decks, &QMenu::aboutToShow, this, [this] { syncDeckMenu(); });
}

// Copies one way, from deck_ to the menu: kareChecked decides the mark, whatever the action showed
// before.
void frmCorvane::syncDeckMenu() {
  for (int item = 0; item < kDeckItems; ++item) {
    QAction* deck = findChild<QAction*>(QStringLiteral("kare%1").arg(item));
    // Separator entries have no action under their number.
    if (!deck) continue;
    deck->setText(deck_.MenuText(item));
    deck->setChecked(deck_.kareChecked.at(static_cast<std::size_t>(item)));
  }
}

// item must be 0 or 1, because 1 - item names the other entry: 0 clears 1 and 1 clears 0. A 2
// would give -1, which is no valid index, and the array does not check.
void frmCorvane::markVariant(int game, int item) {
  auto& items = game == kBriscola ? op111 : op222;
  items[static_cast<std::size_t>(item)]->setChecked(true);
  items[static_cast<std::size_t>(1 - item)]->setChecked(false);
}

bool frmCorvane::variantMark(int game, int item) const {
  const auto& items = game == kBriscola ? op111 : op222;
  return items[static_cast<std::size_t>(item)]->isChecked();
}

bool frmCorvane::computerInsteadOfYou() const { return op26->isChecked(); }
bool frmCorvane::learnModeMarked() const { return op27->isChecked(); }

// Carries only these four marks. The variant flags, On victory break and View scores reach the
// table by other ways, chiefly ReadVariantMenus.
void frmCorvane::syncTableOptions() {
  table_.LearnMode = learnModeMarked();
  table_.ComputerInsteadOfYou = computerInsteadOfYou();
  table_.ShowTooltips = stool->isChecked();
  table_.FrenchSuits = frc->isChecked();
}

// setChecked runs no click handlers, so nothing is saved back or sent to a peer while loading. For
// the same reason each effect a click would have had is called here by hand, such as tpnp_Click,
// syncTableOptions and SetSuitNames.
void frmCorvane::restoreSettings() {
  tpnp->setChecked(GetCheckSetting(QStringLiteral("Tpnp2"), -1));
  net().tpnp_Click(tpnp->isChecked());  // the port panel's "Automatically" box follows
  markVariant(kBriscola, GetChoiceSetting(QStringLiteral("Briscola_type"), 0));
  markVariant(1, GetChoiceSetting(QStringLiteral("Tressette_type"), 0));
  stool->setChecked(GetCheckSetting(QStringLiteral("Tooltips"), 0));
  frc->setChecked(GetCheckSetting(QStringLiteral("FS"), 0));
  syncTableOptions();
  table_.SetSuitNames();
  clov->setChecked(GetCheckSetting(QStringLiteral("Clockwise"), 0));
  op23->setChecked(GetCheckSetting(QStringLiteral("On_victory"), -1));
  mimi->setChecked(GetCheckSetting(QStringLiteral("Shuffle"), -1));
  ipad->setChecked(GetCheckSetting(QStringLiteral("Ipad"), 0));
  const int size = GetChoiceSetting(QStringLiteral("ResolutionP4"), kLargeWindow);
  op24->setChecked(GetCheckSetting(QStringLiteral("View_scores"), 0));
  table_.ViewScores = op24->isChecked();
  deck_.RestoreDeckChoice();
  syncDeckMenu();
  int applied = size;
  ApplyWindowSize(applied);
  background_.Restore();
  background_.SelectBackground(background_.marked());
  afterBackgroundCommand();
  // Comes after the marks of op23, op24 and both variant pairs are restored, since it copies them
  // to the table.
  ReadVariantMenus();
}

// Copies the menu marks into the table and has it apply them. It overwrites values a peer has set
// through setOptionFromPeer, so whichever of the two runs last decides.
void frmCorvane::ReadVariantMenus() {
  table_.OnVictoryBreak = op23->isChecked();
  table_.ViewScores = op24->isChecked();
  // Until the window is loaded the game list is not asked, and the Briscola pair is used.
  const int game = loaded ? Karticke->chosen() : kBriscola;
  // Any game other than 0 shares the second pair. With game 1 chosen and its second item marked,
  // the flags below become {false, true}.
  const int group = game == kBriscola ? kBriscola : 1;
  table_.VariantFlags = {variantMark(group, 0), variantMark(group, 1)};
  table_.ApplyVariant();
}

// Changes the table's flags only. The menu marks and the stored type keep this player's own
// choice, which returns when ReadVariantMenus next runs. variant must be 0 or 1, as
// setOptionFromPeer checks before it calls.
void frmCorvane::SetVariantFromPeer(int variant) {
  table_.VariantFlags[static_cast<std::size_t>(1 - variant)] = false;
  table_.VariantFlags[static_cast<std::size_t>(variant)] = true;
  table_.ApplyVariant();
}

// The flag is checked before the option is looked at. An unknown option with flag 2 therefore
// stops the game, while the same option with flag 1 is ignored.
void frmCorvane::setOptionFromPeer(int option, int flag) {
  // Only the digits 0 and 1 are options; anything else cannot come from a sound host.
  if (!IsOptionFlag(flag)) {
    table_.StopGameFromPeer();
    return;
  }
  switch (option) {
    case 1:
      // Here the flag is an index and not on or off: 0 picks the first variant, 1 the second,
      // giving VariantFlags {false, true}.
      SetVariantFromPeer(flag);
      break;
    case 3:
      table_.OnVictoryBreak = flag == 1;
      break;
    case 4:
      // The op24 mark is left as it is, so the player's own View scores choice is not lost.
      table_.ViewScores = flag == 1;
      table_.ShowScores();
      break;
    case 7:
      // This option does move the menu mark, because syncTableOptions and the label read it from
      // there. As setChecked emits no triggered, SendOptions is not called and the option is not
      // echoed back.
      op27->setChecked(flag == 1);
      syncTableOptions();
      ShowLearnModeLabel();
      break;
    default:
      break;
  }
}

// Does nothing unless Check1 is marked. The commands are built as one batch, and a single route,
// broadcast or the two-player peer, serves all of them.
void frmCorvane::SendOptions() {
  if (!Check1->isChecked()) return;
  HostOptions options;
  // The variant and On victory break come from the table, the other two from the menu marks. A
  // variant just clicked is therefore sent only once ReadVariantMenus has brought it to the table.
  options.firstVariant = table_.VariantFlags[0];
  options.secondVariant = table_.VariantFlags[1];
  options.onVictoryBreak = table_.OnVictoryBreak;
  options.viewScores = op24->isChecked();
  options.learnMode = op27->isChecked();
  const net::CardConnection& c = net().connection();
  const OptionCommands commands =
      HostOptionCommands(options, c.ServerMode, playerModeIndex() == 2, c.PeerSocketConnected);
  for (const std::string& text : commands.texts) {
    if (commands.route == OptionRoute::Broadcast) net().BroadcastMessage(QString::fromStdString(text));
    else net().SendToPeer2P(QString::fromStdString(text));
  }
}

void frmCorvane::ShowLearnModeLabel() {
  LearnLabelState state;
  // isHidden tells whether the label itself was hidden. isVisible would also be false while the
  // window around it is not yet shown.
  state.scoresShown = !partija[0]->isHidden();
  state.deckWaitsForCut = table_.DeckPictureShown;
  state.fourPlayers = playerModeIndex() == 2;
  state.learnMode = op27->isChecked();
  state.computerInsteadOfYou = op26->isChecked();
  state.stopRequested = table_.StopRequested;
  // A two-player link is either a direct peer socket or the game server in mode 1, the mode that
  // ResetForNewGame matches with the two-player entry.
  state.connectedTwoPlayers = net().connection().PeerSocketConnected || net().connection().ServerMode == 1;
  // An empty result means no decision, and Label3 then stays as it is.
  if (const auto shown = LearnModeLabelShown(state)) Label3->setVisible(*shown);
}

}  // namespace corvane
