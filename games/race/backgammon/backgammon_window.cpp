/*
 * Shows the game in a window and turns clicks into commands on game_. Each handler passes its
 * command to play, which runs it, redraws everything from game_ and, if the turn now belongs to
 * the computer, lets computer_ play on in timed steps. Clicks on the board go through CellAt and
 * Cell, the same layout that drawCell paints from. The window decides nothing about the rules: a
 * move that is not allowed leaves game_ unchanged, and the buttons follow the flags in game_.
 */
#include "games/race/backgammon/backgammon_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "games/race/backgammon/backgammon_art.h"
#include "games/race/backgammon/backgammon_cells.h"
#include "shell/art/art.h"
#include "shell/art/art_dice.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/media/xpbox.h"
#include "shell/window/globals.h"
#include "shell/window/hunt_window.h"
#include "shell/window/window_parts.h"

namespace backgammon {
namespace {

const char* const kHelp =
    "Assumption is that you know the Backgammon rules. You control, by clicking, the dices on the right side and "
    "green pieces. When it is your turn click on 'Roll' and after that on your pieces you want to move according to "
    "the values of the dices. Before you do so, you can click on the dice to switch the order of the move values. "
    "When you roll doubles, you must play the numbers twice. When you are done click the 'OK' button, otherwise "
    "click on 'Cancel' and move with another piece. When you jump on a so-called point which is occupied by a single "
    "piece of the opponent then that piece goes to the bar and must start again. It is not possible to jump on a "
    "point which is occupied by more than one of the opponent's pieces. As long as pieces of a player are on the "
    "bar, these pieces must be moved first and the player may not move other pieces. The first player to bear off "
    "all of his/her pieces wins the game. A piece may only be moved off the board, when all of the players pieces "
    "are in his/her home board. A player must then always bear off those pieces which require the highest possible "
    "move values.";

// The order of the two captions matters: the menu handler takes choice 0 as a human yellow player.
const hunt::OptionGroup kOpponent{"jhoi", "Your opponent, yellow player", "op", {"Human", "Computer"}, 1};

constexpr QColor kBoardColour(231, 154, 38), kBarColour(159, 84, 10);
// These grounds lie under the bar and tray cells, whose left edges are also 246 and 532 in the
// cell layout. Both places must change together.
constexpr QRect kBarPlace{246, 8, 40, 398}, kTrayPlace{532, 8, 40, 398};

// The Yamb window's blue faces, their light yellow ground left out.
const QImage& PlayedDie(int pips) {
  static std::array<QImage, 7> faces;
  // Each face is prepared on first use and kept for later calls. Entry 0 stays empty, as the index
  // is held to 1 to 6.
  QImage& face = faces[std::clamp(pips, 1, 6)];
  if (face.isNull()) {
    // The format needs an alpha channel, or the ground could not be made transparent below.
    face = shell::ArtPicture(shell::BlueDieName(pips)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x)
        if (face.pixelColor(x, y) == shell::kBlueDieKeyColour) face.setPixelColor(x, y, Qt::transparent);
  }
  return face;
}

}  // namespace

frmBackgammon::frmBackgammon(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), {0, 0, 580, 416});
  picView_ = shell::PictureBox(this, QStringLiteral("picView"), {-1, 415, 582, 38});
  msg_ = shell::TextLabel(picView_, QStringLiteral("Msg"), QString(), {18, 10, 220, 20}, 8);
  rollNew_ = shell::SkinButton(picView_, QStringLiteral("RollNewButton"), QStringLiteral("Roll"), {248, 6, 75, 26});
  ok_ = shell::SkinButton(picView_, QStringLiteral("OKButton"), QStringLiteral("OK"), {397, 6, 75, 26});
  cancel_ = shell::SkinButton(picView_, QStringLiteral("CancelButton"), QStringLiteral("Cancel"), {480, 6, 75, 26});
  connect(rollNew_, &shell::ctrl_SkinableButton::Click, this, [this] { rollNewClicked(); });
  connect(ok_, &shell::ctrl_SkinableButton::Click, this, [this] { okClicked(); });
  connect(cancel_, &shell::ctrl_SkinableButton::Click, this, [this] { cancelClicked(); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // A click beside all cells gives -1, for which Cell returns an empty cell of kind
            // kNoClick, so the command then changes nothing.
            if (button == Qt::LeftButton) clickCell(CellAt(int(x), int(y)));
          });

  shell::GameMenu& menu = gameMenu();
  QMenu* options = addOptionsMenu();
  options->setObjectName(QStringLiteral("mnuOptions"));
  // The choice holds from the next turn on; the game goes on.
  hunt::AddOptionGroup(menu, options, kOpponent, [this](int choice) { game_.isHuman[kYellow] = choice == 0; });
  // The first roll clears optionsEnabled and a new game sets it again, so the opponent can be
  // chosen only between the two.
  menu.enableWhen(options, [this] { return game_.optionsEnabled; });
}

void frmBackgammon::formLoad() {
  if (SkipGameLoad()) return;
  shell::jeza = 0;
  // Set here because starting a new game does not touch isHuman.
  game_.isHuman = {true, false};
  shell::gHelpText = QString::fromLatin1(kHelp);
  picView_->setPicture(shell::ArtPicture(QStringLiteral("main/picBlueGradient"))
                           .scaled(582, 76, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  QImage board(580, 416, QImage::Format_ARGB32);
  board.fill(kBoardColour);
  {
    // The block around the painter ends it before the finished image is handed to picBoard_.
    QPainter p(&board);
    const QImage half = HalfBoard();
    // The same half serves both sides of the bar. Its corners at 8 and 294 lie one pixel outside
    // the first point cells, which start at 9 and 295.
    p.drawImage(8, 8, half);
    p.drawImage(294, 8, half);
    p.fillRect(kBarPlace, kBarColour);
    p.fillRect(kTrayPlace, kBarColour);
  }
  picBoard_->setPicture(board);
  // Starting through play also draws the pieces, the message and the button states for the first
  // time.
  play([this] { return game_.NewBackgammonGame(); });
}

void frmBackgammon::exitGame() { stopFrames(); }

// A command that hands the turn to the computer goes on with the computer's steps, inside it,
// so that the person's clicks are refused (with the beep) until the turn comes back.
void frmBackgammon::play(const std::function<Effects()>& command) {
  run(
      [this, command] {
        Effects effects = command();
        // Drawn before the computer starts, so that the person's own command is seen first.
        redraw();
        // If steps are already running, they carry the turn on, and a second run must not be
        // started.
        if (!BackgammonComputer::Plays(game_) || framesRunning()) return effects;
        // The command's effects are played before the first computer step. The empty result below
        // keeps them from being handed back a second time.
        playEffects(effects);
        if (!isRetired())
          runFrames(computerStepMs_, [this] { return BackgammonComputer::Plays(game_); },
                    [this] { return computer_.ComputerStep(game_); });
        return Effects{};
      },
      {.beepWhenRefused = true});
}

// For die and bar cells the point field holds the side, so a click on the opponent's dice or bar
// names the side not to move and the rules refuse it. The pips returned by a move are not needed,
// because the redraw shows the outcome either way.
void frmBackgammon::clickCell(int index) {
  const CellInfo cell = Cell(index);
  play([this, cell] {
    if (cell.kind == kPointCell)
      game_.MoveFromPoint(cell.point, kPerson);
    else if (cell.kind == kDieCell)
      game_.SwapDice(cell.point, kPerson);
    else if (cell.kind == kBarCell)
      game_.EnterFromBar(cell.point, kPerson);
    return Effects{};
  });
}

void frmBackgammon::rollNewClicked() {
  if (!rollNew_->Enabled()) return;
  if (game_.rollReadsNewGame) {
    // The question is asked outside play, so declining it leaves the game and a running plan as
    // they were.
    if (shell::XPBox(QStringLiteral("New Game? Are you sure?"), QStringLiteral("Backgammon"), 1) == shell::kBoxOk)
      play([this] {
        // Clears a plan left over from an interrupted turn; otherwise the computer's next step
        // would go on with old moves on the new board.
        computer_.Reset();
        return game_.NewBackgammonGame();
      });
    return;
  }
  // Set before play, whose redraw is the first to show the tray slots.
  traysShown_ = true;
  play([this] { return game_.RollButton(); });
}

void frmBackgammon::okClicked() {
  // Confirming may hand the turn to the computer, in which case play goes straight on with its
  // steps.
  if (ok_->Enabled()) play([this] { return game_.EndTurn(); });
}

void frmBackgammon::cancelClicked() {
  if (cancel_->Enabled()) play([this] {
      // Takes back the whole turn, not just the last move, and leaves the dice as rolled, ready to
      // be played or swapped again.
      game_.UndoMoves(true);
      return Effects{};
    });
}

void frmBackgammon::drawCell(QPainter& p, int index) {
  const CellInfo c = Cell(index);
  const QPoint at(c.x, c.y);
  switch (c.shows) {
    case CellShows::Stack:
    case CellShows::Bar: {
      const int count = c.shows == CellShows::Bar ? game_.barCount[c.side] : std::abs(game_.board[c.point]);
      // An empty point comes out as yellow here, which does no harm: its count is 0, so no cell of
      // it is drawn.
      const int side = c.shows == CellShows::Bar ? c.side : game_.board[c.point] > 0 ? kGreen : kYellow;
      // The depth picks this cell's share of the stack. With twelve pieces the two cells nearest
      // the edge bear a 3 and the other three a 2.
      if (const int k = StackCells(count)[c.depth]) p.drawImage(at, PiecePicture(side, k));
      break;
    }
    case CellShows::Tray:
      if (traysShown_) {
        // Yellow's borne-off pieces are stored as a negative number, so the sign is turned.
        const int off = c.side == kGreen ? game_.board[0] : -game_.board[25];
        // Slots fill from the edge inwards: with four pieces off, depths 0 to 3 show a piece and
        // the rest are empty. Side plus 1 gives the picture number, 1 for green and 2 for yellow.
        p.drawImage(at, TrayPicture(c.depth < off ? c.side + 1 : 0));
      }
      break;
    case CellShows::Die:
      // A die still to play is yellow and a played one blue; a slot holding 0 draws nothing. In
      // the opening roll green's die sits in slot 1 and yellow's in slot 2, so one die shows on
      // each side.
      if (const int die = game_.dice[c.side][c.slot]; die > 0)
        p.drawImage(at, shell::ArtPicture(shell::YellowDieName(die)));
      else if (die < 0)
        p.drawImage(at, PlayedDie(-die));
      break;
    case CellShows::Nothing:
      break;
  }
}

// Nothing is updated piecemeal: all cells, captions and button states are rebuilt from game_ each
// time. A command therefore only has to change game_, and the Enabled tests in the click handlers
// see the state set here.
void frmBackgammon::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < kCellCount; ++i) drawCell(p, i);
  });
  picBoard_->markAllDirty();
  picBoard_->refresh();
  msg_->setText(QString::fromStdString(game_.msg));
  rollNew_->SetCaption(game_.rollReadsNewGame ? QStringLiteral("New Game") : QStringLiteral("Roll"));
  rollNew_->SetEnabled(!game_.rollDisabled);
  ok_->SetCaption(game_.okReadsPass ? QStringLiteral("Pass") : QStringLiteral("OK"));
  ok_->SetEnabled(!game_.okDisabled);
  cancel_->SetEnabled(!game_.cancelDisabled);
}

}  // namespace backgammon
