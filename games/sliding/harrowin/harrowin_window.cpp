/*
 * Joins the Harrowin rules to the screen: menu choices, toggles and arrow keys become commands on
 * game_, handed to the base window's run, and redraw paints whatever state the game then holds.
 * The window keeps no copy of the options or the board; it writes options straight into the game
 * and reads them back from there. A changed option starts a new game at once, since the set-up is
 * what uses it. Painting goes cell by cell onto one picture box, which covers the whole window.
 */
#include "games/sliding/harrowin/harrowin_window.h"

#include <QKeyEvent>
#include <QMenu>

#include "games/sliding/common/wall_maze_view.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

namespace harrowin {
namespace {

constexpr const char* kHelpText =
    "There are 2 game variants. Your pieces are white, black pieces are obstacles. Use the arrow keys for moves. "
    "When you press the arrow keys all the pieces move in same direction, if possible. In first variant you need to "
    "place all the white pieces on any red squares. In second variant you have to visit all the red squares with "
    "your white piece.";

}  // namespace

frmHarrowin::frmHarrowin(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // The window takes the keyboard focus and the picture box below refuses it, so that the arrow
  // keys arrive in this class's keyPressEvent and not at the box lying over it.
  setFocusPolicy(Qt::StrongFocus);
  picBoard2_ = shell::PictureBox(this, QStringLiteral("picBoard2"), QRect(QPoint(0, 0), kSize));
  picBoard2_->setBackColor(Qt::black);
  picBoard2_->setFocusPolicy(Qt::NoFocus);

  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* variants = menu.submenu(QStringLiteral("mnuVariant"), QStringLiteral("Variant"), options);
  menu.choice(variants,
              {{kAllWhitesOnReds, QStringLiteral("Place all the white pieces to any red squares"), QStringLiteral("va0")},
               {kVisitAllReds, QStringLiteral("Visit all the red suares with white piece"), QStringLiteral("va1")}},
              [this](int variant) {
                // The option has to be stored before newGame, because the set-up reads it from the
                // game's own options.
                game_.options().variant = variant;
                newGame();
              })
      .follow([this] { return game_.options().variant; });
  QMenu* skills = menu.submenu(QStringLiteral("deded"), QStringLiteral("Skill"), options);
  menu.choice(skills,
              {{0, QStringLiteral("Easy (2 white pieces; or 1 white, 50 black)"), QStringLiteral("skill0")},
               {1, QStringLiteral("Medium  (3 white pieces; or 1 white, 75 black)"), QStringLiteral("skill1")},
               {2, QStringLiteral("Hard  (4 white pieces; or 1 white, 100 black)"), QStringLiteral("skill2")}},
              [this](int skill) {
                game_.options().skill = skill;
                newGame();
              },
              {}, 1)
      .follow([this] { return game_.options().skill; });
  QAction* reds = menu.toggle(
      QStringLiteral("ahrs"), QStringLiteral("Additional red squares, helping for the first variant"),
      [this](bool on) {
        game_.options().additionalReds = on;
        newGame();
      },
      {}, options);
  QAction* obstacles = menu.toggle(
      QStringLiteral("obst"), QStringLiteral("Obstacles, black pieces, for the first variant"),
      [this](bool on) {
        game_.options().obstacles = on;
        newGame();
      },
      {}, options);
  // Both marks agree with the defaults in HarrowinOptions, where the two flags start as true;
  // change the one and the other has to follow.
  reds->setChecked(true);
  obstacles->setChecked(true);
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmHarrowin::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  shell::TileDiscPic(*picBoard2_, 21, 21, false);
  newGame();
}

void frmHarrowin::newGame() {
  // A command during the set-up is refused with the beep; the generator serves input meanwhile.
  run([this] { return game_.newGame([] { shell::DoEventsIfInput(); }); },
      {.beepWhenRefused = true, .waitPointer = true});
}

void frmHarrowin::keyPressEvent(QKeyEvent* event) {
  // Keys are ignored during a set-up, a move and its sound, and once solved.
  if (commandRunning() || game_.busy()) return;
  // ArrowDirection gives a wall bit, the form that HarrowinGame::key takes; zero means that the
  // key is no arrow, and no command is started for it.
  const int direction = sliding::ArrowDirection(event->key());
  if (direction == 0) return;
  run([this, direction] { return game_.key(direction); });
}

void frmHarrowin::redraw() {
  picBoard2_->clear();
  // Without a finished maze there are no walls to paint, so the board is left cleared.
  if (!game_.maze().ready) return;
  for (int x = 1; x <= kSide; ++x)
    for (int y = 1; y <= kSide; ++y) DrawHarrowinCell(x, y, false);
  // The red cells need a second pass. A red field is 22 pixels wide on a 21-pixel pitch, so it
  // covers the first pixel line of the cells to its right and below; in a single pass those later
  // cells would paint over that edge.
  for (int x = 1; x <= kSide; ++x)
    for (int y = 1; y <= kSide; ++y)
      if (game_.red(x, y)) DrawHarrowinCell(x, y, true);
  picBoard2_->refresh();
}

// Paints one cell from the bottom up: the background disc, the red field if asked for, the piece
// standing there, then the walls. The walls come last because the red field covers the cell's
// border lines, and the piece is looked up here again because the red field hides the one from the
// first pass. Cell (20, 1) has its corner at x = 2 + 19 x 21 = 401, so its red field ends at 422,
// inside the 425-pixel box.
void frmHarrowin::DrawHarrowinCell(int x, int y, bool red) {
  const QPoint c = CellCorner(x, y);
  shell::DrawDisc(*picBoard2_, 20, 2, c.x() + 1, c.y() + 1, false);
  if (red) picBoard2_->fillRect(QRect(c, QSize(kCellSide + 1, kCellSide + 1)), QColor(255, 0, 0));
  const std::vector<MazeCell>& pieces = game_.pieces();
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
    if (pieces[static_cast<std::size_t>(i)] == MazeCell{x, y})
      shell::DrawDisc(*picBoard2_, 20, game_.white(i) ? 0 : 1, c.x() + 1, c.y() + 1, false);
  sliding::DrawCellWalls(*picBoard2_, game_.maze(), x, y, c, kCellSide);
}

}  // namespace harrowin
