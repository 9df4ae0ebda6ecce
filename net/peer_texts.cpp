#include "net/peer_texts.h"

#include "shell/main/text_helpers.h"

#include <cstdlib>
#include <utility>

namespace net {
namespace {

// The wire's single-byte code page: ASCII and the ten Croatian letters; any other
// character travels as "?". Each wire byte is carried here as the Latin-1 character of
// the same code, so that the shell's URL encoder writes the byte.
QString OnWireCodePage(const QString& text) {
  static constexpr std::pair<char16_t, char16_t> kCroatian[] = {
      {u'Š', 0x8A}, {u'š', 0x9A}, {u'Ž', 0x8E}, {u'ž', 0x9E}, {u'Č', 0xC8},
      {u'č', 0xE8}, {u'Ć', 0xC6}, {u'ć', 0xE6}, {u'Đ', 0xD0}, {u'đ', 0xF0},
  };
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      out += c;
      continue;
    }
    QChar byte = u'?';
    for (const auto& [letter, code] : kCroatian) {
      if (c.unicode() == letter) byte = QChar(code);
    }
    out += byte;
  }
  return out;
}

QString WireUrlEncode(const QString& text) { return shell::UrlEncode(OnWireCodePage(text), true); }

QString Digits(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

QString DiceFields(const YambThrowState& dice, char kind) {
  QString out = kYambThrowTag;
  out += QString::number(dice.throwNumber) + QLatin1Char(kind) + QString::number(dice.currentPlayer - 1);
  for (int die = 0; die < 6; ++die) out += QString::number(dice.faces[die]) + QString::number(dice.held[die]);
  return out;
}

}  // namespace

bool PassesWhileNoGame2P(const QString& text) {
  return !text.startsWith(":sys") || text == ":sys44120|";
}

QString FramedForCardBroadcast(const QString& text) {
  return text.startsWith(":sys0") || text.startsWith(":sysKR67") ? text : text + "|";
}

QString FramedForYambHost(const QString& text) { return text.startsWith(":sys1") ? text : text + "|"; }

QString izb(const QString& text, int lowestCode) {
  QString out;
  for (const QChar c : text.trimmed()) {
    if (c == u'|' || c == u'\r' || c == u'\n' || c.unicode() < lowestCode) continue;
    out += c;
  }
  out = out.trimmed();  // a blank may stand before a removed character at either end
  return lowestCode == 33 ? WireUrlEncode(out) : out;
}

ServerQueueText ForServerQueue(const QString& text) {
  QString plain = text.left(201);
  plain.chop(1);  // the closing "|": the queue sends each message on its own
  return {plain, WireUrlEncode(plain)};
}

QString YambRollMessage(const YambThrowState& dice, int announcedCell) {
  return DiceFields(dice, '0') + Digits(announcedCell, 3) + "|";
}

QString YambWriteMessage(const YambThrowState& dice, int cell, int value) {
  return DiceFields(dice, '1') + Digits(cell, 2) + (value < 0 ? "-" : "+") + Digits(std::abs(value), 3) + "|";
}

}  // namespace net
