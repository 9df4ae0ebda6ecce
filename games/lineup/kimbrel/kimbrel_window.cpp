/*
 * Joins the mouse, the menus and the Continue button to one KimbrelGame, which holds the state of
 * play, and shows the result. The constructor only builds the widgets; formLoad then paints the
 * panels and resets the game for the first time. User moves go through run: a placement ends its
 * command, while a gift or Continue goes on in the same command to the computer's reply. The
 * window can be retired while effects play or input is let in, so isRetired is asked before the
 * work continues.
 */
#include "games/lineup/kimbrel/kimbrel_window.h"

#include "games/lineup/kimbrel/kimbrel_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QMenu>

namespace kimbrel {
namespace {

const char* const kHelp =
    "There are 16 different pieces which can be placed on a 4x4 board. Players put a piece by clicking on a board, "
    "inserting a 'Next' piece to an empty field. After insertion, player selects a next piece for opponent, from "
    "pile of pieces on the right. Player wins if gets 4 pieces in a straight line, horizontally, vertically or "
    "diagonally, having at least one pieces' property in common. \r\n   Properties are:\r\n - color: blue or red\r\n - "
    "shape: circle or square\r\n - size: big or small\r\n - with or without a hole.";

// The board is 165 pixels wide and ends at x 173, so the pile at 181 leaves a gap of 8; the pile,
// 124 wide, ends at 305, as does the turn panel.
constexpr QPoint kBoardAt{8, 8};
constexpr QPoint kPileAt{181, 8};
constexpr QRect kNextPanel{8, 178, kBoardSize.width(), 44};
// In the coordinates of the Next panel, not the window: x is 165 - 46 = 119, and the 40 pixels of
// height leave 2 above and below in the panel's 44.
constexpr QRect kNextBox{kNextPanel.width() - 46, 2, kFieldPixels, kFieldPixels};
constexpr QRect kTurnPanel{8, 226, 297, 30};
constexpr QColor kInk(16, 38, 92);

// Keeps the finished gradient and outline as the panel's picture, so that they are its ground from
// then on.
void PaintBlue(shell::PictureSurface& panel) {
  const QRect all(0, 0, panel.pixelWidth(), panel.pixelHeight());
  panel.stretch(all, shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  panel.drawRectOutline(all, QColor(20, 60, 110));
  panel.keepAsPicture();
  panel.refresh();
}

}  // namespace

frmKimbrel::frmKimbrel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  buildMenu();
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(kBoardAt, kBoardSize));
  picBoard_->setPicture(CellGround(kBoardSize, kSide, kFields));
  picBoard_->clear();
  picBoard2_ = shell::PictureBox(this, QStringLiteral("picBoard2"), QRect(kPileAt, kPileSize));
  picBoard2_->setPicture(CellGround(kPileSize, kPileColumns, kPileSlots));
  picBoard2_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // The cast cuts towards zero, so -0.5 becomes 0; CellAt refuses coordinates below 1,
            // and the click is ignored.
            const int field = CellAt(QPoint(int(x), int(y)), kSide, kFields);
            if (button == Qt::LeftButton && field >= 0) clickField(field);
          });
  connect(picBoard2_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int slot = CellAt(QPoint(int(x), int(y)), kPileColumns, kPileSlots);
            if (button == Qt::LeftButton && slot >= 0) clickSlot(slot);
          });
  buildPanels();
}

void frmKimbrel::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  // Resetting inside run keeps a new game from starting in the middle of a move or of the
  // computer's answer.
  const auto newGame = [this] {
    run([this] {
      game_.ResetKimbrel(shell::SharedRandom());
      return shell::Effects{};
    }, {.beepWhenRefused = true});
  };
  menu.standard(shell::GameMenu::Standard::NewGame, newGame, QStringLiteral("newg"));
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });

  QMenu* opponent = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent, Oppo player"), options);
  std::vector<shell::GameMenu::ChoiceItem> opponents{{kHumanOpponent, QStringLiteral("Human"), QStringLiteral("bp0")}};
  for (int level = 1; level <= 3; ++level)
    opponents.push_back({level, QStringLiteral("Computer - Level %1").arg(level), QStringLiteral("bp%1").arg(level)});
  // The choice is only stored in the game here; the handler neither resets nor redraws.
  menu.choice(opponent, opponents, [this](int value) { game_.OpponentChoice = value; }, {}, 2);

  QMenu* first = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{static_cast<int>(FirstSide::You), QStringLiteral("You"), QStringLiteral("wgf0")},
               {static_cast<int>(FirstSide::Opponent), QStringLiteral("Opponent"), QStringLiteral("wgf1")},
               {static_cast<int>(FirstSide::Random), QStringLiteral("Random"), QStringLiteral("wgf2")}},
              [this](int value) { game_.first = static_cast<FirstSide>(value); }, {},
              static_cast<int>(FirstSide::Random));
}

void frmKimbrel::buildPanels() {
  picZeroNext_ = shell::PictureBox(this, QStringLiteral("picZeroNext"), kNextPanel);
  auto* caption = shell::TextLabel(picZeroNext_, QStringLiteral("lblNext"), QStringLiteral("Next:"),
                                   QRect(10, 12, 60, 20), 11);
  // The same colour as kInk, written out, so a change of kInk has to be repeated in this string.
  caption->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92);"));
  picNext_ = shell::PictureBox(picZeroNext_, QStringLiteral("picNext"), kNextBox);
  PicZeroTurn_ = shell::PictureBox(this, QStringLiteral("PicZeroTurn"), kTurnPanel);
  turn_ = shell::TextLabel(PicZeroTurn_, QStringLiteral("turn"), QString(), QRect(8, 5, 150, 20), 11);
  turn_->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(kInk.red()).arg(kInk.green()).arg(kInk.blue()));
  cmdCont_ = shell::SkinButton(PicZeroTurn_, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                               QRect(kTurnPanel.width() - 96, 3, 88, 24));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { clickContinue(); });
}

void frmKimbrel::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  // Has to come before the copy below, which cuts the Next box's ground out of this painted image.
  PaintBlue(*picZeroNext_);
  // The Next box keeps the panel's blue under its piece.
  picNext_->setPicture(picZeroNext_->image().copy(kNextBox));
  PaintBlue(*PicZeroTurn_);
  game_.ResetKimbrel(shell::SharedRandom());
  redraw();
  // The Options menu is enabled by the game's state, so the menu is refreshed after the reset.
  gameMenu().refresh();
}

void frmKimbrel::exitGame() { stopFrames(); }

// Shows everything afresh from the game, so callers need not know what a move changed.
void frmKimbrel::redraw() {
  ShowKimbrelBoard(*picBoard_, game_.board());
  ShowKimbrelPile(*picBoard2_, game_.board());
  ShowNextBox(*picNext_, game_);
  turn_->setText(QString::fromStdString(game_.turnText()));
  cmdCont_->setVisible(game_.continueShown());
}

// Splits the field number into column and row: field 6 becomes (2, 1). The computer is not started
// here, since the user must still choose a piece to give.
void frmKimbrel::clickField(int field) {
  run([this, field] { return game_.PlaceNext(field % kSide, field / kSide, true); }, {.beepWhenRefused = true});
}

void frmKimbrel::clickSlot(int slot) {
  run([this, slot] {
    shell::Effects effects = game_.GivePiece(slot, true);
    // A gift without effects changes nothing on screen and does not start the computer.
    if (effects.empty()) return effects;
    redraw();
    playEffects(effects);
    if (!isRetired()) KimbrelComputerTurn();
    // The effects were already played above, so an empty set goes back to run and they are not
    // played twice.
    return shell::Effects{};
  }, {.beepWhenRefused = true});
}

void frmKimbrel::clickContinue() {
  run([this] {
    game_.Continue(shell::SharedRandom());
    redraw();
    gameMenu().refresh();
    // Lets waiting input in before the computer starts to think, with the new state already drawn.
    // That input may close the window, hence the check that follows.
    shell::DoEventsIfInput();
    if (!isRetired()) KimbrelComputerTurn();
    return shell::Effects{};
  }, {.beepWhenRefused = true});
}

// Takes one choice from the game and carries it out in two parts, placement and then gift. A
// negative field skips the placement, and a negative slot ends the turn without a gift. Runs
// inside the caller's command and does nothing unless the computer is to move.
void frmKimbrel::KimbrelComputerTurn() {
  if (!game_.ComputerToMove()) return;
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  const KimbrelChoice choice = game_.KimbrelComputerTurn(shell::SharedRandom());
  // The old pointer returns as soon as the search ends, before the effects play.
  setCursor(pointer);
  if (choice.field >= 0) {
    // The last argument is false for the computer's moves and true for the user's clicks.
    const shell::Effects placed = game_.PlaceNext(choice.field % kSide, choice.field / kSide, false);
    redraw();
    playEffects(placed);
  }
  // Asked again because the window may have been retired while the placement's effects played.
  if (isRetired() || choice.slot < 0) return;
  const shell::Effects given = game_.GivePiece(choice.slot, false);
  redraw();
  playEffects(given);
}

}  // namespace kimbrel
