/*
 * Shows a Bruzzel game in its window and passes the player's mouse and menu commands to it. A left
 * press becomes a cell and goes to the game; redrawing copies one picture per cell from the
 * board's picture numbers and writes the move count. The solution command lays out the level first
 * and then paces the game's replay steps. The window keeps no board state of its own.
 */
#include "games/levels/bruzzel/bruzzel_window.h"

#include "games/levels/bruzzel/bruzzel_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QLabel>

namespace bruzzel {
namespace {

constexpr const char* kHelpText =
    "Move your black car towards the exit by moving also the other vehicles. Click on front or back of the vehicle "
    "to move it.";

// The 6 x 32 = 192 pixels of cells leave two of the 194 uncovered. The board ends at 14 + 194 =
// 208, where the move count's row begins.
const QRect kBoardPlace(-1, 14, 194, 194);

QLabel* BoardLabel(QWidget* parent, const char* name, const char* text, QRect place) {
  QLabel* label = shell::TextLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), place, 8);
  label->setStyleSheet(QStringLiteral("color: rgb(16, 48, 96); background: transparent;"));
  return label;
}

}  // namespace

frmBruzzel::frmBruzzel(QWidget* parent)
    : LevelMouseWindow(parent, BruzzelLevelVariant(), kSize, QStringLiteral("picBoard"), kBoardPlace) {
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kSize));
  picForm_->setFocusPolicy(Qt::NoFocus);
  // Put at the bottom of the stack, so that the backdrop does not cover the board and the labels.
  picForm_->lower();
  // Stands over the exit column, whose left edge is at -1 + 2 * 32 = 63.
  QLabel* exit = BoardLabel(this, "lblzeroExit", "EXIT", QRect(63, -1, 33, 17));
  exit->setAlignment(Qt::AlignCenter);
  BoardLabel(this, "lblZeroMoves", "Moves:", QRect(8, 208, 48, 14));
  lblMoves_ = BoardLabel(this, "lblMoves", "0", QRect(56, 208, 60, 14));
  ownItem(QStringLiteral("showso"), [this] { showSolution(); });
}

void frmBruzzel::formLoad() {
  if (SkipGameLoad()) return;
  // The upper half of the shell's gradient, stretched to the window's width.
  QImage back = shell::ArtPicture(QStringLiteral("main/picBlueGradient"))
                    .scaled(QSize(width(), 2 * height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .copy(0, 0, width(), height());
  // The surface takes the window's size before the backdrop is copied in, and the copy is
  // converted to the surface's own pixel format.
  picForm_->setSurfaceSize(size());
  picForm_->blit(QPoint(0, 0), back.convertToFormat(picForm_->image().format()));
  picForm_->keepAsPicture();
  picForm_->refresh();
  picBoard()->setSurfaceSize(kBoardPlace.size());
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Comes last, when the board's surface has the size that redraw draws into.
  startFirstLevel();
}

Effects frmBruzzel::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Down || mouse.button != Qt::LeftButton) return {};
  const int x = static_cast<int>(mouse.x) / kCellPixels, y = static_cast<int>(mouse.y) / kCellPixels;
  // The sign has to be tested on the raw position: -5 / 32 is 0 in integer division and would
  // count as the first column. At the far side, pixel 192 gives 6 and is refused.
  if (mouse.x < 0 || mouse.y < 0 || x >= kBoardSize || y >= kBoardSize) return {};
  return game_.click(x, y);
}

void frmBruzzel::showSolution() {
  // Tested before the menu is touched, so that a refused call leaves the menu as it was.
  if (game_.replaying() || commandRunning() || isRetired()) return;
  shell::EnableGameMenu(false);
  run([this] { return game_.showSolution(); });
  run([this] {
    // The condition turns false when the game plays its last step, which ends the pacing. The
    // steps return no effects, so the replayed moves are silent.
    pace(kReplayStepMs, [this] { return game_.replaying(); }, [this] { return game_.replayStep(); });
    return Effects{};
  });
  // A window closed meanwhile is left alone: the next game's opening enables its own menu.
  if (!isRetired()) shell::EnableGameMenu(true);
}

void frmBruzzel::redraw() {
  shell::PictureSurface& box = *picBoard();
  box.clear();
  const auto& pictures = BruzzelPictures();
  const auto& cells = game_.board().pictures();
  // Index i runs row by row: 14 is column 2, row 2, drawn at (64, 64).
  for (int i = 0; i < kCellCount; ++i)
    box.blit(QPoint(kCellPixels * (i % kBoardSize), kCellPixels * (i / kBoardSize)),
             pictures[static_cast<std::size_t>(cells[static_cast<std::size_t>(i)])]);
  box.refresh();
  lblMoves_->setText(QString::number(game_.moveCount()));
}

}  // namespace bruzzel
