/*
 * Checks the test for a Croatian locale and two text helpers, URL encoding and picking one
 * character. IsCroatianLocale works on English names, either given or taken from the user's
 * default locale, so those must come out in English whatever language is set.
 */
#include "shell/main/locale_test.h"
#include "shell/main/text_helpers.h"

#include <gtest/gtest.h>

namespace shell {

namespace {

TEST(LocaleTest, CroatianAndItsNeighboursAreRecognisedByLanguageOrCountry) {
  struct Case {
    const char* language;
    const char* country;
    bool croatian;
  };
  // One matching name is enough: "English" passes with "Croatia", and "Croatian" with "Germany".
  // Slovenia borders on Croatia too, but does not count.
  for (const Case& c : {Case{"English", "Croatia", true}, Case{"Croatian", "Germany", true},
                        Case{"Serbian (Latin)", "", true}, Case{"English", "Bosnia and Herzegovina", true},
                        Case{"English", "Montenegro", true}, Case{"Slovenian", "Slovenia", false},
                        Case{"", "", false}}) {
    EXPECT_EQ(IsCroatianLocale(c.language, c.country), c.croatian) << c.language << " / " << c.country;
  }
}

TEST(LocaleTest, TheUsersDefaultLocaleIsAskedInEnglish) {
  // A default-constructed QLocale is the current default. It is put back at the end because the
  // default holds for the whole process.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
  EXPECT_EQ(UserLanguageName(), "Croatian");
  EXPECT_EQ(UserCountryName(), "Croatia");
  EXPECT_TRUE(IsCroatianLocale());
  QLocale::setDefault(QLocale(QLocale::Slovenian, QLocale::Slovenia));
  EXPECT_FALSE(IsCroatianLocale());
  QLocale::setDefault(saved);
}

TEST(TextHelpersTest, UrlEncodeKeepsLettersAndDigitsOnly) {
  EXPECT_EQ(UrlEncode("", true), "");
  EXPECT_EQ(UrlEncode("a b&c", true), "a+b%26c");
  // The flag decides only about spaces: + when it is true, %20 when it is false.
  EXPECT_EQ(UrlEncode("a b&c", false), "a%20b%26c");
  // Characters are encoded as single bytes of the Western code page, not as UTF-8, so the accented
  // e is the one byte E9. A character outside that page turns into a question mark, 3F.
  EXPECT_EQ(UrlEncode(QString::fromUtf8("\u00e9"), true), "%E9");
  EXPECT_EQ(UrlEncode(QString::fromUtf8("\u0161"), true), "%3F");  // not in the Western code page
  EXPECT_EQ(UrlEncode("Az09-_.~|", false), "Az09%2D%5F%2E%7E%7C");
}

TEST(TextHelpersTest, CharAtIsOneBasedAndEmptyOutsideTheText) {
  EXPECT_EQ(CharAt("abc", 0), "");
  EXPECT_EQ(CharAt("abc", 1), "a");
  EXPECT_EQ(CharAt("abc", 3), "c");
  EXPECT_EQ(CharAt("abc", 4), "");
  EXPECT_EQ(CharAt("", 1), "");
}

}  // namespace

}  // namespace shell
