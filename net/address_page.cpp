/*
 * Asks the player whether to visit a web page that shows the external address, and opens it on
 * Yes. fep_Click runs the whole path: it builds the message and title for the game, shows the box
 * and then calls OpenAddressPage. The page is read from the setting each time it is needed and is
 * not kept here.
 */
#include "net/address_page.h"

#include "net/net_config.h"
#include "shell/media/xpbox.h"
#include "shell/store/pack_store.h"

#include <QUrl>

namespace net {

QString AddressPage() {
  return shell::GetPackSetting(QString::fromLatin1(kAddressPageOwner), QStringLiteral("Settings"),
                               QString::fromLatin1(kAddressPageKey), kAddressPageDefault);
}

QString AddressPageName(const QString& page) {
  const QUrl url(page);
  // Only host and path are kept, so a port or query is not shown. If nothing remains after the
  // final slashes are cut, the setting is shown as it was written.
  QString name = url.host() + url.path();
  while (name.endsWith('/')) name.chop(1);
  return name.isEmpty() ? page : name;
}

QString AddressPageTitle(DirectGame game) {
  return game == DirectGame::Cards ? QStringLiteral("Corvane Pro (Net+)") : QStringLiteral("Druvo Yamb (Net+)");
}

QString AddressPageMessage(DirectGame game, bool croatian) {
  const QString title = game == DirectGame::Cards ? AddressPageTitle(game) : QStringLiteral("Druvo Yamb");
  const QString page = AddressPageName(AddressPage());
  if (croatian) {
    return "Ako " + title +
           " ne pronađe vašu vanjsku IP adresu kod mrežnog igranja sa izravnim pristupom možete ju pronaći preko "
           "web servisa poput " +
           page + ". To nije moj sajt i nisam odgovoran za njegov sadržaj. Želite li otići odmah na taj sajt?";
  }
  return "If " + title +
         " fails to find your external IP address for a network playing via direct access, you can find it with "
         "web services such as " +
         page + ". I am not responsible for a content on that site, it's not mine. Proceed to that site now?";
}

bool OpenAddressPage() {
  const auto& open = CurrentNetConfig().openBrowser;
  // The browser function may be unset, and then the result is false without a call.
  return open && open(AddressPage());
}

bool fep_Click(DirectGame game, bool croatian) {
  // False covers both a refusal and a page that could not be opened, so a caller cannot tell them
  // apart.
  if (shell::XPBox(AddressPageMessage(game, croatian), AddressPageTitle(game), 1) != shell::kBoxOk) return false;
  return OpenAddressPage();
}

}  // namespace net
