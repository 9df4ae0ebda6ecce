#pragma once
// The texts of the chat: the canned phrases of both windows' menus, the input box's
// placeholder and Send caption in both languages, the cleaning of a typed line, the card
// game's suit names in a shown line, and how a shown line is kept plain.
#include <QString>
#include <QStringList>

namespace net {

// The chat box keeps this many lines; the oldest goes first.
inline constexpr int kChatLineCap = 1000;
// On the game server a shown line is cut to this length.
inline constexpr int kServerChatLineLength = 200;

enum class PhraseMenu {
  CardEnglish,   // the card window's "Send message" (sms)
  CardCroatian,  // the card window's "Send message 2" (sms2)
  YambEnglish,   // the Yamb window's "Send 1" (sms)
  YambCroatian,  // the Yamb window's "Send 2" (sms2)
};
const QStringList& CannedPhrases(PhraseMenu menu);
// The menu's caption.
QString PhraseMenuCaption(PhraseMenu menu);

// The card chat window's six Tressette signals, 0 to 2 English, 3 to 5 Croatian: the
// tooltips of their pictures and the text a click sends after "* ".
inline constexpr int kSignalCount = 6;
QString SignalName(int index);

QString ChatPlaceholder(bool croatian);
QString ChatSendCaption(bool croatian);
// The placeholder in either language.
bool IsChatPlaceholder(const QString& text);

// A typed line made fit to send: every "|" and line break removed (so a text of several
// lines becomes one), then trimmed.
QString CleanChatInput(const QString& typed);

// A peer's chat line as one line, wherever it is shown or passed on: each line break (CR LF,
// CR or LF) a blank.
QString SingleLineChat(const QString& line);

// The card game's suit names in a shown line: with French suits the Italian names become
// the French ones (Croatian or English), else the French ones become Italian again. Each
// name is matched exactly, with its leading blank.
QString ExchangeSuitNames(const QString& line, bool frenchSuits, bool croatian);

// What the chat box shows of a line: every control character as "?", so that nothing a peer
// sends can break a line or style the box.
QString PlainChatText(const QString& line);

// Appends a line to a chat's lines, dropping the oldest beyond the cap.
void AppendChatLine(QStringList& lines, const QString& line);

// The quit texts that leave a game: exactly "quit", or a line ending in ":quit".
bool IsChatQuit(const QString& text);

}  // namespace net
