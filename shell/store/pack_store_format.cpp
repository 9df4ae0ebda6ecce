/*
 * Turns the store's bytes into records and back, one record a line: owner, key and value,
 * separated by commas. ParseStore cuts the lines, SplitFields cuts each line into fields, and
 * ParseValue picks the value's type from its quotes, its marker or the form of its number. On the
 * way back RecordLine prefers the line as it was read, so unchanged records keep their exact
 * bytes, and the others are built by FormatRecord.
 */
#include "shell/store/pack_store_format.h"

#include <QMetaType>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace shell::packformat {
namespace {

struct Field {
  QByteArray text;
  bool quoted = false;
};

// Splits a line into its fields: quoted text (a comma inside belongs to it) or a bare token.
std::optional<std::vector<Field>> SplitFields(const QByteArray& line) {
  std::vector<Field> fields;
  qsizetype i = 0;
  const qsizetype n = line.size();
  // A comma always starts another field, so a line ending in one yields a last, empty bare field,
  // which ParseNumber then refuses as a value.
  while (true) {
    while (i < n && line[i] == ' ') ++i;
    Field field;
    if (i < n && line[i] == '"') {
      const qsizetype close = line.indexOf('"', i + 1);
      if (close < 0) return std::nullopt;
      field.text = line.mid(i + 1, close - i - 1);
      field.quoted = true;
      i = close + 1;
      while (i < n && line[i] == ' ') ++i;
    } else {
      qsizetype end = line.indexOf(',', i);
      if (end < 0) end = n;
      field.text = line.mid(i, end - i).trimmed();
      i = end;
    }
    fields.push_back(field);
    if (i >= n) break;
    // Only spaces may stand between a closing quote and the next comma. A line such as "a"b,"k",5
    // is refused whole rather than read in part.
    if (line[i] != ',') return std::nullopt;
    ++i;
  }
  return fields;
}

std::optional<QVariant> ParseNumber(const QByteArray& token) {
  if (token.isEmpty()) return std::nullopt;
  const char* first = token.constData();
  const char* last = first + token.size();
  // The form of the token decides the type: 5 becomes an int, 5.0 a double. The integer parser
  // would stop at the point and leave the rest unread.
  if (token.contains('.') || token.contains('e') || token.contains('E')) {
    double d = 0;
    auto [p, ec] = std::from_chars(first, last, d);
    if (ec != std::errc() || p != last || !std::isfinite(d)) return std::nullopt;
    return QVariant(d);
  }
  std::int64_t n = 0;
  auto [p, ec] = std::from_chars(first, last, n);
  // For an overflowing number p still moves past all its digits, so p == last proves that nothing
  // else follows. 9223372036854775808, one above the 64-bit maximum, takes this path.
  if (ec == std::errc::result_out_of_range && p == last) {
    // A whole number past 64 bits is what a large real or unsigned value is written as.
    double d = 0;
    auto [q, realEc] = std::from_chars(first, last, d);
    if (realEc != std::errc() || q != last || !std::isfinite(d)) return std::nullopt;
    return QVariant(d);
  }
  if (ec != std::errc() || p != last) return std::nullopt;
  if (n >= INT32_MIN && n <= INT32_MAX) return QVariant(static_cast<int>(n));
  return QVariant(static_cast<qlonglong>(n));
}

std::optional<QVariant> ParseValue(const Field& field) {
  if (field.quoted) return QVariant(QString::fromUtf8(field.text));
  if (field.text == "#TRUE#") return QVariant(true);
  if (field.text == "#FALSE#") return QVariant(false);
  return ParseNumber(field.text);
}

// The parser ends a text at the next double quote and a record at the next line break, so a text
// holding either could not be read back.
bool WritableText(const QString& text) {
  return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
         !text.contains(QLatin1Char('\r'));
}

QByteArray Quoted(const QString& text) { return '"' + text.toUtf8() + '"'; }

// Gives the fewest digits that read back to the same value in its own type, so a float 0.1 is
// written as 0.1 and not with the digits it has as a double. A double 5.0 is written as 5 and
// comes back as an int.
template <class Real>
QByteArray ShortestDecimal(Real value) {
  char buffer[512];  // room for the largest double in fixed notation
  auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return {};
  return QByteArray(buffer, p - buffer);
}

}  // namespace

std::optional<QByteArray> FormatValue(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Bool:
      return QByteArray(value.toBool() ? "#TRUE#" : "#FALSE#");
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
      return QByteArray::number(value.toLongLong());
    // Kept apart from the signed types because values above 9223372036854775807 do not fit a
    // signed 64-bit number.
    case QMetaType::ULong:
    case QMetaType::ULongLong:
      return QByteArray::number(value.toULongLong());
    case QMetaType::Float: {
      const float f = value.toFloat();
      if (!std::isfinite(f)) return std::nullopt;
      return ShortestDecimal(f);
    }
    case QMetaType::Double: {
      const double d = value.toDouble();
      if (!std::isfinite(d)) return std::nullopt;
      return ShortestDecimal(d);
    }
    case QMetaType::QString:
      if (!WritableText(value.toString())) return std::nullopt;
      return Quoted(value.toString());
    default:
      return std::nullopt;
  }
}

ParsedStore ParseStore(const QByteArray& bytes) {
  ParsedStore parsed;
  for (QByteArray line : bytes.split('\n')) {
    // Splitting at "\n" leaves the "\r" of a "\r\n" ending. Without it, raw holds no line end, and
    // the writer can add its own.
    if (line.endsWith('\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    const auto fields = SplitFields(line);
    const auto value = fields && fields->size() == 3 ? ParseValue((*fields)[2]) : std::nullopt;
    if (!value) {
      ++parsed.unreadableLines;
      continue;
    }
    parsed.records.push_back(
        {QString::fromUtf8((*fields)[0].text), QString::fromUtf8((*fields)[1].text), *value, line});
  }
  return parsed;
}

std::vector<Record> ParseRecords(const QByteArray& bytes) { return ParseStore(bytes).records; }

std::optional<QByteArray> RecordLine(const Record& record) {
  // Whoever changes a record's value must clear raw as well, or the old line is written again.
  if (!record.raw.isEmpty()) return record.raw;
  return FormatRecord(record);
}

std::optional<QByteArray> FormatRecord(const Record& record) {
  if (!WritableText(record.owner) || !WritableText(record.key)) return std::nullopt;
  const auto value = FormatValue(record.value);
  if (!value) return std::nullopt;
  return Quoted(record.owner) + ',' + Quoted(record.key) + ',' + *value;
}

}  // namespace shell::packformat
