#include "shell/window/placeholder_window.h"

#include <QHash>

#include <array>

namespace shell {
namespace {

struct WindowSize {
  const char* window;
  int width;
  int height;
};

// Inside sizes, in pixels, of the game windows not built yet whose layout is known; a built
// window gives its own size when it registers.
// None is left: every window whose layout was known is built.
constexpr std::array<WindowSize, 0> kWindowSizes{};

constexpr QSize kUnknownSize(640, 480);

const QHash<QString, QSize>& KnownSizes() {
  static const QHash<QString, QSize> sizes = [] {
    QHash<QString, QSize> byName;
    for (const WindowSize& entry : kWindowSizes)
      byName.insert(QString::fromLatin1(entry.window), QSize(entry.width, entry.height));
    return byName;
  }();
  return sizes;
}

}  // namespace

QSize PlaceholderWindowSize(const QString& windowName) { return KnownSizes().value(windowName, kUnknownSize); }

bool PlaceholderSizeKnown(const QString& windowName) { return KnownSizes().contains(windowName); }

}  // namespace shell
