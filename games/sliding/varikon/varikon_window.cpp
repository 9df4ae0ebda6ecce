/*
 * Puts a VarikonGame on the screen and turns the player's input into calls on it. Mouse presses,
 * the button and the menu entries each wrap one game call in a closure and give it to play, which
 * passes it to the base window's run. The rules and the position stay in game_; redraw reads them
 * back and paints the whole picture anew, so no drawing code has to track what a move changed.
 */
#include "games/sliding/varikon/varikon_window.h"

#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_cube_sprites.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace varikon {
namespace {

constexpr const char* kHelpText =
    "Arrange the small cubes so that the outside faces show only the white spots. Clicking on a small cube will move "
    "it if possible. Small cubes move only in straight line. Rotating the cube around the vertical axis is helpful. "
    "Cube on right side is the same as left side cube, only different view.";

}  // namespace

frmVarikon::frmVarikon(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBuffer_ = shell::PictureBox(this, QStringLiteral("picBuffer"), QRect(QPoint(0, 0), kSize));
  // The gradient is laid down once and kept as the surface's picture. The redraw clears the
  // surface and paints only cubes, so the background depends on this step.
  picBuffer_->stretch(QRect(QPoint(0, 0), kSize), shell::ArtPicture(QStringLiteral("main/picGrad4Sides")));
  picBuffer_->keepAsPicture();
  connect(picBuffer_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            // The surface starts at the window's corner, so its coordinates are already the window
            // pixels that click expects. The cast drops the fraction: 54.9 becomes 54. The mouse
            // button is ignored.
            play([this, x, y] { return game_.click(static_cast<int>(x), static_cast<int>(y)); });
          });
  cmdCont_ = shell::SkinButton(picBuffer_, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(109, 64, 88, 25));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  buildMenu();
}

void frmVarikon::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.command(QStringLiteral("mnuRetry"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { play([this] { return game_.retry(); }); });
  menu.separator();
  menu.command(QStringLiteral("mnuRotate0"), QStringLiteral("Rotate the cube to the left"),
               QKeySequence(QStringLiteral("Ctrl+A")), [this] { play([this] { return game_.rotate(0); }); });
  menu.command(QStringLiteral("mnuRotate1"), QStringLiteral("Rotate the cube to the right"),
               QKeySequence(QStringLiteral("Ctrl+D")), [this] { play([this] { return game_.rotate(1); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  // The enum values serve as the ids of the choices and go unchanged to setVariant, so they must
  // stay in step with Variant. The mark follows gameVariant.
  menu.choice(options,
              {{kTwoByTwo, QStringLiteral("Varikon 2x2x2, one small cube moving"), QStringLiteral("mnuVariant0")},
               {kOneMoving, QStringLiteral("Varikon 3x3x3, one small cube moving"), QStringLiteral("mnuVariant1")},
               {kTwoMoving, QStringLiteral("Varikon 3x3x3, two small cubes moving"), QStringLiteral("mnuVariant2")}},
              [this](int variant) { play([this, variant] { return game_.setVariant(variant); }); }, {}, kOneMoving)
      .follow([this] { return game_.gameVariant(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmVarikon::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  cmdCont_->Refresh();
  cmdCont_->raise();
  // The first position is set up through play, like a choice from the menu, and with the same
  // variant that the menu starts on.
  play([this] { return game_.setVariant(kOneMoving); });
}

// While a move's click or the solved sound plays, further clicks and commands are refused with
// the beep, so that a move never starts inside the end of another.
void frmVarikon::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmVarikon::redraw() {
  picBuffer_->clear();
  picBuffer_->paintWith([&](QPainter& p) {
    // The order of sprites() must be kept: pictures overlap, and a nearer cube has to cover the
    // ones painted before it.
    for (const Sprite& sprite : game_.sprites())
      p.drawImage(QPoint(sprite.x, sprite.y), shell::ArtPicture(shell::CubeSpriteName(sprite.picture)));
  });
  picBuffer_->refresh();
  cmdCont_->setVisible(game_.continueShown());
}

}  // namespace varikon
