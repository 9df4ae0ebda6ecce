// Plays the chess engine, through the library's own text commands, against an opponent at a
// fixed time a move, from varied openings with alternating colours, and prints wins, draws
// and losses with an Elo estimate and its error, and how far apart the engine's yields to its
// host came within a command (the window answers input only at a yield).
//
//   bench_chess_match [--games N] [--from F] [--tenths T] [--threads K] [--engine SETUP]
//                     [--opponent SETUP]
//
// --from F skips the first F games of the series (to go on with a match that was stopped).
//
// SETUP names the search refinements a side uses: "all" (the defaults), "plain" (none: the search as it
// was before them), "all-name-name" (all but these) or "plain+name+name" (only these).
// By default the engine with all of them meets the plain one. The opponent "gnuchess" is the
// GNU Chess program (Debian's gnuchess package) spoken to over UCI at the same time a move.
#include "bench/chess_bench_rules.h"
#include "engine/chess/movegen.h"
#include "engine/chess/notation.h"
#include "engine/omble_session.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// Thinking times in milliseconds.
struct TimeTally {
  double total = 0, longest = 0;
  int moves = 0, late = 0;
  void Add(double ms, double limit) {
    total += ms;
    longest = std::max(longest, ms);
    ++moves;
    late += ms > limit;
  }
  void Add(const TimeTally& o) {
    total += o.total;
    longest = std::max(longest, o.longest);
    moves += o.moves;
    late += o.late;
  }
};

// The longest stretches within a command, from its start, a yield or its end to the next, in
// the engine thread's processor time and in wall time.
struct YieldGaps {
  double cpu = 0, wall = 0;
  long yields = 0;
  void Add(const YieldGaps& o) {
    cpu = std::max(cpu, o.cpu);
    wall = std::max(wall, o.wall);
    yields += o.yields;
  }
};

// One side of a game. The bench asks it for its move, telling it the opponent's last one.
class MatchPlayer {
 public:
  virtual ~MatchPlayer() = default;
  // A new game from the position the FEN gives.
  virtual void NewGame(const std::string& fen) = 0;
  // The move to play, in any text the engine's notation reads; opponentMove is empty when
  // the player moves first.
  virtual std::string Move(const std::string& opponentMove) = 0;
  // The last move's score in centipawns from the player's side, for adjudication.
  virtual int LastScore() const = 0;
  // True once an outside program behind the player has ended; its game is not counted.
  virtual bool Ended() const { return false; }

  TimeTally thinking;  // the time each move took, measured around the call
  YieldGaps yields;    // between the engine's yields, for an engine of the library
};

using PlayerFactory = std::function<std::unique_ptr<MatchPlayer>()>;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The engine's yield routine takes no argument: the command running on this thread says whose
// gaps a yield ends.
class YieldWatch {
 public:
  explicit YieldWatch(YieldGaps& gaps) : gaps_(gaps), outer_(current_) {
    current_ = this;
    Mark();
  }
  ~YieldWatch() {
    Mark();
    current_ = outer_;
  }
  static void OnYield() {
    if (!current_) return;
    current_->Mark();
    ++current_->gaps_.yields;
  }

 private:
  void Mark() {
    const double cpu = ThreadCpuMs(), wall = WallMs();
    if (lastWall_ > 0) {
      gaps_.cpu = std::max(gaps_.cpu, cpu - lastCpu_);
      gaps_.wall = std::max(gaps_.wall, wall - lastWall_);
    }
    lastCpu_ = cpu;
    lastWall_ = wall;
  }

  YieldGaps& gaps_;
  YieldWatch* outer_;
  double lastCpu_ = 0, lastWall_ = 0;
  static thread_local YieldWatch* current_;
};
thread_local YieldWatch* YieldWatch::current_ = nullptr;

// The library's engine, driven by the commands the Omble Chess window sends.
class LibraryPlayer final : public MatchPlayer {
 public:
  LibraryPlayer(const chess::SearchOptions& options, int tenths) : tenths_(tenths) {
    session_.SetSearchOptions(options);
    session_.Start(&YieldWatch::OnYield, nullptr);
  }

  void NewGame(const std::string& fen) override {
    Prompt("new\nskill 100 " + std::to_string(tenths_) + " 1\nsetboard " + fen + "\n");
    session_.TakeOutput(nullptr);
  }

  std::string Move(const std::string& opponentMove) override {
    const auto start = std::chrono::steady_clock::now();
    const std::string move = Answer(opponentMove);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    thinking.Add(ms, tenths_ * 100.0);
    return move;
  }

  int LastScore() const override { return session_.LastSearch().score; }

 private:
  std::string Answer(const std::string& opponentMove) {
    // A move passed to the engine sets it thinking when it is the engine's side to move;
    // "go" makes it the engine's side first.
    Prompt(opponentMove.empty() ? "go" : opponentMove);
    if (session_.PendingOutput().find("): ") == std::string::npos) Prompt("go");
    const std::string out = session_.PendingOutput();
    session_.TakeOutput(nullptr);
    const std::size_t at = out.find("): ");
    if (at == std::string::npos) return {};
    std::string move = out.substr(at + 3);
    while (!move.empty() && (move.back() == '\n' || move.back() == ' ')) move.pop_back();
    return move;
  }

  void Prompt(const std::string& text) {
    const YieldWatch watch(yields);
    session_.Prompt(text);
  }

  omble::Session session_;
  int tenths_;
};

// An outside engine that speaks UCI, run as a child process and given a fixed time a move.
// It keeps the game itself, so that it can be sent the whole position in coordinates.
class UciPlayer final : public MatchPlayer {
 public:
  UciPlayer(std::vector<std::string> command, int tenths) : tenths_(tenths) {
    // Closed on exec, so that a program started for another game at the same time holds no
    // end of these pipes and this one's end is seen when it breaks down.
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) Fail("pipe");
    child_ = fork();
    if (child_ < 0) Fail("fork");
    if (child_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
      std::vector<char*> argv;
      for (std::string& word : command) argv.push_back(word.data());
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      // Debian puts its games outside the usual search path.
      execv(("/usr/games/" + command[0]).c_str(), argv.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    to_ = toChild[1];
    from_ = fromChild[0];
    Send("uci");
    WaitFor("uciok");
    // It thinks over every move, as our engine does, rather than playing from its book.
    Send("setoption name OwnBook value false");
  }

  ~UciPlayer() override {
    Send("quit");
    close(to_);
    close(from_);
    int status = 0;
    waitpid(child_, &status, 0);
  }

  void NewGame(const std::string& fen) override {
    fen_ = fen;
    moves_.clear();
    game_.SetFromFen(fen);
    Send("ucinewgame");
    Send("isready");
    WaitFor("readyok");
  }

  std::string Move(const std::string& opponentMove) override {
    if (!opponentMove.empty()) Play(opponentMove);
    std::string position = "position fen " + fen_;
    if (!moves_.empty()) position += " moves" + moves_;
    Send(position);
    const auto start = std::chrono::steady_clock::now();
    Send("go movetime " + std::to_string(tenths_ * 100));
    std::string best;
    for (std::string line; best.empty() && ReadLine(line);) {
      if (line.starts_with("bestmove ")) {
        best = line.substr(9, line.find(' ', 9) == std::string::npos ? std::string::npos
                                                                       : line.find(' ', 9) - 9);
      } else if (const std::size_t at = line.find(" score cp "); at != std::string::npos) {
        score_ = std::atoi(line.c_str() + at + 10);
      } else if (const std::size_t mate = line.find(" score mate "); mate != std::string::npos) {
        score_ = std::atoi(line.c_str() + mate + 12) > 0 ? 30000 : -30000;
      }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    thinking.Add(ms, tenths_ * 100.0);
    if (!best.empty()) Play(best);
    return best;
  }

  int LastScore() const override { return score_; }
  bool Ended() const override { return ended_; }

 private:
  [[noreturn]] static void Fail(const char* what) {
    std::perror(what);
    std::exit(2);
  }

  void Play(const std::string& text) {
    const chess::Move m = chess::ParseMoveText(game_, text);
    if (m == chess::kNoMove) return;
    moves_ += " " + chess::MoveToCoordinates(m);
    game_.MakeMove(m);
  }

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (!ended_ && write(to_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      ended_ = true;
  }

  bool ReadLine(std::string& line) {
    for (;;) {
      if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
        line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      // A program silent for far longer than a move is taken for hung, and stopped.
      pollfd ready{from_, POLLIN, 0};
      if (!ended_ && poll(&ready, 1, 30 * tenths_ * 100 + 10000) <= 0) {
        kill(child_, SIGKILL);
        ended_ = true;
      }
      char chunk[4096];
      const ssize_t n = ended_ ? 0 : read(from_, chunk, sizeof chunk);
      if (n <= 0) {
        ended_ = true;
        return false;
      }
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

  void WaitFor(std::string_view word) {
    for (std::string line; ReadLine(line);)
      if (line.starts_with(word)) return;
  }

  int tenths_;
  pid_t child_ = -1;
  int to_ = -1, from_ = -1;
  std::string buffer_;
  std::string fen_;
  std::string moves_;
  chess::Position game_;
  int score_ = 0;
  bool ended_ = false;
};

struct OptionName {
  const char* name;
  bool& (*flag)(chess::SearchOptions&);
};

const OptionName kOptionNames[] = {
    {"predict", [](chess::SearchOptions& o) -> bool& { return o.predictIterations; }},
    {"aspiration", [](chess::SearchOptions& o) -> bool& { return o.aspiration; }},
    {"exchanges", [](chess::SearchOptions& o) -> bool& { return o.exchanges; }},
    {"kingsafety", [](chess::SearchOptions& o) -> bool& { return o.eval.kingSafety; }},
    {"reductions", [](chess::SearchOptions& o) -> bool& { return o.reductions; }},
    {"pruning", [](chess::SearchOptions& o) -> bool& { return o.pruning; }},
    {"counters", [](chess::SearchOptions& o) -> bool& { return o.counterMoves; }},
};

bool ParseSetup(std::string_view setup, chess::SearchOptions& options) {
  const bool all = setup.starts_with("all");
  if (!all && !setup.starts_with("plain")) return false;
  options = all ? chess::SearchOptions{} : chess::SearchOptions::Plain();
  setup.remove_prefix(all ? 3 : 5);
  while (!setup.empty()) {
    const char sign = setup.front();
    if (sign != '-' && sign != '+') return false;
    setup.remove_prefix(1);
    const std::size_t end = std::min(setup.find_first_of("+-"), setup.size());
    const std::string_view name = setup.substr(0, end);
    setup.remove_prefix(end);
    bool found = false;
    for (const OptionName& o : kOptionNames) {
      if (name == o.name) {
        o.flag(options) = sign == '+';
        found = true;
      }
    }
    if (!found) return false;
  }
  return true;
}

// Openings of four to eight plies from the start, in coordinates.
const char* const kOpenings[] = {
    "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6",       "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5",
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6", "e2e4 c7c5 b1c3 b8c6 g2g3 g7g6",
    "e2e4 e7e6 d2d4 d7d5 b1c3 g8f6",       "e2e4 c7c6 d2d4 d7d5 e4e5 c8f5",
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6",       "d2d4 d7d5 c2c4 d5c4 g1f3 g8f6",
    "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6", "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4",
    "c2c4 e7e5 b1c3 g8f6 g2g3 d7d5",       "g1f3 d7d5 g2g3 g8f6 f1g2 c7c6",
    "e2e4 d7d5 e4d5 d8d5 b1c3 d5a5",       "e2e4 g8f6 e4e5 f6d5 d2d4 d7d6",
    "d2d4 f7f5 g2g3 g8f6 f1g2 e7e6",       "e2e4 e7e5 f2f4 e5f4 g1f3 g7g5",
    "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 d5c4", "e2e4 d7d6 d2d4 g8f6 b1c3 g7g6",
    "d2d4 g8f6 c2c4 c7c5 d4d5 e7e6",       "e2e4 e7e5 g1f3 g8f6 f3e5 d7d6 e5f3 f6e4",
    "e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 a7a6", "d2d4 g8f6 g1f3 e7e6 c1g5 h7h6",
    "c2c4 c7c5 g1f3 g8f6 b1c3 b8c6",       "e2e4 e7e5 b1c3 g8f6 f2f4 d7d5",
};
constexpr int kOpeningCount = sizeof kOpenings / sizeof kOpenings[0];

enum class Outcome { kWhiteWins, kDraw, kBlackWins };

struct GameRecord {
  Outcome outcome = Outcome::kDraw;
  std::string reason;
  int plies = 0;
};

// Plays one game; adjudicates a win once both sides agree for four moves each that one side
// is far ahead, and a draw once both have seen an even game for ten plies after move 40.
GameRecord PlayGame(const std::string& opening, MatchPlayer& white, MatchPlayer& black) {
  using namespace chess;
  Position game;
  std::vector<std::uint64_t> keys{game.Key()};
  std::string text(opening);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const Move m = ParseMoveText(game, std::string_view(text).substr(at, end - at));
    if (m == kNoMove) {
      std::fprintf(stderr, "opening move not legal: %s\n", opening.c_str());
      std::exit(2);
    }
    game.MakeMove(m);
    at = end + 1;
  }
  const std::string fen = game.ToFen();
  white.NewGame(fen);
  black.NewGame(fen);
  std::string lastMove;
  int winningRun = 0, winningSide = -1, evenRun = 0;
  GameRecord record;
  for (int ply = 0;; ++ply) {
    const int side = game.SideToMove();
    MoveList legal;
    GenerateLegal(game, legal);
    if (legal.size == 0) {
      record.outcome = !game.InCheck() ? Outcome::kDraw
                       : side == kWhite ? Outcome::kBlackWins
                                        : Outcome::kWhiteWins;
      record.reason = game.InCheck() ? "mate" : "stalemate";
      break;
    }
    if (game.HalfmoveClock() >= 100 || bench::InsufficientMaterial(game) ||
        std::count(keys.begin(), keys.end(), game.Key()) >= 3 || ply >= 400) {
      record.reason = "draw rule";
      break;
    }
    MatchPlayer& mover = side == kWhite ? white : black;
    const std::string text = mover.Move(lastMove);
    const Move m = ParseMoveText(game, text);
    if (m == kNoMove) {
      std::fprintf(stderr, "ILLEGAL MOVE '%s' in %s\n", text.c_str(), game.ToFen().c_str());
      record.outcome = side == kWhite ? Outcome::kBlackWins : Outcome::kWhiteWins;
      record.reason = "illegal move";
      break;
    }
    game.MakeMove(m);
    if (game.HalfmoveClock() == 0) keys.clear();
    keys.push_back(game.Key());
    lastMove = text;
    record.plies = ply + 1;

    const int score = mover.LastScore();
    const int leader = score >= 800 ? side : score <= -800 ? side ^ 1 : -1;
    winningRun = leader >= 0 && leader == winningSide ? winningRun + 1 : leader >= 0 ? 1 : 0;
    winningSide = leader;
    evenRun = std::abs(score) <= 15 ? evenRun + 1 : 0;
    if (winningRun >= 8) {
      record.outcome = leader == kWhite ? Outcome::kWhiteWins : Outcome::kBlackWins;
      record.reason = "adjudicated";
      break;
    }
    if (ply >= 80 && evenRun >= 10) {
      record.reason = "adjudicated draw";
      break;
    }
  }
  return record;
}

struct Tally {
  int wins = 0, draws = 0, losses = 0;
  int Games() const { return wins + draws + losses; }
};

double Elo(double score) { return -400.0 * std::log10(1.0 / score - 1.0); }

void PrintTally(const Tally& t) {
  const int n = t.Games();
  if (n == 0) return;
  const double score = (t.wins + 0.5 * t.draws) / n;
  const double variance = (t.wins * std::pow(1 - score, 2) + t.draws * std::pow(0.5 - score, 2) +
                           t.losses * std::pow(score, 2)) / n;
  const double error = std::sqrt(variance / n);
  const auto clamp = [](double s) { return std::clamp(s, 0.001, 0.999); };
  const double elo = Elo(clamp(score));
  const double margin = (Elo(clamp(score + 1.96 * error)) - Elo(clamp(score - 1.96 * error))) / 2;
  std::printf("%d games: +%d =%d -%d  score %.1f %%  Elo %+.0f +/- %.0f (95 %%)\n", n, t.wins,
              t.draws, t.losses, 100 * score, elo, margin);
  std::fflush(stdout);
}

void RunMatch(const PlayerFactory& engine, const PlayerFactory& opponent, int first, int games,
              int threads) {
  std::atomic<int> next{first};
  std::mutex lock;
  Tally tally;
  TimeTally engineTimes, opponentTimes;
  YieldGaps engineYields;
  const auto worker = [&] {
    std::unique_ptr<MatchPlayer> ours = engine(), theirs = opponent();
    for (int g; (g = next++) < games;) {
      const bool engineWhite = g % 2 == 0;
      const std::string opening = kOpenings[(g / 2) % kOpeningCount];
      const GameRecord r = engineWhite ? PlayGame(opening, *ours, *theirs)
                                       : PlayGame(opening, *theirs, *ours);
      if (theirs->Ended()) {
        // The opponent's program broke down: the game says nothing, and a new one plays on.
        const std::lock_guard<std::mutex> guard(lock);
        std::printf("game %3d  not counted: the opponent's program ended\n", g + 1);
        opponentTimes.Add(std::exchange(theirs->thinking, {}));
        theirs = opponent();
        continue;
      }
      const bool engineWon = r.outcome == (engineWhite ? Outcome::kWhiteWins : Outcome::kBlackWins);
      const std::lock_guard<std::mutex> guard(lock);
      if (r.outcome == Outcome::kDraw) ++tally.draws;
      else if (engineWon) ++tally.wins;
      else ++tally.losses;
      std::printf("game %3d  engine %s  %s after %d plies (%s)  ", g + 1,
                  engineWhite ? "White" : "Black",
                  r.outcome == Outcome::kDraw ? "draw" : engineWon ? "win " : "loss", r.plies,
                  r.reason.c_str());
      PrintTally(tally);
    }
    const std::lock_guard<std::mutex> guard(lock);
    // Each game's times once: the players' tallies start afresh for the next game.
    engineTimes.Add(std::exchange(ours->thinking, {}));
    opponentTimes.Add(std::exchange(theirs->thinking, {}));
    engineYields.Add(std::exchange(ours->yields, {}));
  };
  std::vector<std::thread> pool;
  for (int i = 0; i < threads; ++i) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  for (const auto& [name, t] : {std::pair{"engine", engineTimes}, std::pair{"opponent", opponentTimes}})
    std::printf("%-8s %d moves, %.1f ms a move on average, longest %.1f ms, %d over the time\n",
                name, t.moves, t.moves ? t.total / t.moves : 0.0, t.longest, t.late);
  std::printf("engine   %ld yields, longest gap between two yields within a command %.2f ms of its "
              "thread's processor time, %.2f ms wall\n",
              engineYields.yields, engineYields.cpu, engineYields.wall);
  std::printf("final: ");
  PrintTally(tally);
}

}  // namespace

int main(int argc, char** argv) {
  int games = 2 * kOpeningCount, first = 0, tenths = 1, threads = 2;
  std::string engineSetup = "all", opponentSetup = "plain";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view key = argv[i];
    if (key == "--games") games = std::atoi(argv[i + 1]);
    else if (key == "--from") first = std::max(std::atoi(argv[i + 1]), 0);
    else if (key == "--tenths") tenths = std::atoi(argv[i + 1]);
    else if (key == "--threads") threads = std::clamp(std::atoi(argv[i + 1]), 1, 4);
    else if (key == "--engine") engineSetup = argv[i + 1];
    else if (key == "--opponent") opponentSetup = argv[i + 1];
  }
  signal(SIGPIPE, SIG_IGN);
  const bool gnuchess = opponentSetup == "gnuchess";
  chess::SearchOptions engineOptions, opponentOptions;
  if (!ParseSetup(engineSetup, engineOptions) ||
      (!gnuchess && !ParseSetup(opponentSetup, opponentOptions))) {
    std::fprintf(stderr, "unknown option set\n");
    return 2;
  }
  if (const char* share = std::getenv("OMBLE_SHARE")) engineOptions.predictedShare = std::atoi(share);
  std::printf("engine %s against %s, %d games at %d tenths of a second a move, %d threads\n",
              engineSetup.c_str(), opponentSetup.c_str(), games, tenths, threads);
  const PlayerFactory opponent =
      gnuchess ? PlayerFactory([&] {
        return std::make_unique<UciPlayer>(std::vector<std::string>{"gnuchess", "--uci"}, tenths);
      })
               : PlayerFactory([&] { return std::make_unique<LibraryPlayer>(opponentOptions, tenths); });
  RunMatch([&] { return std::make_unique<LibraryPlayer>(engineOptions, tenths); }, opponent,
           first, games, threads);
  return 0;
}
