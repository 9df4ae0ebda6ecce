/*
 * Joins the rules, the game state and the search to the board picture and the menus. A new game is
 * prepared, waits for Continue and is then started; from there a completed click leads to
 * ComputerTurn, which searches on a copy of the board and hands its move to PlayBackMove, whose
 * frames end in FinishMove. Waits and the search let events in, so the code after them checks
 * isRetired() before going on. The game knows board cells only, and screenCell converts them for
 * drawing and clicks.
 */
#include "games/board/draughts/draughts_window.h"

#include "games/board/draughts/draughts_search.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QMenu>
#include <QPainter>

namespace draughts {
namespace {

using shell::Effects;

constexpr QSize kContinueSize{89, 25};
constexpr double kJumpedOpacity = 0.45;  // a captured piece fades until the move is complete

QRect ContinuePlace(const BoardLayout& layout) {
  QRect place(QPoint(0, 0), kContinueSize);
  place.moveCenter(layout.continueAt.value_or(QRect(QPoint(0, 0), layout.window).center()));
  return place;
}

// A picture 32 wide in a cell 40 wide starts 4 pixels in; a larger one gets a negative offset and
// overhangs the cell.
QPoint Centred(const QRect& cell, const QImage& picture) {
  return cell.topLeft() + QPoint((cell.width() - picture.width()) / 2, (cell.height() - picture.height()) / 2);
}

}  // namespace

// game_ keeps a reference to *rules_ and asks it for the start position at once, so rules_ must be
// declared ahead of game_. The parameter has been moved from by then.
DraughtsWindow::DraughtsWindow(std::unique_ptr<DraughtsRules> rules, const BoardLayout& layout, QWidget* parent)
    : GameWindow(parent),
      rules_(std::move(rules)),
      layout_(layout),
      game_(*rules_),
      picBoard_(shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), layout.window))),
      cmdCont_(shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                                 ContinuePlace(layout))) {
  resize(layout.window);
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) BoardClick(QPoint(static_cast<int>(x), static_cast<int>(y)));
          });
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this,
          [this] { run([this] { startPreparedGame(); return Effects{}; }, {.beepWhenRefused = true}); });
  buildMenu();
}

DraughtsWindow::~DraughtsWindow() = default;

void DraughtsWindow::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  // A new game is prepared only between turns; while "Continue" shows one already is.
  menu.standard(
      shell::GameMenu::Standard::NewGame,
      [this] {
        run([this] {
              if (!waitingForContinue_) prepareNewGame();
              return Effects{};
            },
            {.beepWhenRefused = true});
      },
      QStringLiteral("newg"));
  QMenu* moves = menu.submenu(QStringLiteral("mnuMoves"), QStringLiteral("Moves"));
  // Wraps the commands of this menu so that they do nothing while Continue is awaited.
  const auto movesCommand = [this](std::function<Effects()> command) {
    return [this, command] { run([this, command] { return waitingForContinue_ ? Effects{} : command(); }); };
  };
  menu.command(QStringLiteral("mvs0"), QStringLiteral("Back up one move"), QKeySequence(Qt::CTRL | Qt::Key_B),
               movesCommand([this] { return game_.UndoMove(); }), moves);
  menu.command(QStringLiteral("mvs1"), QStringLiteral("Forward one move"), QKeySequence(Qt::CTRL | Qt::Key_F),
               movesCommand([this] { return game_.RedoMove(); }), moves);
  // Backing up can leave the computer to move, and the undo command does not start it; this one
  // does. On a person's turn ComputerTurn returns at once and only the caption is given.
  menu.command(QStringLiteral("mvs2"), QStringLiteral("Move now"), QKeySequence(Qt::CTRL | Qt::Key_M),
               movesCommand([this] {
                 ComputerTurn();
                 return game_.ShowTurnCaption();
               }),
               moves);

  QMenu* options = addOptionsMenu();
  const ColourCaptions captions;
  colourMenu_ = menu.submenu(QStringLiteral("mnuPieces"), captions.group, options);
  colour_ = &menu.choice(colourMenu_, {{kWhite, captions.white, "wp0"}, {kBlack, captions.black, "wp1"}},
                         [this](int side) {
                           // A user playing White sees the board turned half round. The new game
                           // prepared next takes its side from the same choice.
                           flipped_ = side == kWhite;
                           run([this] {
                             prepareNewGame();
                             return Effects{};
                           });
                         },
                         {}, kWhite);
  QMenu* opponent = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent"), options);
  // The value serves twice: 0 means a human opponent, and 1 to 3 are also the search depth.
  opponent_ = &menu.choice(opponent,
                           {{0, QStringLiteral("Human"), "bp0"},
                            {1, QStringLiteral("Computer - Level 1"), "bp1"},
                            {2, QStringLiteral("Computer - Level 2"), "bp2"},
                            {3, QStringLiteral("Computer - Level 3"), "bp3"}},
                           {}, {}, 3);
  QMenu* first = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  whoFirst_ = &menu.choice(first,
                           {{kYouFirst, QStringLiteral("You"), "wgf0"},
                            {kOpponentFirst, QStringLiteral("Opponent"), "wgf1"},
                            {kRandomFirst, QStringLiteral("Random"), "wgf2"}},
                           {}, {}, kRandomFirst);
  // Options are open only between games, so side, opponent and depth stay fixed during play.
  menu.enableWhen(options, [this] { return waitingForContinue_; });
}

void DraughtsWindow::setColourCaptions(const ColourCaptions& captions) {
  colourMenu_->setTitle(captions.group);
  colour_->item(kWhite)->setText(captions.white);
  colour_->item(kBlack)->setText(captions.black);
}

void DraughtsWindow::formLoad() {
  if (SkipGameLoad()) return;
  // Comes before prepareNewGame, which reads the menu choices through setup().
  gameMenu().restoreSettings();
  shell::gHelpText = helpText();
  // The search has its own generator, apart from the shared one that SetupGame draws the first
  // side from.
  searchRandom_.seedFromClock();
  cleanBoard_ = boardPicture();
  picBoard_->setPicture(cleanBoard_);
  run([this] {
    prepareNewGame();
    return Effects{};
  });
}

void DraughtsWindow::exitGame() { stopFrames(); }

GameSetup DraughtsWindow::setup() const {
  // A human opponent gives level 0, which does no harm since neither side is then searched for.
  return {opponent_->value() == 0, opponent_->value(), whoFirst_->value(), colour_->value()};
}

void DraughtsWindow::prepareNewGame() {
  // This game is only a preview: startPreparedGame sets it up again with the choices made by then,
  // and a random first side is drawn anew.
  game_.SetupGame(setup(), shell::SharedRandom());
  waitingForContinue_ = true;
  cmdCont_->show();
  cmdCont_->raise();
  playEffects({shell::CaptionEffect({})});
}

void DraughtsWindow::startPreparedGame() {
  if (!waitingForContinue_) return;
  cmdCont_->hide();
  // Cleared before events are let in below, so a second Continue click finds nothing to start. The
  // refresh also needs the new value, as the Options condition reads it.
  waitingForContinue_ = false;
  gameMenu().refresh();
  shell::DoEventsIfInput();
  // The window may have been closed while events were handled.
  if (isRetired()) return;
  game_.SetupGame(setup(), shell::SharedRandom());
  redraw();
  playEffects(game_.ShowTurnCaption());
  ComputerTurn();
}

void DraughtsWindow::BoardClick(QPoint at) {
  if (waitingForContinue_) return;
  const int n = rules_->boardSize();
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      // The loop runs over screen cells. A click in a gap between cells, or outside the board,
      // matches none and is ignored.
      if (!cellRect({r, c}).contains(at)) continue;
      const Cell cell = screenCell({r, c});
      run(
          [this, cell] {
            DraughtsGame::ClickResult result = game_.EnterMoveStep(cell);
            if (result.kind == DraughtsGame::Click::Complete) {
              // The finished move is drawn before its sound and caption, and before the computer
              // starts to think.
              redraw();
              playEffects(result.effects);
              ComputerTurn();
            }
            // The effects were played above, so none are left for run() to play.
            return Effects{};
          },
          {.beepWhenRefused = true});
      return;
    }
}

// Runs inside a command, so the person's clicks and New Game are refused with the beep
// meanwhile; every wait may see the window closed, and then nothing more is done.
void DraughtsWindow::ComputerTurn() {
  if (!game_.computerToMove() || isRetired()) return;
  shell::WaitMs(stepMs_);
  // Checked again, since the window or the turn may have changed during the wait.
  if (isRetired() || !game_.computerToMove()) return;
  // The search plays its tries on this copy, so a repaint while it runs still draws the real
  // position.
  Board work = game_.board();
  // Called at each node that has a move, this keeps the window responsive and ends the search when
  // it closes.
  DraughtsSearch search(*rules_, searchRandom_, [this] {
    shell::DoEventsIfInput();
    return !isRetired() && !shell::QuitRequested();
  });
  const int side = game_.sideToMove();
  DraughtsSearch::Result result = search.bestMove(work, side, game_.depth(side));
  if (result.stopped || result.move.empty() || isRetired()) return;
  PlayBackMove(std::move(result.move));
}

// Shows the move one step at a time, a pause after each, then completes it.
void DraughtsWindow::PlayBackMove(Path move) {
  game_.startPlayback(std::move(move));
  // The first step shows without a delay. A double jump shows 3 triples now and 5 on the first
  // frame; the second frame finds nothing left and calls FinishMove, which clears playingBack_ and
  // so ends the frames.
  game_.playbackStep();
  redraw();
  runFrames(
      stepMs_, [this] { return game_.playingBack(); },
      [this] { return game_.playbackStep() ? Effects{} : game_.FinishMove(); });
}

Cell DraughtsWindow::screenCell(Cell board) const {
  const int last = rules_->boardSize() - 1;
  // The turn is its own inverse, so the same call maps board to screen and back: on 8 rows, (0, 2)
  // becomes (7, 5), and (7, 5) becomes (0, 2).
  return flipped_ ? Cell{last - board.row, last - board.col} : board;
}

QRect DraughtsWindow::cellRect(Cell screen) const {
  // pitch is the distance from one cell's start to the next: with origin x 10 and pitch 40, column
  // 3 starts at 130.
  return {layout_.origin.x() + layout_.pitch * screen.col, layout_.origin.y() + layout_.pitch * screen.row,
          layout_.cellSize, layout_.cellSize};
}

QPoint DraughtsWindow::cellPoint(Cell cell) const { return cellRect(screenCell(cell)).center(); }

void DraughtsWindow::redraw() { RedrawBoard(); }

void DraughtsWindow::RedrawBoard() {
  // Until formLoad has fetched the picture there is nothing to draw on.
  if (cleanBoard_.isNull()) return;
  picBoard_->clear();
  picBoard_->paintWith([&](QPainter& p) {
    const int n = rules_->boardSize();
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) DrawCell(p, {r, c});
  });
  picBoard_->refresh();
}

// The cell's piece as the move being entered or played shows it, a captured piece faded, and
// the selection ring around the moving piece.
void DraughtsWindow::DrawCell(QPainter& p, Cell cell) const {
  const QRect place = cellRect(screenCell(cell));
  const DraughtsGame::Mark mark = game_.mark(cell);
  const QImage piece = cellPicture(game_.shownCode(cell));
  p.setOpacity(mark == DraughtsGame::Mark::Jumped ? kJumpedOpacity : 1.0);
  if (!piece.isNull()) p.drawImage(Centred(place, piece), piece);
  // Set back so that the ring and the cells drawn after this one are not faded.
  p.setOpacity(1.0);
  if (mark == DraughtsGame::Mark::Moving) shell::DrawSelectionRing(p, place);
}

}  // namespace draughts
