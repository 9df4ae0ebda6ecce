/*
 * Centres a ruled square board on a textured backing box and runs its menu commands through
 * play(). A derived window hands over the game's functions in buildGameMenu(), calls drawGrid()
 * for the current side and receives clicks in boardClicked().
 */
#include "shell/window/lined_board_window.h"

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/window_parts.h"

namespace shell {

LinedBoardWindow::LinedBoardWindow(QWidget* parent, QSize size, int extra)
    : GameWindow(parent), size_(size), extra_(extra) {
  resize(size);
  auto* back = PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), size));
  PaintHoleForm(*back);
  back->clear();
  // One pixel is only a starting size; drawGrid() sets the real one.
  picBoard_ = PictureBox(back, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  picBoard_->setBackColor(Qt::black);  // the board's rim past its last lines
  connect(picBoard_, &PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            pressed_ = QPoint(static_cast<int>(x), static_cast<int>(y));
          });
  // The handler gets no position, so the last press supplies it: x = 70 gives column 70 / 33 = 2.
  connect(picBoard_, &PictureSurface::clicked, this,
          [this] { boardClicked(pressed_.x() / kLinedCellPitch, pressed_.y() / kLinedCellPitch); });
}

void LinedBoardWindow::buildGameMenu(Game game, const DimensionItems& sides, const std::function<void()>& more) {
  // Stored first, since the handlers and menus below take their functions from game_; `game` must
  // not be used after the move.
  game_ = std::move(game);
  GameMenu& menu = gameMenu();
  menu.standard(GameMenu::Standard::NewGame, [this] { play(game_.newGame); }, QStringLiteral("newg"));
  menu.command(QStringLiteral("rtg"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { play(game_.retry); });
  menu.separator();
  if (more) more();
  QMenu* options = addOptionsMenu();
  AddDimensionMenu(menu, options, sides,
                   {[this](const std::function<Effects()>& command) { play(command); }, game_.setSide,
                    game_.newGame, game_.side});
  menu.enableWhen(options, game_.optionsEnabled);
}

void LinedBoardWindow::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void LinedBoardWindow::drawGrid(int side) {
  // A side of 7 with an extra of 1 gives 232 pixels; in a window 300 wide the board starts at 34.
  const int pixels = kLinedCellPitch * side + extra_;
  const QRect place((size_.width() - pixels) / 2, (size_.height() - pixels) / 2, pixels, pixels);
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());
  }
  picBoard_->clear();
  const int end = kLinedCellPitch * side;
  // One line more than there are cells: a side of 7 draws 8 each way, the last at 231.
  for (int i = 0; i <= side; ++i) {
    const int at = kLinedCellPitch * i;
    picBoard_->drawLine({at, 0}, {at, end}, Qt::black);  // down to y = 33 n, the last pixel of the line
    picBoard_->drawLine({0, at}, {end, at}, Qt::black);
  }
}

}  // namespace shell
