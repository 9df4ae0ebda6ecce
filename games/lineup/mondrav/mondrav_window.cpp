/*
 * Connects the game to its controls: Continue and clicks on the board each run a game command
 * through thenComputer, which shows the result and then plays out any computer turn. The menu
 * writes the options straight into the game. redraw brings the controls into line with the game's
 * state, so the state itself lives only in game_.
 */
#include "games/lineup/mondrav/mondrav_window.h"

#include "games/lineup/mondrav/mondrav_view.h"
#include "shell/art/art.h"
#include "shell/art/art_crossing_games.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QMenu>

namespace mondrav {
namespace {

const char* const kHelp =
    "Get more fields than your opponent. If you click on green stick it becomes black. If you surround a field by the "
    "black sticks, field becomes yours and you have one more turn.";

constexpr QPoint kBoardAt{10, 10};

}  // namespace

frmMondrav::frmMondrav(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  back->setPicture(shell::ArtPicture(QStringLiteral("main/picHole")));
  back->clear();
  picBoard_ = shell::PictureBox(back, QStringLiteral("picBoard"), QRect(kBoardAt, kBoardSize));
  bodi_[kBlue] = shell::TextLabel(picBoard_, QStringLiteral("bodi0"), QStringLiteral("0"), QRect(11, 24, 40, 16), 11);
  bodi_[kYellow] = shell::TextLabel(picBoard_, QStringLiteral("bodi1"), QStringLiteral("0"), QRect(230, 24, 40, 16), 11);
  for (QLabel* label : bodi_) label->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92); font-weight: bold;"));
  // Centred on the window at (106, 138), which puts it over the board; both are children of the
  // same picture.
  cmdCont_ = shell::SkinButton(back, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                               QRect((kSize.width() - 88) / 2, (kSize.height() - 24) / 2, 88, 24));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return thenComputer(game_.Continue(shell::SharedRandom())); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            // A click away from the sticks gives -1, which ClickStick ignores, as it does clicks
            // before Continue or during the computer's turn.
            const int stick = StickAtPoint(game_.sticks(), QPoint(int(x), int(y)));
            play([this, stick] { return thenComputer(game_.ClickStick(stick)); });
          });
  buildMenu();
}

void frmMondrav::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  // Keeps the opponent fixed once play has begun; ClickStick reads that option on each move to
  // decide whether Yellow is the computer's.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  QMenu* opponent = menu.submenu(QStringLiteral("a11111"), QStringLiteral("Your opponent, yellow player"), options);
  // The value named last, like the one for who goes first, equals the initial value in
  // MondravGame; keep the two in step.
  menu.choice(opponent,
              {{static_cast<int>(Opponent::Human), QStringLiteral("Human"), QStringLiteral("oki0")},
               {static_cast<int>(Opponent::Computer), QStringLiteral("Computer"), QStringLiteral("oki1")}},
              [this](int value) { game_.opponent = static_cast<Opponent>(value); }, {},
              static_cast<int>(Opponent::Computer));
  QMenu* first = menu.submenu(QStringLiteral("p38748"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{static_cast<int>(FirstPlayer::Blue), QStringLiteral("Blue player"), QStringLiteral("wg0")},
               {static_cast<int>(FirstPlayer::Yellow), QStringLiteral("Yellow player"), QStringLiteral("wg1")},
               {static_cast<int>(FirstPlayer::Random), QStringLiteral("Random"), QStringLiteral("wg2")}},
              [this](int value) { game_.first = static_cast<FirstPlayer>(value); }, {},
              static_cast<int>(FirstPlayer::Random));
}

void frmMondrav::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  cmdCont_->Refresh();
  redraw();
}

// The board is redrawn before the effects are played, so a stick is already on show when its sound
// starts. If Yellow can take three boxes with three sticks, the loop runs four times: one step for
// each of them and a last one that gives a stick away and clears computerBusy().
Effects frmMondrav::thenComputer(const Effects& effects) {
  redraw();
  playEffects(effects);
  // Tested before each step, so that a retired window plays no further moves.
  while (!isRetired() && game_.computerBusy()) {
    const Effects step = game_.ComputerStep(shell::SharedRandom());
    redraw();
    playEffects(step);
  }
  // The effects have been played above, so none are passed on to be played again.
  return {};
}

void frmMondrav::redraw() {
  cmdCont_->setVisible(game_.continueShown());
  // The button overlaps the board, so it has to stay on top to be seen.
  cmdCont_->raise();
  DrawMondravBoard(*picBoard_, game_);
  for (int player : {kBlue, kYellow}) bodi_[player]->setText(QString::number(game_.score(player)));
}

}  // namespace mondrav
