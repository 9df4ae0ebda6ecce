/*
 * Holds direct play's wording in English and Croatian and puts together the instructions shown
 * after the start. Texts are looked up by position in two tables, one in the order of DirectText
 * and one by socket state number, and a single helper picks the language for both.
 */
#include "net/direct_texts.h"

#include <array>

namespace net {
namespace {

struct Words {
  const char* english;
  const char* croatian;
};

// The entries must stand in the order of DirectText, whose Count sets the size. One too many does
// not compile, but one too few or two swapped does, leaving an empty or a wrong text.
constexpr std::array<Words, static_cast<int>(DirectText::Count)> kWords{{
    {"This computer is the server", "Ovo računalo je server"},
    {"Server's address and the port:", "Adresa servera i port:"},
    {"Define a port:", "Odredite port:"},
    {"Automatically", "Automatski"},
    {"Port: ", "Port: "},
    {"Your name:", "Vaše ime:"},
    {"One program hosts and the others join it by its address and port.",
     "Jedan program je server, a ostali mu se pridružuju preko njegove adrese i porta."},
    {"OK", "OK"},
    {"PORT:", "PORT:"},
    {"EXTERNAL IP:", "VANJSKA IP:"},
    {"INTERNAL IP:", "UNUTARNJA IP:"},
    {"OTHER IPs:", "OSTALE IPs:"},
    {"Wait until connection is established. Your computer runs as the ",
     "Pričekajte dok se veza ne uspostavi. Vaše računalo se pokreće kao "},
    {"client", "klijent"},
    {"server", "server"},
    {"Server uses one of IP addresses specified below. LAN uses internal IP address, Internet external.",
     "Server koristi jednu od IP adresa navedenih ispod. LAN koristi unutarnju IP adresu, Internet vanjsku."},
    {"  Waiting ...", "  Čekanje ..."},
}};

// The position is the socket's state number, from 0 for closed over 7 for connected to 9 for an
// error.
constexpr std::array<Words, 10> kStates{{
    {"Connection closed", "Veza prekinuta"},
    {"Open", "Otvoreno"},
    {"Listening at port", "Slušanje porta"},
    {"Connection pending", "Veza u uzlazu"},
    {"Resolving host", "Traženje računala"},
    {"Host resolved", "Računalo nađeno"},
    {"Connecting", "Spajanje"},
    {"Connected", "Spojen"},
    {"Closing the connection", "Zatvaranje veze"},
    {"Network error", "Mrežna greška"},
}};

// The words are read as UTF-8, which the Croatian letters need.
QString Pick(const Words& words, bool croatian) { return QString::fromUtf8(croatian ? words.croatian : words.english); }

}  // namespace

// at() throws for Count itself, which is a size and not a text.
QString DirectTextOf(DirectText text, bool croatian) { return Pick(kWords.at(static_cast<int>(text)), croatian); }

// A number outside 0 to 9 gives an empty text and never reads past the table.
QString SocketStateText(int state, bool croatian) {
  return state >= 0 && state < static_cast<int>(kStates.size()) ? Pick(kStates[state], croatian) : QString();
}

QString DirectInstructions(bool host, bool croatian) {
  const auto say = [croatian](DirectText text) { return DirectTextOf(text, croatian); };
  // Lines end in carriage returns, which ConnectionPanel::ShowInstructions turns into line feeds.
  // The role completes the first sentence; a host gets one more line on its addresses.
  QString text = say(DirectText::InstructionsFirst) + say(host ? DirectText::RoleServer : DirectText::RoleClient) + ".\r";
  if (host) text += say(DirectText::InstructionsHost) + "\r";
  // The extra return leaves a blank line before the last text, for host and client alike.
  return text + "\r" + say(DirectText::InstructionsLast);
}

}  // namespace net
