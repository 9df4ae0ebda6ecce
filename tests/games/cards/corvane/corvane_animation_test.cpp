// The animation machinery on a clock the tests step: the waits, the seats' sides of the
// screen, the flight paths and landing points, and the frames of the shuffle and the cut.
#include "games/cards/corvane/corvane_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

using corvane::AnimPoint;

// The table's size factor at each of the five window sizes.
constexpr std::array<double, 5> kScales = {1.0, 1.22, 1.68, 1.91, 2.2727273};

// A clock that moves only when a wait yields: each round costs `perYield` milliseconds.
struct SteppedClock : corvane::AnimationClock {
  // Starts at 1000, so the end times checked below read as 1000 plus the time waited.
  double now = 1000;
  double NowMs() override { return now; }
};

// The callbacks in `waits` capture `this` and read `perYield` and `stop` at each call, so a test
// may change either after construction. A copied fixture would still point back at the one it was
// copied from.
struct WaitFixture {
  SteppedClock clock;
  double perYield = 10;
  bool stop = false;
  int yields = 0;
  // The pause passed in is ignored: whatever its length, one yield moves the clock by `perYield`.
  corvane::AnimationWaits waits{clock, [this](double) { ++yields, clock.now += perYield; }, [this] { return stop; }};
};

TEST(CorvaneAnimationWaits, AWaitLastsItsTimeUnlessAResetIsSeen) {
  WaitFixture f;
  f.waits.WaitMsUnlessReset(500);
  EXPECT_EQ(f.clock.now, 1500);
  EXPECT_EQ(f.waits.readings(), 50);

  // The flag is up before this wait begins, yet one yield still happens: 1500 + 10 = 1510.
  // `readings()` starts afresh with each wait, so it gives 1 and not 51.
  f.stop = true;
  f.waits.WaitMsUnlessReset(500);
  EXPECT_EQ(f.waits.readings(), 1);
  EXPECT_EQ(f.clock.now, 1510);
}

// The pause counts from the timer's start, not from the call. Started at 1000 with 5 ms gone, a 14
// ms wait takes nine yields more and ends at 1014. Started again at 1014 with 40 ms gone, it is
// overdue at 1054 and still yields once, which gives 1055 and 41 ms elapsed.
TEST(CorvaneAnimationWaits, AFrameLastsItsPauseOrItsDrawingWhicheverIsLonger) {
  WaitFixture f;
  f.perYield = 1;
  f.waits.StartPoolTimer(corvane::kStockSlideTimer);
  f.clock.now += 5;  // the frame took 5 ms to compose
  f.waits.WaitOnPoolTimer(14, corvane::kStockSlideTimer);
  EXPECT_EQ(f.clock.now, 1014);

  f.waits.StartPoolTimer(corvane::kStockSlideTimer);
  f.clock.now += 40;  // a slow frame: one yield for input, no pause on top
  f.waits.WaitOnPoolTimer(14, corvane::kStockSlideTimer);
  EXPECT_EQ(f.waits.readings(), 1);
  EXPECT_EQ(f.clock.now, 1055);
  EXPECT_NEAR(f.waits.PoolTimerElapsedMs(corvane::kStockSlideTimer), 41, 1e-9);
}

// One timer starts at 1000 and the other at 1030, so at 1035 they show 35 and 5; a shared start
// would show 5 for both. The pool size itself is the first index past the end and must throw.
TEST(CorvaneAnimationWaits, EachPoolTimerKeepsItsOwnStart) {
  WaitFixture f;
  f.waits.StartPoolTimer(corvane::kCutRiseTimer);
  f.clock.now += 30;
  f.waits.StartPoolTimer(corvane::kCutSlideTimer);
  f.clock.now += 5;
  EXPECT_EQ(f.waits.PoolTimerElapsedMs(corvane::kCutRiseTimer), 35);
  EXPECT_EQ(f.waits.PoolTimerElapsedMs(corvane::kCutSlideTimer), 5);
  EXPECT_THROW(f.waits.StartPoolTimer(corvane::kTimerPoolSize), std::out_of_range);
}

// The sides are 0 top, 1 right, 2 bottom and 3 left, as `OffOnSide` below reads them. The flag
// mirrors the neighbours: the next seat sits left without it and right with it. `% 4` wraps the
// seats, so with `own` 3 the next is seat 0.
TEST(CorvaneScreenSeat, TheOwnSeatIsAtTheBottomAndTheOthersGoRound) {
  for (int own = 0; own < 4; ++own) {
    SCOPED_TRACE(own);
    for (bool ccw : {false, true}) EXPECT_EQ(corvane::ScreenSeat(own, own, ccw), 2);
    EXPECT_EQ(corvane::ScreenSeat((own + 1) % 4, own, false), 3);
    EXPECT_EQ(corvane::ScreenSeat((own + 1) % 4, own, true), 1);
    EXPECT_EQ(corvane::ScreenSeat((own + 2) % 4, own, true), 0);
    EXPECT_EQ(corvane::ScreenSeat((own + 3) % 4, own, false), 1);
    EXPECT_EQ(corvane::ScreenSeat((own + 3) % 4, own, true), 3);
  }
}

TEST(CorvaneFlightPath, TheLongerAxisMovesByTheStepAndTheCardLandsOnTheTarget) {
  struct Case {
    AnimPoint start, target;
    int step;
    int frames;
    AnimPoint first;
  };
  const Case cases[] = {
      {{0, 0}, {300, 30}, 15, 20, {15, 2}},          // 15 across, Int(30 / 300 x 15) + 1 down
      {{300, 30}, {0, 0}, 15, 20, {285, 28}},        // the same way back
      {{100, 400}, {100, 10}, 20, 20, {100, 380}},   // straight up: the last frame is shorter
      {{0, 0}, {50, 50}, 20, 3, {20, 21}},           // even ways: the horizontal counts as longer
      {{10, 10}, {10, 10}, 20, 0, {}},               // already there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
    const auto path = corvane::FlightPath(c.start, c.target, c.step);
    ASSERT_EQ(static_cast<int>(path.size()), c.frames);
    // A card already in place gets no frames, and `front()` and `back()` must not be called on an
    // empty path.
    if (path.empty()) continue;
    EXPECT_EQ(path.front(), c.first);
    // Rounding must not carry into the landing: in the first case twenty moves of 2 would come to
    // 40 down instead of 30. In the third, 390 / 20 = 19.5 gives 20 frames, the last one 10 pixels
    // long.
    EXPECT_EQ(path.back(), c.target);
  }
}

// With the first flag set the given point comes back unchanged. Without it the card moves right by
// 150 units, or 80 with the second flag, times the scale: 252 or 134.4 pixels at 1.68.
TEST(CorvaneThrowTarget, TenCardTricksLandFurtherRight) {
  const double scale = 1.68;
  const AnimPoint given{105 * scale, 138 * scale};
  EXPECT_EQ(corvane::ThrowTarget(given, true, false, scale), given);
  EXPECT_EQ(corvane::ThrowTarget(given, true, true, scale), given);
  EXPECT_DOUBLE_EQ(corvane::ThrowTarget(given, false, false, scale).x - given.x, 150 * scale);
  EXPECT_DOUBLE_EQ(corvane::ThrowTarget(given, false, true, scale).x - given.x, 80 * scale);
}

// The argument counts down to the last deal, and -1 means that no picture is hidden. The pile,
// picture 1, goes before the card under it, picture 0.
TEST(CorvaneStockPictures, TheLastTwoDealsTakeThePileAndThenTheCardUnderIt) {
  EXPECT_EQ(corvane::StockPictureHiddenByDeal(3), -1);
  EXPECT_EQ(corvane::StockPictureHiddenByDeal(2), 1);
  EXPECT_EQ(corvane::StockPictureHiddenByDeal(1), 0);
}

// A frame whose `sound` is 0 is silent.
int Sounds(const std::vector<corvane::DeckFrame>& frames) {
  return static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f.sound != 0; }));
}

TEST(CorvaneShuffleFrames, EveryWindowSizeRifflesAndSquaresTheDeckInsideItsPicture) {
  for (int size = 0; size < 5; ++size) {
    SCOPED_TRACE(size);
    const double scale = kScales[static_cast<std::size_t>(size)];
    const auto frames = corvane::ShuffleFrames(size, scale);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(Sounds(frames), 1);
    // The half-decks apart at first, and within a few pixels of each other at the end.
    const auto& first = frames.front().at;
    // Cards 0 and 1 start in different half-decks, so their distance stands for the gap: more than
    // 168 pixels at scale 1.68.
    EXPECT_GT(first[1].x - first[0].x, 100 * scale);
    const auto& last = frames.back();
    const auto [left, right] = std::minmax_element(last.at.begin(), last.at.end(), [](auto a, auto b) { return a.x < b.x; });
    // This limit is in plain pixels and is not multiplied by the scale, so it is the same at all
    // five sizes.
    EXPECT_LE(right->x - left->x, 40);
    EXPECT_LT(last.order.size(), 40U);  // cards lying on the one before are left out
    // Walks the drawing order and not all 40 points, since a card left out of `order` is not
    // drawn. The picture measures 400 x 220 units, which is 672 x 369.6 pixels at 1.68.
    for (const auto& frame : frames)
      for (int i : frame.order) {
        const AnimPoint p = frame.at[static_cast<std::size_t>(i)];
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < 400 * scale && p.y < 220 * scale) << p.x << "," << p.y;
      }
  }
}

TEST(CorvaneCutFrames, TheCutLiftsOneOrTwoPacketsAndSoundsAsTheyDrop) {
  std::array<AnimPoint, 40> squared{};
  // Each card gets a point of its own, card 39 at (139, 161), so that any shift can be told from
  // the squared deck.
  for (std::size_t i = 0; i < 40; ++i) squared[i] = {100.0 + static_cast<double>(i), 200.0 - static_cast<double>(i)};
  struct Case {
    int cutAt;
    int slides;
    int sounds;
  };
  for (const Case c : {Case{0, 1, 1}, Case{1, 1, 2}, Case{13, 3, 2}, Case{39, 6, 2}}) {
    SCOPED_TRACE(c.cutAt);
    const auto frames = corvane::CutFrames(squared, c.cutAt, 1.0);
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f.timer == corvane::kCutSlideTimer; }), c.slides);
    EXPECT_EQ(Sounds(frames), c.sounds);
    // Collects packets, not cards: 0 for the cards below `cutAt`, 1 for the rest. With `cutAt` 0
    // no index lies below it, so one packet is all that can move.
    std::set<int> moved;
    const auto& last = frames.back();
    for (std::size_t i = 0; i < 40; ++i)
      if (!(last.at[i] == squared[i])) moved.insert(static_cast<int>(i) < c.cutAt ? 0 : 1);
    EXPECT_EQ(moved.size(), c.cutAt == 0 ? 1U : 2U);
    // The upper packet rose 80 and moved aside; the lower one rose 90 above where it lay.
    EXPECT_EQ(last.at[39].y, squared[39].y - 80);
    // Each slide frame takes the upper packet 2 pixels left: with `cutAt` 39 there are six, and
    // card 39 goes from x 139 to 127.
    EXPECT_EQ(last.at[39].x, squared[39].x - 2 * c.slides);
    // With `cutAt` 0, card 0 belongs to the upper packet, so the lower packet's rise of 90 does
    // not apply to it.
    if (c.cutAt > 0) EXPECT_EQ(last.at[0].y, squared[0].y - 90);
    EXPECT_EQ(last.order.size(), 40U);
  }
}

}  // namespace

namespace {

// The third window size. 832 and 671 are used as they stand, while the other measures are
// multiplied by the scale: a card is 115.92 x 208.32 pixels.
corvane::TableFrame LargeTable() {
  const double s = kScales[2];
  return {s, 832, 671, 69 * s, 124 * s, 180 * s};
}

// `p` is the card's top left corner, so leaving by the top or the left takes the card's whole
// height or width as well, while on the right and at the bottom reaching the edge is enough.
bool OffOnSide(AnimPoint p, int side, const corvane::TableFrame& t) {
  switch (side) {
    case 0: return p.y + t.cardHeight <= 0;
    case 1: return p.x >= t.width;
    case 2: return p.y >= t.height;
    default: return p.x + t.cardWidth <= 0;
  }
}

TEST(CorvanePickUpFrames, TheTrickEndsOffTheTableOnTheWinnersSide) {
  const corvane::TableFrame t = LargeTable();
  struct Case {
    bool briscola, four;
    int cards;
    std::vector<int> sides;
  };
  // Without `four` the trick can go to the top or bottom side alone; with it, to each of the four.
  const Case cases[] = {
      {true, false, 2, {0, 2}}, {true, false, 4, {0, 2}}, {false, false, 2, {0, 2}},
      {true, true, 4, {0, 1, 2, 3}}, {false, true, 4, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<AnimPoint> cards;
    for (int place = 0; place < c.cards; ++place) cards.push_back(corvane::ThrownCardTarget(place, c.briscola, c.four, t.scale));
    for (int side : c.sides) {
      SCOPED_TRACE(testing::Message() << "briscola " << c.briscola << " four " << c.four << " cards " << c.cards << " side " << side);
      const auto frames = corvane::PickUpFrames(cards, side, c.briscola, c.four, t);
      ASSERT_GT(frames.size(), 10U);
      for (const AnimPoint p : frames.back().at) EXPECT_TRUE(OffOnSide(p, side, t)) << p.x << "," << p.y;
      // Closed up first, and the cards keep their spacing from then on.
      const auto& closed = frames.front().at;
      for (const auto& frame : frames)
        for (std::size_t i = 1; i < frame.at.size(); ++i) EXPECT_NEAR(frame.at[i].x - frame.at[0].x, closed[i].x - closed[0].x, 1e-6);
      // Each game has four timers in a row from its own first one, so a frame on the other game's
      // timer fails here.
      const int first = c.four ? corvane::kPickUp4PTimer : corvane::kPickUp2PTimer;
      for (const auto& frame : frames) EXPECT_TRUE(frame.timer >= first && frame.timer < first + 4) << frame.timer;
    }
  }
}

TEST(CorvaneDealFlights, OtherSeatsCardsFlyOffTheirEdgeAndThrowsComeOnFromIt) {
  const corvane::TableFrame t = LargeTable();
  // Side 2 is left out: it is the own seat at the bottom, whose cards stay on the table.
  for (int side : {0, 1, 3}) {
    SCOPED_TRACE(side);
    EXPECT_TRUE(OffOnSide(corvane::OffTableTarget(side, t), side, t));
    for (bool briscola : {true, false}) {
      const AnimPoint target = corvane::ThrownCardTarget(1, briscola, true, t.scale);
      // The start is worked out from the target, so the target must be known first.
      const AnimPoint start = corvane::ThrowerEdgeStart(side, target, briscola, t);
      const auto path = corvane::FlightPath(start, target, corvane::OffTableStep(side, t.scale));
      ASSERT_FALSE(path.empty());
      EXPECT_EQ(path.back(), target);
    }
  }
  EXPECT_EQ(corvane::OffTableStep(3, 1.0), 35);
  EXPECT_EQ(corvane::OffTableStep(1, 2.0), 50);
  // The own hand's last ten-card slot still fits the table.
  EXPECT_LE(corvane::HandSlotTarget(0, 10, false, t.scale).x + t.cardWidth, t.width);
  EXPECT_EQ(corvane::DealStep(13, false, 1.0), 23);
  EXPECT_EQ(corvane::DealStep(2, true, 1.0), 18);
}

}  // namespace
