#include "shell/main/caption_painter.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

namespace shell {
namespace {

const QImage& SmileyPicture(CaptionSmiley smiley) {
  return ArtPicture(smiley == CaptionSmiley::kHappy ? QStringLiteral("minesweeper/imgFaces/0")
                                                    : QStringLiteral("minesweeper/imgFaces/2"));
}

}  // namespace

QRect DrawCaptionLine(PictureSurface& bar, const CaptionLine& line) {
  if (!line.overprint) bar.clear();
  bar.drawText({kCaptionTextX + kCaptionShadowOffset, kCaptionTextY + kCaptionShadowOffset}, line.text, Qt::white);
  bar.drawText({kCaptionTextX, kCaptionTextY}, line.text, Qt::black);
  QRect smileyRect;
  if (line.smiley != CaptionSmiley::kNone) {
    const QImage& face = SmileyPicture(line.smiley);
    const QPoint at(kCaptionTextX + bar.textSize(line.text).width(), kCaptionSmileyY);
    const QRect part(0, 0, kCaptionSmileySize, kCaptionSmileySize);
    bar.blitTransparent(at, face, QColor(192, 192, 192), part);
    smileyRect = QRect(at, part.size());
  }
  bar.refresh();
  return smileyRect;
}

}  // namespace shell
