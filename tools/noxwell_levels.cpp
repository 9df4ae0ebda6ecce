// Makes Noxwell's levels 2 to 60 and a shortest solution for each of the 60 levels:
//   noxwell_levels <folder>   writes <folder>/levels.inc and <folder>/solutions.inc
// Each level is drawn from a seed of its own: a room of one to three overlapping rectangles
// walled round, pillars inside, homes in its walls or inside, and the balls. Of many drawn
// rooms that the search solves, the first whose shortest solution is as long as the level's
// aim is kept (else the nearest), so the levels grow harder: more balls, longer solutions. Two
// levels have no walls: homes alone enclose them.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "games/ballpath/noxwell/noxwell_rules.h"
#include "games/ballpath/noxwell/noxwell_search.h"

namespace {

using namespace noxwell;

// Balls of levels 2 to 60: with level 1's two, 239 in all.
constexpr std::array<int, 59> kBalls = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3,
                                        3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 5,
                                        5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8};
constexpr int kWallless[] = {21, 44};  // the levels enclosed by homes alone
constexpr int kTries = 150;
// The length of the shortest solution aimed at: 4 moves at level 2, about 22 at level 60.
std::size_t Aim(int level) { return static_cast<std::size_t>(4 + (level - 2) * 18 / 58); }
constexpr std::size_t kPositionCap = 60000;
constexpr int kThreads = 3;  // levels made side by side, each from its own seed
constexpr char kPictureCodes[] = ".123456ABCDEF#";  // code 0 to 13

using Rng = std::mt19937;

int Draw(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

std::size_t At(int row, int column) { return static_cast<std::size_t>(IndexOf(row, column)); }

Codes DrawLevel(Rng& rng, int balls, bool wallless) {
  std::array<bool, kCellCount> room{};
  const int rectangles = Draw(rng, 1, 3);
  for (int k = 0; k < rectangles; ++k) {
    // More balls in smaller rooms, so that the search stays within its cap.
    const int most = 11 - balls / 3;
    const int height = Draw(rng, 3, most), width = Draw(rng, 3, most);
    const int top = Draw(rng, 2, 12 - height + 1), left = Draw(rng, 2, 12 - width + 1);
    for (int r = top; r < top + height; ++r)
      for (int c = left; c < left + width; ++c) room[At(r, c)] = true;
  }
  Codes level{};
  const int wallCode = wallless ? -1 : kWall;
  std::vector<int> rim, inside;  // cells of the enclosure next to the room, cells of the room
  for (int r = 1; r <= 13; ++r)
    for (int c = 1; c <= 13; ++c) {
      if (room[At(r, c)]) {
        inside.push_back(IndexOf(r, c));
        continue;
      }
      bool near = false, beside = false;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          if (!room[At(r + dr, c + dc)]) continue;
          near = true;
          beside = beside || dr == 0 || dc == 0;
        }
      if (!near) continue;
      level[At(r, c)] = static_cast<std::int16_t>(wallCode);
      if (beside) rim.push_back(IndexOf(r, c));
    }
  std::shuffle(inside.begin(), inside.end(), rng);
  std::shuffle(rim.begin(), rim.end(), rng);
  const auto take = [](std::vector<int>& from) {
    const int cell = from.back();
    from.pop_back();
    return cell;
  };
  if (inside.size() < static_cast<std::size_t>(balls) + 6 || rim.size() < 8) return {};

  const int colours = Draw(rng, 1, std::min(balls, 4));
  std::vector<int> palette = {1, 2, 3, 4, 5, 6};
  std::shuffle(palette.begin(), palette.end(), rng);
  for (int b = 0; b < balls; ++b) {
    const int colour = palette[static_cast<std::size_t>(b < colours ? b : Draw(rng, 0, colours - 1))];
    level[static_cast<std::size_t>(take(inside))] = static_cast<std::int16_t>(colour);
  }
  // Homes: one or two for each colour with balls, some of other colours as mere obstacles.
  const auto home = [&](int colour) {
    const bool within = Draw(rng, 0, 3) == 0 && inside.size() > 4;
    std::vector<int>& from = within ? inside : rim;
    if (from.empty()) return;
    level[static_cast<std::size_t>(take(from))] = static_cast<std::int16_t>(HomeOf(colour));
  };
  for (int k = 0; k < colours; ++k) {
    home(palette[static_cast<std::size_t>(k)]);
    if (Draw(rng, 0, 2) == 0) home(palette[static_cast<std::size_t>(k)]);
  }
  for (int k = colours < 6 ? Draw(rng, 0, 2) : 0; k > 0; --k) home(palette[static_cast<std::size_t>(Draw(rng, colours, 5))]);
  // Pillars inside the room.
  const int pillars = Draw(rng, 0, static_cast<int>(inside.size()) / (balls > 4 ? 4 : 6));
  for (int k = 0; k < pillars && !inside.empty(); ++k)
    level[static_cast<std::size_t>(take(inside))] =
        static_cast<std::int16_t>(wallless ? HomeOf(palette[static_cast<std::size_t>(Draw(rng, 0, 5))]) : kWall);
  // Without walls, every cell of the enclosure is a home of any colour.
  for (std::int16_t& code : level)
    if (code < 0) code = static_cast<std::int16_t>(HomeOf(palette[static_cast<std::size_t>(Draw(rng, 0, 5))]));
  return level;
}

std::string Picture(const Codes& level) {
  std::string text;
  for (int r = 1; r <= 13; ++r) {
    text += "//   ";
    for (int c = 1; c <= 13; ++c) text += kPictureCodes[level[At(r, c)]];
    text += "\n";
  }
  return text;
}

std::string CodesText(const Codes& level) {
  std::string text = "    Codes{{";
  for (int i = 0; i < kCellCount; ++i) {
    text += std::to_string(level[static_cast<std::size_t>(i)]) + (i + 1 < kCellCount ? "," : "");
    if (i % 16 == 15 && i + 1 < kCellCount) text += "\n           ";
  }
  return text + "}},\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: noxwell_levels <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  // Written only once every level is made, so that a failed run leaves the files as they were.
  std::ostringstream levels, solutions;
  levels << "// Noxwell's levels 2 to 60, made by tools/noxwell_levels: each level's 13 x 13 cells on view\n"
            "// (. empty, 1-6 balls, A-F their homes, # wall), then its 256 codes.\n";
  solutions << "// A shortest solution of each Noxwell level, made by tools/noxwell_levels: each move a ball's\n"
               "// row and column and its way (U up, R right, D down, L left).\n";
  std::vector<Codes> made(kLevelCount);
  made[0] = LevelTable()[0];
  std::vector<std::string> reports(kLevelCount);
  std::atomic<int> nextLevel = 2;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    for (int n = nextLevel++; n <= kLevelCount; n = nextLevel++) {
      Rng rng(static_cast<unsigned>(7919 * n));
      const int balls = kBalls[static_cast<std::size_t>(n - 2)];
      const bool wallless = std::find(std::begin(kWallless), std::end(kWallless), n) != std::end(kWallless);
      const std::size_t aim = Aim(n);
      const auto miss = [aim](std::size_t length) {
        return length + 1 < aim ? 2 * (aim - length - 1) : length <= aim + 2 ? 0 : length - aim - 2;
      };
      Codes best{};
      std::size_t bestLength = 0;
      // Until a room is solved, the tries go on for a while longer.
      for (int attempt = 0; bestLength == 0 ? attempt < 8 * kTries : attempt < kTries && miss(bestLength) > 0; ++attempt) {
        const Codes level = DrawLevel(rng, balls, wallless);
        if (!CheckLevel(level).empty()) continue;
        const std::size_t length = Solve(level, kPositionCap).moves.size();
        // A move for each ball alone is too plain a level.
        if (length <= static_cast<std::size_t>(balls)) continue;
        if (bestLength == 0 || miss(length) < miss(bestLength)) best = level, bestLength = length;
      }
      if (bestLength == 0) failed = true;
      reports[static_cast<std::size_t>(n - 1)] = "level " + std::to_string(n) + ": " + std::to_string(balls) +
                                                 " balls, " + std::to_string(bestLength) + " moves";
      std::fprintf(stderr, "%s\n", reports[static_cast<std::size_t>(n - 1)].c_str());
      made[static_cast<std::size_t>(n - 1)] = best;
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  for (int n = 2; n <= kLevelCount; ++n) {
    const Codes& level = made[static_cast<std::size_t>(n - 1)];
    std::printf("%s\n", reports[static_cast<std::size_t>(n - 1)].c_str());
    levels << "// Level " << n << "\n" << Picture(level) << CodesText(level);
  }
  if (failed) {
    std::fprintf(stderr, "a level found no solvable room\n");
    return 1;
  }
  for (std::size_t k = 0; k < made.size(); ++k)
    solutions << "    \"" << MovesText(Solve(made[k], kPositionCap).moves) << "\",  // level " << k + 1 << "\n";
  std::ofstream(folder + "/levels.inc") << levels.str();
  std::ofstream(folder + "/solutions.inc") << solutions.str();
  return 0;
}
