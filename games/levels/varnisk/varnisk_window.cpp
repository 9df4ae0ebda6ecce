/*
 * Hosts the game in a window: mouse positions are shifted into buffer pixels and handed to the
 * game, a timer runs one frame per tick, and the finished canvas is copied to the board picture.
 * The game reports back through the host calls for caption and sound. The constructor builds the
 * controls, but pictures, canvas, clock and first level come with formLoad, which starts the timer
 * last. Level commands only leave a request that the next frame carries out. The two help panels
 * lie over the board and are painted when they are opened.
 */
#include "games/levels/varnisk/varnisk_window.h"

#include <QLabel>
#include <QPainter>

#include <array>

#include "shell/art/picture_surface.h"
#include "shell/core/level_variant.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace varnisk {
namespace {

// Joined by a carriage return and line feed.
constexpr const char* kHelpLines[] = {
    "Spin the coins by the light using only mouse, left and right click, drag and drop. Beams can be many colors. The "
    "most basic colors are red, green, and blue. All other colors are made up from these basic colors. The colors are "
    "mixed together as:",
    "Cyan = Green + Blue",
    "Magenta = Red + Blue",
    "Yellow = Red + Green",
    "White = Red + Green + Blue",
    "You must hit the white coin with a single white beam to make it spin. If 2 beams come from different directions "
    "act as one beam they will be merged. ",
    "You also have additional help under the 'Game' submenu showing the objects. You can rotate some of these objects "
    "by left and right click.",
};

// One icon and its caption; the icon is a piece of the sprite sheet ("MN" the mine strip's
// first frame; "merge" a small drawn scene).
struct HelpEntry {
  // Used only to name the caption's label; the row on the panel follows from the entry's position
  // in its table.
  int index;  // of the caption and the icon
  // A piece code for the atlas, except "MN" and "merge", which showHelp must test for before any
  // lookup.
  const char* icon;
  const char* caption;
};

// Ten rows of 50 pixels from y = 10 end at 510. A longer table needs a check against the OK button
// at the bottom of the panel.
constexpr HelpEntry kHelp1[] = {
    {0, "MR_2", "Mirror. It reflects a light by 90 degrees. It has only one reflective site."},
    {1, "MD_1", "Double Mirror. Almost the same as a mirror except it is reflective from 2 sides."},
    {2, "MS_1",
     "Slit Double Mirror. Exactly the same as a double mirror except it has a hole through its middle so a beam can "
     "pass through it going across."},
    {3, "RF_1", "Refractor. It refracts a light by 45 degrees."},
    {4, "SP_1", "Splitter. It splits a beam into 2 distinct new beams firing off at 90 degree angles."},
    {5, "AS_1",
     "Angled Splitter / Merger. Similar to a splitter except that the split makes 2 new beams firing off at 45 degree "
     "angles. Unlike the splitter this piece allows you to merge the beams together."},
    {6, "OW_3", "One Way. It allows a beam to go through it in one direction."},
    {7, "PO_1:1", "Polarizer. Light can only pass through these in the direction of the slit. "},
    {8, "FT_5",
     "Filter. It fliters out all but certain colors. A yellow filter filters out blue allowing red and green (or "
     "yellow) to pass through it."},
    {9, "CO_1",
     "Coin. You must make all of these spin in order to solve the puzzle. The black coin only spins when no beam "
     "passes over it."},
};

// Fewer entries with longer captions, so the rows are 70 pixels high.
constexpr HelpEntry kHelp2[] = {
    {10, "LR_3", "Rotating Laser. Same as a laser except the player can rotate it."},
    {11, "BA_*",
     "Barrel. You must not hit these with any beams of light or the mines. If you hit one you will have to restart "
     "the level."},
    {12, "MN",
     "Mine. Mines bounce off the light beams and all other objects like walls or mirrors. They are harmless unless "
     "they hit the exploding barrels. If a level contains the mines it will at the end of level wait for 5 seconds "
     "to finish."},
    {13, "merge",
     "Picture on the left is an example of a proper merge on beams crossing to form magenta and hit a magenta coin."},
    {19, "LS_3", "Laser. It fires out the beam of light."},
    {20, "PR_1",
     "Prism. It splits a light into its component colors. It can also merge the lights together. It splits a white "
     "beam into 3 red, green, and blue beams each going in seperate directions. It merges a green beam and blue beam "
     "into a cyan beam."},
    {21, "CC_1",
     "Color Converter. It changes the color of a beam of light. It changes a blue light to a red light or a green "
     "light."},
};

constexpr QColor kPanelTop{30, 38, 66}, kPanelBottom{12, 14, 28}, kIconRim{110, 130, 190};
constexpr int kIconBox = 44;

// Red is the low byte, so 0x00FFFF becomes (255, 255, 0), yellow.
QColor QtColour(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// Other buttons give 4, which matches neither of the game's numbers: such a press starts no drag
// and such a release leaves a piece's orientation alone.
int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    default: return 4;
  }
}

}  // namespace

// The game keeps only a view of levels_, so that member has to be initialised before game_ and
// must not be resized afterwards. Passing *this as the host is fine this early because the game's
// constructor only stores the reference.
frmVarnisk::frmVarnisk(QWidget* parent, std::span<const LevelText> levels)
    : LevelWindow(parent, shell::LevelVariantOf(shell::LevelPuzzle::Varnisk)),
      levels_(levels.begin(), levels.end()),
      menuLevels_(shell::LevelVariantOf(shell::LevelPuzzle::Varnisk)),
      game_(levels_, shell::SharedRandom(), *this) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  picBoard_->setBackColor(Qt::black);
  // Converts window to buffer pixels. The window point (21, 22) is buffer point (32, 32), the top
  // left corner of cell (1, 1).
  const auto at = [this](double x, double y) { return QPoint(int(x) + kViewLeft, int(y) + kViewTop); };
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this, at](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const QPoint p = at(x, y);
            game_.mouseDown(ButtonNumber(button), p.x(), p.y());
          });
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this, at](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            const QPoint p = at(x, y);
            game_.mouseMove(p.x(), p.y());
          });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this, at](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const QPoint p = at(x, y);
            game_.mouseUp(ButtonNumber(button), p.x(), p.y());
          });
  // The panels are made after the board picture, and hidden, so that the menu items below always
  // find them in picHelp_.
  for (int panel = 0; panel < 2; ++panel) buildHelpPanel(panel);
  ownItem(QStringLiteral("ah"), [this] { showHelp(0); });
  ownItem(QStringLiteral("ah2"), [this] { showHelp(1); });
  glTimer_.setObjectName(QStringLiteral("glTimer"));
  // Only configured here; formLoad starts the timer once there is a canvas to draw on.
  glTimer_.setInterval(kFrameMs);
  connect(&glTimer_, &QTimer::timeout, this, [this] { glTimer_Timer(); });
}

// Creates the captions and the OK button only. The icons need the sprite pictures, which are not
// loaded yet when the constructor calls this, so showHelp paints them.
void frmVarnisk::buildHelpPanel(int panel) {
  shell::PictureSurface* box =
      shell::PictureBox(this, panel == 0 ? QStringLiteral("picHelp") : QStringLiteral("picHelp2"), QRect(QPoint(0, 0), kSize));
  picHelp_[panel] = box;
  box->hide();
  box->setSurfaceSize(kSize);
  // The tables have different lengths and so different array types; naming the span type on one
  // branch lets both convert to it.
  const std::span<const HelpEntry> entries = panel == 0 ? std::span<const HelpEntry>(kHelp1) : kHelp2;
  // Must equal the row height in showHelp, or icons and captions drift apart row by row.
  const int rowHeight = panel == 0 ? 50 : 70;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const HelpEntry& entry = entries[k];
    const int y = 10 + int(k) * rowHeight;
    QLabel* caption = shell::TextLabel(box, QStringLiteral("lblZero%1").arg(entry.index), QString::fromLatin1(entry.caption),
                                       QRect(74, y, kSize.width() - 94, rowHeight - 4), 9, false);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setStyleSheet(QStringLiteral("color: #e8eefc;"));
  }
  shell::ctrl_SkinableButton* ok = shell::SkinButton(box, panel == 0 ? QStringLiteral("cmdOK") : QStringLiteral("cmdOK2"),
                                                     QStringLiteral("OK"), QRect(kSize.width() - 100, kSize.height() - 40, 84, 28), 1);
  // Just hides the panel. Neither opening nor closing the help touches the timer, so mines and
  // countdown go on behind it.
  connect(ok, &shell::ctrl_SkinableButton::Click, box, &QWidget::hide);
}

// Hides the other panel first, so only one is open at a time, and repaints the background and
// icons on each opening.
void frmVarnisk::showHelp(int panel) {
  picHelp_[1 - panel]->hide();
  shell::PictureSurface* box = picHelp_[panel];
  // The icons come from the pictures, which the load reads.
  const std::span<const HelpEntry> entries = panel == 0 ? std::span<const HelpEntry>(kHelp1) : kHelp2;
  const int rowHeight = panel == 0 ? 50 : 70;
  box->paintWith([&](QPainter& p) {
    QLinearGradient shade(0, 0, 0, kSize.height());
    shade.setColorAt(0, kPanelTop);
    shade.setColorAt(1, kPanelBottom);
    p.fillRect(QRect(QPoint(0, 0), kSize), shade);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const HelpEntry& entry = entries[k];
      // Centres the 44 pixel box in its row as the caption label is: the first box starts at y =
      // 11 on the first panel and at y = 21 on the second.
      const QRect place(16, 10 + int(k) * rowHeight + (rowHeight - 4 - kIconBox) / 2, kIconBox, kIconBox);
      p.setPen(QPen(kIconRim, 1));
      p.setBrush(Qt::black);
      // The half-pixel inset puts the one-pixel outline on pixel centres, so antialiasing does not
      // blur its straight edges.
      p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
      // Six pixels on each side centre the 32 pixel sprite in the 44 pixel box.
      const QPoint sprite = place.topLeft() + QPoint(6, 6);
      // A string_view makes the comparisons below compare text, not pointers.
      const std::string_view icon = entry.icon;
      if (icon == "MN") {
        p.drawImage(sprite, pictures_.mine, QRect(0, 0, kCellPixels, kCellPixels));
      } else if (icon == "merge") {
        // A red and a blue beam crossing into a magenta coin.
        const SpriteRecord& coin = VarniskAtlas().lookup("CO_7");
        p.drawImage(sprite, pictures_.sheet, QRect(coin.column * kCellPixels, coin.row * kCellPixels, kCellPixels, kCellPixels));
        const QPointF centre = QRectF(place).center();
        p.setPen(QPen(QtColour(PaletteColour(2)), 2));
        p.drawLine(QPointF(place.left() + 3, place.top() + 3), centre);
        p.setPen(QPen(QtColour(PaletteColour(4)), 2));
        p.drawLine(QPointF(place.left() + 3, place.bottom() - 3), centre);
      } else {
        const SpriteRecord& record = VarniskAtlas().lookup(icon);
        p.drawImage(sprite, pictures_.sheet,
                    QRect(record.column * kCellPixels, record.row * kCellPixels, kCellPixels, kCellPixels));
      }
    }
  });
  // The panel shares its parent with the board picture, so it has to be raised to cover it.
  box->refresh();
  box->show();
  box->raise();
}

// The order matters: the canvas is built from the pictures, loadLevel clears that canvas, and
// loaded_ is set only when all of it exists. When the load is skipped, loaded_ stays as it was and
// the timer is not started.
void frmVarnisk::formLoad() {
  if (SkipGameLoad()) return;
  pictures_ = LoadPictures();
  QStringList help;
  for (const char* line : kHelpLines) help << QString::fromLatin1(line);
  shell::gHelpText = help.join(QStringLiteral("\r\n"));
  canvas_.emplace(pictures_);
  picBoard_->setSurfaceSize(kSize);
  clock_.start();
  // The level is built directly instead of requested, as no frame can be running yet; the first
  // tick draws it.
  game_.levelNumber = shell::SharedRandom().below(kLevelCount) + 1;
  game_.loadLevel(&*canvas_);
  loaded_ = true;
  glTimer_.start();
}

// Stopping the timer is not enough by itself: closing also makes a late tick return, and keeps a
// frame still in progress from building another level.
void frmVarnisk::exitGame() {
  glTimer_.stop();
  game_.closing = true;
}

void frmVarnisk::glTimer_Timer() {
  // A tick already queued when the window closed runs nothing.
  if (!loaded_ || game_.closing || isRetired()) return;
  // Runs the rules and draws into the canvas; the call after it copies the result to the screen,
  // so a half-drawn frame is not shown.
  game_.runFrame(now(), &*canvas_);
  present();
}

void frmVarnisk::present() {
  picBoard_->blit(QPoint(0, 0), canvas_->view());
  picBoard_->refresh();
}

// The game clock starts well past 0, so that every animation's first frame is already due.
std::int64_t frmVarnisk::now() const { return clock_.elapsed() + 100000; }

// Safe to call between any two ticks, since each branch only sets the level number or flags. The
// level argument matters for GoTo alone and counts from 1.
void frmVarnisk::levelCommand(shell::LevelCommand which, int level) {
  switch (which) {
    case shell::LevelCommand::GoTo: game_.requestLevel(level); break;
    case shell::LevelCommand::Next: game_.nextLevel(); break;
    case shell::LevelCommand::Random: game_.randomLevel(); break;
    case shell::LevelCommand::Retry: game_.retryLevel(); break;
  }
}

// Called by the game in the middle of a frame, and from formLoad through loadLevel.
void frmVarnisk::setCaptionStatus(const std::string& text) { playEffects({shell::CaptionEffect(text)}); }

void frmVarnisk::playSound(int number) { playEffects({shell::SoundEffect(number)}); }

}  // namespace varnisk
