#pragma once
// What Druvo Yamb keeps in its own files, as texts: the best totals, the best games, the
// statistics of each variant and the configuration. Every reader takes any bytes at all and
// gives either what they hold or, for what is damaged, the outcome the caller expects (a record
// dropped, an entry "none", a file refused), never a partial value. Numbers are written and
// read without the user's locale: the files move between machines and language settings.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/yamb/yamb/yamb_scoring.h"

namespace yamb {

inline constexpr int kVariants = 4;
inline constexpr std::int16_t kNoBest = -30000;
// How large a file of each kind may be; a larger one counts as damaged.
inline constexpr std::int64_t kMaxConfigBytes = 16 * 1024;
inline constexpr std::int64_t kMaxBestBytes = 16 * 1024;
inline constexpr std::int64_t kMaxStatisticsBytes = 1024 * 1024;

// File names: the variant's statistics, and the best game of kind 1 (people) or 2 (computer).
std::string StatisticsFileName(int variant);
std::string BestGameFileName(int kind, int variant);
inline constexpr const char* kBestResultsFile = "Yambbest.ymb";
inline constexpr const char* kConfigFile = "DruvoYamb.cfg";

// A file's bytes as UTF-8: valid UTF-8 as it stands, anything else through the pack's 8-bit
// Croatian table (ASCII and the ten Croatian letters; any other byte reads as "?").
std::string StoredTextToUtf8(std::string_view bytes);
// The code of c in that table, or c itself when the table lacks it.
std::uint32_t EightBitCode(char32_t c);
// The characters of valid UTF-8 text, or nothing.
std::optional<std::u32string> Utf8Characters(std::string_view text);

// A total as the files print it: a blank in the sign's place when not negative, and a blank after.
std::string PrintedNumber(int value);

// --- best totals: [variant][kind - 1]
using BestTable = std::array<std::array<std::int16_t, 2>, kVariants>;
BestTable NoBestResults();
std::string FormatBestResults(const BestTable& best);
// A missing, unreadable or out-of-range entry reads as kNoBest; the others stand.
BestTable ParseBestResults(std::string_view text);

// --- a best game: the player's name and the 52 cells of the table
struct BestGame {
  std::string name;
  std::array<std::int16_t, kCells> cells{};
  friend bool operator==(const BestGame&, const BestGame&) = default;
};
std::string FormatBestGame(const BestGame& game);
// The name line and exactly 52 numbers that fit 16 bits, or nothing.
std::optional<BestGame> ParseBestGame(std::string_view text);

// --- statistics: one row per player name and type
inline constexpr int kBands = 4;  // 1100 or more, 975 to 1099, 900 to 974, 899 or less
int BandOf(int total);

struct StatRow {
  std::string name;
  char type = 'H';
  double average = 0;
  int max = 0;
  int tries = 0;
  int won = 0;
  int min = 0;
  std::array<int, kBands> bands{};
  friend bool operator==(const StatRow&, const StatRow&) = default;
};
// One finished game of a player.
StatRow GameRow(const std::string& name, char type, int total, bool won);
// Folds every later row of the same name and type into the first one, which keeps its place.
void MergeRows(std::vector<StatRow>& rows);
// Counts read from a file may be as large as an int holds: a sum of two stops at the int's ends.
int LimitedSum(int a, int b);

// The Average as the file holds it: up to 15 significant digits, always with ".".
std::string AverageText(double average);
// Takes "." or "," as the decimal point.
std::optional<double> ReadAverage(std::string_view text);
// The check number of a record of the variant's file.
std::uint32_t RecordCheck(const StatRow& row, int variant);
std::string FormatStatistics(const std::vector<StatRow>& rows, int variant);
// Every record that fails its check, is not "H" or "C", or counts no tries is dropped.
std::vector<StatRow> ParseStatistics(std::string_view text, int variant);

// --- the configuration
inline constexpr int kConfigLines = 34;
struct YambConfig {
  int skin = 0;
  std::array<bool, kColumns> columns{true, true, true, true};
  bool autoRoll = false, autoNext = false, upnp = true;
  bool fiveDice = true, sixDice = false;
  bool extraThrow = false, noExtraThrow = true;
  std::array<int, kRows> rowLeftOut{};
  int players = 2;
  std::array<std::string, kMaxPlayers> names{"Computer", "You", "Player 3", "Player 4", "Player 5"};
  std::array<std::string, kMaxPlayers> types{"C", "H", "H", "H", "H"};
  bool statisticsOff = false, english = true, croatian = false, bold = false, addresses = false;
  friend bool operator==(const YambConfig&, const YambConfig&) = default;
};
// An additive sum over every value but UPnP, that only detects damage.
std::int64_t ConfigChecksum(const YambConfig& config);
std::string FormatConfig(const YambConfig& config);

enum class ConfigRead { Loaded, WrongVersion, Damaged };
struct ConfigResult {
  ConfigRead outcome = ConfigRead::Damaged;
  YambConfig config;  // when Loaded
};
// Loaded only when the version mark, the 34 lines, the checksum and every value are right.
ConfigResult ParseConfig(std::string_view text);

}  // namespace yamb
