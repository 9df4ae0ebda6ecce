/*
 * Connects the mouse and the menu to a TangramGame and paints its state. Presses, drags, releases
 * and level commands go to the base window's run as callbacks that return the game's effects, so
 * the handlers draw nothing themselves. redraw repaints the pieces each time but the target only
 * when the level has changed. A frame passes from the felt in picBoard_ through picBuf1_ to the
 * visible picBuf2_, so formLoad tiles the felt before it loads the first level.
 */
#include "games/logic/tangram/tangram_window.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <numeric>

#include "games/logic/tangram/tangram_art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace tangram {
namespace {

constexpr const char* kHelpText =
    "Put all the 4 pieces together to form the specific shape according to the level. You can move, flip (right "
    "click) or rotate a piece with a mouse. Target shape is displayed in upper right corner.";

const QColor kNormal(255, 255, 0), kMirrored(220, 255, 0), kSelected(255, 220, 0);
const QColor kEdge(110, 84, 0), kShadow(0, 0, 0, 70), kFrame(40, 60, 30);

Point Pixel(double x, double y) { return {int(x), int(y)}; }
// Whatever is not the right button counts as left, so the press and release handlers drop other
// buttons before they call this.
Button ButtonOf(Qt::MouseButton button) { return button == Qt::RightButton ? Button::Right : Button::Left; }

}  // namespace

frmTangram::frmTangram(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  const QRect area(0, 0, kPlayWidth, kPlayHeight);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), area);
  picBoard_->hide();
  picBoard_->setScaleMode(shell::ScaleMode::Twips);  // its felt is tiled in 300-twip cells
  picBoard_->setBackColor(QColor(0, 100, 0));
  picBuf1_ = shell::PictureBox(this, QStringLiteral("picBuf1"), area);
  picBuf1_->hide();
  picBuf2_ = shell::PictureBox(this, QStringLiteral("picBuf2"), area);
  picObjective_ = shell::PictureBox(this, QStringLiteral("picObjective"), kObjective);
  picObjective_->setToolTip(QStringLiteral("Target"));

  connect(picBuf2_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton && button != Qt::RightButton) return;
            run([this, button, x, y] { return game_.press(ButtonOf(button), Pixel(x, y)); });
          });
  connect(picBuf2_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y) {
            // Moves reach the game only while the left button is down and held() is true, so a
            // drag with the right button alone does nothing.
            if (!(buttons & Qt::LeftButton) || !game_.held()) return;
            run([this, shift, x, y] {
              game_.move(Pixel(x, y), shift & Qt::ShiftModifier);
              return shell::Effects{};
            });
          });
  connect(picBuf2_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button != Qt::LeftButton && button != Qt::RightButton) return;
            run([this, button, x, y] { return game_.release(ButtonOf(button), Pixel(x, y)); });
          });
  buildMenu();
}

void frmTangram::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  std::vector<shell::GameMenu::LevelGroup> groups;
  // Only whole tens get a group: with a kLevelCount that is not a multiple of 10, the last levels
  // would be left out of this menu.
  for (int g = 0; g < kLevelCount / 10; ++g) {
    shell::GameMenu::LevelGroup tens{QStringLiteral("Levels %1-%2").arg(10 * g + 1).arg(10 * g + 10),
                                     QStringLiteral("mnuLevels%1").arg(g + 1), {}};
    // Captions count from 1 but the value handed to loadLevel counts from 0: g = 1, i = 0 gives
    // the caption Level 11, the name lev20 and the value 10.
    for (int i = 0; i < 10; ++i)
      tens.items.push_back({QStringLiteral("Level %1").arg(10 * g + i + 1), QStringLiteral("lev%1%2").arg(g + 1).arg(i),
                            10 * g + i});
    groups.push_back(tens);
  }
  // The inner callback copies level, because a reference to the handler's parameter would dangle
  // if the command ran after the handler had returned.
  menu.levelMenu(QStringLiteral("mnuGoTo"), groups,
                 [this](int level) { LoadLevel([this, level] { return game_.loadLevel(level); }); });
  menu.standard(shell::GameMenu::Standard::TryNextLevel, [this] { LoadLevel([this] { return game_.nextLevel(); }); },
                QStringLiteral("mnuNext"));
  menu.standard(shell::GameMenu::Standard::TryRandomLevel,
                [this] { LoadLevel([this] { return game_.randomLevel(); }); }, QStringLiteral("trl"));
}

void frmTangram::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  shell::TileDiscPic(*picBoard_, 25, 20, true);
  LoadLevel([this] { return game_.load(); });
}

// A level command while the solved sound plays waits its turn with the beep.
void frmTangram::LoadLevel(const std::function<shell::Effects()>& command) {
  run(command, {.beepWhenRefused = true});
}

void frmTangram::redraw() {
  // shownLevel_ starts at -1, which no level equals, so the first redraw paints the target even
  // for level 0.
  if (shownLevel_ != game_.level()) ShowObjective();
  DrawTangram();
}

void frmTangram::ShowObjective() {
  shownLevel_ = game_.level();
  const QImage target = TargetPicture(shownLevel_);
  picObjective_->paintWith([&](QPainter& p) {
    // The fill covers the whole 62 x 62 box; a picture of kCellSize, 60, drawn at (1, 1) leaves
    // one pixel of it showing as a frame on each side.
    p.fillRect(QRect(0, 0, kObjective.width(), kObjective.height()), kFrame);
    p.drawImage(QPoint(1, 1), target);
  });
  picObjective_->refresh();
}

void frmTangram::DrawTangram() {
  // Copying the whole felt also wipes the pieces of the previous frame.
  picBuf1_->blit(QPoint(0, 0), picBoard_->image());
  const Outlines& outlines = game_.outlines();
  // The selected piece, the one in the player's hand, lies over the others.
  std::array<int, kPieceCount> order{};
  std::iota(order.begin(), order.end(), 0);
  // Moves the selected index to the end and keeps the others in order: with piece 1 selected, 0 1
  // 2 3 becomes 0 2 3 1. With -1 the order must stay as it is, since the iterators would start
  // before the array.
  if (game_.selected() >= 0) std::rotate(order.begin() + game_.selected(), order.begin() + game_.selected() + 1, order.end());
  picBuf1_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    for (int i : order) {
      QPolygonF polygon;
      // The half moves each vertex from the corner of its pixel to the middle, which matters with
      // antialiasing on.
      for (Point v : outlines[i]) polygon << QPointF(v.x + 0.5, v.y + 0.5);
      const Piece& piece = game_.pieces()[i];
      // Being selected wins over being mirrored, so a flipped piece shows its own colour only when
      // it is not selected.
      const QColor brush = i == game_.selected() ? kSelected : piece.mirror < 0 ? kMirrored : kNormal;
      // A soft shadow down and to the right, as under a light from the upper left.
      p.setPen(Qt::NoPen);
      p.setBrush(kShadow);
      // translated returns a moved copy, so the piece itself is drawn in place below. Shadow and
      // piece are drawn together in one pass, which lets a shadow fall on the pieces drawn
      // earlier.
      p.drawPolygon(polygon.translated(2.5, 3), Qt::WindingFill);
      p.setPen(QPen(kEdge, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(brush);
      p.drawPolygon(polygon, Qt::WindingFill);
    }
  });
  picBuf2_->blit(QPoint(0, 0), picBuf1_->image());
  picBuf2_->refresh();
}

}  // namespace tangram
