/*
 * Translates between square numbers and pixels and paints the game's current state. ShownDisc
 * picks a picture index for each square, ShowReversiBoard copies that picture from the set made by
 * MakeSquarePictures and adds the ring last, on top.
 */
#include "games/lineup/reversi/reversi_view.h"

#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"

#include <QLinearGradient>
#include <QPainter>

namespace reversi {
QRect SquarePlace(int square) {
  // Square 9 is column 1, row 1, so it starts at pixel (34, 34) and ends at (65, 65).
  return {kSquarePitch * (square % kSide) + 1, kSquarePitch * (square / kSide) + 1, kSquarePixels, kSquarePixels};
}

int SquareAt(QPoint pixel) {
  if (pixel.x() < 1 || pixel.y() < 1) return -1;
  const int column = (pixel.x() - 1) / kSquarePitch, row = (pixel.y() - 1) / kSquarePitch;
  if (column >= kSide || row >= kSide) return -1;
  const int square = row * kSide + column;
  // The division counts the gap pixel to the square before it: x = 33 gives column 0, whose pixels
  // end at 32, so the result is -1.
  return SquarePlace(square).contains(pixel) ? square : -1;
}

SquarePictures MakeSquarePictures() {
  SquarePictures disko;
  for (int disc = 0; disc < 4; ++disc) {
    shell::PictureSurface surface(nullptr, QSize(kSquarePixels, kSquarePixels));
    shell::DrawDisc(surface, kSquarePixels, disc, 0, 0, false);
    disko[disc] = surface.image();
  }
  return disko;
}

int ShownDisc(const ReversiGame& game, int square) {
  const Square at = SquareOfNumber(square + 1);
  const ReversiBoard& shown = game.shownBoard();
  // The new disc is missing from shownBoard during the blink, so its square is found through the
  // real board and alternates between Black and empty.
  if (game.blinking() && at == game.board().Last()) return game.blinkShowsDisc() ? 1 : 2;
  const int disc = shown.At(at);
  if (disc == kWhite) return 0;
  if (disc == kBlack) return 1;
  if (game.marksShown() && game.board().IsLegalMove(game.turnSide(), at.column, at.row)) return 3;
  return 2;
}

void ShowReversiBoard(shell::PictureSurface& board, const SquarePictures& disko, const ReversiGame& game) {
  board.clear();
  for (int square = 0; square < kSquares; ++square) board.blit(SquarePlace(square).topLeft(), disko[ShownDisc(game, square)]);
  const Square last = game.board().Last();
  // The ring waits until the blink is over, and is left out while Continue is shown.
  if (last.isSet() && !game.blinking() && !game.continueShown()) {
    const QRect place = SquarePlace(last.number() - 1);
    board.paintWith([&](QPainter& p) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      shell::DrawSelectionRing(p, place);
    }, place);
  }
  board.markAllDirty();
  board.refresh();
}

QImage BoardGround() {
  QImage ground(kBoardPixels, kBoardPixels, shell::kSurfaceFormat);
  QPainter p(&ground);
  QLinearGradient light(0, 0, kBoardPixels, kBoardPixels);
  light.setColorAt(0, QColor(34, 78, 46));
  light.setColorAt(1, QColor(8, 30, 16));
  // Covers every pixel, which matters because a new QImage starts with undefined contents.
  p.fillRect(ground.rect(), light);
  return ground;
}

}  // namespace reversi
