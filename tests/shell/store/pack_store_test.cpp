/*
 * Drives the pack store through its read and write calls and checks both the values that come back
 * and the exact bytes on disk. A record is one line of quoted owner, quoted key and value, ended
 * by CR LF; the "Settings" argument of a read or save does not appear in it. The fixture points
 * the global gDataPath at a fresh temporary folder before a test and clears it afterwards.
 */
#include "shell/store/pack_paths.h"
#include "shell/store/pack_store.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

namespace shell {

namespace {

class PackStoreTest : public ::testing::Test {
 protected:
  // The folders below the temporary directory are left uncreated, so the store itself has to make
  // them. The trailing slash is needed because the file name is appended to gDataPath as it
  // stands.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    gDataPath = dir_.path() + "/Documents/Morvathel/";
  }
  void TearDown() override { gDataPath.clear(); }

  QString storePath() const { return gDataPath + "Quendara.nrz"; }
  QByteArray storeBytes() const {
    QFile f(storePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Replaces the whole store. A failed ASSERT_TRUE in here leaves only this helper: the test is
  // marked failed but its body goes on.
  void writeStore(const QByteArray& bytes) {
    QDir().mkpath(gDataPath);
    QFile f(storePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir dir_;
};

TEST_F(PackStoreTest, MissingFileGivesEveryDefaultAndTheFirstWriteCreatesTheWholePath) {
  EXPECT_FALSE(GetPackSetting("Quendara", "Settings", "Ami", false));
  EXPECT_EQ(GetPackSetting<std::int16_t>("Quendara", "Settings", "FullScreenP5", 0), 0);
  EXPECT_TRUE(GetPackSetting("Quendara", "Settings", "SoundOn", true));
  EXPECT_EQ(GetPackSetting("Quendara", "Settings", "SGame", "none"), "none");
  EXPECT_FALSE(QDir(dir_.path() + "/Documents").exists());

  SavePackSetting("Quendara", "Settings", "SoundOn", false);
  EXPECT_EQ(storeBytes(), QByteArray("\"Quendara\",\"SoundOn\",#FALSE#\r\n"));
  EXPECT_FALSE(GetPackSetting("Quendara", "Settings", "SoundOn", true));
}

TEST_F(PackStoreTest, ExistingKeysKeepTheirPlaceAndNewKeysAreAppended) {
  ASSERT_TRUE(WritePackValue("Quendara", "SoundOn", true));
  ASSERT_TRUE(WritePackValue("Mahjong", "TileSet", 1));
  ASSERT_TRUE(WritePackValue("Quendara", "SGame", QString("Mahjong")));
  ASSERT_TRUE(WritePackValue("Quendara", "SoundOn", false));
  EXPECT_EQ(storeBytes(), QByteArray("\"Quendara\",\"SoundOn\",#FALSE#\r\n"
                                     "\"Mahjong\",\"TileSet\",1\r\n"
                                     "\"Quendara\",\"SGame\",\"Mahjong\"\r\n"));
}

TEST_F(PackStoreTest, OwnerAndKeyCompareCaseSensitively) {
  ASSERT_TRUE(WritePackValue("Quendara", "SoundOn", false));
  EXPECT_TRUE(GetPackSetting("Quendara", "Settings", "soundon", true));
  EXPECT_TRUE(GetPackSetting("quendara", "Settings", "SoundOn", true));
  ASSERT_TRUE(WritePackValue("Quendara", "soundon", true));
  EXPECT_FALSE(GetPackSetting("Quendara", "Settings", "SoundOn", true));
}

// With 5 and 9 under the same key a read gives 5. The write puts 12 in both places, so no stale 9
// remains for a later reader to find, and Other between them is untouched.
TEST_F(PackStoreTest, DuplicateRecordsReadTheFirstAndAWriteUpdatesAll) {
  writeStore("\"G\",\"Hisc\",5\r\n\"G\",\"Other\",1\r\n\"G\",\"Hisc\",9\r\n");
  EXPECT_EQ(GetPackSetting("G", "Settings", "Hisc", 0), 5);
  ASSERT_TRUE(WritePackValue("G", "Hisc", 12));
  EXPECT_EQ(storeBytes(), QByteArray("\"G\",\"Hisc\",12\r\n\"G\",\"Other\",1\r\n\"G\",\"Hisc\",12\r\n"));
}

TEST_F(PackStoreTest, RealsUseAPointUnderACommaLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // when the machine has it
  ASSERT_TRUE(WritePackValue("Omble Chess", "Zoom", 1.25));
  ASSERT_TRUE(WritePackValue("G", "Whole", 12.0));
  // Widened to a double, 0.1f is 0.10000000149011612; the expected text 0.1 requires formatting
  // with the precision of a float.
  ASSERT_TRUE(WritePackValue("G", "Single", 0.1f));
  ASSERT_TRUE(WritePackValue("G", "Negative", -3));
  EXPECT_EQ(storeBytes(), QByteArray("\"Omble Chess\",\"Zoom\",1.25\r\n\"G\",\"Whole\",12\r\n"
                                     "\"G\",\"Single\",0.1\r\n\"G\",\"Negative\",-3\r\n"));
  EXPECT_DOUBLE_EQ(GetPackSetting("Omble Chess", "Settings", "Zoom", 1.0), 1.25);
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(saved);
}

TEST_F(PackStoreTest, ValuesConvertToTheTypeOfTheDefault) {
  // One store read through several default types: the default's type picks the conversion, and the
  // default itself is the answer when the conversion fails. Big is 40000, above the 16-bit maximum
  // of 32767, so the int16_t read gives 7 while the int read gives 40000. Text "12" becomes 12,
  // but "abc" falls back to 3.
  writeStore("\"G\",\"Flag\",-1\r\n\"G\",\"Zero\",0\r\n\"G\",\"Big\",40000\r\n\"G\",\"Text\",\"12\"\r\n"
             "\"G\",\"Word\",\"abc\"\r\n\"G\",\"Yes\",#TRUE#\r\n");
  EXPECT_TRUE(GetPackSetting("G", "Settings", "Flag", false));
  EXPECT_FALSE(GetPackSetting("G", "Settings", "Zero", true));
  EXPECT_EQ(GetPackSetting<std::int16_t>("G", "Settings", "Big", 7), 7);  // outside 16 bits
  EXPECT_EQ(GetPackSetting("G", "Settings", "Big", 7), 40000);
  EXPECT_EQ(GetPackSetting("G", "Settings", "Text", 0), 12);
  EXPECT_EQ(GetPackSetting("G", "Settings", "Word", 3), 3);
  EXPECT_EQ(GetPackSetting("G", "Settings", "Yes", 0), -1);
  EXPECT_EQ(GetPackSetting("G", "Settings", "Big", "x"), "40000");
}

// Whatever a write accepts, a read gives back, and a later rewrite keeps as a record: whole
// reals and unsigned values past 64 bits are written out in full and must still read as numbers.
TEST_F(PackStoreTest, EveryNumberAWriteAcceptsReadsBackAndSurvivesTheNextRewrite) {
  // Values at the edges: 1e20 is beyond both 64-bit integer ranges, 1e308 is close to the largest
  // double, and 18446744073709551615 is the largest unsigned 64-bit value, which as a double
  // rounds to 2 to the power 64.
  struct Case {
    const char* key;
    QVariant value;
    double expected;
  } cases[] = {
      {"Huge", QVariant(1e20), 1e20},
      {"Largest", QVariant(1e308), 1e308},
      {"NegativeHuge", QVariant(-3e25), -3e25},
      {"Unsigned", QVariant(static_cast<qulonglong>(18446744073709551615ull)), 18446744073709551615.0},
      {"Tiny", QVariant(5e-324), 5e-324},
  };
  for (const Case& c : cases) ASSERT_TRUE(WritePackValue("G", c.key, c.value)) << c.key;
  ASSERT_TRUE(WritePackValue("G", "After", 1));  // rewrites every record above as read
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(GetPackSetting("G", "Settings", c.key, 0.0), c.expected) << c.key;
  EXPECT_FALSE(QFile::exists(gDataPath + "Quendara.damaged")) << "no record was taken for damage";
}

TEST_F(PackStoreTest, TextsTheFormatCannotHoldAreRefusedAndTheFileStaysAsItWas) {
  ASSERT_TRUE(WritePackValue("G", "Name", QString("plain, with a comma")));
  const QByteArray before = storeBytes();
  // A quote would end the quoted text early and a line feed would split the record, so both are
  // refused, while a comma inside quotes is accepted. The owner is checked as well as the value.
  EXPECT_FALSE(WritePackValue("G", "Name", QString("say \"hi\"")));
  EXPECT_FALSE(WritePackValue("G", "Name", QString("two\nlines")));
  EXPECT_FALSE(WritePackValue("G\"", "Name", 1));
  EXPECT_EQ(storeBytes(), before);
  EXPECT_EQ(GetPackSetting("G", "Settings", "Name", ""), "plain, with a comma");
}

TEST_F(PackStoreTest, AFailedWriteAnswersFalseAndLeavesTheStoreByteForByte) {
  ASSERT_TRUE(WritePackValue("G", "A", 1));
  const QByteArray before = storeBytes();
  ASSERT_TRUE(QDir().mkpath(gDataPath + "Quendara.tmp"));  // the temporary file cannot be created
  EXPECT_FALSE(WritePackValue("G", "A", 2));
  EXPECT_EQ(storeBytes(), before);
  EXPECT_EQ(GetPackSetting("G", "Settings", "A", 0), 1);
}

TEST_F(PackStoreTest, ALeftoverTemporaryFileOfAnyLengthNeverHidesTheStore) {
  ASSERT_TRUE(WritePackValue("G", "A", 1));
  ASSERT_TRUE(WritePackValue("G", "B", QString("b")));
  const QByteArray good = storeBytes();
  // The two records take 11 and 13 bytes, 24 together, so the lengths tried are 0, 5, 10, 15 and
  // 20: cuts inside a record as well as an empty file. Each write must succeed over the leftover;
  // the first adds C and the later ones update it.
  for (int length = 0; length <= good.size(); length += 5) {
    QFile tmp(gDataPath + "Quendara.tmp");
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.write(good.left(length));
    tmp.close();
    EXPECT_EQ(GetPackSetting("G", "Settings", "A", 0), 1);
    ASSERT_TRUE(WritePackValue("G", "C", length));
    EXPECT_EQ(GetPackSetting("G", "Settings", "B", ""), "b");
    EXPECT_EQ(GetPackSetting("G", "Settings", "C", -1), length);
  }
}

TEST_F(PackStoreTest, GarbledFilesAreReadRecordByRecordAndWritesKeepWhatCouldBeRead) {
  QByteArray garbage = "\"G\",\"A\",7\r\n";
  garbage += QByteArray("\x01\x02\xff\xfe\0\0binary\r\n", 14);
  garbage += "\"G\",\"B\r\n\"G\",\"C\",notanumber\r\n\"G\",\"D\",\"unterminated\r\n,,,\r\n";
  garbage += "\"G\",\"E\",#TRUE#\r\n";
  garbage += "\"G\",\"F\",3";  // truncated: no line end
  writeStore(garbage);
  EXPECT_EQ(GetPackSetting("G", "Settings", "A", 0), 7);
  EXPECT_EQ(GetPackSetting("G", "Settings", "C", 5), 5);
  EXPECT_TRUE(GetPackSetting("G", "Settings", "E", false));
  EXPECT_EQ(GetPackSetting("G", "Settings", "F", 0), 3);
  ASSERT_TRUE(WritePackValue("G", "New", 1));
  // Only A, E and F survive beside the new record. C is dropped because its value is neither a
  // number, a quoted text nor a truth value, and F, which had no line end, gains one.
  EXPECT_EQ(storeBytes(), QByteArray("\"G\",\"A\",7\r\n\"G\",\"E\",#TRUE#\r\n\"G\",\"F\",3\r\n\"G\",\"New\",1\r\n"));
}

TEST_F(PackStoreTest, AnEmptyDataPathUsesTheWorkingFolder) {
  // The working folder is process-wide, and it moves into a directory that is deleted after the
  // test, so it has to be put back.
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  gDataPath.clear();
  EXPECT_TRUE(WritePackValue("G", "A", 4));
  EXPECT_TRUE(QFile::exists(dir_.path() + "/Quendara.nrz"));
  EXPECT_EQ(GetPackSetting("G", "Settings", "A", 0), 4);
  QDir::setCurrent(saved);
}

TEST(PackPathsTest, FolderAndNameAreJoinedByExactlyOneSlash) {
  EXPECT_EQ(JoinFolderAndName("/opt/q", "Quendara.dll"), "/opt/q/Quendara.dll");
  // The root folder already ends in the slash, so adding another would give //Quendara.dll.
  EXPECT_EQ(JoinFolderAndName("/", "Quendara.dll"), "/Quendara.dll");
  EXPECT_TRUE(AppFilePath("Quendara.dll").endsWith("/bin/Quendara.dll"));
  EXPECT_FALSE(AppFilePath("x").contains("//"));
}

}  // namespace

}  // namespace shell
