/*
 * Paints the box frame and its button faces into images that the widgets later copy to the screen.
 * The frame is built in layers: body, title bar, borders, title, and the outline last so that
 * nothing covers it. Button faces start from a transparent image, which leaves the area outside
 * their rounded corners clear.
 */
#include "shell/media/xpbox_art.h"

#include "shell/media/skinable_button.h"

#include <QLinearGradient>
#include <QPainter>

namespace shell {
namespace {

const QColor kBody(206, 206, 206);
const QColor kFrameBlue(0, 84, 227);
const QColor kOutline(0, 30, 130);

void DrawTitleBar(QPainter& p, int w) {
  QLinearGradient g(0, 0, 0, kBoxTitleHeightPx);
  g.setColorAt(0.0, QColor(90, 152, 250));
  g.setColorAt(0.1, QColor(40, 116, 246));
  g.setColorAt(0.35, QColor(6, 90, 236));
  g.setColorAt(0.8, QColor(0, 76, 222));
  g.setColorAt(1.0, QColor(0, 62, 198));
  p.fillRect(0, 0, w, kBoxTitleHeightPx, g);
  p.fillRect(0, 1, w, 1, QColor(140, 186, 255));  // the light rim along the top
}

void DrawBorders(QPainter& p, int w, int h) {
  const int bodyTop = kBoxTitleHeightPx;
  p.fillRect(0, bodyTop, kBoxLeftBorderPx, h - bodyTop, kFrameBlue);
  p.fillRect(w - kBoxRightBorderPx, bodyTop, kBoxRightBorderPx, h - bodyTop, kFrameBlue);
  p.fillRect(0, h - kBoxBottomBorderPx, w, kBoxBottomBorderPx, kFrameBlue);
  // A darker inner line where the frame meets the body, as on a lit metal rim.
  const QColor inner(0, 56, 190);
  // The extra 1 carries the side lines down to the row of the bottom line, so the corners join:
  // with h = 100 they cover rows 30 to 94, and the bottom line lies on row 94.
  p.fillRect(kBoxLeftBorderPx - 1, bodyTop, 1, h - bodyTop - kBoxBottomBorderPx + 1, inner);
  p.fillRect(w - kBoxRightBorderPx, bodyTop, 1, h - bodyTop - kBoxBottomBorderPx + 1, inner);
  p.fillRect(kBoxLeftBorderPx - 1, h - kBoxBottomBorderPx, w - kBoxLeftBorderPx - kBoxRightBorderPx + 2, 1, inner);
}

// Every pixel of the shape that touches the outside gets the outline colour.
void OutlineShape(QImage& img, const QRegion& shape) {
  // Points beyond the image are simply not in the region, so a pixel at x = 0 can ask about x = -1
  // without a bounds check. Diagonal neighbours are not looked at.
  auto inside = [&](int x, int y) { return shape.contains(QPoint(x, y)); };
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
        img.setPixel(x, y, kOutline.rgb());
}

}  // namespace

QImage DrawXPBoxFrame(int w, int h, const QRegion& shape, const QString& title) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(kBody);
  {
    // The inner block ends the painter before OutlineShape writes to the image's pixels directly.
    QPainter p(&img);
    DrawTitleBar(p, w);
    DrawBorders(p, w, h);
    p.setFont(PackButtonFont(true));
    // Leaves 17 pixels before the title and 29 after it: a box 300 wide has 254 for the text, and
    // a longer title ends in an ellipsis.
    const int textW = w - 17 - 29;
    const QFontMetrics fm(p.font());
    const QString shown = fm.elidedText(title, Qt::ElideRight, textW);
    const QRect label(17, 8, textW, 14);
    // The navy copy goes down first and the white one two pixels to its right, so the shadow shows
    // on the left of the letters.
    p.setPen(QColor(0, 0, 128));
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, shown);
    p.setPen(Qt::white);
    p.drawText(label.translated(2, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
  }
  OutlineShape(img, shape);
  return img;
}

QImage DrawBoxButtonFace(int w, int h, BoxButtonFace face, const QString& caption) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offset centres the one-pixel pen on whole pixels, which keeps the straight
  // edges sharp under antialiasing.
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  if (face == BoxButtonFace::Press) {
    p.setPen(QPen(QColor(0, 60, 116), 1));
    p.setBrush(QColor(226, 225, 218));
    p.drawRoundedRect(outer, 3, 3);
    p.setPen(QPen(QColor(180, 178, 168), 1));
    p.drawLine(QPointF(3, 1.5), QPointF(w - 3, 1.5));
  } else {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(244, 243, 238));
    g.setColorAt(1, QColor(214, 208, 197));
    p.setPen(QPen(QColor(0, 60, 116), 1));
    p.setBrush(g);
    p.drawRoundedRect(outer, 3, 3);
    // The inner edge: light blue at rest, orange under the pointer.
    const bool over = face == BoxButtonFace::Over;
    QLinearGradient edge(0, 1, 0, h - 1);
    edge.setColorAt(0, over ? QColor(255, 240, 207) : QColor(206, 231, 255));
    edge.setColorAt(1, over ? QColor(229, 151, 0) : QColor(105, 130, 238));
    p.setPen(QPen(QBrush(edge), over ? 2 : 1.4));
    p.setBrush(Qt::NoBrush);
    // The inset keeps this edge inside the dark outline: its centre lies 1.9 pixels in, so the
    // 2-pixel hover pen spans 0.9 to 2.9.
    p.drawRoundedRect(outer.adjusted(1.4, 1.4, -1.4, -1.4), 2, 2);
  }
  p.setFont(PackButtonFont());
  p.setPen(Qt::black);
  // A pressed caption drops by one pixel along with the face.
  const int dy = face == BoxButtonFace::Press ? 1 : 0;
  p.drawText(QRect(0, dy, w, h), Qt::AlignCenter, caption);
  return img;
}

}  // namespace shell
