/*
 * Shows the Monopoly board and turns clicks into commands for the rules object, game_. The
 * constructor builds the widgets, formLoad picks the language and opens the set-up, and startGame
 * hands the names to the game. Turn buttons and the business menu go through play, which runs a
 * command and, if it set a token moving, lets glide walk it frame by frame and then land it. While
 * gliding_ is set, clicks are ignored and redraw touches just the moving token and the panels.
 * After other changes redraw copies the game's state into the widgets, and paintEvent draws the
 * board with its marks.
 */
#include "games/race/monopoly/monopoly_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "games/race/monopoly/monopoly_art.h"
#include "games/race/monopoly/monopoly_board_art.h"
#include "games/race/monopoly/monopoly_business_view.h"
#include "games/race/monopoly/monopoly_panels_view.h"
#include "shell/art/art.h"
#include "shell/art/art_dice.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/window_shape.h"
#include "shell/core/twips.h"
#include "shell/main/locale_test.h"
#include "shell/media/skinable_button.h"
#include "shell/store/pack_store.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace monopoly {
namespace {

// Together these name the stored language setting. formLoad reads it and chooseLanguage writes it,
// so both must use the same pair.
const QString kOwner = QStringLiteral("Monopoly INT");
const QString kLanguageKey = QStringLiteral("LangM");

// One text in both languages. Say uses the language number directly as the index, so it must be
// kEnglish or kCroatian; chooseLanguage lets no other value into language_.
struct Pair {
  const char* text[kLanguages];
};
QString Say(const Pair& pair, int language) { return QString::fromUtf8(pair.text[language]); }

const Pair kNewGame{{"New Game", "Nova igra"}};
// Indexed by the number of players, hence the two blank entries for 0 and 1.
const std::array<Pair, kMostPlayers + 1> kCounts{{{{"", ""}},
                                                   {{"", ""}},
                                                   {{"2 players", "2 igrača"}},
                                                   {{"3 players", "3 igrača"}},
                                                   {{"4 players", "4 igrača"}}}};
const Pair kClassic{{"Classic rules", "Klasična pravila"}};
const Pair kRoll{{"Roll the dice", "Baci kockice"}};
const Pair kNext{{"Next", "Dalje"}};
const Pair kPlayerWord{{"Player ", "Igrač "}};
const Pair kPlayersMenu{{"Player's menu", "Igračev meni"}};
const Pair kTotalCapital{{"Total capital", "Ukupni kapital"}};
const Pair kInJail{{"In jail", "U zatvoru"}};

// The help text's five pieces; a line break follows the first, the second and the fourth.
const std::array<Pair, 5> kHelp{{
    {{"Monopoly INT is a dice game on a board. Assumption is that you know the classic Monopoly rules. The aim is to "
      "collect lots of money and estates and bringing other players to bankruptcy. Choose between English or Croatian "
      "language.",
      "Monopoly INT je igra s kockicama na ploči. Pretpostavka je kako znate pravila klasičnog Monopola. Cilj je "
      "prikupiti što više novaca i nekretnina i dovesti druge igrače do bankrota. Odaberite između engleskog ili "
      "hrvatskog jezika."}},
    {{"Play Monopoly INT with its own or classic rules. In classic Monopoly you must own all the properties in a color "
      "to buy buildings (houses and hotels). Monopoly INT rules are dynamic and flexible, and the difference is also "
      "that all the properties in a color must be owned by any of players to buy buildings. You don't buy the "
      "countries, you buy the properties in countries. You can also sell, trade, mortgage and unmortgage, and you'll "
      "collect rent from anyone that lands on your property.",
      "Igrajte Monopoly INT sa njegovim vlastitim ili klasičnim pravilima. U klasičnom Monopolu morate posjedovati sve "
      "terene iste boje da gradite objekte (kuće ili hotele). Pravila Monopoly INT su dinamična i fleksibilna, razlika "
      "je i u tome što svi tereni iste boje moraju biti kupljeni od bilo kojih igrača da gradite objekte. Ne kupujete "
      "države nego terene u državama. Također možete prodavati, trgovati, stavljati i skidati hipoteku, te uzimati "
      "rentu od bilo koga tko se nađe na vašem terenu."}},
    {{"All the jobs you do from the player's menu, which you open by clicking on player's icon. For example, if you "
      "are stopped in USA, open the player's menu, then click on American flag and choose to buy the property.",
      "Sve poslove obavljate iz igračevog menija, kojeg otvarate klikom na igračevu ikonicu. Na primjer, ako se "
      "zaustavite u SAD-u, otvorite svoj meni, zatim klikinite na američku zastavu i odaberite kupnju terena."}},
    {{" If you want to buy other player's property, open your menu, than click on country's flag in which you want to "
      "buy the property and input the property value in a textbox. 2 players can exchange the 2 properties by buying "
      "the properties from each other for 0 money.",
      " Ako želite kupiti teren drugog igrača otvorite svoj meni, te zatim klikinite na zastavu države u kojoj želite "
      "kupiti teren i dogovorenu cijenu upišite u bijelu kućicu. 2 igrača mogu međusobno zamijeniti terene kupnjom "
      "terena jedan od drugoga za 0 novaca."}},
    {{"You can't play Monopoly INT vs computer or over network.",
      "Ne možete igrati Monopoly INT protiv računala ili preko mreže."}},
}};

// The fourth piece continues the third on the same line, which is why its text begins with a
// blank.
QString HelpText(int language) {
  return Say(kHelp[0], language) + '\n' + Say(kHelp[1], language) + '\n' + Say(kHelp[2], language) +
         Say(kHelp[3], language) + '\n' + Say(kHelp[4], language);
}

// Indexed by player from 1; entry 0 is a filler, as in the table of places below.
const std::array<QColor, kMostPlayers + 1> kPanelColours{QColor(), QColor(192, 255, 255), QColor(255, 255, 192),
                                                         QColor(192, 255, 192), QColor(224, 224, 224)};
const std::array<QPoint, kMostPlayers + 1> kPanelPlaces{QPoint(), QPoint(297, 113), QPoint(428, 113), QPoint(297, 188),
                                                        QPoint(428, 188)};
// The panel's place in the window. Widgets with podloga_ as their parent are placed relative to
// this point.
constexpr QPoint kPodlogaAt{68, 67};
constexpr int kPodlogaSide = 547;

// The token slots' offsets along each edge, in twips: slots 2 and 3 step against the direction of
// play, slot 4 lies towards the outside. Rows: the top, right, bottom and left edges, then the
// corners 1, 11, 21 and 31.
struct SlotRule {
  // The step from one slot to the next for players 1 to 3.
  QPoint against;
  // Player 4's offset from the first slot, used instead of a multiple of the step.
  QPoint outside;
};
constexpr std::array<SlotRule, 8> kSlotRules{{
    {{-256, 0}, {-64, -64}},
    {{0, -256}, {64, -64}},
    {{256, 0}, {64, 64}},
    {{0, 256}, {-64, 64}},
    {{-256, 0}, {0, -256}},
    {{0, -256}, {256, 0}},
    {{256, 0}, {0, 256}},
    {{0, 256}, {-256, 0}},
}};

// Gives player 1's slot, from which the others are offset. Corners have their own points; other
// fields lie 916 twips apart along their edge. Field 5 is at 916 * 5 - 48 = 4532 across, and field
// 22 at 10358 - 916 * 2 = 8526, because the bottom edge runs from right to left.
QPoint FirstSlot(int f) {
  switch (f) {
    case 1: return {698, 570};
    case 11: return {9698, 698};
    case 21: return {9578, 9698};
    case 31: return {570, 9578};
    default: break;
  }
  if (f <= 10) return {916 * f - 48, 288};
  if (f <= 20) return {9986, 916 * (f - 10) - 48};
  if (f <= 30) return {10358 - 916 * (f - 20), 9986};
  return {320, 10358 - 916 * (f - 30)};
}

QPoint Px(QPoint twips) { return {shell::TwipsToPx(twips.x()), shell::TwipsToPx(twips.y())}; }

// The marks and building strips of a field for sale, in twips, by edge.
QPoint OwnerMarkTwips(int f) {
  // The formulas for the marks take no account of corners; paintEvent calls them for fields that
  // are for sale.
  if (f <= 10) return {915 * f - 795, 705};
  // Field 13's mark sits one pixel higher than the even spacing would put it.
  if (f <= 20) return {9255, 915 * f - 9960 - (f == 13 ? shell::kTwipsPerPixel : 0)};
  if (f <= 30) return {29100 - 915 * f, 9255};
  return {735, 38220 - 915 * f};
}
QPoint MortgageMarkTwips(int f) {
  static constexpr std::array<QPoint, 4> outward{QPoint(0, -285), QPoint(285, 0), QPoint(0, 285), QPoint(-285, 0)};
  // (f - 1) / 10 numbers the edges from 0, so field 10 still counts as top and field 12 as right.
  // The mark is moved 285 twips from the owner's mark towards the outside of the board.
  return OwnerMarkTwips(f) + outward[(f - 1) / 10];
}
QPoint BuildingsTwips(int f) {
  if (f <= 10) return {915 * f - 495, 405};
  if (f <= 20) return {9690, 915 * f - 9675};
  if (f <= 30) return {28485 - 915 * f, 9675};
  return {450, 37620 - 915 * f};
}

// Which coordinate a token moving into field f glides along first: 1 up and down, 0 across.
int FirstAxisInto(int f, int direction) {
  // At a corner the token first finishes the edge it comes along, then turns. Going forward from
  // 40 into 1 it moves up and then across; from 10 into 11 it moves across and then down. Going
  // back, the corner belongs to the other edge, so the ranges shift by one: from 12 into 11 it
  // moves up first.
  const bool vertical = direction > 0 ? (f <= 10 || (f >= 21 && f <= 30)) : ((f >= 2 && f <= 11) || (f >= 22 && f <= 31));
  return vertical ? 1 : 0;
}

// Makes a widget mask with rounded corners by drawing a black shape on white and turning the
// bitmap into a region, with white as the colour to leave out.
QRegion RoundedRegion(QSize size) {
  QImage bitmap(size, QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  QPainter p(&bitmap);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 10, 10);
  // Painting has to be finished before the bitmap is read.
  p.end();
  // If no region comes back, the full rectangle is used and the widget merely keeps square
  // corners.
  return shell::RegionFromBitmap(bitmap, shell::PackRgb(255, 255, 255), false).value_or(QRegion(QRect(QPoint(), size)));
}

const QString kInkStyle = QStringLiteral("color: rgb(24, 30, 48); background: transparent;");

}  // namespace

// The place of player p's token on field f, in twips. glideStep aims at it and redraw puts resting
// tokens there, so a glide ends where the next full redraw places the token.
QPoint frmMonopoly::SlotTwips(int f, int p) {
  const QPoint first = FirstSlot(f);
  // Corners take rows 4 to 7 and other fields rows 0 to 3: field 21 gives 4 + 20 / 10 = 6, field
  // 20 gives 19 / 10 = 1.
  const SlotRule& rule = kSlotRules[f % 10 == 1 ? 4 + (f - 1) / 10 : (f - 1) / 10];
  if (p == 4) return first + rule.outside;
  // Player 1 gets no offset. On field 5 player 3 stands at 4532 - 2 * 256 = 4020 across.
  return first + rule.against * (p - 1);
}

frmMonopoly::frmMonopoly(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  setFont(shell::PackFont(8, false));

  // Made first because the turn panel, the message line, the business panel and the set-up are its
  // children.
  podloga_ = StyledFrame(this, "Podloga", {kPodlogaAt, QSize(kPodlogaSide, kPodlogaSide)},
                   QStringLiteral("background: qradialgradient(cx:0.3, cy:0.25, radius:1.1, fx:0.3, fy:0.25,"
                                  " stop:0 rgb(206, 232, 196), stop:1 rgb(150, 196, 140));"));
  buildTurnPanel(podloga_);

  messageShape_ = StyledFrame(podloga_, "Poruke", {6, 224, 533, 40},
                        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(214, 214, 212),"
                                       " stop:1 rgb(184, 184, 182)); border: 1px solid rgb(110, 110, 110);"
                                       " border-radius: 6px;"));
  message_ = shell::TextLabel(podloga_, QStringLiteral("Tekst_poruke"), {}, {16, 236, 513, 17}, 8);
  message_->setStyleSheet(kInkStyle);

  for (int p = 1; p <= kMostPlayers; ++p) {
    panels_[p] = new Dio(this, QStringLiteral("Picture1_%1").arg(p), kPanelColours[p]);
    panels_[p]->move(kPanelPlaces[p]);
    connect(panels_[p], &Dio::IconClick, this, [this, p] { openPlayerMenu(p); });
  }

  business_ = new BusinessPanel(menu_, game_, podloga_);
  // Window coordinates less the parent's origin, which gives 237, 227 inside podloga_.
  business_->move(305 - kPodlogaAt.x(), 294 - kPodlogaAt.y());
  connect(business_, &BusinessPanel::Accepted, this, [this](const shell::Effects& effects) { afterBusiness(effects); });
  cards_ = std::make_unique<FieldCards>(menu_, podloga_);
  buildSetUp(podloga_);

  for (int f = 1; f <= kFields; ++f) {
    // Fields not for sale get no button, so chooseLanguage tests the entry before it sets a
    // tooltip.
    if (!ForSale(f)) continue;
    auto* flag = new QPushButton(this);
    flag->setObjectName(QStringLiteral("Zastava_%1").arg(f));
    flag->setGeometry(FlagPlace(f));
    flag->setFlat(true);
    flag->setFocusPolicy(Qt::NoFocus);
    flag->setCursor(Qt::PointingHandCursor);
    flag->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    connect(flag, &QPushButton::clicked, this, [this, f] { clickFlag(f); });
    flags_[f] = flag;
  }
  for (int p = 1; p <= kMostPlayers; ++p) {
    // Created after the flags, so the tokens lie above them in Qt's stacking order. Their object
    // names count from 0, unlike those of the panels.
    tokens_[p] = new Igrac(this, QStringLiteral("Igracx_%1").arg(p - 1), TokenPicture(p));
    tokens_[p]->hide();
  }

  newGameItem_ = gameMenu().standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); });
  // Gives paintEvent a board even when formLoad returns early; chooseLanguage replaces it.
  board_ = BoardFrame(kEnglish);
}

frmMonopoly::~frmMonopoly() = default;

void frmMonopoly::buildTurnPanel(QWidget* podloga) {
  // A black shape one pixel larger on each side than the panel above it. Both are masked with
  // rounded corners, so a thin black outline remains visible.
  shapeBack_ = StyledFrame(podloga, "picShape1", {6, 46, 165, 111}, QStringLiteral("background: black;"));
  shapeBack_->setMask(RoundedRegion(shapeBack_->size()));
  turnPanel_ = StyledFrame(podloga, "picShape2", {7, 47, 163, 109},
                     QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0.3, y2:1, stop:0 rgb(238, 240, 232),"
                                    " stop:1 rgb(196, 204, 190));"));
  turnPanel_->setMask(RoundedRegion(turnPanel_->size()));
  currentIcon_ = shell::TextLabel(turnPanel_, QStringLiteral("Slika_tekuceg"), {}, {23, 15, 20, 20}, 8);
  currentName_ = shell::TextLabel(turnPanel_, QStringLiteral("Ime_tekuceg"), {}, {49, 16, 108, 18}, 9);
  currentName_->setStyleSheet(kInkStyle);
  dice_[0] = shell::TextLabel(turnPanel_, QStringLiteral("Prva_kocka"), {}, {47, 43, 33, 33}, 8);
  dice_[1] = shell::TextLabel(turnPanel_, QStringLiteral("Druga_kocka"), {}, {87, 43, 33, 33}, 8);
  // Both buttons share one place; redraw shows them according to the game's rollShown and
  // nextShown.
  roll_ = shell::SkinButton(turnPanel_, QStringLiteral("cmdRoll"), Say(kRoll, kEnglish), {16, 75, 129, 24});
  next_ = shell::SkinButton(turnPanel_, QStringLiteral("cmdNext"), Say(kNext, kEnglish), {16, 75, 129, 24});
  connect(roll_, &shell::ctrl_SkinableButton::Click, this, [this] {
    // A click that arrives during a glide is dropped here, before the game is asked.
    if (!gliding_) play([this] { return game_.RollDice(); });
  });
  connect(next_, &shell::ctrl_SkinableButton::Click, this, [this] {
    if (!gliding_) play([this] { return game_.NextPlayer(); });
  });
}

void frmMonopoly::buildSetUp(QWidget* podloga) {
  setUp_ = StyledFrame(podloga, "Picture3", {47, 46, 237, 141},
                 QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0.3, y2:1, stop:0 rgb(240, 242, 236),"
                                " stop:1 rgb(204, 210, 198)); border: 1px solid rgb(90, 100, 90); border-radius: 6px;"));
  combo_ = new QComboBox(setUp_);
  combo_->setObjectName(QStringLiteral("Combo1"));
  combo_->setGeometry(8, 8, 100, 20);
  // The item order must match the language numbers, since the index is passed on as the language.
  // The items are added before the signal is connected: the first item changes the current index,
  // and chooseLanguage would then use widgets that do not exist yet.
  combo_->addItems({QStringLiteral("English"), QStringLiteral("Hrvatski")});
  connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) { chooseLanguage(index); });

  auto* frame = new QGroupBox(setUp_);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(8, 32, 100, 74);
  frame->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid rgb(150, 150, 150); border-radius: 4px;"
                                      " margin-top: 6px; background: transparent; }"));
  for (int n = 2; n <= kMostPlayers; ++n) {
    counts_[n] = new QRadioButton(frame);
    counts_[n]->setObjectName(QStringLiteral("Odabir_%1").arg(n));
    counts_[n]->setGeometry(8, 10 + 20 * (n - 2), 88, 18);
    counts_[n]->setStyleSheet(kInkStyle);
    // clicked comes from the user, not from setChecked, so newGame has to call choosePlayerCount
    // itself.
    connect(counts_[n], &QRadioButton::clicked, this, [this, n] { choosePlayerCount(n); });
  }
  counts_[2]->setChecked(true);
  for (int p = 1; p <= kMostPlayers; ++p) {
    names_[p] = new QLineEdit(setUp_);
    names_[p]->setObjectName(QStringLiteral("Ime_ID_%1").arg(p));
    names_[p]->setGeometry(118, 8 + 24 * (p - 1), 92, 20);
    names_[p]->setMaxLength(kNameLength);
    // Lets eventFilter notice when a name box gets the focus.
    names_[p]->installEventFilter(this);
    // textEdited is not sent for setText, so the default names written by chooseLanguage do not
    // count as typed.
    connect(names_[p], &QLineEdit::textEdited, this, [this] {
      if (nameState_ == 1) nameState_ = 2;
    });
    slicica_[p] = shell::TextLabel(setUp_, QStringLiteral("Slicica_%1").arg(p), {}, {214, 10 + 24 * (p - 1), 16, 16}, 8);
    slicica_[p]->setPixmap(QPixmap::fromImage(TokenPicture(p)));
  }
  classic_ = new QCheckBox(setUp_);
  classic_->setObjectName(QStringLiteral("pravila"));
  classic_->setGeometry(8, 112, 120, 20);
  classic_->setStyleSheet(kInkStyle);
  connect(classic_, &QCheckBox::toggled, this, [this](bool on) { menu_.setClassicRules(on); });
  start_ = shell::SkinButton(setUp_, QStringLiteral("cmdStartGame"), QStringLiteral("OK"), {150, 110, 78, 24});
  connect(start_, &shell::ctrl_SkinableButton::Click, this, [this] { startGame(); });
}

bool frmMonopoly::eventFilter(QObject* watched, QEvent* event) {
  // nameState_ is shared by the name boxes: 0 is untouched, 1 means a box has had the focus, 2
  // means something was typed. Typing in one box thus keeps the names in the others too when the
  // language changes. newGame sets it back to 0.
  if (event->type() == QEvent::FocusIn && nameState_ == 0) nameState_ = 1;
  return GameWindow::eventFilter(watched, event);
}

void frmMonopoly::formLoad() {
  if (SkipGameLoad()) return;
  // The default of -1 is no language, so without a stored choice the locale decides.
  const int stored = shell::GetPackSetting<int>(kOwner, {}, kLanguageKey, -1);
  const int index = stored == kEnglish || stored == kCroatian ? stored : (shell::IsCroatianLocale() ? kCroatian : kEnglish);
  // The load only reads the language: a choice made by the locale, or read back, is not written.
  langLoading_ = true;
  // The combo box signals only a real change of index. When it already shows the right language,
  // chooseLanguage must be called directly or the texts would stay unset.
  if (combo_->currentIndex() == index)
    chooseLanguage(index);
  else
    combo_->setCurrentIndex(index);
  // From here on a choice in the combo box is saved.
  langLoading_ = false;
  newGame();
}

void frmMonopoly::chooseLanguage(int index) {
  language_ = index == kCroatian ? kCroatian : kEnglish;
  game_.setLanguage(language_);
  // Names still as they came are renamed in the new language; typed ones stay.
  if (nameState_ != 2)
    for (int p = 1; p <= kMostPlayers; ++p) names_[p]->setText(Say(kPlayerWord, language_) + QString::number(p));
  // The jail tip is cleared here; the redraw below fills it in again, in the new language, for
  // players in jail.
  for (int p = 1; p <= kMostPlayers; ++p)
    panels_[p]->setTips(Say(kPlayersMenu, language_), Say(kTotalCapital, language_), {});
  newGameItem_->setText(Say(kNewGame, language_));
  for (int n = 2; n <= kMostPlayers; ++n) counts_[n]->setText(Say(kCounts[n], language_));
  classic_->setText(Say(kClassic, language_));
  roll_->SetCaption(Say(kRoll, language_));
  next_->SetCaption(Say(kNext, language_));
  for (int f = 1; f <= kFields; ++f)
    if (flags_[f]) flags_[f]->setToolTip(QString::fromUtf8(FieldName(f, language_)));
  shell::gHelpText = HelpText(language_);
  // The board picture depends on the language, so it is made anew before redraw asks for a
  // repaint.
  board_ = BoardFrame(language_);
  redraw();
  if (!langLoading_) shell::SavePackSetting(kOwner, {}, kLanguageKey, language_);
}

void frmMonopoly::newGame() {
  // gliding_ is tested first, so NewGame is not called during a glide. If the game refuses,
  // nothing on the screen changes.
  if (gliding_ || !game_.NewGame()) return;
  nameState_ = 0;
  menu_.Close();
  menu_.HideCard();
  for (int p = 1; p <= kMostPlayers; ++p) {
    panels_[p]->setPanelEnabled(false);
    panels_[p]->setPicture(PlayerIcon(p));
    panels_[p]->hide();
    tokens_[p]->hide();
    // Sets the drawn position back as well, so that it agrees with the game, where the tokens are
    // on the start.
    tokenAt_[p] = SlotTwips(kStartField, p);
  }
  // At load the count goes back to two; later the set-up keeps the last one.
  if (!isVisible()) counts_[2]->setChecked(true);
  setUp_->show();
  // Hidden while the set-up is open; startGame shows it again.
  newGameItem_->setVisible(false);
  // Brings the visible name rows in line with the checked button, which sends no click of its own
  // here.
  for (int n = 2; n <= kMostPlayers; ++n)
    if (counts_[n]->isChecked()) choosePlayerCount(n);
  redraw();
}

void frmMonopoly::choosePlayerCount(int count) {
  for (int p = 1; p <= kMostPlayers; ++p) {
    // Rows are hidden rather than cleared, so a name is still there when the count goes up again.
    names_[p]->setVisible(p <= count);
    slicica_[p]->setVisible(p <= count);
  }
  start_->show();
}

void frmMonopoly::startGame() {
  int count = 2;
  for (int n = 2; n <= kMostPlayers; ++n)
    if (counts_[n]->isChecked()) count = n;
  std::array<std::string, kMostPlayers> names;
  // The widgets count from 1 and the array from 0. Entries past count stay empty.
  for (int p = 1; p <= count; ++p) names[p - 1] = names_[p]->text().trimmed().left(kNameLength).toStdString();
  menu_.setClassicRules(classic_->isChecked());
  game_.StartGame(count, names);
  setUp_->hide();
  for (int p = 1; p <= kMostPlayers; ++p) {
    panels_[p]->setVisible(p <= count);
    panels_[p]->setPanelEnabled(p <= count);
    // The name is read back from the game, since an empty one was replaced there. This must come
    // before redraw, which takes the current player's name from the panel.
    panels_[p]->setImee(QStringLiteral(" ") + QString::fromStdString(game_.playerName(p)));
    tokens_[p]->setVisible(p <= count);
    tokens_[p]->raise();
  }
  newGameItem_->setVisible(true);
  redraw();
}

void frmMonopoly::play(const std::function<Effects()>& command) {
  // The command is captured by value, so it does not depend on the caller's temporary.
  run([this, command] {
    // If no token moves, the effects go back to run. Otherwise they are played here and glide
    // returns none, so they are not handed on twice.
    Effects effects = command();
    if (!game_.tokenMoving()) return effects;
    // The roll is heard before the token sets out.
    playEffects(effects);
    return glide();
  });
}

Effects frmMonopoly::glide() {
  setTurnControlsEnabled(false);
  // A loop, because landing on a card field may start another move, which has to be walked and
  // landed too.
  while (game_.tokenMoving() && !isRetired()) {
    // Set before refreshPanels, which disables the player panels while it is true.
    gliding_ = true;
    refreshPanels();
    // Frames go on as long as gliding_ holds; glideStep ends them by returning false.
    runFrames(glideMs_, [this] { return gliding_; }, [this] {
      if (!glideStep()) gliding_ = false;
      return Effects{};
    });
    // Must be false before the redraw below, which would otherwise take its short path and miss
    // the changes made by landing.
    gliding_ = false;
    // Leaving here skips the landing and keeps the controls disabled.
    if (isRetired()) return {};
    // The token has reached its field on the screen, so rent, cards and other effects happen now
    // and not when the roll is made.
    const Effects landed = game_.LandOnField();
    redraw();
    playEffects(landed);
  }
  setTurnControlsEnabled(true);
  refreshPanels();
  return {};
}

// One 25 ms step of the glide: 192 twips along the moving axis, towards the slot of the next
// field on the way; reaching it, the token goes on to the field after.
bool frmMonopoly::glideStep() {
  const int p = game_.currentPlayer();
  // A reference: the steps below change the stored position, which redraw then draws.
  QPoint& at = tokenAt_[p];
  const QPoint target = SlotTwips(game_.wayField(), p);
  // Within one step of the goal counts as there; the position is then set exactly, so a token
  // neither overshoots nor swings about its goal.
  const auto near = [](int a, int b) { return std::abs(a - b) <= kGlideTwips; };
  if (near(at.x(), target.x()) && near(at.y(), target.y())) {
    at = target;
    // The field reached is the one where the move ends, so the glide is over. Otherwise StepToken
    // names the next field on the way.
    if (game_.wayField() == game_.playerPos(p)) return false;
    game_.StepToken();
    // Chosen after StepToken, because it depends on the new field.
    axis_ = FirstAxisInto(game_.wayField(), game_.moveDirection());
    return true;
  }
  int& moving = axis_ == 0 ? at.rx() : at.ry();
  const int goal = axis_ == 0 ? target.x() : target.y();
  // From field 3 to 4 player 1's height already fits, so the first frame merely switches the axis.
  // The 916 twips across then take four frames: after 768 the remaining 148 are less than a step
  // and are closed at once.
  if (!near(moving, goal)) moving += moving < goal ? kGlideTwips : -kGlideTwips;
  if (near(moving, goal)) {
    moving = goal;
    // This axis is done, so the next frame moves the other one.
    axis_ = 1 - axis_;
  }
  return true;
}

void frmMonopoly::setTurnControlsEnabled(bool enabled) {
  // This greys the controls out; whether they are visible is decided by redraw, startGame and
  // newGame.
  roll_->SetEnabled(enabled);
  next_->SetEnabled(enabled);
  newGameItem_->setEnabled(enabled);
}

void frmMonopoly::openPlayerMenu(int player) {
  // The menu is not asked during a glide, and a refusal leaves the screen as it is.
  if (gliding_ || !menu_.OpenPlayerMenu(player)) return;
  redraw();
}

void frmMonopoly::clickFlag(int f) {
  if (gliding_) return;
  const Effects effects = menu_.ClickFlag(f);
  // The menu's new state is shown before its effects are played.
  redraw();
  playEffects(effects);
}

// The menu's OK: its effects play, and a token it sets moving (leaving the jail) glides.
void frmMonopoly::afterBusiness(const shell::Effects& effects) {
  play([effects] { return effects; });
}

void frmMonopoly::placeToken(int p, QPoint twips) {
  // The slot is a point inside the token, so the offset to its top left corner is taken off first.
  // Subtracting in twips means the conversion to pixels happens once.
  tokens_[p]->move(Px(twips - QPoint(150, 165)));
}

void frmMonopoly::refreshPanels() {
  const bool playing = game_.gameRunning() && !game_.gameOver() && !gliding_;
  for (int p = 1; p <= kMostPlayers; ++p) {
    Dio* panel = panels_[p];
    const bool in = p <= game_.playerCount() && game_.gameRunning();
    // A bankrupt player's panel stays in view but cannot be used.
    panel->setPanelEnabled(in && playing && !game_.bankrupt(p));
    if (!in) continue;
    panel->setKapital_ll(QStringLiteral(" ") + QString::number(game_.capital(p)));
    const int counter = game_.jailCounter(p);
    // A counter of 0 means not in jail and leaves the text empty. From 1 on, one less is shown: 3
    // gives "# 2" and 1 gives "# 0".
    panel->setJaile(counter >= 1 ? QStringLiteral("# %1").arg(counter - 1) : QString());
    panel->setTips(Say(kPlayersMenu, language_), Say(kTotalCapital, language_),
                   counter >= 1 ? Say(kInJail, language_) : QString());
  }
}

void frmMonopoly::redraw() {
  // Each step of a glide moves the one token; the capital may change on passing the start.
  if (gliding_) {
    placeToken(game_.currentPlayer(), tokenAt_[game_.currentPlayer()]);
    refreshPanels();
    return;
  }
  const bool running = game_.gameRunning();
  shapeBack_->setVisible(running);
  turnPanel_->setVisible(running);
  messageShape_->setVisible(running);
  message_->setVisible(running);
  message_->setText(QString::fromStdString(game_.message()));
  roll_->setVisible(running && game_.rollShown());
  next_->setVisible(running && game_.nextShown());
  const int current = game_.currentPlayer();
  currentIcon_->setPixmap(QPixmap::fromImage(PlayerIcon(current)));
  currentName_->setText(panels_[current]->Imee());
  for (int d = 0; d < 2; ++d) {
    const int face = game_.die(d);
    // A cleared die has the value 0 and no picture.
    if (face >= 1)
      dice_[d]->setPixmap(QPixmap::fromImage(shell::ArtPicture(shell::YellowDieName(face))));
    else
      dice_[d]->clear();
  }
  for (int p = 1; p <= kMostPlayers; ++p) {
    if (!gliding_ || p != current) tokenAt_[p] = SlotTwips(game_.playerPos(p), p);
    placeToken(p, tokenAt_[p]);
    tokens_[p]->setVisible(running && p <= game_.playerCount() && !game_.bankrupt(p));
  }
  refreshPanels();
  // The menu's views read the same game, so they are refreshed after the widgets above.
  business_->Refresh();
  cards_->Refresh();
  update();
}

void frmMonopoly::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The board covers the window first; the marks go on top of it.
  p.drawImage(0, 0, board_);
  for (int f = 1; f <= kFields; ++f) {
    if (!ForSale(f)) continue;
    const int owner = game_.fieldOwner(f);
    // kLandedBank is drawn like kBank, so the two owner values look the same on the board.
    p.drawImage(Px(OwnerMarkTwips(f)), OwnerMark(owner == kLandedBank ? kBank : owner));
    p.drawImage(Px(MortgageMarkTwips(f)), MortgageMark(game_.fieldMortgaged(f)));
    const int buildings = game_.fieldBuildings(f);
    // Building strips are drawn for groups 1 to 8 and when at least one building stands.
    if (fieldGroup(f) <= 8 && buildings > 0) {
      // Top and bottom edges get a strip lying across, the side edges the other kind, matching the
      // edges in BuildingsTwips.
      const bool across = f <= 10 || (f >= 21 && f <= 30);
      p.drawImage(Px(BuildingsTwips(f)), BuildingStrip(buildings, across));
    }
  }
}

}  // namespace monopoly
