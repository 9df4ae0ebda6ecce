// When the engine yields and when it stops thinking are decided by its own clock and node
// count. Here it runs on a clock the test drives, so these tests hold on any machine; the
// real times are printed by bench/chess_engine.cpp.
#include "engine/chess/search.h"
#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace enginetest;
using namespace std::chrono_literals;

constexpr char kMiddleGame[] =
    "setboard r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

struct YieldMark {
  chess::SearchClock::time_point at;
  std::uint64_t nodes;
};

double Ms(std::chrono::microseconds d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Marks the engine's clock and node count at each of its yields.
void MarkYields(ClockedEngine& engine, std::vector<YieldMark>& marks) {
  engine.onYield = [&] { marks.push_back({engine.clock.Now(), engine.session.SearchedNodes()}); };
}

TEST(EngineClock, YieldsAfterABoundedNumberOfNodesWhileItsClockStandsStill) {
  ClockedEngine engine;  // a clock that never moves: only the node count can bring a yield
  std::vector<YieldMark> marks;
  MarkYields(engine, marks);
  // Nor can that clock end the thinking time: the depth limit ends the search.
  engine.Send({"skill 100 2 1", "sd 7", kMiddleGame, "go"});
  ASSERT_TRUE(ReadMoveLine(engine.TakeOutput()).found);
  const chess::SearchResult& search = engine.session.LastSearch();
  EXPECT_EQ(search.depth, 7);
  ASSERT_GT(search.nodes, 4 * chess::kYieldNodes);
  marks.push_back({engine.clock.Now(), search.nodes});
  for (std::size_t i = 1; i < marks.size(); ++i)
    ASSERT_LE(marks[i].nodes - marks[i - 1].nodes, chess::kYieldNodes) << "yield " << i;
}

TEST(EngineClock, YieldsWhenItsClockPassesTheIntervalAndAnswersWithinTheTimeOfEachLevel) {
  // The thinking times of the skill menu (0.2 s for levels 1 to 5, 0.5 s for 6 to 10, 1 s
  // and up), on machines of different speeds: perPoll is the time kPollNodes nodes take,
  // the nodes between two of the engine's looks at its clock.
  const struct {
    int skill, tenths;
    std::chrono::microseconds perPoll;
  } cases[] = {
      {20, 2, 1ms},      {100, 2, 1ms},     {100, 2, 1500us},
      {100, 2, 5ms},     {80, 5, 500us},    {100, 10, 1ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("skill " + std::to_string(c.skill) + ", " + std::to_string(c.tenths) +
                 " tenths, " + std::to_string(c.perPoll.count()) + " us a poll");
    ClockedEngine engine(c.perPoll);
    std::vector<YieldMark> marks;
    MarkYields(engine, marks);
    engine.Send({"skill " + std::to_string(c.skill) + " " + std::to_string(c.tenths) + " 1",
                 kMiddleGame});
    const chess::SearchClock::time_point start = engine.clock.Now();
    engine.Send({"go"});
    ASSERT_TRUE(ReadMoveLine(engine.TakeOutput()).found);

    const double thoughtMs = MsBetween(start, engine.printedAt);
    const double limitMs = c.tenths * 100.0;
    EXPECT_LE(thoughtMs, limitMs);
    // At full strength only the clock ends the search, not before the time is nearly half
    // used (an iteration that would not finish in the rest is not begun).
    if (c.skill == 100) {
      EXPECT_GE(thoughtMs, limitMs * 0.45);
    }

    // The engine notices at its next look that the interval has passed.
    const double latestMs = Ms(chess::kYieldInterval + c.perPoll);
    marks.push_back({engine.printedAt, engine.session.LastSearch().nodes});
    for (std::size_t i = 1; i < marks.size(); ++i) {
      ASSERT_LE(MsBetween(marks[i - 1].at, marks[i].at), latestMs) << "yield " << i;
      ASSERT_LE(marks[i].nodes - marks[i - 1].nodes, chess::kYieldNodes) << "yield " << i;
    }
  }
}

TEST(EngineClock, StopsThinkingAtTheFirstLookThatFindsTheLevelsTimeUsed) {
  for (const int tenths : {2, 5, 10}) {
    SCOPED_TRACE(std::to_string(tenths) + " tenths");
    ClockedEngine engine(1ms);
    engine.Send({"skill 100 " + std::to_string(tenths) + " 1", kMiddleGame});
    const chess::SearchClock::time_point start = engine.clock.Now();
    int yields = 0, yieldsAfterStall = 0;
    engine.onYield = [&] {
      if (yields >= 3) ++yieldsAfterStall;
      // Early in the search the machine stalls for the rest of the level's time.
      if (++yields == 3)
        engine.clock.Advance(start + std::chrono::milliseconds(tenths * 100) - engine.clock.Now());
    };
    engine.Send({"go"});
    EXPECT_TRUE(ReadMoveLine(engine.TakeOutput()).found);
    EXPECT_EQ(yieldsAfterStall, 0);
    EXPECT_LE(MsBetween(start, engine.printedAt), tenths * 100.0);
  }
}

TEST(EngineClock, ForceMoveEndsTheSearchAtTheLookAfterTheYieldThatAskedForIt) {
  // A minute a move, on a machine so slow that it yields at every look at its clock.
  ClockedEngine engine(chess::kYieldInterval);
  int yields = 0, yieldsAfterForce = 0;
  engine.onYield = [&] {
    if (yields >= 3) ++yieldsAfterForce;
    if (++yields == 3) engine.session.ForceMove();
  };
  engine.Send({"skill 100 600 1", kMiddleGame, "go"});
  EXPECT_TRUE(ReadMoveLine(engine.TakeOutput()).found);
  EXPECT_EQ(yieldsAfterForce, 0);
  EXPECT_LT(MsBetween({}, engine.printedAt), 1000.0);

  // A request while the engine does not think is forgotten: the next search runs to its depth.
  engine.onYield = {};
  engine.session.ForceMove();
  engine.Send({"sd 3", "go"});
  EXPECT_TRUE(ReadMoveLine(engine.TakeOutput()).found);
  EXPECT_EQ(engine.session.LastSearch().depth, 3);
}

}  // namespace

namespace {

// A big hash table and a deep perft keep the window answering: they yield like a search,
// and a prompt that comes in meanwhile waits for them.
TEST(EngineClock, LongCommandsYieldAndKeepLaterPromptsWaiting) {
  for (const char* command : {"hash 256M", "perft 5"}) {
    SCOPED_TRACE(command);
    ClockedEngine engine;
    int yields = 0;
    bool nested = false;
    engine.onYield = [&] {
      if (++yields == 1) {
        engine.session.Prompt("perft 1\n");
        nested = true;
      }
    };
    engine.Send({command});
    EXPECT_GE(yields, 10);
    ASSERT_TRUE(nested);
    const std::string out = engine.TakeOutput();
    if (std::string(command).starts_with("perft")) {
      EXPECT_NE(out.find("perft 5 4865609"), std::string::npos) << out;
      EXPECT_LT(out.find("perft 5 "), out.find("perft 1 20")) << "the nested prompt ran after";
    } else {
      EXPECT_GT(engine.session.HashBytes(), std::size_t{128} << 20);
      EXPECT_NE(out.find("perft 1 20"), std::string::npos) << out;
    }
  }
}

}  // namespace
