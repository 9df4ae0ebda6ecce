/*
 * Gives the card window typed reads and writes of its stored settings, and holds the table of keys
 * with their defaults. Reads and writes alike go to the pack store with the same owner and
 * section, so a value saved here is looked up again in the same place. Checks travel through the
 * integer path, and a menu choice is an integer read that is then validated.
 */
#include "games/cards/corvane/corvane_window_settings.h"

#include "games/cards/corvane/corvane_options.h"
#include "shell/store/pack_store.h"

#include <QCoreApplication>

namespace corvane {
namespace {

const QString kSection = QStringLiteral("Settings");
QString Owner() { return QString::fromLatin1(kCorvaneOwner); }

}  // namespace

// The 18 is part of the type declared in the header, so a new key changes it in both places. A
// missing row would be left with a null key.
const std::array<CorvaneSettingKey, 18> kCorvaneSettingKeys{{
    {"Briscola_type", CorvaneSettingKey::Integer, 0},
    {"Tressette_type", CorvaneSettingKey::Integer, 0},
    {"On_victory", CorvaneSettingKey::Check, -1},
    {"View_scores", CorvaneSettingKey::Check, 0},
    {"Shuffle", CorvaneSettingKey::Check, -1},
    {"Clockwise", CorvaneSettingKey::Check, 0},
    {"Tooltips", CorvaneSettingKey::Check, 0},
    {"FS", CorvaneSettingKey::Check, 0},
    {"Ipad", CorvaneSettingKey::Check, 0},
    {"Tpnp2", CorvaneSettingKey::Check, -1},
    {"ResolutionP4", CorvaneSettingKey::Integer, 2},
    {"DeckP", CorvaneSettingKey::Integer, 0},
    {"BackgroundP", CorvaneSettingKey::Integer, 0},
    {"Brightf2", CorvaneSettingKey::Check, 0},
    {"Stre", CorvaneSettingKey::Check, -1},
    {"Custompic", CorvaneSettingKey::Text, 0},
    {"Lang", CorvaneSettingKey::Integer, -1},
    {"Wen", CorvaneSettingKey::Integer, 0},
}};

QString DefaultCustomPicture() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Background/Custom.jpg"); }

void SaveIntSetting(const QString& key, std::int16_t value) { shell::SavePackSetting(Owner(), kSection, key, value); }

void SaveCheckSetting(const QString& key, std::int16_t mark) { SaveIntSetting(key, mark); }

void SaveCheck(const QString& key, bool marked) { SaveCheckSetting(key, marked ? std::int16_t(-1) : std::int16_t(0)); }

std::int16_t GetIntSetting(const QString& key, std::int16_t fallback) {
  return shell::GetPackSetting<std::int16_t>(Owner(), kSection, key, fallback);
}

bool GetCheckSetting(const QString& key, std::int16_t fallback) {
  return shell::GetPackSetting<std::int16_t>(Owner(), kSection, key, fallback) != 0;
}

QString GetTextSetting(const QString& key, const QString& fallback) {
  return shell::GetPackSetting<QString>(Owner(), kSection, key, fallback);
}

void SaveTextSetting(const QString& key, const QString& value) { shell::SavePackSetting(Owner(), kSection, key, value); }

// The key goes along to CheckedStoredChoice because which numbers are valid depends on the menu.
// Code that reads a menu through GetIntSetting skips that check.
std::int16_t GetChoiceSetting(const QString& key, std::int16_t fallback) {
  return static_cast<std::int16_t>(CheckedStoredChoice(key.toStdString(), GetIntSetting(key, fallback)));
}

}  // namespace corvane
