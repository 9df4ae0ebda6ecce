#include "shell/main/caption_painter.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

#include <QFontMetrics>

#include <algorithm>

namespace shell {
namespace {

const QImage& SmileyPicture(CaptionSmiley smiley) {
  return ArtPicture(smiley == CaptionSmiley::kHappy ? QStringLiteral("minesweeper/imgFaces/0")
                                                    : QStringLiteral("minesweeper/imgFaces/2"));
}

// The narrowest the letters are drawn, in hundredths of their width, before the line is cut.
constexpr int kNarrowestStretch = 70;

}  // namespace

QRect DrawCaptionLine(PictureSurface& bar, const CaptionLine& line, int right) {
  if (!line.overprint) bar.clear();
  const QFont font = bar.surfaceFont();
  const int room = (right < 0 ? bar.pixelWidth() : right) - kCaptionTextX - kCaptionShadowOffset -
                   (line.smiley != CaptionSmiley::kNone ? kCaptionSmileySize : 0);
  // A long line in a narrow window (a small game's final score) draws its letters narrower
  // until it fits left of the bar's buttons, and is cut with an ellipsis only past that.
  QString text = line.text;
  QFont narrower = font;
  for (int stretch = 95; stretch >= kNarrowestStretch && bar.textSize(text).width() > room; stretch -= 5) {
    narrower.setStretch(stretch);
    bar.setSurfaceFont(narrower);
  }
  if (bar.textSize(text).width() > room)
    text = QFontMetrics(bar.surfaceFont()).elidedText(text, Qt::ElideRight, std::max(0, room));
  bar.drawText({kCaptionTextX + kCaptionShadowOffset, kCaptionTextY + kCaptionShadowOffset}, text, Qt::white);
  bar.drawText({kCaptionTextX, kCaptionTextY}, text, Qt::black);
  QRect smileyRect;
  if (line.smiley != CaptionSmiley::kNone) {
    const QImage& face = SmileyPicture(line.smiley);
    const QPoint at(kCaptionTextX + bar.textSize(text).width(), kCaptionSmileyY);
    const QRect part(0, 0, kCaptionSmileySize, kCaptionSmileySize);
    bar.blitTransparent(at, face, QColor(192, 192, 192), part);
    smileyRect = QRect(at, part.size());
  }
  bar.setSurfaceFont(font);
  bar.refresh();
  return smileyRect;
}

}  // namespace shell
