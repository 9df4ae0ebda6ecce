#pragma once
// The Dr. Mario bottle: 8 columns by 16 rows of cells, columns 1..8 from the left and rows 1..16
// counted upwards from the bottom, holding viruses of three colours and the halves of landed
// pills. A two-coloured pill enters at the top, falls a row every TileWidth ticks and can be moved
// and turned; four or more cells of one colour in a row or a column die, loose halves fall, and
// the bottle is won when the last virus dies, lost when a new pill has no room.
//
// The engine draws nothing: its window paints the cells it reports. What it would announce
// (won, lost, lines, the virus count, a new pill, viruses killed, a sound) it queues as events,
// in order, for its driver to take after each call.
#include <functional>
#include <vector>

namespace drmario {

inline constexpr int kColumns = 8;
inline constexpr int kRows = 16;
inline constexpr int kTile = 16;
inline constexpr int kColours = 3;
inline constexpr int kKillDelay = 8;

// Shapes of the sprite sheet, one column each.
enum Shape { kVirusA = 0, kVirusB = 1, kDying = 2, kSingleHalf = 3, kPartnerRight = 4, kPartnerLeft = 5,
             kPartnerAbove = 6, kPartnerBelow = 7 };
// Where a half's partner lies; added to kSingleHalf it gives the half's shape.
enum LinkDir { kNoLink = 0, kRight = 1, kLeft = 2, kAbove = 3, kBelow = 4 };
enum PillState { kHorizontal = 1, kVertical = 3 };

struct PillCell {
  int Color = 0;       // 0 empty, 1..3 a colour
  int FallOffset = 0;  // pixels of a one-row fall still to run
  bool Drawn = false;
  int KillTimer = 0;   // ticks until the cell of a line vanishes; 0 = not dying
  bool IsVirus = false;
  bool Linked = false;
  int LinkDir = kNoLink;
  int PartnerX = 0, PartnerY = 0;
};

struct PillRec {
  int Color1 = 0, Color2 = 0;
  int X = 0, Y = 0;
  int Offset = 0;  // pixels left before the pill drops a row
  int State = kHorizontal;
};

struct Event {
  enum Kind { WonGame, LostGame, TilesCleared, VirusChanged, PulledTile, VirusKilled, Sound };
  Kind kind;
  int value = 0;
  friend bool operator==(const Event&, const Event&) = default;
};

// The next value in [0, 1).
using Rnd = std::function<double()>;

class DrMarioCLS {
 public:
  // Draws at most this many (x, y, colour) triples for one virus; a layout that runs out starts
  // again from an empty bottle, at most kLayoutTries times in all.
  static constexpr int kPlacementDraws = 10000;
  static constexpr int kLayoutTries = 10;

  explicit DrMarioCLS(Rnd rnd);

  void InitDrMario(int tileWidth, int columns, int rows, int colourCount, int killDelay);
  // Left (37), Right (39), Down (40), Up (38); other keys nothing.
  void KeyDown(int keyCode);
  int TileCount() const { return virusesLeft_; }
  // 1 left, 2 right, 0 drop a row at once, 3 turn.
  void DoAction(int index);
  void PullTile();
  int ViralCount(int color) const;
  void SwitchViral() { animFrame_ = 1 - animFrame_; }
  // A new bottle with count viruses (at most the cells there are) in rows 1..rows (0: all).
  void RandomizeBoard(int count, int rows);
  void ClearBoard();
  int RandomTile();
  void CreateTile(int x, int y, int color);
  // The bottle tick: True when anything fell or was dying.
  bool DecrementOffsets(int pixels);
  // The pill tick.
  void DecrementCurrentTile(int pixels);
  static long long score(int speed, int number);

  std::vector<Event> takeEvents();

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int tileWidth() const { return tileWidth_; }
  // The cell (x, y); outside the bottle an empty one.
  const PillCell& cell(int x, int y) const;
  const PillRec& current() const { return current_; }
  const PillRec& nextPill() const { return next_; }
  bool pillFalling() const { return current_.Color1 != 0; }
  int animFrame() const { return animFrame_; }
  bool stopped() const { return stopped_; }
  bool moving() const { return moving_; }
  // The most draws one virus of the latest layout took, and how often it was laid anew.
  int layoutMostDraws() const { return mostDraws_; }
  int layoutRestarts() const { return restarts_; }

  // Tests lay out the bottle and the pill.
  PillCell& at(int x, int y);
  void setCurrent(const PillRec& pill) { current_ = pill; }
  void setStopped(bool stopped) { stopped_ = stopped; }
  void setVirusesAtPull(int count) { virusesAtPull_ = count; }
  // Recounts the viruses from the cells.
  void recount();

 private:
  bool inside(int x, int y) const { return x >= 1 && x <= columns_ && y >= 1 && y <= rows_; }
  // Outside the bottle counts as empty.
  bool empty(int x, int y) const { return cell(x, y).Color == 0; }
  void raise(Event::Kind kind, int value = 0) { events_.push_back({kind, value}); }
  void newNextPill();
  void emptyCells();
  bool placeVirus(int rows);
  int runThrough(int x, int y, int dx, int dy, int color) const;
  bool landPill();
  bool checkLines(int x, int y);
  void mark(int x, int y);
  void settleColumn(int x, int fromRow);
  bool tryFall(int x, int y);
  void moveDown(int x, int y);

  Rnd rnd_;
  std::vector<PillCell> board_;
  std::vector<int> virusByColor_;
  int virusesLeft_ = 0;
  int virusesAtPull_ = 0;
  int columns_ = kColumns;
  int rows_ = kRows;
  int tileWidth_ = kTile;
  int colourCount_ = kColours;
  int killDelay_ = kKillDelay;
  int animFrame_ = 0;
  bool moving_ = false;
  bool stopped_ = false;
  PillRec current_;
  PillRec next_;
  std::vector<Event> events_;
  int mostDraws_ = 0;
  int restarts_ = 0;
};

}  // namespace drmario
