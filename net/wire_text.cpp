/*
 * Maps text to bytes and back through one table searched in both directions, so a letter that goes
 * out as 0x8A comes back as the same letter, and neither direction fails.
 */
#include "net/wire_text.h"

#include <QList>

#include <array>

namespace net {

namespace {

struct WireLetter {
  char16_t letter;
  unsigned char byte;
};

constexpr std::array<WireLetter, 10> kCroatianLetters{{
    {u'Š', 0x8A}, {u'š', 0x9A}, {u'Ž', 0x8E}, {u'ž', 0x9E}, {u'Č', 0xC8},
    {u'č', 0xE8}, {u'Ć', 0xC6}, {u'ć', 0xE6}, {u'Đ', 0xD0}, {u'đ', 0xF0},
}};

constexpr char kUnknown = '?';

bool IsPlainAscii(char32_t c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

QByteArray ToWireBytes(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // Whole code points are walked, so a character stored as a surrogate pair goes out as one "?",
  // not two.
  for (const char32_t c : text.toUcs4()) {
    if (IsPlainAscii(c)) {
      bytes.append(static_cast<char>(c));
      continue;
    }
    char out = kUnknown;
    for (const WireLetter& l : kCroatianLetters) {
      if (l.letter == c) out = static_cast<char>(l.byte);
    }
    bytes.append(out);
  }
  return bytes;
}

QString FromWireBytes(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char raw : bytes) {
    // Plain char may be signed: unconverted, 0x8A could be negative and match no byte of the
    // table.
    const auto b = static_cast<unsigned char>(raw);
    if (IsPlainAscii(b)) {
      text.append(QChar(b));
      continue;
    }
    QChar out(kUnknown);
    for (const WireLetter& l : kCroatianLetters) {
      if (l.byte == b) out = QChar(l.letter);
    }
    text.append(out);
  }
  return text;
}

}  // namespace net
