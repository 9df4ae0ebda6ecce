/*
 * Holds the background rules as constant tables and pure functions, with no painting and no state.
 * A menu item leads to a gradient colour or to none, and a label together with a column choice
 * leads to its ink. For a custom picture, the size check comes first; the stretch functions then
 * give the rectangle to cut from it and the rectangle to fill in the window.
 */
#include "games/cards/corvane/corvane_background.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kDarkRed{192, 0, 0};
constexpr Rgb kDarkGreen{0, 64, 0};

// One row of inks for one label; LabelInk picks the column. The rows must stay in step with
// InkLabel, because the enum value is the index.
struct LabelInks {
  Rgb plain, gradient, bright;
};

// In the order of InkLabel. The gradients are dark at the top only, so only the labels of
// the upper part of the table turn light on them.
constexpr std::array<LabelInks, kInkLabelCount> kInks = {{
    {kBlack, kBlack, kWhite},            // Label4
    {kBlue, kBlue, kYellow},             // Label3
    {kDarkRed, kDarkRed, kWhite},        // gameover
    {kBlack, kBlack, kWhite},            // punti0
    {kBlack, kBlack, kWhite},            // Label2
    {kBlue, kBlue, kYellow},             // partija0
    {kBlack, kBlack, kWhite},            // lblWait
    {kDarkGreen, kDarkGreen, kYellow},   // lblTrump
    {kBlack, kWhite, kWhite},            // igimena
    {kBlue, kYellow, kYellow},           // domacin
    {kBlack, kWhite, kWhite},            // punti1
    {kBlack, kWhite, kWhite},            // Label1
    {kBlue, kYellow, kYellow},           // partija1
}};

// The standard sizes a stretched picture is cut to, largest first, with the least it must
// measure for each (1024 x 768 needs only 720 rows).
struct StandardSize {
  Extent size;
  Extent needed;
};
// Order matters, since the first match wins. The last entry needs nothing, so it catches whatever
// the larger ones turn down.
constexpr std::array<StandardSize, 5> kStandardSizes = {{{{1280, 1024}, {1280, 1024}},
                                                         {{1152, 864}, {1152, 864}},
                                                         {{1024, 768}, {1024, 720}},
                                                         {{800, 600}, {800, 600}},
                                                         {{640, 480}, {0, 0}}}};
// Indexed by window size, smallest first, the reverse of the order above.
constexpr std::array<Extent, kWindowSizeCount> kStretchTargets = {{{640, 480}, {800, 600}, {1024, 768}, {1152, 864}, {1280, 1024}}};

}  // namespace

// An empty result also marks an item as no gradient, which is what IsGradient tests.
std::optional<Rgb> GradientTop(int item) {
  switch (item) {
    case 2:
      return Rgb{42, 132, 161};
    case 3:
      return Rgb{0, 128, 0};
    case 4:
      return Rgb{64, 64, 64};
    default:
      return std::nullopt;
  }
}

// The label must be a real one, not Count, since it is used as an index.
Rgb LabelInk(InkLabel label, Inks inks) {
  const LabelInks& row = kInks[static_cast<std::size_t>(label)];
  switch (inks) {
    case Inks::Gradient:
      return row.gradient;
    case Inks::Bright:
      return row.bright;
    case Inks::Default:
      break;
  }
  return row.plain;
}

PictureFit CustomPictureFit(int width, int height) {
  // The lower limit is tested first, so a 600 x 1100 picture counts as too small, not too big.
  if (width < 640 || height < 480) return PictureFit::TooSmall;
  if (width > 1280 || height > 1024) return PictureFit::TooBig;
  return PictureFit::Fits;
}

const char* BackgroundMessageText(BackgroundMessage message, bool croatian) {
  switch (message) {
    case BackgroundMessage::TooSmall:
      return croatian ? "Rezolucija slike za vašu pozadinu je premala, mora biti najmanje 640x480!"
                      : "Picture resolution for custom background is too small, it must be 640x480 at least!";
    case BackgroundMessage::TooBig:
      return croatian ? "Rezolucija slike za vašu pozadinu je prevelika, mora biti najviše 1280x1024!"
                      : "Picture resolution for custom background is too big, it must be 1280x1024 at most!";
    case BackgroundMessage::LoadError:
      break;
  }
  // LoadError leaves the switch to end here. The texts are string literals, so the caller must not
  // free them.
  return croatian ? "Greška učitavanja vaše pozadinske slike!" : "Error loading a custom background!";
}

Extent StretchSource(int width, int height) {
  for (const StandardSize& standard : kStandardSizes) {
    // Both sides must reach the entry: 1200 x 800 fails 1280 x 1024 and 1152 x 864, then passes
    // 1024 x 720 and yields 1024 x 768.
    if (width >= standard.needed.width && height >= standard.needed.height) return standard.size;
  }
  return kStandardSizes.back().size;
}

Extent StretchTarget(int windowSize) {
  // The clamp turns a stored or passed size of -1 into 0, giving 640 x 480.
  return kStretchTargets[static_cast<std::size_t>(std::clamp(windowSize, 0, kLargestWindowSize))];
}

}  // namespace corvane
