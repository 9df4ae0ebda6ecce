/*
 * Builds one window for the four titles and connects its controls to a DropGame. The constructor
 * only creates menus and widgets; formLoad then picks the title, creates the game and shows the
 * panel that title uses, so code that can run earlier tests game_ for null. Clicks on the board,
 * the helpers and the buttons go through play, which runs a command on the game, redraws, plays
 * the resulting effects and steps the game while it is busy. Skill and image choices skip play:
 * they change the game and redraw at once.
 */
#include "games/tiles/drop/drop_window.h"

#include "games/tiles/drop/drop_board_view.h"
#include "games/tiles/common/money_text.h"
#include "games/tiles/drop/drop_texts.h"
#include "shell/art/art.h"
#include "shell/art/game_banner.h"
#include "shell/art/gradients.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/rotated_drawing.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace drop {
namespace {

constexpr int kWindowHeight = frmTandry::kSize.height();
constexpr int kWindowWidth = frmTandry::kSize.width();
// 348 plus the 160 pixels of the column's panels gives 508, the window width.
constexpr int kColumnX = 348;  // the right-hand column
// Four helpers of 32 pixels starting at y 213 end at 341, exactly the window height, so a change
// to one of these values or to kSize must keep that sum.
constexpr int kUpperRowY = 178, kHelpersY = 213, kHelperPitch = 32;
constexpr QColor kComboTeal(0, 192, 192);
constexpr int kFrameMs = 50;

// The captions of the "Images" items, in the order of the image sets.
const char* const kImageSetCaptions[kImageSetCount] = {"Cartoon animals", "Animals", "Gems", "Space",
                                                       "Computers", "Cartoon faces", "Food", "Music",
                                                       "Sport", "Transportation"};
// The items below kImageSetCount are the sets' own indexes, so this id must stay outside that
// range for chooseImages to tell them apart.
constexpr int kCyclicalItem = kImageSetCyclical;

struct PictureButton {
  const char* name;
  const char* art;
  const char* tip;
};
// The upper helpers' row, left to right, then the four cumulative helpers, top to bottom.
constexpr PictureButton kTurnButtons[] = {{"picRotate180", "tandry/picRotate180", "Rotate 180 degrees"},
                                          {"picRotLeft", "tandry/picRotLeft", "Rotate left"},
                                          {"picRotRight", "tandry/picRotRight", "Rotate right"},
                                          {"picRandom", "tandry/picRandom", "Random  image"}};
// Runs parallel to the first three entries of kTurnButtons. The fourth, the random image, has no
// turn and is connected separately in buildRightColumn.
constexpr Turn kTurnOfButton[] = {Turn::Half, Turn::Left, Turn::Right};
// The position matters: entry k buys and prices Helper k + 1, so reordering these rows without the
// enum would sell the wrong helper.
constexpr PictureButton kHelperButtons[] = {{"picBomb", "tandry/picBomb", "Bomb"},
                                            {"picHLadder", "tandry/picHLadder", "Horizontal ladder"},
                                            {"picVLadder", "tandry/picVLadder", "Vertical ladder"},
                                            {"picHeart", "tandry/picHeart", "Heart"}};
// Indexed by the number of the PasquaWay that the picture chooses.
constexpr const char* kWayTips[] = {"Horizontal disappearing", "Vertical disappearing",
                                    "Cross, horizontal and vertical disappearing"};

using shell::PictureBox;
using shell::TextLabel;

shell::ctrl_SkinableButton* Button(QWidget* parent, const char* name, const char* caption, QRect place) {
  return shell::SkinButton(parent, QString::fromLatin1(name), QString::fromLatin1(caption), place);
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmTandry::frmTandry(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = new shell::PictureSurface(this, size());
  back->setObjectName(QStringLiteral("Podloga"));
  QImage column(size(), shell::kSurfaceFormat);
  shell::Gradient4Sides(column, 0, 0, column.width(), column.height(), QColor(28, 62, 96), QColor(14, 96, 112),
                        QColor(10, 28, 52), QColor(8, 52, 72));
  back->setPicture(column);
  back->clear();
  // Must be set before buildBoard and buildRightColumn, which make their widgets children of this
  // panel. Disabling the panel in play then disables nearly all the controls in one go.
  podloga_ = back;
  buildMenus();
  buildBoard();
  buildRightColumn();
}

frmTandry::~frmTandry() = default;

// Creates the menus while game_ is still null. The callbacks look at game_ when they are called,
// not now, so they also serve the game that formLoad creates later.
void frmTandry::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  // New game is the one command here that asks for a beep when it is refused; the others keep
  // play's silent default.
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { game_->newGame(); }, true); },
                QStringLiteral("newg"));
  QMenu* options = addOptionsMenu();
  opcije_ = menu.submenu(QStringLiteral("opcije"), QStringLiteral("Images"), options);
  std::vector<shell::GameMenu::ChoiceItem> sets;
  for (int item = 0; item < kImageSetCount; ++item)
    sets.push_back({item, QString::fromLatin1(kImageSetCaptions[item]), QStringLiteral("images%1").arg(item)});
  sets.push_back({kCyclicalItem, QStringLiteral("Cyclical"), QStringLiteral("images%1").arg(kCyclicalItem), true});
  images_ = &menu.choice(opcije_, sets, [this](int item) { chooseImages(item); },
                         {kImageSetOwner, kImageSetKey, kImageSetNeverChosen}, kCyclicalItem);

  QMenu* skills = menu.submenu(QStringLiteral("vjestina"), QStringLiteral("Skill"), options);
  shell::GameMenu::Choice& skill =
      menu.choice(skills,
                  {{static_cast<int>(Skill::Easy), QStringLiteral("Easy"), QStringLiteral("tezina0")},
                   {static_cast<int>(Skill::Medium), QStringLiteral("Medium"), QStringLiteral("tezina2")},
                   {static_cast<int>(Skill::Hard), QStringLiteral("Hard"), QStringLiteral("tezina4")}},
                  [this](int item) { chooseSkill(static_cast<Skill>(item)); }, {}, static_cast<int>(Skill::Medium));
  // The ticked skill is read from the game rather than remembered by the menu. Until a game exists
  // it answers Medium, matching the default given above.
  skill.follow([this] { return static_cast<int>(game_ ? game_->skill() : Skill::Medium); });
  // With no game the submenu stays enabled; after that the rules decide when the skill may change.
  menu.enableWhen(skills, [this] { return !game_ || game_->skillMenuEnabled(); });
}

void frmTandry::buildBoard() {
  auto* stick = PictureBox(podloga_, "picZeroStick", QRect(340, 0, 9, kWindowHeight));
  QImage bar(stick->size(), shell::kSurfaceFormat);
  shell::LinearGradient(bar, 0, 0, bar.width(), bar.height(), QColor(90, 96, 104), QColor(196, 200, 206), 0);
  stick->setPicture(bar);
  stick->clear();
  board_ = PictureBox(podloga_, "picBoard", QRect(0, 0, kBoardPixels, kBoardPixels));
  board_->setPicture(BoardBackground());
  board_->clear();
  // CellAt gives a negative number for a point that is on no cell, and such a click is dropped
  // before it can reach the rules.
  connect(board_, &shell::PictureSurface::mouseDown, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    const int cell = CellAt(QPoint(int(x), int(y)));
    if (cell >= 0 && game_) play([this, cell] { game_->clickCell(cell); });
  });
  // An overlay with the same place and background as board_. It stays hidden except while
  // playOwnEffect shows a turn on it.
  rotirka_ = PictureBox(podloga_, "rotirka", QRect(0, 0, kBoardPixels, kBoardPixels));
  rotirka_->setPicture(BoardBackground());
  rotirka_->hide();
}

// The banner, the way frame and the combination panel share one rectangle at the top of the
// column. All three start hidden, and showTitleExtras shows at most one of them, so they never
// cover each other.
void frmTandry::buildRightColumn() {
  banner_ = PictureBox(podloga_, "picZeroTitle", QRect(kColumnX, 0, 160, 65));
  banner_->hide();

  wayFrame_ = PictureBox(podloga_, "fraZero", QRect(kColumnX, 0, 160, 65));
  for (int w = 0; w < 3; ++w) {
    // The pictures start at x 24, 70 and 116. refreshWayFrame repeats this formula to place its
    // red frame, so the two must change together.
    ways_[w] = PictureBox(wayFrame_, "way", QRect(24 + 46 * w, 30, 24, 24));
    ways_[w]->setObjectName(QStringLiteral("way%1").arg(w));
    ways_[w]->setPicture(shell::ArtPicture(QStringLiteral("tandry/way/%1").arg(w)));
    ways_[w]->clear();
    ways_[w]->setToolTip(QString::fromLatin1(kWayTips[w]));
    connect(ways_[w], &shell::PictureSurface::clicked, this,
            [this, w] { play([this, w] { game_->chooseWay(static_cast<PasquaWay>(w)); }); });
  }
  wayFrame_->hide();

  combo_ = PictureBox(podloga_, "picZero", QRect(kColumnX, 0, 160, 65));
  combo_->setBackColor(kComboTeal);
  combo_->clear();
  for (int k = 0; k < kSlotCount; ++k) {
    kocka_[k] = PictureBox(combo_, "Kocka", QRect(8 + 21 * k, 5, 17, 17));
    kocka_[k]->setObjectName(QStringLiteral("Kocka%1").arg(k));
    kocka_[k]->setBackColor(Qt::black);
  }
  kojikoji_ = TextLabel(combo_, "kojikoji", QStringLiteral("None"), QRect(116, 4, 44, 18), 8);
  // Replaces the place given to TextLabel: the text goes under the row of slots, where it has 150
  // pixels of width instead of 44.
  kojikoji_->setGeometry(8, 23, 150, 15);
  kojikoji_->setStyleSheet(QStringLiteral("color: white;"));
  okok_ = Button(combo_, "Okok", "OK", QRect(6, 39, 72, 24));
  undodo_ = Button(combo_, "Undodo", "Undo", QRect(82, 39, 72, 24));
  // OK is switched off before play and on again after it returns, so it stays off for the whole
  // cash-in, animation frames included.
  connect(okok_, &shell::ctrl_SkinableButton::Click, this, [this] {
    okok_->SetEnabled(false);
    play([this] { game_->cashIn(); });
    okok_->SetEnabled(true);
  });
  connect(undodo_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { game_->undoSelection(); }); });
  combo_->hide();

  auto* lova = PictureBox(podloga_, "lova", QRect(kColumnX, 68, 160, 56));
  lova->setPicture(shell::ArtPicture("main/picBlueGradient"));
  lova->clear();
  TextLabel(lova, "lblLevelCaption", QStringLiteral("Level:"), QRect(8, 2, 60, 18), 9);
  TextLabel(lova, "lblCashCaption", QStringLiteral("Cash:"), QRect(8, 19, 60, 18), 9);
  TextLabel(lova, "lblBestCaption", QStringLiteral("  Best:"), QRect(0, 36, 60, 18), 9);
  lblLevel_ = TextLabel(lova, "lblLevel", QString(), QRect(62, 2, 96, 18), 9);
  lblCash_ = TextLabel(lova, "lblCash", QString(), QRect(62, 19, 96, 18), 9);
  lblBest_ = TextLabel(lova, "lblBest", QString(), QRect(62, 36, 96, 18), 9);
  lblCash_->setStyleSheet(QStringLiteral("color: rgb(0, 110, 20);"));
  lblBest_->setStyleSheet(QStringLiteral("color: rgb(170, 20, 20);"));

  for (int k = 0; k < 4; ++k) {
    const PictureButton& b = kTurnButtons[k];
    auto* box = PictureBox(podloga_, b.name, QRect(kColumnX + 40 * k, kUpperRowY, 40, 32));
    box->setPicture(shell::ArtPicture(b.art));
    box->clear();
    box->setToolTip(QString::fromLatin1(b.tip));
    // Buttons 0 to 2 turn the board; the last one asks for a random image. The turn is copied into
    // the handler because the loop variable is gone by the time of a click.
    if (k < 3) {
      const Turn turn = kTurnOfButton[k];
      connect(box, &shell::PictureSurface::mouseDown, this, [this, turn] { play([this, turn] { game_->turnBoard(turn); }); });
    } else {
      connect(box, &shell::PictureSurface::mouseDown, this, [this] { play([this] { game_->randomImage(); }); });
    }
  }

  // Its height of 128 is four times kHelperPitch, so each price label inside it lines up with the
  // helper picture to its left.
  auto* kosta = PictureBox(podloga_, "kosta", QRect(kColumnX + 35, kHelpersY, kWindowWidth - kColumnX - 35, 128));
  QImage wall(kosta->size(), shell::kSurfaceFormat);
  wall.fill(QColor(20, 24, 40));
  {
    // The inner block destroys the painter before wall is handed to setPicture, so nothing is
    // still drawing on the image.
    QPainter p(&wall);
    p.drawImage(QPoint(2, 2), shell::ArtPicture("main/picWall"));
    p.setPen(QColor(150, 170, 200));
    // QPainter draws a one-pixel outline one pixel wider and taller than the rectangle, hence the
    // -1 that keeps the right and bottom edges inside the image.
    p.drawRect(wall.rect().adjusted(0, 0, -1, -1));
  }
  kosta->setPicture(wall);
  kosta->clear();
  for (int k = 0; k < 4; ++k) {
    const PictureButton& b = kHelperButtons[k];
    auto* box = PictureBox(podloga_, b.name, QRect(kColumnX + 1, kHelpersY + kHelperPitch * k, 32, 32));
    box->setPicture(shell::ArtPicture(b.art));
    box->clear();
    box->setToolTip(QString::fromLatin1(b.tip));
    // k starts at 0 and the helpers at 1, so Bomb is Helper 1 and Heart is Helper 4. refreshLabels
    // uses the same offset for the prices.
    const auto helper = static_cast<Helper>(k + 1);
    connect(box, &shell::PictureSurface::mouseDown, this, [this, helper] { play([this, helper] { game_->buyHelper(helper); }); });
    pomoc_[k] = TextLabel(kosta, "pomoc", QString(), QRect(6, kHelperPitch * k + 7, 70, 19), 10);
    pomoc_[k]->setObjectName(QStringLiteral("pomoc%1").arg(k + 1));
    pomoc_[k]->setStyleSheet(
        QStringLiteral("color: white; background: rgba(0, 0, 40, 120); border-radius: 4px; padding-left: 3px;"));
  }

  // The two buttons sit on the window itself, outside the panel that is disabled while busy.
  cmdLevelDown_ = Button(this, "cmdLevelDown", "Level down", QRect(kColumnX, 127, 160, 24));
  cmdSave_ = Button(this, "cmdSave", "Save the best level", QRect(kColumnX, 152, 160, 24));
  // This button is not disabled along with podloga_, so it can be pressed during a command. The
  // handler tests isBusy itself to answer with a beep instead of a level change.
  connect(cmdLevelDown_, &shell::ctrl_SkinableButton::Click, this, [this] {
    if (isBusy()) return shell::BeepIfSound();
    play([this] { game_->levelDown(); });
  });
  connect(cmdSave_, &shell::ctrl_SkinableButton::Click, this, [this] { saveBestLevel(); });
}

// The order matters: the title decides which settings apply, the menu must be restored before
// images_ is read, and the game must exist before its skill can select the stored best level. Only
// then can the panels and labels be drawn.
void frmTandry::formLoad() {
  if (SkipGameLoad()) return;
  title_ = TitleFromName(shell::CurrentGameTitle().toStdString());
  gameMenu().restoreSettings();
  // Only Tandry has a choice of image sets; the other titles start their game as if none had been
  // chosen.
  const int storedSet = title_ == Title::Tandry ? images_->value() : kImageSetNeverChosen;
  game_ = std::make_unique<DropGame>(title_, storedSet);
  game_->setStoredBest(bestLevel(game_->skill()).stored());
  shell::gHelpText = Text(HelpText(title_));
  // Any stored number that is not a set ticks Cyclical. With the ten sets, 9 keeps Transportation
  // while 10 falls back to Cyclical.
  if (title_ == Title::Tandry) images_->setValue(storedSet >= 0 && storedSet < kImageSetCount ? storedSet : kCyclicalItem);
  cmdLevelDown_->Refresh();
  cmdSave_->Refresh();
  showTitleExtras();
  redraw();
  gameMenu().refresh();
}

void frmTandry::showTitleExtras() {
  opcije_->menuAction()->setVisible(title_ == Title::Tandry);
  const bool banner = title_ == Title::Tandry || title_ == Title::Gallendo;
  banner_->setVisible(banner);
  if (banner) shell::DrawGameBanner(*banner_, title_ == Title::Tandry ? 0 : 2, 2385, 915);
  wayFrame_->setVisible(title_ == Title::Pasqua);
  combo_->setVisible(title_ == Title::Vossel);
  if (title_ == Title::Vossel) {
    okok_->Refresh();
    undodo_->Refresh();
  }
}

// While a command runs the panel is disabled, and Qt passes mouse presses on a disabled child to
// its parent. They arrive here and get a beep, then the usual handling.
void frmTandry::mousePressEvent(QMouseEvent* event) {
  if (commandRunning()) shell::BeepIfSound();
  GameWindow::mousePressEvent(event);
}

void frmTandry::play(const std::function<void()>& command, bool beepWhenRefused) {
  if (!game_) return;
  run(
      [this, &command] {
        command();
        // The events are taken and the window redrawn before the effects play, so the board and
        // the labels already show the command's result while its sounds are heard.
        shell::Effects effects = game_->takeEvents();
        redraw();
        playEffects(effects);
        // After the command itself, step advances the animation for as long as busy holds, and
        // each step hands over the events it caused.
        runFrames(kFrameMs, [this] { return game_->busy(); },
                  [this] {
                    game_->step();
                    return game_->takeEvents();
                  });
        // The effects have been played above, so an empty list goes back and nothing is played
        // twice.
        return shell::Effects{};
      },
      {.beepWhenRefused = beepWhenRefused, .waitPointer = true, .disable = podloga_});
}

void frmTandry::playOwnEffect(const shell::Effect& effect) {
  // The turn is shown with a picture of the board, moved on the overlay while board_ stays still
  // beneath. raise puts the overlay above its siblings.
  const QImage snapshot = BoardSnapshot(*board_, *game_);
  rotirka_->raise();
  shell::AnimateBoardTurn(*rotirka_, snapshot, static_cast<shell::BoardTurn>(effect.value), 171);
  // The window may have been retired while the animation ran; in that case the surfaces are left
  // alone.
  if (isRetired()) return;
  // The turn leaves every cell hidden; the turned board is drawn by the next frame.
  board_->clear();
  board_->refresh();
  rotirka_->hide();
}

// Rebuilds everything from the state of game_, so callers change the game first and then call
// this. The panels of Vossel and Pasqua are refreshed only for their own title.
void frmTandry::redraw() {
  if (!game_) return;
  DrawBoard(*board_, *game_);
  refreshLabels();
  if (title_ == Title::Vossel) refreshVosselPanel();
  if (title_ == Title::Pasqua) refreshWayFrame();
}

void frmTandry::refreshLabels() {
  lblLevel_->setText(Text(LevelText(game_->level(), game_->skill())));
  lblCash_->setText(Text(tiles::MoneyText(game_->cash())));
  lblBest_->setText(Text(BestText(game_->bestLevel())));
  for (int k = 0; k < 4; ++k) pomoc_[k]->setText(Text(tiles::MoneyText(game_->price(static_cast<Helper>(k + 1)))));
}

void frmTandry::refreshVosselPanel() {
  kojikoji_->setText(Text(game_->combination().label));
  const Slots& values = game_->selection().values;
  for (int k = 0; k < kSlotCount; ++k) {
    // Clearing first takes away the ball of a slot that undo or a cash-in has freed. A free slot
    // then gets no picture, as kFreeSlot marks an empty place and not a kind of ball.
    kocka_[k]->clear();
    if (values[k] != kFreeSlot)
      kocka_[k]->stretch(QRect(0, 0, 17, 17), shell::ArtPicture(QStringLiteral("main/kuglica32/%1").arg(values[k])));
    kocka_[k]->refresh();
  }
}

void frmTandry::refreshWayFrame() {
  const int current = static_cast<int>(game_->way());
  wayFrame_->paintWith([current](QPainter& p) {
    const QRect all(0, 0, 160, 65);
    QLinearGradient back(0, 0, 0, 65);
    back.setColorAt(0, QColor(235, 245, 255));
    back.setColorAt(1, QColor(170, 200, 230));
    p.fillRect(all, back);
    p.setPen(QColor(60, 90, 130));
    p.drawRoundedRect(QRectF(0.5, 8.5, 159, 56), 5, 5);
    p.setFont(shell::PackFont(8.25, true));
    const QString caption = QStringLiteral("Disappearing way");
    // The plate behind the caption is measured from the font, with 8 pixels added: the centred
    // text gets 4 on each side.
    const int w = p.fontMetrics().horizontalAdvance(caption) + 8;
    p.fillRect(QRect(8, 1, w, 14), QColor(225, 238, 252));
    p.setPen(QColor(20, 40, 90));
    p.drawText(QRect(8, 1, w, 14), Qt::AlignCenter, caption);
    p.setPen(QPen(QColor(230, 0, 0), 2));
    // Leaves a margin of 3 pixels above and to the left of the 24-pixel picture. For way 1, whose
    // picture starts at x 70, the frame starts at 67.
    p.drawRect(QRect(24 + 46 * current - 3, 27, 29, 29));
  });
  wayFrame_->refresh();
}

void frmTandry::chooseSkill(Skill s) {
  if (!game_) return;
  game_->setSkill(s);
  // Best levels are stored per skill, so the new skill's record replaces the old one. It is looked
  // up by the skill the game reports after setSkill, not by s.
  game_->setStoredBest(bestLevel(game_->skill()).stored());
  redraw();
}

void frmTandry::chooseImages(int item) {
  if (!game_ || title_ != Title::Tandry) return;
  if (item == kCyclicalItem) game_->chooseCyclical();
  else game_->chooseImageSet(item);
  redraw();
}

// The title's name and a key made from the skill locate the record, so title_ must be right before
// this is called.
shell::BestResult frmTandry::bestLevel(Skill s) const {
  return {Text(TitleName(title_)), Text(BestLevelKey(s)), kDefaultBestLevel};
}

void frmTandry::saveBestLevel() {
  if (!game_) return;
  play([this] {
    // The store is touched only when the rules agree to save. Running inside play also redraws the
    // labels afterwards, so a new best shows at once.
    if (game_->saveBest()) bestLevel(game_->skill()).saveIfBeaten(game_->level());
  });
}

}  // namespace drop
