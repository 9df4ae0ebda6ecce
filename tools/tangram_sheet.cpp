// Writes the contact sheet of Tangram's 40 targets: tangram_sheet out.png. The picture sheet as
// the game holds it on the left, every target four times enlarged on the right, to judge them.
#include <QGuiApplication>
#include <QPainter>

#include "games/logic/tangram/tangram_art.h"
#include "games/logic/tangram/tangram_rules.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  constexpr int kZoom = 4, kGap = 12;
  const QImage& sheet = tangram::picPuz();
  QImage out(sheet.width() * (1 + kZoom) + 3 * kGap, sheet.height() * kZoom + 2 * kGap, QImage::Format_RGB32);
  out.fill(QColor(96, 96, 104));
  QPainter p(&out);
  p.drawImage(kGap, kGap, sheet);
  p.drawImage(QRect(sheet.width() + 2 * kGap, kGap, sheet.width() * kZoom, sheet.height() * kZoom), sheet);
  p.end();
  return argc > 1 && out.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
