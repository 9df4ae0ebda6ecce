/*
 * Works out the timing and geometry of the card table's animations as plain numbers. The path
 * functions turn a start and a target into positions; the shuffle, cut and pick-up builders return
 * whole lists of frames, each naming the pool timer it is paced on. That timer has to be started
 * with StartPoolTimer() before WaitOnPoolTimer() is called with the same index. CutFrames()
 * continues from the 40 positions of a squared deck, such as the last shuffle frame holds.
 */
#include "games/cards/corvane/corvane_animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace corvane {

void PerformanceTimer::StartTimer() {
  start_ = clock_->NowMs();
  stop_.reset();
}

void PerformanceTimer::StopTimer() { stop_ = clock_->NowMs(); }

std::optional<double> PerformanceTimer::TimeElapsed(int returnAccuracy) const {
  if (!stop_) return std::nullopt;
  // returnAccuracy is the number of units in a second: readings of 500 and 750 ms give 250 for
  // 1000 and 0.25 for 1.
  return (*stop_ - start_) / 1000.0 * returnAccuracy;
}

AnimationWaits::AnimationWaits(AnimationClock& clock, Yield yield, Stopped stopped)
    : clock_(clock), yield_(std::move(yield)), stopped_(std::move(stopped)), pool_(kTimerPoolSize, PerformanceTimer(clock)) {}

void AnimationWaits::waitUntil(PerformanceTimer& timer, double ms) {
  readings_ = 0;
  double elapsed = 0;
  // The body runs once before either test, so the event loop gets a turn even when ms is 0. Each
  // round needs its own StopTimer() reading, because elapsed would otherwise never grow and only a
  // reset could end the wait.
  do {
    yield_(std::max(0.0, ms - elapsed));
    timer.StopTimer();
    ++readings_;
    elapsed = timer.TimeElapsed(1000).value_or(0.0);
  } while (elapsed < ms && !stopped_());
}

void AnimationWaits::WaitMsUnlessReset(double ms) {
  PerformanceTimer timer(clock_);
  timer.StartTimer();
  waitUntil(timer, ms);
}

void AnimationWaits::StartPoolTimer(int index) { pool_.at(static_cast<std::size_t>(index)).StartTimer(); }

double AnimationWaits::PoolTimerElapsedMs(int index) {
  PerformanceTimer& timer = pool_.at(static_cast<std::size_t>(index));
  timer.StopTimer();
  return timer.TimeElapsed(1000).value_or(0.0);
}

void AnimationWaits::WaitOnPoolTimer(double ms, int index) { waitUntil(pool_.at(static_cast<std::size_t>(index)), ms); }

int ScreenSeat(int seat, int ownSeat, bool counterClockwise) {
  // 102 is 2 more than a multiple of 4, so the own seat comes out as 2, and the sum stays positive
  // when seat is the smaller: seat 0 seen from seat 3 gives 99 % 4 = 3. For the counter-clockwise
  // view, 4 - position swaps 1 and 3.
  const int position = (seat - ownSeat + 102) % 4;
  return counterClockwise && position % 2 == 1 ? 4 - position : position;
}

std::vector<AnimPoint> FlightPath(AnimPoint start, AnimPoint target, int step) {
  const double dx = std::abs(target.x - start.x);
  const double dy = std::abs(target.y - start.y);
  std::vector<AnimPoint> path;
  if (step <= 0 || (dx == 0 && dy == 0)) return path;
  const double longer = std::max(dx, dy);
  // The 1 added after the floor makes the shorter axis arrive no later than the longer. For a way
  // of 100 by 50 and step 20 the share is 11: x takes 20, 40, 60, 80, 100 and y 11, 22, 33, 44,
  // 50.
  const double share = std::floor(std::min(dx, dy) / longer * step) + 1;
  const double stepX = dx >= dy ? step : share;
  const double stepY = dx >= dy ? share : step;
  const auto toward = [](double from, double to, double amount) {
    // Returning the target itself, not a sum that might pass it, lets the exact comparison end the
    // loop.
    if (std::abs(to - from) <= amount) return to;
    return from + (to > from ? amount : -amount);
  };
  AnimPoint at = start;
  while (!(at == target)) {
    at = {toward(at.x, target.x, stepX), toward(at.y, target.y, stepY)};
    path.push_back(at);
  }
  return path;
}

AnimPoint ThrowTarget(AnimPoint given, bool briscola, bool fourPlayers, double scale) {
  if (!briscola) given.x += 80 * scale;
  if (!briscola && !fourPlayers) given.x += 70 * scale;
  return given;
}

AnimPoint HandSlotTarget(int side, int position, bool briscola, double scale) {
  const double left = briscola ? position * 50 + 5 : position * 35 - 30;
  return {std::round(left * scale), std::round((side == 0 ? 270 : 5) * scale)};
}

int DealStep(int slot, bool briscola, double scale) {
  return static_cast<int>(std::lround(((briscola ? 20 : 26) - slot % 10) * scale));
}

AnimPoint ThrownCardTarget(int place, bool briscola, bool fourPlayers, double scale) {
  // The callers' places: Briscola from 55, the ten-card games from 5 (75 with four players).
  const double given = 50 * place + (briscola ? 55 : (fourPlayers ? 75 : 5));
  // ThrowTarget() adds 150 to the 5 of two players and 80 to the 75 of four, so at scale 1 the
  // first card of a ten-card trick lands at x = 155 either way.
  return ThrowTarget({given * scale, 138 * scale}, briscola, fourPlayers, scale);
}

AnimPoint OffTableTarget(int screenSide, const TableFrame& t) {
  const double besideStock = t.stockTop - 26 * t.scale;
  switch (screenSide) {
    case 0: return {280 * t.scale, -t.cardHeight - 5 * t.scale};
    case 1: return {t.width + 5 * t.scale, besideStock};
    case 3: return {-t.cardWidth - 5 * t.scale, besideStock};
    default: return {280 * t.scale, t.height + 5 * t.scale};
  }
}

int OffTableStep(int screenSide, double scale) { return static_cast<int>(std::lround((screenSide == 3 ? 35 : 25) * scale)); }

AnimPoint ThrowerEdgeStart(int screenSide, AnimPoint target, bool briscola, const TableFrame& t) {
  AnimPoint start{200 * t.scale, target.y};
  switch (screenSide) {
    case 0: start.y = -t.cardHeight - 5 * t.scale; break;
    case 1: start.x = t.width + (briscola ? 5 : 85) * t.scale; break;
    case 2: start.y = t.height + 5 * t.scale; break;
    default: start.x = briscola ? -t.cardWidth - 5 * t.scale : 75 * t.scale - t.cardWidth; break;
  }
  // This takes back the 80 included in cases 1 and 3, so a card from either side starts 5 scaled
  // pixels outside the window in all games; from the top or bottom x becomes 120 instead of 200.
  if (!briscola) start.x -= 80 * t.scale;
  return start;
}

std::vector<TrickFrame> PickUpFrames(std::vector<AnimPoint> cards, int winnerScreenSide, bool briscola, bool fourPlayers,
                                     const TableFrame& t) {
  std::vector<TrickFrame> frames;
  if (cards.empty()) return frames;
  const double step = 20 * t.scale;
  const auto move = [&](int timer, double dx, double dy) {
    for (AnimPoint& card : cards) card = {card.x + dx, card.y + dy};
    frames.push_back({timer, cards});
  };
  // First the cards close up, each a little left of the next.
  if (briscola || fourPlayers) {
    // Runs from the second-last card back to the first, because each is placed from its right
    // neighbour, which must already be in position. A single card needs no round.
    for (std::size_t i = cards.size() - 1; i-- > 0;) cards[i].x = cards[i + 1].x - 5 * t.scale;
  } else if (cards.size() > 1) {
    cards[0].x = cards[1].x - 20 * t.scale;
  }
  frames.push_back({fourPlayers ? kPickUp4PTimer : kPickUp2PTimer + (briscola ? 0 : 2), cards});
  const int firstTimer = fourPlayers ? kPickUp4PTimer : kPickUp2PTimer + (briscola ? 0 : 2);
  const bool vertical = winnerScreenSide == 0 || winnerScreenSide == 2;
  const double down = winnerScreenSide == 2 ? step : -step;
  if (!vertical) {
    // Four players only: straight off the right or the left edge.
    if (winnerScreenSide == 1)
      while (cards[0].x < t.width + 30 * t.scale) move(kPickUp4PTimer + 2, step, 0);
    else
      while (cards[0].x > -400 * t.scale) move(kPickUp4PTimer + 3, -step, 0);
    return frames;
  }
  // The first card alone decides when the slide ends, and only a positive scale lets it end. With
  // two players at scale 1, a first card at 100 reaches 400 in 15 frames, then 20 more carry the
  // trick 400 pixels up or down.
  const double rightTo = (fourPlayers ? 280 : 400) * t.scale;
  while (cards[0].x < rightTo) move(firstTimer, step, 0);
  for (int i = 0; i < (fourPlayers ? 16 : 20); ++i) move(firstTimer + 1, 0, down);
  return frames;
}

int StockPictureHiddenByDeal(int stockLeft) {
  const int after = stockLeft - 1;
  return after == 0 || after == 1 ? after : -1;
}

// The whole deck rises 6 pixels to the right and 12 up at the smallest size.
AnimPoint StockPileOffset(int i, double scale) { return {i / 6.5 * scale, (12 - i / 3.25) * scale}; }

AnimPoint StockPileSpread(double scale) {
  const AnimPoint top = StockPileOffset(39, scale);
  return {top.x, StockPileOffset(0, scale).y};
}

namespace {

struct ShuffleConstants {
  double w, E, I, h, lastB, stepB, d, squareEnd;
};

ShuffleConstants ConstantsFor(int windowSize, double scale) {
  // scale has to be at least 1, since whole is a divisor here and in ShuffleFrames(). A windowSize
  // outside 0 to 4 takes the nearest column of the tables.
  const double whole = std::floor(scale);
  const double a = std::floor(4 / whole) + 2 - whole;
  const std::size_t i = static_cast<std::size_t>(std::clamp(windowSize, 0, 4));
  constexpr std::array<double, 5> E = {8, 1, 1, 1, 1}, I = {10, 2, 1, 1, 1}, h = {1, 1, 1, 1, 1.5};
  constexpr std::array<double, 5> lastB = {198, 30, 42, 54, 80}, stepB = {36, 12, 12, 12, 12};
  constexpr std::array<double, 5> d = {0, -1, 1, 0, 0}, squareEnd = {20, 20, 20, 20, 24};
  const std::array<double, 5> w = {a - 4, a + 2, a, a, a};
  return {w[i], E[i], I[i], h[i], lastB[i], stepB[i], d[i], squareEnd[i]};
}

// Every card but those lying exactly on the one before it.
std::vector<int> VisibleOrder(const std::array<AnimPoint, 40>& at, bool skipCovered) {
  std::vector<int> order;
  for (int i = 0; i < 40; ++i) {
    const auto& card = at[static_cast<std::size_t>(i)];
    if (skipCovered && i > 0) {
      const auto& before = at[static_cast<std::size_t>(i - 1)];
      if (card.y == before.y && std::abs(card.x - before.x) < 1) continue;
    }
    order.push_back(i);
  }
  return order;
}

}  // namespace

std::vector<DeckFrame> ShuffleFrames(int windowSize, double scale) {
  const ShuffleConstants c = ConstantsFor(windowSize, scale);
  const double whole = std::floor(scale);
  // The strips the frames are composed in lie 130 (the riffle's d pixels less) below the top
  // of the deck picture.
  const double firstTop = 130 * scale;
  const double riffleTop = 130 * scale - c.d;
  std::array<AnimPoint, 40> card{};  // in the strip's own pixels
  std::vector<DeckFrame> frames;
  const auto frame = [&](int timer, int pause, int sound, double top, std::vector<int> order) {
    DeckFrame f{timer, pause, sound, {}, std::move(order)};
    for (std::size_t i = 0; i < 40; ++i) f.at[i] = {card[i].x, card[i].y + top};
    frames.push_back(std::move(f));
  };

  // Even positions form the left half-deck and odd ones the right, and a growing b brings them
  // together. Only every second pair is drawn, 20 cards of the 40. At window size 0, b runs from
  // -18 to 198 by 36, which makes 7 frames.
  for (double b = -18; b <= c.lastB; b += c.stepB) {
    std::vector<int> order;
    for (int k = 0; k < 20; ++k) {
      const double left = 2 * k, right = 2 * k + 1;
      card[2 * k] = {std::floor(39 * scale + (left / c.w + b) / (c.E * whole)), std::floor(10 * scale - left / (c.w * c.h * c.I))};
      card[2 * k + 1] = {std::floor(239 * scale + (right / c.w - b) / (c.E * whole)),
                         std::floor(10 * scale - right / (4 * c.h * c.I))};
      if (k % 2 == 0) order.insert(order.end(), {2 * k, 2 * k + 1});
    }
    frame(kShuffleFirstTimer, 22, 0, firstTop, std::move(order));
  }

  // Each card of pair k moves in by 19 scaled pixels, twice. Only even k store frames, 20 in all,
  // so an odd pair's move first shows in a later frame.
  for (int k = 0; k < 20; ++k) {
    for (int half = 0; half < 2; ++half) {
      card[2 * k].x += 19 * scale;
      card[2 * k + 1].x -= 19 * scale;
      if (k % 2 == 0) frame(kShuffleRiffleTimer, 33, k == 4 && half == 1 ? 15 : 0, riffleTop, VisibleOrder(card, false));
    }
    if (k % 2 != 0) continue;
    // Pairs from k on rise a pixel while the earlier ones stay, so the merged deck climbs as it
    // grows: pairs 0 and 1 rise once, 18 and 19 ten times. Each odd card is put one pixel above
    // its partner.
    for (int m = k; m < 20; ++m) {
      card[2 * m].y -= 1;
      card[2 * m + 1].y = card[2 * m].y - 1;
    }
  }

  for (double b = 0; b <= c.squareEnd; b += 4) {
    for (int k = 0; k < 20; ++k) {
      card[2 * k].x += 6 * scale;
      card[2 * k + 1].x -= 6 * scale;
    }
    // True only in the last round, b = 20 when squareEnd is 20. Going upwards, each card is
    // compared with one already aligned, so no neighbours end more than a pixel apart in x.
    if (b + 4 > c.squareEnd)
      for (std::size_t i = 1; i < 40; ++i)
        if (std::abs(card[i].x - card[i - 1].x) > 1) card[i].x = card[i - 1].x + 1;
    frame(kShuffleSquareTimer, 33, 0, riffleTop, VisibleOrder(card, true));
  }
  return frames;
}

std::vector<DeckFrame> CutFrames(const std::array<AnimPoint, 40>& squared, int cutAt, double scale) {
  cutAt = std::clamp(cutAt, 0, 39);
  std::vector<int> lower, upper;  // positions 0 to cutAt - 1, cutAt to 39
  for (int i = 0; i < 40; ++i) (i < cutAt ? lower : upper).push_back(i);
  AnimPoint liftLower, liftUpper;
  std::vector<DeckFrame> frames;
  const auto frame = [&](int timer, int pause, int sound, bool lowerOnTop) {
    DeckFrame f{timer, pause, sound, squared, {}};
    for (int i : lower) f.at[static_cast<std::size_t>(i)] = {squared[static_cast<std::size_t>(i)].x + liftLower.x, squared[static_cast<std::size_t>(i)].y + liftLower.y};
    for (int i : upper) f.at[static_cast<std::size_t>(i)] = {squared[static_cast<std::size_t>(i)].x + liftUpper.x, squared[static_cast<std::size_t>(i)].y + liftUpper.y};
    const auto& first = lowerOnTop ? upper : lower;
    const auto& second = lowerOnTop ? lower : upper;
    f.order = first;
    f.order.insert(f.order.end(), second.begin(), second.end());
    frames.push_back(std::move(f));
  };
  for (int i = 0; i < 8; ++i) {
    liftUpper.y -= 10 * scale;
    frame(kCutRiseTimer, 32, 0, false);
  }
  // A larger cutAt slides further: 20 gives nearbyint(2.375) + 1 = 3 frames, 6 pixels to the left,
  // and 0 still gives one.
  const int slides = static_cast<int>(std::nearbyint((cutAt - 1) / 8.0)) + 1;
  for (int i = 0; i < slides; ++i) {
    liftUpper.x -= 2;
    frame(kCutSlideTimer, 20, 0, false);
  }
  frame(kCutDropTimer, 100, 18, false);
  for (int i = 0; i < 9; ++i) {
    liftLower.y -= 10 * scale;
    frame(kCutSecondRiseTimer, 32, 0, true);
  }
  // At cutAt 0 the lower packet is empty, so the nine frames above show no movement and the
  // closing sound is left out.
  if (cutAt != 0) frame(kCutSecondRiseTimer, 0, 18, true);
  return frames;
}

}  // namespace corvane
