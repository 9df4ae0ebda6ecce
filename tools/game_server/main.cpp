// game_server [--listen ADDRESS:PORT]: the pack's game server for the networked card game and
// Yamb. It listens on 127.0.0.1 and a free port unless told otherwise, prints where, and runs
// until SIGTERM (or SIGINT).
#include "tools/game_server/game_server_http.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(g_signalPipe[1], &byte, 1);
}

constexpr char kHelp[] =
    "Usage: game_server [--listen ADDRESS:PORT]\n"
    "\n"
    "Runs the game server of Corvane Pro (Net+) and Druvo Yamb, so that players meet\n"
    "on it instead of one program hosting the others.\n"
    "\n"
    "  --listen ADDRESS:PORT  where to listen (default 127.0.0.1:0, a free port).\n"
    "                         On a LAN give this computer's address, e.g.\n"
    "                         --listen 192.168.1.10:8080, and open that port.\n"
    "\n"
    "It prints the address it listens on and the list URL. On every player's computer,\n"
    "put that URL into the setting GameServerList (owner Quendara); the Game Server menu\n"
    "of the games then meets on this server. Stop it with Ctrl+C or SIGTERM.\n";

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QHostAddress address(QHostAddress::LocalHost);
  quint16 port = 0;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (args[i] == "--listen" && i + 1 < args.size() && game_server::ParseListenAddress(args[i + 1], address, port)) {
      ++i;
      continue;
    }
    std::fprintf(stderr, "game_server: unknown or bad argument '%s'\n\n%s", qPrintable(args[i]), kHelp);
    return 2;
  }
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return 1;
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

  game_server::GameServerHttp server;
  if (!server.Listen(address, port)) {
    std::fprintf(stderr, "game_server: cannot listen on %s:%u\n", qPrintable(address.toString()), port);
    return 1;
  }
  const QString where = server.address().toString() + ":" + QString::number(server.port());
  std::printf("listening on %s\n", qPrintable(where));
  std::printf("list URL for the GameServerList setting: http://%s%s\n", qPrintable(where), game_server::kListPath);
  std::fflush(stdout);
  return app.exec();
}
