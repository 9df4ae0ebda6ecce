/*
 * Maps the command line to the server's settings and the limits back to text, both through one
 * table. The parser takes the arguments in pairs of flag and value: --listen goes to the address
 * parser, and any other flag is looked up in the table, whose member pointer says which limit to
 * set. The description walks the same table, so a limit added there is both accepted and listed.
 */
#include "tools/game_server/server_flags.h"

#include "tools/game_server/game_server_http.h"

#include <algorithm>
#include <iterator>

namespace game_server {
namespace {

struct LimitFlag {
  const char* name;
  // A pointer to the member, so one entry serves to write the limit in any settings and to read it
  // from any limits.
  int ServerLimits::*value;
  const char* purpose;  // its lines after the first are indented under it
};

// The order here is the order of the printed list. A line feed in a purpose starts a continuation
// line.
constexpr LimitFlag kLimitFlags[] = {
    {"--max-connections", &ServerLimits::maxConnections, "connections open at once; when full, the oldest idle goes"},
    {"--max-connections-per-address", &ServerLimits::maxConnectionsPerAddress,
     "connections open at once from one address"},
    {"--head-timeout-ms", &ServerLimits::headTimeoutMs, "to send the request head"},
    {"--request-timeout-ms", &ServerLimits::requestTimeoutMs, "for a whole exchange, answer included"},
    {"--max-request-bytes", &ServerLimits::maxRequestBytes, "a request, head and body"},
    {"--max-games", &ServerLimits::maxGames, "games at once"},
    {"--max-players", &ServerLimits::maxPlayers, "seats taken at once in every game"},
    {"--max-players-per-address", &ServerLimits::maxPlayersPerAddress, "seats taken at once from one address"},
    {"--busy-players-per-address", &ServerLimits::busyPlayersPerAddress,
     "seats one address may reach once 3/4 of the seats or games are taken"},
    {"--max-waiting-games-per-address", &ServerLimits::maxWaitingGamesPerAddress,
     "games made from one address still waiting for players"},
    {"--offline-ms", &ServerLimits::offlineAfterMs, "silence before the others hear a player quit"},
    {"--release-ms", &ServerLimits::releaseAfterMs, "silence before a seat (or a game) is given back"},
    {"--wait-ms", &ServerLimits::waitAfterMs,
     "a full game not started this long after its last seat taken goes; a game\n"
     "still waiting for players this long after it goes only while 3/4 of the\n"
     "seats or games are taken, the one seated longest ago first"},
    {"--max-message-bytes", &ServerLimits::maxMessageBytes, "a posted message is cut to"},
    {"--max-messages-per-player", &ServerLimits::maxMessagesPerPlayer, "posted by one player in a game"},
    {"--max-stored-bytes", &ServerLimits::maxStoredBytes, "messages kept until read, an equal share a seat"},
};

}  // namespace

bool ParseServerFlags(const QStringList& args, ServerSettings& settings, QString& error) {
  // Settings are changed as the flags are read: a flag given twice keeps its last value, and those
  // before a bad one stay set although the call fails.
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& flag = args[i];
    // This comes before the flag is looked up, so a lone last argument gets the same message
    // whether it is known or not.
    if (i + 1 >= args.size()) {
      error = "'" + flag + "' lacks its value or is unknown";
      return false;
    }
    // The next argument is taken as the value whatever it looks like: in "--max-games --listen"
    // the second word is the value, and fails as a number.
    const QString& value = args[++i];
    if (flag == "--listen") {
      if (ParseListenAddress(value, settings.address, settings.port)) continue;
      error = "bad address '" + value + "' for --listen";
      return false;
    }
    const auto known = std::find_if(std::begin(kLimitFlags), std::end(kLimitFlags),
                                    [&](const LimitFlag& limit) { return flag == limit.name; });
    if (known == std::end(kLimitFlags)) {
      error = "unknown argument '" + flag + "'";
      return false;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    // The conversion also fails for a number that does not fit an int, so each limit set here is
    // from 1 to 2147483647.
    if (!ok || number < 1) {
      error = "'" + value + "' for " + flag + " is no whole number from 1";
      return false;
    }
    settings.limits.*known->value = number;
  }
  return true;
}

QString DescribeLimits(const ServerLimits& limits) {
  QString out;
  for (const LimitFlag& flag : kLimitFlags) {
    // Negative widths align to the left: 2 + 32 + 1 + 9 makes 44 columns before the purpose. A
    // value of ten digits makes the line one longer, and the indent below follows because it is
    // taken from the line's real size.
    const QString line = QStringLiteral("  %1 %2").arg(QString::fromLatin1(flag.name), -32).arg(limits.*flag.value, -9);
    out += line + QString::fromLatin1(flag.purpose).replace('\n', "\n" + QString(line.size(), ' ')) + "\n";
  }
  return out;
}

}  // namespace game_server
