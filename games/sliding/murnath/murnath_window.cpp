/*
 * Connects the board's mouse signals and the level menus to game_ and paints the resulting
 * position. Presses, drags and menu commands pass through play to the base window's run, while a
 * release goes straight to game_. Level sizes differ, so redraw first lets PlaceBoard fit the
 * surface and only then calls DrawBlobs, which takes its dimensions from that surface. Everything
 * is painted anew from game_ each time; the window stores nothing about the blobs.
 */
#include "games/sliding/murnath/murnath_window.h"

#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_blobs.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace murnath {
namespace {

constexpr QColor kBoardGreen(0, 128, 0);
constexpr QColor kExitRed(255, 0, 0);
constexpr int kExitLength = 46;  // pixels along each edge from the corner
constexpr int kExitWidth = 3;
// Indexed by shape, these lead from a blob's centre back to the top-left pixel of its picture. A
// tall blob at (5, 10) has its centre at pixel (75, 150), so its picture starts at (48, 62).
constexpr int picOffsetX[3] = {42, 27, 88};
constexpr int picOffsetY[3] = {42, 88, 27};

constexpr const char* kHelpText =
    "Find the way for your white master blob to destination by dragging with a clear path. "
    "Destination is at the bottom left corner, marked with red lines. You can also move the blue blobs. "
    "Every single blob has the one of the 3 shapes: normal, horizontal or vertical. You can change a blob shape by "
    "right click, if there is enough space around it.";

// The picture of a blob: the master's white ones, the others' cyan ones.
int BlobPicture(int blob, int shape) { return blob == 0 ? shape : shape + 3; }

// Buttons other than left and right become Other, which mouseDown ignores without touching the
// selection or the drag.
MurnathGame::Button ButtonOf(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MurnathGame::Button::Left;
  if (button == Qt::RightButton) return MurnathGame::Button::Right;
  return MurnathGame::Button::Other;
}

}  // namespace

frmMurnath::frmMurnath(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  auto* back = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  back->stretch(QRect(QPoint(0, 0), kSize), shell::ArtPicture(QStringLiteral("main/picGrad4Sides")));
  back->keepAsPicture();
  // A hidden placeholder of one pixel: the real size is known only once a level is set up, and
  // DrawBlobs shows the board after its first painting.
  picBoard_ = shell::PictureBox(back, QStringLiteral("picBoard"), QRect(0, 0, 1, 1));
  picBoard_->hide();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            play([this, button, x, y] {
              return game_.mouseDown(ButtonOf(button), static_cast<float>(x), static_cast<float>(y));
            });
          });
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double y) {
            // Moves that arrive while the solved sound plays are dropped without a beep.
            if (commandRunning()) return;
            // The comparison is exact, so a move with a second button held as well does not drag.
            play([this, buttons, x, y] {
              return game_.mouseMove(buttons == Qt::LeftButton, static_cast<float>(x), static_cast<float>(y));
            });
          });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double, double) {
            // Called directly rather than through play, so a drag ends even while a command is
            // still running and would refuse new ones.
            game_.mouseUp();
            DrawBlobs();  // the blob let go loses its mark
          });
  buildMenu();
}

void frmMurnath::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  const struct {
    const char* caption;
    const char* name;
    const char* items;
  } groups[] = {{"Levels 1-5, small size", "deedd", "lv"},
                {"Levels 6-10, medium size", "eeeer", "lv2"},
                {"Levels 11-15, big size", "rfrfrf", "lv3"}};
  std::vector<shell::GameMenu::LevelGroup> levels;
  // Captions count from 1 but names and values from 0. For the second group, levels 5 to 9 read
  // "Level 6" to "Level 10" and are named lv25 to lv29; the value is what GoToLevel receives.
  for (int g = 0; g < 3; ++g) {
    shell::GameMenu::LevelGroup group{QString::fromLatin1(groups[g].caption), QString::fromLatin1(groups[g].name), {}};
    for (int level = 5 * g; level < 5 * g + 5; ++level)
      group.items.push_back({QStringLiteral("Level %1").arg(level + 1),
                             QStringLiteral("%1%2").arg(QString::fromLatin1(groups[g].items)).arg(level), level});
    levels.push_back(group);
  }
  menu.levelMenu(QStringLiteral("deed"), levels,
                 [this](int level) { play([this, level] { return game_.GoToLevel(level); }); });
  menu.standard(shell::GameMenu::Standard::TryNextLevel, [this] { play([this] { return game_.nextLevel(); }); },
                QStringLiteral("mnuLoadLevel"));
  menu.standard(shell::GameMenu::Standard::TryRandomLevel, [this] { play([this] { return game_.randomLevel(); }); },
                QStringLiteral("tlr"));
  menu.standard(shell::GameMenu::Standard::RetrySameLevel, [this] { play([this] { return game_.retry(); }); },
                QStringLiteral("tts"));
}

void frmMurnath::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // The window opens on a random level, and the same call sets up the board size that redraw
  // depends on.
  play([this] { return game_.randomLevel(); });
}

// While the solved sound plays, presses and level commands are refused with the beep.
void frmMurnath::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmMurnath::redraw() {
  PlaceBoard();
  DrawBlobs();
}

void frmMurnath::PlaceBoard() {
  // The extra pixel makes room for the border line on the far side. A board of 26 by 19 units
  // becomes 391 by 286 pixels and is placed at (46, 46); one of 32 by 25 becomes 481 by 376 and is
  // placed at (1, 1).
  const QSize pixels(kUnit * game_.boardW() + 1, kUnit * game_.boardH() + 1);
  const QRect place(QPoint((kSize.width() - (pixels.width() - 1)) / 2, (kSize.height() - (pixels.height() - 1)) / 2),
                    pixels);
  // Geometry and surface size change together, and only when the level's board differs from the
  // last one, so an ordinary move does not resize the surface.
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(pixels);
  }
}

void frmMurnath::DrawBlobs() {
  const int w = picBoard_->pixelWidth(), h = picBoard_->pixelHeight();
  // Shared by the pictures and the selection outline, so that the ring always sits on its blob.
  const auto corner = [&](int i) {
    const Blob& b = game_.blob(i);
    return QPoint(kUnit * b.x - picOffsetX[b.shape], kUnit * b.y - picOffsetY[b.shape]);
  };
  picBoard_->paintWith([&](QPainter& p) {
    p.fillRect(0, 0, w, h, kBoardGreen);
    p.setPen(Qt::black);
    // drawRect with a one-pixel pen reaches one pixel beyond the given width and height, hence the
    // minus 1 to keep the border on the surface.
    p.drawRect(0, 0, w - 1, h - 1);
    // Index order, the master first; each picture's own edge blends it into the board.
    for (int i = 0; i < game_.blobCount(); ++i)
      p.drawImage(corner(i), shell::ArtPicture(shell::BlobPictureName(BlobPicture(i, game_.blob(i).shape))));
    // The outline follows all the pictures so that no neighbouring blob paints over it.
    if (const int held = HeldBlob(); held >= 0)
      shell::DrawSelectionOutline(p, shell::BlobOutline(game_.blob(held).shape).translated(corner(held)));
    // The exit's red corner goes over everything, so that a blob beside it never hides it.
    p.fillRect(0, h - kExitLength, kExitWidth, kExitLength, kExitRed);
    p.fillRect(0, h - kExitWidth, kExitLength, kExitWidth, kExitRed);
  });
  picBoard_->refresh();
  if (picBoard_->isHidden()) picBoard_->show();
}

int frmMurnath::HeldBlob() const {
  // A blob keeps its selection after release, so the drag flag decides whether it is marked. The
  // solved test removes the ring at once when the winning step is made with the button still down.
  return game_.dragging() && !game_.solved() ? game_.selBlob() : -1;
}

}  // namespace murnath
