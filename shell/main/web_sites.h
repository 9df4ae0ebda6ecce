#pragma once
// "Web site #1" and "Web site #2": two addresses kept in the pack store, opened in the
// desktop's browser. Only http and https addresses with a host are handed on.
#include <QString>
#include <QUrl>

#include <functional>

namespace shell {

inline constexpr const char* kWebSite1Key = "WebSite1";
inline constexpr const char* kWebSite2Key = "WebSite2";
inline constexpr const char* kWebSite1Default = "http://www.quendara.net/";
inline constexpr const char* kWebSite2Default = "https://www.morvathel.net/quendara/";

// How an address reaches the browser; tests put a recorder here. Empty: the desktop's browser.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// The stored address of site 1 or 2 (its default when none is stored); empty for another site.
QString WebSiteAddress(int site);

// Hands a well-formed http or https address to the browser; false for anything else or when
// the browser cannot be started.
bool OpenWebAddress(const QString& address);

void OpenWebSite1();
void OpenWebSite2();

}  // namespace shell
