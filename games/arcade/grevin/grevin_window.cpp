/*
 * Puts the rules of GrevinGame on screen and passes the player's input to them. Clicks, the
 * continue button and the menu reach the game through the base window's wrappers, and the Effects
 * the game returns go back the same way. redraw() paints everything anew from the game's state, so
 * the window keeps no copy of the board or the piece.
 */
#include "games/arcade/grevin/grevin_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "games/arcade/grevin/grevin_art.h"
#include "shell/art/art.h"
#include "shell/art/art_well_frame.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace grevin {
namespace {

constexpr arcade::WellLayout kLayout{
    .window = frmGrevin::kSize,
    .board = {kWellWidth, 418},
    .nextCaption = {268, 48},
    .previewHolder = {276, 64, 42, 89},
    .preview = {8, 8, 25, 70},
    .levelFrame = {268, 192},
    .levelName = "lev",
    .tallyName = "lova",
    .continuePlace = {85, 192, 89, 24},
    .pausedPlace = {0, 24, kWellWidth, 17},
};

// The falling blocks show this much above their place in the well.
constexpr int kFallingLift = 4;
// The preview's squares, 352 twips.
constexpr double kPreviewSquare = 352.0 / 15.0;

constexpr const char* kHelpText =
    "Remove 3+ same blocks (A to F, or a joker) connecting them horizontally, vertically or diagonally. The helpers "
    "are ladders, heart and a bomb.\r\nThe only control that you need is a mouse or arrow keys. Left click selects the "
    "column and right shifts the blocks internally.";

// Other buttons become 0, which mouseDown() ignores.
int ButtonCode(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return kLeftButton;
  if (button == Qt::RightButton) return kRightButton;
  return 0;
}

// The well's background with its seven columns faintly marked, so that the eye finds them.
QImage BoardPicture() {
  // copy() makes an image of its own, so the stripes below do not touch the shared art. They fall
  // on columns 2, 4 and 6 of the well.
  QImage back = shell::ArtPicture(shell::kWellBackName).copy(0, 0, kWellWidth, 418);
  QPainter p(&back);
  for (int column = 1; column < kLastColumn; column += 2)
    p.fillRect(QRect(column * kCell, 0, kCell, back.height()), QColor(255, 255, 255, 9));
  return back;
}

}  // namespace

frmGrevin::frmGrevin(QWidget* parent) : WellWindow(parent, kLayout) {
  connect(board(), &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double) {
            // button and x are captured by value, so the input does not depend on this handler's
            // arguments.
            gameInput([this, button, x] { game_.mouseDown(ButtonCode(button), x); });
          });
  setContinueButton(cmdCont(), [this] { return game_.start(); });
  buildMenu();
}

void frmGrevin::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  addNewGame([this] { return game_.reset(); });
  addPauseItem();
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [] { return true; });
  QMenu* starting = menu.submenu(QStringLiteral("o22"), QStringLiteral("Starting level"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  // Levels count from 1 but the item names from 0: level 1 is o221_0.
  for (int level = 1; level <= kMaxLevel; ++level)
    items.push_back({level, QStringLiteral("Level %1").arg(level), QStringLiteral("o221_%1").arg(level - 1)});
  menu.choice(starting, items,
              [this](int level) {
                gameCommand([this, level] {
                  // chooseStartingLevel() returns nothing, while the command has to hand back
                  // Effects, hence the empty one.
                  game_.chooseStartingLevel(level);
                  return Effects{};
                });
              },
              {}, 1)
      .follow([this] { return game_.startingLevel(); });
  // Keeps the choice to the time before a game starts, as it also sets the current level.
  menu.enableWhen(starting, [this] { return game_.phase() == GrevinGame::Phase::Waiting; });
  addHideNextItem(options, QStringLiteral("o21"));
}

void frmGrevin::formLoad() {
  if (SkipGameLoad()) return;
  paintFrame();
  board()->setPicture(BoardPicture());
  shell::gHelpText = QString::fromLatin1(kHelpText);
  cmdCont()->Refresh();
  // Leaves the game in its Waiting phase with an empty well; the continue button then calls
  // start().
  run([this] { return game_.reset(); });
}

void frmGrevin::redraw() {
  drawBoard();
  drawPreview();
  levelLabel()->setText(QString::number(game_.level()));
  tallyLabel()->setText(QStringLiteral("%1$").arg(game_.money()));
}

void frmGrevin::drawBoard() {
  shell::PictureSurface& box = *board();
  box.clear();
  box.paintWith([this](QPainter& p) {
    const auto& from = game_.slidingFrom();
    for (int column = 1; column <= kLastColumn; ++column) {
      // -1 in a column where nothing slides; no row equals it or is less, so all its cells are
      // drawn in place.
      const int removed = from[static_cast<std::size_t>(column)];
      // The cell taken out lies under the ones sliding down over it.
      if (removed >= 0) p.drawImage((column - 1) * kCell, removed * kCell, BlockIcon(game_.cell(removed, column)));
      for (int row = 0; row <= kFloorRow; ++row) {
        if (row == removed) continue;
        const int code = game_.cell(row, column);
        if (code <= kEmpty) continue;
        // With row 10 taken out and an offset of 5, the block in row 9 is drawn at 9 * 32 + 5 =
        // 293. At offset 32 it stands exactly where slide() will put it, so the picture does not
        // jump.
        const int lift = row < removed ? game_.slideOffset() : 0;
        p.drawImage((column - 1) * kCell, row * kCell + lift, BlockIcon(code));
      }
    }
    // After landing, the piece's blocks are already in the board's cells, and drawing the piece as
    // well would show them twice.
    if (!game_.pieceFalling()) return;
    const Piece& piece = game_.piece();
    for (int i = 0; i < piece.blocks(); ++i)
      p.drawImage(game_.pieceX(), game_.pieceY() + i * kCell - kFallingLift,
                  BlockIcon(piece.codes[static_cast<std::size_t>(i)]));
  });
  box.refresh();
}

void frmGrevin::drawPreview() {
  shell::PictureSurface& box = *preview();
  box.clear();
  if (game_.hasNext()) {
    const Piece& next = game_.next();
    box.paintWith([&next, &box](QPainter& p) {
      // The 32-pixel icons are scaled down to about 23.5 pixels here.
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      const double left = (box.pixelWidth() - kPreviewSquare) / 2;
      for (int i = 0; i < next.blocks(); ++i) {
        // Lines pieces up at the bottom: the last block is at 704 / 15, about 46.9, whatever the
        // size, and the top one of three at 0.
        const double top = (704.0 - (next.count - i) * 352.0) / 15.0;
        p.drawImage(QRectF(left, top, kPreviewSquare, kPreviewSquare), BlockIcon(next.codes[static_cast<std::size_t>(i)]));
      }
    });
  }
  box.refresh();
}

}  // namespace grevin
