#pragma once
// Small pictures the card tests build their fixtures from.
#include <QColor>
#include <QImage>

namespace corvane_test {

inline QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace corvane_test
