/*
 * Connects the Simon model to the mouse, the screen and two clocks. Mouse handlers change the
 * model and hand over to carryOn(), which draws, plays effects and picks the clock: followPhase()
 * runs the attract timer while idle, and the frame loop advances playback and mistakes. redraw()
 * compares the model's lights with drawnLit_ and repaints the changed buttons alone. formLoad()
 * must come before play, since it supplies the rims and the note output.
 */
#include "games/logic/simon/simon_window.h"

#include "games/logic/simon/simon_art.h"
#include "games/logic/simon/simon_sound_view.h"
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"
#include "shell/art/window_shape.h"
#include "shell/core/random.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QPainter>
#include <QTimer>

namespace simon {
namespace {

constexpr const char* kHelpText =
    "Repeat the colors chosen by computer in incremental way. For start playing, left click on any of 4 colors or "
    "anywhere else on Simon Says window.";

}  // namespace

// The game starts without an output and drops its messages until formLoad() sets one. The sound
// switch is read at each note on, so a change counts from the next note.
frmSimon::frmSimon(QWidget* parent)
    : GameWindow(parent), game_(nullptr, [] { return shell::gSoundOn; }, shell::SharedRandom()) {
  resize(kWindowSize);
  picBack_ = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kWindowSize));
  connect(picBack_, &shell::PictureSurface::mouseUp, this, [this](Qt::MouseButton mouse) { bodyUp(mouse); });
  for (int b = 0; b < kButtons; ++b) {
    auto* button = shell::PictureBox(this, QStringLiteral("picButton%1").arg(b), ButtonPlace(b));
    connect(button, &shell::PictureSurface::mouseDown, this, [this, b](Qt::MouseButton mouse) { buttonDown(b, mouse); });
    connect(button, &shell::PictureSurface::mouseUp, this, [this, b](Qt::MouseButton mouse) { buttonUp(b, mouse); });
    picButton_[static_cast<std::size_t>(b)] = button;
  }
  tmrAttract_ = new QTimer(this);
  tmrAttract_->setObjectName(QStringLiteral("tmrAttract"));
  tmrAttract_->setInterval(kAttractMs);
  connect(tmrAttract_, &QTimer::timeout, this, [this] {
    // The timer's interval equals kAttractMs, so each tick moves the light by one button.
    game_.advance(kAttractMs);
    redraw();
  });
  gameMenu().standard(shell::GameMenu::Standard::NewGame, [] { shell::OpenGame(shell::gCurPos); },
                      QStringLiteral("newg"));
}

frmSimon::~frmSimon() { game_.setOutput(nullptr); }

void frmSimon::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  picBack_->setPicture(SimonBackground());
  picBack_->clear();
  picBack_->refresh();
  for (int b = 0; b < kButtons; ++b) {
    if (const auto region = shell::RegionFromBitmap(ButtonShape(b), -1, false)) picButton(b)->setMask(*region);
    // DrawButtonNormal() paints the rim too, so the rim must be stored first.
    rims_[static_cast<std::size_t>(b)] = ButtonRim(b);
    DrawButtonNormal(b);
  }
  setNoteOutput(MakeToneNoteOutput());
  followPhase();
}

void frmSimon::setNoteOutput(std::unique_ptr<NoteOutput> output) {
  // The window owns the output and the game holds a bare pointer to it, so both change together.
  notes_ = std::move(output);
  game_.setOutput(notes_.get());
}

void frmSimon::exitGame() {
  tmrAttract_->stop();
  stopFrames();
  game_.exitGame();
}

void frmSimon::buttonDown(int button, Qt::MouseButton mouse) {
  if (mouse != Qt::LeftButton) return;
  game_.press(button);
  // A wrong press has queued the mistake steps, and carryOn() is what gets them run.
  carryOn({});
}

void frmSimon::buttonUp(int button, Qt::MouseButton mouse) {
  if (mouse != Qt::LeftButton) return;
  carryOn(game_.release(button));
}

void frmSimon::bodyUp(Qt::MouseButton mouse) {
  if (mouse != Qt::LeftButton) return;
  carryOn(game_.releaseOutside());
}

void frmSimon::carryOn(const shell::Effects& effects) {
  redraw();
  playEffects(effects);
  followPhase();
  // A click that comes in while the frames run ends here, as a second loop would advance the same
  // script. followPhase() has already stopped the attract timer, whose ticks would add 333 ms each
  // to the playback.
  if (!game_.timed() || framesRunning() || isRetired()) return;
  runFrames(
      kFrameMs, [this] { return game_.timed(); },
      [this] {
        game_.advance(kFrameMs);
        return shell::Effects{};
      },
      Pacing::FixedRate);
  if (isRetired()) return;
  redraw();
  followPhase();
}

// The attract light runs while the game is idle, and only then.
void frmSimon::followPhase() {
  if (game_.idle() && !isRetired()) {
    // Starting an active QTimer again restarts its interval, so a press while idle would hold the
    // light back.
    if (!tmrAttract_->isActive()) tmrAttract_->start();
  } else {
    tmrAttract_->stop();
  }
}

void frmSimon::redraw() {
  for (int b = 0; b < kButtons; ++b) {
    if (drawnLit_[static_cast<std::size_t>(b)] == game_.lit(b)) continue;
    if (game_.lit(b)) DrawButtonLit(b);
    else DrawButtonNormal(b);
  }
}

void frmSimon::DrawButtonNormal(int button) {
  shell::PictureSurface* box = picButton(button);
  const FaceColors& face = FaceColorsOf(button);
  shell::LinearGradient(*box, 0, 0, box->pixelWidth(), box->pixelHeight(), face.dark, face.light, face.angle);
  // The gradient covers the whole box, so the rim goes on after it.
  drawRim(button);
  box->refresh();
  drawnLit_[static_cast<std::size_t>(button)] = false;
}

void frmSimon::DrawButtonLit(int button) {
  shell::PictureSurface* box = picButton(button);
  const FaceColors& face = FaceColorsOf(button);
  shell::RadialGradient(*box, 0, 0, box->pixelWidth(), box->pixelHeight(), face.centre, face.edge);
  drawRim(button);
  box->refresh();
  drawnLit_[static_cast<std::size_t>(button)] = true;
}

// The region cuts a button to whole pixels; the rim blends its rounded edge into the groove.
void frmSimon::drawRim(int button) {
  const QImage& rim = rims_[static_cast<std::size_t>(button)];
  picButton(button)->paintWith([&rim](QPainter& p) { p.drawImage(QPoint(0, 0), rim); });
}

}  // namespace simon
