/*
 * Sets the captions and tooltips of the network controls in one of two languages.
 * ApplyCardNetTexts goes through the table row by row, finds the objects that bear the row's name
 * in the given object tree, and hands text rows to SetRowText, which tries each kind of control
 * that can show a caption. Nothing is remembered between calls, so a call with the other language
 * overwrites the first, and a control created later keeps its own text until the next call.
 */
#include "net/card_net_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace net {

// The first column must match the object name exactly: a misspelt name raises no error, its
// control just keeps its old text. A control that needs both a caption and a tooltip needs two
// rows.
const std::vector<CardNetTextRow> kCardNetTexts{
    {"Label10", false,
     "Network mode runs over TCP/IP protocol (LAN, Internet). You have to select one computer as a server and the "
     "others as the clients. On the clients side you should specify server's address and the port number.",
     "Mrežno igranje je preko TCP/IP protokola (LAN, Internet). Morate odabrati jedno računalo kao server a ostala kao "
     "klijente. Na strani klijenta unesite serverovu adresu i broj porta."},
    {"Frame3ca", false, "Select the server or the client:", "Odaberite server ili klijent:"},
    {"Label9", false, "Your name:", "Vaše ime:"},
    {"Check1", false, "This computer is the server", "Ovo računalo je server"},
    {"Frame4", false, "Server's address and the port:", "Serverova adresa i port:"},
    {"Label5", false, "Address:", "Adresa:"},
    {"Frame11", false, "Define a port:", "Definirajte port:"},
    {"Check2", false, "Automatically", "Automatski"},
    {"IPext", true, "Double click to copy to clipboard.", "Dvoklik za kopiranje."},
    {"IPint", true, "Double click to copy to clipboard.", "Dvoklik za kopiranje."},
    {"portek", true, "Double click to copy to clipboard.", "Dvoklik za kopiranje."},
    {"Frame10ca", false, "Choose the playing order:", "Odaberite red igranja:"},
    {"Label12", false,
     "Select player by left click and choose his/her order by right click. You are waiting for other players.",
     "Odaberite igrača lijevom tipkom miša i njegov raspored desnom tipkom miša. Čekate druge igrače."},
    {"setas0", false, "Set as first", "Postavi kao prvog"},
    {"setas1", false, "Set as second", "Postavi kao drugog"},
    {"setas2", false, "Set as third", "Postavi kao trećeg"},
    {"setas3", false, "Set as fourth", "Postavi kao četvrtog"},
    {"menuDisconnect", false, "Disconnect", "Odspoji"},
    // The Game Server submenu and its items.
    {"cgs2", false, "Play on Game Server", "Igranje na Game Serveru"},
    {"cgs2_0", false, "Connect to Game Server for 2 players", "Spoji me na Game Server za 2 igrača"},
    {"cgs2_1", false, "Create a game for you and friend (beta)", "Kreiraj igru za sebe i prijatelja (beta)"},
    {"cgs2_2", false, "Join the game of your friend", "Pridruži me igri svog prijatelja"},
    {"cgs2_4", false, "Autoconnect", "Automatsko spajanje"},
    {"cgs2_5", false, "Create game", "Kreiraj igru"},
    {"cgs2_6", false, "Join the game", "Pridruži se igri"},
    {"cgs2_8", false, "Disconnect from Game Server", "Odspoji me sa Game Servera"},
    {"same", false, "Send message in English", "Pošalji poruku na engleskom"},
    {"same2", false, "Send message in Croatian", "Pošalji poruku na hrvatskom"},
};

namespace {

template <class T>
QList<T*> NamedBelow(QObject* root, const QString& name) {
  QList<T*> found = root->findChildren<T*>(name);
  // findChildren looks only below root, so root itself is tested apart; otherwise a menu passed in
  // as root would miss its own row.
  if (auto* self = qobject_cast<T*>(root); self && root->objectName() == name) found.prepend(self);
  return found;
}

void SetRowText(QObject* root, const QString& name, const QString& text) {
  // A menu's caption belongs to its menuAction, which does not carry the menu's object name, so
  // the QAction search below would not find it.
  for (QMenu* menu : NamedBelow<QMenu>(root, name)) menu->menuAction()->setText(text);
  for (QAction* item : NamedBelow<QAction>(root, name)) item->setText(text);
  for (QLabel* label : NamedBelow<QLabel>(root, name)) label->setText(text);
  // The common base class takes in check boxes and push buttons alike. A group box is no button
  // and shows a title, hence its own loop.
  for (QAbstractButton* button : NamedBelow<QAbstractButton>(root, name)) button->setText(text);
  for (QGroupBox* box : NamedBelow<QGroupBox>(root, name)) box->setTitle(text);
}

}  // namespace

void ApplyCardNetTexts(QObject* root, bool croatian) {
  if (!root) return;
  for (const CardNetTextRow& row : kCardNetTexts) {
    const QString name = QString::fromLatin1(row.control);
    const QString text = QString::fromUtf8(croatian ? row.croatian : row.english);
    if (!row.tooltip) {
      SetRowText(root, name, text);
      continue;
    }
    // Only the tooltip changes here, so a label such as IPext keeps the text it is showing.
    for (QWidget* widget : NamedBelow<QWidget>(root, name)) widget->setToolTip(text);
  }
}

}  // namespace net
