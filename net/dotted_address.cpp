/*
 * Checks a text for the four-part form with a pattern, then bounds each number, since three digits
 * could still mean 256 to 999.
 */
#include "net/dotted_address.h"

#include <QRegularExpression>

namespace net {

bool IsDottedIPv4(const QString& text) {
  static const QRegularExpression dotted(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
  const QRegularExpressionMatch m = dotted.match(text);
  if (!m.hasMatch()) return false;
  for (int i = 1; i <= 4; ++i) {
    if (m.captured(i).toInt() > 255) return false;
  }
  return true;
}

}  // namespace net
