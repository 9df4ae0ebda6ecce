/*
 * Turns clicks and menu choices into commands on the game and shows what they did. The menus and
 * the Continue button go through play, which hands the command to run; a click on the board first
 * becomes a cell and then a command too. When a person's move or Continue leaves the computer to
 * move, the same command shows that state first and then returns the effects of the computer's
 * turn. The closed_ flag, set by exitGame, keeps a computer turn from starting once the window is
 * going away.
 */
#include "games/lineup/common/spread_window.h"

#include "games/lineup/common/spread_view.h"
#include "shell/art/art.h"
#include "shell/art/art_abalone.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace lineup {
namespace {

const char* const kHelp =
    "Spread your blue pieces more than your opponent, by clicking. After selecting a piece, you can move it with "
    "distance of 1 or 2 fields in any direction to an empty field. Only if you move to an adjacent field your piece "
    "will be replicated. After your move all the adjacent opponent's pieces will turn color and be yours.";

// Over the middle of the board, which no start piece covers.
constexpr QRect kContinue{124, 155, 88, 24};

}  // namespace

// The game must know its grid before buildMenu runs, since the menu reads the grid, size, opponent
// and first side from it. The button is made after the picture it lies over, because Qt stacks
// later siblings on top.
SpreadWindow::SpreadWindow(QWidget* parent, SpreadGrid grid) : GameWindow(parent), game_(grid) {
  resize(kSize);
  picBck_ = shell::PictureBox(this, QStringLiteral("picBck"), QRect(QPoint(0, 0), kSize));
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), kContinue);
  buildMenu();
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, &SpreadWindow::pressContinue);
  connect(picBck_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton) return;
            const SpreadCell c = SpreadCellAtPoint(game_.board(), QPoint(int(x), int(y)));
            // A click outside the shown cells gives an unset cell and is dropped here, so it never
            // counts as a refused command.
            if (c.isSet()) SpreadCellClick(c);
          });
}

void SpreadWindow::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(
      shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewGame(shell::SharedRandom()); }); },
      QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });

  QMenu* size = menu.submenu(QStringLiteral("mnuDimensions"), QStringLiteral("Dimensions to solve"), options);
  menu.choice(size,
              {{static_cast<int>(SpreadSize::Big), QStringLiteral("Big board"), QStringLiteral("va0")},
               {static_cast<int>(SpreadSize::Small), QStringLiteral("Small board"), QStringLiteral("va1")}},
              [this](int value) {
                // A new size goes through play because it is a command that needs random numbers
                // and returns effects. The opponent and first-side choices below merely set a
                // field of the game.
                play([this, value] {
                  return game_.SetSpreadBoardSize(static_cast<SpreadSize>(value), shell::SharedRandom());
                });
              },
              {}, static_cast<int>(game_.size()));

  QMenu* opponent = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent, red player"), options);
  std::vector<shell::GameMenu::ChoiceItem> opponents{
      {static_cast<int>(SpreadOpponent::Human), QStringLiteral("Human"), QStringLiteral("oppo0")}};
  // The hexagonal grid offers one computer player, the other grid two levels. The numbers are
  // those of SpreadOpponent, so the handler below can cast them straight back.
  if (game_.grid() == SpreadGrid::Hex) {
    opponents.push_back({static_cast<int>(SpreadOpponent::Computer), QStringLiteral("Computer"), QStringLiteral("oppo1")});
  } else {
    opponents.push_back(
        {static_cast<int>(SpreadOpponent::ComputerLevel1), QStringLiteral("Computer - Level 1"), QStringLiteral("oppo1")});
    opponents.push_back(
        {static_cast<int>(SpreadOpponent::ComputerLevel2), QStringLiteral("Computer - Level 2"), QStringLiteral("oppo2")});
  }
  menu.choice(opponent, opponents, [this](int value) { game_.opponent = static_cast<SpreadOpponent>(value); }, {},
              static_cast<int>(game_.opponent));

  QMenu* first = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{static_cast<int>(SpreadFirst::Blue), QStringLiteral("Blue player"), QStringLiteral("wgf0")},
               {static_cast<int>(SpreadFirst::Red), QStringLiteral("Red player"), QStringLiteral("wgf1")},
               {static_cast<int>(SpreadFirst::Random), QStringLiteral("Random"), QStringLiteral("wgf2")}},
              [this](int value) { game_.first = static_cast<SpreadFirst>(value); }, {},
              static_cast<int>(game_.first));
}

void SpreadWindow::formLoad() {
  if (SkipGameLoad()) return;
  picBck_->setPicture(shell::ArtPicture(game_.grid() == SpreadGrid::Hex ? shell::AbaloneBoardName()
                                                                        : shell::SquareBoardName()));
  shell::gHelpText = QString::fromLatin1(kHelp);
  play([this] { return game_.NewGame(shell::SharedRandom()); });
}

// Only a flag is set: a computer turn may still be pending inside SpreadCellClick, which tests it
// before its pause, and SpreadComputerTurn tests it again afterwards.
void SpreadWindow::exitGame() { closed_ = true; }

void SpreadWindow::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void SpreadWindow::pressContinue() {
  play([this] {
    // If Red is the computer and begins, the effects of Continue are played by showMove and the
    // computer's are returned, so neither set is lost or played twice.
    Effects effects = game_.Continue(shell::SharedRandom());
    if (!game_.computerToMove()) return effects;
    showMove(effects);
    return SpreadComputerTurn();
  });
}

void SpreadWindow::SpreadCellClick(SpreadCell c) {
  // Until Continue is pressed a click is ignored silently; inside play it could be answered with a
  // beep.
  if (game_.continueShown()) return;
  play([this, c] {
    const int before = game_.movesMade();
    Effects effects = game_.SpreadCellClick(c);
    // A click may only select a piece. The count of moves made tells the two apart: if it is
    // unchanged, no turn has passed and the computer must not answer.
    if (game_.movesMade() == before || !game_.computerToMove()) return effects;
    showMove(effects);
    if (isRetired() || closed_) return Effects{};
    shell::WaitMs(kComputerPauseMs);
    return SpreadComputerTurn();
  });
}

// A command hands back its effects only when it ends, so the person's move has to be drawn and
// sounded here, before the computer's turn within the same command.
void SpreadWindow::showMove(const Effects& effects) {
  redraw();
  gameMenu().refresh();
  playEffects(effects);
}

// Needs a game where the computer is to move, and checks this itself, so callers need not repeat
// the test after a pause.
Effects SpreadWindow::SpreadComputerTurn() {
  if (isRetired() || closed_ || !game_.computerToMove()) return {};
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  // The game's function is called twice for one turn: this call marks the piece, and the redraw
  // shows the mark before the second call makes the move. Only the second call's effects are
  // returned.
  game_.SpreadComputerTurn(player_, shell::SharedRandom());
  redraw();
  setCursor(pointer);
  return game_.SpreadComputerTurn(player_, shell::SharedRandom());
}

void SpreadWindow::redraw() {
  cmdCont_->setVisible(game_.continueShown());
  DrawSpreadBoard(*picBck_, game_);
}

}  // namespace lineup
