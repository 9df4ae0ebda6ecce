#pragma once
// The card table's backgrounds as values: the six menu items, the gradients' colours, the
// label colours that keep the table's texts readable on each, the size a custom picture must
// have, and the rectangles a stretched custom picture is drawn from and to.
#include "games/cards/corvane/corvane_layout.h"

#include <cstdint>
#include <optional>

namespace corvane {

// The items of the "Background" menu; there is no item 5.
inline constexpr int kWood1 = 0;
inline constexpr int kWood2 = 1;
inline constexpr int kCustomBackground = 6;
inline constexpr std::array<int, 6> kBackgroundItems = {0, 1, 2, 3, 4, 6};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The top colour of a gradient item (2 to 4); the gradients run to white at the bottom.
std::optional<Rgb> GradientTop(int item);
inline bool IsGradient(int item) { return GradientTop(item).has_value(); }

// The labels whose colour follows the background.
enum class InkLabel : std::size_t {
  Label4, Label3, gameover, punti0, Label2, partija0, lblWait, lblTrump, igimena, domacin, punti1, Label1, partija1,
  Count
};
inline constexpr std::size_t kInkLabelCount = static_cast<std::size_t>(InkLabel::Count);
// Which column of colours the labels take: wood and a plain custom picture, a gradient, or a
// custom picture with "Bright" marked.
enum class Inks { Default, Gradient, Bright };
Rgb LabelInk(InkLabel label, Inks inks);

// A custom picture must measure 640 x 480 to 1280 x 1024.
enum class PictureFit { Fits, TooSmall, TooBig };
PictureFit CustomPictureFit(int width, int height);

enum class BackgroundMessage { TooSmall, TooBig, LoadError };
// The message (UTF-8) in English or Croatian.
const char* BackgroundMessageText(BackgroundMessage message, bool croatian);

// "Stretch": the largest standard size a picture reaches is taken from its top left corner
// and drawn over the size's own rectangle.
Extent StretchSource(int width, int height);
Extent StretchTarget(int windowSize);

}  // namespace corvane
