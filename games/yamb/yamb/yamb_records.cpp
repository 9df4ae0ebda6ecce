/*
 * Converts the saved records to text and back: best totals, best games, statistics and the
 * configuration. It works on strings alone and opens no file. Reading splits the text with Lines
 * and, where a line has several values, Fields, then accepts a value only if the whole field fits.
 * Damage costs a different amount in each format: one total, one statistics row, or the whole best
 * game or configuration. Statistics rows and the configuration carry a check computed by the same
 * function on both sides, so changing what it covers makes files already saved unreadable.
 */
#include "games/yamb/yamb/yamb_records.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace yamb {

namespace {

constexpr std::array<const char*, kVariants> kVariantSuffix{"5n", "5e", "6n", "6e"};
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kVersionMark = "\"cfg_version_Q\"";
constexpr std::size_t kLongestName = 20;

struct EightBitLetter {
  char32_t letter;
  unsigned char byte;
};
// Serves both directions: StoredTextToUtf8 looks up the byte, EightBitCode the letter.
constexpr std::array<EightBitLetter, 10> kCroatianLetters{{
    {U'Š', 0x8A}, {U'š', 0x9A}, {U'Ž', 0x8E}, {U'ž', 0x9E}, {U'Č', 0xC8},
    {U'č', 0xE8}, {U'Ć', 0xC6}, {U'ć', 0xE6}, {U'Đ', 0xD0}, {U'đ', 0xF0},
}};

// Writes at most three bytes, enough for characters below 0x10000; its caller passes ASCII, a
// question mark or a letter of the table. U+010C, for example, becomes C4 8C.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// The lines of a text, each without its CR LF (or LF); no empty last line after the last end.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into text, which must outlive them. Empty lines in the middle are kept and
  // count, which matters to the readers that demand an exact number of lines.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The comma-separated fields of a line; a comma between double quotes belongs to its field (an
// Average written where the decimal point is a comma).
std::vector<std::string_view> Fields(std::string_view line) {
  // The quotes stay in the field for Quoted to strip. The line "987,5","3" gives two fields, and
  // an empty line gives one empty field.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ',' && !quoted) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The whole text as a decimal number between low and high.
template <class T>
std::optional<T> WholeNumber(std::string_view s, T low, T high) {
  T value{};
  // from_chars skips no blanks and stops at the first character that does not fit, so the test on
  // end refuses "12x". Callers that read padded numbers trim them first.
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc{} || end != s.data() + s.size() || value < low || value > high) return {};
  return value;
}
// The range of a 16-bit integer, so the casts to std::int16_t in the readers lose nothing.
std::optional<int> Short(std::string_view s) { return WholeNumber<int>(s, -32768, 32767); }

std::optional<std::string_view> Quoted(std::string_view field) {
  // The length test refuses a field that is a single quote mark, which would otherwise count as
  // both its own opening and closing quote.
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') return {};
  field = field.substr(1, field.size() - 2);
  if (field.find('"') != std::string_view::npos) return {};
  return field;
}
std::string Quote(std::string_view text) { return '"' + std::string(text) + '"'; }

// The common CRC-32, worked bit by bit: "123456789" gives CBF43926. The mask 0u - (crc & 1u) is
// all ones when the low bit is set and zero otherwise, so the polynomial is applied without a
// branch. The cast to unsigned char keeps bytes above 0x7F from being sign-extended.
std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char b : bytes) {
    crc ^= static_cast<unsigned char>(b);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

}  // namespace

// The & 3 keeps the index inside the four suffixes, so variant 5 would name the file of variant 1.
std::string StatisticsFileName(int variant) { return std::string("Yamb_") + kVariantSuffix[std::size_t(variant & 3)] + ".ymb"; }
std::string BestGameFileName(int kind, int variant) {
  return std::string(kind == 2 ? "C_" : "H_") + kVariantSuffix[std::size_t(variant & 3)] + ".ymb";
}

// Strict decoding: a wrong lead byte, a sequence cut short or a bad following byte makes the whole
// text fail. StoredTextToUtf8 relies on this to tell UTF-8 from eight-bit text.
std::optional<std::u32string> Utf8Characters(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + std::size_t(length) > text.size()) return {};
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
      if ((next & 0xC0) != 0x80) return {};
      c = (c << 6) | (next & 0x3F);
    }
    // The least code point that needs each length, indexed by length. C0 80 decodes to 0, which is
    // below 0x80, so this longer spelling is refused.
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[std::size_t(length)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    out += c;
    i += std::size_t(length);
  }
  return out;
}

// Text that is valid UTF-8 comes back unchanged. Otherwise each byte stands for one character, and
// a byte above 0x7F that the table lacks becomes a question mark.
std::string StoredTextToUtf8(std::string_view bytes) {
  if (Utf8Characters(bytes)) return std::string(bytes);
  std::string out;
  for (const char raw : bytes) {
    const auto b = static_cast<unsigned char>(raw);
    char32_t c = b < 0x80 ? char32_t(b) : U'?';
    for (const EightBitLetter& l : kCroatianLetters)
      if (l.byte == b) c = l.letter;
    AppendUtf8(out, c);
  }
  return out;
}

std::uint32_t EightBitCode(char32_t c) {
  for (const EightBitLetter& l : kCroatianLetters)
    if (l.letter == c) return l.byte;
  return std::uint32_t(c);
}

// A blank takes the place of the sign: 7 is written as " 7 " and -7 as "-7 ". The readers trim
// both ends.
std::string PrintedNumber(int value) {
  const std::string digits = std::to_string(value);
  return (value < 0 ? digits : ' ' + digits) + ' ';
}

// --- best totals

BestTable NoBestResults() {
  BestTable best;
  for (auto& kinds : best) kinds.fill(kNoBest);
  return best;
}

// The table is indexed by variant first, but the text runs by kind first: four lines for kind 0,
// then four for kind 1.
std::string FormatBestResults(const BestTable& best) {
  std::string text;
  for (int kind = 0; kind < 2; ++kind)
    for (int v = 0; v < kVariants; ++v) text += PrintedNumber(best[std::size_t(v)][std::size_t(kind)]) + kLineEnd;
  return text;
}

BestTable ParseBestResults(std::string_view text) {
  BestTable best = NoBestResults();
  const std::vector<std::string_view> lines = Lines(text);
  // Undoes that order: line index 5 is variant 5 % 4 = 1 of kind 5 / 4 = 1. A line that is missing
  // or unreadable leaves kNoBest in its place and does not disturb the others.
  for (std::size_t i = 0; i < 2 * kVariants && i < lines.size(); ++i)
    if (const auto value = Short(Trimmed(lines[i]))) best[i % kVariants][i / kVariants] = std::int16_t(*value);
  return best;
}

// --- best games

std::string FormatBestGame(const BestGame& game) {
  std::string text = game.name + kLineEnd;
  for (const std::int16_t value : game.cells) text += PrintedNumber(value) + kLineEnd;
  return text;
}

std::optional<BestGame> ParseBestGame(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  // The name and one line for each cell. A single bad number also refuses the game, since a partly
  // filled table could not be told from a real one.
  if (lines.size() != 1 + kCells) return {};
  BestGame game;
  // Without a comma find gives npos and the whole line is the name.
  game.name = std::string(lines[0].substr(0, lines[0].find(',')));
  for (int cell = 0; cell < kCells; ++cell) {
    const auto value = Short(Trimmed(lines[std::size_t(cell) + 1]));
    if (!value) return {};
    game.cells[std::size_t(cell)] = std::int16_t(*value);
  }
  return game;
}

// --- statistics

int BandOf(int total) { return total > 1099 ? 0 : total >= 975 ? 1 : total >= 900 ? 2 : 3; }

// One finished game as a row of its own, with average, max and min all equal to the total, so that
// MergeRows can add it to a player's earlier row.
StatRow GameRow(const std::string& name, char type, int total, bool won) {
  StatRow row{name, type, double(total), total, 1, won ? 1 : 0, total, {}};
  // Exactly one band is counted per game: 1100 and up is band 0, 975 to 1099 band 1, 900 to 974
  // band 2 and the rest band 3.
  row.bands[std::size_t(BandOf(total))] = 1;
  return row;
}

int LimitedSum(int a, int b) {
  // Widened before adding, because an int sum past its limit would be undefined behaviour; the
  // result then stays at the limit.
  const long long sum = static_cast<long long>(a) + b;
  return int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Folds rows with the same name and type into the first of them, which keeps its place. After an
// erase j stays put, as the next row has moved into that position.
void MergeRows(std::vector<StatRow>& rows) {
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size();) {
      StatRow& a = rows[i];
      const StatRow& b = rows[j];
      if (a.name != b.name || a.type != b.type) {
        ++j;
        continue;
      }
      const double tries = double(a.tries) + double(b.tries);
      // Weighted by games played, and done before a.tries changes below: 900 over 3 games and 1000
      // over 1 give 925. Dividing each product by the doubled-precision total also avoids an int
      // overflow in the weights.
      if (tries > 0) a.average = a.average * a.tries / tries + b.average * b.tries / tries;
      a.max = std::max(a.max, b.max);
      a.min = std::min(a.min, b.min);
      a.tries = LimitedSum(a.tries, b.tries);
      a.won = LimitedSum(a.won, b.won);
      for (int k = 0; k < kBands; ++k) a.bands[std::size_t(k)] = LimitedSum(a.bands[std::size_t(k)], b.bands[std::size_t(k)]);
      rows.erase(rows.begin() + std::ptrdiff_t(j));
    }
  }
}

// to_chars ignores the locale, so the text has a decimal point on every system.
std::string AverageText(double average) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), average, std::chars_format::general, 15);
  return std::string(buffer.data(), result.ptr);
}

std::optional<double> ReadAverage(std::string_view text) {
  // Accepts a decimal comma too: "987,5" reads as 987.5.
  std::string point(text);
  for (char& c : point)
    if (c == ',') c = '.';
  double value = 0;
  const auto [end, error] = std::from_chars(point.data(), point.data() + point.size(), value);
  // Totals of a table lie far inside this; beyond it the whole part would not fit the check.
  if (point.empty() || error != std::errc{} || end != point.data() + point.size() || !std::isfinite(value) ||
      std::fabs(value) > 1e9)
    return {};
  return value;
}

namespace {

// The text the check is taken over. Only the whole part of the average enters it, so 933.25 counts
// as 933 and the way its decimals were written does not matter. The variant is included, so a row
// moved to the file of another variant fails the check.
std::string CheckedFields(const StatRow& row, int variant) {
  std::string text = std::to_string(variant) + '|' + row.name + '|' + row.type + '|' +
                     std::to_string(static_cast<long long>(std::trunc(row.average)));
  for (const int value : {row.max, row.tries, row.won, row.min}) text += '|' + std::to_string(value);
  for (const int band : row.bands) text += '|' + std::to_string(band);
  return text;
}

std::optional<StatRow> ParseRecord(std::string_view line, int variant) {
  const std::vector<std::string_view> fields = Fields(line);
  if (fields.size() != 12) return {};
  std::array<std::string_view, 12> texts{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Max and the check are written bare and the other ten fields in quotes, as FormatStatistics
    // does; a field in the wrong form refuses the row.
    const bool number = i == 3 || i == 11;
    if (number) {
      texts[i] = fields[i];
    } else if (const auto inside = Quoted(fields[i])) {
      texts[i] = *inside;
    } else {
      return {};
    }
  }
  StatRow row;
  row.name = std::string(texts[0]);
  if (texts[1] != "H" && texts[1] != "C") return {};
  row.type = texts[1][0];
  const auto average = ReadAverage(texts[2]);
  const auto max = Short(texts[3]);
  const auto min = Short(texts[6]);
  constexpr int kMost = std::numeric_limits<int>::max();
  // A saved row stands for at least one game, which also keeps MergeRows from averaging over zero
  // games.
  const auto tries = WholeNumber<int>(texts[4], 1, kMost);
  const auto won = WholeNumber<int>(texts[5], 0, kMost);
  const auto check = WholeNumber<std::uint32_t>(texts[11], 0, std::numeric_limits<std::uint32_t>::max());
  if (!average || !max || !min || !tries || !won || !check) return {};
  row.average = *average;
  row.max = *max;
  row.min = *min;
  row.tries = *tries;
  row.won = *won;
  for (int k = 0; k < kBands; ++k) {
    const auto band = WholeNumber<int>(texts[std::size_t(7 + k)], 0, kMost);
    if (!band) return {};
    row.bands[std::size_t(k)] = *band;
  }
  // The check is recomputed from the parsed values, not from the line's own text, so it comes
  // after all of them have been read.
  if (RecordCheck(row, variant) != *check) return {};
  return row;
}

}  // namespace

std::uint32_t RecordCheck(const StatRow& row, int variant) { return Crc32(CheckedFields(row, variant)); }

// The order of fields and the quoting must stay in step with ParseRecord, which finds each value
// by its position.
std::string FormatStatistics(const std::vector<StatRow>& rows, int variant) {
  std::string text;
  for (const StatRow& row : rows) {
    text += Quote(row.name) + ',' + Quote(std::string(1, row.type)) + ',' + Quote(AverageText(row.average)) + ',' +
            std::to_string(row.max);
    for (const int value : {row.tries, row.won, row.min}) text += ',' + Quote(std::to_string(value));
    for (const int band : row.bands) text += ',' + Quote(std::to_string(band));
    text += ',' + std::to_string(RecordCheck(row, variant)) + kLineEnd;
  }
  return text;
}

// A row that cannot be read is left out and the rest are kept. The variant must be the one the
// rows were written with, or their checks fail.
std::vector<StatRow> ParseStatistics(std::string_view text, int variant) {
  std::vector<StatRow> rows;
  for (const std::string_view line : Lines(text))
    if (auto row = ParseRecord(line, variant)) rows.push_back(std::move(*row));
  return rows;
}

// --- the configuration

namespace {

constexpr const char* kOn = "#TRUE#";
constexpr const char* kOff = "#FALSE#";

// With n characters, the sum 1 to n plus n times the code of the first: "Ana" gives 6 + 3 * 65 =
// 201. Characters are counted rather than bytes, and a text that is empty or not UTF-8 adds 0.
std::int64_t TextSum(const std::string& text) {
  const auto characters = Utf8Characters(text);
  if (!characters || characters->empty()) return 0;
  const auto n = std::int64_t(characters->size());
  return n * (n + 1) / 2 + n * std::int64_t(EightBitCode(characters->front()));
}

std::string Flags(std::initializer_list<bool> flags) {
  std::string line;
  for (const bool on : flags) line += (line.empty() ? "" : ",") + std::string(on ? kOn : kOff);
  return line;
}

// Reads the comma-separated fields of one line, each through its own reader; false when the
// line holds another count of fields or a reader refuses one.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : fields_(Fields(line)) {}
  bool flag(bool& out) {
    const std::string_view f = next();
    if (f == kOn) out = true;
    else if (f == kOff) out = false;
    else ok_ = false;
    // Returns the state of the whole line, not of this field alone: after one failure each later
    // read reports false as well.
    return ok_;
  }
  bool number(int& out, int low, int high) {
    const auto value = WholeNumber<int>(next(), low, high);
    if (value) out = *value;
    else ok_ = false;
    return ok_;
  }
  bool text(std::string& out) {
    const auto inside = Quoted(next());
    if (inside) out = std::string(*inside);
    else ok_ = false;
    return ok_;
  }
  // Also false while fields remain, which is how a line with too many is refused.
  bool done() const { return ok_ && at_ == fields_.size(); }

 private:
  std::string_view next() {
    // Running out of fields marks the line as failed and hands back an empty view, which the
    // readers refuse as well.
    if (at_ >= fields_.size()) {
      ok_ = false;
      return {};
    }
    return fields_[at_++];
  }
  std::vector<std::string_view> fields_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

bool PossibleName(const std::string& name) {
  const auto characters = Utf8Characters(name);
  return characters && characters->size() <= kLongestName && name.find_first_of("\",|") == std::string::npos;
}

// A value the window could never have saved: a file that holds one is as damaged as one whose
// checksum fails, even when the sum happens to match.
bool Possible(const YambConfig& c) {
  // Each pair is one choice stored as two flags, so equal values mean that both or neither was
  // chosen.
  if (c.fiveDice == c.sixDice || c.extraThrow == c.noExtraThrow || c.english == c.croatian) return false;
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    const std::string& type = c.types[std::size_t(slot)];
    if ((type != "H" && type != "C") || !PossibleName(c.names[std::size_t(slot)])) return false;
  }
  return true;
}

}  // namespace

// Each switch that is on in the list adds its position plus one: column 0 adds 1, autoRoll 7 and
// fiveDice 9. The flags after it add 1 each, and the names and types go in through TextSum.
std::int64_t ConfigChecksum(const YambConfig& c) {
  std::int64_t sum = c.skin;
  const std::array<std::pair<int, bool>, 10> positions{{{0, c.columns[0]}, {1, c.columns[1]}, {2, c.columns[2]},
                                                        {3, c.columns[3]}, {6, c.autoRoll}, {7, c.autoNext},
                                                        {8, c.fiveDice}, {9, c.sixDice}, {10, c.extraThrow},
                                                        {11, c.noExtraThrow}}};
  for (const auto& [position, on] : positions)
    if (on) sum += position + 1;
  for (const bool on : {c.statisticsOff, c.english, c.croatian, c.bold, c.addresses}) sum += on ? 1 : 0;
  for (const int out : c.rowLeftOut) sum += out;
  sum += c.players;
  for (int slot = 0; slot < kMaxPlayers; ++slot)
    sum += TextSum(c.names[std::size_t(slot)]) + TextSum(c.types[std::size_t(slot)]);
  return sum;
}

// The order of lines here is the format itself: ParseConfig reads them back by position, and
// kConfigLines has to match their number.
std::string FormatConfig(const YambConfig& c) {
  std::vector<std::string> lines{kVersionMark, std::to_string(c.skin)};
  for (const bool on : c.columns) lines.push_back(Flags({on}));
  lines.push_back(Flags({c.autoRoll, c.autoNext, c.upnp}));
  lines.push_back(Flags({c.fiveDice, c.sixDice}));
  lines.push_back(Flags({c.extraThrow, c.noExtraThrow}));
  for (const int out : c.rowLeftOut) lines.push_back(std::to_string(out));
  lines.push_back(std::to_string(c.players));
  for (int slot = 0; slot < kMaxPlayers; ++slot)
    lines.push_back(Quote(c.names[std::size_t(slot)]) + ',' + Quote(c.types[std::size_t(slot)]));
  for (const bool on : {c.statisticsOff, c.english, c.croatian, c.bold, c.addresses}) lines.push_back(Flags({on}));
  lines.push_back(std::to_string(ConfigChecksum(c)));
  std::string text;
  for (const std::string& line : lines) text += line + kLineEnd;
  return text;
}

ConfigResult ParseConfig(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty() || lines[0] != kVersionMark) return {ConfigRead::WrongVersion, {}};
  // Makes the unchecked lines[at++] and lines[at] below stay in range.
  if (lines.size() != kConfigLines) return {};
  YambConfig c;
  std::size_t at = 1;
  const auto line = [&]() { return LineReader(lines[at++]); };
  bool ok = true;
  // The reads are passed as an argument, so they are finished before done() looks for fields left
  // over. A failure is remembered while reading goes on, so at still arrives at the checksum line.
  const auto check = [&](LineReader& r, bool read) { ok = ok && read && r.done(); };
  {
    LineReader r = line();
    check(r, r.number(c.skin, 0, 1));
  }
  for (bool& on : c.columns) {
    LineReader r = line();
    check(r, r.flag(on));
  }
  {
    LineReader r = line();
    check(r, r.flag(c.autoRoll) && r.flag(c.autoNext) && r.flag(c.upnp));
  }
  {
    LineReader r = line();
    check(r, r.flag(c.fiveDice) && r.flag(c.sixDice));
  }
  {
    LineReader r = line();
    check(r, r.flag(c.extraThrow) && r.flag(c.noExtraThrow));
  }
  for (int& out : c.rowLeftOut) {
    LineReader r = line();
    check(r, r.number(out, 0, 1));
  }
  {
    LineReader r = line();
    check(r, r.number(c.players, 1, kMaxPlayers));
  }
  for (int slot = 0; slot < kMaxPlayers; ++slot) {
    LineReader r = line();
    check(r, r.text(c.names[std::size_t(slot)]) && r.text(c.types[std::size_t(slot)]));
  }
  // Pointers, because a list of the flags themselves would hold copies and the values read would
  // be lost.
  for (bool* on : {&c.statisticsOff, &c.english, &c.croatian, &c.bold, &c.addresses}) {
    LineReader r = line();
    check(r, r.flag(*on));
  }
  const auto sum = WholeNumber<std::int64_t>(lines[at], 0, std::numeric_limits<std::int64_t>::max());
  // The sum is recomputed from the values just read. Nothing of a refused file reaches the caller,
  // since c is returned only on the last line.
  if (!ok || !sum || *sum != ConfigChecksum(c) || !Possible(c)) return {};
  return {ConfigRead::Loaded, c};
}

}  // namespace yamb
