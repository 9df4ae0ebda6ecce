// game_server [--listen ADDRESS:PORT] [limits]: the pack's game server for the networked card
// game and Yamb. It listens on 127.0.0.1 and a free port unless told otherwise, prints where and
// its limits, and runs until SIGTERM (or SIGINT).
#include "tools/game_server/game_server_http.h"
#include "tools/game_server/server_flags.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to end 1 and the event loop watches end 0.
int g_signalPipe[2] = {-1, -1};

// A signal handler may call only async-signal-safe functions; write is one, quitting a Qt
// application is not. The byte wakes the event loop, which then quits in the ordinary way.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(g_signalPipe[1], &byte, 1);
}

constexpr char kHelp[] =
    "Usage: game_server [--listen ADDRESS:PORT] [--LIMIT VALUE]...\n"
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
    "of the games then meets on this server. Stop it with Ctrl+C or SIGTERM.\n"
    "\n"
    "The limits keep one client from shutting the others out or filling the memory\n"
    "(times in milliseconds, sizes in bytes; the defaults shown):\n";

// Every connection the server may hold needs a descriptor, beside a few of its own.
void AllowDescriptorsFor(int connections) {
  // Raises the soft limit as far as the hard limit lets it and never lowers it. The default 1024
  // connections want 1024 + 64 = 1088 descriptors: a hard limit of 4096 gives 1088, one of 512
  // gives 512 and the warning below, and the server starts all the same.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  const rlim_t wanted = static_cast<rlim_t>(connections) + 64;
  if (limit.rlim_cur >= wanted) return;
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
  setrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < wanted) {
    std::fprintf(stderr, "game_server: only %lu open files allowed; lower --max-connections to fit\n",
                 static_cast<unsigned long>(limit.rlim_cur));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  // The help shows the default limits, whatever flags were given.
  const QString help = kHelp + game_server::DescribeLimits({});
  if (args.contains("--help") || args.contains("-h")) {
    std::fputs(qPrintable(help), stdout);
    return 0;
  }
  game_server::ServerSettings settings;
  QString error;
  // Bad arguments exit with 2, a failed setup further down with 1.
  if (!game_server::ParseServerFlags(args, settings, error)) {
    std::fprintf(stderr, "game_server: %s\n\n%s", qPrintable(error), qPrintable(help));
    return 2;
  }
  // The pair must exist before the handlers are installed, or an early signal would write to
  // descriptor -1.
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return 1;
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  // A signal that comes before app.exec() is not lost: its byte waits in the pair until the loop
  // starts. Nobody reads the byte, as the first one already ends the program.
  QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

  // The limit is raised before the server opens its port, so it already holds when the first
  // client comes.
  AllowDescriptorsFor(settings.limits.maxConnections);
  game_server::GameServerHttp server(settings.limits);
  if (!server.Listen(settings.address, settings.port)) {
    std::fprintf(stderr, "game_server: cannot listen on %s:%u\n", qPrintable(settings.address.toString()),
                 settings.port);
    return 1;
  }
  // Asked of the server and not of the settings, because port 0 has been replaced by the port the
  // system chose.
  const QString where = server.address().toString() + ":" + QString::number(server.port());
  std::printf("listening on %s\n", qPrintable(where));
  std::printf("list URL for the GameServerList setting: http://%s%s\n", qPrintable(where), game_server::kListPath);
  std::printf("limits:\n%s", qPrintable(game_server::DescribeLimits(settings.limits)));
  // Into a pipe or a file stdout is buffered in blocks, so without this a program waiting for the
  // address would not see it while the server runs.
  std::fflush(stdout);
  return app.exec();
}
