// Draws the card window's default custom table background, a soft green felt of 1280 x 1024
// lit from the upper left, into <folder>/Custom.jpg. The build copies it beside the program as
// "Background/Custom.jpg". Run by hand: build/dev/tools/corvane_felt data/cards
#include "shell/art/art_painters.h"

#include <QDir>
#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

// The shell's art noise, over a period as large as the picture: the felt needs no seam.
double FeltNoise(double x, double y, int cell, std::uint32_t seed) {
  return shell::art::SmoothNoise(x, y, cell, kWidth + cell, kHeight + cell, seed);
}

QImage Felt() {
  QImage felt(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(felt.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      // Broad clouds of the dyed cloth, its finer nap, and a faint grain of fibres.
      const double cloud = FeltNoise(x, y, 180, 1) * 0.6 + FeltNoise(x, y, 60, 2) * 0.4;
      const double nap = FeltNoise(x, y, 7, 3);
      const double grain = shell::art::Noise(x, y, 4);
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
