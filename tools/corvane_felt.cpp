// Draws the card window's default custom table background, a soft green felt of 1280 x 1024
// lit from the upper left, into <folder>/Custom.jpg. The build copies it beside the program as
// "Background/Custom.jpg". Run by hand: build/dev/tools/corvane_felt data/cards
#include <QDir>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// A fixed pseudo-random value in [0, 1) for a lattice point, so every run draws the same felt.
double Lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / static_cast<double>(0x1000000);
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise on a lattice of the given cell size, blended smoothly between the points.
double Noise(double x, double y, double cell, std::uint32_t seed) {
  const double fx = x / cell, fy = y / cell;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const double tx = Smooth(fx - x0), ty = Smooth(fy - y0);
  const double top = Lattice(x0, y0, seed) * (1 - tx) + Lattice(x0 + 1, y0, seed) * tx;
  const double bottom = Lattice(x0, y0 + 1, seed) * (1 - tx) + Lattice(x0 + 1, y0 + 1, seed) * tx;
  return top * (1 - ty) + bottom * ty;
}

QImage Felt() {
  QImage felt(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(felt.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      // Broad clouds of the dyed cloth, its finer nap, and a faint grain of fibres.
      const double cloud = Noise(x, y, 180, 1) * 0.6 + Noise(x, y, 60, 2) * 0.4;
      const double nap = Noise(x, y, 7, 3);
      const double grain = Lattice(x, y, 4);
      // Light falls from the upper left and fades towards the lower right corner.
      const double dx = x / double(kWidth) - 0.25, dy = y / double(kHeight) - 0.2;
      const double light = 1.12 - 0.45 * std::sqrt(dx * dx + dy * dy);
      const double shade = light * (0.86 + 0.16 * cloud + 0.05 * nap + 0.03 * grain);
      const auto channel = [&](double base) { return std::clamp(static_cast<int>(base * shade), 0, 255); };
      row[x] = qRgb(channel(30), channel(104), channel(62));
    }
  }
  return felt;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: corvane_felt <folder>\n");
    return 2;
  }
  const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Custom.jpg"));
  if (!Felt().save(path, "JPG", 90)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::printf("wrote %s\n", qPrintable(path));
  return 0;
}
