#pragma once
// Zuma Twisted: a chain of 30 coloured balls rolls along a spiral track towards a hole; a gun
// turned by the mouse shoots a ball of the chosen colour. A hit on a ball of that colour takes
// out the run of that colour around it (balls destroyed earlier count as part of the run), and
// the balls ahead of the gap roll back to close it. All 30 destroyed wins; the chain gone with
// balls lost in the hole loses.
//
// The game runs on game time: step(ms) advances it; the chain moves one path point every
// skill delay, and a removal takes out one ball every 50 ms while the chain stands still, so
// that any step size plays the same game.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/core/effects.h"

namespace zuma {

using shell::Effects;

inline constexpr int kBalls = 30;
inline constexpr int kColours = 6;
inline constexpr int kColourPool = 48;  // every colour eight times
inline constexpr int kTracks = 4;
inline constexpr int kPathSteps = 4;    // path points between two track points
inline constexpr double kUnit = 0.625;  // pixels per track unit
inline constexpr double kEntryStep = 12 * kUnit;
inline constexpr int kRemovalMs = 50;
inline constexpr int kShotMoves = 1000;
inline constexpr double kShotMove = 5;
inline constexpr int kHitDistance = 30;
inline constexpr int kExchanges = 200;
inline constexpr int kMostRedraws = 100;
inline constexpr int kMostColourDraws = 1000;
inline constexpr int kWinSound = shell::SND_OVATION;
inline constexpr int kLossSound = shell::SND_OVER;
inline constexpr int kHitSound = shell::SND_BOTTLE;

struct TrackPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TrackPoint&, const TrackPoint&) = default;
};

// The four tracks as the build compiled them in, 1..4.
const std::vector<TrackPoint>& Track(int track);
const char* TrackName(int track);
// Four path points for each pair of track points, each step rounded, then the last point.
std::vector<TrackPoint> BuildPath(const std::vector<TrackPoint>& track);

// Where the balls wait before they enter, the gun and the shot's base, per track.
struct TrackLayout {
  double laneLeft, laneTop;  // ball 0
  double laneDx, laneDy;     // from one ball to the next
  double gunLeft, gunTop;
  double shotBaseX, shotBaseY;
};
const TrackLayout& Layout(int track);

struct Ball {
  int colour = 0;
  int tag = 0;  // the path point it moves to next
  bool shown = true;
  double left = 0;
  double top = 0;
};

// A whole number from 0 to n - 1.
using Draw = std::function<int(int n)>;

class ZumaGame {
 public:
  enum class Phase { Waiting, Rolling, Removing, Over };

  explicit ZumaGame(Draw draw, int track = 1);

  // Refused while a game runs.
  bool chooseTrack(int track);
  // 3, 2 or 1: a path point every 300, 200 or 100 ms.
  void chooseSkill(int delay);
  int track() const { return track_; }
  int skillDelay() const { return skillDelay_; }

  // Balls in their entry lane, colours shuffled, a shot colour, the path.
  void setUp();
  // "Continue": a fresh set-up and the chain's first move.
  Effects start();
  // "New Game" and closing: the game stops where it is.
  void stop();
  Effects step(int ms);

  // Mouse position in window pixels; ignored unless running.
  void aim(double x, double y);
  // Left click: ignored unless the chain rolls (a removal is not interrupted).
  Effects shoot();
  // Right click: a new shot colour, while running.
  void changeShotColour();

  Phase phase() const { return phase_; }
  bool running() const { return phase_ == Phase::Rolling || phase_ == Phase::Removing; }
  const std::array<Ball, kBalls>& balls() const { return balls_; }
  const std::vector<TrackPoint>& path() const { return path_; }
  // Destroyed balls by number; its size is the score.
  const std::vector<int>& destroyed() const { return destroyed_; }
  const std::vector<int>& removing() const { return run_; }
  int score() const { return static_cast<int>(destroyed_.size()); }
  std::string status() const;
  int shotColour() const { return shotColour_; }
  bool shotShown() const { return shotShown_; }
  double shotLeft() const { return shotLeft_; }
  double shotTop() const { return shotTop_; }
  double aimAngle() const { return aimRadians_; }  // screen orientation
  int shotAngle() const { return shotAngle_; }
  const std::array<int, kColourPool>& colourPool() const { return pool_; }

  // Tests lay out the chain before a shot.
  Ball& ball(int i) { return balls_[i]; }
  void setShotColour(int colour) { shotColour_ = colour; }

 private:
  void shuffleColours();
  void chooseShotColour();
  void advance();
  Effects checkEnd();
  void placeAt(Ball& ball, int point);
  int hitBall() const;
  void startRemoval(int hit);
  void finishRemoval();

  Draw draw_;
  int track_ = 1;
  int skillDelay_ = 2;
  Phase phase_ = Phase::Waiting;
  std::array<Ball, kBalls> balls_{};
  std::array<int, kColourPool> pool_{};
  std::vector<TrackPoint> path_;
  std::vector<int> destroyed_;  // may hold a ball twice while a removal runs
  std::vector<int> run_;
  int runDepth_ = 0;
  int lastRunBall_ = 0;
  std::size_t removed_ = 0;  // balls of the run hidden so far

  int shotColour_ = 0;
  bool shotShown_ = false;
  double shotLeft_ = -1000;
  double shotTop_ = 0;
  double shotHomeLeft_ = -1000;
  double shotHomeTop_ = 0;
  double aimRadians_ = 0;
  int shotAngle_ = 0;

  int rollMs_ = 0;     // since the chain's last move
  int removalMs_ = 0;  // since the removal's last ball
};

}  // namespace zuma
