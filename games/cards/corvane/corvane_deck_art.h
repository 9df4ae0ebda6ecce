#pragma once
// The card window's deck: the 40 faces, the back and the masks, from the built-in deck or from
// a deck installed under "Decks/<folder>/" beside the program, scaled to the window size.
#include "games/cards/corvane/corvane_deck_list.h"
#include "games/cards/corvane/corvane_layout.h"
#include "shell/store/game_settings.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvane {

class ctrl_Karte;

inline constexpr int kCardWidth = 153;
inline constexpr int kCardHeight = 279;
// The built-in deck's pictures by resource number.
inline constexpr std::int16_t kFacesResource = 1045;
inline constexpr std::int16_t kBlankResource = 1046;
inline constexpr std::int16_t kBackResource = 1041;
inline constexpr std::int16_t kMaskResource = 1043;

// How large an installed deck's files and pictures may be before they count as broken.
inline constexpr qint64 kDeckFileLimit = 16 * 1024 * 1024;
inline constexpr int kDeckPictureLimit = 8192;
inline constexpr int kSmallestFace = 10;

// The factor the cards are shown at in a window size: 1 in the largest, else 0.44 x its scale.
double CardFactor(int windowSize);

// Loads the built-in deck's pictures, stored with their head scrambled.
class CorvaneClass {
 public:
  // The picture stored under the number and type ("CUSTOM"); a null picture when any step fails.
  static QImage GETPicture(std::int16_t id, const QString& rtype, std::uint8_t key);

 private:
  static QImage PictureFromBytes(QByteArray bytes, std::uint8_t key);
};

// A picture file of an installed deck, read only when it is a regular file of at most 16 MB
// and its picture is at most 8192 x 8192; a null picture otherwise.
QImage ReadDeckPicture(const QString& path);

class CorvaneDeck {
 public:
  // What the deck needs of the card window.
  struct Host {
    QString decksFolder;                             // the "Decks" folder beside the program
    std::function<void(const QString&)> showMessage;  // the window's message box
    std::function<bool()> croatian;                  // whether "Hrvatski" is marked
  };
  explicit CorvaneDeck(Host host);

  // [0..39] the cards by number, [40] the back, [41] the back lying sideways.
  std::array<QImage, 42> CardPictures;
  // [0] the card mask at display size, [1] the same mask lying sideways.
  std::array<QImage, 2> masker;
  int ChosenDeck = 0;
  int LoadedDeck = -1;
  int LoadedDeckSize = -1;
  std::array<QString, kCustomDecks> CustomDeckNames;
  // The deck menu kare(0..17): captions as shown, and which item is marked.
  std::array<QString, kDeckItems> kareCaption;
  std::array<bool, kDeckItems> kareChecked{};
  // The hand and table cards that get the mask and its size.
  std::vector<ctrl_Karte*> cardControls;
  // How many times the pictures were composed, for the window's own bookkeeping and tests.
  int builds = 0;

  // Makes the item's deck the shown one for the window size; rebuilds only when either changed.
  void LoadDeck(int item, int windowSize);
  void SelectDeckMenu(int item);
  // Marks the stored "DeckP", read as 0 when it names no deck.
  void RestoreDeckChoice();
  void ReadCustomDeckNames();
  // The caption as a menu shows it, with "&" doubled so that it makes no shortcut.
  QString MenuText(int item) const;

 private:
  void LoadBuiltInDeck(int windowSize);
  bool LoadInstalledDeck(const QString& folder, int windowSize);
  void BuildCardMasks(int windowSize);
  void FailedDeck(int item, int windowSize);

  Host host_;
  shell::GameSettings settings_{QStringLiteral("Corvane Pro (Net+)")};
  QImage mask_;  // the mask as loaded, before scaling
};

}  // namespace corvane
