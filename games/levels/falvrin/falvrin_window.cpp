/*
 * Shows the game in two layers: the cells are painted once for each level start and kept as the
 * board's background, and the arrows are drawn over them after a change. Key events are turned
 * into the rules' own codes and passed to the game, which decides what moves. The window compares
 * the game's counts of starts and changes with those it last drew to know what to repaint. A turn
 * is shown half-way at once and finished after a pause.
 */
#include "games/levels/falvrin/falvrin_window.h"

#include "games/levels/falvrin/falvrin_art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QKeyEvent>

#include <utility>

namespace falvrin {
namespace {

constexpr const char* kHelpText =
    "Move the arrows into their correspondingly-colored homes by arrow keys. There are 3 types of arrows: blue "
    "guide, green followers and red rebels. "
    "You control the only one guide. Other arrows are guided by the blue arrow's movement and will move, if "
    "possible, at the same time it does. Left arrow key spins the guide and followers to the left, rebels to the "
    "right. Right arrow key spins "
    "the guide and followers to the right, rebels to the left. Up arrow key moves the arrows forward if possible. 2 "
    "arrows cannot occupy the same square or pass through each other. "
    "The empty squares the arrow can occupy are white, and wall squares are black. If the guide can't move forward "
    "then also other arrows can't. "
    "A level is completed when all goal squares are occupied by arrows of the proper colors. A goal square is a "
    "colored square indicating the color of arrow it should contain.";

// The keyboard's codes of the three arrow keys the game reads.
const std::pair<int, int> kArrowKeys[] = {{Qt::Key_Left, kKeyLeft}, {Qt::Key_Up, kKeyUp}, {Qt::Key_Right, kKeyRight}};

// Keys other than the three arrows come out as 0, which matches none of kKeyLeft, kKeyUp and
// kKeyRight.
int KeyCode(const QKeyEvent& key) {
  for (const auto& [qt, code] : kArrowKeys)
    if (key.key() == qt) return code;
  return 0;
}

// The arrow's picture but its outer 3 pixels, so that the cell's own shows as a frame.
constexpr QRect kArrowPart(3, 3, kCellPixels - 6, kCellPixels - 6);

}  // namespace

frmFalvrin::frmFalvrin(QWidget* parent, const LevelTable& levels)
    : LevelKeysWindow(parent, FalvrinLevelVariant(), kSize), game_(shell::SharedRandom(), levels) {
  // The backdrop takes no focus, so key presses stay with the window, and lies beneath its
  // siblings so that the board shows on it.
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picForm_->setFocusPolicy(Qt::NoFocus);
  picForm_->lower();
}

void frmFalvrin::formLoad() {
  if (SkipGameLoad()) return;
  picForm_->setGeometry(rect());
  picForm_->setSurfaceSize(size());
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  drawnStarts_ = -1;  // the board is placed anew at the window's current size
  startFirstLevel();
}

Effects frmFalvrin::boardKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers();
  const KeyModifiers modifiers{.shift = held.testFlag(Qt::ShiftModifier),
                               .ctrl = held.testFlag(Qt::ControlModifier),
                               .alt = held.testFlag(Qt::AltModifier)};
  Effects effects = game_.keyDown(KeyCode(key), modifiers, key.isAutoRepeat());
  // keyDown has already made the first half of the turn, so the arrows now carry odd headings and
  // have to be drawn before the pause that ends in finishTurn.
  if (game_.turning()) {
    redraw();  // the diagonal half-way picture
    pace(FalvrinGame::kHalfTurnMs, [this] { return game_.turning(); },
         [this] {
           game_.finishTurn();
           return Effects{};
         });
  }
  return effects;
}

void frmFalvrin::boardKeyUp(const QKeyEvent& key) { game_.keyUp(KeyCode(key), key.isAutoRepeat()); }

void frmFalvrin::buildBoard() {
  const FalvrinBoard& board = game_.board();
  // Five columns make 150 pixels, which in a window 688 wide leaves 269 on each side.
  const QSize pixels(kCellPixels * board.boardCols, kCellPixels * board.boardRows);
  shell::PictureSurface& box = *picBoard();
  box.hide();
  // Centred on the window, also when wider than it: then it is cut equally on both sides.
  box.setGeometry(QRect(QPoint((width() - pixels.width()) / 2, (height() - pixels.height()) / 2), pixels));
  box.setSurfaceSize(pixels);
  const auto& sprites = FalvrinSprites();
  for (int row = 0; row < board.boardRows; ++row)
    for (int col = 0; col < board.boardCols; ++col)
      box.blit(QPoint(kCellPixels * col, kCellPixels * row),
               sprites[static_cast<std::size_t>(cellPic[static_cast<std::size_t>(board.at(row, col))])]);
  // The clear in redraw goes back to this picture, so the cells need no new blit when only arrows
  // move.
  box.keepAsPicture();
  // A level without cells gives an empty size, and its box stays hidden.
  box.setVisible(!pixels.isEmpty());
}

void frmFalvrin::redraw() {
  // A new start is tested first because it must repaint even if the count of changes happens to
  // equal the one last drawn.
  if (game_.levelStarts() != drawnStarts_) {
    buildBoard();
    drawnStarts_ = game_.levelStarts();
  } else if (game_.changes() == drawnChanges_) {
    return;  // nothing moved
  }
  drawnChanges_ = game_.changes();
  ++drawings_;
  shell::PictureSurface& box = *picBoard();
  box.clear();
  const auto& sprites = FalvrinSprites();
  // An arrow in row 1, column 2 lands at (63, 33), 3 pixels in from its cell's corner, to match
  // the part cut from its picture.
  const auto draw = [&](const mMover& arrow) {
    const QImage& sprite = sprites[static_cast<std::size_t>(spriteIndex(arrow.spriteKey()))];
    box.blit(QPoint(kCellPixels * arrow.col + 3, kCellPixels * arrow.row + 3), sprite, kArrowPart);
  };
  const FalvrinArrows& arrows = game_.arrows();
  if (arrows.guideArrow) draw(*arrows.guideArrow);
  for (const mMover& arrow : arrows.followers) draw(arrow);
  for (const mMover& arrow : arrows.rebels) draw(arrow);
  box.refresh();
}

}  // namespace falvrin
