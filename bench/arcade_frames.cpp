// What one frame of the real-time games costs at their largest case, against the 16 ms a frame
// has: the model's step and the window's drawing of it. One row a game; the later arcade games
// add theirs.
#include "games/arcade/bekkaro/bekkaro_window.h"
#include "games/arcade/cambrosk/cambrosk_window.h"
#include "games/arcade/common/held_keys.h"
#include "games/arcade/common/keyboard_keys.h"
#include "games/arcade/depon/depon_window.h"
#include "games/arcade/drmario/drmario_window.h"
#include "games/arcade/grevin/grevin_window.h"
#include "games/arcade/harvesk/harvesk_window.h"
#include "games/arcade/jorvalt/jorvalt_window.h"
#include "games/arcade/tetris/tetris_window.h"
#include "games/arcade/tozzard/tozzard_window.h"
#include "games/arcade/ulmarsk/ulmarsk_window.h"
#include "games/arcade/zuma/zuma_window.h"
#include "shell/art/picture_surface.h"
#include "shell/window/game_table.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
  double medianMs;
  double meanMs;
  double p99Ms;
};

Figures Summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double m : ms) sum += m;
  return {ms[ms.size() / 2], sum / ms.size(), ms[ms.size() * 99 / 100]};
}

// The median is the frame's cost; the 99th percentile shows what the machine's other work adds.
void Print(const char* what, const Figures& f, int frameMs) {
  std::printf("%-52s median %.3f ms, mean %.3f ms, 99%% %.3f ms of %d ms\n", what, f.medianMs, f.meanMs, f.p99Ms,
              frameMs);
}

// Grevin's window with its frame step and drawing in reach.
struct GrevinBench : grevin::frmGrevin {
  using frmGrevin::redraw;
  using frmGrevin::stepGame;
};

grevin::Board WellFilledFrom(int top) {
  grevin::Board board = grevin::EmptyBoard();
  for (int row = top; row <= grevin::kFloorRow; ++row)
    for (int column = 1; column <= grevin::kLastColumn; ++column)
      board[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          static_cast<std::int16_t>((row + 2 * column) % 5 + 1);
  return board;
}

void BenchGrevin() {
  shell::gCurForm = QStringLiteral("frmGrevin");
  GrevinBench window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  window.redraw();  // the pictures are made on first use
  grevin::GrevinGame& game = window.game();
  game.chooseStartingLevel(grevin::kMaxLevel);
  constexpr int kFrameMs = arcade::RealTimeWindow::kFrameMs;

  // A well full up to row 4, the most a game in play holds, with pieces falling in and landing
  // (matches, helpers and slides come as the draws give them) until the game ends, again and again.
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 5000) {
    game.reset();
    game.setBoard(WellFilledFrom(4));
    game.start();
    while (game.playing()) {
      clock.start();
      window.stepGame(kFrameMs);
      window.redraw();
      window.board()->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print("Grevin, level 10, well full to row 4: step + draw", Summarise(frames), kFrameMs);

  // Every cell of the well and a falling piece drawn.
  game.reset();
  game.start();
  game.setBoard(WellFilledFrom(0));
  frames.clear();
  for (int i = 0; i < 2000; ++i) {
    clock.start();
    window.redraw();
    window.board()->repaint();
    frames.push_back(clock.nsecsElapsed() / 1e6);
  }
  Print("Grevin, all 91 cells and the falling piece: draw", Summarise(frames), kFrameMs);
}

// Ulmarsk on Hard: 70 foods choosing their ways and a trap on every square, with the player
// walking diagonally to and fro; one 16 ms frame of the loop runs two of the game's 8 ms frames.
struct UlmarskBench : ulmarsk::frmUlmarsk {
  using frmUlmarsk::redraw;
  using frmUlmarsk::stepGame;
};

void BenchUlmarsk() {
  shell::gCurForm = QStringLiteral("frmUlmarsk");
  UlmarskBench window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  ulmarsk::UlmarskGame& game = window.game();
  game.chooseSkill(ulmarsk::kHard);
  std::vector<double> frames;
  QElapsedTimer clock;
  int steps = 0;
  while (frames.size() < 5000) {
    game.start();
    for (auto& column : game.trapsForTest()) column.fill(1000);
    while (game.playing() && frames.size() < 5000) {
      // Diagonally across the field and back, keeping the food on the run.
      const bool down = (steps / 28) % 2 == 0;
      game.keyUp(down ? arcade::kKeyW : arcade::kKeyS);
      game.keyUp(down ? arcade::kKeyK : arcade::kKeyL);
      game.keyDown(down ? arcade::kKeyS : arcade::kKeyW);
      game.keyDown(down ? arcade::kKeyL : arcade::kKeyK);
      clock.start();
      window.stepGame(arcade::RealTimeWindow::kFrameMs);
      window.redraw();
      window.display()->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
      if (game.frame() < 2) ++steps;
    }
  }
  Print("Ulmarsk, Hard, 70 foods, a trap on every square", Summarise(frames),
        arcade::RealTimeWindow::kFrameMs);
}

// Bekkaro on Hard: 32 symbols and 64 foods falling, the player stepping to and fro; the
// game ends only when the player is hit, and starts again.
struct BekkaroBench : bekkaro::frmBekkaro {
  using frmBekkaro::redraw;
  using frmBekkaro::stepGame;
};

void BenchBekkaro() {
  shell::gCurForm = QStringLiteral("frmBekkaro");
  BekkaroBench window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  bekkaro::BekkaroGame& game = window.game();
  game.chooseSkill(2);
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 5000) {
    game.reset();
    game.start();
    while (game.playing() && frames.size() < 5000) {
      if (frames.size() % 8 == 0) game.keyDown((frames.size() / 64) % 2 ? arcade::kKeyK : arcade::kKeyL);
      clock.start();
      window.stepGame(arcade::RealTimeWindow::kFrameMs);
      window.redraw();
      window.display()->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print("Bekkaro, Hard, 32 objects of each kind falling", Summarise(frames), arcade::RealTimeWindow::kFrameMs);
}

// Tozzard on Hard: every cell of the grid holds an item, the square falling through them; the
// game starts again with a full grid when the square gets through.
struct TozzardBench : tozzard::frmTozzard {
  using frmTozzard::redraw;
  using frmTozzard::stepGame;
};

void BenchTozzard() {
  shell::gCurForm = QStringLiteral("frmTozzard");
  TozzardBench window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  tozzard::TozzardGame& game = window.game();
  game.chooseSkill(tozzard::kHard);
  const int frameMs = tozzard::kSkills[tozzard::kHard].frameMs;
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 5000) {
    game.reset();
    for (auto& row : game.gridForTest())
      for (std::size_t column = 0; column < row.size(); ++column) row[column] = 1 + static_cast<int>(column % 4);
    game.start();
    while (game.playing() && frames.size() < 5000) {
      clock.start();
      window.stepGame(frameMs);
      window.redraw();
      window.display()->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print("Tozzard, Hard, every cell of the grid full", Summarise(frames), frameMs);
}

// Harvesk with all eight flowers and bumpers swollen by a hit in every frame, the player
// rushing to and fro; a fallen ball is served again.
struct HarveskBench : harvesk::frmHarvesk {
  using frmHarvesk::redraw;
  using frmHarvesk::stepGame;
};

void BenchHarvesk() {
  shell::gCurForm = QStringLiteral("frmHarvesk");
  HarveskBench window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  harvesk::HarveskGame& game = window.game();
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 5000) {
    if (!game.continueOffered()) game.newGame();
    game.start();
    while (game.playing() && frames.size() < 5000) {
      for (harvesk::Obstacle& o : game.obstaclesForTest()) o.flash = harvesk::kFlash;
      game.keyUp((frames.size() / 40) % 2 ? arcade::kKeyL : arcade::kKeyK);
      game.keyDown((frames.size() / 40) % 2 ? arcade::kKeyK : arcade::kKeyL);
      clock.start();
      window.stepGame(harvesk::kFrameMs);
      window.redraw();
      window.display()->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print("Harvesk, all obstacles flashing", Summarise(frames), harvesk::kFrameMs);
}

// The windows of the two falling-shape games with their frame step and drawing in reach.
struct TetrisBench : tetris::frmTetris {
  using frmTetris::redraw;
  using frmTetris::stepGame;
};
struct JorvaltBench : jorvalt::frmJorvalt {
  using frmJorvalt::redraw;
  using frmJorvalt::stepGame;
};

// Opens a window as the shell would, and times frames of it: `lay` sets out a game at its top
// level with the well full up to near the top, then step + draw run until the game ends, again
// and again.
template <class Bench, class Lay>
void BenchWell(const char* form, const char* what, Lay lay) {
  shell::gCurForm = QString::fromLatin1(form);
  Bench window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  window.redraw();
  constexpr int kFrameMs = arcade::RealTimeWindow::kFrameMs;
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 5000) {
    window.game().reset();
    window.game().start();
    lay(window.game());
    while (window.game().playing()) {
      clock.start();
      window.stepGame(kFrameMs);
      window.redraw();
      window.board()->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print(what, Summarise(frames), kFrameMs);
}

// Every row but the top two full save one cell, the gap moving from row to row, so that no
// row goes and every piece locks near the top.
void BenchTetris() {
  BenchWell<TetrisBench>("frmTetris", "Tetris, level 21, well full to row 2: step + draw", [](tetris::TetrisGame& g) {
    g.setRows(200);
    for (int row = 2; row <= tetris::kBottomRow; ++row)
      for (int column = 0; column < tetris::kColumns; ++column)
        if (column != (row * 3) % tetris::kColumns) g.setCell(column, row, true, (row + column) % 9);
  });
}

void BenchJorvalt() {
  BenchWell<JorvaltBench>("frmJorvalt", "Jorvalt, level 11, grid full to row 6: step + draw", [](jorvalt::JorvaltGame& g) {
    g.setRows(200);
    for (int row = 6; row < jorvalt::kTallest; ++row)
      for (int column = 0; column < jorvalt::kColumns; ++column)
        if (column != (row * 4) % jorvalt::kColumns) g.setCell(column, row, (row + column) % 4 + 1);
  });
}

struct DePonBench : depon::frmDePon {
  using frmDePon::redraw;
  using frmDePon::stepGame;
};

// Every cell of the cylinder but its top row holds a tile, in a pattern with no three alike in
// a line, so nothing clears and the frame paints all it can.
void FillCylinder(depon::cDePon& engine) {
  for (int x = 1; x <= engine.GridWidth; ++x)
    for (int y = 0; y < engine.GridHeight; ++y) {
      depon::PdpTile tile;
      tile.Color = 2 + (x + 2 * y) % 4;
      engine.SetTile(x, y, tile);
    }
}

void BenchDePon() {
  shell::gCurForm = QStringLiteral("frmDePon");
  DePonBench window;
  window.show();
  QApplication::processEvents();
  depon::DePonGame& game = window.game();
  constexpr int kFrameMs = arcade::RealTimeWindow::kFrameMs;
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 3000) {
    game.play(depon::Play::ThreeD);
    FillCylinder(game.engine());
    // The cylinder turns all the while, so the glide is in every frame.
    for (int i = 0; i < 400 && game.running(); ++i) {
      if (i % 8 == 0) game.keyDown(arcade::kKeyRight);
      clock.start();
      window.stepGame(kFrameMs);
      window.redraw();
      window.repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print("Panel de Pon, 3D, full cylinder turning: step + draw", Summarise(frames), kFrameMs);
}

struct MarioBench : drmario::frmMario {
  using frmMario::redraw;
  using frmMario::stepGame;
};

// 56 viruses in the lowest seven rows and pill halves in every other cell but the two a pill
// enters by, of colours that make no line: each game tick steps the whole bottle.
void LayFullBottle(drmario::DrMarioGame& g) {
  g.setSpeed(2);
  g.start();
  drmario::DrMarioCLS& e = g.engine();
  e.RandomizeBoard(63, drmario::kLevelRows);
  for (int y = drmario::kLevelRows + 1; y < drmario::kRows; ++y)
    for (int x = 1; x <= drmario::kColumns; ++x) {
      e.at(x, y) = drmario::PillCell{};
      e.at(x, y).Color = 1 + (x + 2 * y) % 3;
    }
  e.recount();
}

void BenchDrMario() {
  shell::gCurForm = QStringLiteral("frmMario");
  MarioBench window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  window.redraw();
  auto* bottle = window.findChild<shell::PictureSurface*>(QStringLiteral("picmain"));
  const int tickMs = drmario::kSpeedIntervalsMs[2];
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 5000) {
    window.game().reset();
    LayFullBottle(window.game());
    for (int i = 0; i < 40 && window.game().playing(); ++i) {
      clock.start();
      window.stepGame(tickMs);
      window.redraw();
      bottle->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print("Dr. Mario, 56 viruses and a full bottle: tick + draw", Summarise(frames), tickMs);
}

// Zuma Twisted on its longest track, all 30 balls on it and a removal of the whole chain
// running: one ball goes every 50 ms while the window draws the chain, the gun and the shot.
void BenchZuma() {
  shell::gCurForm = QStringLiteral("frmZuma");
  zuma::frmZuma window;
  window.formLoad();
  window.show();
  QApplication::processEvents();
  zuma::ZumaGame& game = window.game();
  game.chooseTrack(1);
  game.chooseSkill(1);
  auto* board = window.findChild<shell::PictureSurface*>(QStringLiteral("picBoard"));
  constexpr int kFrameMs = arcade::RealTimeWindow::kFrameMs;
  std::vector<double> frames;
  QElapsedTimer clock;
  while (frames.size() < 5000) {
    game.start();
    game.step(12000);  // every ball on the track
    for (int i = 0; i < zuma::kBalls; ++i) game.ball(i).colour = 0;
    game.ball(0).left = 230;
    game.ball(0).top = 100;
    game.setShotColour(0);
    game.aim(200, 0);
    game.shoot();
    while (game.phase() == zuma::ZumaGame::Phase::Removing) {
      clock.start();
      game.step(kFrameMs);
      window.redraw();
      board->repaint();
      frames.push_back(clock.nsecsElapsed() / 1e6);
    }
  }
  Print("Zuma Twisted, 30 balls on Squares, a removal: step + draw", Summarise(frames), kFrameMs);
}

// Cambrosk with 25 columns waiting: a tick that scrolls the full table, then a turn's first
// frame stepped, the window's pictures drawn and its two frames painted with the grid shown
// part-turned, against the 30 ms a turn frame has. The loop is never let in, so the bench
// alone steps the game.
struct CambroskBench : cambrosk::frmCambrosk {
  using frmCambrosk::redraw;
};

void BenchCambrosk() {
  shell::gCurForm = QStringLiteral("frmCambrosk");
  CambroskBench window;
  window.formLoad();
  window.show();
  cambrosk::CambroskGame& game = window.game();
  const cambrosk::Column mixed{2, 1, 3, 4};
  const cambrosk::Grid grid{{{2, 3, 4, 5}, {6, 1, 2, 3}, {4, 5, 6, 1}, {2, 3, 4, 5}}};
  std::vector<double> frames;
  QElapsedTimer clock;
  for (int i = 0; i < 2000; ++i) {
    game.reset(cambrosk::kHard);
    game.setTable(std::vector<cambrosk::Column>(cambrosk::kMostWaiting, mixed), 12);
    game.setGrid(grid);
    game.askScrollRight();
    clock.start();
    game.step(cambrosk::kTickMs);
    game.turn(cambrosk::Turn::Clockwise);
    game.step(cambrosk::kTurnFrameMs);
    window.redraw();
    for (const char* frame : {"pic_TableFrame", "pic_DropFrame"})
      window.findChild<QWidget*>(QString::fromLatin1(frame))->repaint();
    frames.push_back(clock.nsecsElapsed() / 1e6);
  }
  Print("Cambrosk, 25 columns: a tick + a turning frame drawn", Summarise(frames), cambrosk::kTurnFrameMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  BenchGrevin();
  BenchUlmarsk();
  BenchBekkaro();
  BenchTozzard();
  BenchHarvesk();
  BenchTetris();
  BenchJorvalt();
  BenchDePon();
  BenchDrMario();
  BenchZuma();
  BenchCambrosk();
  return 0;
}
