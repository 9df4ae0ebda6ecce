/*
 * Shows a board of picture cells with a score panel and three turn buttons, and animates the whole
 * board turning. The owner registers its handlers with onCellPress() and onTurn(), then passes
 * pictures and score to drawBoard(), which repaints every cell. For a turn, playOwnEffect() copies
 * the pictures from the board as last drawn and spins them on rotirka_, a second surface of the
 * same size that otherwise stays hidden.
 */
#include "games/tiles/common/turning_board_window.h"

#include "games/tiles/common/paid_helpers_view.h"
#include "games/tiles/common/porthole_board_view.h"
#include "shell/art/picture_surface.h"
#include "shell/art/rotated_drawing.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QPainter>

namespace tiles {
namespace {

constexpr QRect kBoardPlace(0, 0, 344, 342);
constexpr int kPanelY = 342;
constexpr QRect kLova(0, kPanelY, 150, 34);
constexpr QRect kSave(152, kPanelY + 5, 67, 24);
constexpr QSize kSnapshotSize(341, 341);
constexpr int kTurnCentre = 171;

const GreyCells kGrid{QPoint(1, 1)};

struct TurnPicture {
  const char* name;
  const char* art;
  const char* tip;
  drop::Turn turn;
};
// Left to right.
constexpr TurnPicture kTurnPictures[] = {
    {"picRotate180", "tandry/picRotate180", "Rotate 180 degrees", drop::Turn::Half},
    {"picRotLeft", "tandry/picRotLeft", "Rotate left", drop::Turn::Left},
    {"picRotRight", "tandry/picRotRight", "Rotate right", drop::Turn::Right}};
// The buttons start at x = 221, 261 and 301, each 40 wide, so they touch without overlapping.
constexpr int kFirstTurnX = 221, kTurnPitch = 40;

}  // namespace

QRect TurningBoardWindow::CellPicture(int cell) { return kGrid.pictureRect(cell); }

TurningBoardWindow::TurningBoardWindow(QWidget* parent, const char* owner) : BestScoreWindow(parent, kSize, owner) {
  picBoard_ = shell::PictureBox(podloga(), QStringLiteral("picBoard"), kBoardPlace);
  picBoard_->setPicture(kGrid.background(kBoardPlace.size()));
  picBoard_->clear();
  rotirka_ = shell::PictureBox(podloga(), QStringLiteral("rotirka"), kBoardPlace);
  shell::PaintHolePic(*rotirka_);
  rotirka_->hide();
  lova_ = BuildScorePanel(podloga(), kLova);
  buildSaveButton(lova_.hiscore, kSave);
  buildTurnPictures();
}

TurningBoardWindow::~TurningBoardWindow() = default;

void TurningBoardWindow::buildTurnPictures() {
  for (int k = 0; k < 3; ++k) {
    const TurnPicture& t = kTurnPictures[k];
    auto* box = ArtButton(podloga(), t.name, QString::fromLatin1(t.art), t.tip,
                          QRect(kFirstTurnX + kTurnPitch * k, kPanelY, 40, 32));
    connect(box, &shell::PictureSurface::mouseDown, this, [this, turn = t.turn] {
      // turned_ is looked up at each press, so a handler may be set after the buttons are built or
      // replaced later. Until one is set, a press does nothing.
      if (turned_) turned_(turn);
    });
  }
}

// Each call adds a connection and leaves earlier ones in place, so a second handler would run as
// well as the first. The handler gets the button too and must tell left from right itself.
void TurningBoardWindow::onCellPress(std::function<void(int, Qt::MouseButton)> pressed) {
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [pressed = std::move(pressed)](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int cell = kGrid.cellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            if (cell >= 0) pressed(cell, button);
          });
}

void TurningBoardWindow::onTurn(std::function<void(drop::Turn)> turned) { turned_ = std::move(turned); }

void TurningBoardWindow::drawBoard(const std::function<QImage(int)>& picture, int score) {
  // The board is wiped and all 100 cells are drawn again, so picture must answer for every index
  // from 0 to 99.
  picBoard_->clear();
  picBoard_->paintWith([&picture](QPainter& p) {
    for (int cell = 0; cell < 100; ++cell) kGrid.draw(p, cell, picture(cell));
  });
  picBoard_->refresh();
  lova_.score->setText(QString::number(score));
}

void TurningBoardWindow::playOwnEffect(const shell::Effect& effect) {
  // The pictures alone turn, on magenta, which leaves the hole texture showing between them.
  QImage snapshot(kSnapshotSize, shell::kSurfaceFormat);
  snapshot.fill(QColor(255, 0, 255));
  {
    QPainter p(&snapshot);
    for (int cell = 0; cell < 100; ++cell) {
      const QRect place = CellPicture(cell);
      // Each picture keeps its board position in the snapshot. The pixels come from picBoard_, so
      // the board must still show the state before the turn when this runs.
      p.drawImage(place.topLeft(), picBoard_->image(), place);
    }
  }
  rotirka_->raise();
  // effect.value is cast unchecked, so whoever creates the effect must store a BoardTurn value in
  // it.
  shell::AnimateBoardTurn(*rotirka_, snapshot, static_cast<shell::BoardTurn>(effect.value), kTurnCentre);
  // The window may be closed while the animation runs; it is then left as it stands. Otherwise,
  // hiding rotirka_ uncovers the board beneath.
  if (isRetired()) return;
  rotirka_->hide();
}

}  // namespace tiles
