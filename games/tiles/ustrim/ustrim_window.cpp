/*
 * Draws the eating game and turns mouse presses into moves. A press is mapped to a cell and handed
 * to the game through play, while the Game menu reaches the same game through callbacks for a new
 * deal and the side. redraw rebuilds the whole board from the game's state, so the window keeps no
 * picture state of its own.
 */
#include "games/tiles/ustrim/ustrim_window.h"

#include <QPainter>

#include "games/tiles/common/line_images_art.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"

namespace ustrim {
namespace {

// The cross stamps the target in its top-left corner, small enough that the image, which
// tells the target's kind, still shows.
constexpr int kCrossSide = 18;

constexpr const char* kHelpText =
    "Eat all of the images in a targeted way. Image with red cross shows targeted image type. Click on image with "
    "targeted type that touches any white field. That image will also become white field and other image with red "
    "cross will be chosen. You can also click on image with red cross. If you are forced to choose an image with red "
    "cross a random image will be restored.";

}  // namespace

frmUstrim::frmUstrim(QWidget* parent) : SquareBoardWindow(parent, kSize, BoardPlace, kDefaultSide) {
  connect(picBoard(), &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(game_.side(), QPoint(static_cast<int>(x), static_cast<int>(y)));
            // A press that hits no cell or comes after the win is dropped here, before play is
            // called.
            if (cell >= 0 && !game_.won()) play([this, cell] { return game_.press(cell); });
          });
  // The menu gets functions, not values, so the side and the options' state are read from the game
  // at the time of each call.
  buildGameMenu({[this] { return game_.newGame(); }, [this](int side) { game_.setSide(side); },
                 [this] { return game_.side(); }, [this] { return game_.optionsEnabled(); }});
}

QRect frmUstrim::BoardPlace(int side) { return CentredBoard(kSize, side); }

QRect frmUstrim::CrossPlace(int side, int cell) { return {CellOrigin(side, cell), QSize(kCrossSide, kCrossSide)}; }

void frmUstrim::formLoad() {
  if (SkipGameLoad()) return;
  loadGame(kHelpText);
}

void frmUstrim::redraw() {
  const int side = game_.side();
  clearBoard(side);
  const Board& board = game_.board();
  picBoard()->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < board.cellCount(); ++cell) {
      const bool white = board.isWhite(cell);
      // An eaten cell passes a null image, which leaves the frame and the white ground.
      DrawFramedCell(p, side, cell, Qt::white,
                     white ? QImage() : shell::ArtPicture(tiles::TenKindsImageName(board.kind(cell))));
      // Drawn after its cell so that it lies on top. Without a cross crossed() is 255, beyond the
      // highest index 99, so no cell matches.
      if (cell == game_.crossed()) p.drawImage(CrossPlace(side, cell), shell::ArtPicture(shell::kRedCrossArt));
    }
  });
  picBoard()->refresh();
}

}  // namespace ustrim
