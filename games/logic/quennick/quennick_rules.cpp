#include "games/logic/quennick/quennick_rules.h"

#include <cstdlib>

namespace quennick {
namespace {

// The tile colours as the system's 0x00BBGGRR numbers: red, dark green, orange, grey, green,
// cyan, brown, magenta, light yellow.
constexpr std::array<std::uint32_t, kColourCount + 1> kTileColours{
    0, 255, 32768, 33023, 8421504, 65280, 16776960, 2763429, 16711935, 6750207};

// Colour patterns for n = 4 to 9, and the letter patterns no rule builds (n = 5 and 7).
constexpr std::array<const char*, kMaxSize + 1> kColourPatterns{
    "", "", "", "",
    "1212343421214343",
    "1513124242313534242453515",
    "121212343434212121565656343434656565",
    "1212121343737456565657374743656565647434372121212",
    "1212121234343434212121214343434356565656787878786565656587878787",
    "121212121343434343565956595787878787959695969878787878696569656434343434212121212"};
constexpr const char* kLetterPattern5 = "1234554123123455412312345";
constexpr const char* kLetterPattern7 = "1234567765123412345677651234123456776512341234567";

}  // namespace

Rgb TileColour(int index) {
  const std::uint32_t value = kTileColours[index];
  return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF)};
}

std::string ColourPattern(int n) { return kColourPatterns[n]; }

// The even sizes and 9 alternate a row of 1 to n with the same row turned by half of it.
std::string LetterPattern(int n) {
  if (n == 5) return kLetterPattern5;
  if (n == 7) return kLetterPattern7;
  std::string s;
  for (int d = 1; d <= n; ++d) s += static_cast<char>('0' + d);
  s += s.substr(n / 2);
  s += s.substr(0, n / 2);
  for (int i = 0; i < 3; ++i) s += s;
  return s.substr(0, n * n);
}

Effects QuennickGame::newGame(int n) {
  n_ = n;
  solved_ = false;
  solutionMode_ = false;
  selected_ = kNone;
  dealLetters();
  dealColours();
  for (int p = 1; p <= n_ * n_; ++p) tileAt_[p] = p;
  for (int i = 0; i < n_ * n_ * n_; ++i) {
    const int a = random_.below(n_ * n_) + 1;
    const int b = random_.below(n_ * n_) + 1;
    swapTiles(a, b);
  }
  return {shell::CaptionEffect("")};
}

// A permutation of the nine letters: a taken slot moves on by two, wrapping, which visits every
// slot since nine is odd.
void QuennickGame::dealLetters() {
  std::array<int, kColourCount + 1> slots{};
  for (int v = 1; v <= kColourCount; ++v) {
    int slot = random_.below(kColourCount) + 1;
    while (slots[slot] != 0) slot = (slot + 1) % kColourCount + 1;
    slots[slot] = v;
  }
  letterOrder_ = slots;
}

// Each row draws one of the colours still free, so no two rows share one.
void QuennickGame::dealColours() {
  std::array<int, kColourCount + 1> free{};
  for (int i = 1; i <= kColourCount; ++i) free[i] = i;
  int m = kColourCount;
  for (int r = 1; r <= n_; ++r) {
    const int k = random_.below(m) + 1;
    rowColour_[r] = free[k];
    free[k] = free[m];
    --m;
  }
}

void QuennickGame::layOut(const std::vector<std::array<int, 2>>& groups) {
  for (int p = 1; p <= n_ * n_; ++p) tileAt_[p] = (groups[p - 1][0] - 1) * n_ + groups[p - 1][1];
}

Effects QuennickGame::selectTile(int p) {
  if (solutionMode_ || solved_ || p < 1 || p > n_ * n_) return {};
  if (selected_ == kNone) {
    selected_ = p;
    return {};
  }
  const int first = selected_;
  selected_ = kNone;
  Effects effects;
  swapTiles(first, p);
  if (first != p) effects.push_back(shell::WaitingSoundEffect(shell::SND_CLICK));
  if (!FindConflict()) {
    solved_ = true;
    effects.push_back(shell::CaptionEffect(":-)"));
    effects.push_back(shell::SoundEffect(shell::SND_OVATION));
  }
  return effects;
}

bool QuennickGame::FindConflict() const {
  const int count = n_ * n_;
  for (int i = 1; i < count; ++i)
    for (int j = i + 1; j <= count; ++j) {
      const int rowGap = std::abs((i - 1) / n_ - (j - 1) / n_);
      const int columnGap = std::abs((i - 1) % n_ - (j - 1) % n_);
      if (rowGap > 1) break;  // every later j lies further down
      if (columnGap > 1) continue;
      if (letterGroup(i) == letterGroup(j) || colourGroup(i) == colourGroup(j)) return true;
    }
  return false;
}

// Each position in turn fetches its tile of the pattern from the positions not yet laid.
Effects QuennickGame::showSolution() {
  solutionMode_ = true;
  selected_ = kNone;
  const std::string colours = ColourPattern(n_);
  const std::string letters = LetterPattern(n_);
  for (int i = 1; i < n_ * n_; ++i) {
    const int wanted = (colours[i - 1] - '0' - 1) * n_ + (letters[i - 1] - '0');
    for (int j = i; j <= n_ * n_; ++j)
      if (tileAt_[j] == wanted) {
        swapTiles(i, j);
        break;
      }
  }
  return {shell::CaptionEffect("Solution")};
}

}  // namespace quennick
