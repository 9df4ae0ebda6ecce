#pragma once
// The dark backdrop of the developers' contact sheets, on which pictures of any colour stand out.
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>

inline void PaintSheetBackdrop(QPainter& p, const QRect& sheet) {
  QLinearGradient back(0, 0, 0, sheet.height());
  back.setColorAt(0, QColor(52, 60, 72));
  back.setColorAt(1, QColor(30, 34, 42));
  p.fillRect(sheet, back);
}
