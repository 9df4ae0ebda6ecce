// Direct play's relay: a Yamb host and four clients on 127.0.0.1, each sending its chat lines
// (mixed lengths, Croatian letters) at once. Every program checks that every other program's
// lines arrived exactly once and in the order sent. Prints the time and the lines per second.
//   bench_net_relay [lines per program, default 1000]
// The server mode puts five Yamb programs on the pack's game server on 127.0.0.1 instead, at
// timing scale 0.02, and prints the server's round trips per message as well.
//   bench_net_relay --server [messages per program, default 200]
#include "net/game_server_channels.h"
#include "net/net_config.h"
#include "net/yamb_direct_port.h"
#include "net/yamb_net_side.h"
#include "tools/game_server/game_server_http.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

namespace {

constexpr int kPrograms = 5;

class QuietYambSide final : public net::YambNetSide {
 public:
  bool NetworkPlayChecked() const override { return true; }
  bool NoGameRunning() const override { return true; }
  void SetNoGameRunning(bool) override {}
  net::YambThrowState currentThrow() const override { return {}; }
  int writtenValue(int) const override { return 0; }
  bool SizeWindowForNetPanel(bool) override { return false; }
  void ResetForNewGame() override {}
  void rollFromPeer(const net::YambThrowMessage&) override {}
  void writeFromPeer(const net::YambThrowMessage&) override {}
  void optionsFromPeer(const net::YambOptionsMessage&) override {}
  void lobbyEntryFromPeer(int, int, int, const QString&) override {}
  void brig_Click(int) override {}
  void ApplyLobbyPlayers() override {}
  void UpdatePlayerMenus() override {}
  void UpdateRankingList() override {}
};

// A Yamb port that keeps every chat line it is given from the moment it records: the chat
// box itself keeps only its last lines.
class RecordingPort final : public net::YambDirectPort {
 public:
  using YambDirectPort::YambDirectPort;
  void AddChatLine(const QString& text) override {
    if (recording) heard << text;
  }
  bool recording = false;
  QStringList heard;
};

struct Program {
  QuietYambSide side;
  RecordingPort port{side};
};

QString Line(int program, int number) {
  static const QString letters = QString::fromUtf8("čćžšđČĆŽŠĐ abc");
  QString text = "P" + QString::number(program) + "#" + QString::number(number) + " ";
  const int length = (number * 37) % 300;
  for (int at = 0; at < length; ++at) text += letters.at((at + number) % letters.size());
  return text;
}

bool RunUntil(const std::function<bool()>& done, int deadlineMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > deadlineMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

// A program's chat line as every other program shows it: under its name.
QString NamedLine(int program, int number) { return "P" + QString::number(program) + ":" + Line(program, number); }

// What one program received from the others: each sender's lines once, in order, each as
// `expected` gives it.
bool CheckReceived(int receiver, const QStringList& lines, int perProgram,
                   const std::function<QString(int sender, int number)>& expected) {
  std::array<int, kPrograms> next{};
  for (const QString& line : lines) {
    qsizetype digits = 1;
    while (digits < line.size() && line.at(digits).isDigit()) ++digits;
    bool ok = false;
    const int sender = line.mid(1, digits - 1).toInt(&ok);
    if (!ok || sender < 0 || sender >= kPrograms || sender == receiver || line != expected(sender, next[sender])) {
      std::printf("program %d: unexpected line from %d: %s\n", receiver, sender, qPrintable(line.left(40)));
      return false;
    }
    ++next[sender];
  }
  for (int sender = 0; sender < kPrograms; ++sender) {
    if (sender != receiver && next[sender] != perProgram) {
      std::printf("program %d: %d of %d lines from %d\n", receiver, next[sender], perProgram, sender);
      return false;
    }
  }
  return true;
}

// A Yamb program on the game server that keeps the lines relayed to it.
class ServerProgram final : public net::ServerChannelWindow {
 public:
  void ShowGameMsg(const QString& text) override { status = text; }
  void Beep() override {}
  QString AskText(const QString&, const QString&) override { return {}; }
  void SetStatus(const net::ConnectionStatus& shown) override { status = net::ConnectionStatusText(shown, false); }
  void ResetForNewGame(int) override { channels.Stop(); }
  QString PlayerName() const override { return name; }
  void SetPlayerName(const QString& text) override { name = text; }
  int PlayerCount() const override { return kPrograms; }
  void AddChatLine(const QString&) override {}
  void JoinedGameServer() override { channels.CompleteJoin(); }
  void DeliverServerMessage(int, const QString& message) override {
    if (message.startsWith(u'P')) lines << message.chopped(1);
  }

  QString name, status;
  QStringList lines;
  net::GameServerSession session{net::ServerMenuKind::Yamb, *this};
  net::GameServerChannels channels{session, *this};
};

int RunOnGameServer(int perProgram) {
  game_server::GameServerHttp server;
  server.logRequests = true;
  if (!server.Listen(QHostAddress::LocalHost, 0)) {
    std::printf("no port for the game server\n");
    return 1;
  }
  net::NetConfig config = net::ProductionNetConfig();
  config.timingScale = 0.02;
  const QString listUrl = QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(game_server::kListPath);
  config.gameServerListUrl = [listUrl] { return listUrl; };
  net::InstallNetConfig(config);

  std::vector<std::unique_ptr<ServerProgram>> programs;
  for (int index = 0; index < kPrograms; ++index) {
    programs.push_back(std::make_unique<ServerProgram>());
    ServerProgram& program = *programs.back();
    program.session.cgs2(0);
    if (!RunUntil([&] { return program.channels.running(); }, 30000)) {
      std::printf("program %d did not join: %s\n", index, qPrintable(program.status));
      return 1;
    }
  }
  // The names and play signals of the join go first.
  RunUntil(
      [&] {
        return std::all_of(programs.begin(), programs.end(), [](const auto& program) {
          return program->channels.acknowledged() == program->channels.queued();
        });
      },
      10000);
  server.requestLog.clear();

  QElapsedTimer timer;
  timer.start();
  for (int number = 0; number < perProgram; ++number) {
    for (int index = 0; index < kPrograms; ++index) programs[index]->channels.QueueServerMessage(Line(index, number) + "|");
  }
  const qsizetype expected = (kPrograms - 1) * perProgram;
  const bool arrived = RunUntil(
      [&] {
        return std::all_of(programs.begin(), programs.end(),
                           [&](const auto& program) { return program->lines.size() >= expected; });
      },
      120000);
  const double seconds = timer.nsecsElapsed() / 1e9;
  bool sound = arrived;
  // A post carries the first 200 characters of a message.
  for (int index = 0; index < kPrograms; ++index) {
    sound = CheckReceived(index, programs[index]->lines, perProgram,
                          [](int sender, int number) { return Line(sender, number).left(200); }) &&
            sound;
  }
  const int messages = kPrograms * perProgram;
  std::printf("%d programs on the game server, %d messages each: delivered in %.3f s, %.1f round trips per message, %s\n",
              kPrograms, perProgram, seconds, static_cast<double>(server.requestLog.size()) / messages,
              sound ? "none lost, duplicated or reordered" : "FAULTY");
  return sound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc > 1 && QByteArray(argv[1]) == "--server") return RunOnGameServer(argc > 2 ? std::max(1, std::atoi(argv[2])) : 200);
  const int perProgram = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  net::NetConfig config = net::ProductionNetConfig();
  config.listenAddress = QHostAddress(QHostAddress::LocalHost);
  config.addressProvider = [] { return std::optional<QStringList>(QStringList{"127.0.0.1"}); };
  config.timingScale = 0.1;  // the introductions come sooner; the send deadline stays half a second
  net::InstallNetConfig(config);

  std::vector<std::unique_ptr<Program>> programs;
  for (int index = 0; index < kPrograms; ++index) {
    programs.push_back(std::make_unique<Program>());
    net::YambDirectPort& port = programs.back()->port;
    port.ShowDirectNetPanel();
    port.panel().setName("P" + QString::number(index));
    port.panel().setHost(index == 0);
  }
  net::YambDirectPort& host = programs[0]->port;
  host.Start();
  for (int index = 1; index < kPrograms; ++index) {
    programs[index]->port.panel().setClientFields("127.0.0.1", QString::number(host.Winsock1()[0].LocalPort()));
    programs[index]->port.Start();
  }
  if (!RunUntil([&] { return host.kolikospojen() == kPrograms && !host.SendPending(); }, 20000)) {
    std::printf("the clients did not all connect\n");
    return 1;
  }
  // The clients introduce themselves a moment after connecting; those messages go first.
  for (auto& program : programs) RunUntil([&] { return !program->port.SendPending(); }, 5000);
  RunUntil([] { return false; }, 500);
  for (auto& program : programs) program->port.recording = true;

  QElapsedTimer timer;
  timer.start();
  for (int number = 0; number < perProgram; ++number) {
    for (int index = 0; index < kPrograms; ++index) {
      // A chat line as a player sends it, under its name. The host frames its own chat
      // lines; a client's line carries its end.
      const QString line = NamedLine(index, number);
      programs[index]->port.BroadcastMessage(index == 0 ? line : line + "|");
    }
  }
  const int expected = (kPrograms - 1) * perProgram;
  const bool arrived = RunUntil(
      [&] {
        for (auto& program : programs) {
          if (program->port.heard.size() < expected) return false;
        }
        return true;
      },
      60000);
  const double seconds = timer.nsecsElapsed() / 1e9;
  bool sound = arrived;
  for (int index = 0; index < kPrograms; ++index) {
    sound = CheckReceived(index, programs[index]->port.heard, perProgram, NamedLine) && sound;
  }
  const int relayed = kPrograms * expected;
  std::printf("%d programs, %d lines each: %d lines delivered in %.3f s, %.0f lines/s, %s\n", kPrograms, perProgram,
              relayed, seconds, relayed / seconds, sound ? "none lost, duplicated or reordered" : "FAULTY");
  return sound ? 0 : 1;
}
