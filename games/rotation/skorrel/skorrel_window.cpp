/*
 * Shows the Skorrel board and turns drags and menu picks into calls on SkorrelGame. BoxAt turns a
 * pixel into a box number, pressPeg asks the game whether that peg can jump, and the drop hands
 * the box under the pointer to the game, which decides whether a jump happens. Drags go through
 * play and level commands through startLevel, and both end in run. redraw takes the board and the
 * marks from the game, so the window keeps no copy of the position.
 */
#include "games/rotation/skorrel/skorrel_window.h"

#include <QMenu>

#include "games/rotation/common/peg_box_view.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/cell_drag_view.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace skorrel {
namespace {

constexpr const char* kHelpText =
    "Remove, all but one, the black pieces. Drag, move and drop a piece with a mouse. Black piece can jump over "
    "another black piece removing it, horizontally or vertically. There are 40, always the different, levels.";

}  // namespace

frmSkorrel::frmSkorrel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picField_ = shell::PictureBox(this, QStringLiteral("picField"), QRect(QPoint(0, 0), kSize));
  // The drop passes on only the box it ends on, because the game itself remembers the dragged box
  // from startDrag.
  drag_ = new shell::CellDrag(
      picField_, [this](QPoint at) { return BoxAt(at); }, [this](int box) { return pressPeg(box); },
      [this](int, int to) { play([this, to] { return game_.drop(to); }); });
  buildMenu();
}

int frmSkorrel::BoxAt(QPoint pixel) const {
  // The miss value kBoxCount is 100, one past the last box, which drop treats as a drop off the
  // boxes. The margin is tested first because integer division rounds towards zero and would put
  // pixels 0 to 23 into column 1.
  if (pixel.x() < 24 || pixel.y() < 24) return kBoxCount;
  // Neighbouring boxes share their border line; it belongs to the box on its right or below.
  const int x = std::min((pixel.x() - 24) / kBoxPitch + 1, kGridSide), y = std::min((pixel.y() - 24) / kBoxPitch + 1, kGridSide);
  // Pixel 58 gives (58 - 24) / 34 + 1 = column 2, though column 1 reaches to 59. Pixel 364 would
  // give column 11, so the clamp returns it to column 10, whose box runs from 330 to 365; anything
  // farther out fails the corner test below.
  const int box = Box(x, y);
  const QPoint corner = BoxCorner(box);
  if (pixel.x() >= corner.x() + kBoxSide || pixel.y() >= corner.y() + kBoxSide ||
      !Shown(game_.board()[std::size_t(box)]))
    return kBoxCount;
  return box;
}

void frmSkorrel::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  std::vector<shell::GameMenu::LevelGroup> groups{{QString(), QString(), {}}};
  for (int k = 0; k < 4; ++k)
    groups.front().items.push_back({QStringLiteral("Level %1").arg(10 * k + 1), QStringLiteral("sp%1").arg(k), k});
  menu.levelMenu(QStringLiteral("nu"), groups, [this](int k) { startLevel([this, k] { return game_.goToLevel(k); }); });
  menu.standard(shell::GameMenu::Standard::TryNextLevel, [this] { startLevel([this] { return game_.nextLevel(); }); },
                QStringLiteral("btnNew"));
  menu.command(QStringLiteral("tas"), QStringLiteral("Retry the same level, the same positions"),
               QKeySequence(QStringLiteral("Ctrl+R")), [this] { startLevel([this] { return game_.retrySamePositions(); }); });
  menu.command(QStringLiteral("btnReset"), QStringLiteral("Retry the same level, the different positions"), {},
               [this] { startLevel([this] { return game_.retryDifferentPositions(); }); });
}

void frmSkorrel::formLoad() {
  if (SkipGameLoad()) return;
  shell::PaintHolePic(*picField_);
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // The game starts out at level number 30, so one level up opens the window on level 31.
  startLevel([this] { return game_.nextLevel(); });
}

// While a jump's or the level's sounds play, the level commands and drags are refused with
// the beep.
void frmSkorrel::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

// A level is made under the wait pointer.
void frmSkorrel::startLevel(const std::function<Effects()>& command) {
  run(command, {.beepWhenRefused = true, .waitPointer = true});
}

// When play refuses the command the lambda never runs, so dragging stays false. The lambda writes
// to a local by reference and therefore has to finish before play returns.
bool frmSkorrel::pressPeg(int box) {
  bool dragging = false;
  play([this, box, &dragging] {
    dragging = game_.startDrag(box);
    return Effects{};
  });
  return dragging;
}

void frmSkorrel::redraw() {
  picField_->clear();
  // Boxes are 36 wide but 34 apart, so neighbours overlap by two pixels. Ascending order lets the
  // right or lower box paint last, which matches the owner BoxAt gives those pixels.
  for (int box = 0; box < kBoxCount; ++box) {
    const int code = game_.board()[std::size_t(box)];
    if (!Shown(code)) continue;
    const rotation::PegDisc disc =
        code == kPeg ? rotation::kPegStone : (game_.isTarget(box) ? rotation::kPegHollow : rotation::kPegFelt);
    rotation::DrawPegBox(*picField_, BoxCorner(box), kBoxSide, disc);
  }
  picField_->refresh();
}

}  // namespace skorrel
