/*
 * Shows the game model in a window and turns mouse clicks and menu items into its commands.
 * buildControls() makes the boxes and wires their clicks, and formLoad() fills them with pictures
 * and resets the model. Requests for the next tick go through gameInput() alone, while commands
 * that answer with effects go through act(), which also plays them. redraw() paints everything
 * afresh from the model's state, so the window keeps no copy of the grids, the table or the score.
 */
#include "games/arcade/cambrosk/cambrosk_window.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "games/arcade/cambrosk/cambrosk_art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/png_resource.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

// The resource set lives in the static arcade library; naming it keeps the linker from dropping
// it. Qt's macro must be used outside any namespace.
static void InitCambroskResources() { Q_INIT_RESOURCE(cambrosk); }

namespace cambrosk {
namespace {

constexpr const char* kHelpText =
    "Fill all empty grids (4 small boxes) with balls of the same color. You must drop the columns from the upper "
    "grid to the lower grid by clicking on the upper table (grid), you can rotate the lower grid by left or right "
    "click. There are 5 levels, each level adds new color in the game. You must fill out 3 grids to complete a "
    "level, you can manipulate with 4 grids at the same time.";

constexpr int kGridTop = 20;         // the lower grid's top in its frame
constexpr int kGridPixels = kSide * kCell;
// Two frames show 30 and 60 degrees; the model's own turn of the cells makes up the full 90.
constexpr int kTurnDegrees = 30;     // each part-turned frame turns the grid this much further
constexpr int kSelMargin = 3;

// The resources are registered before the file is opened, since the lookup would fail otherwise. A
// name that cannot be opened gives an empty array.
QByteArray StoredResource(const char* name) {
  InitCambroskResources();
  QFile file(QStringLiteral(":/cambrosk/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The grid's cells with its top-left corner at the painter's origin.
void PaintGrid(QPainter& p, const Grid& grid) {
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      p.drawImage(c * kCell, r * kCell, BallPicture(grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
}

QLabel* ValueLabel(QWidget* parent, const QString& name, const QString& text, QPoint at, const char* colour) {
  QLabel* label = shell::TextLabel(parent, name, text, QRect(at, QSize(100, 20)), 11, true);
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
  return label;
}

}  // namespace

// The base window is given the 30 ms of a turn frame, the shortest interval in the model.
frmCambrosk::frmCambrosk(QWidget* parent) : RealTimeWindow(parent, kTurnFrameMs) {
  resize(kSize);
  buildControls();
  buildMenu();
}

void frmCambrosk::buildControls() {
  // The background is made first because Qt stacks later siblings above earlier ones.
  picPNG_ = shell::PictureBox(this, QStringLiteral("picPNG"), QRect(QPoint(0, 0), kSize));
  tableFrame_ = shell::PictureBox(this, QStringLiteral("pic_TableFrame"), kTableFramePlace);
  connect(tableFrame_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double) {
            if (button == Qt::LeftButton) gameInput([this, x] { clickTable(x); });
          });
  dropFrame_ = shell::PictureBox(this, QStringLiteral("pic_DropFrame"), kDropFramePlace);
  // Press and release share one handler, told apart by the last argument: a press outside the grid
  // slides it, a release on the grid turns it.
  connect(dropFrame_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            clickDropFrame(button, x, y, false);
          });
  connect(dropFrame_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            clickDropFrame(button, x, y, true);
          });

  // The scroll arrows only leave a request for the next tick, so they use gameInput() directly;
  // the slide arrows return effects and need act().
  const struct {
    const char* name;
    QRect place;
    bool pointsLeft;
    std::function<void()> click;
  } arrows[] = {
      {"img_Left", kLeftArrowPlace, true, [this] { gameInput([this] { game_.askScrollLeft(); }); }},
      {"img_Right", kRightArrowPlace, false, [this] { gameInput([this] { game_.askScrollRight(); }); }},
      {"img_DropLeft", kDropLeftPlace, true, [this] { act([this] { return game_.slideLeft(); }); }},
      {"img_DropRight", kDropRightPlace, false, [this] { act([this] { return game_.slideRight(); }); }},
  };
  for (const auto& arrow : arrows) {
    shell::PictureSurface* box = shell::PictureBox(this, QString::fromLatin1(arrow.name), arrow.place);
    arrows_.push_back({box, arrow.pointsLeft});
    // The handler takes its own copy of click, because the arrows table is gone once this function
    // returns.
    connect(box, &shell::PictureSurface::mouseDown, this,
            [click = arrow.click](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
              if (button == Qt::LeftButton) click();
            });
  }

  sel_ = new QWidget(this);
  sel_->setObjectName(QStringLiteral("sh_Sel"));
  sel_->setStyleSheet(QStringLiteral("border: 2px solid rgb(255, 214, 90); border-radius: 5px; background: transparent;"));
  // The marker lies over the active kept grid, so it must let mouse events through to the box
  // beneath.
  sel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int i = 0; i < 4; ++i) {
    memos_[static_cast<std::size_t>(i)] = shell::PictureBox(this, QStringLiteral("pic_Memo_%1").arg(i), kKeptPlaces[i]);
    // Any mouse button chooses a kept grid. The index is captured by value, as the loop variable
    // does not outlive the loop.
    connect(memos_[static_cast<std::size_t>(i)], &shell::PictureSurface::mouseDown, this,
            [this, i](Qt::MouseButton, Qt::KeyboardModifiers, double, double) {
              act([this, i] { return game_.chooseKept(i); });
            });
  }

  level_ = ValueLabel(this, QStringLiteral("lblLvl"), QStringLiteral("Level: 0"), {32, 208}, "rgb(255, 170, 60)");
  ValueLabel(this, QStringLiteral("lblZero1"), QStringLiteral("Score:"), {448, 200}, "rgb(150, 240, 255)");
  score_ = ValueLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"), {440, 224}, "rgb(150, 240, 255)");
  score_->setFixedWidth(72);
  score_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void frmCambrosk::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  // A new game opens the window afresh, keeping the skill through the shell.
  menu.standard(shell::GameMenu::Standard::NewGame,
                [this] {
                  gameCommand([this] {
                    // formLoad() reads this value back when the game is opened again, which is how
                    // the skill survives.
                    shell::gReloadParam = static_cast<std::int16_t>(game_.skill());
                    // From here gamePlays() answers false, although the model itself may still be
                    // in play.
                    reopening_ = true;
                    // Opening waits for the event loop, so that this menu command has returned
                    // first. With the window as the timer's context, the call is dropped if the
                    // window is destroyed before then.
                    QTimer::singleShot(0, this, [] { shell::OpenGame(shell::gCurPos); });
                    return Effects{shell::CaptionEffect("")};
                  });
                },
                QStringLiteral("newg"));
  addPauseItem([this] { return game_.playing(); });
  menu.command(QStringLiteral("mnuClear"), QStringLiteral("Clear a selected box"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
               [this] { gameCommand([this] { return game_.clearGrid(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  // The condition holds at all times, since setSkill() works in any phase, paused or over.
  menu.enableWhen(options, [] { return true; });
  QMenu* skill = menu.submenu(QStringLiteral("mnuSkill"), QStringLiteral("Skill (speed)"), options);
  menu.choice(skill,
              {{kEasy, QStringLiteral("Easy"), QStringLiteral("mnuSkill_0")},
               {kMedium, QStringLiteral("Medium"), QStringLiteral("mnuSkill_1")},
               {kHard, QStringLiteral("Hard"), QStringLiteral("mnuSkill_2")}},
              [this](int value) {
                gameCommand([this, value] {
                  game_.setSkill(value);
                  return Effects{};
                });
              },
              {}, kMedium)
      .follow([this] { return game_.skill(); });
}

void frmCambrosk::formLoad() {
  if (SkipGameLoad()) return;
  // The background must be drawn before the boxes below are filled, as each copies its own part of
  // this image.
  shell::DrawPngResource(*picPNG_, StoredResource("PNG_CAMBROSK"), kSize.width(), kSize.height());
  picPNG_->refresh();
  // The frames show the background behind them, so that they look transparent.
  for (shell::PictureSurface* frame : {tableFrame_, dropFrame_}) {
    frame->setPicture(picPNG_->image().copy(frame->geometry()));
    frame->clear();
  }
  for (int i = 0; i < 4; ++i) memos_[static_cast<std::size_t>(i)]->setPicture(picPNG_->image().copy(kKeptPlaces[i]));
  for (const auto& [box, pointsLeft] : arrows_) {
    // The right arrow spans x 520..540 while the background ends at 538; QImage::copy() fills the
    // columns beyond with zero pixels, and they lie outside the window.
    QImage picture = picPNG_->image().copy(box->geometry());
    // The temporary painter ends with this statement, so the image is finished before the box
    // receives it.
    QPainter(&picture).drawImage(0, 0, ArrowPicture(box->size(), pointsLeft));
    box->setPicture(picture);
    box->clear();
    box->refresh();
  }
  shell::gHelpText = QString::fromLatin1(kHelpText);
  const int reload = shell::gReloadParam;
  // The reload value is shared with the shell and may hold something other than a skill; outside
  // 0..2 the game starts at Medium.
  game_.reset(reload >= kEasy && reload <= kHard ? reload : kMedium);
  redraw();
  // Play begins at once: the loop starts as soon as the load is done.
  QTimer::singleShot(0, this, [this] { gameCommand([] { return Effects{}; }); });
}

// The command is captured by reference, so it must run before act() returns; putting it off would
// leave a dangling reference.
void frmCambrosk::act(const std::function<Effects()>& command) {
  gameInput([this, &command] { playEffects(command()); });
}

void frmCambrosk::clickTable(double x) {
  // A click anywhere on the columns asks for a drop, yet the column dropped is the one under the
  // pointer. With seven columns at 240 the table covers 240..379: x = 300 drops, x = 100 scrolls
  // left and x = 400 scrolls right.
  const int left = game_.tableLeft();
  if (x >= left && x < left + kCell * game_.waiting()) game_.askDrop();
  else if (x < kPointerX) game_.askScrollLeft();
  else game_.askScrollRight();
}

void frmCambrosk::clickDropFrame(Qt::MouseButton button, double x, double y, bool released) {
  // The clickable area follows the grid: its left edge is 60 with column 0 under the drop point
  // and 0 with column 3.
  const QRectF grid(game_.gridLeft(), kGridTop, kGridPixels, kGridPixels);
  if (grid.contains(x, y)) {
    if (!released || (button != Qt::LeftButton && button != Qt::RightButton)) return;
    act([this, button] { return game_.turn(button == Qt::LeftButton ? Turn::Anticlockwise : Turn::Clockwise); });
  } else if (!released) {
    // Beside, above or below the grid, only x decides: left of 60 slides left, the rest slides
    // right. The model refuses a slide past columns 0 and 3.
    act([this, x] { return x < kGridHomeX ? game_.slideLeft() : game_.slideRight(); });
  }
}

void frmCambrosk::pauseChanged(bool paused) {
  // The model is told first, because its commands and its clock both stop on its own paused flag.
  game_.setPaused(paused);
  redraw();
}

void frmCambrosk::redraw() {
  drawTable();
  drawGrid();
  drawKept();
  level_->setText(QStringLiteral("Level: %1").arg(game_.level()));
  score_->setText(QString::number(game_.points()));
}

void frmCambrosk::drawTable() {
  shell::PictureSurface& box = *tableFrame_;
  box.clear();
  // The waiting columns are hidden during a pause, while the lower grid and the kept ones stay in
  // sight.
  if (!paused()) {
    box.paintWith([this](QPainter& p) {
      const auto& table = game_.table();
      for (std::size_t i = 0; i < table.size(); ++i)
        for (int row = 0; row < kSide; ++row)
          p.drawImage(game_.tableLeft() + kCell * static_cast<int>(i), kCell * row,
                      BallPicture(table[i][static_cast<std::size_t>(row)]));
    });
  }
  box.refresh();
}

void frmCambrosk::drawGrid() {
  shell::PictureSurface& box = *dropFrame_;
  box.clear();
  // Step 0 is the grid at rest, 1 and 2 are drawn at an angle, and 3 leaves the frame bare for the
  // last 30 ms before the turned cells appear.
  const int step = game_.turnStep();
  if (step < kTurnSteps) {
    box.paintWith([this, step](QPainter& p) {
      if (step == 0) {
        p.translate(game_.gridLeft(), kGridTop);
        PaintGrid(p, game_.grid());
        return;
      }
      // A part-turned frame, 120 x 120 around the grid; the last step shows none.
      const int sign = game_.turnShown() == Turn::Clockwise ? 1 : -1;
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.setRenderHint(QPainter::Antialiasing);
      // The origin goes to the grid's centre, the painter turns, and the origin goes back by half
      // a grid, so the grid spins about its middle. With column 0 under the drop point the centre
      // is (100, 60). Positive angles turn clockwise in Qt, as y grows downwards.
      p.translate(game_.gridLeft() + kGridPixels / 2.0, kGridTop + kGridPixels / 2.0);
      p.rotate(sign * kTurnDegrees * step);
      p.translate(-kGridPixels / 2.0, -kGridPixels / 2.0);
      PaintGrid(p, game_.grid());
    });
  }
  box.refresh();
}

void frmCambrosk::drawKept() {
  for (int i = 0; i < 4; ++i) {
    shell::PictureSurface& box = *memos_[static_cast<std::size_t>(i)];
    box.clear();
    box.paintWith([this, i, &box](QPainter& p) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.save();
      // The 80 pixel grid is shrunk to the box; a width of 40 gives a factor of 0.5. The saved
      // state is restored afterwards so that the cover is drawn at its own size.
      p.scale(static_cast<double>(box.pixelWidth()) / kGridPixels, static_cast<double>(box.pixelHeight()) / kGridPixels);
      PaintGrid(p, game_.kept(i));
      p.restore();
      if (i != game_.activeKept()) p.drawImage(0, 0, CoverPicture());
    });
    box.refresh();
  }
  // The marker stands 3 pixels outside the box on each side: the place 140, 120 of 40 x 40 becomes
  // 137, 117 of 46 x 46.
  sel_->setGeometry(kKeptPlaces[game_.activeKept()].adjusted(-kSelMargin, -kSelMargin, kSelMargin, kSelMargin));
  sel_->raise();
}

}  // namespace cambrosk
