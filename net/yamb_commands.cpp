/*
 * Tables give each command's fields in wire order with width and range, and the readers pick the
 * checked values out by position. The shared field reader tests the text against the layouts of
 * the tag, and a mismatch comes back as nothing. Values carry no names, so a field moved in a
 * table shifts the indices in its reader, and both must change together. Free text passes the
 * cleaners instead.
 */
#include "net/yamb_commands.h"

#include "net/peer_framing.h"

namespace net {
namespace {

constexpr int kCells = 52;
constexpr int kNoCell = 255;

// The throw of the turn, the kind (0 roll, 1 write), the player, then face and held flag of
// all six dice, whatever the variant.
#define YAMB_DIE(n) {"face" #n, 1, 1, 6}, {"held" #n, 1, 0, 1}
// The kind's least and greatest value are the same, so a roll fits only the first throw layout and
// a write only the second.
#define YAMB_THROW_HEAD(kind)                                                                      \
  {"throw", 1, 1, 4}, {"kind", 1, kind, kind}, {"player", 1, 0, kBelowPlayerCount}, YAMB_DIE(0), \
      YAMB_DIE(1), YAMB_DIE(2), YAMB_DIE(3), YAMB_DIE(4), YAMB_DIE(5)

constexpr CommandField kRoll[] = {
    YAMB_THROW_HEAD(0),
    {"announced", 3, 0, kCells - 1, kNoCell},
};
constexpr CommandField kWrite[] = {
    YAMB_THROW_HEAD(1),
    {"cell", 2, 0, kCells - 1},
    {"sign", 1, -1, 1, kNoExtraValue, FieldKind::Sign},
    {"magnitude", 3, 0, 999},
};
#undef YAMB_THROW_HEAD
#undef YAMB_DIE
constexpr FieldLayout kThrowLayouts[] = {{kRoll}, {kWrite}};
// Three head fields and two for each of six dice: 3 + 12 = 15. It indexes the values read, not
// characters.
constexpr int kThrowHead = 15;  // the fields before a roll's or a write's own

constexpr CommandField kLobby[] = {
    {"seat", 1, 0, 4},
    {"index", 1, 0, 4, kNoLobbyEntry},
    {"count", 1, 1, 5},
};
constexpr FieldLayout kLobbyLayouts[] = {{kLobby, true}};

#define YAMB_FLAG(name) {name, 1, 0, 1}
constexpr CommandField kOptions[] = {
    YAMB_FLAG("dice"),    YAMB_FLAG("throws"),  YAMB_FLAG("column0"), YAMB_FLAG("column1"), YAMB_FLAG("column2"),
    YAMB_FLAG("column3"), YAMB_FLAG("row0"),    YAMB_FLAG("row1"),    YAMB_FLAG("row2"),    YAMB_FLAG("row3"),
    YAMB_FLAG("row4"),    YAMB_FLAG("row5"),    YAMB_FLAG("row6"),    YAMB_FLAG("row7"),    YAMB_FLAG("row8"),
    YAMB_FLAG("row9"),    YAMB_FLAG("row10"),   YAMB_FLAG("row11"),   YAMB_FLAG("row12"),   YAMB_FLAG("row13"),
};
#undef YAMB_FLAG
constexpr FieldLayout kOptionsLayouts[] = {{kOptions}};

constexpr CommandField kCount[] = {{"connected", 1, 1, 5}};
constexpr FieldLayout kCountLayouts[] = {{kCount}};

constexpr FieldLayout kTextLayouts[] = {{{}, true}};

constexpr PeerCommandTag kYamb[] = {
    {kYambNewGameTag, Sender::Host},
    {kYambThrowTag, Sender::Anyone, false, kThrowLayouts},
    {kYambLobbyTag, Sender::Host, true, kLobbyLayouts},
    {kYambOptionsTag, Sender::Host, false, kOptionsLayouts},
    {kYambCountTag, Sender::Host, false, kCountLayouts},
    {kYambIntroduceTag, Sender::Anyone, true, kTextLayouts},
};

// Only the throw layouts use the player count, so the default matters to no other command.
std::optional<ReadCommand> Read(const char* tag, const QString& fields, int playerCount = 1) {
  return ReadCommandFields(LayoutsOf(kYamb, tag), fields, {playerCount});
}

}  // namespace

std::span<const PeerCommandTag> YambCommands() { return kYamb; }

std::optional<YambThrowRead> ReadYambThrow(const QString& fields, int playerCount) {
  const std::optional<ReadCommand> read = Read(kYambThrowTag, fields, playerCount);
  if (!read) return std::nullopt;
  const std::vector<int>& v = read->values;
  YambThrowRead out;
  out.write = read->layout == 1;
  // Compares the text's length with the width of the layout that matched; a client's move with
  // anything left over is refused at admission.
  out.whole = fields.size() == FieldsWidth(kThrowLayouts[read->layout]);
  YambThrowMessage& m = out.message;
  m.throwNumber = v[0];
  m.playerIndex = v[2];
  for (int die = 0; die < 6; ++die) {
    m.faces[std::size_t(die)] = v[std::size_t(3 + 2 * die)];
    m.held[std::size_t(die)] = v[std::size_t(4 + 2 * die)];
  }
  if (out.write) {
    m.cell = v[kThrowHead];
    // Sign -1 with magnitude 120 gives -120; a sign of 0 gives 0 whatever the magnitude.
    m.value = v[kThrowHead + 1] * v[kThrowHead + 2];
  } else {
    m.announcedCell = v[kThrowHead];
  }
  return out;
}

std::optional<YambLobbyRead> ReadYambLobbyEntry(const QString& fields) {
  const std::optional<ReadCommand> read = Read(kYambLobbyTag, fields);
  if (!read) return std::nullopt;
  return YambLobbyRead{read->values[0], read->values[1], read->values[2], CleanLobbyEntry(read->text)};
}

std::optional<YambOptionsMessage> ReadYambOptions(const QString& fields) {
  const std::optional<ReadCommand> read = Read(kYambOptionsTag, fields);
  if (!read) return std::nullopt;
  const std::vector<int>& v = read->values;
  YambOptionsMessage m;
  m.firstDiceFlag = v[0];
  m.firstThrowFlag = v[1];
  // Four columns follow the two leading flags, so column 0 is v[2] and row 0 is v[2 + 4] = v[6];
  // the rows run to v[19].
  for (std::size_t k = 0; k < m.columns.size(); ++k) m.columns[k] = v[2 + k];
  for (std::size_t r = 0; r < m.rows.size(); ++r) m.rows[r] = v[2 + m.columns.size() + r];
  return m;
}

std::optional<int> ReadYambCount(const QString& fields) {
  const std::optional<ReadCommand> read = Read(kYambCountTag, fields);
  if (!read) return std::nullopt;
  return read->values[0];
}

QString ReadYambIntroduction(const QString& fields) { return CleanTypedName(fields); }

QString CleanTypedName(const QString& typedName) {
  // The first character is dropped whatever it is: "Xana" becomes "H" and the cleaned "ana", so a
  // name must come with its type letter in front.
  const QString letter = typedName.startsWith(u'C') ? QStringLiteral("C") : QStringLiteral("H");
  return letter + CleanPeerName(typedName.mid(1));
}

QString CleanLobbyEntry(const QString& entry) {
  if (entry.isEmpty()) return entry;
  const qsizetype blank = entry.indexOf(u' ');
  QString number;
  // Without a blank, indexOf gives -1 and the number stays empty: "HAna" is then taken whole as
  // letter and name, while "2. HAna" splits into "2" and "HAna".
  for (const QChar c : entry.left(std::max<qsizetype>(blank, 0))) {
    if (c.unicode() >= u'0' && c.unicode() <= u'9') number += c;
  }
  return number + u' ' + CleanTypedName(blank < 0 ? entry : entry.mid(blank + 1));
}

}  // namespace net
