/*
 * Supplies the chat's fixed wording and the string functions that fit a line for sending, passing
 * on or display. Those functions change a copy and hand it back, so they can be combined;
 * AppendChatLine alone alters its argument. Nothing is kept between calls but the phrase and
 * signal lists, built on first use and constant afterwards.
 */
#include "net/chat_texts.h"

#include <array>
#include <utility>

namespace net {
namespace {

QStringList FromUtf8(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list.append(QString::fromUtf8(text));
  return list;
}

// One suit in three languages. The blank before a name is part of the match, so "pik" at the very
// start of a line stays as it is.
struct SuitNames {
  const char* italian;
  const char* english;
  const char* croatian;
};
// Clubs, diamonds, hearts, spades.
constexpr std::array<SuitNames, 4> kSuits = {{
    {" bastoni", " clovers", " tref"},
    {" danari", " tiles", " karo"},
    {" coppe", " hearts", " srce"},
    {" spade", " pikes", " pik"},
}};

}  // namespace

const QStringList& CannedPhrases(PhraseMenu menu) {
  // Built once, on the first call, so the returned reference stays valid after it.
  static const std::array<QStringList, 4> phrases = {
      FromUtf8({"What do you want to play now?", "Ordinary Briscola. OK?", "Double Briscola. OK?",
                "Tressette up to 31 without declarations. OK?", "Tressette up to 41 with declarations. OK?",
                "Madrasso. OK?", "Sorry, I don't know playing that game, try other.", "Thanks, bye bye.",
                "Is your Internet connection slow?", "Sorry, I don't want to tell you that.", "Are you there?",
                "Congratulations, you won.", "Sorry, I have to go now.", "Do you speak English?", "Yes.", "No."}),
      FromUtf8({"Što ćemo igrati?", "Običnu Briškulu. OK?", "Duplu Briškulu. OK?", "Trešetu do 31 bez akuža. OK?",
                "Trešetu do 41 sa akužama. OK?", "Trijumf. OK?", "Žao mi je, ne znam tu igru, možemo neku drugu.",
                "Hvala, lijep pozdrav.", "Ne volim privatna pitanja.", "Čestitam na pobjedi.",
                "Žao mi je, moram sada ići.", "Da.", "Ne."}),
      FromUtf8({"What Yamb type do you want to play now?", "Yamb with 5 dices, 3 throws. OK?",
                "Yamb with 5 dices, 4 throws. OK?", "Yamb with 6 dices, 2 throws. OK?",
                "Yamb with 6 dices, 3 throws. OK?", "Thanks, bye bye.", "Sorry, I don't want to tell you that.",
                "Are you there?", "Congratulations, you won.", "Sorry, I have to go now.",
                "How many players have you defined?", "Do you speak English?", "Yes.", "No."}),
      FromUtf8({"Koju vrstu Jamba ćemo igrati?", "Jamb sa 5 kockica, 3 bacanja. OK?", "Jamb sa 5 kockica, 4 bacanja. OK?",
                "Jamb sa 6 kockica, 2 bacanja. OK?", "Jamb sa 6 kockica, 3 bacanja. OK?", "Hvala, lijep pozdrav.",
                "Ne volim privatna pitanja.", "Čestitam na pobjedi.", "Žao mi je, moram sada ići.",
                "Koliko je igrača definirano?", "Da.", "Ne."}),
  };
  // The enum value is the index, so the four lists must stand in the order of PhraseMenu.
  return phrases[static_cast<std::size_t>(menu)];
}

QString PhraseMenuCaption(PhraseMenu menu) {
  switch (menu) {
    case PhraseMenu::CardEnglish:
      return QStringLiteral("Send message");
    case PhraseMenu::CardCroatian:
      return QStringLiteral("Send message 2");
    case PhraseMenu::YambEnglish:
      return QStringLiteral("Send 1");
    case PhraseMenu::YambCroatian:
      return QStringLiteral("Send 2");
  }
  return {};
}

QString SignalName(int index) {
  static const QStringList names = FromUtf8({"Busso", "Volo", "Striscio", "Tučem", "Strišo", "Batim"});
  // An index outside 0 to 5 gives an empty string instead of reaching past the list.
  return index >= 0 && index < kSignalCount ? names.at(index) : QString();
}

QString ChatPlaceholder(bool croatian) {
  return croatian ? QStringLiteral("Ovdje tekst za slati.") : QStringLiteral("Text here to send.");
}

QString ChatSendCaption(bool croatian) { return croatian ? QString::fromUtf8("Šalji") : QStringLiteral("Send"); }

bool IsChatPlaceholder(const QString& text) { return text == ChatPlaceholder(false) || text == ChatPlaceholder(true); }

QString CleanChatInput(const QString& typed) {
  QString text = typed;
  text.remove(u'|');
  text.remove(u'\r');
  text.remove(u'\n');
  // Trimming comes last, so blanks laid bare by a removal go too: "hi |" becomes "hi". A line of
  // nothing but bars, breaks and blanks comes back empty.
  return text.trimmed();
}

QString SingleLineChat(const QString& line) {
  QString text = line;
  // The pair goes first; otherwise a CR LF would leave two blanks, one for each character.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

QString ExchangeSuitNames(const QString& line, bool frenchSuits, bool croatian) {
  QString shown = line;
  if (frenchSuits) {
    for (const SuitNames& suit : kSuits) {
      shown.replace(QString::fromLatin1(suit.italian), QString::fromLatin1(croatian ? suit.croatian : suit.english));
    }
    return shown;
  }
  // English must go before Croatian because " pik" is the start of " pikes": the other way round "
  // pikes" would end as " spadees".
  for (const auto french : {&SuitNames::english, &SuitNames::croatian}) {
    for (const SuitNames& suit : kSuits) shown.replace(QString::fromLatin1(suit.*french), QString::fromLatin1(suit.italian));
  }
  return shown;
}

QString PlainChatText(const QString& line) {
  QString shown = line;
  for (QChar& c : shown) {
    // Other_Format covers invisible characters such as the direction overrides. A tab counts as a
    // control character and also becomes "?".
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) c = u'?';
  }
  return shown;
}

void AppendChatLine(QStringList& lines, const QString& line) {
  lines.append(line);
  while (lines.size() > kChatLineCap) lines.removeFirst();
}

bool IsChatQuit(const QString& text) { return text == u"quit" || text.endsWith(u":quit"); }

}  // namespace net
