/*
 * Connects mouse clicks on the board picture to the Noxwell game and draws its grid. A left press
 * becomes a cell and goes to the game; if that starts a slide, the remaining steps are run by the
 * pacing call, which asks the game before going on whether it is still sliding. Drawing reads only
 * the game's state, so it can be repeated at any moment.
 */
#include "games/ballpath/noxwell/noxwell_window.h"

#include "games/ballpath/noxwell/noxwell_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QPainter>

namespace noxwell {
namespace {

constexpr const char* kHelpText =
    "Move the balls into their correspondingly-colored homes. Click on a ball to select it, then click in the "
    "direction you want it to move. It will keep moving until it hits something.";

}  // namespace

frmNoxwell::frmNoxwell(QWidget* parent) : LevelMouseWindow(parent, NoxwellLevelVariant(), kSize, QStringLiteral("picBoard"), kBoardPlace) {
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  // Puts the texture beneath its sibling widgets, so that it cannot cover the board.
  picForm_->lower();
  picBoard()->setBackColor(Qt::black);
}

void frmNoxwell::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  startFirstLevel();
}

Effects frmNoxwell::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Down || mouse.button != Qt::LeftButton) return {};
  // Checked before the division, which rounds towards zero: an x of -5 would otherwise count as
  // column 1. The last valid x, 259, gives 259 / 20 + 1 = 13.
  if (mouse.x < 0 || mouse.y < 0 || mouse.x >= kBoardPlace.width() || mouse.y >= kBoardPlace.height()) return {};
  const Effects effects = game_.ClickCell(static_cast<int>(mouse.y) / 20 + 1, static_cast<int>(mouse.x) / 20 + 1);
  // The click did not start a slide that is still running, so its effects go straight back to the
  // caller.
  if (!game_.sliding()) return effects;
  // The first step came at once and moved the ball: show it, then pace the rest. A level
  // command or the window's close meanwhile ends the slide without a further step.
  redraw();
  pace(kStepMs, [this] { return game_.sliding(); }, [this] { return game_.SlideStep(); });
  return {};
}

void frmNoxwell::redraw() {
  shell::PictureSurface& board = *picBoard();
  board.fillRect(QRect(0, 0, kBoardPlace.width(), kBoardPlace.height()), Qt::black);
  board.paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The margin cells are visited too, but their rectangles lie outside the picture: row 0 starts
    // at y = -20 and row 14 at y = 260.
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column) {
        const QImage& picture = CellPicture(game_.at(row, column));
        if (!picture.isNull()) p.drawImage(CellRect(row, column), picture);
      }
    // Drawn after the cells so that the marker lies over the selected ball.
    if (game_.state() == SlideState::Selected) {
      const Cell s = game_.selected();
      p.drawImage(CellRect(s.row, s.column), shell::ArtPicture(QStringLiteral("main/iconSelect")));
    }
  });
  board.refresh();
}

}  // namespace noxwell
