/*
 * Paints the field, the target shape and its frame, and turns mouse releases and menu choices into
 * calls on the game object. Painting goes through redraw, which compares the game's count of level
 * starts with the one last drawn and so draws the target anew when another level has begun. The
 * numbers_ and blink_ flags choose the board picture, and the timer flips blink_ for the number
 * markers. A click on a move count starts a path, which boardMouse then plays slide by slide
 * before it asks the game for the closing effects.
 */
#include "games/levels/hurlane/hurlane_window.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/rounding.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QAction>
#include <QLabel>

namespace hurlane {
namespace {

constexpr const char* kHelpText =
    "Connect all the atoms according to the target shape. Move an atom with a mouse until it hits an obstacle. You "
    "can click on atom, arrows or numbers.";

constexpr QRect kBoardView{0, 0, 388, 388};
constexpr QRect kTargetView{390, 21, 130, 130};
constexpr QRect kShape1{389, 0, 133, 152};

}  // namespace

frmHurlane::frmHurlane(QWidget* parent, const LevelTable& levels)
    : LevelMouseWindow(parent, HurlaneLevelVariant(), kSize, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize)),
      game_(shell::SharedRandom(), levels) {
  picBoard()->setBackColor(Qt::black);
  picTxt_ = shell::PictureBox(this, QStringLiteral("picTxt"), QRect(388, 152, 137, 237));
  QLabel* status = shell::TextLabel(this, QStringLiteral("lblStatus"), QStringLiteral("Target shape"),
                                    QRect(392, 3, 127, 17), 8);
  status->setAlignment(Qt::AlignCenter);
  status->setStyleSheet(QStringLiteral("color: #e8eefc;"));
  // The label lets mouse events through, so a click on the caption reaches the widget beneath it.
  status->setAttribute(Qt::WA_TransparentForMouseEvents);
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(kBlinkMs);
  connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  for (int k = 0; k < 2; ++k) {
    prefs_[k] = ownItem(QStringLiteral("mnuPrefs%1").arg(k), [this] { switchMarkers(); });
    if (prefs_[k]) prefs_[k]->setCheckable(true);
  }
  if (prefs_[0]) prefs_[0]->setChecked(true);
}

void frmHurlane::formLoad() {
  if (SkipGameLoad()) return;
  picTxt_->setSurfaceSize(picTxt_->size());
  picTxt_->stretch(picTxt_->rect(), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  picTxt_->keepAsPicture();
  picTxt_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  startFirstLevel();
  blink_ = true;
}

void frmHurlane::exitGame() { timer1_.stop(); }

// Paints before it flips, so each tick shows the phase set by the tick before. After a switch to
// numbers the framed picture is painted at once and again at 500 ms; the plain one first comes at
// 1000 ms.
void frmHurlane::Timer1_Timer() {
  redraw();
  blink_ = !blink_;
}

void frmHurlane::switchMarkers() {
  // Either item switches: both check marks turn over.
  numbers_ = !numbers_;
  // Qt flips a checkable item by itself when it is chosen. Setting both marks from numbers_ leaves
  // exactly one on, even when the item chosen was already checked.
  prefs_[0]->setChecked(!numbers_);
  prefs_[1]->setChecked(numbers_);
  if (numbers_) {
    blink_ = true;
    timer1_.start();
  }
  redraw();
}

// Reached from redraw when a new level is present. A solved level stops the timer, so number mode
// has to start it again here.
void frmHurlane::showLevel() {
  drawing_.DrawTarget(game_.rules());
  if (numbers_) {
    blink_ = true;
    timer1_.start();
  }
}

Effects frmHurlane::boardMouse(const shell::LevelMouse& mouse) {
  if (mouse.kind != shell::LevelMouse::Kind::Up) return {};
  // The view starts at the field's pixel 31: this is the cell under the pointer to a pixel.
  const int column = shell::Round((mouse.x + 17) / kCellPx), row = shell::Round((mouse.y + 17) / kCellPx);
  const Effects effects = game_.click(column, row, numbers_ ? Markers::Numbers : Markers::Arrows);
  if (!game_.playingPath()) return effects;
  // The first slide is made without a wait; the slides after it are paced 400 ms apart.
  const Effects first = game_.pathStep();
  redraw();
  playEffects(first);
  // The window may be retired while the effects play, so this is tested before the path goes on.
  if (isRetired()) return {};
  if (!pace(kSlideMs, [this] { return game_.playingPath(); }, [this] { return game_.pathStep(); })) return {};
  return game_.clickEnd();
}

void frmHurlane::redraw() {
  shell::PictureSurface& box = *picBoard();
  // drawnStarts_ begins at -1, so the first level started differs from it and gets its target
  // drawn.
  if (game_.levelStarts() != drawnStarts_) {
    drawnStarts_ = game_.levelStarts();
    if (game_.present()) showLevel();
  }
  // Comes after showLevel, which may have just started the timer.
  if (game_.solved()) timer1_.stop();
  box.fillRect(QRect(QPoint(0, 0), kSize), QColor(16, 20, 34));
  box.fillRect(kBoardView, Qt::black);
  if (game_.present()) {
    const BoardMode mode = !numbers_ ? BoardMode::Arrows : blink_ ? BoardMode::NumbersFramed : BoardMode::Numbers;
    // Copying from pixel 31 leaves out the wall around the field.
    box.blit(QPoint(0, 0), drawing_.DrawBoard(game_.rules(), mode), QRect(31, 31, 388, 388));
    box.stretch(kTargetView, drawing_.dcSolution(), QRect(10, 0, 260, 260), true);
  }
  box.drawRectOutline(kShape1.adjusted(0, 0, -1, -1), QColor(120, 140, 190));
  box.refresh();
}

}  // namespace hurlane
