// Prints how fast the program maps its window and how much memory it holds, beside a bare Qt
// main window (bench_bare_window): for five titles, each the starting game of a fresh data
// folder, the time from launch to the mapped main window and the resident memory 2 s after
// launch (medians of the runs), with their ratios to the bare window's; then, in one process,
// 20 titles opened and closed in turn with the resident memory after each. Run it through
// bench/startup_memory, which builds it and gives it an X display:
//
//   bench_startup_memory --program <quendara> --bare <bench_bare_window> [--runs N] [--title T]... [--starts-only]
//
// Each --title measures that title in place of the five; --starts-only leaves out the round of 20.
#include "games/all_game_windows.h"
#include "net/card_direct_port.h"
#include "net/yamb_network.h"
#include "shell/main/startup.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitles[] = {"Fifteen", "Mahjong", "Solitaire", "Zuma Twisted", "Omble Chess"};
constexpr auto kSettle = std::chrono::seconds(2);

double MsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// A figure of a process's memory in MB, as /proc tells it: the resident memory (VmRSS), or the
// part of it in file pages, the program's and libraries' code among them (RssFile).
double StatusMb(const std::string& pid, const std::string& key) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
  return 0;
}
double ResidentMb(const std::string& pid) { return StatusMb(pid, "VmRSS:"); }

// A fresh data folder whose starting game is the title (none for the bare window).
std::string MakeHome(const std::string& title) {
  char pattern[] = "/tmp/startup_memory.XXXXXX";
  const std::string home = mkdtemp(pattern);
  if (!title.empty()) {
    std::system(("mkdir -p " + home + "/Documents/Morvathel").c_str());
    std::ofstream store(home + "/Documents/Morvathel/Quendara.nrz");
    store << "\"Quendara\",\"Siga\",1\n\"Quendara\",\"SGame\",\"" << title << "\"\n";
  }
  return home;
}

struct Start {
  double mapMs = 0, residentMb = 0;
  std::string windowTitle;
};

// Watches the display for the first top-level window to map after a launch.
class MapWatch {
 public:
  MapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) {
      std::fprintf(stderr, "no X display (bench/startup_memory starts one)\n");
      std::exit(2);
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~MapWatch() { xcb_disconnect(connection_); }

  void Drain() {
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) std::free(e);
  }

  // The window mapped, or 0 when none mapped before the deadline.
  xcb_window_t WaitForMap(Clock::time_point deadline) {
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
        xcb_window_t mapped = 0;
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
          const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
          if (!map->override_redirect) mapped = map->window;
        }
        std::free(e);
        if (mapped) return mapped;
      }
      poll(&fd, 1, 1);
    }
    return 0;
  }

  std::string Title(xcb_window_t window) {
    const auto cookie = xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    std::string title;
    if (reply) {
      title.assign(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
      std::free(reply);
    }
    return title;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_;
};

Start Launch(MapWatch& watch, const std::string& program, const std::string& title) {
  const std::string home = MakeHome(title);
  watch.Drain();
  const Clock::time_point launched = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home.c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Start start;
  if (const xcb_window_t window = watch.WaitForMap(launched + std::chrono::seconds(20))) {
    start.mapMs = MsBetween(launched, Clock::now());
    std::this_thread::sleep_until(launched + kSettle);
    start.windowTitle = watch.Title(window);
    start.residentMb = ResidentMb(std::to_string(pid));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::system(("rm -rf " + home).c_str());
  return start;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void CompareStarts(const std::string& program, const std::string& bare, int runs, std::vector<std::string> titles) {
  struct Subject {
    std::string name, title;
    std::vector<double> mapMs, residentMb;
    std::string windowTitle;
  };
  std::vector<Subject> subjects{{"bare Qt main window", "", {}, {}, {}}};
  if (titles.empty()) titles.assign(std::begin(kTitles), std::end(kTitles));
  for (const std::string& title : titles) subjects.push_back({title, title, {}, {}, {}});
  MapWatch watch;
  // Round by round, so that the machine's ups and downs fall on every subject alike.
  for (int run = 0; run < runs; ++run)
    for (Subject& s : subjects) {
      const Start start = Launch(watch, s.title.empty() ? bare : program, s.title);
      if (start.mapMs > 0) {
        s.mapMs.push_back(start.mapMs);
        s.residentMb.push_back(start.residentMb);
        s.windowTitle = start.windowTitle;
      }
    }
  std::printf("start-up, medians of %d runs: launch to mapped window, resident memory %lld s after launch\n",
              runs, static_cast<long long>(kSettle.count()));
  const double bareMap = Median(subjects[0].mapMs), bareResident = Median(subjects[0].residentMb);
  for (const Subject& s : subjects) {
    const double map = Median(s.mapMs), resident = Median(s.residentMb);
    std::printf("  %-20s %7.1f ms (%4.2fx)  %6.1f MB (%4.2fx)   window \"%s\"\n", s.name.c_str(), map,
                bareMap > 0 ? map / bareMap : 0.0, resident, bareResident > 0 ? resident / bareResident : 0.0,
                s.windowTitle.c_str());
  }
}

// In this process: the program's own start-up, then 20 titles spread over the table, each
// opened (closing the one before) and left to run for a moment.
int CycleTitles() {
  const std::string home = MakeHome("Fifteen");
  setenv("HOME", home.c_str(), 1);
  int argc = 1;
  char name[] = "bench_startup_memory";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Quendara"));
  games::RegisterAllGameWindows();
  net::InstallCardDirectPorts();
  net::InstallYambNetwork();
  shell::StartupEnv env;
  env.checkLibrary = false;
  shell::Startup started = shell::StartQuendara(std::move(env));
  if (started.outcome != shell::StartupOutcome::kRunning) return 1;
  // A game that asks something as it opens is answered "Cancel", so the round goes on.
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
  });
  answerer.start(50);
  const std::string self = std::to_string(getpid());
  // What the program holds on the heap, apart from what the allocator keeps of freed memory.
  const auto inUseMb = [] {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
  };
  double first = 0;
  // The titles open from the event loop, a second apart, as a player's would.
  constexpr int kCount = 20;
  int step = -1;
  QTimer stepper;
  QObject::connect(&stepper, &QTimer::timeout, [&] {
    const double resident = ResidentMb(self);
    if (step < 0) {
      first = resident;
      std::printf("20 titles opened and closed in turn in one process (resident memory after each, 1 s open;\n"
                  "in brackets the growth since the start, the memory in use on the heap and the file pages)\n");
      std::printf("  %-28s %6.1f MB          (%5.1f MB, %5.1f MB)\n", "start (Fifteen open)", first, inUseMb(),
                  StatusMb(self, "RssFile:"));
    } else {
      const int row = step < kCount ? step * shell::gGameCount / kCount : 0;
      std::printf("  %2d %-25s %6.1f MB (%+5.1f, %5.1f MB, %5.1f MB)\n", step + 1,
                  qPrintable(shell::gTitles[std::size_t(row)]), resident, resident - first, inUseMb(),
                  StatusMb(self, "RssFile:"));
    }
    std::fflush(stdout);
    if (++step > kCount) {
      QCoreApplication::quit();
      return;
    }
    // The last step goes back to the first title, which opened before.
    const int row = step < kCount ? step * shell::gGameCount / kCount : 0;
    started.window->host().OpenGame(shell::PositionOfGame(row));
  });
  stepper.start(1000);
  app.exec();
  std::system(("rm -rf " + home).c_str());
  std::_Exit(0);  // the program's own end is not what is measured
}

}  // namespace

int main(int argc, char** argv) {
  std::string program, bare;
  int runs = 5;
  bool cycle = false, startsOnly = false;
  std::vector<std::string> titles;
  for (int i = 1; i < argc; ++i) {
    const std::string key = argv[i];
    if (key == "--cycle") cycle = true;
    else if (key == "--starts-only") startsOnly = true;
    else if (i + 1 < argc && key == "--program") program = argv[++i];
    else if (i + 1 < argc && key == "--bare") bare = argv[++i];
    else if (i + 1 < argc && key == "--runs") runs = std::max(1, std::atoi(argv[++i]));
    else if (i + 1 < argc && key == "--title") titles.push_back(argv[++i]);
  }
  if (cycle) return CycleTitles();
  if (program.empty() || bare.empty()) {
    std::fprintf(stderr, "usage: bench_startup_memory --program <quendara> --bare <bench_bare_window> [--runs N] [--title T]... [--starts-only]\n");
    return 2;
  }
  CompareStarts(program, bare, runs, titles);
  std::fflush(stdout);
  if (startsOnly) return 0;
  // The round of titles runs in a process of its own, started as fresh as the program.
  const pid_t pid = fork();
  if (pid == 0) {
    execl("/proc/self/exe", argv[0], "--cycle", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
