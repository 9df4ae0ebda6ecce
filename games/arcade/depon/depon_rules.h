#pragma once
// Panel de Pon: a field of coloured tiles rises from below; a two-cell cursor swaps horizontally
// neighbouring cells, and three or more tiles of one colour in a row or a column die one after
// another and vanish, letting what stands above fall. A match made while a column group is
// still moving raises its chain counter; a chain of two or more pays when the group comes to
// rest. Garbage blocks drop from the top and turn into tiles when a match touches them. In 3D
// the field is a cylinder of twice the columns whose last column neighbours the first.
//
// The engine knows no clock: its window calls DecrementOffsets for each animation tick and
// IncreaseOffset for each rising tick, and passes keys, mouse moves and clicks. What happens is
// queued as events in the order it happened, which the window drains with TakeEvents.
//
// Columns run 1..GridWidth from the left, rows 0..GridHeight upwards; row 0 is the incoming row
// below the field. Cells outside read as nothing.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace depon {

struct PdpTile {
  int Color = 0;  // 0 empty, 1 dying, 2..5 a colour, -1 or -2 the anchor of a garbage block
  int OffsetX = 0;  // slide still to run, pixels, towards 0
  int OffsetY = 0;  // drop still to run (or the swing of a slide), pixels
  bool Drawn = false;
  int Countdown = 0;      // > 0 ticks until a dying tile vanishes; < 0 ticks a tile hangs
  int WidthOrColor = 0;   // dying tile: its colour; anchor: the block's width
  int HeightOrBlink = 0;  // dying tile: blink counter; anchor: the block's height
  friend bool operator==(const PdpTile&, const PdpTile&) = default;
};

struct ComboCol {
  int Chain = 0;
  bool Active = false;
};

enum class EventKind {
  PDPGameOver,
  PDPGameWon,
  newRow,              // text: the new incoming row's colours, "2,5,3,..."
  GridCleared,
  ActionPerformed,     // args: index
  MapLoaded,
  OffsetIncreased,
  OffsetsDecremented,
  RaiseLevel,
  KillTiles,           // args: tiles
  TopChanged,          // args: height
  TopRaised,
  ComboMade,           // args: chain
  ChainInProgress,     // args: chain
  ScoreChanged,        // args: score
  GarbageCreated,      // args: x, y, width, height
  GarbageSubstituted,  // args: x, y, color
  MovesChainged,       // args: moves
  LinesChainged,       // args: lines
  Sound,               // args: the pack sound, played without waiting
};

struct Event {
  EventKind kind;
  std::vector<int> args;
  std::string text;
  friend bool operator==(const Event&, const Event&) = default;
};

// "KillTiles 3", "newRow 2,5,3,4,2,5": for logs and golden lists.
std::string Describe(const Event& event);

// A uniform number in [0, 1).
using Rnd = std::function<double()>;

int ComboScore(int tiles);
int ChainScore(int hits);

inline constexpr int kMostDraws = 1000;   // tries for one random cell before giving up
inline constexpr int kMostLayouts = 10;   // starting fields laid before keeping what stands

class cDePon {
 public:
  enum Modes { kMarathon = 0, kLineClear = 3, kTimeClear = 4 };

  explicit cDePon(Rnd rnd = {});

  // The pictures are the window's; the engine needs only the sprite sheet's size.
  void InitPanelDePon(int sourceWidth, int sourceHeight, int width, int height, int Size, int tiles,
                      int Remains, int MaxMoves, int GameSpeed, int GarbageColors);
  void Init3DMode();
  void reset();
  void ResetCombos();
  void KeyDown(int KeyCode);
  void Action(int index);
  int CountTiles() const;
  int GetLine() const;
  static bool isEven(int number) { return number % 2 == 0; }
  void MouseMove(double x, double y);
  void MoveCursor(int x, int y);
  void InitGrid(bool doReset);
  void ClearGrid();
  void IncreaseOffset(int pixels);
  bool DecrementOffsets(int pixels);
  void ShiftUp();
  void CheckLineWon();
  static int Getlevel(int level);
  void SwitchTiles(int x, int y);
  void DropTile(int x, int y);
  int Bottom(int x, int y) const;
  int RandomTile();
  void DropColumn(int x, int y);
  int CheckTile(int x, int y);
  static bool doScore(int tiles) { return tiles > 2; }
  int top() const;
  bool IsAScore(int x, int y, int color) const;
  void CreateGarbage(int x, int y, int width, int height, int color);
  bool IsGarbage(int x, int y, int action);
  void DestroyGarbage(int x, int y);
  bool CanDropGarbage(int x, int y) const;
  int StartCombo(int x) const;
  int EndCombo(int x) const;
  bool AddCombo(int x, int Operation);
  void CreateRandomGarbage(int width, int height);
  int GetCol(int RelativeToCursor) const;

  std::vector<Event> TakeEvents();
  const std::vector<Event>& PendingEvents() const { return events_; }

  // The cell, or an empty record outside the field.
  PdpTile Tile(int x, int y) const;
  ComboCol Combo(int x) const;
  int Wave3D(int pixelColumn) const;  // 0 outside the picture
  bool Is3D() const { return is3D_; }
  int TurnShift() const { return turnShift_; }
  int BoardWidth() const { return boardWidth_; }
  // Placing: the most draws one starting tile took, and the fields laid, in the last InitGrid.
  int MostPlacementDraws() const { return mostPlacementDraws_; }
  int LayoutsLaid() const { return layoutsLaid_; }
  // Tests and the window's own set-ups put cells directly.
  void SetTile(int x, int y, const PdpTile& tile);

  int GridWidth = 0, GridHeight = 0;
  int TileSize = 32;
  int Colors = 6;
  int Ghost = 8;
  bool Clean = false;
  int TileCount = 25;
  int Offset = 0;
  int CursorX = 1, CursorY = 1;
  int BoardHeight = 0;
  bool gameover = true;
  bool GameWon = false;
  int score = 0;
  int Lines = 0;
  int Moves = 0;
  int Currtime = 0;
  int Speed = 1;
  int Stopper = 0;
  int Mode = kMarathon;
  bool IncreaseSpeed = false;
  int Level = 0;
  bool doBG = true;
  int PixelSpeed = 2;
  int doGarbage = 0;
  int GColors = 2;
  bool locked = false;
  // What the engine shows in its window: the level label and the rising timer's interval.
  std::string LevelLabel = "0";
  int TimerBigInterval = 500;

 private:
  struct Setup {
    int sourceWidth, sourceHeight, width, height, size, tiles, remains, maxMoves, gameSpeed, garbageColors;
  };
  struct Place {
    int x, y;
    friend bool operator==(const Place&, const Place&) = default;
  };
  struct Run {
    int from, to;
    int length() const { return to - from + 1; }
  };

  bool inField(int x, int y) const { return x >= 1 && x <= GridWidth && y >= 0 && y <= GridHeight; }
  PdpTile* cell(int x, int y);
  const PdpTile* cell(int x, int y) const;
  ComboCol* combo(int x);
  const ComboCol* combo(int x) const;
  int rightOf(int x) const;  // the next column, 0 past the flat field's edge
  std::optional<Place> blockCovering(int x, int y) const;  // the anchor of the block over (x, y)
  bool matchable(int x, int y, int color, bool hangingToo = false) const;
  Run rowRun(int x, int y, int color, bool hangingToo = false) const;
  Run columnRun(int x, int y, int color) const;
  int markRow(int x, int y, int color);
  void mark(int x, int y, int delay);
  void newIncomingCell(int x, int y);
  bool layField();
  bool placeRandomTile();
  void clearCells();
  void slide(int x, int y, PdpTile& tile, int pixels);
  void settleAtRoundClear();
  int tickCell(int x, int y, int pixels, bool& vanished);
  void moveCursorTo(int x, int y);
  void seed3D();
  void queue(EventKind kind, std::vector<int> args = {}, std::string text = {});
  double rnd() { return rnd_(); }

  Rnd rnd_;
  std::optional<Setup> setup_;
  std::vector<PdpTile> grid_;  // column-major, columns 1..GridWidth, rows 0..GridHeight
  std::vector<ComboCol> combos_;
  std::vector<int> wave3D_;
  int boardWidth_ = 0;
  bool is3D_ = false;
  int turnShift_ = 0;
  std::optional<double> mouseAnchor_;
  int mostPlacementDraws_ = 0;
  int layoutsLaid_ = 0;
  std::vector<Event> events_;
};

}  // namespace depon
