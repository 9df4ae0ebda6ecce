/*
 * Connects the Hemrol 3D game to its board, side panel and menu. Board clicks, Continue and resets
 * go through run() and change game_, and redraw() then copies the game's state to the widgets.
 * After a click on a cell or Continue, ComputerTurn3() plays for as long as the game gives the
 * computer the move. The ground has to be painted before the first redraw(), because the board's
 * backdrop is cut from it.
 */
#include "games/lineup/hemrol3d/hemrol3d_window.h"

#include "games/lineup/hemrol3d/hemrol3d_view.h"
#include "shell/art/art.h"
#include "shell/art/art_hemrol.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace hemrol3d {
namespace {

const char* const kHelp =
    "This game is an advanced variant of TicTacToe.\r\nIn 3x3x3 variant, line up 3 coins horizontally, vertically or "
    "diagonally. When lined up they become white, you score one additional point and you have one more turn. You "
    "can populate an empty field or field with white coin. A winner is who first reaches the limit of 10 "
    "points.\r\nIn 4x4x4 variant, line up 4 coins horizontally, vertically or diagonally to win.";

constexpr QPoint kBoardAt{6, 8};
// The board ends at 6 + 252 = 258, which leaves 8 pixels before the panel.
constexpr int kPanelLeft = 266;
constexpr QColor kInk(16, 38, 92);

QLabel* PanelLabel(QWidget* parent, const char* name, const QString& text, QRect place, double points) {
  QLabel* label = shell::TextLabel(parent, QString::fromLatin1(name), text, place, points);
  label->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;")
                           .arg(kInk.red()).arg(kInk.green()).arg(kInk.blue()));
  return label;
}

}  // namespace

frmHemrol3D::frmHemrol3D(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  buildMenu();
  // The ground comes first because the board and the panel's controls are created as its children.
  // Its picture is painted later, in formLoad().
  ground_ = shell::PictureBox(this, QStringLiteral("picGround"), QRect(QPoint(0, 0), kSize));
  picBoard_ = shell::PictureBox(ground_, QStringLiteral("picBoard"), QRect(kBoardAt, kCubeBoardSize));
  // Only the left button plays. The point is passed on in the board's own coordinates, which
  // CellAt() expects.
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) clickBoard(QPointF(x, y));
          });
  buildPanel();
}

void frmHemrol3D::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { ResetCube(); }, QStringLiteral("newg"));
  QMenu* options = addOptionsMenu();
  // The options close when Continue is clicked and open again with a reset, so the variant, the
  // opponent and the first side stay fixed during play.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  QMenu* variant = menu.submenu(QStringLiteral("mnuVariant"), QStringLiteral("Variant"), options);
  // The presets here and in the two menus below repeat HemrolGame's defaults: the 4x4x4 cube, the
  // computer as Brown and a random start.
  menu.choice(variant,
              {{0, QStringLiteral("Hemrol 3D 3x3x3"), QStringLiteral("vrsta0")},
               {1, QStringLiteral("Hemrol 3D 4x4x4"), QStringLiteral("vrsta1")}},
              [this](int value) { ResetCube(value); },
              {}, 1);
  QMenu* opponent = menu.submenu(QStringLiteral("mnuOpponent"), QStringLiteral("Your opponent, brown player"), options);
  menu.choice(opponent, {{0, QStringLiteral("Human"), QStringLiteral("opo0")}, {1, QStringLiteral("Computer"), QStringLiteral("opo1")}},
              [this](int value) { game_.computerBrown = value == 1; }, {}, 1);
  QMenu* first = menu.submenu(QStringLiteral("mnuWhoFirst"), QStringLiteral("Who goes first"), options);
  // The choice is only stored; Continue() reads it when play starts.
  menu.choice(first,
              {{static_cast<int>(FirstSide::Green), QStringLiteral("Green player"), QStringLiteral("op20")},
               {static_cast<int>(FirstSide::Brown), QStringLiteral("Brown player"), QStringLiteral("op21")},
               {static_cast<int>(FirstSide::Random), QStringLiteral("Random"), QStringLiteral("op22")}},
              [this](int value) { game_.first = static_cast<FirstSide>(value); }, {},
              static_cast<int>(FirstSide::Random));
}

void frmHemrol3D::buildPanel() {
  const auto points = [this](int side, const char* name, const char* caption, const char* pointsName, int top) {
    PanelLabel(ground_, name, QString::fromLatin1(caption), QRect(kPanelLeft + 34, top, 56, 20), 11);
    // Indexed by kGreen and kBrown, so redraw() can fill each label from points(side).
    bodovi_[side] = PanelLabel(ground_, pointsName, QStringLiteral("0"), QRect(kPanelLeft + 90, top, 24, 20), 11);
  };
  points(kGreen, "lblZero1", "Green", "bodovi0", 24);
  points(kBrown, "lblZero2", "Brown", "bodovi1", 52);
  lblStatus1_ = PanelLabel(ground_, "lblStatus1", QString(), QRect(kPanelLeft - 4, 92, 112, 20), 10);
  lblStatus2_ = PanelLabel(ground_, "lblStatus2", QString(), QRect(kPanelLeft + 2, 118, 106, 20), 10);
  cmdCont_ = shell::SkinButton(ground_, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                               QRect(kPanelLeft + 8, 156, 88, 24));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { clickContinue(); });
}

void frmHemrol3D::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  ground_->stretch(QRect(QPoint(0, 0), kSize),
                   shell::ArtPicture(QStringLiteral("main/picBlueGradient")).mirrored(true, false));
  ground_->paintWith([](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPoint(kPanelLeft, 26), shell::ArtPicture(shell::HemrolCoinName(kGreen)));
    p.drawImage(QPoint(kPanelLeft, 54), shell::ArtPicture(shell::HemrolCoinName(kBrown)));
  });
  // Has to come before the first redraw(), which copies the board's backdrop out of
  // ground_->picture(), gradient included.
  ground_->keepAsPicture();
  ground_->refresh();
  // Agrees with the variant preset in the menu.
  game_.VariantIndex = 1;
  ResetCube();
}

void frmHemrol3D::exitGame() { stopFrames(); }

// A negative variant keeps the current one. Otherwise VariantIndex is set before
// game_.ResetCube(), which takes the side from it: 0 gives 3, 1 gives 4.
void frmHemrol3D::ResetCube(int variant) {
  run([this, variant] {
    if (variant >= 0) game_.VariantIndex = variant;
    game_.ResetCube();
    return shell::Effects{};
  }, {.beepWhenRefused = true});
  // The reset makes the options available again, so the menu's state has to be brought up to date.
  gameMenu().refresh();
}

void frmHemrol3D::redraw() {
  // The plates are drawn anew only when the side differs from the one last shown. The copied
  // rectangle is the piece of ground that the board covers, so the gradient runs on across its
  // edge.
  if (shownSide_ != game_.side()) {
    shownSide_ = game_.side();
    picBoard_->setPicture(CubeGround(shownSide_, ground_->picture().copy(QRect(kBoardAt, kCubeBoardSize))));
  }
  RedrawCube(*picBoard_, game_);
  for (const int side : {kGreen, kBrown}) bodovi_[side]->setText(QString::number(game_.points(side)));
  lblStatus1_->setText(QString::fromStdString(game_.status()));
  lblStatus2_->setText(QString::fromStdString(game_.limitText()));
  cmdCont_->setVisible(game_.continueShown());
}

void frmHemrol3D::clickBoard(QPointF at) {
  const int cell = CellAt(game_.side(), at);
  // A click beside the squares or in the gap between two plates ends here and never reaches run().
  if (cell < 0) return;
  run([this, cell] {
    // ClickCell() makes the same test, but leaving here also skips the redraw and the computer's
    // turn.
    if (!game_.boardEnabled()) return shell::Effects{};
    const shell::Effects effects = game_.ClickCell(cell);
    // The coin is shown before its sound is played, and the computer answers after both. The
    // effects are used up here, so run() gets an empty list.
    redraw();
    playEffects(effects);
    if (!isRetired()) ComputerTurn3();
    return shell::Effects{};
  }, {.beepWhenRefused = true});
}

void frmHemrol3D::clickContinue() {
  run([this] {
    game_.Continue(shell::SharedRandom());
    redraw();
    // Continue() has just closed the options, and the menu has to show it.
    gameMenu().refresh();
    // Events handled here may close the window, so isRetired() is asked afterwards. If Brown
    // starts and is the computer, its opening coin is placed within this same run().
    shell::DoEventsIfInput();
    if (!isRetired()) ComputerTurn3();
    return shell::Effects{};
  }, {.beepWhenRefused = true});
}

// Serves both variants. In the large cube a turn is one coin; in the small one Brown goes on while
// it scores, and each coin is drawn and its effects played before the next is chosen. The loop
// ends when Green is to move, the game is over or the window is retired, and after kMaxCells + 1 =
// 65 steps at the latest.
void frmHemrol3D::ComputerTurn3() {
  // Every step places a coin or hands the turn over, so the cube bounds the turn.
  for (int guard = 0; guard <= kMaxCells && !isRetired() && game_.ComputerToMove(); ++guard) {
    const shell::Effects effects = game_.ComputerStep(shell::SharedRandom());
    redraw();
    playEffects(effects);
  }
}

}  // namespace hemrol3d
