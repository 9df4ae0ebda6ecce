/*
 * Connects the mouse, the menu and a timer to the game object and redraws the board from it.
 * Commands from a person go through play and computer steps through AbaloneComputerStep; both end
 * in settleTimer, which keeps the timer in line with whose turn it is. The hovered cell is held
 * here and passed to the drawing, where it decides the arrows. Once closed_ is set, ticks do
 * nothing and the timer is not started again.
 */
#include "games/lineup/abalone/abalone_window.h"

#include "games/lineup/abalone/abalone_view.h"
#include "games/lineup/lineup_window_search.h"
#include "shell/art/art.h"
#include "shell/art/art_abalone.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace abalone {
namespace {

const char* const kHelp =
    "Eject 6 opponent's pieces from a board, by clicking. Move up to 3 of your blue color, which must be connected in "
    "a straight line, in any direction, if the destination fields are free or occupied by a minor number of "
    "opponent's pieces. Selected piece has the cross on it. Select the first and last piece in a line.";

// Over the middle of the board, whose centre cells are empty before play.
constexpr QRect kContinue{124, 154, 88, 24};

}  // namespace

frmAbalone::frmAbalone(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBck_ = shell::PictureBox(this, QStringLiteral("picBck"), QRect(QPoint(0, 0), kSize));
  // Without tracking, Qt reports moves only while a button is held, and the arrows have to follow
  // a free pointer.
  picBck_->setMouseTracking(true);
  picBck_->installEventFilter(this);
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinue);
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(kComputerStepMs);
  buildMenu();

  connect(Timer1_, &QTimer::timeout, this, &frmAbalone::AbaloneComputerStep);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return game_.Continue(shell::SharedRandom()); }); });
  connect(picBck_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // A press with another button, or off the cells, unsets pressed_, so the release after
            // it does nothing.
            pressed_ = button == Qt::LeftButton ? CellAtPoint(QPoint(int(x), int(y))) : kNoCell;
          });
  // A click is a press and a release on the same cell.
  connect(picBck_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const Cell pressed = pressed_;
            // Cleared before any test, so each release uses up its press whatever comes of it.
            pressed_ = kNoCell;
            if (button != Qt::LeftButton || !pressed.isSet() || CellAtPoint(QPoint(int(x), int(y))) != pressed) return;
            if (game_.continueShown()) return;
            play([this, pressed] { return game_.AbaloneCellClick(pressed.x, pressed.y); });
          });
  connect(picBck_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            pointerAt(CellAtPoint(QPoint(int(x), int(y))));
          });

  hooks_ = lineup::WindowSearchHooks(closed_);
}

void frmAbalone::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  const auto newGame = [this] {
    play([this] {
      shell::Effects effects = game_.NewGame();
      // pointerAt ignores the pointer while Continue shows, so an old hover would otherwise last
      // into the next game. When NewGame is refused during the computer's turn, Continue stays
      // hidden and the hover is kept.
      if (game_.continueShown()) abHover_ = kNoCell;
      return effects;
    });
  };
  menu.standard(shell::GameMenu::Standard::NewGame, newGame, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  QMenu* opponent = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent, red player"), options);
  // The item numbers are the enum values and are cast straight back, so the two must stay in step.
  // The item checked at start matches the game's own initial value; the same holds for who goes
  // first.
  menu.choice(opponent,
              {{static_cast<int>(Opponent::Human), QStringLiteral("Human"), QStringLiteral("oppo0")},
               {static_cast<int>(Opponent::Computer), QStringLiteral("Computer"), QStringLiteral("oppo1")}},
              [this](int value) { game_.opponent = static_cast<Opponent>(value); }, {},
              static_cast<int>(Opponent::Computer));
  QMenu* first = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{static_cast<int>(FirstPlayer::Blue), QStringLiteral("Blue player"), QStringLiteral("wgf0")},
               {static_cast<int>(FirstPlayer::Red), QStringLiteral("Red player"), QStringLiteral("wgf1")},
               {static_cast<int>(FirstPlayer::Random), QStringLiteral("Random"), QStringLiteral("wgf2")}},
              [this](int value) { game_.first = static_cast<FirstPlayer>(value); }, {},
              static_cast<int>(FirstPlayer::Random));
}

void frmAbalone::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  picBck_->setPicture(shell::ArtPicture(shell::AbaloneBoardName()));
  play([this] { return game_.NewGame(); });
}

void frmAbalone::exitGame() {
  // Set before the timer stops, so that a computer step still under way cannot start it again
  // through settleTimer.
  closed_ = true;
  Timer1_->stop();
}

void frmAbalone::AbaloneComputerStep() {
  if (closed_) return;
  // Run without the beep option, unlike play: a tick that comes while another command runs was not
  // asked for by a person.
  run([this] { return game_.AbaloneComputerStep(player_, shell::SharedRandom(), hooks_); });
  // The step may have ended the computer's turn or the game, and then the timer has to stop.
  settleTimer();
}

void frmAbalone::play(const std::function<shell::Effects()>& command) {
  run(command, {.beepWhenRefused = true});
  settleTimer();
}

void frmAbalone::settleTimer() {
  if (closed_ || isRetired() || !game_.computerToMove()) {
    Timer1_->stop();
  } else if (!Timer1_->isActive()) {
    Timer1_->start();
  }
}

void frmAbalone::pointerAt(Cell cell) {
  // Mouse moves within one cell change nothing on the board, so they cost no redraw.
  if (game_.continueShown() || cell == abHover_) return;
  abHover_ = cell;
  redraw();
}

bool frmAbalone::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the picture brings no further move event, so the arrows would stay without this. The
  // event still goes on to the base class.
  if (watched == picBck_ && event->type() == QEvent::Leave) pointerAt(kNoCell);
  return GameWindow::eventFilter(watched, event);
}

void frmAbalone::redraw() {
  cmdCont_->setVisible(game_.continueShown());
  DrawAbaloneBoard(*picBck_, game_, abHover_);
}

}  // namespace abalone
