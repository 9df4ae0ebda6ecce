// Wostrel's rules: the step tables keep to the track and never stop a slide part-way, one
// click moves every ball between the empty place and the clicked one with one sound, the
// "8 balls" mix is always an even arrangement and every even arrangement can be solved, every
// "9 balls" arrangement can be solved, and both solved tests.
#include "games/sliding/wostrel/wostrel_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <queue>
#include <set>
#include <utility>
#include <vector>

namespace wostrel {
namespace {

using shell::Effect;
using Links = std::set<std::pair<int, int>>;

Links Link(std::initializer_list<std::pair<int, int>> pairs) {
  Links links;
  for (auto [a, b] : pairs) {
    links.insert({a, b});
    links.insert({b, a});
  }
  return links;
}

// The tracks: the "8 balls" ring and its centre joined above and below; the "9 balls" ring
// open at the bottom, its centre channel, and the channel's foot joined to both ring ends.
const Links& Track(Variant v) {
  static const Links eight = Link({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}, {0, 2}, {0, 6}});
  static const Links nine =
      Link({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {5, 10}, {10, 0}, {0, 1}, {0, 9}});
  return v == kEightBalls ? eight : nine;
}

int Sounds(const Effects& effects, int sound) {
  return static_cast<int>(std::count_if(effects.begin(), effects.end(), [sound](const Effect& e) {
    return e.kind == Effect::Kind::SoundAndWait && e.value == sound;
  }));
}

Places Solved(Variant v) {
  Places places{};
  for (int p = 0; p < PlaceCount(v); ++p) places[static_cast<std::size_t>(p)] = p;
  return places;
}

// The track's distance between two places.
int Distance(Variant v, int from, int to) {
  std::vector<int> far(static_cast<std::size_t>(PlaceCount(v)), -1);
  std::queue<int> open;
  far[static_cast<std::size_t>(from)] = 0;
  open.push(from);
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    for (auto [a, b] : Track(v))
      if (a == at && far[static_cast<std::size_t>(b)] < 0) {
        far[static_cast<std::size_t>(b)] = far[static_cast<std::size_t>(at)] + 1;
        open.push(b);
      }
  }
  return far[static_cast<std::size_t>(to)];
}

TEST(WostrelRules, EveryStepKeepsToTheTrackAndEverySlideEndsOnTheClickedPlaceOrNowhere) {
  for (Variant v : {kEightBalls, kNineBalls}) {
    Links stepped;
    for (int h = 0; h < PlaceCount(v); ++h)
      for (int t = 0; t < PlaceCount(v); ++t) {
        SCOPED_TRACE(testing::Message() << "variant " << v << " from " << h << " to " << t);
        // Follow the table alone: each step a link of the track, one place nearer the target.
        int at = h, steps = 0;
        for (int next; (next = NextPlace(v, at, t)) != kNoStep; at = next, ++steps) {
          ASSERT_TRUE(Track(v).contains({at, next}));
          ASSERT_EQ(Distance(v, next, t), Distance(v, at, t) - 1);
          stepped.insert({at, next});
        }
        EXPECT_TRUE(at == h || at == t) << "stopped part-way at " << at;
        if (at == t) {
          EXPECT_EQ(steps, Distance(v, h, t));
        }
      }
    EXPECT_EQ(stepped, Track(v)) << "every link of the track is used both ways";
  }
}

TEST(WostrelRules, OneClickSlidesEveryBallBetweenWithOneSound) {
  struct Case {
    Variant variant;
    int hole;                              // the empty place before the click
    int click;
    std::vector<std::pair<int, int>> moved;  // ball's place before, after
  };
  const std::vector<Case> cases = {
      {kEightBalls, 0, 8, {{6, 0}, {7, 6}, {8, 7}}},  // through the bottom, the bar in the way
      {kEightBalls, 0, 4, {}},                        // two ways equally short: refused
      {kEightBalls, 1, 5, {}},
      {kEightBalls, 1, 1, {}},                        // the empty place itself
      {kEightBalls, 4, 0, {{3, 4}, {2, 3}, {0, 2}}},  // the three ties the table settles
      {kEightBalls, 8, 0, {{1, 8}, {2, 1}, {0, 2}}},
      {kEightBalls, 2, 6, {{0, 2}, {6, 0}}},
      {kNineBalls, 0, 5, {{10, 0}, {5, 10}}},  // down the centre channel
      {kNineBalls, 0, 7, {{9, 0}, {8, 9}, {7, 8}}},
      {kNineBalls, 3, 9, {{2, 3}, {1, 2}, {0, 1}, {9, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " empty " << c.hole << " click " << c.click);
    WostrelGame game;
    game.chooseVariant(c.variant);
    // The solved order with the empty place moved to c.hole by hand, ball 1 and 2 exchanged so
    // that no click solves it.
    Places places = Solved(c.variant);
    std::swap(places[0], places[static_cast<std::size_t>(c.hole)]);
    std::swap(*std::find(places.begin(), places.end(), 1), *std::find(places.begin(), places.end(), 2));
    game.setPlaces(places);
    const Effects effects = game.clickPlace(c.click);
    Places expected = places;
    for (auto [from, to] : c.moved) expected[static_cast<std::size_t>(to)] = places[static_cast<std::size_t>(from)];
    if (!c.moved.empty()) expected[static_cast<std::size_t>(c.click)] = kEmpty;
    EXPECT_EQ(game.places(), expected);
    EXPECT_EQ(game.holePlace(), c.moved.empty() ? c.hole : c.click);
    EXPECT_EQ(Sounds(effects, shell::SND_CLICK), c.moved.empty() ? 0 : 1);
    EXPECT_FALSE(game.solved());
  }
}

// The position of the balls with the empty place, as a number of its own: 9 places, 9 values.
int Rank(const Places& places) {
  int rank = 0;
  for (int i = 0; i < 9; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < 9; ++j) smaller += places[static_cast<std::size_t>(j)] < places[static_cast<std::size_t>(i)];
    rank = rank * (9 - i) + smaller;
  }
  return rank;
}

bool EvenBalls(const Places& places, int count) {
  int inversions = 0;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (places[static_cast<std::size_t>(i)] != kEmpty && places[static_cast<std::size_t>(j)] != kEmpty)
        inversions += places[static_cast<std::size_t>(i)] > places[static_cast<std::size_t>(j)];
  return inversions % 2 == 0;
}

TEST(WostrelRules, EveryEvenEightBallArrangementCanBeSolvedAndNoOddOne) {
  // Every arrangement reachable from the solved one can be taken back to it. Walk them all.
  std::vector<bool> seen(362880, false);
  std::queue<Places> open;
  open.push(Solved(kEightBalls));
  seen[static_cast<std::size_t>(Rank(open.front()))] = true;
  int centreEmpty = 0;
  while (!open.empty()) {
    const Places at = open.front();
    open.pop();
    const int hole = static_cast<int>(std::find(at.begin(), at.begin() + 9, kEmpty) - at.begin());
    if (hole == 0) {
      ++centreEmpty;
      ASSERT_TRUE(EvenBalls(at, 9));
    }
    for (auto [a, b] : Track(kEightBalls)) {
      if (a != hole) continue;
      Places next = at;
      std::swap(next[static_cast<std::size_t>(a)], next[static_cast<std::size_t>(b)]);
      if (seen[static_cast<std::size_t>(Rank(next))]) continue;
      seen[static_cast<std::size_t>(Rank(next))] = true;
      open.push(next);
    }
  }
  EXPECT_EQ(centreEmpty, 40320 / 2) << "all the even arrangements of eight balls round an empty centre";
}

TEST(WostrelRules, EveryEightBallMixIsEvenAndEveryNineBallMixIsAWholeArrangement) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    shell::RandomSource random(seed);
    WostrelGame game(random);
    game.pressContinue();
    if (game.solved()) continue;
    EXPECT_TRUE(game.playing());
    // The empty place taken home to the centre leaves an even arrangement of the balls.
    game.clickPlace(0);
    ASSERT_EQ(game.holePlace(), 0) << "seed " << seed;
    EXPECT_TRUE(EvenBalls(game.places(), 9)) << "seed " << seed;

    game.chooseVariant(kNineBalls);
    game.pressContinue();
    Places sorted = game.places();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Solved(kNineBalls)) << "seed " << seed;
    EXPECT_EQ(game.places()[static_cast<std::size_t>(game.holePlace())], kEmpty);
  }
}

// With the empty place fixed, the puzzle's moves make every order of the balls on a track
// that is a joined loop nowhere cut by one place, is no single ring, and holds a loop of odd
// length (and is not the one small exception, of seven places). The "9 balls" track is one.
TEST(WostrelRules, EveryNineBallArrangementCanBeSolved) {
  const Links& track = Track(kNineBalls);
  const auto joined = [&](int without) {
    std::vector<bool> reached(kMostPlaces, false);
    const int start = without == 0 ? 1 : 0;
    std::vector<int> open{start};
    reached[static_cast<std::size_t>(start)] = true;
    while (!open.empty()) {
      const int at = open.back();
      open.pop_back();
      for (auto [a, b] : track)
        if (a == at && b != without && !reached[static_cast<std::size_t>(b)]) {
          reached[static_cast<std::size_t>(b)] = true;
          open.push_back(b);
        }
    }
    return std::count(reached.begin(), reached.end(), true) == kMostPlaces - (without >= 0 ? 1 : 0);
  };
  EXPECT_TRUE(joined(-1));
  for (int p = 0; p < kMostPlaces; ++p) EXPECT_TRUE(joined(p)) << "cut by place " << p;
  EXPECT_GT(track.size() / 2, static_cast<std::size_t>(kMostPlaces)) << "more links than a ring";
  // The loop 0-1-2-3-4-5-10-0 has seven links.
  const std::vector<int> loop{0, 1, 2, 3, 4, 5, 10, 0};
  for (std::size_t i = 0; i + 1 < loop.size(); ++i) EXPECT_TRUE(track.contains({loop[i], loop[i + 1]}));
  EXPECT_EQ((loop.size() - 1) % 2, 1u);
}

TEST(WostrelRules, NineBallsIsSolvedWithTheWhiteBallOnEitherCentrePlace) {
  // Ball 5 in the channel's top, the white ball at its foot, place 5 empty.
  Places places = Solved(kNineBalls);
  places[5] = kEmpty;
  places[10] = 5;
  places[0] = kWhiteBall;
  for (const auto& [click, whiteAt] : {std::pair{10, 0}, std::pair{0, 10}}) {
    SCOPED_TRACE(click);
    WostrelGame game;
    game.chooseVariant(kNineBalls);
    game.setPlaces(places);
    const Effects effects = game.clickPlace(click);
    EXPECT_EQ(game.places()[static_cast<std::size_t>(whiteAt)], kWhiteBall);
    EXPECT_TRUE(game.solved());
    EXPECT_FALSE(game.playing());
    EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                                shell::WaitingSoundEffect(shell::SND_OVATION)}));
    // Solved: the board takes no more clicks.
    const Places after = game.places();
    EXPECT_TRUE(game.clickPlace(5).empty());
    EXPECT_EQ(game.places(), after);
  }
}

TEST(WostrelRules, ClicksWaitForContinueAndAMixThatComesOutSolvedEndsAtOnce) {
  WostrelGame game;
  EXPECT_TRUE(game.continueShown());
  EXPECT_EQ(game.places(), Solved(kEightBalls));
  EXPECT_TRUE(game.clickPlace(2).empty());
  EXPECT_EQ(game.holePlace(), 0);
  EXPECT_EQ(game.chooseVariant(kNineBalls), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.places(), Solved(kNineBalls));
  EXPECT_TRUE(game.continueShown());

  // This seed's exchanges leave every ball home and the empty place in the centre.
  shell::RandomSource random(385101u);
  WostrelGame lucky(random);
  EXPECT_EQ(lucky.pressContinue(), (Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(lucky.solved());
  EXPECT_TRUE(lucky.pressContinue().empty()) << "Continue is gone";
  lucky.newGame();
  EXPECT_FALSE(lucky.solved());
  EXPECT_TRUE(lucky.continueShown());
}

TEST(WostrelRules, PressesFindTheirCellOrPlace) {
  struct Case {
    int x, y, cell, place;
  };
  // The "8 balls" boxes are 47 wide at a pitch of 46, so a box's last column is the next one's first.
  for (const Case& c : std::vector<Case>{{57, 46, 0, 4},
                                         {103, 92, 0, kNoPlace},
                                         {104, 92, 1, kNoPlace},
                                         {195, 184, 8, kNoPlace},
                                         {56, 46, kNoPlace, kNoPlace},
                                         {127, 141, 7, 0},
                                         {127, 95, 4, 10},
                                         {30, 80, kNoPlace, 3},
                                         {5, 5, kNoPlace, kNoPlace}}) {
    EXPECT_EQ(EightCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
    EXPECT_EQ(NinePlaceAt(c.x, c.y), c.place) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace wostrel
