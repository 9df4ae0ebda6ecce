/*
 * Plays Harvesk without any drawing: step() hands the clock the time and frame() to run, and what
 * should be heard or shown goes back as effects. A frame moves the computer's paddle and the
 * player's, tests for hits, moves the obstacles and the ball, and last lets the obstacles turn the
 * ball. The owner names the side that must hit next, so after a hit it is the other side, and a
 * ball at the top or on the ground is judged by it. A serve resets places and turn; balls, score
 * and squares last until newGame().
 */
#include "games/arcade/harvesk/harvesk_rules.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "games/arcade/common/keyboard_keys.h"
#include "shell/core/random.h"

namespace harvesk {
namespace {

constexpr Ball kServeBall{};
constexpr Paddle kServePlayer{152, 256, 0};
constexpr Paddle kServeComputer{152, 288, 0};
constexpr int kFallPoints = 50;      // the computer losing a ball
constexpr int kBallLeftPoints = 25;  // each ball the player still has at the end
// The ball falls at most 8 in a frame and a paddle moves 4, so they cannot skip past each other
// within the 31 rows of reach.
constexpr int kReach = 15;           // how near a paddle or an obstacle meets the ball

// Standing still or going down ends a rush at once.
int RushAfter(int rush, int dy) { return dy < 0 ? std::min(kMaxRush, rush + 1) : 0; }

// The ball's step across after a hit, steeper the longer the hitter rushed up.
int StepAcross(int rush) { return rush == 0 ? 8 : rush <= 4 ? 4 : 2; }

bool Meets(const Paddle& paddle, const Ball& ball) {
  // The reach across grows with the ball's step: with sx 8 and the paddle at 152, the ball meets
  // it from 136 to 192.
  return std::abs(ball.y - paddle.y) <= kReach && paddle.y >= ball.y - 16 && paddle.x - ball.sx - 8 <= ball.x &&
         ball.x <= paddle.x + ball.sx + 32;
}

bool Meets(const Obstacle& obstacle, int y, const Ball& ball) {
  return std::abs(ball.y - y) <= kReach && obstacle.x - ball.sx <= ball.x && ball.x <= obstacle.x + ball.sx + 16;
}

// The computer's move while it must answer the ball: it is its turn, or the ball rises.
Move Answer(const Paddle& c, const Ball& ball, int e) {
  const int g = 24 * e;
  Move m;
  if ((ball.rises() && (c.x >= ball.x || ball.x >= c.x + 24)) || ball.falls()) {
    // Under a falling ball, e at 1 lets the paddle stay while the ball is 8 to 24 right of its
    // corner; with e at 0 it stays only at the same x.
    if (c.x > 0 && ball.x < c.x + 8 * e) m.a = -1;
    else if (c.x < kLastComputerX && c.x + g < ball.x) m.a = 1;
  }
  // r looks a little below the ball: 8 for sy 4, 4 for sy 8, 2 for sy 16. The paddle climbs
  // towards a falling ball, which also builds its rush, but not towards the steepest one. While
  // the ball rises it climbs as far as row 64.
  const int r = ball.y + 32 / ball.sy;
  if ((ball.falls() && r < c.y && ball.sy != 16 && c.y > 0) || (ball.rises() && c.y > 64)) m.b = -1;
  else if (ball.falls() && c.y < kCourt && c.y < r) m.b = 1;
  return m;
}

// The computer's move on the player's turn with the ball falling: it keeps out of the ball's
// way, ducking down when a wall leaves it nowhere else to go.
Move GiveWay(const Paddle& c, const Ball& ball, int e) {
  const int g = 24 * e;
  Move m;
  bool down = false;
  // Within 64 rows of a ball going left, the paddle steps right only if the ball is more than 64
  // to its right; nearer or past, the choice is left to the next test.
  if (std::abs(c.y - ball.y) <= 64) {
    if (ball.dirX < 0) {
      if (ball.x < c.x + g || std::abs(c.x - ball.x + 32) < 33) {
      } else if (c.x > kLastComputerX - 1) {
        down = c.y < kCourt;
      } else {
        m.a = 1;
      }
    } else {
      if (c.x + g + 32 < ball.x || std::abs(c.x - ball.x) < 33) {
      } else if (c.x < 1) {
        down = c.y < kCourt;
      } else {
        m.a = -1;
      }
    }
  }
  // Without a step so far, it may go along with the ball: right while the ball is at most 112
  // ahead (136 with e at 1), left once the ball is 80 or more to its left. A ball over 32 rows
  // below has a looser test.
  if (m.a == 0) {
    if (ball.dirX > 0) {
      if (c.x < kLastComputerX &&
          (ball.x - c.x - 24 * e <= 112 || (ball.y - c.y > 32 && c.x + ball.sx + g < ball.x)))
        m.a = 1;
    } else if (c.x > 0 && (c.x - ball.x > 79 || (ball.y - c.y > 32 && ball.x < c.x))) {
      m.a = -1;
    }
  }
  // Unless cornered, it sinks only while it takes no step across, and not below row 160.
  m.b = down || (ball.falls() && m.a == 0 && c.y < 160) ? 1 : 0;
  return m;
}

}  // namespace

Move ComputerMove(const Paddle& computer, const Ball& ball, int owner, int e) {
  return owner == kComputerTurn || ball.rises() ? Answer(computer, ball, e) : GiveWay(computer, ball, e);
}

HarveskGame::HarveskGame(Draw draw) : draw_(std::move(draw)) {
  // The draw must be in place before newGame(), whose serve places the obstacles with it.
  if (!draw_) draw_ = [](int n) { return shell::RandomBelow(n); };
  newGame();
}

void HarveskGame::chooseSkill(int skill) {
  // An index out of range is ignored, since required() reads its array unchecked.
  if (skill >= 0 && skill < static_cast<int>(kRequiredSquares.size())) skill_ = skill;
}

int HarveskGame::paintedSquares() const {
  return static_cast<int>(std::count_if(squares_.begin(), squares_.end(), [](int s) { return s != kUnpainted; }));
}

std::string HarveskGame::squaresText() const {
  return std::to_string(paintedSquares()) + "/" + std::to_string(required());
}

Effects HarveskGame::newGame() {
  phase_ = Phase::Waiting;
  squares_ = {};
  score_ = 0;
  won_ = false;
  computerBalls_ = playerBalls_ = kBalls;
  keys_.releaseAll();
  serve();
  return {shell::CaptionEffect({})};
}

void HarveskGame::serve() {
  ball_ = kServeBall;
  owner_ = kPlayerTurn;
  player_ = kServePlayer;
  computer_ = kServeComputer;
  for (int pair = 0; pair < kObstacles; pair += 2) {
    Obstacle& left = obstacles_[static_cast<std::size_t>(pair)];
    Obstacle& right = obstacles_[static_cast<std::size_t>(pair + 1)];
    // Left obstacles start from 0 to 144 and right ones from 170 to 314, inside their patrols; a
    // draw of 0 or 1 becomes a direction of -1 or +1.
    left = {draw_(10) * 16, 1, 0};
    right = {(draw_(10) + 10) * 16 + 10, 1, 0};
    left.dir = (draw_(2) + 1) * 2 - 3;
    right.dir = (draw_(2) + 1) * 2 - 3;
  }
}

Effects HarveskGame::start() {
  // Refused in the other phases, so that a second call cannot put a running ball back to the
  // serve.
  if (!continueOffered()) return {};
  serve();
  phase_ = Phase::Running;
  clock_.restart(kFrameMs);
  return {};
}

Effects HarveskGame::step(int ms) {
  Effects effects;
  clock_.advance(ms, [this] { return playing(); }, [this, &effects] { frame(effects); });
  return effects;
}

void HarveskGame::pause() {
  if (playing()) phase_ = Phase::Paused;
}

void HarveskGame::resume() {
  // A waiting or fallen game must go through start(), which lays out the serve.
  if (!paused()) return;
  phase_ = Phase::Running;
  clock_.resume();
}

void HarveskGame::keyDown(int key) {
  arcade::SetMoveFlag(keys_, key, true,
                      {player_.x <= 0, player_.x >= kLastPaddleX, player_.y <= 0, player_.y >= kCourt});
}

void HarveskGame::keyUp(int key) { arcade::SetMoveFlag(keys_, key, false, {}); }

void HarveskGame::frame(Effects& effects) {
  for (Obstacle& o : obstacles_)
    if (o.flash > 0) --o.flash;
  // The computer judges the ball where the last frame left it, and hits are tested before the ball
  // moves on.
  const Move m = ComputerMove(computer_, ball_, owner_, draw_(2));
  computer_.x += kPaddleStep * m.a;
  computer_.y += kPaddleStep * m.b;
  computer_.rush = RushAfter(computer_.rush, m.b);
  movePlayer();
  hits(effects);
  moveObstacles();
  if (!moveBall(effects)) return;
  deflect(effects);
  // Only now may the ball become nobody's: ballFell() needed the owner to know which side pays.
  if (ball_.dirY == 0 && !playing()) owner_ = kNoBall;
}

void HarveskGame::movePlayer() {
  int dx = keys_.horizontal.direction();
  int dy = keys_.vertical.direction();
  // A key can stay held at the edge, so the bounds are tested each frame. From the serve at 152
  // and 256, steps of 4 land exactly on 0, 304 and 320. A dy set to 0 at the top also ends the
  // rush.
  if ((dx < 0 && player_.x <= 0) || (dx > 0 && player_.x >= kLastPaddleX)) dx = 0;
  if ((dy < 0 && player_.y <= 0) || (dy > 0 && player_.y >= kCourt)) dy = 0;
  player_.x += kPaddleStep * dx;
  player_.y += kPaddleStep * dy;
  player_.rush = RushAfter(player_.rush, dy);
}

void HarveskGame::hits(Effects& effects) {
  const auto hit = [&](const Paddle& paddle) {
    effects.push_back(shell::SoundEffect(shell::SND_KLOP));
    // The ball is put one picture above the paddle and sent up, so it no longer falls and the
    // player's test below cannot answer the computer's hit in the same frame.
    ball_.y = paddle.y - 16;
    ball_.sx = StepAcross(paddle.rush);
    // The two steps multiply to 32: no rush gives 8 across and 4 up, a rush of 1 to 4 gives 4 and
    // 8, a longer one 2 and 16.
    ball_.sy = 32 / ball_.sx;
    ball_.dirX = ball_.x > paddle.x + 6 ? 1 : -1;
    ball_.dirY = -1;
    owner_ = owner_ == kPlayerTurn ? kComputerTurn : kPlayerTurn;
  };
  if (ball_.falls() && owner_ == kComputerTurn && Meets(computer_, ball_)) hit(computer_);
  if (ball_.falls() && owner_ == kPlayerTurn && Meets(player_, ball_)) hit(player_);
}

void HarveskGame::moveObstacles() {
  for (int i = 0; i < kObstacles; ++i) {
    Obstacle& o = obstacles_[static_cast<std::size_t>(i)];
    const int low = i % 2 == 0 ? 0 : 160;
    const int high = i % 2 == 0 ? 144 : kCourt;
    // The ends are tested before the step, so an obstacle at 144 turns and goes to 143.
    if (o.x <= low) o.dir = 1;
    if (o.x >= high) o.dir = -1;
    o.x += o.dir;
  }
}

bool HarveskGame::moveBall(Effects& effects) {
  ball_.x += ball_.dirX * ball_.sx / 2;
  ball_.y += ball_.dirY * ball_.sy / 2;
  if (ball_.x < 0 || ball_.x > kCourt) {
    ball_.x = std::clamp(ball_.x, 0, kCourt);
    ball_.dirX = -ball_.dirX;
  }
  if (ball_.y < 0) {
    ball_.y = 0;
    // Adding 8 takes the middle of the ball: at 152 it meets square 10, at 320 square 20, the last
    // one.
    int& square = squares_[static_cast<std::size_t>((ball_.x + 8) / 16 % kSquares)];
    // The computer's turn here means the player's shot: it paints in full for one point, even over
    // a half. The computer's shot takes off one step and leaves the score alone.
    if (owner_ != kPlayerTurn && square != kYellow) {
      square = kYellow;
      ++score_;
    } else if (owner_ == kPlayerTurn && square != kUnpainted) {
      --square;
    }
    // A win ends the frame with the ball still owned, so the window draws it in its colour and not
    // as fire.
    if (checkSquaresWon(effects)) return false;
    ball_.dirY = 1;
  } else if (ball_.y > kCourt) {
    ballFell(effects);
  }
  return true;
}

void HarveskGame::ballFell(Effects& effects) {
  ball_.y = kCourt;
  ball_.dirY = 0;
  effects.push_back(shell::SoundEffect(shell::SND_BOMB));
  bool out = false;
  if (owner_ == kComputerTurn) {
    --computerBalls_;
    score_ += kFallPoints;
    out = computerBalls_ == 0;
    if (out) {
      // With two balls left to the player, the last fall brings 50 + 2 x 25 = 100 points.
      won_ = true;
      score_ += kBallLeftPoints * playerBalls_;
    }
  } else {
    --playerBalls_;
    out = playerBalls_ == 0;
  }
  phase_ = out ? Phase::Over : Phase::Fallen;
  if (out) effects.push_back(shell::CaptionEffect("Game Over"));
}

bool HarveskGame::checkSquaresWon(Effects& effects) {
  if (paintedSquares() < required()) {
    if (owner_ == kComputerTurn) effects.push_back(shell::SoundEffect(shell::SND_TRUMPET));
    return false;
  }
  effects.push_back(shell::CaptionEffect("Game Over"));
  effects.push_back(shell::SoundEffect(shell::SND_BOMB));
  phase_ = Phase::Over;
  won_ = true;
  score_ += kFallPoints + kBallLeftPoints * playerBalls_;
  return true;
}

void HarveskGame::deflect(Effects& effects) {
  for (int i = kFirstBumper; i < kObstacles; ++i) {
    Obstacle& o = obstacles_[static_cast<std::size_t>(i)];
    // moveBall() ran first, so a ball that reached the squares falls by now and passes the top
    // bumpers.
    if (!ball_.rises() || !Meets(o, kObstacleY[static_cast<std::size_t>(i)], ball_)) continue;
    // Below a middle bumper, 128 against 112 is 16, just past the reach, so the next loop does not
    // turn the ball on the same bumper. The owner changes too, so the side that shot must hit its
    // own ball again.
    ball_.y = i < 6 ? 128 : 16;
    ball_.dirY = 1;
    owner_ = owner_ == kPlayerTurn ? kComputerTurn : kPlayerTurn;
    o.flash = kFlash;
    effects.push_back(shell::SoundEffect(shell::SND_ROTATE));
  }
  const auto turn = [&](Obstacle& o) {
    ball_.dirX = -ball_.dirX;
    o.flash = kFlash;
    effects.push_back(shell::SoundEffect(shell::SND_YAHOO));
  };
  // The top pair of bumpers is left out: it only throws rising balls back.
  for (int i = kFirstBumper; i < 6; ++i)
    if (ball_.falls() && Meets(obstacles_[static_cast<std::size_t>(i)], kObstacleY[static_cast<std::size_t>(i)], ball_))
      turn(obstacles_[static_cast<std::size_t>(i)]);
  for (int i = 0; i < kFirstBumper; ++i)
    if (ball_.dirY != 0 && Meets(obstacles_[static_cast<std::size_t>(i)], kObstacleY[static_cast<std::size_t>(i)], ball_))
      turn(obstacles_[static_cast<std::size_t>(i)]);
}

}  // namespace harvesk
