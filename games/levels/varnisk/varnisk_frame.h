#pragma once
// Varnisk's game in time: one frame every 100 ms judges the coins, black coins and barrels from
// the beam map, animates the cells, lets barrels explode, moves the mines, declares the level
// solved or failed and draws the board. The frame is a pure step of this model with the clock
// handed in, so a test steps it frame by frame with a fake clock; drawing goes through a
// canvas the window implements on its off-screen buffer.
#include <cstdint>
#include <span>
#include <string>

#include "games/levels/varnisk/varnisk_board.h"

namespace varnisk {

inline constexpr int kBufferWidth = 800, kBufferHeight = 600;
// The buffer lies at (-11, -10) of a 779 x 558 client area.
inline constexpr int kViewLeft = 11, kViewTop = 10;
inline constexpr int kClientWidth = kBufferWidth - 21, kClientHeight = kBufferHeight - 42;
inline constexpr int kFrameMs = 100;
inline constexpr int kMineStripWidth = 4 * kCellPixels;

// The grey every beam colour is masked with: 127 to 255 in each byte.
inline constexpr Colour kPulseLow = 0x7F7F7F, kPulseHigh = 0xFFFFFF, kPulseStep = 0x101010;
inline constexpr Colour kCursorColour = 0x00FFFF;  // yellow

// The cell a buffer pixel lies in, also left of or above the grid.
inline int CellIndex(int pixel) { return pixel >= 0 ? pixel / kCellPixels : -((-pixel + kCellPixels - 1) / kCellPixels); }

// Mouse buttons as the handlers number them.
inline constexpr int kLeftButton = 1, kRightButton = 2;

// An animation with frame time ms advances at most once every ms + 6 milliseconds.
inline bool TimePassed(std::int64_t last, std::int64_t ms, std::int64_t now) { return now - last >= ms + 6; }

// How far an animation is after frame f of n: 100 * f / n to the nearest whole number, an
// exact half to the even one.
std::uint8_t AnimationProgress(int f, int frames);

struct Line {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const Line&, const Line&) = default;
};
// The line a beam draws on one side of a cell: across the cell, or from the centre to that
// side for a beam that starts or ends there.
Line BeamSegment(int column, int row, int side, bool half);

// Where the frame's drawing goes: an 800 x 600 buffer, the sheet and mine pictures already
// masked (black is transparent).
class FrameCanvas {
 public:
  virtual ~FrameCanvas() = default;
  virtual void clear() = 0;                                       // all black
  virtual void copyCell(int sheetX, int sheetY, int x, int y) = 0;  // 32 x 32, opaque
  virtual void drawSprite(int sheetX, int sheetY, int x, int y) = 0;  // 32 x 32, black see-through
  virtual void drawMine(int frame, int x, int y) = 0;               // black see-through
  virtual void drawLine(const Line& line, Colour colour, int width) = 0;
  virtual void present() = 0;  // the finished buffer to the window
};

// What the frame tells the window.
class FrameHost {
 public:
  virtual ~FrameHost() = default;
  virtual void setCaptionStatus(const std::string& text) = 0;
  virtual void playSound(int number) = 0;  // never waits
};

class VarniskGame {
 public:
  VarniskGame(std::span<const LevelText> levels, shell::RandomSource& random, FrameHost& host,
              const SpriteAtlas& atlas = VarniskAtlas(), const RuleBook& rules = VarniskRules());

  // Starts level `levelNumber`: the board, every per-level flag, the pulse, the cursor.
  void loadLevel(FrameCanvas* canvas);
  // One frame at `now` on the game clock; draws on the canvas when there is one.
  void runFrame(std::int64_t now, FrameCanvas* canvas);

  // A level command: the next frame builds that level (1 to the level count).
  void requestLevel(int number);

  // The level commands: each only asks, and the next frame starts the level. A "next" asked
  // while an earlier one waits does nothing, so two before a frame advance one level.
  void nextLevel();
  void randomLevel();
  void retryLevel() { reloadRequested = true; }

  // The piece in the air drops at buffer pixel (x, y): into an empty cell, else back where
  // it came from.
  void dropDragged(int x, int y);

  // The mouse, in buffer pixels: the left button lifts a tray piece once the mouse leaves its
  // cell and drops it where it is let go; a press and release of either button over a piece
  // that turns turns it, the left button one way and the right the other. Ignored while the
  // level is frozen or waiting for its mines.
  void mouseDown(int button, int x, int y);
  void mouseMove(int x, int y);
  void mouseUp(int button, int x, int y);

  VarniskBoard board;
  int levelNumber = 1;
  int coinCount = -1;
  int cursorColumn = 1, cursorRow = 1;
  std::string draggedCode;  // the piece in the air, "" when none
  int mouseX = 0, mouseY = 0;
  bool leftHeld = false;
  bool pressOutside = false;  // the last press missed the board and tray
  bool dragStarted = false;   // a piece was lifted during the current press

  bool frameBusy = false;
  std::int64_t frameStart = 0;
  int litCoins = 0, litBlackCoins = 0;
  bool failPending = false, failShown = false;
  bool frozen = false, solved = false, waitingForMines = false;
  int countdown = -1;
  std::int64_t countdownTime = 0;
  bool reloadRequested = false, nextPending = false, closing = false;

  Colour pulseLevel = kPulseLow;
  int pulseStep = 1;
  std::int64_t pulseTime = 0;

 private:
  VarniskCell& cell(int column, int row) { return board.cells[std::size_t(row)][std::size_t(column)]; }
  void setStatus(const std::string& tail);
  void cellPass(FrameCanvas* canvas);
  // The cell's animate flag as its head and the beams at its sides decide.
  bool judgeCell(int column, int row, const PieceCode& code);
  void explode(int column, int row);
  void triggerChain(int column, int row);
  void solvedTest();
  void moveMines(FrameCanvas* canvas);
  bool probe(int column, int row);  // true when the mine turns
  void stepPulse();
  void drawBeams(FrameCanvas* canvas);
  void stepCountdown();
  void drawCursor(FrameCanvas* canvas);
  void carryOutCommands(FrameCanvas* canvas);
  void turn(VarniskCell& piece, int button);

  std::span<const LevelText> levels_;
  shell::RandomSource& random_;
  FrameHost& host_;
  const SpriteAtlas& atlas_;
  const RuleBook& rules_;
};

}  // namespace varnisk
