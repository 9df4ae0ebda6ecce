/*
 * Connects the Zuma rules to the screen, the mouse and the menu. Mouse moves aim, the left button
 * shoots and the right one changes the colour, while "Continue" starts a game and "New Game" only
 * stops the running one. The track's background is made when the track changes and set as the
 * board's picture; redraw() paints the gun, the chain and the shot over it from the game's present
 * state. So a change of track in the game has to be followed by showTrack().
 */
#include "games/arcade/zuma/zuma_window.h"

#include <cmath>

#include <QMenu>
#include <QPainter>

#include "games/arcade/zuma/zuma_art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace zuma {
namespace {

constexpr const char* kHelpText =
    "Shoot all the incoming balls by left click. By right click you can change "
    "the targeted ball color too. Mouse move on a board rotates the gunpoint. 4 variants are played separately.";

constexpr double kGunSide = 67.5;
constexpr double kGunRing = 31.25;
// The ring's centre and the pointer's start are offsets from the gun's top left corner; 33.75 is
// half of the gun's side.
constexpr QPointF kGunRingCentre{33.125, 33.125};
constexpr QPointF kGunPointFrom{33.75, 33.75};
constexpr double kGunPointLength = 33.75;

}  // namespace

frmZuma::frmZuma(QWidget* parent)
    : RealTimeWindow(parent), game_([](int n) { return shell::RandomBelow(n); }) {
  // The rules get their random numbers through this function, so they need no knowledge of the
  // shell's source. The ball pictures are indexed by colour number, 0 to 5, as the rules store it.
  resize(kSize);
  board_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  board_->setMouseTracking(true);  // the gun follows the mouse without a button held
  for (int c = 0; c < kColours; ++c) balls_[c] = BallPicture(c);
  // A picture needs a whole side, so 67.5 is rounded up to 68.
  gun_ = GunPicture(static_cast<int>(std::ceil(kGunSide)));
  connect(board_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            gameInput([this, x, y] { game_.aim(x, y); });
          });
  connect(board_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double, double) {
            // Only a shot has effects to play, the hit sound; a new colour shows at the next
            // redraw.
            if (button == Qt::LeftButton) gameInput([this] { playEffects(game_.shoot()); });
            else if (button == Qt::RightButton) gameInput([this] { game_.changeShotColour(); });
          });
  auto* cont = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(192, 224, 97, 24));
  setContinueButton(cont, [this] { return game_.start(); });
  buildMenu();
}

void frmZuma::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  addNewGame([this] {
    game_.stop();
    return Effects{};
  });
  menu.separator();
  QMenu* options = addOptionsMenu();
  // Track and skill can be chosen only between games; chooseTrack() refuses during a game as well.
  menu.enableWhen(options, [this] { return !game_.running(); });
  QMenu* variant = menu.submenu(QStringLiteral("mnuVariant"), QStringLiteral("Variant"), options);
  std::vector<shell::GameMenu::ChoiceItem> tracks;
  // The values count from 1, as the rules do, while the item names count from 0: track 1 is
  // mnuVariant_0.
  for (int t = 1; t <= kTracks; ++t)
    tracks.push_back({t, QString::fromLatin1(TrackName(t)), QStringLiteral("mnuVariant_%1").arg(t - 1)});
  variant_ = &menu.choice(variant, tracks,
              [this](int track) {
                gameCommand([this, track] {
                  // The picture is changed only if the game took the track, so the two cannot
                  // disagree.
                  if (game_.chooseTrack(track)) showTrack();
                  return Effects{};
                });
              },
              {}, 1);
  variant_->follow([this] { return game_.track(); });
  QMenu* skill = menu.submenu(QStringLiteral("mnuSkill"), QStringLiteral("Skill"), options);
  // The values are delays in units of 100 ms, so the easiest level has the largest: 3 means a move
  // every 300 ms.
  menu.choice(skill,
              {{3, QStringLiteral("Easy"), QStringLiteral("mnuSkill_0")},
               {2, QStringLiteral("Medium"), QStringLiteral("mnuSkill_1")},
               {1, QStringLiteral("Hard"), QStringLiteral("mnuSkill_2")}},
              [this](int delay) {
                gameCommand([this, delay] {
                  game_.chooseSkill(delay);
                  return Effects{};
                });
              },
              {}, 2)
      .follow([this] { return game_.skillDelay(); });
}

void frmZuma::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // RandomBelow(4) gives 0 to 3, hence the 1 added. showTrack() has to follow, since the game
  // knows nothing of the picture.
  game_.chooseTrack(shell::RandomBelow(kTracks) + 1);
  showTrack();
  redraw();
}

void frmZuma::showTrack() {
  back_ = TrackBackground(game_.track());
  board_->setPicture(back_);
  // The menu item is null until buildMenu() has made it.
  if (variant_) variant_->setValue(game_.track());
}

void frmZuma::redraw() {
  // A redraw that comes before formLoad() finds no background yet and makes it here.
  if (back_.isNull()) showTrack();
  board_->clear();
  const TrackLayout& lay = Layout(game_.track());
  // What is painted later lies on top: the gun, the chain, then the shot. The layout can be
  // captured by reference because it lives in a constant table.
  board_->paintWith([this, &lay](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // The gun, then its ring and its pointer while a game runs.
    const QPointF gunAt(lay.gunLeft, lay.gunTop);
    p.drawImage(gunAt, gun_);
    // shotShown() turns true with the first aim after a set-up; before that there is no direction
    // to draw.
    if (game_.running() && game_.shotShown()) {
      p.setPen(QPen(QColor(30, 70, 210), 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(gunAt + kGunRingCentre, kGunRing, kGunRing);
      const double a = game_.aimAngle();
      const QPointF from = gunAt + kGunPointFrom;
      p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
      // aimAngle() is already clockwise with y downwards, so the sine is added here, whereas the
      // flight in shoot() subtracts it.
      p.drawLine(from, from + QPointF(kGunPointLength * std::cos(a), kGunPointLength * std::sin(a)));
    }
    for (const Ball& b : game_.balls())
      if (b.shown) p.drawImage(QPointF(b.left, b.top), balls_[b.colour]);
    // During a removal this shows the shot ball resting where it hit, while the pointer still
    // follows the mouse.
    if (game_.running() && game_.shotShown())
      p.drawImage(QPointF(game_.shotLeft(), game_.shotTop()), balls_[game_.shotColour()]);
  });
  board_->refresh();
}

}  // namespace zuma
