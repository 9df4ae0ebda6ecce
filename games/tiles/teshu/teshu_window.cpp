/*
 * Shows a Teshu game and feeds it the player's input. Mouse presses, "Continue" and new games go
 * through play(), which hands the command to the stepped move helper together with redraw() as the
 * way to show progress. redraw() sets the labels and repaints only the cells whose look changed,
 * by comparing with the keys in shown_. The constructor builds the board, panels and menu first;
 * formLoad() then deals the first game, since redraw() needs all the widgets in place.
 */
#include "games/tiles/teshu/teshu_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>

#include "games/tiles/common/cash_score_view.h"
#include "games/tiles/common/line_images_art.h"
#include "games/tiles/common/money_text.h"
#include "games/tiles/common/new_image_blink_view.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace teshu {
namespace {

constexpr QColor kTeal(0, 192, 192);
constexpr QColor kEmptyLook(255, 255, 255);
// Starts 2 pixels outside the window, which is 340 wide, so the outermost 2 pixels at the left,
// right and top are cut off.
constexpr QRect kBoardPlace(-2, -2, 344, 343);

constexpr const char* kHelpText =
    "Group the same images connecting them, horizontally or vertically, in any shape.\r\n"
    "Select an image by right click. Move it by left click. A brown square is a blocking image. You can not move "
    "an image over a blocking image nor a blocking image.\r\n"
    "When you move an image you lose 1$. If you collect the images the new images are generated, and each "
    "collected image rewards you with 2$.";

// What a cell shows: a kind's picture, the empty look, the brown square or the removal
// picture, each upright or (while blinking) upside down, with or without the selection mark.
enum Look { kLookEmpty = 0, kLookBrown = 26, kLookRemoved = 27 };
// Packs a look into one number, different for every combination: kind 7 upside down and selected
// gives 7 * 4 + 2 + 1 = 31. Kinds end at 25, so 26 and 27 are free for the two special pictures.
// No key is negative.
int LookKey(int picture, bool upsideDown, bool selected) { return picture * 4 + (upsideDown ? 2 : 0) + (selected ? 1 : 0); }

const QImage& KindPicture(int kind) { return shell::ArtPicture(KindPictureName(kind)); }

// The black board with every cell's single dark frame.
QImage BoardBackground() {
  QImage back(kBoardPlace.size(), shell::kSurfaceFormat);
  back.fill(Qt::black);
  QPainter p(&back);
  for (int cell = 0; cell < kCells; ++cell) {
    const QPoint at = frmTeshu::CellCentre(cell) - QPoint(17, 17);
    p.setPen(QColor(64, 72, 80));
    // A one pixel pen draws a rectangle of size 33 over 34 pixels. For cell 0, with its centre at
    // 18, the frame runs from 1 to 34 and just encloses the picture at 2 to 33.
    p.drawRect(QRect(at, QSize(33, 33)));
  }
  return back;
}

using shell::TextLabel;

QLabel* Caption(QWidget* parent, const char* name, const char* text, QRect place) {
  return TextLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), place, 9);
}

}  // namespace

QString KindPictureName(int kind) {
  // Kinds count from 1 and line images from 0; the clamp keeps any other number on an existing
  // kind, so 0 gives the picture of kind 1.
  return tiles::LineImageName(std::clamp(kind, 1, kMostKinds) - 1);
}

frmTeshu::frmTeshu(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  setAutoFillBackground(true);
  QPalette teal = palette();
  teal.setColor(QPalette::Window, kTeal);
  setPalette(teal);
  picBoard_ = shell::PictureBox(this, "picBoard", kBoardPlace);
  picBoard_->setPicture(BoardBackground());
  picBoard_->clear();
  picBoard_->setFocusPolicy(Qt::StrongFocus);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers keys, double x, double y) { onPress(b, keys, x, y); });
  // No look has the key -1, so the first redraw paints every cell.
  shown_.fill(-1);
  buildPanels();
  buildMenu();
}

frmTeshu::~frmTeshu() = default;

QPoint frmTeshu::CellCentre(int cell) {
  // The remainder gives the column and the quotient the row: cell 23 lies at column 3, row 2.
  return {kCellPitch * (cell % kSide) + 18, kCellPitch * (cell / kSide) + 18};
}

int frmTeshu::CellAt(QPoint pixel) { return tiles::CellAtPixel(pixel.x(), pixel.y()); }

void frmTeshu::buildPanels() {
  const tiles::ScorePanel lova = tiles::BuildScorePanel(this, QRect(-2, 341, 140, 41));
  lblScore_ = lova.score;
  lblHiscore_ = lova.hiscore;
  // Wraps the label made just above, so the score panel has to be built first.
  best_ = std::make_unique<tiles::BestScoreLabel>(lblHiscore_);

  auto* picZero = shell::PictureBox(this, "picZero", QRect(211, 341, 161, 41));
  picZero->setPicture(shell::ArtPicture("main/picBlueGradient"));
  picZero->clear();
  // The caption and amount are children of picZero, so their places count from its corner and not
  // from the window's.
  Caption(picZero, "lblZeroCash", "Cash:", QRect(10, 9, 50, 16));
  lblCash_ = Caption(picZero, "lblCash", "", QRect(58, 9, 70, 16));
  lblCash_->setStyleSheet(QStringLiteral("color: rgb(0, 110, 20);"));

  cmdSave_ = shell::SkinButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save score"), QRect(138, 341, 72, 24));
  // Saving goes through run() and not play(), as it starts no move to be paced. The score is read
  // at the click.
  connect(cmdSave_, &shell::ctrl_SkinableButton::Click, this, [this] {
    run([this] { return tiles::SaveScore(*best_, game_.score()); }, {.beepWhenRefused = true});
  });
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(125, 158, 89, 24));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
}

void frmTeshu::buildMenu() {
  mnuGame()->setTitle(QStringLiteral("Games"));
  shell::GameMenu& menu = gameMenu();
  // Called without an option, newGame() keeps the current one.
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* collect = menu.submenu(QStringLiteral("nu"), QStringLiteral("Images to collect"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int i = 0; i < static_cast<int>(kOptions.size()); ++i)
    items.push_back({i, QString::number(kOptions[i].k), QStringLiteral("sp%1").arg(i)});
  // The item's number is the index into kOptions, while its caption shows k: item 0 reads "4".
  options_ = &menu.choice(collect, items, [this](int i) { newGame(i); }, {}, kDefaultOption);
  options_->follow([this] { return game_.option(); });
  // Pressing "Continue" locks the options, since another k would apply to the running game at
  // once. A new game shows "Continue" again and so unlocks them.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmTeshu::formLoad() {
  if (SkipGameLoad()) return;
  cmdSave_->Refresh();
  cmdCont_->Refresh();
  cmdCont_->raise();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Deals the first board; until then the cells are empty and the labels have no game to show.
  newGame(kDefaultOption);
}

// A negative option means the current one. The option is set first because both the best score's
// key and the deal depend on it: option 2 reads "Hisc2" and starts with 50$.
void frmTeshu::newGame(int option) {
  play([this, option] {
    if (option >= 0) game_.setOption(option);
    best_->read(QString::fromLatin1(kOwner), QStringLiteral("Hisc%1").arg(game_.option()));
    return game_.newGame();
  });
}

void frmTeshu::onPress(Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y) {
  const int cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
  // A press on the black edges hits no cell and is dropped without a beep.
  if (cell < 0) return;
  const Button which = button == Qt::RightButton ? Button::Right : button == Qt::LeftButton ? Button::Left : Button::Other;
  const bool modifier = keys.testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  play([this, cell, which, modifier] { return game_.press(cell, which, modifier); });
  // The selection is read after play() returns, so this goes by what the press left behind and not
  // by what was selected before it.
  if (which == Button::Left && game_.selected() && !isRetired()) picBoard_->setFocus(Qt::MouseFocusReason);
}

void frmTeshu::play(const std::function<Effects()>& command) {
  // A move paces itself: groups vanish 1000 ms apart, new images blink 150 ms apart.
  tiles::PlaySteppedMove(*this, game_, command, [this] { redraw(); });
}

// Cheap enough to run after every step: the labels are set each time, but unchanged cells are
// skipped.
void frmTeshu::redraw() {
  drawCells();
  lblScore_->setText(QString::number(game_.score()));
  lblCash_->setText(QString::fromStdString(tiles::MoneyText(game_.cash())));
  cmdCont_->setVisible(game_.continueShown());
}

void frmTeshu::drawCells() {
  const tiles::NewImageBlink& blink = game_.blink();
  QPainter p(&picBoard_->imageForDrawing());
  for (int cell = 0; cell < kCells; ++cell) {
    const std::int16_t kind = game_.board()[cell];
    const std::int16_t blinking = blink.blinkingKind(cell);
    int picture = kind;
    // Comes first because the rules have already emptied a collected cell, which would otherwise
    // show as plain white.
    if (game_.collectedMark(cell)) picture = kLookRemoved;
    else if (blinking != 0) picture = blinking;  // a blocking kind blinks as its own picture too
    else if (kind == kEmpty) picture = kLookEmpty;
    else if (game_.blocking(kind)) picture = kLookBrown;
    const bool upsideDown = blinking != 0 && blink.upsideDown();
    // An empty selection compares unequal to every cell number.
    const bool selected = game_.selected() == cell;
    const int key = LookKey(picture, upsideDown, selected);
    // Each turn of the blink changes the key of the blinking cells alone, so the others are left
    // as they are. Losing the selection changes the key too, and the picture is then painted again
    // without the mark.
    if (shown_[cell] == key) continue;
    shown_[cell] = key;
    const QRect place(CellCentre(cell) - QPoint(16, 16), QSize(32, 32));
    if (picture == kLookEmpty) {
      p.fillRect(place, kEmptyLook);
    } else {
      const QImage& image = picture == kLookRemoved ? shell::ArtPicture("tandry/Uzorak/8")
                            : picture == kLookBrown  ? shell::ArtPicture(shell::kBrownSquareArt)
                                                     : KindPicture(picture);
      tiles::DrawBlinkLook(p, place, image, upsideDown);
    }
    if (selected) p.drawImage(place.topLeft(), shell::ArtPicture("main/iconSelect"));
    picBoard_->markDirty(place);
  }
  // Drawing has to be finished before the surface is asked to show the image.
  p.end();
  picBoard_->refresh();
}

}  // namespace teshu
