#include "games/sliding/wostrel/wostrel_rules.h"

#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

namespace wostrel {
namespace {

// Row h, column t: the place the empty place h steps to on its way to t ('-' none, '.' h
// itself, 'A' place 10). The slide takes the shortest way; where two are equally short the
// table picks one or, on the "8 balls" ring, refuses.
constexpr std::array<std::string_view, 9> kEightSteps{
    ".222-6666", "2.222--88", "01.33-0-1", "222.44--2", "3333.555-",
    "6--44.666", "0-0-55.77", "68--666.8", "1111-777.",
};
constexpr std::array<std::string_view, kMostPlaces> kNineSteps{
    ".111AAA999A", "0.222000000", "11.33333111", "222.4444424", "5333.555555", "AA444.666AA",
    "555555.7775", "8866666.886", "99977777.99", "000000888.0", "0005555500.",
};

constexpr int kGridLeft = 57, kGridTop = 46, kGridPitch = 46, kGridBox = 46;

}  // namespace

int PlaceCount(Variant variant) { return variant == kEightBalls ? 9 : kMostPlaces; }

int NextPlace(Variant variant, int h, int t) {
  const int count = PlaceCount(variant);
  if (h < 0 || h >= count || t < 0 || t >= count) return kNoStep;
  const char step = (variant == kEightBalls ? kEightSteps[static_cast<std::size_t>(h)]
                                            : kNineSteps[static_cast<std::size_t>(h)])[static_cast<std::size_t>(t)];
  if (step == 'A') return 10;
  if (step >= '0' && step <= '9') return step - '0';
  return kNoStep;
}

int EightCellAt(int x, int y) {
  for (int i = 0; i < 9; ++i) {
    const int left = kGridLeft + kGridPitch * (i % 3);
    const int top = kGridTop + kGridPitch * (i / 3);
    if (x >= left && x <= left + kGridBox && y >= top && y <= top + kGridBox) return i;
  }
  return kNoPlace;
}

int NinePlaceAt(int x, int y) {
  for (int p = 0; p < kMostPlaces; ++p) {
    const auto i = static_cast<std::size_t>(p);
    if (x >= placeX[i] && x <= placeX[i] + kBallSide && y >= placeY[i] && y <= placeY[i] + kBallSide) return p;
  }
  return kNoPlace;
}

WostrelGame::WostrelGame(shell::RandomSource& random) : random_(&random) { reset(); }

bool WostrelGame::arranged() const {
  // "8 balls" wants its centre empty too; "9 balls" leaves the white ball and the empty place
  // to share the centre channel either way round.
  const int first = variant_ == kEightBalls ? 0 : 1;
  const int last = variant_ == kEightBalls ? 8 : 9;
  for (int p = first; p <= last; ++p)
    if (places_[static_cast<std::size_t>(p)] != p) return false;
  return true;
}

void WostrelGame::reset() {
  places_.fill(kEmpty);
  std::iota(places_.begin(), places_.begin() + PlaceCount(variant_), 0);
  holePlace_ = 0;
  solved_ = false;
}

Effects WostrelGame::newGame() {
  reset();
  playing_ = false;
  continueShown_ = true;
  return {shell::CaptionEffect("")};
}

Effects WostrelGame::chooseVariant(Variant v) {
  variant_ = v;
  return newGame();
}

Effects WostrelGame::pressContinue() {
  if (!continueShown_) return {};
  continueShown_ = false;
  if (variant_ == kEightBalls)
    mixEight();
  else
    mixNine();
  return show();
}

void WostrelGame::mixEight() {
  reset();
  // Every exchange of two balls comes with the exchange of places 7 and 8, so the mix stays an
  // even arrangement: on this track, whose every loop is of even length, only those can be
  // solved.
  for (int i = 1; i <= 6; ++i) {
    const int j = i + random_->below(9 - i);
    if (j == i) continue;
    std::swap(places_[static_cast<std::size_t>(i)], places_[static_cast<std::size_t>(j)]);
    std::swap(places_[7], places_[8]);
  }
  const int k = random_->below(9);
  if (k == 4 || k == 8) slide(2);
  slide(k);
  playing_ = true;
}

void WostrelGame::mixNine() {
  // Any arrangement can be solved here, the centre channel closing a loop of odd length.
  std::vector<int> pool(kMostPlaces);
  std::iota(pool.begin(), pool.end(), 0);
  for (int i = 0; i < kMostPlaces; ++i) {
    const auto a = static_cast<std::size_t>(random_->below(static_cast<double>(pool.size())));
    places_[static_cast<std::size_t>(i)] = pool[a];
    if (pool[a] == kEmpty) holePlace_ = i;
    pool[a] = pool.back();
    pool.pop_back();
  }
  playing_ = true;
}

bool WostrelGame::slide(int target) {
  bool moved = false;
  // Each step brings the empty place one place nearer, so a slide ends within the track's size.
  for (int steps = 0; holePlace_ != target && steps < kMostPlaces; ++steps) {
    const int next = NextPlace(variant_, holePlace_, target);
    if (next == kNoStep) break;
    places_[static_cast<std::size_t>(holePlace_)] = places_[static_cast<std::size_t>(next)];
    places_[static_cast<std::size_t>(next)] = kEmpty;
    holePlace_ = next;
    moved = true;
  }
  return moved;
}

Effects WostrelGame::clickPlace(int place) {
  if (continueShown_ || solved_ || place < 0 || place >= PlaceCount(variant_)) return {};
  Effects effects;
  if (slide(place) && playing_) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  for (const shell::Effect& e : show()) effects.push_back(e);
  return effects;
}

Effects WostrelGame::show() {
  if (!playing_ || !arranged()) return {};
  playing_ = false;
  solved_ = true;
  return {shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)};
}

void WostrelGame::setPlaces(const Places& places) {
  places_ = places;
  for (int p = 0; p < PlaceCount(variant_); ++p)
    if (places_[static_cast<std::size_t>(p)] == kEmpty) holePlace_ = p;
  continueShown_ = false;
  solved_ = false;
  playing_ = true;
}

}  // namespace wostrel
