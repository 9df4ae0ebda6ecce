/*
 * Joins the Dravolin rules to a window. Board clicks and the Continue button are handed to play as
 * game commands, and redraw shows the state they leave. The fixed board is painted once at
 * loading, while redraw paints just the twelve parts and updates the button.
 */
#include "games/rotation/dravolin/dravolin_window.h"

#include <QPainter>

#include "games/rotation/dravolin/dravolin_art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace dravolin {
namespace {

constexpr const char* kHelpText =
    "Arrange the circles back to the near starting positions. Bring all the 3 parts together to each of the 4 "
    "central colors. Left click within a circle turns a circle to the left, right click to the right.";

}  // namespace

frmDravolin::frmDravolin(QWidget* parent) : ContinueWindow(parent, kSize, QRect(37, 69, 88, 25)) {
  // The board's offset of (-17, -3) cancels the (17, 3) at which the picture is drawn, so the
  // picture exactly fills the 163 x 163 window.
  picBoard_->setGeometry(kBoardPlace);
  picBoard_->setSurfaceSize(kBoardPlace.size());
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            // Clicks that would turn nothing are dropped here, before they become a command.
            if (game_.solved() || game_.continueShown() || CircleAt(x, y, rotation::ButtonCode(button)) < 0) return;
            play([this, x, y, button] { return game_.click(x, y, rotation::ButtonCode(button)); });
          });
  addNewGame([this] { return game_.newGame(); });
}

void frmDravolin::formLoad() {
  if (SkipGameLoad()) return;
  paintGradientBack();
  picBoard_->paintWith([](QPainter& p) { p.drawImage(QPoint(17, 3), BackPicture()); });
  picBoard_->keepAsPicture();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  redraw();
}

void frmDravolin::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    // The part number selects both corner and colour, and its parity the lying or standing
    // picture, in step with kPartCorner.
    for (int part = 0; part < kParts; ++part)
      p.drawImage(kPartCorner[static_cast<std::size_t>(part)],
                  PartPicture(game_.partColor()[static_cast<std::size_t>(part)], part % 2 == 1));
  });
  picBoard_->refresh();
  showContinue(game_.continueShown());
}

}  // namespace dravolin
