/*
 * Paints a memory game's cell from back to front, and restores the painter's state afterwards.
 */
#include "games/tiles/common/card_cell_view.h"

#include <QPainter>

#include "shell/art/pack_fonts.h"

namespace tiles {

QString CardNumber(int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); }

void DrawCardCell(QPainter& p, QPoint at, const QImage& picture, const QString& label) {
  const QRect box(at, QSize(kCardCellSize, kCardCellSize));
  p.save();
  p.fillRect(box, QColor(128, 128, 128));
  p.setPen(QColor(40, 40, 44));
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel past the rectangle's size, so the box is shrunk by 1 to
  // keep the border on pixels 0 to 35 of the cell.
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.drawImage(at + QPoint(2, 2), picture);
  if (!label.isEmpty()) {
    // Built once, when the first labelled cell is drawn, and reused after that.
    static const QFont font = shell::PackFont(8, true);
    p.setFont(font);
    const QRect text(at + QPoint(8, 8), QSize(kCardCellSize - 10, kCardCellSize - 12));
    // A dark edge under the white number keeps it clear on any card back.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, label);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, label);
  }
  p.restore();
}

}  // namespace tiles
