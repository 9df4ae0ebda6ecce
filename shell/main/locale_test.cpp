/*
 * Decides whether the user counts as Croatian from the English names of the default locale's
 * language and territory, which the form without parameters passes to the one that takes two
 * names.
 */
#include "shell/main/locale_test.h"

#include <initializer_list>

namespace shell {
namespace {

// The text is put in capitals but the words are not, so they must be given in capitals.
bool ContainsAny(const QString& text, std::initializer_list<const char*> words) {
  const QString upper = text.toUpper();
  for (const char* word : words)
    if (upper.contains(QLatin1String(word))) return true;
  return false;
}

}  // namespace

QString GetLocaleText(const QLocale& locale, LocaleItem item) {
  switch (item) {
    case LocaleItem::EnglishLanguageName:
      return locale.language() == QLocale::AnyLanguage ? QString() : QLocale::languageToString(locale.language());
    case LocaleItem::EnglishCountryName:
      return locale.territory() == QLocale::AnyTerritory ? QString()
                                                         : QLocale::territoryToString(locale.territory());
  }
  return {};
}

QString UserLanguageName() { return GetLocaleText(QLocale(), LocaleItem::EnglishLanguageName); }
QString UserCountryName() { return GetLocaleText(QLocale(), LocaleItem::EnglishCountryName); }

// Either name is enough, and part of it will do: English with "Bosnia and Herzegovina" counts,
// through BOSNIA.
bool IsCroatianLocale(const QString& languageName, const QString& countryName) {
  return ContainsAny(languageName, {"CROATIAN", "SERBIAN", "BOSNIAN"}) ||
         ContainsAny(countryName, {"CROATIA", "SERBIA", "BOSNIA", "MONTENEGRO"});
}

bool IsCroatianLocale() { return IsCroatianLocale(UserLanguageName(), UserCountryName()); }

}  // namespace shell
