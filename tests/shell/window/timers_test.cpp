#include "shell/core/random.h"
#include "shell/window/timers.h"
#include "shell/window/waits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <vector>

namespace shell {

namespace {

std::int32_t gFakeTicks = 0;
std::int32_t FakeTicks() { return gFakeTicks; }

class FakeTickSource : public ::testing::Test {
 protected:
  void SetUp() override { SetTickSourceForTest(&FakeTicks); }
  void TearDown() override { SetTickSourceForTest(nullptr); }
};

// How often the window thread's event loop went to sleep, and woke up, during a call.
struct LoopTurns {
  int sleeps = 0;
  int wakes = 0;
};

template <class Call>
LoopTurns CountLoopTurns(Call call) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  LoopTurns turns;
  const auto sleeps = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] { ++turns.sleeps; });
  const auto wakes = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++turns.wakes; });
  call();
  QObject::disconnect(sleeps);
  QObject::disconnect(wakes);
  return turns;
}

TEST(PerformanceTimerTest, ElapsedIsEmptyUntilStoppedAndMovesWithEachStop) {
  PerformanceTimer timer;
  EXPECT_TRUE(timer.Supported());
  EXPECT_FALSE(timer.TimeElapsed(1000).has_value());
  timer.StartTimer();
  EXPECT_FALSE(timer.TimeElapsed(1000).has_value());
  WaitMs(20);
  timer.StopTimer();
  const double first = *timer.TimeElapsed(1000);
  EXPECT_GE(first, 19.0);
  WaitMs(5);
  timer.StopTimer();
  EXPECT_GT(*timer.TimeElapsed(1000), first);
  EXPECT_NEAR(*timer.TimeElapsed(1), *timer.TimeElapsed(1000) / 1000, 1e-9);
  timer.StartTimer();
  EXPECT_FALSE(timer.TimeElapsed(1000).has_value());
}

TEST_F(FakeTickSource, TimePassedCountsMillisecondsAndIsTrueAtOnceAfterAWrap) {
  struct Case {
    std::int32_t start, now, wanted;
    bool passed;
  };
  const std::vector<Case> cases = {
      {1000, 1000, 0, true},          {1000, 1049, 50, false},        {1000, 1050, 50, true},
      {-10, 5, 15, true},             {-10, 4, 15, false},            {INT32_MAX - 5, INT32_MIN + 3, 1000, true},
      {5000, 4999, 1000, true},       {INT32_MIN, INT32_MAX, 10, true},
  };
  for (const auto& c : cases) {
    gFakeTicks = c.start;
    PerformanceTimer2 timer;
    timer.StartTimer();
    gFakeTicks = c.now;
    EXPECT_EQ(timer.TimePassed(c.wanted), c.passed) << c.start << " -> " << c.now << " for " << c.wanted;
  }
}

TEST_F(FakeTickSource, WaitTimer2EndsAtOnceWhenTheCounterHasWrapped) {
  CreateShellTimers();
  gFakeTicks = INT32_MAX - 2;
  gShellTimer2->StartTimer();
  gFakeTicks = INT32_MIN + 1;
  // The counter stands still: a wait that missed the wrap would go to sleep and never end.
  EXPECT_EQ(CountLoopTurns([] { WaitTimer2(60000); }).sleeps, 0);
}

TEST(RandomTest, RandomBelowStaysInRange) {
  RandomizeFromClock();
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(RandomBelow(1), 0);
    const int v = RandomBelow(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(RandomBelow(0), 0);
}

TEST(RandomTest, SeedRandomReplaysADealExactly) {
  std::int16_t seed = 0, useSeed = 0;
  SeedRandom(seed, useSeed);
  EXPECT_GE(seed, 0);
  EXPECT_LT(seed, 32000);
  EXPECT_EQ(useSeed, 0);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(RandomBelow(1000));

  for (int replay = 0; replay < 2; ++replay) {
    RandomizeFromClock();
    RandomBelow(10);
    useSeed = -1;
    const std::int16_t kept = seed;
    SeedRandom(seed, useSeed);
    EXPECT_EQ(seed, kept);
    EXPECT_EQ(useSeed, 0);
    std::vector<int> again;
    for (int i = 0; i < 50; ++i) again.push_back(RandomBelow(1000));
    EXPECT_EQ(again, first);
  }
}

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

TEST(WaitTest, AWaitLastsItsTimeRunsHandlersAndSleepsMeanwhile) {
  WaitMs(20);  // the first turns of a fresh event loop set things up; they are not the wait's cost
  double leastShare = 1.0;
  for (int round = 0; round < 3; ++round) {
    int handled = 0;
    QObject thisRound;  // the handler's timer ends with its round
    QTimer::singleShot(50, &thisRound, [&] { ++handled; });
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = ThreadCpuMs();
    const LoopTurns turns = CountLoopTurns([] { WaitMs(200); });
    const double cpu = ThreadCpuMs() - cpuBefore;
    EXPECT_GE(clock.elapsed(), 199);
    EXPECT_EQ(handled, 1);
    // The loop wakes for the handler's timer and the wait's own, not over and over as a wait
    // that polls would, however busy the machine.
    EXPECT_GE(turns.sleeps, 1);
    EXPECT_LE(turns.wakes, 20);
    leastShare = std::min(leastShare, cpu / static_cast<double>(clock.elapsed()));
  }
  // What the processor use itself shows cannot be faked: a wait that spins without turning
  // the loop keeps its thread busy for most of each wait (half of it even on a core shared
  // with one other busy thread), while one that sleeps uses a few wake-ups' worth. The least
  // of three waits, against a loose share, fails only for a wait that spins.
  EXPECT_LT(leastShare, 0.25);
}

TEST(WaitTest, AZeroWaitStillDeliversQueuedEvents) {
  bool delivered = false;
  QMetaObject::invokeMethod(qApp, [&] { delivered = true; }, Qt::QueuedConnection);
  WaitMs(0);
  EXPECT_TRUE(delivered);
}

TEST(WaitTest, SharedTimerWaitCountsFromTheCallersStart) {
  CreateShellTimers();
  QElapsedTimer total;
  total.start();
  gShellTimer->StartTimer();
  WaitMs(30);
  WaitSharedTimer(60);
  EXPECT_GE(total.elapsed(), 59);
  // Once the caller's timer has passed the time, the wait does not sleep at all.
  gShellTimer->StartTimer();
  WaitMs(70);
  EXPECT_EQ(CountLoopTurns([] { WaitSharedTimer(60); }).sleeps, 0);
}

TEST(WaitTest, AQuitRequestEndsNestedWaitsAtOnce) {
  QTimer::singleShot(20, qApp, [] { WaitMs(10000); });
  QTimer::singleShot(60, qApp, [] { RequestQuit(); });
  QElapsedTimer clock;
  clock.start();
  WaitMs(10000);
  EXPECT_TRUE(QuitRequested());
  // The waits asked for ten seconds each; ending at the request or running them out differ
  // by far more than any busy machine delays a timer.
  EXPECT_LT(clock.elapsed(), 5000);
  WithdrawQuitRequest();
}

}  // namespace

}  // namespace shell
