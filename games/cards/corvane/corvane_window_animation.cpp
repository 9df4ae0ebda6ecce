// The card window's animations: every card that moves flies frame by frame on the table, and
// the shuffle and the cut are composed in memory and shown as one picture per frame. Each frame
// is paced on its own timer of the pool, and a reset or a peer's new game ends it at the next
// frame, taking every picture of it away.
#include "games/cards/corvane/corvane_animation_art.h"
#include "games/cards/corvane/corvane_card_view.h"
#include "games/cards/corvane/corvane_layout.h"
#include "games/cards/corvane/corvane_window.h"
#include "shell/window/timers.h"
#include "shell/window/waits.h"

#include <QAction>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

// The real clock: the high-resolution counter from the window's creation.
class CounterClock : public AnimationClock {
 public:
  // The counter starts once, here, so later readings share one origin and can be subtracted from
  // each other.
  CounterClock() { timer_.StartTimer(); }
  // Reading the clock stamps a stop on the timer and converts the span since the start. When the
  // timer has no value to give, the reading falls back to 0 instead of failing.
  double NowMs() override {
    timer_.StopTimer();
    return timer_.TimeElapsed(1000).value_or(0.0);
  }

 private:
  shell::PerformanceTimer timer_;
};

// The longest the event loop runs in one round of a wait before the reset flag is read again.
constexpr double kWaitRoundMs = 16;
constexpr int kCardStepPauseMs = 14;

// Names what runs while it lives, and what ran before once it ends; a flight also holds back
// the card clicks, so no second throw or pick-up starts inside it.
class Phase {
 public:
  // The reference to the window's phase is written at once and the earlier name is kept, so nested
  // phases unwind in order: a wait inside "deal" ends by putting "deal" back, not an empty name.
  // Passing a counter marks a flight; without one only the name changes.
  Phase(const char*& phase, const char* name, int* flying = nullptr) : phase_(phase), before_(phase), flying_(flying) {
    phase_ = name;
    if (flying_) ++*flying_;
  }
  ~Phase() {
    phase_ = before_;
    if (flying_) --*flying_;
  }
  // A copy would restore the name and lower the flight counter a second time when it is destroyed.
  Phase(const Phase&) = delete;
  Phase& operator=(const Phase&) = delete;

 private:
  const char*& phase_;
  const char* before_;
  int* flying_;
};

// Rounds to the nearest pixel with halves away from zero, so 10.5 becomes 11 and -10.5 becomes
// -11; a plain cast would pull both towards zero.
QPoint At(AnimPoint p) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}; }
AnimPoint From(QPoint p) { return {static_cast<double>(p.x()), static_cast<double>(p.y())}; }

}  // namespace

// The real clock has to exist before setAnimationClock(nullptr), which falls back to it and builds
// the waits.
void frmCorvane::createAnimations() {
  prila = new QLabel(this);
  prila->setObjectName(QStringLiteral("prila"));
  prila->hide();
  realClock_ = std::make_unique<CounterClock>();
  setAnimationClock(nullptr);
}

// Null selects the real clock. A clock passed in stays the caller's and is used by reference, so
// it must outlive its use here. The waits are rebuilt on each call because they are bound to one
// clock and the round callback captures whether that clock is real.
void frmCorvane::setAnimationClock(AnimationClock* clock) {
  clock_ = clock ? clock : realClock_.get();
  const bool real = clock_ == realClock_.get();
  waits_ = std::make_unique<AnimationWaits>(
      *clock_,
      [this, real](double remainingMs) {
        // Counted before the hook and before events are handled, so a hook that reads the count
        // already sees the current round.
        ++waitRounds_;
        if (onWaitRound) onWaitRound();
        // The event loop sleeps on a timer until input or the end of the round: no spinning.
        if (real && remainingMs > 0 && !shell::QuitRequested())
          shell::WaitMs(static_cast<std::int32_t>(std::ceil(std::min(remainingMs, kWaitRoundMs))));
        else
          shell::DoEventsIfInput();
      },
      [this] { return table_.StopRequested || shell::QuitRequested(); });
}

// Wider than the stop test given to the waits: the end of a game also counts here. A wait under
// way is not cut short by NoGameRunning alone; the deck frames notice it at their next check.
bool frmCorvane::animationStopped() const { return table_.StopRequested || table_.NoGameRunning || shell::QuitRequested(); }

// True while something of an animation is still held: a surface, a pile picture, the deck label on
// show or a flight not yet unwound. The pile scan starts at index 1, so baferic[0] is not looked
// at.
bool frmCorvane::animationLeftovers() const {
  const bool pile = std::any_of(baferic.begin() + 1, baferic.end(), [](const QImage& i) { return !i.isNull(); });
  return pile || !WorkSurface.isNull() || !deckBackdrop_.isNull() || !CardMaskSurface.isNull() || !StockBackSprite.isNull() || !prila->isHidden() ||
         animating_ != 0;
}

// Names the wait by priority: the phase already running, then the name left in nextWaitPhase_,
// then "wait". The duration is multiplied by pace, so 500 ms at a pace of 2 asks for 1000.
void frmCorvane::WaitMsUnlessReset(int ms) {
  const Phase phase(phase_, *phase_ ? phase_ : (*nextWaitPhase_ ? nextWaitPhase_ : "wait"));
  waits_->WaitMsUnlessReset(ms * pace);
}

// Only the computer's move timer leaves a name for the next wait. The animations below start their
// timers on waits_ directly and so leave nextWaitPhase_ alone.
void frmCorvane::StartPoolTimer(int index) {
  if (index == kComputerMoveTimer) nextWaitPhase_ = "computer";
  waits_->StartPoolTimer(index);
}

// Goes with an earlier StartPoolTimer of the same index. The frame loops start the timer before
// they draw and wait on it afterwards.
void frmCorvane::WaitOnPoolTimer(double ms, int index) { waits_->WaitOnPoolTimer(ms * pace, index); }

int frmCorvane::screenSeat(int seat) const { return ScreenSeat(seat, table_.OwnSeat, clov->isChecked()); }

// The last value is the present height of the card under the stock, read from its control, so the
// frame should be taken anew for each flight and not kept across a change of layout.
TableFrame frmCorvane::tableFrame() const {
  const QSize card = cardSize();
  return {Scale, static_cast<double>(width()), static_cast<double>(height()), static_cast<double>(card.width()),
          static_cast<double>(card.height()), static_cast<double>(mj[0]->y())};
}

// ---- The table before a hand.

void frmCorvane::ClearTable() {
  // True also drops the pile pictures, which a plain release would keep.
  FreeSpriteSurfaces(true);
  HideTable();
  zadnja->hide();
  table_.LastCardMarkShown = false;
  prila->hide();
  CutCardShown = false;
}

// Must come before PrepareSpriteSurfaces, which takes its size from the label placed here. The
// casts cut fractions off: at Scale 0.75 the label stands at 37, 90 and measures 300 by 165.
void frmCorvane::placeDeckPicture() {
  prila->setGeometry(static_cast<int>(50 * Scale), static_cast<int>(120 * Scale), static_cast<int>(400 * Scale),
                     static_cast<int>(220 * Scale));
  table_.DeckPictureShown = true;
  // The table is painted whole, in window coordinates, and the part under the label is cut out.
  // The label is a child of this window, so its geometry can be used for the cut as it is.
  QImage table(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&table);
  paintTable(p, rect());
  deckBackdrop_ = table.copy(prila->geometry());
}

// The work surface has the size of the deck label, so its coordinates are the label's own and not
// the window's.
void frmCorvane::PrepareSpriteSurfaces() {
  WorkSurface = QImage(prila->size(), QImage::Format_ARGB32_Premultiplied);
  CardMaskSurface = deck_.masker[1];
  // The sideways back shaped by the mask: drawn anywhere, only the card's shape covers the table.
  const QSize sideways(cardSize().height(), cardSize().width());
  StockBackSprite = MakeStockBackSprite(deck_.CardPictures[41], CardMaskSurface, sideways);
}

// Assigning a null image lets go of the pixels. With false, the pile pictures from index 1 up
// survive; baferic[0] goes either way.
void frmCorvane::FreeSpriteSurfaces(bool removeTemporaries) {
  WorkSurface = CardMaskSurface = StockBackSprite = deckBackdrop_ = QImage();
  baferic[0] = QImage();
  if (removeTemporaries)
    for (std::size_t i = 1; i < baferic.size(); ++i) baferic[i] = QImage();
}

void frmCorvane::composeDeck(const std::array<AnimPoint, 40>& at, const std::vector<int>& order) {
  ComposeDeckFrame(WorkSurface, deckBackdrop_, StockBackSprite, at, order);
}

// The label gets its own pixmap of the surface, which is why WorkSurface may be reused or released
// while the picture stays on show. Raising it keeps the deck above the other controls.
void frmCorvane::showDeckPicture() {
  prila->setPixmap(QPixmap::fromImage(WorkSurface));
  prila->show();
  prila->raise();
  prila->update();
}

// Leaves the final card positions in deckAt_, where ShowSquaredDeck, CutAnimation and ShowCutCard
// pick them up; those need a shuffle to have run first.
void frmCorvane::ShuffleAnimation() {
  const Phase phase(phase_, "shuffle");
  table_.Hands.fill(kNoCard);
  for (ctrl_Karte* card : mj) card->hide();
  const std::vector<DeckFrame> frames = ShuffleFrames(WindowSize, Scale);
  // Taken before the frames play, so the resting positions are known even when the animation is
  // switched off or stopped halfway.
  deckAt_ = frames.back().at;
  // With the option off the deck appears at once in the place where the last frame would have left
  // it.
  if (!mimi->isChecked()) {
    ShowSquaredDeck();
    return;
  }
  placeDeckPicture();
  PrepareSpriteSurfaces();
  playDeckFrames(frames, [this](const DeckFrame& frame) { composeDeck(frame.at, frame.order); }, false);
}

// Returns true only if the frames ended without a stop. On a stop the label is hidden and
// DeckPictureShown cleared, so callers can simply return. The surfaces are released in both cases.
bool frmCorvane::playDeckFrames(const std::vector<DeckFrame>& frames, const std::function<void(const DeckFrame&)>& compose,
                                bool removeTemporaries) {
  for (const DeckFrame& frame : frames) {
    if (animationStopped()) break;
    waits_->StartPoolTimer(frame.timer);
    // A sound of 0 means the frame is silent.
    if (frame.sound) PlayCardSound(frame.sound);
    compose(frame);
    showDeckPicture();
    ++framesDrawn_;
    WaitOnPoolTimer(frame.pauseMs, frame.timer);
  }
  FreeSpriteSurfaces(removeTemporaries);
  // Asked again after the loop, because a stop during the last frame's wait leaves no further
  // frame to notice it.
  if (!animationStopped()) return true;
  prila->hide();
  table_.DeckPictureShown = false;
  return false;
}

// Builds and releases its own surfaces, so a caller that goes on drawing has to prepare them
// again, as CutAnimation does.
void frmCorvane::ShowSquaredDeck() {
  placeDeckPicture();
  PrepareSpriteSurfaces();
  std::vector<int> all(40);
  for (int i = 0; i < 40; ++i) all[static_cast<std::size_t>(i)] = i;
  baferic[1] = BuildPilePicture(StockBackSprite, deckAt_, all, pileOrigin_[1]);
  // The two images share pixels until the painter on the next line writes, which detaches
  // WorkSurface and leaves the backdrop unmarked.
  WorkSurface = deckBackdrop_;
  QPainter(&WorkSurface).drawImage(pileOrigin_[1], baferic[1]);
  showDeckPicture();
  FreeSpriteSurfaces(true);
}

void frmCorvane::CutAnimation(int cutAt) {
  const Phase phase(phase_, "cut");
  nextWaitPhase_ = "";
  // With at most 39 the upper packet holds at least one card, so the frame position at cutAt
  // exists. A cut at 0 leaves the lower packet empty, which drawLower checks for.
  cutAt = std::clamp(cutAt, 0, 39);
  mirror();
  if (animationStopped()) return;
  // The first call shows a deck if none is on the table. Surfaces are then prepared regardless,
  // because ShowSquaredDeck and the shuffle both release theirs.
  if (prila->isHidden()) ShowSquaredDeck();
  placeDeckPicture();
  PrepareSpriteSurfaces();
  std::vector<int> lower, upper;
  // A cut at 15 puts positions 0 to 14 in the lower packet and 15 to 39 in the upper.
  for (int i = 0; i < 40; ++i) (i < cutAt ? lower : upper).push_back(i);
  // The two packets: 2 the positions below the cut, 4 the rest (the pictures carry their masks).
  baferic[2] = BuildPilePicture(StockBackSprite, deckAt_, lower, pileOrigin_[2]);
  baferic[4] = BuildPilePicture(StockBackSprite, deckAt_, upper, pileOrigin_[4]);
  for (ctrl_Karte* card : mj) card->hide();
  // A packet moves as one picture, so the shift of its first card serves for the whole. If that
  // card goes from 100, 50 to 130, 20, the packet is drawn 30 right and 30 up from its origin.
  const auto lift = [this](const DeckFrame& frame, int first) {
    return At(frame.at[static_cast<std::size_t>(first)]) - At(deckAt_[static_cast<std::size_t>(first)]);
  };
  const auto compose = [&](const DeckFrame& frame) {
    WorkSurface = deckBackdrop_;
    QPainter p(&WorkSurface);
    // The last entry of the frame's order is the topmost card, and the packet it belongs to is
    // drawn second. Without an order the lower packet goes underneath.
    const bool lowerOnTop = !frame.order.empty() && frame.order.back() < cutAt;
    const auto drawLower = [&] {
      if (!lower.empty()) p.drawImage(pileOrigin_[2] + lift(frame, 0), baferic[2]);
    };
    if (!lowerOnTop) drawLower();
    p.drawImage(pileOrigin_[4] + lift(frame, cutAt), baferic[4]);
    if (lowerOnTop) drawLower();
  };
  if (!playDeckFrames(CutFrames(deckAt_, cutAt, Scale), compose, true)) return;
  ShowCutCard();
}

void frmCorvane::ShowCutCard() {
  if (animationStopped()) return;
  // Played before the game is checked, so Tressette has the sound too although it shows no card.
  PlayCardSound(16);
  if (table_.Game == CardGame::Tressette || prila->isHidden()) return;
  // The turned card stands upright on the deck.
  QImage deck = prila->pixmap().toImage();
  const Card bottom = table_.DeckOrder[0];
  if (!IsCard(bottom)) return;
  QPainter(&deck).drawImage(At(deckAt_[39]) + QPoint(0, 76), shown_[bottom].scaled(cardSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  prila->setPixmap(QPixmap::fromImage(deck));
  CutCardShown = true;
}

// ---- The stock: the pile of backs, the card under it and the last-cards mark.

void frmCorvane::placeStock() {
  const StockPlaces at = LayoutStock(Scale, WindowSize, table_.Game == CardGame::Briscola, table_.StockCardFaceUp());
  mj[1]->move(at.pile.x, at.pile.y);
  // The card sliding in under the stock keeps its frame's place.
  if (!stockSliding_) mj[0]->move(at.bottom.x, at.bottom.y);
  zadnja->move(at.lastMark.x, at.lastMark.y);
}

// Redraws only when the count or the back picture changes; the cache key changes with a newly
// loaded image. Size and place are set on each call, because the layout can change while the
// picture does not.
void frmCorvane::DrawStockPile(int n) {
  const std::pair<int, qint64> drawn{n, shown_[41].cacheKey()};
  if (drawn != pileDrawn_ || mj[1]->Picture().isNull()) {
    mj[1]->setPicture(StockPilePicture(shown_[41], n, Scale));
    pileDrawn_ = drawn;
  }
  mj[1]->resize(mj[1]->Picture().size());
  placeStock();
}

void frmCorvane::lowerStock() {
  // The card about to leave is still drawn on the pile; the pile goes once only the card
  // under it is left, and that card goes with the last.
  const int left = table_.StockLeft - 1;
  DrawStockPile(left);
  // With the bottom card shown and two cards left, left is 1, which is not above 1, so the pile
  // goes and the bottom card alone remains.
  mj[1]->setVisible(left > (table_.BottomCardShown ? 1 : 0));
  // A negative index means that this deal hides no stock picture.
  const int hidden = StockPictureHiddenByDeal(table_.StockLeft);
  if (hidden >= 0) mj[static_cast<std::size_t>(hidden)]->hide();
}

// Sets the stock from the table's state at rest. The visibility test uses the full count, while
// lowerStock tests one less because a card is just leaving.
void frmCorvane::mirrorStock() {
  const bool stock = table_.StockLeft > 0 && !table_.NoGameRunning;
  const Card bottom = table_.DeckOrder[0];
  const QImage& under = shown_[table_.StockCardFaceUp() && IsCard(bottom) ? bottom : 41];
  // Comparing cache keys avoids setting a picture the control already has.
  if (mj[0]->Picture().cacheKey() != under.cacheKey()) mj[0]->setPicture(under);
  mj[0]->resize(under.size());
  mj[0]->setToolTip(QString::fromStdString(table_.StockCardName()));
  mj[0]->setVisible(stock && table_.BottomCardShown && IsCard(bottom));
  DrawStockPile(table_.StockLeft - 1);
  mj[1]->setVisible(stock && table_.StockLeft > (table_.BottomCardShown ? 1 : 0));
  // The raising order matters: the pile covers the card under it, and the mark lies over the pile.
  mj[1]->raise();
  zadnja->raise();
}

// ---- Cards in flight.

AnimPoint frmCorvane::stockStart() const { return {static_cast<double>(mj[1]->x()), mj[0]->y() - 26 * Scale}; }

// Returns at a reset without landing the card, so callers must not take the target as reached.
// Events run between steps and may set StopRequested, hence the checks both before the move and
// after the wait.
void frmCorvane::MoveHeldCard(ctrl_Karte* card, AnimPoint start, AnimPoint target, int step) {
  // Moved while events are still to run and before it is made visible, so a hidden card does not
  // flash at its old place.
  card->move(At(start));
  shell::DoEventsIfInput();
  card->setVisible(!table_.StopRequested);
  card->raise();
  for (const AnimPoint at : FlightPath(start, target, step)) {
    if (table_.StopRequested) return;
    card->move(At(at));
    shell::DoEventsIfInput();
    WaitMsUnlessReset(kCardStepPauseMs);
    if (table_.StopRequested) return;
  }
  shell::DoEventsIfInput();
  // Sets the exact target, whatever point the stepped path ended on.
  card->move(At(target));
  shell::DoEventsIfInput();
}

// A slot of 0 or more flies the card into that hand place; a negative slot sends it off the table
// towards the seat, on a borrowed hand control that is hidden afterwards.
void frmCorvane::DealOneCard(int seat, int slot, int card, bool faceShown) {
  if (table_.NoGameRunning || !IsCard(card)) return;
  const Phase phase(phase_, table_.InitialDeal ? "deal" : "draw", &animating_);
  nextWaitPhase_ = "";
  const bool briscola = table_.Game == CardGame::Briscola;
  const bool four = table_.Mode == corvane::PlayerMode::FourPlayers;
  if (table_.InitialDeal || briscola) PlayCardSound(16);
  lowerStock();
  const int spare = briscola ? 4 : 10;
  ctrl_Karte* flying = Drzim[static_cast<std::size_t>(slot >= 0 ? slot : spare)];
  flying->resize(cardSize());
  flying->setPicture(shown_[faceShown ? card : 40]);
  if (slot >= 0) {
    // Two-player Briscola counts four slots a side, so slot 5 is side 1, place 1. Otherwise there
    // are ten a side, and slot 12 is side 1, place 2.
    const int perSide = four || !briscola ? 10 : 4;
    const int side = slot / perSide;
    const QRect target = handSlotRect(side, slot % perSide, perSide);
    MoveHeldCard(flying, stockStart(), From(target.topLeft()), DealStep(slot, briscola, Scale));
    // It flew over everything; landed, it lies under its right neighbour again, as the hand
    // was dealt, so that a card drawn into a gap never hides the next card's corner.
    int next = slot + 1;
    while (next < (side + 1) * perSide && Drzim[static_cast<std::size_t>(next)]->isHidden()) ++next;
    // If place 4 is hidden and place 5 is not, a card landing in place 3 goes under 5. The search
    // ends at the side's last slot, so it does not reach into the other hand.
    if (next < (side + 1) * perSide) flying->stackUnder(Drzim[static_cast<std::size_t>(next)]);
    else raiseOverCards();
  } else {
    const int side = screenSeat(seat);
    MoveHeldCard(flying, stockStart(), OffTableTarget(side, tableFrame()), OffTableStep(side, Scale));
    flying->hide();
  }
  SetHandTooltips();
}

// Puts the card on the stock without flying it, and leaves the name "draw" for a wait that follows
// outside a phase. Slots run in tens here: side 1, slot 3 is control 13.
void frmCorvane::ShowDrawnCard(int side, int slot, int card) {
  if (!IsCard(card) || slot < 0) return;
  lowerStock();
  ctrl_Karte* drawn = Drzim[static_cast<std::size_t>(std::clamp(side * 10 + slot, 0, 19))];
  drawn->resize(cardSize());
  drawn->setPicture(shown_[card]);
  drawn->move(At(stockStart()));
  drawn->setVisible(!table_.StopRequested);
  drawn->raise();
  nextWaitPhase_ = "draw";
}

void frmCorvane::SlideInStock() {
  const Phase phase(phase_, "slide-in");
  // Gives the bottom card its picture and resting place first; home is read from that place.
  mirror();
  ctrl_Karte* under = mj[0];
  const int frames = table_.Game == CardGame::Briscola ? 20 : 10;
  const QPoint home = under->pos();
  // Rounded once to whole pixels, so the steps back add up exactly to the offset. At Scale 1.5 a
  // step is 15 pixels, and Briscola's 20 frames start 300 pixels to the right.
  const int stepPx = static_cast<int>(std::lround(10 * Scale));
  under->move(home + QPoint(frames * stepPx, 0));
  under->setVisible(!table_.StopRequested && table_.BottomCardShown);
  // Events handled during the waits can lay out the stock again; the flag makes placeStock leave
  // this card where its frame put it.
  stockSliding_ = true;
  for (int i = 0; i < frames && !table_.StopRequested; ++i) {
    waits_->StartPoolTimer(kStockSlideTimer);
    under->move(under->pos() - QPoint(stepPx, 0));
    WaitOnPoolTimer(kCardStepPauseMs, kStockSlideTimer);
  }
  stockSliding_ = false;
  // Reached after a stop as well, so the card does not stay halfway.
  under->move(home);
  WaitMsUnlessReset(500);
  if (!table_.StopRequested) ShowTrumpLabel();
}

void frmCorvane::MoveThrownCard(int side, int slot, int card, int place) {
  if (!IsCard(card) || place < 0 || place > 3) return;
  const Phase phase(phase_, "throw", &animating_);
  nextWaitPhase_ = "";
  const bool briscola = table_.Game == CardGame::Briscola;
  // The slot's remembered picture is cleared before the flight, as its card is leaving the hand.
  if (slot >= 0 && slot < 20) slotPicture_[static_cast<std::size_t>(slot)] = -1;
  const QRect target = tableCardRect(place);
  AnimPoint start;
  int step = static_cast<int>(std::lround(15 * Scale));
  // A card thrown from a hand on the table starts where its control stands, and that control is
  // hidden. Otherwise the start is worked out from the thrower's edge, with a longer step: at
  // Scale 2 it is 50 or 70 pixels instead of 30.
  if (slot >= 0 && slot < 20) {
    start = From(Drzim[static_cast<std::size_t>(slot)]->pos());
    Drzim[static_cast<std::size_t>(slot)]->hide();
  } else {
    const int from = screenSeat(side);
    start = ThrowerEdgeStart(from, From(target.topLeft()), briscola, tableFrame());
    step = static_cast<int>(std::lround((from == 1 && briscola ? 35 : 25) * Scale));
  }
  ctrl_Karte* thrown = Bacam[static_cast<std::size_t>(place)];
  thrown->resize(cardSize());
  thrown->setPicture(shown_[card]);
  // Marks the table place as in flight while events can run, and is cleared after a stopped flight
  // too, since MoveHeldCard returns normally.
  flyingPlace_ = place;
  MoveHeldCard(thrown, start, From(target.topLeft()), step);
  flyingPlace_ = -1;
}

void frmCorvane::MoveTrickOff(int winner) {
  const Phase phase(phase_, "pick-up", &animating_);
  const bool four = table_.Mode == corvane::PlayerMode::FourPlayers;
  // With two players, winner 0 takes the trick to side 2 and the other to side 0; with four, the
  // seat is turned into its screen side.
  const int side = four ? screenSeat(winner) : (winner == 0 ? 2 : 0);
  std::vector<AnimPoint> cards;
  std::vector<ctrl_Karte*> moving;
  // Hidden cards are skipped in both lists together, so position i of a frame belongs to
  // moving[i].
  for (ctrl_Karte* card : Bacam)
    if (!card->isHidden()) {
      cards.push_back(From(card->pos()));
      moving.push_back(card);
    }
  for (const TrickFrame& frame : PickUpFrames(cards, side, table_.Game == CardGame::Briscola, four, tableFrame())) {
    if (table_.StopRequested) break;
    waits_->StartPoolTimer(frame.timer);
    for (std::size_t i = 0; i < moving.size(); ++i) moving[i]->move(At(frame.at[i]));
    WaitOnPoolTimer(kPickUpPauseMs, frame.timer);
  }
  // After a stop the cards are not hidden here; they stay where the last frame put them.
  if (!table_.StopRequested)
    for (ctrl_Karte* card : moving) card->hide();
}

}  // namespace corvane
