/*
 * Shows the game on two surfaces: picBox_ holds the board and the tokens on it, picForm_ holds the
 * die and the tokens yet to enter. Clicks on the die and menu choices become commands that play()
 * runs, pacing the steps for as long as the rules report a move. After a change redraw() paints
 * both surfaces again from the game's state, so the window keeps no token positions of its own.
 */
#include "games/race/snakes/snakes_window.h"

#include <QFile>
#include <QLabel>
#include <QMenu>

#include "games/race/snakes/snakes_art.h"
#include "games/race/snakes/snakes_board_art.h"
#include "shell/art/art.h"
#include "shell/art/art_dice.h"
#include "shell/art/art_snakes_hero.h"
#include "shell/art/png_resource.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/hunt_window.h"
#include "shell/window/window_parts.h"

// Stands outside the namespaces because Q_INIT_RESOURCE declares a global function and does not
// work inside one.
static void InitSnakesResources() { Q_INIT_RESOURCE(snakes); }

namespace snakes {
namespace {

const char* const kHelp =
    "Reach the exit before your opponent. Players move towards the exit according to roll. You can move faster "
    "forward by climbing the ladders. And faster backward by snakes.";

const hunt::OptionGroup kOpponents{"scp", "Your opponent, Player 2", "sp", {"Human", "Computer"}, 1};
// The choices match the numbers of firstChoice, and the closing 2 agrees with its initial value,
// as the 1 above agrees with computerOpponent being true.
const hunt::OptionGroup kWhoFirst{"wgfc", "Who goes first", "wgf", {"Player 1", "Player 2", "Random"}, 2};

QImage Background(QSize size) {
  return shell::ArtPicture(QStringLiteral("main/picBlueGradient"))
      .mirrored(true, false)
      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QImage& TokenPicture(int player) {
  // Painted at the first call and kept, since each redraw asks for it.
  static const QImage boss = BossToken();
  return player == 0 ? boss : shell::ArtPicture(QString::fromLatin1(shell::kSnakesHeroArt));
}

QByteArray StoredBoard() {
  InitSnakesResources();
  QFile file(QStringLiteral(":/snakes/PNG_SNAKES"));
  // A resource that cannot be opened gives an empty array, and drawBoard() is handed that in place
  // of a picture.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QRect frmSnakes::SquarePlace(int square) {
  const Cell cell = SquareCell(square);
  // The box shares its origin with SquareMiddle(), whose 16.5 is half of the 33 here; square 1
  // starts at (8, 440).
  return {8 + kCellPitch * cell.column, 8 + kCellPitch * cell.row, 33, 33};
}

frmSnakes::frmSnakes(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(), kSize));
  picBox_ = shell::PictureBox(picForm_, QStringLiteral("PicBox"), {0, 0, kBoardPixels, kBoardPixels});
  lblTurn_ = shell::TextLabel(picForm_, QStringLiteral("lblTurn"), QString(), {112, 488, 217, 57}, 9);
  lblTurn_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  options->setObjectName(QStringLiteral("mnuOptions"));
  hunt::AddOptionGroup(menu, options, kOpponents, [this](int choice) {
    // Choice 1 is "Computer" in kOpponents, so the order of the names there matters.
    game_.computerOpponent = choice == 1;
    newGame();
  });
  hunt::AddOptionGroup(menu, options, kWhoFirst, [this](int choice) {
    game_.firstChoice = choice;
    newGame();
  });
  // The rules switch the options off at the first roll and on again with a new game.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });

  connect(picForm_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // The die is painted on the form and is no button, so its place is tested here. A
            // click during a move needs no check, because Roll() refuses it.
            if (button == Qt::LeftButton && kDicePlace.contains(QPoint(int(x), int(y))))
              play([this] { return game_.Roll(); });
          });
}

void frmSnakes::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  // The background and the board are set up before the first game is dealt, so its redraw finds
  // them in place.
  picForm_->setPicture(Background(kSize));
  drawBoard(StoredBoard());
  play([this] { return game_.NewSnakesGame(); });
}

void frmSnakes::drawBoard(const QByteArray& stored) {
  // The board lies over the window's gradient, which shows where no board picture can be read.
  picBox_->setPicture(Background(kSize).copy(0, 0, kBoardPixels, kBoardPixels));
  shell::DrawPngResource(*picBox_, stored, kBoardPixels, kBoardPixels);
  redraw();
}

void frmSnakes::play(const std::function<Effects()>& command) {
  // Pacing is handed over as two functions: moving() tells whether a step is still due and Step()
  // carries it out, with stepMs_ as the interval.
  hunt::PlayThenComputer(*this, command, {[this] { return game_.moving(); }, [this] { return game_.Step(); }, stepMs_},
                         [this] { redraw(); }, false);
}

// A running move lets go first; the new game follows once its command has ended.
void frmSnakes::newGame() {
  stopFrames();
  whenIdle([this] { play([this] { return game_.NewSnakesGame(); }); });
}

void frmSnakes::playOwnEffect(const shell::Effect& effect) {
  // Other values are ignored; the rules send this one after player 1's move when player 2 is the
  // computer.
  if (effect.value != kComputerRolls) return;
  const Effects rolled = game_.Roll();
  // The new die face is painted before the roll's effects are played.
  redraw();
  playEffects(rolled);
}

void frmSnakes::paintToken(int player) {
  const int square = game_.shownSquare(player);
  // Square 0 means that the token has not entered, and redraw() paints it on the form instead.
  if (square > 0) picBox_->paintWith([&](QPainter& p) { p.drawImage(SquarePlace(square).topLeft(), TokenPicture(player)); });
}

void frmSnakes::redraw() {
  // Clearing first removes the tokens from their old squares, so a step needs no erasing of its
  // own.
  picBox_->clear();
  // The player who rolled last is painted over the other.
  paintToken(1 - game_.turnPlayer());
  paintToken(game_.turnPlayer());
  picBox_->markAllDirty();
  picBox_->refresh();

  picForm_->clear();
  picForm_->paintWith([&](QPainter& p) {
    // A token is painted here or on the board but not on both, as both places test the same
    // shownSquare().
    for (int player = 0; player < 2; ++player)
      if (game_.shownSquare(player) == 0) p.drawImage(kStartPlaces[player].topLeft(), TokenPicture(player));
    p.drawImage(kDicePlace.topLeft(), shell::ArtPicture(shell::YellowDieName(game_.dieFace())));
  });
  picForm_->markAllDirty();
  picForm_->refresh();
  lblTurn_->setText(QString::fromStdString(game_.turnText()));
}

}  // namespace snakes
