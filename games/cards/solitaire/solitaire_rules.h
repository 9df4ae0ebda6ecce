#pragma once
// Solitaire: the seven-pile patience game with a 52-card deck. The model holds the deck, the
// places, the drag and the undo record, and takes the left button's press and release in the
// table's pixels, so that a test plays a whole game move by move without a window. Card n
// (1 to 52) is of suit (n - 1) / 13 (diamonds, hearts, clubs, spades) and rank (n - 1) % 13 + 1.
#include "games/cards/solitaire/solitaire_layout.h"
#include "shell/core/effects.h"
#include "shell/core/random.h"

#include <array>
#include <vector>

namespace solitaire {

using shell::Effects;

enum Face { kFaceUp = 1, kFaceDown = 2 };

struct CardRecord {
  int suit = 0;
  int rank = 0;  // 0 for the empty record a rule test reads under an empty pile
  int face = kFaceUp;
  int colour() const { return suit / 2; }  // 0 red, 1 black
};

// Place codes of the drag and undo records.
inline constexpr int kFirstFoundationCode = 8;  // foundations 1 to 4 are 8 to 11
inline constexpr int kWasteCode = 13;
enum class SourceKind { None = 0, Tableau = 1, Foundation = 2, Waste = 3 };

struct Place {
  Point corner;
  std::vector<int> cards;  // card numbers, bottom to top
  int count() const { return static_cast<int>(cards.size()); }
  int top() const { return cards.empty() ? 0 : cards.back(); }
};

// What a press or a release changed, so that the window shows just that.
enum class Change { Nothing, StockAndWaste, Waste, Pile, Foundation, Table };

struct PressResult {
  Change change = Change::Nothing;
  bool dragStarted = false;
};

struct ReleaseResult {
  Effects effects;
  bool dropped = false;
  bool glideBack = false;  // the dragged cards glide from `from` to `to`, then finishGlideBack()
  Point from;
  Point to;
};

// Which parts of the window a drag step repaints: the union of the old and new places when
// they overlap, else the old place and the new one apart.
struct DragRepaint {
  bool near = false;
  Rect unionRect;  // near
  Rect oldRect;    // far
  Rect newRect;    // far
};
DragRepaint DragRepaintFor(Point last, Point corner, int cardCount);

class SolitaireGame {
 public:
  explicit SolitaireGame(shell::RandomSource& random = shell::SharedRandom());

  // "New Game" (shuffled) and "Retry the same Game" (the same order again).
  Effects newDeal(bool shuffle);
  Effects undo();
  PressResult press(Point p);
  ReleaseResult release(Point p);
  void finishGlideBack();

  void setDrawCount(int count) { drawCount_ = count == 3 ? 3 : 1; }
  int drawCount() const { return drawCount_; }
  int groupCounter() const { return groupCounter_; }

  const CardRecord& card(int number) const { return deck_[static_cast<std::size_t>(number)]; }
  const std::array<int, kDeckSize + 1>& deckOrder() const { return order_; }
  const Place& pile(int i) const { return piles_[static_cast<std::size_t>(i - 1)]; }
  const Place& foundation(int i) const { return foundations_[static_cast<std::size_t>(i - 1)]; }
  const Place& stock() const { return stock_; }
  const Place& waste() const { return waste_; }

  // The first waste entry drawn in the fan (draw three), and where the top waste card lies.
  int fanStart() const;
  Point wasteTopCorner() const;

  bool dragging() const { return dragging_; }
  const std::vector<int>& dragged() const { return dragged_; }
  Point grabOffset() const { return grabOffset_; }
  void setGrabOffset(Point offset) { grabOffset_ = offset; }
  Point lastDrawn() const { return lastDrawn_; }
  void setLastDrawn(Point corner) { lastDrawn_ = corner; }
  int sourceCode() const { return sourceCode_; }
  SourceKind sourceKind() const { return sourceKind_; }

  bool undoEnabled() const { return undoEnabled_; }
  bool optionsEnabled() const { return optionsEnabled_; }
  bool won() const { return won_; }
  bool busy() const { return busy_; }

  // Lays the cards out by hand (tests): piles bottom to top, the stock bottom to top.
  void setLayout(const std::vector<std::vector<int>>& piles, const std::vector<int>& stock,
                 const std::vector<int>& faceDown);

 private:
  void buildDeck();
  void shuffle();
  void dealCards();
  Place& placeOf(int code);
  Change stockOrWastePress(Point p, bool& handled);
  Change grabFromPile(Point p, bool& handled);
  Change grabFromFoundation(Point p, bool& handled);
  void beginDrag(std::vector<int> cards, int code, SourceKind kind, Point corner, Point press);
  bool dropOnPile(Point corner, Effects& effects);
  bool dropOnFoundation(Point corner, Effects& effects);
  void recordMove(int target);
  void checkWin(Effects& effects);
  int fanStartFor(int count) const;

  shell::RandomSource& random_;
  std::array<CardRecord, kDeckSize + 1> deck_{};
  std::array<int, kDeckSize + 1> order_{};  // position 0 unused
  std::array<Place, kPileCount> piles_{};
  std::array<Place, kFoundationCount> foundations_{};
  Place stock_{kStockPlace, {}};
  Place waste_{kWastePlace, {}};

  int drawCount_ = 1;
  int groupCounter_ = 0;
  bool won_ = false;
  bool busy_ = false;
  bool undoEnabled_ = false;
  bool optionsEnabled_ = true;

  bool dragging_ = false;
  std::vector<int> dragged_;
  int sourceCode_ = 0;
  SourceKind sourceKind_ = SourceKind::None;
  Point grabOffset_;
  Point lastDrawn_;
  Point dragOrigin_;        // where the bottom dragged card lay when it was taken
  int fanStartAtGrab_ = 1;  // the fan keeps its place while a waste card is dragged

  struct UndoRecord {
    int count = 0;
    int source = 0;
    int target = 0;
    int groupCounter = 0;
  } undo_;
};

}  // namespace solitaire
