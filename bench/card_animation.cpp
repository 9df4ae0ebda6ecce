// What one hand's shuffle and cut cost to compose at the largest window size, with no pauses:
// every frame is the table under the deck picture with the cards drawn on it as sprites; and
// the stock's pile, drawn again as each card leaves it. The figure to reach is under 4 ms per
// frame.
#include "games/cards/corvane/corvane_animation_art.h"

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kLargestWindowSize = 4;
constexpr double kLargestScale = 2.2727273;

// A sideways card back and its mask, as large as the largest window shows them.
QImage Back(QSize size) {
  QImage back(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&back);
  QLinearGradient light(0, 0, size.width(), size.height());
  light.setColorAt(0, QColor(40, 120, 130));
  light.setColorAt(1, QColor(16, 60, 70));
  p.fillRect(back.rect(), light);
  return back;
}

QImage Mask(QSize size) {
  QImage mask(size, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::white);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  card.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 8, 8);
  p.fillPath(card, Qt::black);
  return mask;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const double s = kLargestScale;
  const QSize sideways(static_cast<int>(124 * s), static_cast<int>(69 * s));
  const QImage sprite = corvane::MakeStockBackSprite(Back(sideways), Mask(sideways), sideways);
  QImage table(static_cast<int>(400 * s), static_cast<int>(220 * s), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&table);
    QLinearGradient wood(0, 0, table.width(), table.height());
    wood.setColorAt(0, QColor(222, 184, 135));
    wood.setColorAt(1, QColor(180, 140, 95));
    p.fillRect(table.rect(), wood);
  }

  auto frames = corvane::ShuffleFrames(kLargestWindowSize, s);
  const int shuffleFrames = static_cast<int>(frames.size());
  const auto cut = corvane::CutFrames(frames.back().at, 17, s);
  frames.insert(frames.end(), cut.begin(), cut.end());

  QImage surface;
  constexpr int kHands = 20;
  QElapsedTimer clock;
  clock.start();
  for (int hand = 0; hand < kHands; ++hand)
    for (const auto& frame : frames) corvane::ComposeDeckFrame(surface, table, sprite, frame.at, frame.order);
  const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  const double perFrame = ms / (kHands * static_cast<double>(frames.size()));
  std::printf("card animation at window size %d: %d shuffle and %zu cut frames a hand, %d hands\n", kLargestWindowSize,
              shuffleFrames, cut.size(), kHands);
  std::printf("frame composition: %.3f ms per frame (to reach: under 4 ms) %s\n", perFrame, perFrame < 4 ? "ok" : "SLOW");

  // The stock is drawn again for every card dealt or drawn: 40 pictures a hand.
  clock.restart();
  for (int hand = 0; hand < kHands; ++hand)
    for (int n = 39; n >= 0; --n) corvane::StockPilePicture(sprite, n, s);
  const double pileMs = static_cast<double>(clock.nsecsElapsed()) / 1e6 / (kHands * 40.0);
  std::printf("stock pile: %.3f ms per picture (to reach: under 4 ms) %s\n", pileMs, pileMs < 4 ? "ok" : "SLOW");
  return 0;
}
