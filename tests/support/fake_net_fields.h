#pragma once
// Reading the numeric fields of a received command in the fake networks' dispatchers: a
// field that is missing or holds something other than digits reads as net::kUnreadable, and
// no range is checked, so the windows' entry points meet the values as a peer wrote them.
#include "net/peer_texts.h"

#include <QString>

namespace net_test {

// The `width` characters at `at`, when they are all digits.
inline int FieldAt(const QString& text, qsizetype at, int width) {
  if (at < 0 || at + width > text.size()) return net::kUnreadable;
  int value = 0;
  for (qsizetype i = at; i < at + width; ++i) {
    if (!text[i].isDigit()) return net::kUnreadable;
    value = value * 10 + text[i].digitValue();
  }
  return value;
}

// The digits that begin at `at`, at most maxWidth of them (a field written without padding).
inline int DigitsAt(const QString& text, qsizetype at, int maxWidth) {
  int width = 0;
  while (width < maxWidth && at + width < text.size() && text[at + width].isDigit()) ++width;
  return width == 0 ? net::kUnreadable : FieldAt(text, at, width);
}

}  // namespace net_test
