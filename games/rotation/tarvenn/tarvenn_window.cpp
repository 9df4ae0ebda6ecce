/*
 * Draws the two rings and passes clicks on them to TarvennGame. slotPos is the one source of ball
 * positions: redraw places the pictures with it and SlotAt searches it for the ball under a click.
 * "Continue", clicks and new games reach the game through play, while a change of mixing level
 * only stores a number for the next mix. The base window supplies the board picture and the
 * "Continue" button, which redraw shows or hides to match the game.
 */
#include "games/rotation/tarvenn/tarvenn_window.h"

#include <QMenu>
#include <QPainter>

#include <array>

#include "shell/art/art.h"
#include "shell/art/art_ring_balls.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"

namespace tarvenn {
namespace {

// Where each slot's ball lies on the rings' design, which the window shows at 0.7.
constexpr std::array<QPoint, kSlots> kDesignPoint{{
    {75, 124}, {54, 124}, {35, 116}, {19, 103}, {8, 85}, {5, 65}, {8, 44}, {19, 26}, {35, 13},
    {54, 5}, {75, 5}, {95, 13}, {110, 26}, {121, 44}, {125, 65}, {121, 85}, {110, 103},
    {79, 26}, {68, 44}, {65, 65}, {68, 85}, {79, 103}, {95, 116},
    {114, 124}, {135, 124}, {155, 116}, {170, 103}, {181, 85}, {185, 65}, {181, 44}, {170, 26}, {155, 13},
    {135, 5}, {114, 5}}};

constexpr const char* kHelpText =
    "Rotate the balls in 2 rings to the starting position before you press 'Continue'. Left click rotates to the "
    "left, right click to the right.";

}  // namespace

frmTarvenn::frmTarvenn(QWidget* parent) : ContinueWindow(parent, kSize, QRect(54, 56, 88, 25)) {
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int slot = SlotAt(QPointF(x, y));
            // A click beside the balls stops here and never becomes a command.
            if (slot < 0) return;
            play([this, slot, button] { return game_.click(slot, rotation::ButtonCode(button)); });
          });
  addNewGame([this] { return game_.newGame(); });
  QMenu* options = addOptions([this] { return game_.continueShown(); });
  shell::GameMenu& menu = gameMenu();
  std::vector<shell::GameMenu::ChoiceItem> levels;
  for (int level = 1; level <= kLevels; ++level)
    levels.push_back({level, level == 1 ? QStringLiteral("Level 1 (mixing)") : QStringLiteral("Level %1").arg(level),
                      QStringLiteral("opm%1").arg(level - 1)});
  // The choice calls the game directly, without play, because nothing on the board changes until
  // the next mix. The kLevels passed last equals the level TarvennGame starts with; keep the two
  // equal.
  menu.choice(menu.submenu(QStringLiteral("sky1234"), QStringLiteral("Skill"), options), levels,
              [this](int level) { game_.chooseLevel(level); }, {}, kLevels);
}

// Slot 0 lies at design point (75, 124), which gives about (0.7 x 75 + 23, 0.7 x 124 + 20) =
// (75.5, 106.8). Only the positions are scaled; the slot must be 0 to 33, since the index isn't
// checked.
QPointF frmTarvenn::slotPos(int slot) {
  const QPoint design = kDesignPoint[static_cast<std::size_t>(slot)];
  return {0.7f * design.x() + 23, 0.7f * design.y() + 20};
}

// A ball counts as its whole 16-pixel square. Neighbouring squares can overlap, and then the lower
// slot number wins: slot 1 covers x from about 60.8 to 76.8 and slot 0 begins at 75.5, so a click
// at x = 76 on that row belongs to slot 0.
int frmTarvenn::SlotAt(QPointF at) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const QPointF corner = slotPos(slot);
    if (corner.x() <= at.x() && at.x() < corner.x() + kBallSize && corner.y() <= at.y() &&
        at.y() <= corner.y() + kBallSize)
      return slot;
  }
  return -1;
}

void frmTarvenn::formLoad() {
  if (SkipGameLoad()) return;
  paintGradientBack();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // Loading ends on the unmixed start position with "Continue" showing; the mix waits for that
  // button.
  play([this] { return game_.newGame(); });
}

void frmTarvenn::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int slot = 0; slot < kSlots; ++slot) {
      const QPointF at = slotPos(slot);
      const int ball = game_.ballColor()[static_cast<std::size_t>(slot)];
      // The position is cut to whole pixels, so a picture can lie up to a pixel left of and above
      // the square SlotAt tests. The ball code picks the picture.
      p.drawImage(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())), shell::ArtPicture(shell::RingBallName(ball)));
    }
  });
  picBoard_->refresh();
  // Every redraw sets the button from the game's flag, so no command has to show or hide it
  // itself.
  showContinue(game_.continueShown());
}

}  // namespace tarvenn
