/*
 * Builds Qt fonts either from a fixed family at a computed pixel height or from the first family
 * in a preference list that the font database reports.
 */
#include "shell/art/pack_fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace shell {

QFont PackFont(double points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // DejaVu runs about a tenth wider than Tahoma; one size step down keeps the widths.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * 0.9))));
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont InstalledFontOfKind(const QString& family, const QStringList& kin, QFont::StyleHint hint, double points) {
  const QStringList installed = QFontDatabase::families();
  QString chosen;
  for (const QString& candidate : QStringList{family} + kin)
    if (installed.contains(candidate, Qt::CaseInsensitive)) {
      chosen = candidate;
      break;
    }
  QFont font(chosen.isEmpty() ? family : chosen);
  font.setStyleHint(hint);
  font.setPointSizeF(points);
  return font;
}

}  // namespace shell
