#pragma once
// The Yamb window's fixed texts in English and Croatian, one row per control: the score
// table's row headers and tooltips, the column pictures' tooltips, the menu captions, the
// labels of the window and its network panels, and the help text. The window sets them all
// in one pass whenever the language changes or a new game is set up.
#include <array>
#include <string>
#include <vector>

namespace yamb {

struct LanguageRow {
  const char* control;  // the object name of the menu item, submenu or widget
  const char* english;
  const char* croatian;
};

inline constexpr int kHeaderCount = 17;

// Row headers 0 to 16; Min and Max keep their leading blank in both languages.
extern const std::array<LanguageRow, kHeaderCount> kRowHeaderTexts;
extern const std::array<LanguageRow, kHeaderCount> kRowHeaderTips;
extern const std::array<LanguageRow, 4> kColumnTips;
// Menu items and submenus, by object name; an item this window lacks is skipped.
extern const std::vector<LanguageRow> kMenuTexts;
// Labels, buttons and boxes, by object name.
extern const std::vector<LanguageRow> kLabelTexts;
// The tooltip of the external address box, given to the internal address and the port too.
extern const LanguageRow kAddressTip;
extern const std::array<const char*, 3> kAddressTipControls;

// The help text, its pieces joined by CR LF as the shell's Help shows it.
std::string YambHelpText(bool croatian);

}  // namespace yamb
