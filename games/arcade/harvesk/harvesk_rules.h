#pragma once
// Harvesk: a ball game on a 320 x 320 court seen from the side, the player's paddle against the
// computer's. The player may hit only the grey ball and the computer only the blue one, and a
// hit turns it to the other colour, so the sides take turns. The player's shot reaching the top
// paints one of the 21 squares above the court yellow; the computer's takes the paint off by
// half a square. Flowers and bumpers patrol the court and turn the ball. A ball falling to the
// ground costs the side whose turn it was one of its three; the player wins when the skill's
// number of squares shows paint, or when the computer has no ball left.
//
// A frame takes 25 ms of game time, which step(ms) advances, so that any step size plays the
// same game. A hit after rushing up sends the ball steeper and slower across.
#include <array>
#include <functional>
#include <string>

#include "games/arcade/common/frame_clock.h"
#include "games/arcade/common/held_keys.h"
#include "shell/core/effects.h"

namespace harvesk {

using shell::Effects;

inline constexpr int kCourt = 320;        // the last place of a ball's corner, both ways
inline constexpr int kLastPaddleX = 304;  // the player's paddle
inline constexpr int kLastComputerX = 288;
inline constexpr int kFrameMs = 25;
inline constexpr int kSquares = 21;
inline constexpr int kBalls = 3;
inline constexpr int kObstacles = 8;
inline constexpr int kPaddleStep = 4;
inline constexpr int kMaxRush = 6;
inline constexpr std::array<int, 3> kRequiredSquares{10, 15, 21};
inline constexpr int kMedium = 1;

enum Square : int { kUnpainted = 0, kHalf = 1, kYellow = 2 };
// Whose turn the ball is: the player hits the grey ball, the computer the blue one.
enum Owner : int { kPlayerTurn = 0, kComputerTurn = 1, kNoBall = 2 };

struct Ball {
  int x = 152;
  int y = 224;
  int dirX = 1;   // +1 right, -1 left
  int dirY = -1;  // -1 up, +1 down, 0 stopped
  int sx = 8;     // a frame moves it sx / 2 across and sy / 2 up or down
  int sy = 8;
  bool rises() const { return dirY < 0; }
  bool falls() const { return dirY > 0; }
};

struct Paddle {
  int x = 152;
  int y = 256;
  int rush = 0;  // frames in a row it has moved up, up to 6
};

// 0..3 flowers, 4..7 bumpers; the even ones patrol the left half, the odd ones the right.
struct Obstacle {
  int x = 0;
  int dir = 1;
  int flash = 0;  // frames left of the grown picture after a hit
};
inline constexpr std::array<int, kObstacles> kObstacleY{64, 64, 160, 160, 112, 112, 0, 0};
inline constexpr int kFirstBumper = 4;
inline constexpr int kFlash = 15;

// The computer's move in a frame: each of -1, 0 or +1, times the paddle step.
struct Move {
  int a = 0;
  int b = 0;
  bool operator==(const Move&) const = default;
};
// How the computer moves its paddle towards the ball; e is the frame's draw of 0 or 1, which
// shifts how far it leans.
Move ComputerMove(const Paddle& computer, const Ball& ball, int owner, int e);

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

class HarveskGame {
 public:
  // Fallen: a ball has fallen, both sides have balls left, "Continue" serves again.
  enum class Phase { Waiting, Running, Paused, Fallen, Over };

  explicit HarveskGame(Draw draw = {});

  void chooseSkill(int skill);  // 0..2: 10, 15 or 21 squares to win; at the next new game
  int skill() const { return skill_; }
  int required() const { return kRequiredSquares[static_cast<std::size_t>(skill_)]; }

  // Squares unpainted, three balls each, the serve laid out: waiting.
  Effects newGame();
  // "Continue": serves from the start places and plays.
  Effects start();
  Effects step(int ms);
  void pause();
  void resume();
  void keyDown(int key);
  void keyUp(int key);

  Phase phase() const { return phase_; }
  bool playing() const { return phase_ == Phase::Running; }
  bool paused() const { return phase_ == Phase::Paused; }
  bool over() const { return phase_ == Phase::Over; }
  bool won() const { return won_; }
  // "Continue" is offered: before the first serve and after a ball fell with both sides in play.
  bool continueOffered() const { return phase_ == Phase::Waiting || phase_ == Phase::Fallen; }

  const Ball& ball() const { return ball_; }
  int owner() const { return owner_; }
  const Paddle& player() const { return player_; }
  const Paddle& computer() const { return computer_; }
  const std::array<int, kSquares>& squares() const { return squares_; }
  int paintedSquares() const;  // half or yellow
  std::string squaresText() const;  // "7/15"
  const std::array<Obstacle, kObstacles>& obstacles() const { return obstacles_; }
  int computerBalls() const { return computerBalls_; }
  int playerBalls() const { return playerBalls_; }
  int score() const { return score_; }

  // Tests lay out the court.
  Ball& ballForTest() { return ball_; }
  Paddle& playerForTest() { return player_; }
  Paddle& computerForTest() { return computer_; }
  std::array<Obstacle, kObstacles>& obstaclesForTest() { return obstacles_; }
  std::array<int, kSquares>& squaresForTest() { return squares_; }
  void setOwner(int owner) { owner_ = owner; }
  void setBalls(int computer, int player) {
    computerBalls_ = computer;
    playerBalls_ = player;
  }

 private:
  void serve();
  void frame(Effects& effects);
  void movePlayer();
  void hits(Effects& effects);
  void moveObstacles();
  // False when the game was won at the top and the frame ends there.
  bool moveBall(Effects& effects);
  void ballFell(Effects& effects);
  bool checkSquaresWon(Effects& effects);
  void deflect(Effects& effects);

  Draw draw_;
  int skill_ = kMedium;
  Phase phase_ = Phase::Waiting;
  Ball ball_;
  int owner_ = kPlayerTurn;
  Paddle player_;
  Paddle computer_;
  std::array<int, kSquares> squares_{};
  std::array<Obstacle, kObstacles> obstacles_{};
  int computerBalls_ = kBalls;
  int playerBalls_ = kBalls;
  int score_ = 0;
  bool won_ = false;
  arcade::HeldKeys keys_;
  arcade::FrameClock clock_;
};

}  // namespace harvesk
