#pragma once
// The fields of a received command, laid out as a table: each field's width at its fixed place
// and the values it may hold. One reader takes every command through its layout, so a field
// that is missing, holds something other than digits or lies outside its range makes the whole
// command unreadable: nothing of it is acted on, and no field is ever read as 0 in its stead.
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace net {

enum class FieldKind {
  Digits,  // `width` decimal digits, zero-padded
  Sign,    // one character, "+" (read as 1) or "-" (read as -1)
};

// A range's upper end that is the receiver's player count minus 1.
inline constexpr int kBelowPlayerCount = -1;
// No value beyond the range is allowed.
inline constexpr int kNoExtraValue = -2;

struct CommandField {
  const char* name;
  int width = 1;
  int low = 0;
  int high = 9;
  int extra = kNoExtraValue;  // one more value the field may hold, outside the range ("none")
  FieldKind kind = FieldKind::Digits;
};

// One way a command's fields may be laid out. A command with several layouts is read by the
// first that fits (a Yamb roll and write share their tag and differ by a field's value).
struct FieldLayout {
  std::span<const CommandField> fields;
  bool textAfter = false;  // what follows the last field is a free text (a name, an entry)
};

// What the ranges depend on at the receiver.
struct FieldBounds {
  int playerCount = 1;
};

struct ReadCommand {
  std::vector<int> values;  // one for each field of the layout that fitted, in order
  int layout = 0;           // its index
  QString text;             // the free text after the fields, as it came
};

// The characters a layout's fields take, without a text after them.
int FieldsWidth(const FieldLayout& layout);

// The fields at the beginning of `fields`; what follows them is left alone unless the layout
// takes a text. Empty when no layout fits whole.
std::optional<ReadCommand> ReadCommandFields(std::span<const FieldLayout> layouts, const QString& fields,
                                             const FieldBounds& bounds);

}  // namespace net
