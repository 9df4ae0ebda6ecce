/*
 * Shows the board's inner cells and carries clicks to the game through play(). The mouse press
 * stores its pixel in pressed_, and the click that follows turns it into a cell. A swap sends back
 * the game's own effect, on which playOwnEffect() waits, resolves the swap, and redraws before it
 * plays the sounds. The menu commands start levels or undo a swap, and go through play() as well.
 */
#include "games/rotation/bolvash/bolvash_window.h"

#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

namespace bolvash {
namespace {

constexpr int kResolvePauseMs = 500;

// The colour strip's tile for each colour code 1..4: red, cyan, yellow, green.
constexpr int kTileOfColour[5] = {-1, 0, 6, 4, 3};

constexpr const char* kHelpText =
    "Remove all the pieces, but black, from the board, by clicking. 3+ pieces are removed when they are lined up, and "
    "then they become black. You can swap the adjacent pieces or any piece with black piece. When you solve a level, "
    "all the pieces remain black.";

}  // namespace

frmBolvash::frmBolvash(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(-1, -1), kSize));
  picBoard_->setBackColor(QColor(38, 44, 40));  // the 1-pixel seams between the cells
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
            // The handler of clicked receives no position, so the press has to leave it here.
            pressed_ = QPoint(static_cast<int>(x), static_cast<int>(y));
          });
  connect(picBoard_, &shell::PictureSurface::clicked, this, [this] {
    const QPoint cell = CellAt(pressed_);
    // A click on a seam ends here without reaching play(), so it neither beeps nor touches the
    // selection.
    if (cell.x() < 0) return;
    play([this, cell] { return game_.click(cell.x(), cell.y()); });
  });
  buildMenu();
}

QPoint frmBolvash::CellAt(QPoint pixel) {
  // The inverse of CellOrigin: pixels 2 to 33 give cell 1, since (2 + 31) / 33 and (33 + 31) / 33
  // are both 1, while pixel 34 leaves the remainder 32, which is the seam.
  const int x = (pixel.x() + 31) / 33, y = (pixel.y() + 31) / 33;
  // Pixels below -31 need their own test, because integer division rounds towards zero and would
  // put -32 in cell 0.
  if (pixel.x() < -31 || pixel.y() < -31 || (pixel.x() + 31) % 33 == 32 || (pixel.y() + 31) % 33 == 32)
    return {-1, -1};
  if (x >= kBoardSize || y >= kBoardSize) return {-1, -1};
  return {x, y};
}

void frmBolvash::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  std::vector<shell::GameMenu::LevelGroup> groups;
  for (int group = 1; group <= 2; ++group) {
    // Group 2 is titled Levels 11-20, and its first item, with i = 0, is level 10 * 1 + 0 + 1 =
    // 11.
    shell::GameMenu::LevelGroup tens{QStringLiteral("Levels %1-%2").arg(10 * group - 9).arg(10 * group),
                                     QStringLiteral("mnuLevels%1").arg(group), {}};
    for (int i = 0; i < 10; ++i)
      tens.items.push_back({QStringLiteral("Level %1").arg(10 * (group - 1) + i + 1),
                            QStringLiteral("lvl%1%2").arg(group).arg(i), 10 * (group - 1) + i + 1});
    groups.push_back(tens);
  }
  menu.levelMenu(QStringLiteral("mnuGoTo"), groups,
                 [this](int level) { play([this, level] { return game_.startLevel(level); }); });
  menu.standard(shell::GameMenu::Standard::TryNextLevel, [this] { play([this] { return game_.nextLevel(); }); },
                QStringLiteral("mnuNext"));
  menu.standard(shell::GameMenu::Standard::TryRandomLevel, [this] { play([this] { return game_.randomLevel(); }); },
                QStringLiteral("trl"));
  menu.standard(shell::GameMenu::Standard::RetrySameLevel, [this] { play([this] { return game_.retry(); }); },
                QStringLiteral("mnuRetry"));
  menu.separator();
  QAction* undo =
      menu.standard(shell::GameMenu::Standard::Undo, [this] { play([this] { return game_.undo(); }); },
                    QStringLiteral("undoMove"));
  menu.enableWhen(undo, [this] { return game_.undoEnabled(); });
}

void frmBolvash::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.randomLevel(); });
}

// While a swap is resolved (its sound, the pause, the removal's sounds) the level commands
// and board clicks are refused with the beep.
void frmBolvash::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmBolvash::playOwnEffect(const shell::Effect& effect) {
  if (effect.value != kResolveSwap) return;
  shell::WaitMs(kResolvePauseMs);
  // The window can be retired during the wait, and then the swap is left unresolved.
  if (isRetired()) return;
  const Effects resolved = game_.resolveSwap();
  redraw();
  // resolveSwap turns undo on unless the level is solved, and the Undo item's state depends on
  // that.
  gameMenu().refresh();
  playEffects(resolved);
}

void frmBolvash::redraw() {
  for (int y = 1; y < kBoardSize - 1; ++y)
    for (int x = 1; x < kBoardSize - 1; ++x) DrawCell(x, y);
  picBoard_->refresh();
}

void frmBolvash::DrawCell(int x, int y) {
  const QPoint at = CellOrigin(x, y);
  const QRect cell(at, QSize(kCellSize, kCellSize));
  // The ground is laid first, over whatever the cell showed before, so that no old disc, piece or
  // selection ring remains. A wall cell gets nothing more.
  picBoard_->fillRect(cell, Qt::white);
  picBoard_->stretch(cell, shell::ArtPicture("main/disko/2"));
  const std::int16_t code = game_.board()[At(x, y)];
  if (code == kBlack) {
    shell::DrawDisc(*picBoard_, kCellSize, 1, at.x(), at.y(), false);
  } else if (IsColour(code)) {
    // During the pause after a swap selX_ is -1, so no cell matches and the ring is gone.
    const bool selected = game_.selX() == x && game_.selY() == y;
    picBoard_->paintWith([&](QPainter& p) {
      p.drawImage(at, shell::ColourSquarePiece(kTileOfColour[code]));
      if (selected) shell::DrawSelectionRing(p, cell);
    }, cell);
  }
}

}  // namespace bolvash
