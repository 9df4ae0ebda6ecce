/*
 * Connects the Tozzard rules to the keyboard window and paints their state. The constructor hands
 * the menu and the Continue button callbacks into the game; formLoad() then fetches the background
 * and gives the base class the reset to run. Painting starts from a fresh copy of the background,
 * adds items, player and, after a loss, the fire, and passes the finished image to the display.
 */
#include "games/arcade/tozzard/tozzard_window.h"

#include <QPainter>

#include "games/arcade/tozzard/tozzard_art.h"
#include "shell/art/art.h"
#include "shell/art/art_arcade_sprites.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace tozzard {
namespace {

constexpr const char* kHelpText =
    "Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order "
    "to see the incoming squares and you have the obstacles. If you push a flower on a present you can collect a "
    "bag.\r\n\r\n  Use the keys:\r\n   W-up   S-down   K-left   L-right   <ESC>-pause";

// The picture of an item, by its code.
const QImage& ItemPicture(int item) {
  // Whatever is not named here gets the bag, so the caller has to leave out kEmpty.
  switch (item) {
    case kSquare: return shell::ArtPicture("main/imgSquare");
    case kFlower: return shell::ArtPicture("main/imgFlower");
    case kPresent: return PresentPicture();
    default: return BagPicture();
  }
}

}  // namespace

frmTozzard::frmTozzard(QWidget* parent) : KeyboardWindow(parent, kLayout) {
  addKeyboardMenu([this] { return game_.reset(); }, [this](int skill) { game_.chooseSkill(skill); },
                  [this] { return game_.skill(); });
  setContinueButton(cmdCont(), [this] { return game_.start(); });
}

void frmTozzard::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  background_ = shell::ArtPicture("main/picTozzardBck");
  back_ = background_;
  display()->setPicture(background_);
  cmdCont()->Refresh();
  run([this] { return game_.reset(); });
}

void frmTozzard::redraw() {
  // The background stays null when formLoad() returned early, and then there is nothing to paint
  // on.
  if (background_.isNull()) return;
  // QImage shares its pixels until one copy is written to, so painting on back_ leaves background_
  // as it was.
  back_ = background_;
  QPainter p(&back_);
  const Grid& grid = game_.grid();
  for (int row = 0; row < kCells; ++row)
    for (int column = 0; column < kCells; ++column)
      if (const int item = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; item != kEmpty)
        p.drawImage(column * kCell, row * kCell, ItemPicture(item));
  const Cell player = game_.player();
  // Drawn after the items, so that the player stays visible on a flower or present it has just
  // caught.
  p.drawImage(player.column * kCell, player.row * kCell,
              shell::ArtPicture(shell::ArcadeSpriteName(game_.playerSprite())));
  // Where the square got through.
  if (game_.over()) p.drawImage(game_.falling().column * kCell, kLast * kCell, shell::ArtPicture("main/imgFire"));
  // Ends the painting before the display reads back_.
  p.end();
  display()->blit({0, 0}, back_);
  display()->refresh();
}

}  // namespace tozzard
