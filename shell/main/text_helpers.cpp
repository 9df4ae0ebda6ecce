/*
 * Percent-encodes text byte by byte and picks single characters by a position counted from 1.
 */
#include "shell/main/text_helpers.h"

namespace shell {

QString UrlEncode(const QString& text, bool spaceAsPlus) {
  static const char kHex[] = "0123456789ABCDEF";
  QString out;
  for (const char byte : text.toLatin1()) {
    // Without the cast, codes from 128 up could be negative and index kHex out of range; "é" is
    // 0xE9 and gives "%E9".
    const auto code = static_cast<unsigned char>(byte);
    const bool plain = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    if (plain) {
      out += QLatin1Char(byte);
    } else if (code == ' ') {
      out += spaceAsPlus ? QStringLiteral("+") : QStringLiteral("%20");
    } else {
      out += QLatin1Char('%');
      out += QLatin1Char(kHex[code >> 4]);
      out += QLatin1Char(kHex[code & 15]);
    }
  }
  return out;
}

QString CharAt(const QString& text, int position) {
  if (position < 1 || position > text.size()) return {};
  return text.mid(position - 1, 1);
}

}  // namespace shell
