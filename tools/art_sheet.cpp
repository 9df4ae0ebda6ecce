// Writes a contact sheet of every picture the art module makes, each labelled with its name
// and size: art_sheet [output.png] [name]. With a name it writes that one picture, eight times
// enlarged, to judge its pixels. art_sheet output.png --zoom N [prefix ...] writes a sheet of
// the pictures whose names begin with one of the prefixes (all without one), each shown beside
// itself N times enlarged.
#include "shell/art/art.h"
#include "shell/art/pack_fonts.h"
#include "tools/sheet_backdrop.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("art_sheet.png");

  const bool zoomed = argc > 3 && qstrcmp(argv[2], "--zoom") == 0;
  if (argc > 2 && !zoomed) {
    const QImage& one = shell::ArtPicture(QString::fromLocal8Bit(argv[2]));
    if (one.isNull()) return 1;
    return one.scaled(one.size() * 8).save(out) ? 0 : 1;
  }

  constexpr int kSheetWidth = 1400, kGap = 14, kLabel = 30;
  QStringList names = shell::ArtNames();
  const int forcedZoom = zoomed ? std::max(1, std::atoi(argv[3])) : 0;
  if (zoomed && argc > 4) {
    QStringList prefixes;
    for (int i = 4; i < argc; ++i) prefixes << QString::fromLocal8Bit(argv[i]);
    names.removeIf([&](const QString& name) {
      return std::none_of(prefixes.begin(), prefixes.end(), [&](const QString& prefix) { return name.startsWith(prefix); });
    });
  }
  // Tiny pictures are shown three times larger too, so their pixels can be judged.
  const auto zoomOf = [&](const QImage& picture) {
    if (forcedZoom > 0) return forcedZoom;
    return std::max(picture.width(), picture.height()) <= 40 ? 3 : 1;
  };
  struct Place { QString name; QRect frame; };
  std::vector<Place> places;
  int x = kGap, y = 56, rowHeight = 0;
  for (const QString& name : names) {
    const QImage& picture = shell::ArtPicture(name);
    const int zoom = zoomOf(picture);
    const int w = std::max(picture.width() * (zoom == 1 ? 1 : zoom + 1) + (zoom == 1 ? 0 : 8), 120);
    const int h = std::max(picture.height() * zoom, 20) + kLabel;
    if (x + w + kGap > kSheetWidth) { x = kGap; y += rowHeight + kGap; rowHeight = 0; }
    places.push_back({name, QRect(x, y, w, h)});
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
  }
  QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
  QPainter p(&sheet);
  PaintSheetBackdrop(p, sheet.rect());
  p.setPen(Qt::white);
  p.setFont(shell::PackFont(15, true));
  p.drawText(QPoint(kGap, 34), QStringLiteral("Quendara shared art — %1 pictures").arg(names.size()));
  p.setFont(shell::PackFont(8.25, false));
  for (const Place& place : places) {
    const QImage& picture = shell::ArtPicture(place.name);
    const int zoom = zoomOf(picture);
    // A checkerboard shows which pixels are transparent.
    const QRect area(place.frame.topLeft(), QSize(place.frame.width(), place.frame.height() - kLabel));
    for (int cy = area.top(); cy < area.bottom(); cy += 8)
      for (int cx = area.left(); cx < area.right(); cx += 8)
        p.fillRect(QRect(cx, cy, 8, 8).intersected(area), ((cx + cy) / 8) % 2 ? QColor(70, 78, 90) : QColor(62, 70, 82));
    p.drawImage(area.topLeft(), picture);
    if (zoom > 1) {
      p.drawImage(QRect(area.left() + picture.width() + 8, area.top(), picture.width() * zoom, picture.height() * zoom),
                  picture);
    }
    p.setPen(QColor(235, 238, 244));
    p.drawText(QPoint(place.frame.left(), place.frame.bottom() - 16), place.name);
    p.setPen(QColor(160, 172, 190));
    p.drawText(QPoint(place.frame.left(), place.frame.bottom() - 2),
               QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()));
  }
  p.end();
  if (!sheet.save(out)) {
    std::fprintf(stderr, "Could not write %s\n", qPrintable(out));
    return 1;
  }
  std::printf("%s: %lld pictures\n", qPrintable(out), static_cast<long long>(names.size()));
  return 0;
}
