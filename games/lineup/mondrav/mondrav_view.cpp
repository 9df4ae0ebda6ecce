/*
 * Turns stick numbers into rectangles and uses the same rectangles both to draw the sticks and to
 * find the one clicked, so a change to StickPlace moves both together. DrawMondravBoard repaints
 * the whole board from the game's state, back to front, and keeps nothing between calls.
 */
#include "games/lineup/mondrav/mondrav_view.h"

#include "shell/art/art.h"
#include "shell/art/art_crossing_games.h"
#include "shell/art/picture_surface.h"

#include <QPainter>

#include <cmath>

namespace mondrav {
namespace {

constexpr int kOrigin = 3;  // the board's margin, so that the outline's outer half shows
constexpr int kPitch = 27;
constexpr double kReach = 8;  // how far from a stick a click still finds it

QColor StickColour(Stick stick) {
  switch (stick) {
    case Stick::Free: return QColor(40, 200, 60);
    case Stick::Last: return QColor(235, 30, 30);
    default: return QColor(16, 16, 20);
  }
}

}  // namespace

// Stick 34 is h(3, 4) and lies at (110, 83), 27 by 5; stick 134 is v(2, 4) and lies at (56, 110),
// 5 by 32. The upright ones are 5 longer, so they cover the crossings at both ends.
QRect StickPlace(int stick) {
  if (stick < 110) return {kOrigin + kPitch * (stick % 10) - 1, kOrigin + kPitch * (stick / 10) - 1, kPitch, 5};
  const int i = (stick - 110) / 10, j = (stick - 110) % 10;
  return {kOrigin + kPitch * i - 1, kOrigin + kPitch * j - 1, 5, 32};
}

// Drawn sticks are found too, which lets ClickStick answer them with a beep. A click at (120, 90)
// is 4.5 from the middle of stick 34 and 7.5 from that of stick 153, so 34 is chosen; the centre
// of a box is 13.5 from its sides and finds none.
int StickAtPoint(const Sticks& sticks, QPoint point) {
  int nearest = -1;
  double best = kReach;
  for (int s = 0; s < kSticks; ++s) {
    if (sticks[std::size_t(s)] == Stick::Absent) continue;
    const QRectF r = QRectF(StickPlace(s)).adjusted(2.5, 2.5, -2.5, -2.5);  // the stick's middle line
    const double dx = std::max({r.left() - point.x(), 0.0, point.x() - r.right()});
    const double dy = std::max({r.top() - point.y(), 0.0, point.y() - r.bottom()});
    const double d = std::hypot(dx, dy);
    if (d < best) {
      best = d;
      nearest = s;
    }
  }
  return nearest;
}

void DrawMondravBoard(shell::PictureSurface& surface, const MondravGame& game) {
  const QImage& gradient = shell::ArtPicture(QStringLiteral("main/picBlueGradient"));
  surface.paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(QRect(QPoint(0, 0), kBoardSize), gradient.mirrored(false, true));
    p.setPen(QColor(16, 38, 92));
    p.setFont(surface.surfaceFont());
    p.drawText(QRect(kOrigin + 8, kOrigin + 6, 60, 16), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Blue"));
    p.drawText(QRect(kOrigin + 227, kOrigin + 6, 60, 16), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Yellow"));
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        if (!BoxExists(r, c)) continue;
        const QRect inside(kOrigin + kPitch * c + 2, kOrigin + kPitch * r + 2, kPitch - 4, kPitch - 4);
        p.fillRect(inside, QColor(255, 255, 255, 60));
        if (game.box(r, c) != kNobody)
          p.drawImage(QPoint(kOrigin + kPitch * c + 4, kOrigin + kPitch * r + 4),
                      shell::ArtPicture(shell::PlayerBallName(game.box(r, c))));
      }
    for (int s = 0; s < kSticks; ++s) {
      const Stick stick = game.sticks()[std::size_t(s)];
      if (stick == Stick::Absent) continue;
      const QRectF place = QRectF(StickPlace(s)).adjusted(0.5, 0.5, -0.5, -0.5);
      const QColor colour = StickColour(stick);
      QLinearGradient light(place.topLeft(), place.bottomRight());
      // The factor multiplies the colour's brightness, so near-black needs a larger one to show a
      // sheen: 20 becomes 52 at 260 but only 28 at 140.
      light.setColorAt(0, colour.lighter(stick == Stick::Drawn ? 260 : 140));
      light.setColorAt(1, colour.darker(130));
      p.setPen(QPen(colour.darker(160), 0.8));
      p.setBrush(light);
      p.drawRoundedRect(place, 2, 2);
    }
    // picTurn: the ball of the player to move, in the cut-off bottom-left corner.
    if (game.turnShown()) p.drawImage(QPoint(kOrigin + 14, kOrigin + 244), shell::ArtPicture(shell::PlayerBallName(game.toMove())));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < kLines; ++i)
      for (int j = 0; j < kLines; ++j) {
        // A point is used when a level stick leaves it to the right or reaches it from the left.
        // The bounds on j matter: h(i, 10) would be the number of h(i + 1, 0), a stick on the next
        // line.
        const bool used = (j < 10 && game.sticks()[std::size_t(HorizontalStick(i, j))] != Stick::Absent) ||
                          (j > 0 && game.sticks()[std::size_t(HorizontalStick(i, j - 1))] != Stick::Absent);
        if (used) p.drawEllipse(QRectF(kOrigin + kPitch * j - 1.5, kOrigin + kPitch * i - 1.5, 5, 5));
      }
  });
  surface.refresh();
}

}  // namespace mondrav
