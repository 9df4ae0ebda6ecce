/*
 * Runs the Zuma game without any drawing: it lays out the chain, moves it in game time, follows a
 * shot and closes the gap a hit leaves. start() sets up and makes the first move; after that
 * step() spends the milliseconds it is given on chain moves or, while a removal runs, on taking
 * out balls. aim() places the shot and shoot() carries it through its whole flight within one
 * call. A ball's tag is the path point it goes to next, which both the advance and the roll back
 * depend on. Destroyed balls are kept by number, and their count decides between a win and a loss.
 */
#include "games/arcade/zuma/zuma_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zuma {
namespace {

// The tracks as data/zuma/tracks.txt holds them, checked by the build.
#include "games/arcade/zuma/zuma_tracks.inc"

constexpr std::array<TrackLayout, kTracks> kLayouts{{
    {480, 43.75, 30, 0, 211.25, 250, 235, 274},
    {384.375, -30, 0, -30, 205, 200, 229, 224},
    {-30, 101.875, -30, 0, 215, 200, 239, 224},
    {46.25, -30, 0, -30, 240, 250, 264, 274},
}};

// The aiming centre, whatever the gun's place.
constexpr double kAimCentre = 200;
constexpr double kShotReach = 48.75;
constexpr double kPi = 3.1416;  // the angle's own rounding

// The comparison is strict, so ball 0, which waits exactly on the limit, goes onto the path at the
// first move. On track 1, ball 1 starts at 510 and needs four moves of 7.5 to reach 480, so it
// follows four path points behind.
bool InLane(int track, const Ball& ball) {
  switch (track) {
    case 1: return ball.left > 480;
    case 3: return ball.left < -30;
    default: return ball.top < -30;
  }
}

}  // namespace

// The tables are built once, on the first call, and the returned reference stays valid afterwards.
// Numbers outside 1..4 are clamped.
const std::vector<TrackPoint>& Track(int track) {
  static const std::array<std::vector<TrackPoint>, kTracks> tracks = [] {
    std::array<std::vector<TrackPoint>, kTracks> out;
    for (int t = 0; t < kTracks; ++t)
      for (int i = 0; i < kTrackSizes[t]; ++i) out[t].push_back({kTrackPoints[t][i][0], kTrackPoints[t][i][1]});
    return out;
  }();
  return tracks[std::clamp(track, 1, kTracks) - 1];
}

const char* TrackName(int track) { return kTrackNames[std::clamp(track, 1, kTracks) - 1]; }

const TrackLayout& Layout(int track) { return kLayouts[std::clamp(track, 1, kTracks) - 1]; }

// Each step is rounded before it is multiplied, so the last stretch takes up the remainder. From x
// = 0 to x = 10 the step is 2.5, rounded to 2, giving 0, 2, 4, 6 and then the next track point 10.
// An empty track gives an empty path.
std::vector<TrackPoint> BuildPath(const std::vector<TrackPoint>& track) {
  std::vector<TrackPoint> path;
  for (std::size_t k = 0; k + 1 < track.size(); ++k) {
    // Rounded half to even, as the track's step always was.
    const int sx = static_cast<int>(std::nearbyint((track[k + 1].x - track[k].x) / double(kPathSteps)));
    const int sy = static_cast<int>(std::nearbyint((track[k + 1].y - track[k].y) / double(kPathSteps)));
    for (int s = 0; s < kPathSteps; ++s) path.push_back({track[k].x + s * sx, track[k].y + s * sy});
  }
  if (!track.empty()) path.push_back(track.back());
  return path;
}

ZumaGame::ZumaGame(Draw draw, int track) : draw_(std::move(draw)), track_(std::clamp(track, 1, kTracks)) {
  // The pool has to be filled before setUp(), which only exchanges its entries and so keeps eight
  // of each colour.
  for (int i = 0; i < kColourPool; ++i) pool_[i] = i % kColours;
  setUp();
}

bool ZumaGame::chooseTrack(int track) {
  if (running() || track < 1 || track > kTracks) return false;
  track_ = track;
  setUp();
  return true;
}

void ZumaGame::chooseSkill(int delay) { skillDelay_ = std::clamp(delay, 1, 3); }

// Leaves phase_ and destroyed_ alone; start() resets those, so the last score survives a change of
// track. Colours are shuffled before they are dealt, and the shot colour comes after, since it is
// picked from the colours the balls show.
void ZumaGame::setUp() {
  const TrackLayout& lay = Layout(track_);
  for (int i = 0; i < kBalls; ++i) {
    Ball& b = balls_[i];
    b.shown = true;
    b.tag = 0;
    b.left = lay.laneLeft + lay.laneDx * i;
    b.top = lay.laneTop + lay.laneDy * i;
  }
  shotLeft_ = shotHomeLeft_ = -1000;
  shotTop_ = shotHomeTop_ = 0;
  shotShown_ = false;
  shuffleColours();
  for (int i = 0; i < kBalls; ++i) balls_[i].colour = pool_[i];
  chooseShotColour();
  path_ = BuildPath(Track(track_));
  run_.clear();
  rollMs_ = removalMs_ = 0;
}

void ZumaGame::shuffleColours() {
  for (int e = 0; e < kExchanges; ++e) {
    int a = draw_(kColourPool);
    int b = draw_(kColourPool);
    // The limit keeps a draw that repeats one number from looping forever; exchanging an entry
    // with itself then does no harm.
    for (int again = 0; a == b && again < kMostRedraws; ++again) {
      a = draw_(kColourPool);
      b = draw_(kColourPool);
    }
    std::swap(pool_[a], pool_[b]);
  }
}

// Picks a colour that some shown ball still has, balls waiting in the lane included. If the draws
// keep missing, the lowest such colour is taken; with no ball shown, any colour will do.
void ZumaGame::chooseShotColour() {
  std::array<bool, kColours> marked{};
  bool any = false;
  for (const Ball& b : balls_)
    if (b.shown) any = marked[b.colour] = true;
  if (!any) {
    shotColour_ = draw_(kColours);
    return;
  }
  for (int n = 0; n < kMostColourDraws; ++n) {
    const int c = draw_(kColours);
    if (marked[c]) {
      shotColour_ = c;
      return;
    }
  }
  shotColour_ = static_cast<int>(std::find(marked.begin(), marked.end(), true) - marked.begin());
}

Effects ZumaGame::start() {
  setUp();
  destroyed_.clear();
  phase_ = Phase::Rolling;
  advance();
  return {shell::CaptionEffect(status())};
}

void ZumaGame::stop() {
  // An unfinished removal is completed first, so that the score counts each ball once. That sets
  // the phase back to Rolling, which the next line turns into Waiting; a finished game stays Over.
  if (phase_ == Phase::Removing) finishRemoval();
  if (running()) phase_ = Phase::Waiting;
}

std::string ZumaGame::status() const {
  char text[8];
  std::snprintf(text, sizeof text, "S %02d", std::min(score(), 99));
  return text;
}

// The path must not be empty. Clamping the point lets finishRemoval() pass -1 for a ball at the
// start.
void ZumaGame::placeAt(Ball& ball, int point) {
  const TrackPoint& p = path_[std::clamp(point, 0, static_cast<int>(path_.size()) - 1)];
  ball.left = p.x * kUnit;
  ball.top = p.y * kUnit;
}

void ZumaGame::advance() {
  const TrackLayout& lay = Layout(track_);
  const TrackPoint& hole = path_.back();
  const int last = static_cast<int>(path_.size()) - 1;
  for (Ball& b : balls_) {
    if (!b.shown) continue;
    if (InLane(track_, b)) {
      // Towards the window, against the lane's spacing.
      b.left -= (lay.laneDx > 0 ? 1 : lay.laneDx < 0 ? -1 : 0) * kEntryStep;
      b.top -= (lay.laneDy > 0 ? 1 : lay.laneDy < 0 ? -1 : 0) * kEntryStep;
      continue;
    }
    placeAt(b, b.tag);
    b.tag = std::min(b.tag + 1, last);
    // Both places are cut to whole pixels and may differ by one. A ball that falls in is hidden
    // but not added to destroyed_, so it can never count towards a win.
    if (std::abs(static_cast<int>(b.left) - static_cast<int>(hole.x * kUnit)) <= 1 &&
        std::abs(static_cast<int>(b.top) - static_cast<int>(hole.y * kUnit)) <= 1)
      b.shown = false;
  }
}

Effects ZumaGame::checkEnd() {
  Effects effects{shell::CaptionEffect(status())};
  // The win is tested first because no ball is shown after a win either. With 25 destroyed and 5
  // in the hole, nothing is shown at a score of 25, which is a loss.
  if (score() >= kBalls) {
    phase_ = Phase::Over;
    effects = {shell::CaptionEffect(status() + " :-)"), shell::SoundEffect(kWinSound)};
  } else if (std::none_of(balls_.begin(), balls_.end(), [](const Ball& b) { return b.shown; })) {
    phase_ = Phase::Over;
    effects = {shell::CaptionEffect(status() + " :-("), shell::SoundEffect(kLossSound)};
  }
  return effects;
}

// Splits the time at each due event and keeps the rest for the next call. At a delay of 200 ms,
// step(450) from zero makes two moves and leaves 50 in rollMs_. That clock stands still during a
// removal.
Effects ZumaGame::step(int ms) {
  Effects effects;
  const int delay = skillDelay_ * 100;
  while (ms > 0 && running()) {
    if (phase_ == Phase::Removing) {
      const int take = std::min(ms, kRemovalMs - removalMs_);
      ms -= take;
      removalMs_ += take;
      if (removalMs_ < kRemovalMs) break;
      removalMs_ = 0;
      // After the last ball of the run one more pause passes before the gap closes.
      if (removed_ < run_.size()) {
        Ball& b = balls_[run_[removed_++]];
        b.shown = false;
        b.left = b.top = 0;
      } else {
        finishRemoval();
      }
      continue;
    }
    const int take = std::min(ms, delay - rollMs_);
    ms -= take;
    rollMs_ += take;
    if (rollMs_ < delay) break;
    rollMs_ = 0;
    Effects end = checkEnd();
    effects.insert(effects.end(), end.begin(), end.end());
    if (running()) advance();
  }
  return effects;
}

// The angle runs clockwise on the screen from 0 to a full turn, as y grows downwards, while
// shotAngle_ holds whole degrees counter-clockwise. For a mouse at (200, 100), dx becomes 0.00001,
// the angle is about 4.712 and shotAngle_ is 90: straight up.
void ZumaGame::aim(double x, double y) {
  if (!running()) return;
  double dx = x - kAimCentre;
  double dy = y - kAimCentre;
  if (dx == 0) dx = 0.00001;
  if (dy == 0) dy = 0.00001;
  double a = std::atan(dy / dx);
  if (dx < 0) a += 3.142;
  else if (dy < 0) a += 6.283;
  aimRadians_ = a;
  shotShown_ = true;
  if (phase_ == Phase::Removing) return;  // the shot ball waits where it hit
  const TrackLayout& lay = Layout(track_);
  shotLeft_ = lay.shotBaseX - 5 + kShotReach * std::cos(a);
  shotTop_ = lay.shotBaseY - 5 + kShotReach * std::sin(a);
  shotAngle_ = static_cast<int>(360 - a * 180 / kPi);
}

// Balls are of one size, so the distance between corners equals that between centres. If several
// are near enough, the lowest number wins, not the closest.
int ZumaGame::hitBall() const {
  for (int i = 0; i < kBalls; ++i) {
    const double d = std::hypot(balls_[i].left - shotLeft_, balls_[i].top - shotTop_);
    if (static_cast<int>(d) < kHitDistance) return i;
  }
  return -1;
}

// The chain does not move during the flight. The starting place is saved so that the shot can
// return to it, here after a miss or in finishRemoval() after a hit.
Effects ZumaGame::shoot() {
  if (phase_ != Phase::Rolling) return {};
  shotHomeLeft_ = shotLeft_;
  shotHomeTop_ = shotTop_;
  const double rad = shotAngle_ * kPi / 180;
  for (int n = 0; n < kShotMoves; ++n) {
    shotLeft_ += kShotMove * std::cos(rad);
    shotTop_ -= kShotMove * std::sin(rad);
    const int hit = hitBall();
    if (hit >= 0) {
      if (balls_[hit].colour == shotColour_) {
        startRemoval(hit);
        return {shell::SoundEffect(kHitSound)};
      }
      break;
    }
    if (shotLeft_ < -30 || shotLeft_ > 510 || shotTop_ < -30 || shotTop_ > 510) break;
  }
  // A miss and a hit on another colour both end here and cost the player the current colour.
  chooseShotColour();
  shotLeft_ = shotHomeLeft_;
  shotTop_ = shotHomeTop_;
  return {};
}

void ZumaGame::changeShotColour() {
  if (running()) chooseShotColour();
}

// Ball s must have the shot colour, or run_ would be empty when its last entry is read. Both loops
// begin at s, so s is listed twice: a hit on 5 among 4, 5, 6 gives 5, 6, 5, 4, and runDepth_ is 3,
// the true length.
void ZumaGame::startRemoval(int s) {
  run_.clear();
  for (int i = s; i < kBalls && balls_[i].colour == shotColour_; ++i) run_.push_back(i);
  lastRunBall_ = run_.back();
  for (int i = s; i >= 0 && balls_[i].colour == shotColour_; --i) run_.push_back(i);
  runDepth_ = static_cast<int>(run_.size()) - 1;
  destroyed_.insert(destroyed_.end(), run_.begin(), run_.end());
  // The first ball goes at once, the others one a pause apart.
  Ball& first = balls_[run_.front()];
  first.shown = false;
  first.left = first.top = 0;
  removed_ = 1;
  removalMs_ = 0;
  phase_ = Phase::Removing;
}

void ZumaGame::finishRemoval() {
  // Neighbours are kPathSteps points apart, so a run of three sends the balls up to its end back
  // by 12 points.
  for (int pass = 0; pass < runDepth_ * kPathSteps; ++pass)
    for (int i = 0; i <= lastRunBall_; ++i) {
      Ball& b = balls_[i];
      if (!b.shown) continue;
      b.tag = std::max(b.tag - 1, 0);
      // The tag names the next point, so the ball itself stands one before it.
      placeAt(b, b.tag - 1);
    }
  std::sort(destroyed_.begin(), destroyed_.end());
  destroyed_.erase(std::unique(destroyed_.begin(), destroyed_.end()), destroyed_.end());
  // This also hides the balls of a run that stop() cut short. It has to precede
  // chooseShotColour(), which looks only at shown balls.
  for (int i : destroyed_) {
    balls_[i].shown = false;
    balls_[i].left = balls_[i].top = 0;
  }
  run_.clear();
  removed_ = 0;
  phase_ = Phase::Rolling;
  chooseShotColour();
  shotLeft_ = shotHomeLeft_;
  shotTop_ = shotHomeTop_;
}

}  // namespace zuma
