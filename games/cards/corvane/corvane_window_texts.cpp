// The card window in English or Croatian: the language menu, the one pass that sets every
// text of the table, the game's name in the caption status, the network captions of the
// player-mode list and the chat window's Tressette signals.
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_texts.h"
#include "games/cards/corvane/corvane_window.h"
#include "games/cards/corvane/corvane_window_server.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "net/card_net_texts.h"
#include "net/game_server_session.h"
#include "shell/main/locale_test.h"
#include "shell/media/xpbox.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace corvane {
namespace {

constexpr int kTressetteItem = 1;            // of the game list
constexpr int kFourPlayerItem = 2;           // of the player-mode list
constexpr int kPublicFourPlayerServer = 4;  // the Game Server menu's "Autoconnect" for four

QString TextUtf8(const char* text) { return QString::fromUtf8(text); }
QString TextUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// A stored -1 follows the locale, 0 is Croatian and 1 English. LangFromLocale stays true only
// while lang_Click runs, so a language taken from the locale is not saved and the next start asks
// the locale again.
void frmCorvane::applyStoredLanguage() {
  const int stored = GetChoiceSetting(QStringLiteral("Lang"), -1);
  LangFromLocale = stored == -1;
  const bool croatian = LangFromLocale ? shell::IsCroatianLocale() : stored == 0;
  lang[0]->setChecked(croatian);
  lang[1]->setChecked(!croatian);
  lang_Click(croatian ? 0 : 1);
  LangFromLocale = false;
}

void frmCorvane::lang_Click(int index) {
  // An index outside 0 to 1 is dropped before it reaches the array. The other item is 1 - index,
  // so choosing 0 unmarks 1.
  if (index < 0 || index > 1) return;
  lang[static_cast<std::size_t>(index)]->setChecked(true);
  lang[static_cast<std::size_t>(1 - index)]->setChecked(false);
  if (!LangFromLocale) SaveIntSetting(QStringLiteral("Lang"), static_cast<std::int16_t>(index));
  jezicic(index);
  ShowTressetteSignals();
}

// Widgets are found by object name, and one row may reach several of them. A name that matches
// nothing is passed over silently, so renaming a widget leaves it with its old text.
void frmCorvane::applyTextRow(const TextRow& row, bool croatian) {
  const QString name = QString::fromLatin1(row.control);
  const QString text = TextUtf8(TextOf(row, croatian));
  switch (row.target) {
    case TextTarget::Word:
      table_.SetLanguageWord(row.control, row.index, TextOf(row, croatian));
      break;
    case TextTarget::Caption:
      for (QLabel* label : findChildren<QLabel*>(name)) label->setText(text);
      for (QAbstractButton* button : findChildren<QAbstractButton*>(name)) button->setText(text);
      break;
    case TextTarget::Tooltip:
      for (QWidget* widget : findChildren<QWidget*>(name)) widget->setToolTip(text);
      break;
    case TextTarget::ListItem:
      if (auto* list = findChild<ctrl_ListObject*>(name)) {
        // setTxtind picks the item that setTxtcap then writes, so the order matters.
        list->setTxtind(static_cast<std::int16_t>(row.index));
        list->setTxtcap(text);
      }
      break;
    case TextTarget::Menu:
      // A name may belong to a submenu or to a plain item; a submenu's visible text sits on its
      // menuAction.
      for (QMenu* menu : findChildren<QMenu*>(name)) menu->menuAction()->setText(text);
      for (QAction* item : findChildren<QAction*>(name)) item->setText(text);
      break;
    case TextTarget::Deck:
      // The new caption is stored before MenuText is called, so the menu line can use it. A row
      // index outside the captions makes at() throw.
      deck_.kareCaption.at(static_cast<std::size_t>(row.index)) = text;
      if (QAction* item = findChild<QAction*>(name)) item->setText(deck_.MenuText(row.index));
      break;
  }
}

// Any index other than 1 counts as Croatian. The text rows go first because later steps replace or
// add to what they set, and placeControls() comes last because it needs the final text sizes.
void frmCorvane::jezicic(int index) {
  const bool croatian = index != 1;
  table_.Croatian = croatian;
  for (const TextRow& row : kCorvaneTexts) applyTextRow(row, croatian);
  shell::jeza = croatian ? 1 : 0;
  shell::gHelpText = TextUtf8(CorvaneHelpText(croatian));
  net::ApplyCardNetTexts(this, croatian);
  net().setLanguage(croatian);
  server_->session.setCroatian(croatian);
  // Every player of a public four-player game reads the same declaration words.
  const net::ServerMenuItem* publicFour = server_->session.menu().item(kPublicFourPlayerServer);
  // Runs after the text rows so that the English words win over whatever those rows set, even when
  // Croatian is chosen.
  if (publicFour && publicFour->checked)
    for (int i = 0; i < 4; ++i) table_.SetLanguageWord("DeclWords", i, kEnglishDeclWords[i]);
  RefreshSuitTexts();
  SetPlayerModeTexts();
  // The buttons and labels take their new texts' sizes and are placed again.
  placeControls();
}

void frmCorvane::RefreshSuitTexts() {
  // The suit names are renewed before TrumpLabelText() is asked for, so the label cannot pick up
  // the old language's names.
  table_.SetSuitNames();
  // The label keeps its place and visibility; only its words follow the language.
  const std::string text = table_.TrumpLabelText();
  // An empty label stays empty, so changing the language does not bring back a trump text that
  // ResetTableState cleared.
  if (!text.empty() && !lblTrump->text().isEmpty()) {
    lblTrump->setText(TextUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    lblTrump->adjustSize();
  }
  mirror();
}

void frmCorvane::SetPlayerModeTexts() {
  const PlayerModeTexts texts = PlayerModeTextsFor(net().connection().ServerMode, croatianMarked());
  const std::pair<int, const std::string*> items[] = {{1, &texts.twoPlayers}, {2, &texts.fourPlayers}};
  for (const auto& [item, text] : items) {
    // An empty text means that the item keeps the caption it has.
    if (text->empty()) continue;
    pm->setTxtind(static_cast<std::int16_t>(item));
    pm->setTxtcap(TextUtf8(*text));
  }
}

void frmCorvane::ShowGameTitle() {
  shell::SetCaptionStatus(TextUtf8(GameTitle(Karticke->chosen(), croatianMarked())));
}

// Any combination other than Tressette with four players sends None, which takes earlier signals
// away. The language comes from shell::jeza, so jezicic must run first, as it does in lang_Click.
void frmCorvane::ShowTressetteSignals() {
  net::TressetteSignals shown = net::TressetteSignals::None;
  if (Karticke->chosen() == kTressetteItem && playerModeIndex() == kFourPlayerItem)
    shown = shell::jeza == 1 ? net::TressetteSignals::Croatian : net::TressetteSignals::English;
  net().setTressetteSignals(shown);
}

void frmCorvane::ShowHandGame4P() {
  // A client's list and caption follow table_.Game. The host's are left alone, since its list is
  // where cmdStart_Click took the game from.
  if (!Check1->isChecked()) {
    Karticke->setChosen(static_cast<std::int16_t>(table_.Game));
    ShowGameTitle();
    cutOption[kCutTurnTop]->setEnabled(table_.Game != CardGame::Tressette);
  }
  ShowTressetteSignals();
}

}  // namespace corvane
