#pragma once
// The card window's fixed texts in English and Croatian, one row per item: the words that the
// deal, declaration and trump steps put into composed texts, the labels, buttons, tooltips,
// list items and menu captions, the game names of the caption status, the network captions
// of the player-mode list and the help text. The window applies every row in one pass when
// the language changes; the network panels keep their own rows (net/card_net_texts.h).
// All texts are UTF-8.
#include <string>
#include <vector>

namespace corvane {

enum class TextTarget {
  Word,      // a word of the card table (TrumpWord, DeclWords with its index, ...)
  Caption,   // a label, button or option button: its text
  Tooltip,   // a widget's tooltip
  ListItem,  // an item of a start-screen list, re-captioned through txtind and txtcap
  Menu,      // a menu item or a submenu, by object name
  Deck,      // an item of the deck menu's captions, by index
};

struct TextRow {
  TextTarget target;
  const char* control;  // the object name, or the word's name
  int index;            // the list item, the word of a group or the deck item; 0 otherwise
  const char* english;
  const char* croatian;
};

extern const std::vector<TextRow> kCorvaneTexts;

inline const char* TextOf(const TextRow& row, bool croatian) { return croatian ? row.croatian : row.english; }

// The declaration words a public four-player game on the game server shows in every language.
extern const char* const kEnglishDeclWords[4];

// The name of game 0 to 2 (Briscola, Tressette, Madrasso) as the caption status shows it;
// empty for any other number.
std::string GameTitle(int game, bool croatian);

// The player-mode list's network items for a connection kind (ServerMode 0 direct, 1 the
// two-player game server, 2 the four-player one): item 1 and item 2, each empty where that
// kind leaves the item as it is.
struct PlayerModeTexts {
  std::string twoPlayers;
  std::string fourPlayers;
};
PlayerModeTexts PlayerModeTextsFor(int serverMode, bool croatian);

// The help text: five paragraphs, each ending in CR LF.
std::string CorvaneHelpText(bool croatian);

}  // namespace corvane
