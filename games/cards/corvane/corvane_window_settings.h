#pragma once
// The card window's settings in the pack store, under the owner "Corvane Pro (Net+)": the keys
// with their defaults, and the accessors every option handler uses. A check is stored as a
// 16-bit integer, -1 marked and 0 unmarked, and any non-zero value reads as marked.
#include <QString>

#include <array>
#include <cstdint>

namespace corvane {

inline constexpr const char* kCorvaneOwner = "Corvane Pro (Net+)";

struct CorvaneSettingKey {
  const char* key;
  enum Kind { Integer, Check, Text } kind;
  std::int16_t fallback;  // integers and checks (-1 marked); a text's default is DefaultCustomPicture
};
extern const std::array<CorvaneSettingKey, 18> kCorvaneSettingKeys;

// The custom background's default path: the program's folder and "Background/Custom.jpg".
QString DefaultCustomPicture();

void SaveIntSetting(const QString& key, std::int16_t value);
void SaveCheckSetting(const QString& key, std::int16_t mark);
void SaveCheck(const QString& key, bool marked);
std::int16_t GetIntSetting(const QString& key, std::int16_t fallback);
bool GetCheckSetting(const QString& key, std::int16_t fallback);
QString GetTextSetting(const QString& key, const QString& fallback);
void SaveTextSetting(const QString& key, const QString& value);
// A menu's stored choice, read as its default when the menu has no item for it. The value is
// not written back: the menu saves when it next changes.
std::int16_t GetChoiceSetting(const QString& key, std::int16_t fallback);

}  // namespace corvane
