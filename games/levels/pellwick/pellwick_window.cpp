/*
 * Shows the Pellwick grid and plays its moves in time. A left click becomes a grid cell for the
 * game; if that starts a pull, pull drives the model step by step with pauses between, otherwise
 * the game's effects are handed to the base window. redraw asks the game what each cell shows and
 * draws all of them, then adds the burst after a bomb. The model has no clock of its own, so the
 * pace of a pull is set here.
 */
#include "games/levels/pellwick/pellwick_window.h"

#include "games/levels/pellwick/pellwick_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"

#include <QHelpEvent>
#include <QToolTip>

namespace pellwick {
namespace {

constexpr const char* kHelpText =
    "Pick up all the pieces by using 2 side magnets and one top magnet. Magnets can be activated by clicking on "
    "them. You can move magnets by clicking on a free space around them in a straight line. Side magnets can move "
    "the objects in a straight line that do not contain the objects above. Top magnet can pick up, move or drop "
    "the object. Top magnet can pick up only a piece next in a sequence, shown in upper corners. When picked up "
    "carry it to the corners that represent a wanted object. When you pick up a bomb, a game is over. Yellow box is "
    "sometimes useful, especially if carried on a top of other objects.";
constexpr const char* kIndicatorTip = "Not to be moved, it shows next piece in a sequence.";

// This colour in the bomb picture is left out when it is drawn, so the cell's background shows
// there.
const QColor kBombKey(147, 255, 147);

}  // namespace

frmPellwick::frmPellwick(QWidget* parent, const LevelTable& levels)
    : LevelMouseWindow(parent, PellwickLevelVariant(), kSize), game_(shell::SharedRandom(), levels) {
  picBoard()->setBackColor(Qt::black);
  // Tooltip events go to the board widget, not to this window, so they have to be caught by a
  // filter.
  picBoard()->installEventFilter(this);
}

void frmPellwick::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  picBoard()->setSurfaceSize(kSize);
  drawnStarts_ = -1;
  startFirstLevel();
}

bool frmPellwick::eventFilter(QObject* watched, QEvent* event) {
  if (watched != picBoard() || event->type() != QEvent::ToolTip) return LevelMouseWindow::eventFilter(watched, event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int row = help->pos().y() / kCellPx, column = help->pos().x() / kCellPx;
  if (RegionOf(row, column) == Region::Indicator) {
    // With the cell given as its area, Qt hides the tip once the pointer leaves that cell.
    QToolTip::showText(help->globalPos(), QString::fromLatin1(kIndicatorTip), picBoard(), CellRect(row, column));
  } else {
    QToolTip::hideText();
  }
  // The event is used up here, so neither the base filter nor the board handles the tooltip as
  // well.
  return true;
}

// A magnet's click, its pull and its sounds are whole: a level command let in by their waits
// would otherwise start a level under them.
void frmPellwick::levelCommand(shell::LevelCommand which, int level) {
  // The command is dropped, not kept for later.
  if (commandRunning()) return;
  LevelMouseWindow::levelCommand(which, level);
}

Effects frmPellwick::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Down || mouse.button != Qt::LeftButton) return {};
  // Must come before the division: the cast rounds towards zero, so a point just left of the board
  // would count as column 0.
  if (mouse.x < 0 || mouse.y < 0) return {};
  const Effects effects = game_.click(static_cast<int>(mouse.y) / kCellPx, static_cast<int>(mouse.x) / kCellPx);
  // A click that starts a pull returns no effects from the game, so nothing is lost by returning
  // those of pull instead.
  return game_.pulling() ? pull() : effects;
}

Effects frmPellwick::pull() {
  redraw();
  if (!pause(kPullStartMs)) return {};
  playEffects({shell::WaitingSoundEffect(shell::SND_CLICK)});
  const auto step = [this] {
    game_.pullStep();
    return Effects{};
  };
  // Both runs use the same step and differ only in when they stop: this one after the eighth step,
  // when pullAcross turns false, the second after the sixteenth, when pullStep clears pulling. The
  // pause between them leaves the trail and the moved pieces in view before they settle.
  if (!pace(kPullStepMs, [this] { return game_.pullAcross(); }, step)) return {};
  if (!pause(kSettleMs)) return {};
  pace(kPullStepMs, [this] { return game_.pulling(); }, step);
  return {};
}

void frmPellwick::playOwnEffect(const shell::Effect& effect) {
  // The burst is held back until the wait is over, so the bomb hangs from the magnet first. If
  // pause returns false, no burst is shown.
  if (effect.value != kBomb || !pause(kBombMs)) return;
  burst_ = true;
  redraw();
}

void frmPellwick::drawCell(int gridRow, int gridColumn) {
  const auto& pictures = PellwickPictures();
  shell::PictureSurface& box = *picBoard();
  const QPoint at = CellRect(gridRow, gridColumn).topLeft();
  const int shown = game_.shownAt(gridRow, gridColumn);
  const auto over = [&](const QImage& picture, QColor key, QRect from = {}) {
    // The background goes down first, because the keyed pixels of the picture leave whatever was
    // in the cell before.
    box.blit(at, pictures[kBackgroundPicture]);
    box.blitTransparent(at, picture, key, from);
  };
  switch (shown) {
    case PellwickGame::kWall: box.blit(at, WallPicture()); break;
    case kBox: box.blit(at, pictures[kBoxPicture]); break;
    case kEmpty: box.blit(at, pictures[kBackgroundPicture]); break;
    case kBomb: over(shell::ArtPicture(QStringLiteral("tandry/picBomb")), kBombKey, QRect(1, 0, kCellPx, kCellPx)); break;
    case kTrail: over(pictures[kTrailPicture], Qt::black); break;
    case PellwickGame::kTopMagnet: over(pictures[kTopMagnetPicture], Qt::black); break;
    case PellwickGame::kLeftMagnet: over(pictures[kLeftMagnetPicture], Qt::black); break;
    case PellwickGame::kRightMagnet: over(pictures[kRightMagnetPicture], Qt::black); break;
    default:
      // Letter codes count from 1 and the pictures from 0. The range test keeps any other code
      // from being used as an index.
      if (shown >= 1 && shown <= kLetterCount) box.blit(at, pictures[static_cast<std::size_t>(shown - 1)]);
  }
}

void frmPellwick::redraw() {
  // A new start of a level, even of the same one, takes away the burst of the last try.
  if (game_.levelStarts() != drawnStarts_) {
    drawnStarts_ = game_.levelStarts();
    burst_ = false;
  }
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) drawCell(row, column);
  // Both tests are needed: bombPicked is true as soon as the bomb is lifted, while burst_ waits
  // for the pause. Drawn after the cells, or the magnet's own cell would cover it.
  if (burst_ && game_.bombPicked())
    picBoard()->blitTransparent(CellRect(kRailRow, game_.topColumn()).topLeft(),
                                shell::ArtPicture(QStringLiteral("tandry/Uzorak/7")), Qt::black,
                                QRect(0, 0, kCellPx, kCellPx));
  picBoard()->refresh();
}

}  // namespace pellwick
