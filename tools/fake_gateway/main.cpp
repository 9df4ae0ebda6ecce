// fake_gateway [options]: a stand-in Internet gateway on 127.0.0.1 for trying the UPnP client
// by hand. It answers SSDP searches on one UDP port and serves the device description and
// the SOAP actions on one TCP port, printing each request it gets. Stop it with Ctrl+C.
#include "tools/fake_gateway/fake_gateway.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// Goes to standard output when asked for, and to standard error after a bad argument.
constexpr char kHelp[] =
    "Usage: fake_gateway [--ssdp-port N] [--http-port N] [--external ADDRESS]\n"
    "                    [--ip-only] [--fail-ppp] [--refuse-finite-lease] [--strict] [--silent]\n"
    "\n"
    "A stand-in Internet gateway on 127.0.0.1: it answers SSDP searches on the UDP port\n"
    "and serves its device description and the WAN connection actions on the TCP port\n"
    "(both 0 by default: free ports, printed at start). It never listens anywhere else.\n"
    "\n"
    "  --external ADDRESS      the external address it gives (default 203.0.113.7)\n"
    "  --ip-only               list only the WANIPConnection service\n"
    "  --fail-ppp              answer every WANPPPConnection action with 500\n"
    "  --refuse-finite-lease   refuse a mapping with a lease other than 0 (error 725)\n"
    "  --strict                refuse a space after the version, an unquoted SOAPaction\n"
    "                          and bytes after a request's end\n"
    "  --silent                answer nothing\n";

// Reads the value after the option at i. On success i moves onto that value, so the caller's loop
// does not take it for an option; on failure both i and port stay as they were.
bool TakePort(const QStringList& args, int& i, quint16& port) {
  if (i + 1 >= args.size()) return false;
  bool ok = false;
  const uint value = args[i + 1].toUInt(&ok);
  // Tested before narrowing, since 65536 would otherwise turn into 0, which means a free port.
  if (!ok || value > 65535) return false;
  port = static_cast<quint16>(value);
  ++i;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Declared after the application object, so its sockets are gone before the application is.
  fake_gateway::FakeGateway gateway;
  quint16 ssdpPort = 0;
  quint16 httpPort = 0;
  const QStringList args = app.arguments().mid(1);
  for (int i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    // Cleared by an unknown option, a bad port, or --external as the last argument with no value
    // after it.
    bool ok = true;
    if (arg == "--ssdp-port") ok = TakePort(args, i, ssdpPort);
    else if (arg == "--http-port") ok = TakePort(args, i, httpPort);
    else if (arg == "--external" && i + 1 < args.size()) gateway.externalAddress = args[++i];
    else if (arg == "--ip-only") gateway.services = fake_gateway::Services::IpOnly;
    else if (arg == "--fail-ppp") gateway.failPpp = true;
    else if (arg == "--refuse-finite-lease") gateway.refuseFiniteLease = true;
    else if (arg == "--strict") gateway.strict = true;
    else if (arg == "--silent") gateway.silent = true;
    else ok = false;
    if (!ok) {
      std::fprintf(stderr, "fake_gateway: unknown or bad argument '%s'\n\n%s", qPrintable(arg), kHelp);
      return 2;
    }
  }
  if (!gateway.Start(QHostAddress(QHostAddress::LocalHost), ssdpPort, httpPort)) {
    std::fprintf(stderr, "fake_gateway: cannot listen on 127.0.0.1\n");
    return 1;
  }
  std::printf("ssdp on 127.0.0.1:%u, http on 127.0.0.1:%u\n", gateway.ssdpPort(), gateway.httpPort());
  // Output to a pipe or file is buffered, and stopping the program with Ctrl+C would lose it, so
  // each print is flushed.
  std::fflush(stdout);
  // Setting this after Start misses nothing, because requests are handled only once the event loop
  // runs. With --silent the printed status is 0.
  gateway.noted = [](const fake_gateway::RecordedRequest& request) {
    std::printf("%d %s\n%s\n", request.status, qPrintable(request.action), request.bytes.constData());
    std::fflush(stdout);
  };
  return app.exec();
}
