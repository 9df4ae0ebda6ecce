#pragma once
// "Find external IP address": an outside web page shows a player the public address that this
// program may fail to find. The page is a setting; it opens in the browser after a Yes/No box.
#include <QString>

namespace net {

enum class DirectGame { Cards, Yamb };

inline constexpr const char* kAddressPageOwner = "Quendara";
inline constexpr const char* kAddressPageKey = "MyAddressPage";
inline constexpr const char* kAddressPageDefault = "https://www.quendara.net/myip/";

// The page from the setting.
QString AddressPage();
// The page's name as the box writes it: the address without its scheme and final slash.
QString AddressPageName(const QString& page);
QString AddressPageTitle(DirectGame game);
QString AddressPageMessage(DirectGame game, bool croatian);
// Opens the page through the configured browser; false when it could not.
bool OpenAddressPage();
// The menu item: the box, and on Yes the page. True when the page was opened.
bool fep_Click(DirectGame game, bool croatian);

}  // namespace net
