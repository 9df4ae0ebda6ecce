/*
 * Turns the text of a list file into a verdict and holds the checks on what that text may name.
 * ReadServerList splits the body with SplitReply, the same reader the channels use on game
 * replies, and takes the first entry that ServerEntry can turn into an endpoint. ServerHostAllowed
 * decides on the host, more loosely for a LAN list. ctx.tries must live on between fetches,
 * because it is what ends the retrying.
 */
#include "net/game_server_list.h"

#include "net/ip_check_control.h"

#include <QHostAddress>
#include <QUrl>

#include <optional>

namespace net {
namespace {

// TraitsOf indexes this table by the ServerGame value, so the rows must keep the order of that
// enum.
constexpr ServerGameTraits kTraits[] = {
    {"CorvaneGS2P", 1, false, "Corvane Pro (Net+)", 2},
    {"CorvaneGS4P", 2, true, "Corvane Pro (Net+)", 4},
    {"ZIVOV5U", 2, true, "Druvo Yamb", 0},
};

struct Pair {
  const char* english;
  const char* croatian;
};
constexpr Pair kNoServerKnown{
    "Error! I don't know where Game Server is! Try to install the newest version of Quendara.",
    "Greška! Ne znam gdje je Game Server! Pokušajte instalirati najnoviju verziju Quendara."};
constexpr Pair kNotFound{"Game Server not found!", "Game Server nije pronađen!"};
constexpr Pair kClosed{"Game Server is closed!", "Game Server is closed!"};

QString Say(const Pair& pair, bool croatian) { return QString::fromUtf8(croatian ? pair.croatian : pair.english); }

ListReading GiveUp(const Pair& pair, const ListContext& ctx) {
  return {ListVerdict::GiveUp, {}, Say(pair, ctx.croatian)};
}

// A fetch that brought no list, or a list without the game's record.
ListReading FailedFetch(ListContext& ctx) {
  ++ctx.tries;
  return ctx.tries >= kListTriesLimit ? GiveUp(kNoServerKnown, ctx) : ListReading{};
}

QString Between(const QString& text, const QString& open, const QString& close) {
  const qsizetype start = text.indexOf(open);
  if (start < 0) return {};
  const qsizetype from = start + open.size();
  // A missing or empty close mark means the rest of the text, while a missing open mark has
  // already given an empty string.
  const qsizetype end = close.isEmpty() ? -1 : text.indexOf(close, from);
  return end < 0 ? text.mid(from) : text.mid(from, end - from);
}

// A server entry as its endpoint, or nothing when it names no usable server.
std::optional<ServerEndpoint> ServerEntry(const QString& entry, const ListContext& ctx) {
  // Behind the marker, "host:8080=$gs!P1.0{" reads as port 8080 with rememberAddress set, path
  // "gs", mode P and version "1.0".
  const bool https = entry.contains(u"Shttps://");
  const QString marker = https ? QStringLiteral("Shttps://") : QStringLiteral("Shttp://");
  ServerEndpoint endpoint;
  endpoint.path = Between(entry, "$", "!");
  const qsizetype bang = entry.indexOf(u'!', entry.indexOf(u'$'));
  if (bang < 0 || bang + 1 >= entry.size()) return std::nullopt;
  endpoint.modeLetter = entry.at(bang + 1);
  // The comparisons with 'H' are exact, so where the letter is not raised, as in the two-player
  // game, a lower-case "h" counts as a socket mode.
  if (TraitsOf(ctx.game).upperCaseMode) endpoint.modeLetter = endpoint.modeLetter.toUpper();
  QString version = entry.mid(bang + 2);
  endpoint.httpVersion = version.left(version.indexOf(u'{') < 0 ? version.size() : version.indexOf(u'{'));
  // The socket modes speak plain HTTP only.
  if (https && endpoint.modeLetter != u'H') return std::nullopt;
  endpoint.scheme = endpoint.modeLetter == u'H' ? (https ? "https://" : "http://") : "";
  // A default that an explicit port below replaces.
  if (https) endpoint.port = 443;
  QString host = Between(entry, marker, "$");
  if (const qsizetype colon = host.indexOf(u':'); colon >= 0) {
    const QString portText = host.mid(colon + 1);
    endpoint.rememberAddress = portText.contains(u'=');
    bool ok = false;
    endpoint.port = QString(portText).remove(u'=').toInt(&ok);
    if (!ok || endpoint.port < 1 || endpoint.port > 65535) return std::nullopt;
    host.truncate(colon);
  }
  if (host.isEmpty() || !ServerHostAllowed(host, ctx.fromLan)) return std::nullopt;
  endpoint.host = host;
  return endpoint;
}

}  // namespace

const ServerGameTraits& TraitsOf(ServerGame game) { return kTraits[static_cast<int>(game)]; }

ReplyEntries SplitReply(const QString& text, const QString& tag) {
  ReplyEntries out;
  if (!text.endsWith(u'|')) return out;
  QStringList records = text.split(u'|');
  records.removeLast();  // behind the last "|"
  for (const QString& record : records) {
    // Text ahead of the tag, such as the HTTP headers in a socket reply, is passed over. The first
    // hit in any case must also match exactly, or the reading ends with the entries found so far.
    const qsizetype at = record.indexOf(tag, 0, Qt::CaseInsensitive);
    if (at < 0 || !record.mid(at).startsWith(tag)) return out;  // reading stops here
    QStringList entries = record.mid(at + tag.size()).split(QStringLiteral("@\n"));
    entries.removeLast();  // text behind the last separator is not read
    for (const QString& entry : entries) {
      if (!entry.isEmpty()) out.entries << entry;
    }
  }
  out.complete = true;
  return out;
}

ListReading ReadServerList(const QString& body, ListContext& ctx) {
  if (!body.endsWith(u'|')) return FailedFetch(ctx);
  const ReplyEntries reply = SplitReply(body, QString::fromLatin1(TraitsOf(ctx.game).tag));
  for (const QString& entry : reply.entries) {
    ++ctx.tries;
    if (entry.contains(u'#')) return {ListVerdict::GiveUp, {}, entry.mid(1)};
    if (entry.contains(u'{')) {
      bool ok = false;
      const int year = Between(entry, "{", "}").toInt(&ok);
      // An entry with {2030} is good through 2029 and reads as closed from 2030 on. The year is
      // checked before the address, so an expired entry is not used.
      if (ok && ctx.year >= year) return GiveUp(kClosed, ctx);
    }
    const bool serverShaped = (entry.contains(u"Shttp://") || entry.contains(u"Shttps://")) && entry.contains(u'$');
    if (serverShaped) {
      if (auto endpoint = ServerEntry(entry, ctx)) return {ListVerdict::Found, *endpoint, {}};
    }
    // Entries count across fetches too: with four unusable ones per list, tries reach 4, then 8,
    // and the third fetch gives up at its second entry. That tenth entry is still tried as a
    // server first.
    if (ctx.tries >= kListTriesLimit) return GiveUp(kNotFound, ctx);
  }
  // A list without the game's record would be fetched for ever: it counts as a failed fetch.
  return reply.complete ? ListReading{} : FailedFetch(ctx);
}

bool IsLanHost(const QString& host) {
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  // A host name parses to no address and so ends here as not LAN; an IPv6 host counts when it is
  // loopback.
  if (address.protocol() != QAbstractSocket::IPv4Protocol) return address.isLoopback();
  static const std::pair<QHostAddress, int> kLan[] = {
      {QHostAddress(QStringLiteral("127.0.0.0")), 8},  {QHostAddress(QStringLiteral("10.0.0.0")), 8},
      {QHostAddress(QStringLiteral("172.16.0.0")), 12}, {QHostAddress(QStringLiteral("192.168.0.0")), 16},
      {QHostAddress(QStringLiteral("169.254.0.0")), 16}};
  for (const auto& [network, prefix] : kLan) {
    if (address.isInSubnet(network, prefix)) return true;
  }
  return false;
}

bool ServerHostAllowed(const QString& host, bool fromLan) {
  if (fromLan && IsLanHost(host)) return true;
  // Needed because this word would pass the letter test at the end.
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return false;
  // A numeric address must be settled here, since the digits and dots of an IPv4 one would pass
  // the name test below.
  if (QHostAddress address; address.setAddress(host)) return IPcheckControl::is_valid_extIP(host);
  // A name: letters, digits, dots and dashes only, so it can change nothing of a request.
  for (const QChar c : host) {
    if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'.' && c != u'-') return false;
  }
  return true;
}

QString ServerListUrl(const QString& setting) {
  const QUrl url(setting.trimmed());
  const QString scheme = url.scheme().toLower();
  const QString host = url.host();
  if (host.isEmpty() || !(scheme == u"https" || (scheme == u"http" && IsLanHost(host)))) return {};
  // Just scheme, host and port are carried over; a path, query or user name in the setting is
  // dropped.
  QString out = scheme + "://" + host;
  if (url.port() > 0) out += ":" + QString::number(url.port());
  return out + kServerListPath;
}

}  // namespace net
