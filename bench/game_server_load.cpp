// Load on the pack's game server, each run against a game_server process of its own on
// 127.0.0.1. N honest players, each from its own loopback address, meet as strangers in the
// two-player card game, post a chat line every two seconds and poll their partner 300 ms after
// each reply, as the games do (a new connection a request). Beside them, in turn, one hostile
// client: an idle hold (silent connections from 20 addresses, reopened as soon as they are cut),
// a connection flood at full speed from one address (connect, ask for the list, read to the end,
// close, 256 at a time), a creation burst from one address (private games asked for as fast as
// they are answered). Prints the honest requests' latency (p50, p99, max), the refused and the
// lost ones, the messages delivered against those sent, and the server's peak RSS and CPU.
// The row "many addresses" puts 100 honest players beside seats held from 32 addresses (each
// filling and starting games of its own, polling every seat every 20 s), once with the limits
// against many addresses out of the way (before) and once with the defaults (after), and prints
// the seats held, the honest players seated and their joins refused. A last run fills every
// message store of a server with its default limits and prints its RSS.
//   bench_game_server_load [--players 10,100,1000] [--seconds 10] [--flood-seconds 40] [--addresses 32]
//                          [--no-load] [--no-fill]
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// 127.a.b.c for the players and the hostile client: loopback, each a distinct address.
uint32_t Loopback(uint32_t a, uint32_t n) { return (127u << 24) | (a << 16) | ((n / 250) << 8) | (n % 250 + 1); }

struct Outcome {
  bool answered = false;  // a whole reply came and the connection closed
  bool lost = false;      // no whole reply before the deadline
  int status = 0;
  std::string body;
  double ms = 0;
};

// One thread's sockets and timers: each request on a new non-blocking connection.
class Engine {
 public:
  using Done = std::function<void(const Outcome&)>;
  Engine() : epoll_(epoll_create1(EPOLL_CLOEXEC)) {}
  ~Engine() {
    for (auto& [fd, exchange] : exchanges_) close(fd);
    close(epoll_);
  }

  void Send(uint32_t source, const std::string& request, Done done, double timeoutMs = 5000) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Fail(std::move(done));
    const int on = 1;
    setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(source);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
      close(fd);
      return Fail(std::move(done));
    }
    epoll_event event{};
    event.events = EPOLLOUT | EPOLLIN | EPOLLRDHUP;
    event.data.fd = fd;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    const double now = NowMs();
    exchanges_[fd] = {request, 0, {}, now, now + timeoutMs, std::move(done), false};
  }

  void At(double when, std::function<void()> job) { jobs_.push({when, sequence_++, std::move(job)}); }

  void RunUntil(double end) {
    double nextSweep = NowMs() + 100;
    epoll_event events[256];
    while (NowMs() < end) {
      double wake = std::min(end, nextSweep);
      if (!jobs_.empty()) wake = std::min(wake, jobs_.top().when);
      const int timeout = std::max(0, static_cast<int>(wake - NowMs()));
      const int count = epoll_wait(epoll_, events, 256, timeout);
      for (int i = 0; i < count; ++i) Ready(events[i].data.fd, events[i].events);
      const double now = NowMs();
      while (!jobs_.empty() && jobs_.top().when <= now) {
        auto job = jobs_.top().job;
        jobs_.pop();
        job();
      }
      if (now >= nextSweep) {
        nextSweep = now + 100;
        std::vector<int> late;
        for (const auto& [fd, exchange] : exchanges_) {
          if (exchange.deadline < now) late.push_back(fd);
        }
        for (const int fd : late) Finish(fd, true);
      }
    }
  }

  uint16_t port = 0;

 private:
  struct Exchange {
    std::string out;
    size_t written;
    std::string in;
    double started;
    double deadline;
    Done done;
    bool sent;
  };
  struct Job {
    double when;
    uint64_t order;
    std::function<void()> job;
    bool operator<(const Job& other) const { return when != other.when ? when > other.when : order > other.order; }
  };

  void Fail(Done done) {
    Outcome outcome;
    done(outcome);
  }

  void Ready(int fd, uint32_t events) {
    const auto found = exchanges_.find(fd);
    if (found == exchanges_.end()) return;
    Exchange& exchange = found->second;
    if (!exchange.sent && (events & EPOLLOUT)) {
      int error = 0;
      socklen_t length = sizeof error;
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
      if (error != 0) return Finish(fd, false);
      while (exchange.written < exchange.out.size()) {
        const ssize_t wrote = write(fd, exchange.out.data() + exchange.written, exchange.out.size() - exchange.written);
        if (wrote <= 0) break;
        exchange.written += static_cast<size_t>(wrote);
      }
      if (exchange.written == exchange.out.size()) {
        exchange.sent = true;
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.fd = fd;
        epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &event);
      }
    }
    if (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) {
      char buffer[4096];
      for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
          exchange.in.append(buffer, static_cast<size_t>(got));
          continue;
        }
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return Finish(fd, false);
        return;
      }
    }
  }

  void Finish(int fd, bool late) {
    auto node = exchanges_.extract(fd);
    epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
    close(fd);
    Exchange& exchange = node.mapped();
    Outcome outcome;
    outcome.ms = NowMs() - exchange.started;
    outcome.lost = late;
    const size_t headEnd = exchange.in.find("\r\n\r\n");
    if (!late && headEnd != std::string::npos && exchange.in.compare(0, 5, "HTTP/") == 0) {
      outcome.answered = true;
      outcome.status = std::atoi(exchange.in.c_str() + 9);
      outcome.body = exchange.in.substr(headEnd + 4);
    }
    exchange.done(outcome);
  }

  int epoll_;
  std::unordered_map<int, Exchange> exchanges_;
  std::priority_queue<Job> jobs_;
  uint64_t sequence_ = 0;
};

// How the honest players fared.
struct Tally {
  std::vector<float> ms;
  long refused = 0;  // no connection, no 200, or a notice that ends the game
  long lost = 0;
  long sent = 0, delivered = 0, outOfOrder = 0;
  long seated = 0, joinsRefused = 0;
  void Add(const Tally& other) {
    ms.insert(ms.end(), other.ms.begin(), other.ms.end());
    refused += other.refused;
    lost += other.lost;
    sent += other.sent;
    delivered += other.delivered;
    outOfOrder += other.outOfOrder;
    seated += other.seated;
    joinsRefused += other.joinsRefused;
  }
};

// A request as the games send it in the list's "P" mode.
std::string Post(const std::string& path, const std::string& form) {
  const std::string head = "POST " + path + " HTTP/1.0\r\n" +
                           "User-Agent: Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1; .NET CLR 1.1.4322)\r\n" +
                           "Host: 127.0.0.1\r\nContent-Length: " + std::to_string(form.size()) + "\r\n" +
                           "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\n";
  return head + form + "\r\n\r\n";
}

std::string Token(const std::string& body, const std::string& tag, size_t length) {
  const size_t at = body.find(tag);
  return at == std::string::npos ? std::string() : body.substr(at + tag.size(), length);
}

// A two-player card-game program: one channel posts, one polls the partner.
class Player {
 public:
  // Chat lines stop at `quietFrom`, so that the last ones arrive before the run ends.
  Player(Engine& engine, Tally& tally, uint32_t source, double chatEveryMs, double quietFrom)
      : engine_(engine), tally_(tally), source_(source), chatEveryMs_(chatEveryMs), quietFrom_(quietFrom) {}

  void Start() { Join(); }

 private:
  static constexpr double kRearmMs = 300;

  // Every answer counts toward the latency, a refusal too.
  bool Counted(const Outcome& outcome) {
    if (outcome.lost) ++tally_.lost;
    if (outcome.answered) tally_.ms.push_back(static_cast<float>(outcome.ms));
    if (!outcome.answered || outcome.status != 200 || outcome.body.find(":sys15Por") != std::string::npos) {
      if (!outcome.lost) ++tally_.refused;
      return false;
    }
    return true;
  }

  void Join() {
    engine_.Send(source_, Post("/GS/corvane2p", "action=join_with_stranger&game_id="), [this](const Outcome& outcome) {
      if (!Counted(outcome)) {
        ++tally_.joinsRefused;
        return engine_.At(NowMs() + kRearmMs, [this] { Join(); });
      }
      ++tally_.seated;
      number_ = std::atoi(Token(outcome.body, ":sysplayer_number", 1).c_str());
      gameCode_ = Token(outcome.body, ":sysgameID", 7) + "_" + Token(outcome.body, ":sysgamecode", 33);
      Queue("*%20Play.");
      Poll();
      engine_.At(NowMs() + chatEveryMs_, [this] { Chat(); });
    });
  }

  void Chat() {
    if (NowMs() >= quietFrom_) return;
    Queue("c" + std::to_string(queued_.size()));
    engine_.At(NowMs() + chatEveryMs_, [this] { Chat(); });
  }

  void Queue(const std::string& text) {
    queued_.push_back(text);
    ++tally_.sent;
    if (!posting_) PostNext();
  }

  void PostNext() {
    if (acknowledged_ >= static_cast<int>(queued_.size())) {
      posting_ = false;
      return;
    }
    posting_ = true;
    const int sequence = acknowledged_ + 1;
    const std::string form = "put_move=" + std::to_string(number_) + "_" + std::to_string(sequence) +
                             "&game_code=" + gameCode_ + "&comnd=" + queued_[sequence - 1];
    engine_.Send(source_, Post("/GS/corvane2p", form), [this, sequence](const Outcome& outcome) {
      if (Counted(outcome) && outcome.body.find(":sys78put" + std::to_string(sequence) + "@") != std::string::npos) {
        acknowledged_ = sequence;
      }
      engine_.At(NowMs() + kRearmMs, [this] { PostNext(); });
    });
  }

  // The partner's messages as sent: first its "* Play.", then its chat lines in order.
  std::string Expected(int sequence) const { return sequence == 1 ? "* Play." : "c" + std::to_string(sequence - 1); }

  void Poll() {
    const int wanted = received_ + 1;
    const std::string form = "get_move=" + std::to_string(3 - number_) + "_" + std::to_string(number_) + "_" +
                             std::to_string(wanted) + "&game_code=" + gameCode_;
    engine_.Send(source_, Post("/GS/corvane2p", form), [this, wanted](const Outcome& outcome) {
      if (Counted(outcome)) {
        const std::string got =
            Token(outcome.body, ":sys69get" + std::to_string(wanted) + ":sysNAR", std::string::npos);
        if (!got.empty()) {
          const std::string message = got.substr(0, got.find("@\n"));
          received_ = wanted;
          ++tally_.delivered;
          if (message != Expected(wanted)) ++tally_.outOfOrder;
        }
      }
      engine_.At(NowMs() + kRearmMs, [this] { Poll(); });
    });
  }

  Engine& engine_;
  Tally& tally_;
  uint32_t source_;
  double chatEveryMs_;
  double quietFrom_;
  int number_ = 0;
  std::string gameCode_;
  std::vector<std::string> queued_;
  int acknowledged_ = 0;
  bool posting_ = false;
  int received_ = 0;
};

enum class Hostile { None, IdleHold, Flood, CreationBurst };
const char* Name(Hostile hostile) {
  switch (hostile) {
    case Hostile::None: return "none";
    case Hostile::IdleHold: return "idle hold";
    case Hostile::Flood: return "flood";
    case Hostile::CreationBurst: return "creation burst";
  }
  return "";
}

// One hostile client: each of its connections sends its request and, once it ends, again.
class HostileClient {
 public:
  HostileClient(Engine& engine, Hostile kind) : engine_(engine) {
    switch (kind) {
      case Hostile::None: return;
      case Hostile::IdleHold:
        source_ = [](int i) { return Loopback(66, static_cast<uint32_t>(i / 64)); };
        Start(20 * 64);
        return;
      case Hostile::Flood:
        source_ = [](int) { return Loopback(67, 0); };
        request_ = "GET /GS/QD_GameServer_105.txt HTTP/1.0\r\n\r\n";
        Start(256);
        return;
      case Hostile::CreationBurst:
        source_ = [](int) { return Loopback(68, 0); };
        request_ = Post("/GS/corvane2p", "action=create_for_friend");
        Start(16);
        return;
    }
  }
  long answered = 0, refused = 0;

 private:
  void Start(int connections) {
    for (int i = 0; i < connections; ++i) Send(i);
  }
  void Send(int i) {
    engine_.Send(
        source_(i), request_,
        [this, i](const Outcome& outcome) {
          ++(outcome.answered && outcome.status == 200 ? answered : refused);
          engine_.At(NowMs(), [this, i] { Send(i); });
        },
        1e9);
  }

  Engine& engine_;
  std::function<uint32_t(int)> source_;
  std::string request_;  // none: the connection only stays open
};

// Seats held from many addresses: each fills four private four-seat Yamb games of its own, starts
// each with a post of its first seat and polls every seat every 20 s, within the offline limit;
// a seat refused, or a game lost, it asks for again a second later.
class SeatHold {
 public:
  SeatHold(Engine& engine, int addresses) : engine_(engine) {
    for (int a = 0; a < addresses; ++a) {
      for (int g = 0; g < 4; ++g) {
        games_.push_back(std::make_unique<Game>());
        games_.back()->source = Loopback(69, uint32_t(a));
      }
    }
    for (auto& game : games_) Next(*game);
  }
  int held() const {
    int seats = 0;
    for (const auto& game : games_) seats += static_cast<int>(game->seats.size());
    return seats;
  }

 private:
  static constexpr int kSeats = 4;
  struct Seat {
    std::string number, code;
  };
  struct Game {
    uint32_t source = 0;
    std::string id;
    std::vector<Seat> seats;
    bool started = false;
    int round = 0;  // a game lost begins another round; what the last one asked is dropped
  };

  void Next(Game& game) {
    if (game.seats.size() < kSeats) return Take(game);
    if (!game.started) return Start(game);
  }
  void Take(Game& game) {
    const std::string form = game.seats.empty() ? "action=create_for_friend&nump=" + std::to_string(kSeats)
                                                : "action=join_with_friend&game_id=" + game.id;
    Ask(game, form, [this, &game](const Outcome& outcome) {
      if (outcome.body.find(":sysgamecode") == std::string::npos) return Later(game);
      if (game.seats.empty()) game.id = Token(outcome.body, ":sysgameID", 7);
      game.seats.push_back({Token(outcome.body, ":sysplayer_number", 1),
                            game.id + "_" + Token(outcome.body, ":sysgamecode", 33)});
      KeepPolled(game, game.seats.size() - 1);
      Next(game);
    });
  }
  void Start(Game& game) {
    Ask(game, "put_move=1_1&game_code=" + game.seats[0].code + "&comnd=x", [this, &game](const Outcome& outcome) {
      game.started = outcome.body.find(":sys78put1@") != std::string::npos;
      if (!game.started) Later(game);
    });
  }
  void KeepPolled(Game& game, size_t index) {
    engine_.At(NowMs() + 20000, [this, &game, index, round = game.round] {
      if (round != game.round) return;
      const Seat& seat = game.seats[index];
      const std::string form =
          "get_move=" + std::string(index == 0 ? "2" : "1") + "_" + seat.number + "_1&game_code=" + seat.code;
      Ask(game, form, [this, &game, index](const Outcome& outcome) {
        if (outcome.body.find(":sys15Por") == std::string::npos) return KeepPolled(game, index);
        ++game.round;
        game.seats.clear();
        game.started = false;
        Later(game);
      });
    });
  }
  void Later(Game& game) {
    engine_.At(NowMs() + 1000, [this, &game, round = game.round] {
      if (round == game.round) Next(game);
    });
  }
  // The answer reaches `done` only while the game is still in the round that asked.
  void Ask(Game& game, const std::string& form, std::function<void(const Outcome&)> done) {
    engine_.Send(game.source, Post("/GS/yamb", form), [&game, round = game.round, done](const Outcome& outcome) {
      if (round == game.round) done(outcome);
    });
  }

  Engine& engine_;
  std::vector<std::unique_ptr<Game>> games_;
};

// The game_server program, started with the flags given; its port and its /proc figures.
class ServerProcess {
 public:
  explicit ServerProcess(const std::vector<std::string>& flags) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv{const_cast<char*>(GAME_SERVER_PROGRAM)};
      for (const std::string& flag : flags) argv.push_back(const_cast<char*>(flag.c_str()));
      argv.push_back(nullptr);
      execv(GAME_SERVER_PROGRAM, argv.data());
      _exit(127);
    }
    close(out[1]);
    std::string printed;
    char buffer[512];
    while (printed.find("list URL") == std::string::npos) {
      const ssize_t got = read(out[0], buffer, sizeof buffer);
      if (got <= 0) break;
      printed.append(buffer, static_cast<size_t>(got));
    }
    output_ = out[0];
    const size_t at = printed.find("listening on 127.0.0.1:");
    if (at != std::string::npos) port_ = static_cast<uint16_t>(std::atoi(printed.c_str() + at + 23));
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }
  uint16_t port() const { return port_; }

  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field; ++index) {
      if (index == 14 || index == 15) ticks += std::stod(field);
      if (index == 15) break;
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  double StatusMb(const std::string& key) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    }
    return 0;
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  uint16_t port_ = 0;
};

float Percentile(std::vector<float>& values, double fraction) {
  if (values.empty()) return 0;
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
  return values[at];
}

constexpr int kHonestThreads = 2;

// The honest players' figures of one run, and the server's share of a core over it.
struct HonestRun {
  Tally tally;
  double cpuPercent = 0;
};

// `players` honest players join within a second from `joinAfterMs` on and play until the run
// ends, on threads of their own; `hostile` starts its client on another.
HonestRun RunHonest(const ServerProcess& server, int players, double seconds, double joinAfterMs,
                    const std::function<void(Engine&)>& hostile) {
  std::vector<std::unique_ptr<Engine>> engines;
  std::vector<Tally> tallies(kHonestThreads);
  std::vector<std::unique_ptr<Player>> everyone;
  for (int t = 0; t <= kHonestThreads; ++t) {
    engines.push_back(std::make_unique<Engine>());
    engines.back()->port = server.port();
  }
  const double start = NowMs();
  const double end = start + seconds * 1000;
  for (int i = 0; i < players; ++i) {
    Engine& engine = *engines[i % kHonestThreads];
    everyone.push_back(
        std::make_unique<Player>(engine, tallies[i % kHonestThreads], Loopback(1, uint32_t(i)), 2000, end - 2000));
    Player* player = everyone.back().get();
    engine.At(start + joinAfterMs + 1000.0 * i / players, [player] { player->Start(); });
  }
  hostile(*engines[kHonestThreads]);
  const double cpuBefore = server.CpuSeconds();
  std::vector<std::thread> threads;
  for (auto& engine : engines) threads.emplace_back([&engine, end] { engine->RunUntil(end); });
  for (auto& thread : threads) thread.join();
  HonestRun run;
  run.cpuPercent = 100 * (server.CpuSeconds() - cpuBefore) / seconds;
  for (const Tally& tally : tallies) run.tally.Add(tally);
  return run;
}

// The honest requests answered and their latency.
std::string Latency(Tally& tally) {
  const float p50 = Percentile(tally.ms, 0.5), p99 = Percentile(tally.ms, 0.99);
  const float most = tally.ms.empty() ? 0 : *std::max_element(tally.ms.begin(), tally.ms.end());
  char text[128];
  std::snprintf(text, sizeof text, "%7zu answered, p50 %6.2f ms, p99 %7.2f ms, max %7.1f ms", tally.ms.size(), p50,
                p99, most);
  return text;
}

void RunLoad(int players, Hostile hostile, double seconds) {
  // Room for every honest player beside what one address may take.
  ServerProcess server(
      {"--max-players", std::to_string(players + 100), "--max-games", std::to_string(players / 2 + 100)});
  if (server.port() == 0) {
    std::printf("game_server did not start\n");
    return;
  }
  std::unique_ptr<HostileClient> hostileClient;
  HonestRun run = RunHonest(server, players, seconds, 0, [&](Engine& engine) {
    hostileClient = std::make_unique<HostileClient>(engine, hostile);
  });
  Tally& all = run.tally;
  std::printf(
      "%5d players, hostile %-14s %4.0f s: %s, refused %ld, lost %ld; messages %ld of %ld delivered, %ld out of "
      "order; server RSS peak %5.1f MB, CPU %3.0f %%",
      players, Name(hostile), seconds, Latency(all).c_str(), all.refused, all.lost, all.delivered, all.sent,
      all.outOfOrder, server.StatusMb("VmHWM"), run.cpuPercent);
  if (hostile != Hostile::None) {
    std::printf("; hostile answered %ld, refused %ld", hostileClient->answered, hostileClient->refused);
  }
  std::printf("\n");
  std::fflush(stdout);
}

// With the defaults (after) and with the limits against many addresses set out of the way
// (before): the seats the hold keeps once honest players come, and how those fare.
void RunManyAddresses(int addresses, double seconds) {
  constexpr int kPlayers = 100;
  constexpr double kHoldFirstMs = 3000;
  for (const bool before : {true, false}) {
    ServerProcess server(before ? std::vector<std::string>{"--busy-players-per-address", "499",
                                                           "--max-waiting-games-per-address", "499", "--wait-ms",
                                                           "2147483647"}
                                : std::vector<std::string>{});
    if (server.port() == 0) {
      std::printf("game_server did not start\n");
      return;
    }
    std::unique_ptr<SeatHold> hold;
    HonestRun run = RunHonest(server, kPlayers, seconds + kHoldFirstMs / 1000, kHoldFirstMs,
                              [&](Engine& engine) { hold = std::make_unique<SeatHold>(engine, addresses); });
    Tally& all = run.tally;
    std::printf(
        "many addresses, %-6s %d addresses hold %3d seats; %d honest players %3.0f s: %3ld seated, %5ld joins "
        "refused, %s; messages %ld of %ld delivered; server CPU %3.0f %%\n",
        before ? "before:" : "after:", addresses, hold->held(), kPlayers, seconds, all.seated, all.joinsRefused,
        Latency(all).c_str(), all.delivered, all.sent, run.cpuPercent);
    std::fflush(stdout);
  }
}

// 499 players on a server with its default limits, paired as strangers, each posting 200-byte
// messages that its partner never reads until it is told "Too many messages".
void RunFill() {
  ServerProcess server({});
  const double begin = NowMs();
  Engine engine;
  engine.port = server.port();
  constexpr int kSeats = 499;
  std::vector<std::string> codes(kSeats);
  std::vector<std::string> numbers(kSeats);
  long accepted = 0;
  int ended = 0, full = 0;
  std::function<void(int, int)> post = [&](int seat, int sequence) {
    const std::string form = "put_move=" + numbers[seat] + "_" + std::to_string(sequence) +
                             "&game_code=" + codes[seat] + "&comnd=" + std::string(200, 'x');
    engine.Send(Loopback(2, uint32_t(seat)), Post("/GS/corvane2p", form), [&, seat, sequence](const Outcome& outcome) {
      if (outcome.body.find(":sys15Por") != std::string::npos) {
        ++ended;
        full += outcome.body.find("Too many messages") != std::string::npos;
        return;
      }
      const bool taken = outcome.body.find(":sys78put" + std::to_string(sequence) + "@") != std::string::npos;
      accepted += taken;
      engine.At(NowMs(), [&, seat, sequence, taken] { post(seat, taken ? sequence + 1 : sequence); });
    });
  };
  for (int seat = 0; seat < kSeats; ++seat) {
    engine.Send(Loopback(2, uint32_t(seat)), Post("/GS/corvane2p", "action=join_with_stranger&game_id="),
                [&, seat](const Outcome& outcome) {
                  numbers[seat] = Token(outcome.body, ":sysplayer_number", 1);
                  codes[seat] = Token(outcome.body, ":sysgameID", 7) + "_" + Token(outcome.body, ":sysgamecode", 33);
                  engine.At(NowMs(), [&, seat] { post(seat, 1); });
                });
  }
  while (ended < kSeats && NowMs() - begin < 120000) engine.RunUntil(NowMs() + 500);
  std::printf(
      "fill: %d seats at the default limits, %ld messages of 200 bytes kept, %d seats told \"Too many "
      "messages\" in %.1f s; server RSS peak %.1f MB (store bound 64 MiB)\n",
      kSeats, accepted, full, (NowMs() - begin) / 1000, server.StatusMb("VmHWM"));
}

}  // namespace

constexpr char kUsage[] =
    "[--players 10,100,1000] [--seconds 10] [--flood-seconds 40] [--addresses 32] [--no-load] [--no-fill]";

int main(int argc, char** argv) {
  std::vector<int> counts = {10, 100, 1000};
  double seconds = 10, floodSeconds = 40;
  int addresses = 32;
  bool load = true, fill = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-fill") {
      fill = false;
    } else if (arg == "--no-load") {
      load = false;
    } else if (i + 1 < argc && arg == "--addresses") {
      addresses = std::clamp(std::atoi(argv[++i]), 1, 250);
    } else if (i + 1 < argc && arg == "--seconds") {
      seconds = std::max(2.0, std::atof(argv[++i]));
    } else if (i + 1 < argc && arg == "--flood-seconds") {
      floodSeconds = std::max(2.0, std::atof(argv[++i]));
    } else if (i + 1 < argc && arg == "--players") {
      counts.clear();
      std::istringstream list(argv[++i]);
      for (std::string n; std::getline(list, n, ',');) counts.push_back(std::clamp(std::atoi(n.c_str()), 2, 2000));
    } else {
      std::fprintf(stderr, "usage: %s %s\n", argv[0], kUsage);
      return 2;
    }
  }
  signal(SIGPIPE, SIG_IGN);
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  for (const int players : load ? counts : std::vector<int>{}) {
    for (const Hostile hostile : {Hostile::None, Hostile::IdleHold, Hostile::Flood, Hostile::CreationBurst}) {
      RunLoad(players, hostile, hostile == Hostile::Flood ? floodSeconds : seconds);
    }
  }
  RunManyAddresses(addresses, seconds);
  if (fill) RunFill();
  return 0;
}
