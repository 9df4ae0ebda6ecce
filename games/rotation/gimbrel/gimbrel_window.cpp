/*
 * Joins the Gimbrel rules to a window. A press on the board is matched to an arrow and handed to
 * play as a turn, as are the button and menu commands. The board picture, arrows included, is set
 * once at loading, and redraw adds the pieces and shows or hides the button by the game's state.
 */
#include "games/rotation/gimbrel/gimbrel_window.h"

#include <QMenu>
#include <QPainter>

#include "games/rotation/gimbrel/gimbrel_art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace gimbrel {
namespace {

constexpr const char* kHelpText =
    "Click on any of 4 arrows to turn a wheel in order to restore the pieces back to the starting positions.";

}  // namespace

frmGimbrel::frmGimbrel(QWidget* parent) : ContinueWindow(parent, kSize, QRect(37, 48, 88, 25)) {
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            // The cast drops the fraction, so 26.9 is tested as pixel 26.
            const int arrow = ArrowAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            if (arrow < 0) return;
            play([this, arrow] { return game_.turn(arrow); });
          });
  addNewGame([this] { return game_.newGame(); });
  // The same condition chooseVariant tests before it accepts a change.
  QMenu* options = addOptions([this] { return game_.continueShown(); });
  shell::GameMenu& menu = gameMenu();
  // The values are the game's own variant codes and go to chooseVariant unchanged. The closing
  // kThreeColours matches the variant a new GimbrelGame starts with.
  menu.choice(menu.submenu(QStringLiteral("dfrz"), QStringLiteral("Variant"), options),
              {{kThreeColours, QStringLiteral("3 colors"), QStringLiteral("va0")},
               {kTenDigits, QStringLiteral("10 digits"), QStringLiteral("va1")}},
              [this](int variant) { play([this, variant] { return game_.chooseVariant(variant); }); }, {},
              kThreeColours);
}

int frmGimbrel::ArrowAt(QPoint at) {
  for (int turn = 0; turn < kTurns; ++turn) {
    const QRect& area = kArrowPlace[static_cast<std::size_t>(turn)];
    // Both far edges count, so an area 27 wide starting at 0 takes x from 0 to 27, one pixel more
    // than QRect::contains would. The four areas still do not meet, so the order of testing does
    // not matter.
    if (area.left() <= at.x() && at.x() <= area.left() + area.width() && area.top() <= at.y() &&
        at.y() <= area.top() + area.height())
      return turn;
  }
  return -1;
}

void frmGimbrel::formLoad() {
  if (SkipGameLoad()) return;
  picBoard_->setPicture(BoardPicture());
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmGimbrel::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    // The place gives the corner and the code stored there the picture, so a turn shows up simply
    // as changed codes.
    for (int place = 0; place < kPlaces; ++place)
      p.drawImage(kPlaceCorner[static_cast<std::size_t>(place)],
                  PiecePicture(game_.slotPiece()[static_cast<std::size_t>(place)]));
  });
  picBoard_->refresh();
  showContinue(game_.continueShown());
}

}  // namespace gimbrel
