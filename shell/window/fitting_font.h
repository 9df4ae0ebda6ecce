#pragma once
// A font made smaller a step at a time until a line of text set in it fits a room; a font that
// fits already comes back as it is. A label at a fixed place keeps its text whole so when a
// number grows longer or another language's words are wider.
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>

namespace shell {

inline QFont FontFitting(QFont font, const QString& text, QSize room, int smallest = 6) {
  const bool pixels = font.pixelSize() > 0;
  for (;;) {
    // Measured as a label lays out its line and as drawText does, leading included.
    const QSize needed = QFontMetrics(font).boundingRect(QRect(), Qt::TextSingleLine, text).size();
    const int size = pixels ? font.pixelSize() : font.pointSize();
    if ((needed.width() <= room.width() && needed.height() <= room.height()) || size <= smallest) return font;
    if (pixels) font.setPixelSize(size - 1);
    else font.setPointSize(size - 1);
  }
}

}  // namespace shell
