/*
 * Connects clicks, menu and panel to the game and paces its steps. A click or Continue starts a
 * command that leads to playFrom, which alternates PlayReversiMove with ReversiComputerMove until
 * no computer move is due. PlayReversiMove shows the move and then calls HandOverTurn. Since
 * events can be handled along the way, isRetired() is tested again before the work goes on.
 */
#include "games/lineup/reversi/reversi_window.h"

#include "games/lineup/common/score_panel_view.h"
#include "games/lineup/lineup_window_search.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QMenu>

namespace reversi {
namespace {

const char* const kHelp =
    "Color the opponent's pieces in all 8 directions. You can insert a new piece only to shown positions. Be aware "
    "that player can pass a move if there are no positions to play.";

}  // namespace

frmReversi::frmReversi(QWidget* parent) : GameWindow(parent), disko_(MakeSquarePictures()) {
  resize(kSize);
  buildMenu();
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(0, 0, kBoardPixels, kBoardPixels));
  picBoard_->setPicture(BoardGround());
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton) return;
            const int square = SquareAt(QPoint(int(x), int(y)));
            // A click on a gap gives -1 and starts no command.
            if (square >= 0) clickSquare(square);
          });
  buildPanel();
  hooks_ = lineup::WindowSearchHooks(searchStop_);
}

void frmReversi::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  const auto newGame = [this] {
    run(
        [this] {
          game_.ResetReversi(shell::SharedRandom());
          return shell::Effects{};
        },
        {.beepWhenRefused = true});
  };
  menu.standard(shell::GameMenu::Standard::NewGame, newGame, QStringLiteral("newg"));
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });

  QMenu* opponent = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent, black player"), options);
  std::vector<shell::GameMenu::ChoiceItem> opponents{
      {kHumanOpponent, QStringLiteral("Human"), QStringLiteral("blackoptions0")}};
  // Levels 1 to 4 become choices 3 to 6, the values LevelDepth maps back to a depth. The preset
  // choice 5 is level 3, four plies, and has to agree with the initial OpponentChoice.
  for (int level = 1; level <= 4; ++level) {
    const int choice = kFirstLevelChoice + level - 1;
    opponents.push_back(
        {choice, QStringLiteral("Computer - Level %1").arg(level), QStringLiteral("blackoptions%1").arg(choice)});
  }
  menu.choice(opponent, opponents, [this](int value) { game_.OpponentChoice = value; }, {}, kFirstLevelChoice + 2);

  QMenu* first = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{static_cast<int>(FirstSide::White), QStringLiteral("White player"), QStringLiteral("wg0")},
               {static_cast<int>(FirstSide::Black), QStringLiteral("Black player"), QStringLiteral("wg1")},
               {static_cast<int>(FirstSide::Random), QStringLiteral("Random"), QStringLiteral("wg2")}},
              [this](int value) { game_.first = static_cast<FirstSide>(value); }, {},
              static_cast<int>(FirstSide::Random));
}

void frmReversi::buildPanel() {
  const lineup::ScorePanel panel =
      lineup::BuildScorePanel(this, QStringLiteral("picZeroStatus"), QPoint(1, kBoardPixels + 2), QStringLiteral("2"));
  picZeroStatus_ = panel.panel;
  lblStatus_ = panel.lblStatus;
  lblWScore_ = panel.lblWScore;
  lblBScore_ = panel.lblBScore;
  cmdCont_ = panel.cmdCont;
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { clickContinue(); });
}

void frmReversi::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  lineup::PaintScorePanel(*picZeroStatus_);
  game_.ResetReversi(shell::SharedRandom());
  redraw();
  // The reset has enabled the options again, so the menu needs to reread its state.
  gameMenu().refresh();
}

void frmReversi::exitGame() {
  // Makes a running search unwind; ChooseMove then returns an unset square and ReversiComputerMove
  // gives -1, which ends the loop in playFrom.
  searchStop_ = true;
  stopFrames();
}

void frmReversi::redraw() {
  ShowReversiBoard(*picBoard_, disko_, game_);
  // The counts come from the real board, so they already include the turned discs while the blink
  // still shows the old colours.
  lblWScore_->setText(QString::number(game_.board().WhiteCount()));
  lblBScore_->setText(QString::number(game_.board().BlackCount()));
  lblStatus_->setText(QString::fromStdString(game_.status()));
  cmdCont_->setVisible(game_.continueShown());
}

void frmReversi::clickSquare(int square) {
  run([this, square] {
    if (game_.CanPlay(square)) playFrom(square);
    return shell::Effects{};
  }, {.beepWhenRefused = true});
}

void frmReversi::clickContinue() {
  run([this] {
    game_.Continue(shell::SharedRandom());
    // Continue disappears and the options are disabled before waiting input is handled, so that
    // input meets the new state.
    redraw();
    gameMenu().refresh();
    shell::DoEventsIfInput();
    if (isRetired()) return shell::Effects{};
    HandOverTurn();
    // Needed when the computer begins; a result of -1 makes playFrom do nothing.
    if (!isRetired() && game_.ComputerToMove()) playFrom(ReversiComputerMove());
    return shell::Effects{};
  }, {.beepWhenRefused = true});
}

void frmReversi::playFrom(int square) {
  for (int next = square; next >= 0 && !isRetired();) {
    PlayReversiMove(next);
    // The computer can move several times in a row when White has to pass, hence a loop and not a
    // single reply.
    next = !isRetired() && game_.ComputerToMove() ? ReversiComputerMove() : -1;
  }
}

void frmReversi::PlayReversiMove(int square) {
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  if (game_.PlayReversiMove(square)) {
    redraw();
    // Only the computer's disc blinks: 20 phases at the default 100 ms take about two seconds. The
    // redraw that follows shows the turned discs for the first time.
    if (game_.blinking())
      runFrames(blinkStepMs_, [this] { return game_.blinking(); }, [this] {
        game_.BlinkStep();
        return shell::Effects{};
      });
    if (!isRetired()) {
      redraw();
      playEffects({shell::WaitingSoundEffect(shell::SND_CLICK)});
    }
    // The turn changes only after the blink, because HandOverTurn may replace the status and start
    // the pause for a pass.
    if (!isRetired()) HandOverTurn();
  }
  setCursor(pointer);
}

void frmReversi::HandOverTurn() {
  const shell::Effects effects = game_.HandOverTurn();
  redraw();
  playEffects(effects);
  if (!isRetired() && game_.passPending())
    runFrames(passPauseMs_, [this] { return game_.passPending(); }, [this] { return game_.EndPass(); });
  if (!isRetired()) shell::DoEventsIfInput();
}

int frmReversi::ReversiComputerMove() {
  const QCursor pointer = cursor();
  setCursor(Qt::WaitCursor);
  // The search plays its trial moves on this copy, so game_ keeps the real position for drawing
  // and for the rules.
  ReversiBoard board = game_.board();
  const Square move = player_.ChooseMove(board, kBlack, game_.LevelDepth(), hooks_);
  setCursor(pointer);
  if (isRetired() || !move.isSet()) return -1;
  shell::DoEventsIfInput();
  // Handling input may have retired the window, so the move found is dropped in that case. Square
  // numbers run from 1 to 64, while the game's move functions take 0 to 63.
  return isRetired() ? -1 : move.number() - 1;
}

}  // namespace reversi
