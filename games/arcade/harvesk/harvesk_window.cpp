/*
 * Shows the Harvesk game and hands it the player's choices. The constructor lays out the widgets
 * and ties the menu and the "Continue" button to the game; formLoad() then loads the court and
 * starts a new game. redraw() only reads the game's state: it composes the court in an image,
 * fills the strip and the side panel, and brings the button into line. court_ stays the bare
 * background, while back_ is the picture built on it for each redraw.
 */
#include "games/arcade/harvesk/harvesk_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "games/arcade/harvesk/harvesk_art.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace harvesk {
namespace {

constexpr QColor kFormBlue(120, 160, 215);
constexpr int kPanelX[kBalls] = {400, 424, 448};

constexpr const char* kHelpText =
    "Harvesk is a ball game that you play vs computer. You control the light blue player and its grey ball. If the "
    "ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. "
    "Computer loses a game if you paint all the required top squares in yellow, depending on a skill. Each square "
    "has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush."
    "\r\n\r\n  Use the keys:\r\n   W-up    S-down    K-left     L-right     <ESC>-pause";

QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
  QLabel* label = shell::TextLabel(parent, name, text, place, 9, true);
  label->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92); background: transparent;"));
  return label;
}

// The 18 x 18 label leaves one pixel around the centred 16 x 16 picture.
QLabel* BallImage(QWidget* parent, const QString& name, QPoint at) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setGeometry(QRect(at, QSize(18, 18)));
  image->setAlignment(Qt::AlignCenter);
  image->setStyleSheet(QStringLiteral("background: transparent;"));
  return image;
}

const QImage& Fire() { return shell::ArtPicture("main/imgFire"); }

// A paddle: its half at x and the mirror image at x + 15.
void DrawPaddle(QPainter& p, const Paddle& paddle, bool computer) {
  // Each half is 16 wide, so the second covers the last column of the first and the paddle spans
  // 31 pixels.
  p.drawImage(paddle.x, paddle.y, PaddleHalf(computer, false));
  p.drawImage(paddle.x + 15, paddle.y, PaddleHalf(computer, true));
}

}  // namespace

frmHarvesk::frmHarvesk(QWidget* parent) : KeyboardWindow(parent, kLayout) {
  // This surface spans the whole window, so it is lowered behind the other widgets.
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"), QRect(QPoint(0, 0), kLayout.window));
  picForm_->setBackColor(kFormBlue);
  picForm_->lower();
  picSquares_ = shell::PictureBox(this, QStringLiteral("picSquares"), QRect(-1, -1, 339, 18));
  // The captions stay as they are, so only the value labels are kept for drawPanel() to fill.
  PanelLabel(this, QStringLiteral("lblZero1"), QStringLiteral("Squares:"), QRect(352, 96, 56, 17));
  lblSquares_ = PanelLabel(this, QStringLiteral("lblSquares"), {}, QRect(408, 96, 80, 17));
  // The bold captions run up to the values' left edges.
  lblSquares_->setIndent(4);
  PanelLabel(this, QStringLiteral("lblZero2"), QStringLiteral("Score:"), QRect(352, 216, 44, 17));
  lblScore_ = PanelLabel(this, QStringLiteral("lblScore"), {}, QRect(395, 216, 90, 17));
  lblScore_->setIndent(4);
  for (int i = 0; i < kBalls; ++i) {
    // The labels start without a picture; drawPanel() chooses ball or fire at each redraw.
    lopte_[static_cast<std::size_t>(i)] = BallImage(this, QStringLiteral("lopte_%1").arg(i), {kPanelX[i], 136});
    lopte2_[static_cast<std::size_t>(i)] = BallImage(this, QStringLiteral("lopte2_%1").arg(i), {kPanelX[i], 168});
  }
  // The callbacks hold this window's pointer and reach into game_, so they must not outlive the
  // window.
  addKeyboardMenu([this] { return game_.newGame(); }, [this](int skill) { game_.chooseSkill(skill); },
                  [this] { return game_.skill(); });
  setContinueButton(cmdCont(), [this] { return game_.start(); });
}

void frmHarvesk::formLoad() {
  // Returning here leaves court_ null, and redraw() then draws nothing.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  shell::GradientFormBack(*picForm_);
  // Cut to the display's 339 x 341, so that the composed picture covers it from corner to corner.
  court_ = shell::ArtPicture("main/picHarveskBck").copy(0, 0, kLayout.display.width(), kLayout.display.height());
  back_ = court_;
  display()->setPicture(court_);
  cmdCont()->Refresh();
  // The court must be loaded by now, or the new game would not be drawn.
  run([this] { return game_.newGame(); });
}

void frmHarvesk::redraw() {
  if (court_.isNull()) return;
  drawCourt();
  drawPanel();
  // After a fallen ball, "Continue" serves again while both sides have balls.
  if (game_.continueOffered() != continueShowing()) showContinue(game_.continueOffered());
}

void frmHarvesk::drawCourt() {
  // The two images share their pixels until one is painted on; the painter then gives back_ its
  // own copy, and court_ stays unmarked.
  back_ = court_;
  QPainter p(&back_);
  // This matters for the obstacles just hit, whose pictures are scaled up.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  DrawPaddle(p, game_.computer(), true);
  DrawPaddle(p, game_.player(), false);
  for (int i = 0; i < kObstacles; ++i) {
    const Obstacle& o = game_.obstacles()[static_cast<std::size_t>(i)];
    const QImage& picture = i < kFirstBumper ? shell::ArtPicture("main/imgFlower") : BumperPicture();
    // A hit swells it for a moment, about its own place.
    const int size = 16 + o.flash;
    // With flash 15 and x at 100, the picture is 31 wide and starts at 93; it shrinks by a pixel a
    // frame.
    const QRect place(o.x - o.flash / 2, kObstacleY[static_cast<std::size_t>(i)] - o.flash / 2, size, size);
    p.drawImage(place, picture);
  }
  const Ball& ball = game_.ball();
  // A fallen ball belongs to nobody and burns. After a win by the squares the owner is still 0 or
  // 1, so the ball keeps its colour.
  p.drawImage(ball.x, ball.y, game_.owner() == kNoBall ? Fire() : BallPicture(game_.owner()));
  // A win by the computer's last fall leaves it 0 balls, so a win with some left came from the
  // squares.
  if (game_.won() && game_.computerBalls() > 0) {
    // Won by the squares: the computer's paddle burns.
    p.drawImage(game_.computer().x, game_.computer().y, Fire());
    p.drawImage(game_.computer().x + 16, game_.computer().y, Fire());
  }
  // The painter must let go of the image before it is copied to the display.
  p.end();
  display()->blit({0, 0}, back_);
  display()->refresh();
}

void frmHarvesk::drawPanel() {
  picSquares_->paintWith([this](QPainter& p) {
    // The fill wipes the last strip, which would otherwise show through the squares' transparent
    // corners.
    p.fillRect(QRect(0, 0, picSquares_->pixelWidth(), picSquares_->pixelHeight()), QColor(36, 52, 86));
    for (int i = 0; i < kSquares; ++i)
      p.drawImage(16 * i + 1, 1, SquarePicture(game_.squares()[static_cast<std::size_t>(i)]));
  });
  picSquares_->refresh();
  lblSquares_->setText(QString::fromStdString(game_.squaresText()));
  lblScore_->setText(QString::number(game_.score()));
  for (int i = 0; i < kBalls; ++i) {
    // Lost balls burn from the left: with 2 left, 3 - 2 = 1, so only the first label shows fire.
    const bool computerLost = i < kBalls - game_.computerBalls();
    const bool playerLost = i < kBalls - game_.playerBalls();
    lopte_[static_cast<std::size_t>(i)]->setPixmap(QPixmap::fromImage(computerLost ? Fire() : BallPicture(1)));
    lopte2_[static_cast<std::size_t>(i)]->setPixmap(QPixmap::fromImage(playerLost ? Fire() : BallPicture(0)));
  }
}

}  // namespace harvesk
