/*
 * Reads a command's digits and signs into checked numbers by trying its possible layouts in turn.
 * ReadLayout walks the fields from left to right and gives up at the first one ReadField refuses,
 * so the caller gets either a full set of values or nothing.
 */
#include "net/command_fields.h"

namespace net {
namespace {

std::optional<int> ReadField(const CommandField& field, const QString& text, qsizetype at, const FieldBounds& bounds) {
  if (at + field.width > text.size()) return std::nullopt;
  if (field.kind == FieldKind::Sign) {
    const QChar sign = text[at];
    if (sign == u'+') return 1;
    if (sign == u'-') return -1;
    return std::nullopt;
  }
  int value = 0;
  for (qsizetype i = at; i < at + field.width; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;  // only ASCII digits: no other script's
    value = value * 10 + (c - u'0');
  }
  // With a player count of 4 the upper bound becomes 3.
  const int high = field.high == kBelowPlayerCount ? bounds.playerCount - 1 : field.high;
  // A value out of range still passes when it equals the field's extra value.
  if ((value < field.low || value > high) && value != field.extra) return std::nullopt;
  return value;
}

std::optional<ReadCommand> ReadLayout(const FieldLayout& layout, const QString& text, const FieldBounds& bounds) {
  ReadCommand read;
  qsizetype at = 0;
  for (const CommandField& field : layout.fields) {
    const std::optional<int> value = ReadField(field, text, at, bounds);
    if (!value) return std::nullopt;
    read.values.push_back(*value);
    at += field.width;
  }
  if (layout.textAfter) read.text = text.mid(at);
  return read;
}

}  // namespace

// Free text after the fields is not counted.
int FieldsWidth(const FieldLayout& layout) {
  int width = 0;
  for (const CommandField& field : layout.fields) width += field.width;
  return width;
}

std::optional<ReadCommand> ReadCommandFields(std::span<const FieldLayout> layouts, const QString& fields,
                                             const FieldBounds& bounds) {
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    // The first layout that fits wins and its position is reported, so the order of the layouts
    // matters.
    if (std::optional<ReadCommand> read = ReadLayout(layouts[i], fields, bounds)) {
      read->layout = static_cast<int>(i);
      return read;
    }
  }
  return std::nullopt;
}

}  // namespace net
