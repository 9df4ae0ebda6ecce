/*
 * Draws the Silbrak grid once into a background picture and paints the discs over it from the
 * game's state. The lines come from the same link table as the rules, so the picture can't show a
 * link the white piece lacks. Box corners in kPointAt serve the background, the discs and
 * shownPlace() alike, which keeps them lined up.
 */
#include "games/board/silbrak/silbrak_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

namespace silbrak {
namespace {

using hunt::OptionGroup;

const hunt::HuntDesign kDesign{
    frmSilbrak::kSize,
    OptionGroup{"deded", "Your piece(s)", "yp", {"White piece", "Black pieces"}, 1},
    false,
    OptionGroup{"ededf",
                "Your opponent",
                "bp",
                {"Human", "Computer - Level 1", "Computer - Level 2", "Computer - Level 3", "Computer - Level 4"},
                2},
    OptionGroup{"wdwdwd", "Who goes first", "wgf", {"You", "Opponent", "Random"}, 2},
    QRect(108, 77, 88, 24),
    kHelpText,
};

// The top-left corners of the points' 34 x 34 boxes.
constexpr QPoint kPointAt[kPoints] = {{8, 72},   {72, 8},   {72, 72},  {72, 136}, {136, 8}, {136, 72},
                                      {136, 136}, {200, 8}, {200, 72}, {200, 136}, {264, 72}};
constexpr int kBox = 34;

QImage BoardPicture() {
  QImage board(frmSilbrak::kSize, shell::kSurfaceFormat);
  QPainter p(&board);
  p.drawImage(QPoint(0, 0), shell::ArtPicture(QStringLiteral("main/picGrad4Sides")));
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(kBox / 2.0, kBox / 2.0);
  for (int from = 0; from < kPoints; ++from)
    for (int to : Links(0, from)) {
      // White's table lists each link from both ends; skipping the lower-numbered end draws each
      // of the 22 lines once.
      if (to < from) continue;
      const QPointF a = QPointF(kPointAt[from]) + centre, b = QPointF(kPointAt[to]) + centre;
      // The wider pale line goes down first, shifted up and left, so that it shows as a light edge
      // beside the dark one.
      p.setPen(QPen(QColor(255, 255, 255, 110), 4.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a + QPointF(-0.8, -0.8), b + QPointF(-0.8, -0.8));
      p.setPen(QPen(QColor(70, 44, 20), 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(a, b);
    }
  for (const QPoint at : kPointAt) {
    p.setPen(QPen(QColor(70, 44, 20), 1));
    p.setBrush(QColor(70, 44, 20));
    // The half-pixel shift centres the 1-pixel outline on whole pixels, and 33 plus the pen's
    // width fills the 34-pixel box.
    p.drawRoundedRect(QRectF(at.x() + 0.5, at.y() + 0.5, kBox - 1, kBox - 1), 3, 3);
  }
  return board;
}

}  // namespace

// The game handed to the base class must be a SilbrakGame, because game() casts it back without a
// check.
frmSilbrak::frmSilbrak(QWidget* parent) : HuntWindow(parent, std::make_unique<SilbrakGame>(), kDesign) {
  picBoard()->setPicture(BoardPicture());
  picBoard()->clear();
}

QRect frmSilbrak::shownPlace(int point) const { return {kPointAt[point], QSize(kBox, kBox)}; }

void frmSilbrak::paintBoard() {
  const SilbrakGame& g = game();
  for (int point = 0; point < kPoints; ++point) {
    const int code = g.board().points[point];
    // A negative code is an empty point, painted as a felt disc, so a piece that has left is
    // covered over.
    paintDisc(kPointAt[point] + QPoint(1, 1), code < 0 ? hunt::kFeltDisc : code, g.selected() == point);
  }
}

}  // namespace silbrak
