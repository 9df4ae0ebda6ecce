// Druvo Yamb's own files as texts: the exact bytes written, the round trips, and what each
// reader makes of damaged input (a fuzz of every kind ends in one of the stated outcomes).
#include "games/yamb/yamb/yamb_records.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace yamb {

namespace {

// Replaces the first match alone. If the text to find is absent, the expectation fails and the
// text comes back unchanged, so a damage case cannot quietly test an undamaged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Pins the layout byte by byte: lines end in CR LF, names and types stand in quotes, flags are
// spelled #TRUE# or #FALSE#, and the checksum closes the file. The lines add up as 2 + 4 + 3 + 13
// + 1 + 5 + 5 + 1 = 34.
TEST(YambRecords, TheDefaultConfigurationIsItsThirtyFourLines) {
  std::string expected = "\"cfg_version_Q\"\r\n0\r\n";
  for (int i = 0; i < 4; ++i) expected += "#TRUE#\r\n";
  expected += "#FALSE#,#FALSE#,#TRUE#\r\n#TRUE#,#FALSE#\r\n#FALSE#,#TRUE#\r\n";
  for (int i = 0; i < 13; ++i) expected += "0\r\n";
  expected += "2\r\n\"Computer\",\"C\"\r\n\"You\",\"H\"\r\n\"Player 3\",\"H\"\r\n\"Player 4\",\"H\"\r\n\"Player 5\",\"H\"\r\n";
  expected += "#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n3267\r\n";
  EXPECT_EQ(FormatConfig(YambConfig{}), expected);
  // The reader gets the literal text, so it is held to the same fixed layout as the writer.
  const ConfigResult back = ParseConfig(expected);
  EXPECT_EQ(back.outcome, ConfigRead::Loaded);
  EXPECT_EQ(back.config, YambConfig{});
}

// Appending one letter to a name of n characters adds n + 1 plus the code of the name's first
// character; the added letter's own code does not count. "You" to "Youx" adds 3 + 1 + 89 = 93. Č
// counts with its eight-bit code 0xC8, not its Unicode value 0x10C, while Ω counts with its
// Unicode value 0x3A9.
TEST(YambRecords, TheChecksumGrowsByTheNewLengthAndTheFirstCode) {
  YambConfig c;
  for (const auto& [name, code] : std::vector<std::pair<std::string, int>>{{"You", 'Y'}, {"Čedo", 0xC8}, {"Ωmega", 0x3A9}}) {
    c.names[1] = name;
    const std::int64_t before = ConfigChecksum(c);
    // The length is in characters: Čedo counts 4 although it takes 5 bytes in UTF-8.
    const auto length = std::int64_t(Utf8Characters(name)->size());
    c.names[1] = name + "x";
    EXPECT_EQ(ConfigChecksum(c), before + length + 1 + code) << name;
  }
}

// A field lost on the way would come back as its default and go unnoticed if it held that value,
// hence the many changed settings.
TEST(YambRecords, ConfigurationsRoundTripAndOnlyUpnpIsOutsideTheSum) {
  YambConfig c;
  c.skin = 1;
  c.columns = {false, true, false, true};
  c.autoRoll = c.autoNext = c.bold = c.addresses = c.statisticsOff = true;
  c.fiveDice = false;
  c.sixDice = true;
  c.extraThrow = true;
  c.noExtraThrow = false;
  c.rowLeftOut[4] = c.rowLeftOut[12] = 1;
  c.players = 1;
  // The blanks around Đuro belong to the name and must survive both directions.
  c.names = {"Ana", " Đuro ", "Player 3", "x", "Player 5"};
  c.types = {"H", "C", "C", "H", "H"};
  c.english = false;
  c.croatian = true;
  const std::string text = FormatConfig(c);
  EXPECT_EQ(text.substr(0, 20), "\"cfg_version_Q\"\r\n1\r\n");
  EXPECT_EQ(ParseConfig(text).config, c);

  // Flipping UPnP on line 7 keeps the sum and is applied.
  const ConfigResult upnp = ParseConfig(Replaced(text, "#TRUE#,#TRUE#,#TRUE#", "#TRUE#,#TRUE#,#FALSE#"));
  ASSERT_EQ(upnp.outcome, ConfigRead::Loaded);
  EXPECT_FALSE(upnp.config.upnp);
}

TEST(YambRecords, DamagedOrImpossibleConfigurationsAreRefused) {
  const std::string good = FormatConfig(YambConfig{});
  struct Case {
    const char* what;
    std::string text;
    ConfigRead outcome;
  };
  // FormatConfig writes these bad values as they are, with a checksum that fits them, so the
  // refusal has to come from something other than the sum.
  YambConfig quoteName;
  quoteName.names[0] = "Com\"puter";
  YambConfig longName;
  longName.names[2] = std::string(21, 'a');
  YambConfig typeX;
  typeX.types[3] = "X";
  // English is on by default, so switching Croatian on leaves both set.
  YambConfig both;
  both.croatian = true;
  YambConfig pairOff;
  pairOff.fiveDice = false;
  // The player count and the skin enter the sum at face value: 3267 + (9 - 2) = 3274 and 3267 + 2
  // = 3269. Their searches include the neighbouring line so that the short number is replaced in
  // the right place. An empty text counts as another version, not as damage.
  const std::vector<Case> cases{
      {"empty", "", ConfigRead::WrongVersion},
      {"other version", Replaced(good, "cfg_version_Q", "cfg_version_P"), ConfigRead::WrongVersion},
      {"checksum off by one", Replaced(good, "3267", "3268"), ConfigRead::Damaged},
      {"no checksum", good.substr(0, good.rfind("3267")), ConfigRead::Damaged},
      {"a line more", good + "0\r\n", ConfigRead::Damaged},
      // Impossible values with a checksum that matches them, as a careful hand edit leaves them.
      {"count 9", Replaced(Replaced(good, "\r\n2\r\n\"Computer", "\r\n9\r\n\"Computer"), "3267", "3274"), ConfigRead::Damaged},
      {"skin 2", Replaced(Replaced(good, "\r\n0\r\n#TRUE#", "\r\n2\r\n#TRUE#"), "3267", "3269"), ConfigRead::Damaged},
      {"quote in a name", FormatConfig(quoteName), ConfigRead::Damaged},
      {"name of 21", FormatConfig(longName), ConfigRead::Damaged},
      {"type X", FormatConfig(typeX), ConfigRead::Damaged},
      {"both languages", FormatConfig(both), ConfigRead::Damaged},
      {"no dice flag", FormatConfig(pairOff), ConfigRead::Damaged},
      {"flag spelled", Replaced(good, "#FALSE#,#FALSE#,#TRUE#", "#FALSE#,FALSE,#TRUE#"), ConfigRead::Damaged},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseConfig(c.text).outcome, c.outcome) << c.what;
}

// The first index runs fastest in the file: lines one to four fill best[0][0] to best[3][0], lines
// five to eight best[0][1] to best[3][1]. A slot without a result is written as -30000, and a
// number that is not negative gets a blank in front.
TEST(YambRecords, BestResultsTakeEachGoodLineAndMarkTheRestNone) {
  BestTable best = NoBestResults();
  best[0][0] = 1105;
  best[3][1] = -12;
  const std::string text = FormatBestResults(best);
  EXPECT_EQ(text.substr(0, 15), " 1105 \r\n-30000 ");
  EXPECT_EQ(ParseBestResults(text), best);

  // Lines fail one by one, so a bad one costs its own slot and does not shift those after it.
  // Missing blanks are accepted, and so is -32768, the lowest 16-bit value.
  const BestTable damaged = ParseBestResults(" 1000 \r\nabc\r\n99999\r\n 7\r\n 5\r\n 6\r\n-32768 \r\n");
  EXPECT_EQ(damaged[0][0], 1000);
  EXPECT_EQ(damaged[1][0], kNoBest);  // "abc"
  EXPECT_EQ(damaged[2][0], kNoBest);  // outside 16 bits
  EXPECT_EQ(damaged[3][0], 7);
  EXPECT_EQ(damaged[2][1], -32768);
  EXPECT_EQ(damaged[3][1], kNoBest);  // the eighth line is missing
}

TEST(YambRecords, ABestGameIsTakenWholeOrNotAtAll) {
  BestGame game{" Ann ", {}};
  // Cell values run from -20 in steps of 3, so cell 7 holds 1, cell 8 holds 4 and cell 51 holds
  // 133. The damage cases below search for these numbers.
  for (int cell = 0; cell < kCells; ++cell) game.cells[std::size_t(cell)] = std::int16_t(cell * 3 - 20);
  const std::string text = FormatBestGame(game);
  EXPECT_EQ(text.substr(0, 14), " Ann \r\n-20 \r\n-");
  EXPECT_EQ(ParseBestGame(text), game);
  // The name ends at a comma, and a bare LF ends its line as well as CR LF does.
  EXPECT_EQ(ParseBestGame("Ann,junk\n" + text.substr(text.find('\n') + 1))->name, "Ann");

  const std::string body = text.substr(text.find('\n') + 1);
  const std::string without = text.substr(0, text.rfind(" 133 "));
  // In order: 51 values, 53 values, a value past 16 bits, a word for a number, and an empty text.
  // One fault refuses the whole game, unlike the best results, where the other lines are kept.
  for (const std::string& bad : {without, text + " 1 \r\n", Replaced(text, " 1 \r\n", " 40000 \r\n"),
                                 Replaced(text, " 4 \r\n", "four\r\n"), std::string()})
    EXPECT_FALSE(ParseBestGame(bad).has_value());
}

TEST(YambRecords, StatisticsRecordsKeepTheirValuesAndDropTheBadOnes) {
  StatRow ann = GameRow("Ann", 'H', 1012, true);
  const std::string line = FormatStatistics({ann}, 0);
  // The last of the twelve fields is the check, cut off here. The average stands without quotes,
  // the other fields shown with them.
  EXPECT_EQ(line.substr(0, line.rfind(',')), R"("Ann","H","1012",1012,"1","1","1012","0","1","0","0")");
  EXPECT_EQ(ParseStatistics(line, 0), std::vector<StatRow>{ann});
  EXPECT_TRUE(ParseStatistics(line, 1).empty()) << "a record is tied to its variant";

  StatRow zero = ann;
  zero.tries = 0;
  StatRow robot = GameRow("R2", 'C', 850, false);
  robot.average = 1012.33333333333;
  robot.tries = 3;
  const std::string good = FormatStatistics({robot}, 2);
  // Apart from the first case, these edit a finished line and leave its check as it was. The first
  // is formatted from the bad row itself, so its check fits and the zero tries must be refused on
  // their own account.
  const std::vector<std::pair<const char*, std::string>> bad{
      {"tries 0 with its check", FormatStatistics({zero}, 2)},
      {"13 fields", Replaced(good, "\"R2\",", "\"R2\",\"x\",")},
      {"type X", Replaced(good, "\"C\"", "\"X\"")},
      {"changed count", Replaced(good, "\"3\"", "\"4\"")},
      {"unquoted text", Replaced(good, "\"C\"", "C")},
      {"not a number", Replaced(good, "\"850\"", "\"8s0\"")},
  };
  // The good record behind the bad one must still be read, so a refused line does not end the
  // reading.
  for (const auto& [what, text] : bad) EXPECT_TRUE(ParseStatistics(text + good, 2).size() == 1) << what;
  // Only the whole part of the Average is checked, as either decimal point.
  EXPECT_EQ(ParseStatistics(Replaced(good, "1012.33333333333", "1012,5"), 2).at(0).average, 1012.5);
}

TEST(YambRecords, AveragesSurviveEitherDecimalPoint) {
  for (const double average : {1012.33333333333, 0.5, 899.0, 1000.0 / 3.0, 1e-5}) {
    const std::string text = AverageText(average);
    EXPECT_EQ(text.find(','), std::string::npos);
    const double back = *ReadAverage(text);
    // Texts are compared, not doubles, so the test holds even where the text keeps fewer digits
    // than the double.
    EXPECT_EQ(AverageText(back), text);
    std::string comma = text;
    for (char& c : comma) {
      if (c == '.') c = ',';
    }
    EXPECT_EQ(*ReadAverage(comma), back);
  }
  EXPECT_EQ(AverageText(1012.0), "1012");
  for (const char* bad : {"", "1.2.3", "1e400", "nan", "12x", "-"}) EXPECT_FALSE(ReadAverage(bad)) << bad;
}

// Rows belong together when both name and type match, with upper and lower case told apart. The
// first row keeps its place and takes in the later ones: won is 2 + 0 + 1 = 3, and the average is
// weighted by tries, (2 * 1000 + 800 + 1100) / 4 = 975.
TEST(YambRecords, MergingFoldsLaterRowsIntoTheFirst) {
  std::vector<StatRow> rows{GameRow("Ann", 'H', 1000, true), GameRow("Bo", 'H', 900, false),
                            GameRow("Ann", 'C', 1200, true), GameRow("Ann", 'H', 800, false),
                            GameRow("Ann", 'H', 1100, true), GameRow("ann", 'H', 950, false)};
  rows[0].tries = 2;  // already two games of 1000
  rows[0].bands = {0, 2, 0, 0};
  rows[0].won = 2;
  MergeRows(rows);
  ASSERT_EQ(rows.size(), 4u);
  const StatRow& ann = rows[0];
  EXPECT_EQ(ann.tries, 4);
  EXPECT_EQ(ann.won, 3);
  EXPECT_DOUBLE_EQ(ann.average, (2000.0 + 800 + 1100) / 4);
  EXPECT_EQ(ann.max, 1100);
  EXPECT_EQ(ann.min, 800);
  EXPECT_EQ(ann.bands, (std::array<int, kBands>{1, 2, 0, 1}));
  EXPECT_EQ(rows[1].name, "Bo");
  EXPECT_EQ(rows[2].type, 'C');
  EXPECT_EQ(rows[3].name, "ann");
}

TEST(YambRecords, MergedCountsStopAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  StatRow big = GameRow("Ann", 'H', 1000, true);
  big.tries = kMost - 1;
  big.won = kMost - 1;
  big.bands = {0, kMost - 1, 0, 0};
  // A hand-made file: two records of one player, each near the int's end.
  std::vector<StatRow> rows = ParseStatistics(FormatStatistics({big, big}, 0), 0);
  // Reading does not merge: both records arrive separately, and MergeRows does the folding.
  ASSERT_EQ(rows.size(), 2u);
  MergeRows(rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].tries, kMost);
  EXPECT_EQ(rows[0].won, kMost);
  EXPECT_EQ(rows[0].bands, (std::array<int, kBands>{0, kMost, 0, 0}));
  // The average must not be worked out from the capped or overflowed count; two averages of 1000
  // still give 1000.
  EXPECT_DOUBLE_EQ(rows[0].average, 1000);
}

TEST(YambRecords, EightBitFilesReadThroughTheCroatianTable) {
  EXPECT_EQ(StoredTextToUtf8("\x8a\x9a\x8e\x9e\xc8\xe8\xc6\xe6\xd0\xf0"), "ŠšŽžČčĆćĐđ");
  // A byte without a letter in the table becomes one question mark, so the text keeps its number
  // of characters.
  EXPECT_EQ(StoredTextToUtf8("Ana\x81\xff"), "Ana??");
  // Text that is already valid UTF-8 passes through unchanged.
  EXPECT_EQ(StoredTextToUtf8("Čedo"), "Čedo");
  YambConfig c;
  c.names[1] = "Čedo";
  const std::string utf8 = FormatConfig(c);
  // The literal is split because a hex escape takes in as many hex digits as follow, and the "ed"
  // of "edo" would be read as part of it.
  EXPECT_EQ(ParseConfig(StoredTextToUtf8(Replaced(utf8, "Čedo", "\xc8" "edo"))).config, c);
}

// Every reader, fed damaged forms of a good file, ends in one of its outcomes and never reads
// past what it was given (the sanitizers watch that).
TEST(YambRecords, DamagedFilesOfEveryKindEndInAStatedOutcome) {
  BestGame game{"Ann", {}};
  game.cells.fill(12);
  std::vector<StatRow> rows{GameRow("Ann", 'H', 1012, true), GameRow("R", 'C', 700, false)};
  const std::vector<std::string> goods{FormatConfig(YambConfig{}), FormatBestResults(NoBestResults()),
                                       FormatBestGame(game), FormatStatistics(rows, 1)};
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    std::string text = goods[std::size_t(round) % goods.size()];
    switch (random() % 6) {
      case 0: text.resize(random() % (text.size() + 1)); break;
      case 1: text[random() % text.size()] ^= char(1 << (random() % 8)); break;
      case 2:
        for (char& c : text) c = char(random());
        break;
      // A run of 20000 digits tests both an overlong line and a number far out of range.
      case 3: text.insert(random() % text.size(), std::string(20000, '9')); break;
      case 4:
        for (char& c : text) {
          if (c == '\n') c = '\r';
        }
        break;
      // Broken UTF-8: 0xC3 needs a continuation byte but gets 0x28, and 0xF0 0x9F begins a
      // four-byte character that is not completed.
      case 5: text.insert(random() % text.size(), "\xc3\x28\xf0\x9f"); break;
    }
    // Whatever the damage, the text goes through the conversion first, and then all four readers
    // get it, not just the one it was made for.
    text = StoredTextToUtf8(text);
    const ConfigResult config = ParseConfig(text);
    if (config.outcome == ConfigRead::Loaded) {
      // A damaged text may still load; what was loaded must then survive being written and read
      // again.
      EXPECT_EQ(ParseConfig(FormatConfig(config.config)).config, config.config);
    }
    ParseBestResults(text);
    if (const auto best = ParseBestGame(text)) {
      EXPECT_EQ(ParseBestGame(FormatBestGame(*best)), best);
    }
    for (const StatRow& row : ParseStatistics(text, 1)) {
      EXPECT_GE(row.tries, 1);
      EXPECT_TRUE(row.type == 'H' || row.type == 'C');
    }
  }
}

}  // namespace

}  // namespace yamb
