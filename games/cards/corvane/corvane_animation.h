#pragma once
// The card table's animation machinery without pictures: the clock and the timer pool the
// frames are paced on, the two waits, where each seat sits on the screen, the paths cards fly,
// and the frames of the shuffle and the cut. The card window draws what these say; tests and
// benches step the clock by hand, so every frame count and landing point is exact.
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace corvane {

// Any monotonic millisecond clock.
class AnimationClock {
 public:
  virtual ~AnimationClock() = default;
  virtual double NowMs() = 0;
};

// A timer of the pool: started before a frame is composed, read while its pause runs. It reads
// like the shell's PerformanceTimer (empty until a stop reading follows the start), on the
// animation clock.
class PerformanceTimer {
 public:
  explicit PerformanceTimer(AnimationClock& clock) : clock_(&clock) {}
  void StartTimer();
  void StopTimer();
  std::optional<double> TimeElapsed(int returnAccuracy) const;

 private:
  AnimationClock* clock_;
  double start_ = 0;
  std::optional<double> stop_;
};

// The pool's fixed uses.
enum PoolTimerUse : int {
  kShuffleDrawTimer = 0,
  kShuffleFirstTimer = 1,
  kShuffleRiffleTimer = 2,
  kShuffleSquareTimer = 3,
  kStockSlideTimer = 4,
  kPickUp4PTimer = 5,   // 5 to 8
  kPickUp2PTimer = 9,   // 9 to 12
  kCutRiseTimer = 14,
  kCutSlideTimer = 15,
  kCutDropTimer = 16,
  kCutSecondRiseTimer = 17,
  // 18: the computer's move (kComputerMoveTimer)
};
inline constexpr int kTimerPoolSize = 19;

// The two waits. Each round hands the event loop the time still to wait (the window runs it
// that long at most, on a timer) and then reads the clock; a reset ends the wait after the
// round it is seen in.
class AnimationWaits {
 public:
  using Yield = std::function<void(double remainingMs)>;
  using Stopped = std::function<bool()>;
  AnimationWaits(AnimationClock& clock, Yield yield, Stopped stopped);

  void WaitMsUnlessReset(double ms);
  void StartPoolTimer(int index);
  double PoolTimerElapsedMs(int index);
  // The frame wait: until ms have passed since the pool timer was started, so a frame lasts
  // its pause or as long as its drawing took, whichever is longer.
  void WaitOnPoolTimer(double ms, int index);
  // Clock readings the last wait took.
  int readings() const { return readings_; }

 private:
  void waitUntil(PerformanceTimer& timer, double ms);

  AnimationClock& clock_;
  Yield yield_;
  Stopped stopped_;
  std::vector<PerformanceTimer> pool_;
  int readings_ = 0;
};

// The side of the screen a seat of the four-player game sits on: 0 top, 1 right, 2 bottom
// (always the own seat), 3 left; the counter-clockwise view swaps right and left.
int ScreenSeat(int seat, int ownSeat, bool counterClockwise);

struct AnimPoint {
  double x = 0;
  double y = 0;
  bool operator==(const AnimPoint&) const = default;
};

// The positions a card takes frame by frame from start to target: the axis with the longer way
// moves step per frame, the other its share of it plus one; the last frame is the target.
std::vector<AnimPoint> FlightPath(AnimPoint start, AnimPoint target, int step);

// Where a thrown card lands, from the place its caller gives: the ten-card games put their
// two-card tricks further right, and further still with two players.
AnimPoint ThrowTarget(AnimPoint given, bool briscola, bool fourPlayers, double scale);

// Where the card a hand slot holds lies: position from 1, side 0 at the bottom, 1 at the top.
AnimPoint HandSlotTarget(int side, int position, bool briscola, double scale);
// The step a dealt card flies with, from its hand slot (0 to 19).
int DealStep(int slot, bool briscola, double scale);
// Where the card played at a trick's place (0 to 3) lands.
AnimPoint ThrownCardTarget(int place, bool briscola, bool fourPlayers, double scale);

// The table as the four-player flights see it: a card flies off towards a seat's side of the
// screen, or comes on from the thrower's edge.
struct TableFrame {
  double scale = 1;
  double width = 0;  // the window, in pixels
  double height = 0;
  double cardWidth = 0;
  double cardHeight = 0;
  double stockTop = 0;  // the top of the card under the stock
};
AnimPoint OffTableTarget(int screenSide, const TableFrame& t);
int OffTableStep(int screenSide, double scale);
AnimPoint ThrowerEdgeStart(int screenSide, AnimPoint target, bool briscola, const TableFrame& t);

// The trick leaving the table towards its winner's side of the screen (0 top, 1 right, 2
// bottom, 3 left; with two players 0 is the opponent and 2 this side): each frame the cards'
// places and the pool timer it is paced on, 14 ms each.
struct TrickFrame {
  int timer = 0;
  std::vector<AnimPoint> at;
};
std::vector<TrickFrame> PickUpFrames(std::vector<AnimPoint> cards, int winnerScreenSide, bool briscola, bool fourPlayers,
                                     const TableFrame& t);
inline constexpr int kPickUpPauseMs = 14;

// Which stock picture the deal of one card takes away, from the cards in the stock before it:
// the pile (1) at the second-last card, the card under it (0) at the last, else none (-1).
int StockPictureHiddenByDeal(int stockLeft);

// The stock pile lies as sideways backs, each a little right of and above the one under it:
// where card i of the pile (0 the bottom) lies from the pile picture's top left.
AnimPoint StockPileOffset(int i, double scale);
// How far the whole pile of 40 reaches beyond one card, right and down.
AnimPoint StockPileSpread(double scale);

// One frame of the shuffle or the cut: the pool timer and pause it runs on, where each deck
// position lies (in the table's pixels, from the deck picture's top left) and which positions
// are drawn, bottom first.
struct DeckFrame {
  int timer = 0;
  int pauseMs = 0;
  int sound = 0;  // a card sound played as the frame starts, 0 for none
  std::array<AnimPoint, 40> at{};
  std::vector<int> order;
};

// The shuffle: two half-decks appear, riffle into one and are squared. With the animation off
// only the last frame (the squared deck) is of use.
std::vector<DeckFrame> ShuffleFrames(int windowSize, double scale);

// The cut at cutAt (0 to 39) of the squared deck whose positions are given: the packet of the
// positions cutAt to 39 rises and moves aside, the rest rises after it (one packet at 0).
std::vector<DeckFrame> CutFrames(const std::array<AnimPoint, 40>& squared, int cutAt, double scale);

}  // namespace corvane
