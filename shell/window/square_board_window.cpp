/*
 * Shows a square board on a textured backing box and converts between cell numbers and pixels,
 * counting cells row by row from 0. The place function gives the board's rectangle for a side, and
 * clearBoard() applies it. buildGameMenu() has to come before loadGame(), which plays the new-game
 * function stored there.
 */
#include "shell/window/square_board_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/dimension_menu.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace shell {

SquareBoardWindow::SquareBoardWindow(QWidget* parent, QSize size, QRect (*place)(int side), int firstSide)
    : GameWindow(parent), place_(place) {
  resize(size);
  auto* back = PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), size));
  back->setPicture(ArtPicture("main/picHole"));
  back->clear();
  picBoard_ = PictureBox(back, QStringLiteral("picBoard"), place_(firstSide));
  picBoard_->setBackColor(Qt::black);
  picBoard_->clear();
}

// With a side of 4 and a pitch of 33, cell 6 is column 2, row 1, and starts at (67, 34).
QPoint SquareBoardWindow::CellOrigin(int side, int cell, int pitch) {
  return {pitch * (cell % side) + 1, pitch * (cell / side) + 1};
}

int SquareBoardWindow::CellAt(int side, QPoint pixel, int pitch) {
  // Tested before dividing, because (0 - 1) / 33 rounds to 0 and the margin would count as the
  // first column or row.
  if (pixel.x() < 1 || pixel.y() < 1) return -1;
  const int column = (pixel.x() - 1) / pitch, row = (pixel.y() - 1) / pitch;
  if (column >= side || row >= side) return -1;
  return row * side + column;
}

QRect SquareBoardWindow::CentredBoard(QSize window, int side) {
  const int pixels = BoardPixels(side);
  // An even remainder puts the board a pixel above and left of the middle: 400 and 300 give 49.
  return {(window.width() - pixels - 1) / 2, (window.height() - pixels - 1) / 2, pixels, pixels};
}

void SquareBoardWindow::DrawFramedCell(QPainter& p, int side, int cell, QColor back, const QImage& picture) {
  const QPoint origin = CellOrigin(side, cell);
  // The frame reaches two pixels out from the origin: one of dark rim, then one of the back
  // colour, so a 32-pixel picture shows a thin border of it.
  const QRect frame(origin - QPoint(2, 2), QSize(36, 36));
  p.fillRect(frame, QColor(40, 40, 44));
  p.fillRect(frame.adjusted(1, 1, -1, -1), back);
  if (!picture.isNull()) p.drawImage(origin, picture);
}

void SquareBoardWindow::buildGameMenu(Game game, const std::function<void(QMenu* options)>& more) {
  game_ = std::move(game);
  GameMenu& menu = gameMenu();
  menu.standard(GameMenu::Standard::NewGame, [this] { play(game_.newGame); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  // Called before the dimension items are added, so the game's own options come first.
  if (more) more(options);
  AddDimensionMenu(menu, options, {4, 10, QStringLiteral("nu"), QStringLiteral("sp"), game_.sideCaptions},
                   {[this](const std::function<Effects()>& command) { play(command); }, game_.setSide, game_.newGame,
                    game_.side});
  menu.enableWhen(options, game_.optionsEnabled);
}

void SquareBoardWindow::loadGame(const char* helpText) {
  gHelpText = QString::fromLatin1(helpText);
  play(game_.newGame);
}

void SquareBoardWindow::play(const std::function<Effects()>& command) {
  run(command, {.beepWhenRefused = true});
}

void SquareBoardWindow::clearBoard(int side) {
  const QRect place = place_(side);
  // The surface is resized only when the place changes; the clearing below is done either way.
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());
  }
  picBoard_->clear();
}

}  // namespace shell
