/*
 * Looks up one of two site addresses in the pack store and passes it on only after checking its
 * form. The opener set through SetUrlOpener takes precedence over the desktop's browser and is
 * shared by all calls.
 */
#include "shell/main/web_sites.h"

#include "shell/window/globals.h"
#include "shell/store/pack_store.h"

#include <QDesktopServices>

namespace shell {
namespace {

UrlOpener& Opener() {
  static UrlOpener opener;
  return opener;
}

}  // namespace

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

QString WebSiteAddress(int site) {
  if (site != 1 && site != 2) return {};
  const bool first = site == 1;
  return GetPackSetting(QString::fromLatin1(kAppTitle), QStringLiteral("Settings"),
                        QString::fromLatin1(first ? kWebSite1Key : kWebSite2Key),
                        first ? kWebSite1Default : kWebSite2Default);
}

bool OpenWebAddress(const QString& address) {
  // StrictMode makes an address with illegal characters invalid instead of repairing it, so the
  // check below refuses it.
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty())
    return false;
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

// A failure leaves nothing to tell the user.
void OpenWebSite1() { OpenWebAddress(WebSiteAddress(1)); }
void OpenWebSite2() { OpenWebAddress(WebSiteAddress(2)); }

}  // namespace shell
