/*
 * Builds the shared window and menu and routes each command to the virtual methods a game
 * supplies. Continue and board clicks pass through thenComputer, which shows the person's move
 * before the computer answers; New Game and a change of size run without an answer. Levels and who
 * goes first are handed to the game directly, outside any command.
 */
#include "games/lineup/common/crossing_window.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/window_parts.h"

#include <QMenu>

namespace lineup {
namespace {

constexpr QSize kContinueSize{88, 24};

}  // namespace

CrossingWindow::CrossingWindow(QWidget* parent, QSize size, const CrossingMenu& menu) : GameWindow(parent) {
  resize(size);
  picBack_ = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), size));
  picBack_->setPicture(shell::ArtPicture(QStringLiteral("main/picHole")));
  picBack_->clear();
  // One pixel is a placeholder size; placeBoard gives the picture its real size and position.
  picBoard_ = shell::PictureBox(picBack_, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  cmdCont_ = shell::SkinButton(picBack_, QStringLiteral("cmdCont"), QStringLiteral("Continue"),
                               QRect(QPoint((size.width() - kContinueSize.width()) / 2,
                                            (size.height() - kContinueSize.height()) / 2),
                                     kContinueSize));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this,
          [this] { play([this] { return thenComputer(continuePlay()); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // The move is made on the press, with no wait for the release.
            if (button != Qt::LeftButton) return;
            const QPoint pixel{int(x), int(y)};
            play([this, pixel] { return thenComputer(clickBoard(pixel)); });
          });
  buildMenu(menu);
}

void CrossingWindow::buildMenu(const CrossingMenu& items) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return optionsEnabled(); });
  QMenu* size = menu.submenu(QStringLiteral("nu"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> sizes;
  for (int i = 0; i < items.sizes.size(); ++i) sizes.push_back({i, items.sizes[i], QStringLiteral("sp%1").arg(i)});
  menu.choice(size, sizes, [this](int index) {
    // Run as a command, unlike the other two choices, and answered with an empty caption.
    play([this, index] {
      chooseSize(index);
      return shell::Effects{shell::CaptionEffect({})};
    });
  }, {}, items.sizeIndex);
  QMenu* opponent = menu.submenu(QStringLiteral("effrr"), items.opponentCaption, options);
  // The item number is the level itself, so 0 stands for a person and computer levels count from
  // 1. With levels at 3 the menu has four items.
  std::vector<shell::GameMenu::ChoiceItem> levels{{0, QStringLiteral("Human"), QStringLiteral("bp0")}};
  for (int level = 1; level <= items.levels; ++level)
    levels.push_back({level, QStringLiteral("Computer - Level %1").arg(level), QStringLiteral("bp%1").arg(level)});
  menu.choice(opponent, levels, [this](int level) { chooseLevel(level); }, {}, items.level);
  QMenu* first = menu.submenu(QStringLiteral("dffrrf"), QStringLiteral("Who goes first"), options);
  menu.choice(first,
              {{0, QStringLiteral("Blue player"), QStringLiteral("wgf0")},
               {1, items.secondPlayer, QStringLiteral("wgf1")},
               {2, QStringLiteral("Random"), QStringLiteral("wgf2")}},
              [this](int item) { chooseFirst(item); }, {}, 2);
}

void CrossingWindow::placeBoard(QSize size) {
  // Half the spare room goes to each side: a board 300 wide in a window 400 wide starts at x = 50.
  picBoard_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
  picBoard_->setSurfaceSize(size);
}

void CrossingWindow::redraw() {
  cmdCont_->setVisible(continueShown());
  // The button and the board picture are siblings inside picBack_, so the button has to be raised
  // to lie over the board.
  cmdCont_->raise();
}

// Draws and plays the person's effects itself, so that they are seen and heard before the
// computer's move is worked out. Only the computer's effects are returned; returning the first
// ones as well would hand them over twice.
shell::Effects CrossingWindow::thenComputer(const shell::Effects& effects) {
  redraw();
  playEffects(effects);
  // Tested after the effects have played and before the game is asked for a move, so a retired
  // window starts no computer move.
  if (isRetired()) return {};
  return computerMove();
}

}  // namespace lineup
