// What Varnisk's frame costs on a busy board (every laser fanned out through prisms and
// splitters), against the 100 ms a frame has: a full trace of the beams, and one frame with
// its drawing into the off-screen buffer. With a folder argument it also writes pictures of a
// lit board, an explosion and a mine level there.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "games/levels/varnisk/varnisk_art.h"
#include "tests/games/levels/varnisk_test_levels.h"

namespace {

using namespace varnisk;

// A host that drops captions and sounds, so the measured frames spend no time on them.
struct Quiet : FrameHost {
  void setCaptionStatus(const std::string&) override {}
  void playSound(int) override {}
};

// Seven rows by seven columns hold 49 optics. With 7 to a row and 8 in the list, each row starts
// one entry earlier than the row above, so a column doesn't repeat the same piece from row to row.
// The lasers stand in column 1 and row 1, which the grid leaves free, so no entry overwrites
// another. In the top row the number after the colon is 5, 6, 2 and 3 for columns 3, 9, 15 and 21.
LevelText BusyLevel() {
  Codes codes;
  const char* optics[] = {"SP_1", "PR_3", "AS_2", "SP_3", "PR_5", "AS_8", "SP_7", "PR_1"};
  int k = 0;
  for (int row = 2; row <= 15; row += 2)
    for (int column = 4; column <= 22; column += 3) codes[{row, column}] = optics[k++ % 8];
  for (int row = 1; row <= 16; row += 3) codes[{row, 1}] = "LS_3:1";
  for (int column = 3; column <= 21; column += 6) codes[{1, column}] = "LS_5:" + std::to_string(2 + column % 5);
  return Level(codes);
}

// Serves both the lit and the explosion picture. Shot sets a fuse at row 2, column 20, where the
// BA_* piece stands, so the two places must change together.
LevelText LitLevel() {
  return Level({{{3, 2}, "LS_3:2"}, {{3, 7}, "CO_2"}, {{3, 12}, "MR_3"}, {{8, 12}, "PR_1"}, {{8, 6}, "MR_2"},
                {{12, 4}, "LS_3:1"}, {{12, 9}, "SP_1"}, {{14, 17}, "CO_3"}, {{6, 18}, "FT_5"}, {{6, 14}, "LR_3:4"},
                {{6, 21}, "CO_5"}, {{10, 15}, "WL_3"}, {{11, 15}, "WL_3"}, {{15, 5}, "CB_*"}, {{2, 20}, "BA_*"}},
               {"MR_1", "SP_2", "PR_4", "OW_3", "CC_1", "RF_2", "PO_1:3", "MD_1"});
}

LevelText MineLevel() {
  return Level({{{4, 3}, "LS_3:5"}, {{4, 10}, "CO_5"}, {{9, 9}, "MN_*"}, {{12, 16}, "MN_*"}, {{9, 13}, "BA_*"},
                {{7, 6}, "WL_2"}, {{8, 6}, "WL_2"}, {{13, 8}, "MR_4"}});
}

// Takes the upper of the two middle values for an even count: of 60 samples, index 30. The list
// must not be empty.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Shot(const char* folder, const char* name, const LevelText& level, int frames, bool bang) {
  const std::vector<LevelText> levels = {level};
  shell::RandomSource random(3);
  Quiet host;
  VarniskGame game(levels, random, host);
  VarniskCanvas canvas(LoadPictures());
  game.loadLevel(&canvas);
  game.leftHeld = !bang;
  // The game's time is a plain number advanced by kFrameMs for each frame, so the frames run
  // without waiting.
  std::int64_t now = 1000;
  for (int i = 0; i < frames; ++i) {
    // Two frames run before the fuse is set; of the 8 frames asked for, 6 then follow to show the
    // explosion under way.
    if (bang && i == 2) game.board.cells[2][20].fuse = 1;
    game.runFrame(now += kFrameMs, &canvas);
  }
  canvas.view().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::vector<LevelText> levels = {BusyLevel()};
  shell::RandomSource random(1);
  Quiet host;
  VarniskGame game(levels, random, host);
  VarniskCanvas canvas(LoadPictures());
  game.loadLevel(&canvas);
  game.leftHeld = true;
  // This trace only supplies the fan-out and cut-beam counts printed below and stays outside the
  // timings.
  const TraceResult busy = TraceAllBeams(game.board.cells, VarniskAtlas(), VarniskRules());
  std::vector<double> traces, frames;
  QElapsedTimer timer;
  std::int64_t now = 1000;
  for (int i = 0; i < 60; ++i) {
    timer.start();
    game.board.traceBeams();
    traces.push_back(double(timer.nsecsElapsed()) / 1e6);
    // The timer restarts, so the separate trace above isn't counted in the frame's time.
    timer.start();
    game.runFrame(now += kFrameMs, &canvas);
    frames.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  std::printf("varnisk busy board: deepest fan-out %zu, cut beams %zu\n", busy.deepestFanOut, busy.cutBeams);
  std::printf("full trace: median %.3f ms, worst %.3f ms (budget 10 ms)\n", Median(traces),
              *std::max_element(traces.begin(), traces.end()));
  std::printf("one frame, drawing included: median %.3f ms, worst %.3f ms (budget 10 ms)\n", Median(frames),
              *std::max_element(frames.begin(), frames.end()));
  if (argc > 1) {
    Shot(argv[1], "varnisk_lit.png", LitLevel(), 6, false);
    Shot(argv[1], "varnisk_explosion.png", LitLevel(), 8, true);
    Shot(argv[1], "varnisk_mines.png", MineLevel(), 12, false);
    Shot(argv[1], "varnisk_busy.png", BusyLevel(), 3, false);
  }
  return 0;
}
