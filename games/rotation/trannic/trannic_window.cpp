/*
 * Connects the rules to the board picture, the Continue button and a timer. Mouse and button
 * commands go through play, and a click that leaves a move running starts the timer, whose handler
 * asks the game for one frame at a time until none follow. The redraw reads the positions and
 * levels from the game's Layers and keeps no drawing state of its own.
 */
#include "games/rotation/trannic/trannic_window.h"

#include <QPainter>

#include <algorithm>

#include "games/rotation/trannic/trannic_art.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace trannic {
namespace {

constexpr const char* kHelpText =
    "Rotate the apples back to the starting positions, in one dimension. If left side of a board is clicked it will "
    "rotate the left side in the group of 4 apples in anti-clockwise direction, otherwise right side in clockwise "
    "direction.";

}  // namespace

frmTrannic::frmTrannic(QWidget* parent) : ContinueWindow(parent, kSize, QRect(232, 48, 88, 25)) {
  Timer1_.setInterval(kTimerMs);
  // Single shot, so a new frame is scheduled only after the handler has dealt with the last one.
  Timer1_.setSingleShot(true);
  connect(&Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            play([this, x, y] { return game_.click(x, y); });
            if (game_.animating()) Timer1_.start();
          });
  addNewGame([this] { return game_.newGame(); });
}

void frmTrannic::formLoad() {
  if (SkipGameLoad()) return;
  picBoard_->setPicture(BoardPicture());
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmTrannic::Timer1_Timer() {
  // A frame never waits on a command and is never refused: it comes again once that has ended.
  if (commandRunning()) {
    Timer1_.start();
    return;
  }
  run([this] {
    Effects effects;
    // The final frame does not rearm the timer; it may instead add the solved caption and the
    // ovation to the effects.
    if (game_.AnimStep(effects)) Timer1_.start();
    return effects;
  });
}

void frmTrannic::redraw() {
  const Layers& layers = game_.layers();
  picBoard_->clear();
  picBoard_->paintWith([&layers](QPainter& p) {
    // Higher levels over lower ones, so that the jumping apple passes over the rest.
    for (int z = 0; z < kApples; ++z)
      for (int lay = 0; lay < kApples; ++lay)
        if (layers.layerZ[static_cast<std::size_t>(lay)] == z)
          p.drawImage(QPointF(layers.layerX[static_cast<std::size_t>(lay)], layers.layerY[static_cast<std::size_t>(lay)]),
                      CardPicture(lay));
  });
  picBoard_->refresh();
  showContinue(game_.continueShown());
}

}  // namespace trannic
