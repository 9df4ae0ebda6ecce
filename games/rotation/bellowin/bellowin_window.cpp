/*
 * Draws the board and the goal pattern into one picture, turns mouse presses into game commands,
 * and animates a turn between its two halves. A press is matched to a centre and goes through
 * play() to the game's turn(), whose own effect reaches playOwnEffect() and starts animateTurn().
 * That counts animationStep_ through the frames, lets finishTurn() move the colours, redraws and
 * plays the effects of the landing. redraw() reads animationStep_ and the pending turn to place
 * the ring in its cells or on its circle.
 */
#include "games/rotation/bellowin/bellowin_window.h"

#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "games/rotation/common/flipped_gradient_view.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace bellowin {
namespace {

constexpr QSize kMarker(41, 39);
constexpr int kAnimationSteps = 5;
constexpr int kAnimationStepMs = 10;
constexpr int kTurnRadius = 56;  // the marker's width and 15

constexpr std::array<QPoint, kCells> kBoardCorner{{{55, 6}, {104, 6}, {152, 6},
                                                   {30, 52}, {79, 52}, {128, 52}, {177, 52},
                                                   {6, 98}, {55, 98}, {104, 98}, {152, 98}, {200, 98},
                                                   {30, 144}, {79, 144}, {128, 144}, {177, 144},
                                                   {55, 190}, {104, 190}, {152, 190}}};
constexpr int kSmallRowTop[5] = {4, 26, 48, 70, 92};
constexpr int kSmallRowLeft[5] = {314, 302, 290, 302, 314};

// The left edge of each colour's tile in the strip, in tiles, for codes 1..9.
constexpr int kTileOfColour[10] = {-1, 0, 4, 3, 5, 6, 2, 1, 7, 8};

constexpr const char* kHelpText =
    "Rotate the groups of 6 pieces to the targeted positions shown  in upper right corner. Left click rotates the "
    "pieces to the left, right to the right. You can't rotate the pieces in the margins. After you press 'continue', "
    "the pieces will be mixed.";

// The nine scaled tiles are made once, on the first call, and kept. Entry 0 stays a null image;
// code indexes the array directly and must be 0 to 9.
const QImage& SmallPiece(int code) {
  static const std::array<QImage, 10> pieces = [] {
    std::array<QImage, 10> made;
    for (int k = 1; k <= 9; ++k)
      made[static_cast<std::size_t>(k)] = shell::ColourSquarePiece(kTileOfColour[k]).scaled(
          frmBellowin::kSmallPieceSize, frmBellowin::kSmallPieceSize, Qt::IgnoreAspectRatio,
          Qt::SmoothTransformation);
    return made;
  }();
  return pieces[static_cast<std::size_t>(code)];
}

int ButtonCode(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return kLeftButton;
  if (button == Qt::RightButton) return kRightButton;
  return 4;  // the middle button: it animates and moves nothing
}

}  // namespace

frmBellowin::frmBellowin(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  buffer_ = shell::PictureBox(this, QStringLiteral("Buffer"), QRect(QPoint(0, 0), kSize));
  connect(buffer_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int centre = FindCentre(QPoint(static_cast<int>(x), static_cast<int>(y)));
            // A press beside the centres ends here, before play(), so it gets no refusal beep.
            if (centre == 0) return;
            play([this, button, centre] { return game_.turn(ButtonCode(button), centre); });
          });
  buildMenu();
}

QPoint frmBellowin::Shape1(int cell) { return kBoardCorner[static_cast<std::size_t>(cell)]; }

// Turns the doubled columns of cellPlace into a count of pieces from the row's left end. Cell 5 is
// at column 6 of row 2, where the first column is 2, so it is two pieces along and lies at 302 +
// 23 * 2 = 348, 26.
QPoint frmBellowin::Shape2(int cell) {
  const Place place = cellPlace[static_cast<std::size_t>(cell)];
  // Each row's first piece sits in column 3, 2 or 1; its neighbours are two columns apart.
  const int first = place.row == 3 ? 1 : (place.row % 2 == 0 ? 2 : 3);
  const int row = place.row - 1;
  return {kSmallRowLeft[row] + 23 * ((place.column - first) / 2), kSmallRowTop[row]};
}

// Only the seven centres are tried, so a press on a margin piece yields 0. The left and right
// edges count as inside, the top and bottom ones do not: centre 4 at 79, 52 takes x 79 to 120 and
// y 53 to 90.
int frmBellowin::FindCentre(QPoint at) {
  for (int centre : kCentres) {
    const QPoint corner = Shape1(centre);
    if (corner.x() <= at.x() && at.x() <= corner.x() + kMarker.width() && corner.y() < at.y() &&
        at.y() < corner.y() + kMarker.height())
      return centre;
  }
  return 0;
}

int frmBellowin::TileOfColour(int code) { return kTileOfColour[code]; }

void frmBellowin::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.newGame(); }); },
                QStringLiteral("tts"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* skill = menu.submenu(QStringLiteral("sky1234"), QStringLiteral("Skill"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int level = 1; level <= kLevels; ++level)
    items.push_back({level, QStringLiteral("Level %1").arg(level), QStringLiteral("mie%1").arg(level - 1)});
  shell::GameMenu::Choice& levels = menu.choice(
      skill, items, [this](int level) { play([this, level] { return game_.chooseLevel(level); }); }, {},
      kDefaultLevel);
  levels.follow([this] { return game_.level(); });
  menu.enableWhen(options, [] { return true; });
}

void frmBellowin::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  buffer_->setPicture(rotation::FlippedBlueGradient(kSize));
  play([this] { return game_.chooseLevel(kDefaultLevel); });
}

// While a ring turns, its click sound plays or a command runs, the menu's commands and further
// clicks are refused with the beep.
void frmBellowin::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmBellowin::playOwnEffect(const shell::Effect& effect) {
  if (effect.value == kAnimateTurn) animateTurn();
}

// Each step is 10 degrees, so the fifth frame stands at 50 and the landed board supplies the last
// 10. The landing relies on runFrames returning only when the steps are done.
void frmBellowin::animateTurn() {
  animationStep_ = 0;
  runFrames(kAnimationStepMs, [this] { return animationStep_ < kAnimationSteps; },
            [this] {
              ++animationStep_;
              return Effects{};
            });
  // Back to 0 before the redraw, so that the ring is drawn in its cells again. The redraw precedes
  // playEffects so that the finished board shows before the win sound.
  animationStep_ = 0;
  const Effects landed = game_.finishTurn();
  redraw();
  playEffects(landed);
}

void frmBellowin::redraw() {
  buffer_->clear();
  drawPieces(animationStep_ > 0 && game_.turning());
  buffer_->refresh();
}

void frmBellowin::drawPieces(bool ringEmpty) {
  const Colours& board = game_.boardColor();
  const std::array<int, kRingSize>* ring = ringEmpty ? RingOf(game_.pending().centre) : nullptr;
  auto inRing = [ring](int cell) { return ring && std::find(ring->begin(), ring->end(), cell) != ring->end(); };
  buffer_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int cell = 0; cell < kCells; ++cell) {
      const std::int16_t code = board[static_cast<std::size_t>(cell)];
      if (code >= 1 && !inRing(cell)) p.drawImage(Shape1(cell), shell::ColourSquarePiece(kTileOfColour[code]));
      const std::int16_t goal = game_.goalColor()[static_cast<std::size_t>(cell)];
      if (goal >= 1) p.drawImage(Shape2(cell), SmallPiece(goal));
    }
    if (!ring) return;
    // The pieces at the right, lower right, lower left, left, upper left and upper right go
    // round the centre, 60 degrees apart.
    const double angle = (game_.pending().button == kLeftButton ? -10.0 : 10.0) * animationStep_;
    // Any button but the left one has a clockwise angle, so the middle button's pieces swing too,
    // then return to their cells when the landing moves nothing.
    const QPoint centre = Shape1(game_.pending().centre);
    for (int k = 0; k < kRingSize; ++k) {
      // Angle 0 points right while the ring's list starts at the upper left, so the right-hand
      // piece is position 2, and k = 4 wraps to position 0.
      const int position = (k + 2) % kRingSize;
      const std::int16_t code = board[static_cast<std::size_t>((*ring)[static_cast<std::size_t>(position)])];
      // With y growing downwards a rising angle runs clockwise, hence the left button's negative
      // angle. For centre 4 at 79, 52, on the third step of a left turn, the right-hand piece is
      // at -30 degrees: 48 across and 28 up, plus 1 each way, so it is drawn at 128, 25.
      const double a = (angle + 60.0 * k) * M_PI / 180.0;
      const QPoint at(centre.x() + static_cast<int>(std::lround(kTurnRadius * std::cos(a))) + 1,
                      centre.y() + static_cast<int>(std::lround(kTurnRadius * std::sin(a))) + 1);
      if (code >= 1) p.drawImage(at, shell::ColourSquarePiece(kTileOfColour[code]));
    }
  });
}

}  // namespace bellowin
