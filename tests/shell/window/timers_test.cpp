#include "shell/core/random.h"
#include "shell/window/timers.h"
#include "shell/window/waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <vector>

using namespace shell;

namespace {

std::int32_t gFakeTicks = 0;
std::int32_t FakeTicks() { return gFakeTicks; }

class FakeTickSource : public ::testing::Test {
 protected:
  void SetUp() override { SetTickSourceForTest(&FakeTicks); }
  void TearDown() override { SetTickSourceForTest(nullptr); }
};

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
  QElapsedTimer clock;
  clock.start();
  WaitTimer2(60000);
  EXPECT_LT(clock.elapsed(), 1000);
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

TEST(WaitTest, AWaitLastsItsTimeRunsHandlersAndUsesAlmostNoProcessor) {
  WaitMs(20);  // the first turns of a fresh event loop set things up; they are not the wait's cost
  // The least of three waits: a busy machine can charge a stray millisecond to any one of
  // them, while a wait that spins would use the processor in all three.
  double leastShare = 1.0;
  for (int round = 0; round < 3; ++round) {
    int handled = 0;
    QTimer::singleShot(50, qApp, [&] { ++handled; });
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = ThreadCpuMs();
    WaitMs(200);
    const double cpu = ThreadCpuMs() - cpuBefore;
    EXPECT_GE(clock.elapsed(), 199);
    EXPECT_EQ(handled, 1);
    leastShare = std::min(leastShare, cpu / static_cast<double>(clock.elapsed()));
  }
  EXPECT_LT(leastShare, 0.05);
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
  QElapsedTimer clock;
  clock.start();
  WaitSharedTimer(60);
  EXPECT_LT(clock.elapsed(), 60);
  EXPECT_GE(total.elapsed(), 59);
}

// Runs last in its own process under ctest; a quit request stays for the rest of a run.
TEST(WaitTest, AQuitRequestEndsNestedWaitsAtOnce) {
  QTimer::singleShot(20, qApp, [] { WaitMs(10000); });
  QTimer::singleShot(60, qApp, [] { RequestQuit(); });
  QElapsedTimer clock;
  clock.start();
  WaitMs(10000);
  EXPECT_TRUE(QuitRequested());
  EXPECT_LT(clock.elapsed(), 5000);
}

}  // namespace
