/*
 * Shows the Thrannel row with its arrows, move counter and colour legend, and passes pointer and
 * menu input to ThrannelGame. Moving the pointer changes the shown arrows directly, while clicks
 * and menu commands that change the row go through play. ReplaySolution runs its own loop of
 * waiting, stepping and redrawing until the game says the replay is over. Each redraw builds the
 * whole board from the game's state.
 */
#include "games/rotation/thrannel/thrannel_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "games/rotation/common/flipped_gradient_view.h"
#include "games/rotation/thrannel/thrannel_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/hunt_window.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

namespace thrannel {
namespace {

constexpr int kReplayPauseMs = 2000;
constexpr int kBallSide = 39;
constexpr int kLegendBallSide = 24;

// The tops of the green, yellow and red balls in the pieces strip.
constexpr int kGreenTop = 1, kYellowTop = 40, kRedTop = 80;

constexpr const char* kHelpText =
    "Group the colors according to the legend showing the order. Optimal moves are shown, too. You can move 2 of the "
    "adjacent colors touching by clicking on the arrows below pointing to them. Colors move only to the empty fields. "
    "Arrows will be shown with mouse over below moveable colors.";

// Colour 1 is red; with two colours 2 is yellow, with three 2 is green and 3 yellow.
QImage Ball(int colour, int colours) {
  // The yellow ball is colour 2 in a game of two colours and colour 3 in a game of three, so the
  // colour number alone doesn't fix the picture.
  const int top = colour == 1 ? kRedTop : (colours == 3 && colour == 2 ? kGreenTop : kYellowTop);
  return shell::ArtPicture("main/PicPieces").copy(0, top, kBallSide, kBallSide);
}

}  // namespace

frmThrannel::frmThrannel(QWidget* parent) : ReplayWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), kBoardPlace);
  // Without tracking, Qt reports moves only while a button is held, and the arrows would not
  // follow a bare pointer.
  picBoard_->setMouseTracking(true);
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            const int arrow = ArrowAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            // Off the arrows nothing is changed, so the last arrow stays visible. While a command
            // runs the pointer must not alter the game either.
            if (arrow < 0 || commandRunning()) return;
            game_.pointAt(arrow);
            redraw();
          });
  hunt::ConnectCellClicks(picBoard_, &frmThrannel::ArrowAt,
                          [this](int arrow) { play([this, arrow] { return game_.clickArrow(arrow); }); });
  shell::TextLabel(picBoard_, QStringLiteral("lblZeroOrder"), QStringLiteral("Color order:"), QRect(8, 110, 78, 16), 8,
                   false);
  shell::TextLabel(picBoard_, QStringLiteral("lblZeroMoves"), QStringLiteral("Moves:"), QRect(8, 134, 56, 16), 8,
                   false);
  // The counter's label is kept in a member because DrawRow rewrites it; the two captions before
  // it never change.
  lblMoves_ = shell::TextLabel(picBoard_, QStringLiteral("lblMoves"), QStringLiteral("n/a"), QRect(64, 134, 80, 16), 8);
  buildMenu();
}

int frmThrannel::ArrowAt(QPoint at) {
  for (int arrow = 0; arrow < kPairCount; ++arrow)
    if (ArrowPlace(arrow).contains(at)) return arrow;
  return -1;
}

void frmThrannel::buildMenu() {
  QMenu* options = buildReplayMenu({[this] { return game_.newGame(); }, [this] { return game_.retry(); },
                                    QStringLiteral("shoso"), [this] { ReplaySolution(); }});
  shell::GameMenu& menu = gameMenu();
  QMenu* colours = menu.submenu(QStringLiteral("mnuColors"), QStringLiteral("Number of colors"), options);
  // The 2 passed last equals the colour count ThrannelGame starts with. Picking a count also draws
  // a new row.
  menu.choice(colours, {{2, QStringLiteral("2"), QStringLiteral("sw0")}, {3, QStringLiteral("3"), QStringLiteral("sw1")}},
              [this](int count) { play([this, count] { return game_.setColorCount(count); }); }, {}, 2)
      .follow([this] { return game_.colorCount(); });
}

void frmThrannel::formLoad() {
  if (SkipGameLoad()) return;
  picBoard_->setPicture(rotation::FlippedBlueGradient(kBoardPlace.size()));
  shell::gHelpText = QString::fromLatin1(kHelpText);
  play([this] { return game_.newGame(); });
}

void frmThrannel::ReplaySolution() {
  game_.beginReplay();
  // beginReplay throws away the effects of NewRow, so the caption is cleared here.
  playEffects({shell::CaptionEffect("")});
  redraw();
  while (!isRetired() && game_.replaying()) {
    shell::WaitMs(kReplayPauseMs);
    // Asked again after the pause, since the window may have been retired during it and must then
    // not be stepped or redrawn.
    if (isRetired()) break;
    game_.replayStep();
    redraw();
  }
}

void frmThrannel::redraw() {
  picBoard_->clear();
  DrawRow();
  drawLegend();
  picBoard_->refresh();
}

void frmThrannel::DrawRow() {
  // Moves made, then the shortest possible: 0/4 at the start of a row solved in four. The second
  // number is 0 when the search found no solution.
  lblMoves_->setText(QStringLiteral("%1/%2").arg(game_.moveCount()).arg(game_.bestDepth()));
  const QImage& felt = shell::ArtPicture("main/disko/2");
  picBoard_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int field = 0; field < kFieldCount; ++field) {
      const QRect box = FieldBox(field);
      p.fillRect(box, Qt::black);
      // Shrinking the box by one pixel on each side leaves the black fill visible as a thin frame.
      const QRect inner = box.adjusted(1, 1, -1, -1);
      const int colour = game_.fieldColor()[std::size_t(field)];
      // Felt goes into every field, so an empty one shows it; a ball is then drawn over it at its
      // full 39 pixels.
      p.drawImage(inner.topLeft(), felt, QRect(QPoint(0, 0), inner.size()));
      if (colour != 0) p.drawImage(inner.topLeft(), Ball(colour, game_.colorCount()));
    }
    for (int arrow = 0; arrow < kPairCount; ++arrow)
      if (game_.arrowShown(arrow)) p.drawImage(ArrowPlace(arrow).topLeft(), PairArrows());
  });
}

void frmThrannel::drawLegend() {
  picBoard_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int colour = 1; colour <= game_.colorCount(); ++colour) {
      // The boxes start at x = 88, 120 and 152, in the order the colours must stand in the row.
      const QRect box(88 + 32 * (colour - 1), 104, 26, 26);
      p.fillRect(box, QColor(20, 52, 74));
      // The inner square is 26 - 2 = 24 pixels, so drawing into a rectangle scales the 39-pixel
      // ball down to fit.
      p.drawImage(box.adjusted(1, 1, -1, -1), Ball(colour, game_.colorCount()));
    }
  });
}

}  // namespace thrannel
