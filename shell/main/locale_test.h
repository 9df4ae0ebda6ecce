#pragma once
// Which language the networked games and Monopoly INT choose at load: Croatian for users
// of Croatian or a neighbouring language or country, else English.
#include <QLocale>
#include <QString>

namespace shell {

enum class LocaleItem { EnglishLanguageName, EnglishCountryName };

// One item of a locale's information; empty text when the locale has none.
QString GetLocaleText(const QLocale& locale, LocaleItem item);

QString UserLanguageName();  // of the user's default locale (QLocale())
QString UserCountryName();
bool IsCroatianLocale();
bool IsCroatianLocale(const QString& languageName, const QString& countryName);

}  // namespace shell
