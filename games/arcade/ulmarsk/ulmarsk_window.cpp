/*
 * Connects the Ulmarsk rules to the keyboard window and paints their state. The constructor hands
 * the menu and the Continue button callbacks into the game; formLoad() paints the field once and
 * gives the base class the reset to run. Each redraw copies that field, lays flames, food and
 * player over it in this order, and shows the result in one blit.
 */
#include "games/arcade/ulmarsk/ulmarsk_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_arcade_sprites.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace ulmarsk {
namespace {

constexpr QColor kFieldColour(192, 255, 255);

constexpr const char* kHelpText =
    "Collect all the food as faster as you can. Use the firetraps to slow down the food. Your advantage is you can "
    "move also diagonally.\r\n\r\nUse the keys:\r\n  W-up  S-down\r\n  K-left   L-right\r\n<ESC>-pause";

// The field's colour with its squares faintly checkered, so that the eye can count steps.
QImage FieldPicture() {
  // Starting at (column + 1) % 2 shifts the tinted squares by one from column to column: column 0
  // begins at row 1, column 1 at row 0.
  QImage image(kField, kField, QImage::Format_ARGB32_Premultiplied);
  image.fill(kFieldColour);
  QPainter p(&image);
  for (int column = 0; column < kSquares; ++column)
    for (int row = (column + 1) % 2; row < kSquares; row += 2)
      p.fillRect(column * kSquare, row * kSquare, kSquare, kSquare, QColor(178, 240, 244));
  return image;
}

const QImage& Sprite(int index) { return shell::ArtPicture(shell::ArcadeSpriteName(index)); }

}  // namespace

frmUlmarsk::frmUlmarsk(QWidget* parent) : KeyboardWindow(parent) {
  addKeyboardMenu([this] { return game_.reset(); }, [this](int skill) { game_.chooseSkill(skill); },
                  [this] { return game_.skill(); });
  setContinueButton(cmdCont(), [this] { return game_.start(); });
}

void frmUlmarsk::formLoad() {
  // Leaving here keeps background_ null, which redraw() takes as the sign to do nothing.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  background_ = FieldPicture();
  back_ = background_;
  display()->setBackColor(kFieldColour);
  display()->setPicture(background_);
  cmdCont()->Refresh();
  run([this] { return game_.reset(); });
}

void frmUlmarsk::redraw() {
  if (background_.isNull()) return;
  // Starting over from the clean field removes the last frame's sprites; the painter gives back_
  // its own pixels, so background_ is not touched.
  back_ = background_;
  QPainter p(&back_);
  const Traps& traps = game_.traps();
  // The traps are indexed by column first, the other way round from a usual row and column grid.
  for (int column = 0; column < kSquares; ++column)
    for (int row = 0; row < kSquares; ++row)
      if (traps[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] > 0)
        p.drawImage(column * kSquare, row * kSquare, Sprite(kFlameSprite));
  // Food and player positions are already in pixels, so they glide between squares, while traps
  // are scaled up from square numbers.
  for (const Food& food : game_.foods())
    if (!food.eaten) p.drawImage(food.x, food.y, Sprite(food.sprite));
  p.drawImage(game_.playerX(), game_.playerY(), Sprite(game_.playerSprite()));
  // Ends the painting before the display reads back_.
  p.end();
  display()->blit({0, 0}, back_);
  display()->refresh();
}

}  // namespace ulmarsk
