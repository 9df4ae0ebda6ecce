/*
 * Draws the towers and turns mouse and menu input into calls on game_. Presses, releases and menu
 * choices go through play, which hands the command to run; pointer moves call moveTo directly and
 * redraw themselves. An accepted drop comes back as the kAnimateFall effect, which playOwnEffect
 * answers by stepping the disc down frame by frame and then landing it. The poles are painted once
 * into the background picture, so redraw only has to draw the discs.
 */
#include "games/rotation/hanoi/hanoi_window.h"

#include "shell/art/art.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

#include <QLinearGradient>
#include <QMenu>
#include <QPainter>

#include <array>

namespace hanoi {
namespace {

const char* const kHelp =
    "Move all the discs, by dragging and dropping, from first tower to the second or third. Only smaller disc can be "
    "above bigger.";

// Indexed by disc number; entry 0 only fills the place, since discs count from 1.
constexpr std::array<QRgb, kMaxDiscs + 1> kDiscColour{0,
                                                      qRgb(255, 0, 0),
                                                      qRgb(255, 128, 0),
                                                      qRgb(0, 255, 255),
                                                      qRgb(0, 255, 0),
                                                      qRgb(128, 128, 128),
                                                      qRgb(0, 0, 255),
                                                      qRgb(255, 0, 255)};

// The poles and the base line, drawn once over the background.
QImage TowersBackground() {
  QImage back = shell::ArtPicture(QStringLiteral("main/picGrad4Sides"))
                    .scaled(frmHanoi::kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(shell::kSurfaceFormat);
  QPainter p(&back);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(kBaseLeft, kBaseY), QPointF(kBaseRight, kBaseY));
  for (int tower = 1; tower <= kTowers; ++tower)
    p.drawLine(QPointF(towerX[std::size_t(tower)], kPoleTopY), QPointF(towerX[std::size_t(tower)], kBaseY));
  return back;
}

// A disc as a rounded bar centred on its line, lit from above.
void DrawDiscBar(QPainter& p, const DiscLine& line, QColor colour) {
  // The line runs through the middle of the bar: disc 5 on tower 1 at level 1 has x1 32, x2 128
  // and y 120, giving a bar 96 wide from y 115 to 125.
  const QRectF bar(line.x1, line.y - kDiscThickness / 2.0, line.x2 - line.x1, kDiscThickness);
  QLinearGradient light(bar.topLeft(), bar.bottomLeft());
  light.setColorAt(0.0, colour.lighter(160));
  light.setColorAt(0.45, colour);
  light.setColorAt(1.0, colour.darker(170));
  p.setPen(QPen(colour.darker(220), 1));
  p.setBrush(light);
  p.drawRoundedRect(bar, 4.5, 4.5);
}

}  // namespace

frmHanoi::frmHanoi(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  setFont(shell::InstalledFontOfKind(QStringLiteral("Comic Sans MS"),
                                     {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief"),
                                      QStringLiteral("Chalkboard"), QStringLiteral("Purisa")},
                                     QFont::Cursive, 8));
  picTowers_ = shell::PictureBox(this, QStringLiteral("picTowers"), QRect(QPoint(0, 0), kSize));
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { play([this] { return game_.NewTowers(); }); },
                QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* discs = menu.submenu(QStringLiteral("mnuDiscs"), QStringLiteral("Number of discs"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int count = kMinDiscs; count <= kMaxDiscs; ++count)
    items.push_back({count, QString::number(count), QStringLiteral("td%1").arg(count - kMinDiscs)});
  menu.choice(discs, items, [this](int count) { play([this, count] { return game_.setDiscCount(count); }); }, {},
              kDefaultDiscs)
      .follow([this] { return game_.discCount(); });
  menu.enableWhen(options, [] { return true; });

  connect(picTowers_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) play([this, x, y] { return game_.press(int(x), int(y)); });
          });
  connect(picTowers_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, double x, double) {
            // moveTo knows nothing of running commands, so the pointer is ignored here while one
            // runs. It returns no effects and bypasses play, hence the redraw of its own below.
            if (!(buttons & Qt::LeftButton) || !game_.lifted() || commandRunning()) return;
            game_.moveTo(int(x));
            redraw();
          });
  connect(picTowers_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
            // A release counts only while a disc is lifted; letting go after a press that hit
            // nothing never reaches play, and so cannot beep.
            if (button == Qt::LeftButton && game_.lifted()) play([this] { return game_.release(); });
          });
}

void frmHanoi::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  picTowers_->setPicture(TowersBackground());
  play([this] { return game_.setDiscCount(kDefaultDiscs); });
}

// While a disc falls, presses and the menu's commands are refused with the beep.
void frmHanoi::play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }

void frmHanoi::playOwnEffect(const shell::Effect& effect) {
  // release has already stacked the disc in the rules; only its drawn line still has to come down.
  if (effect.value == kAnimateFall) letDiscFall();
}

void frmHanoi::letDiscFall() {
  // Both lambdas share this flag by reference: the step stores fallStep's answer and the condition
  // hands it to runFrames. From y 16 down to level 1 at y 120 the disc takes 104 steps.
  bool more = game_.falling();
  runFrames(1, [&more] { return more; },
            [this, &more] {
              more = game_.fallStep();
              return Effects{};
            });
  // landDisc sets the final height itself, so the disc ends in place even if the frames stop
  // early. Until it runs, lifted_ stays set and press refuses.
  const Effects landed = game_.landDisc();
  redraw();
  playEffects(landed);
}

void frmHanoi::redraw() {
  picTowers_->clear();
  picTowers_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Line entries exist for all 7 discs; those above the chosen count are invisible, so a game
    // with 5 leaves 6 and 7 undrawn.
    for (int disc = kMaxDiscs; disc >= 1; --disc)
      if (game_.line(disc).visible) DrawDiscBar(p, game_.line(disc), QColor(kDiscColour[std::size_t(disc)]));
  });
  picTowers_->refresh();
}

}  // namespace hanoi
