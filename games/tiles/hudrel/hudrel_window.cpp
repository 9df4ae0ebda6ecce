/*
 * Shows a Hudrel game and turns mouse presses into its moves. CellAt maps a press to a cell, then
 * the right button selects and the left one moves. Presses, menu commands and the first deal all
 * go through play, which hands them to run. redraw paints the whole board from the game's state,
 * so the window keeps no copy of cells, cross or selection.
 */
#include "games/tiles/hudrel/hudrel_window.h"

#include <QPainter>

#include "games/tiles/common/images_to_collect_view.h"
#include "games/tiles/common/line_images_art.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace hudrel {
namespace {

// The pitch is the 30 pixel frame plus a 3 pixel gap; the eighth frame starts at 1 + 33 * 7 = 232
// and ends inside the 273 pixel board.
constexpr int kPitch = 33;
constexpr int kCellSide = 30;
// The cross stamps the target's cell in its top-left corner, small enough that the image,
// which tells the target's kind, still shows.
constexpr int kCrossSide = 16;
constexpr QColor kGrey(128, 128, 128);
constexpr QColor kSilver(192, 192, 192);

constexpr const char* kHelpText =
    "Group all the same images, connecting them, horizontally or vertically, in any shape.\r\n"
    "Select an image by right click and move it by left click, to adjacent horizontal or vertical position. Type of "
    "targeted images are marked by red cross. You can move only the targeted images except the one marked.";

void DrawCell(QPainter& p, const QRect& frame, const QImage& picture) {
  p.fillRect(frame, QColor(64, 64, 68));
  const QRect inside = frame.adjusted(1, 1, -1, -1);
  p.fillRect(inside, Qt::white);
  p.drawImage(inside, picture);
}

}  // namespace

frmHudrel::frmHudrel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  back->setBackColor(kGrey);
  back->clear();
  picBoard_ = shell::PictureBox(back, QStringLiteral("picBoard"), QRect(8, 8, 273, 273));
  picBoard_->setBackColor(kSilver);
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            press(button, QPoint(static_cast<int>(x), static_cast<int>(y)));
          });
  buildMenu();
}

QRect frmHudrel::CellFrame(int cell) {
  return {1 + kPitch * (cell % kSide), 1 + kPitch * (cell / kSide), kCellSide, kCellSide};
}

// Dividing by the pitch finds the column and row, and the frame test then drops the gaps: x = 32
// gives column 0, whose frame covers 1 to 30, so the result is -1, while x = 34 is the first pixel
// of column 1.
int frmHudrel::CellAt(QPoint pixel) {
  if (pixel.x() < 1 || pixel.y() < 1) return -1;
  const int column = (pixel.x() - 1) / kPitch, row = (pixel.y() - 1) / kPitch;
  if (column >= kSide || row >= kSide) return -1;
  const int cell = row * kSide + column;
  return CellFrame(cell).contains(pixel) ? cell : -1;
}

QRect frmHudrel::CrossPlace(int cell) { return {CellFrame(cell).topLeft() + QPoint(1, 1), QSize(kCrossSide, kCrossSide)}; }

// Takes four pictures out of every five and skips the fifth: kind 3 gives 3, kind 4 gives 5, and
// kind 31, the highest (groups of 2), gives 38.
QString frmHudrel::KindPicture(int kind) { return tiles::LineImageName(kind / 4 * 5 + kind % 4); }

void frmHudrel::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QStringList captions;
  for (int k : kGroupSizes) captions << QString::number(k);
  tiles::AddImagesToCollect(menu, options, captions, kDefaultSizeItem,
                            [this](int item) {
                              // Size and deal go in one command, because the size also sets the
                              // number of kinds and a board dealt for another size would not fit
                              // it.
                              play([this, item] {
                                game_.setSizeItem(item);
                                return game_.newGame();
                              });
                            })
      .follow([this] { return game_.sizeItem(); });
  // An accepted selection or any left press on a cell locks the options, even a refused move; the
  // next deal opens them again.
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
}

void frmHudrel::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  game_.setSizeItem(kDefaultSizeItem);
  play([this] { return game_.newGame(); });
}

void frmHudrel::press(Qt::MouseButton button, QPoint at) {
  const int cell = CellAt(at);
  // Presses in the gaps or on a won board end here, before play, so they cause no beep.
  if (cell < 0 || game_.won()) return;
  if (button == Qt::RightButton) play([this, cell] { return game_.select(cell); });
  if (button == Qt::LeftButton) play([this, cell] { return game_.move(cell); });
}

// While a swap's sound plays, New Game, a choice and another press are refused with the beep.
void frmHudrel::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmHudrel::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < kCells; ++cell) {
      const QRect frame = CellFrame(cell);
      DrawCell(p, frame, shell::ArtPicture(KindPicture(game_.board()[static_cast<std::size_t>(cell)])));
      const QRect inside = frame.adjusted(1, 1, -1, -1);
      // Cross and ring never share a cell, since the rules refuse to select the crossed one. With
      // none set the value is 255, which no cell from 0 to 63 matches.
      if (cell == game_.crossed()) p.drawImage(CrossPlace(cell), shell::ArtPicture(shell::kRedCrossArt));
      if (cell == game_.selected()) shell::DrawSelectionRing(p, inside);
    }
  });
  picBoard_->refresh();
}

}  // namespace hudrel
