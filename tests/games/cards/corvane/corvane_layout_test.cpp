// The card window's sizes as numbers: the window at each size, the screen each size needs,
// the sizes refused in the screen modes, the controls' places, and the centring beside the
// chat window; and the table backgrounds' values.
#include "games/cards/corvane/corvane_animation.h"
#include "games/cards/corvane/corvane_background.h"
#include "games/cards/corvane/corvane_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace corvane;

TEST(CorvaneLayout, EachSizeHasItsWindowAndNeedsItsScreen) {
  const Extent windows[] = {{495, 400}, {604, 487}, {832, 671}, {945, 762}, {1125, 907}};
  for (int size = 0; size < kWindowSizeCount; ++size) EXPECT_EQ(WindowExtent(size), windows[size]) << size;

  struct Screen {
    int width, height, largest;
  };
  // Width and height must both reach a size's limit. 800 x 599 misses size 1 by one line, and 2560
  // x 700 stops at 1 because size 2 needs a height of 720.
  const Screen screens[] = {{640, 480, 0},    {800, 600, 1},   {799, 600, 0},   {800, 599, 0},    {1024, 720, 2},
                            {1024, 719, 1},   {1023, 768, 1},  {1152, 864, 3},  {1280, 1024, 4},  {1280, 1023, 3},
                            {2560, 700, 1},   {1920, 1080, 4}};
  for (const Screen& s : screens) EXPECT_EQ(LargestWindowSize(s.width, s.height), s.largest) << s.width << "x" << s.height;
}

TEST(CorvaneLayout, ASizeTheScreenOrTheModeCannotHoldIsLowered) {
  struct Case {
    int wanted, largest, screenMode, size;
    SizeRefusal refusal;
  };
  // In modes 0 and 1 the size comes down to the largest the screen holds. In the other modes shown
  // it is capped at 2, and the rows for modes 3 and 4 give 2 even where the screen's largest is 1
  // or 0. A size that needs no lowering carries no refusal.
  const Case cases[] = {
      {2, 1, 0, 1, SizeRefusal::ScreenTooSmall},   // 800 x 600 in a variable window
      {2, 2, 0, 2, SizeRefusal::None},             // 1024 x 720
      {4, 2, 1, 2, SizeRefusal::ScreenTooSmall},
      {4, 4, 1, 4, SizeRefusal::None},
      {4, 4, 2, 2, SizeRefusal::VariableModesOnly},  // the fixed window
      {3, 4, 5, 2, SizeRefusal::VariableModesOnly},  // full screen
      {4, 1, 3, 2, SizeRefusal::VariableModesOnly},  // a full-screen mode does not test the screen
      {2, 0, 4, 2, SizeRefusal::None},
      {0, 0, 0, 0, SizeRefusal::None},
  };
  for (const Case& c : cases) {
    const SizeChoice choice = ChooseWindowSize(c.wanted, c.largest, c.screenMode);
    EXPECT_EQ(choice.size, c.size) << c.wanted << " " << c.largest << " " << c.screenMode;
    EXPECT_EQ(choice.refusal, c.refusal) << c.wanted << " " << c.largest << " " << c.screenMode;
  }
  EXPECT_EQ(std::string(SizeRefusalText(SizeRefusal::ScreenTooSmall, false)), "Screen resolution is too small for chosen window size!");
  EXPECT_EQ(std::string(SizeRefusalText(SizeRefusal::VariableModesOnly, true)),
            "Vrlo veliki i ekstra veliki prozor samo u varijabilnom prozoru, opcija 'Common'.");
  EXPECT_EQ(std::string(SizeRefusalText(SizeRefusal::None, false)), "");
}

TEST(CorvaneLayout, ControlsScaleButTheEdgeRowsKeepTheirPixels) {
  ControlExtents sizes{};
  // All controls get one plain size except the two whose own extent is needed below: Label1's
  // width places punti1, and picIsland's size decides its centring.
  sizes.fill({40, 20});
  sizes[static_cast<std::size_t>(TableControl::Label1)] = {50, 18};
  sizes[static_cast<std::size_t>(TableControl::picIsland)] = {250, 318};
  const auto at = [](const ControlPlaces& places, TableControl c) { return places[static_cast<std::size_t>(c)]; };

  const ControlPlaces large = LayoutControls(1.68, {832, 671}, sizes);
  EXPECT_EQ(at(large, TableControl::lblTrump), (Place{685, 186}));   // 408 and 111 scaled
  EXPECT_EQ(at(large, TableControl::Label1), (Place{664, 7}));
  // Follows from Label1's measured width and not from the scale: 664 + 50 + 1 = 715.
  EXPECT_EQ(at(large, TableControl::punti1), (Place{715, 7}));        // just past Label1
  EXPECT_EQ(at(large, TableControl::Label2), (Place{664, 645}));      // 26 above the bottom
  // The column scales, 416 * 1.68 = 698.88, but the row keeps its distance from the bottom: 671 -
  // 52 = 619 here and 400 - 52 = 348 in the small window.
  EXPECT_EQ(at(large, TableControl::partija0), (Place{699, 619}));
  EXPECT_EQ(at(large, TableControl::imgBall), (Place{780, 617}));
  EXPECT_EQ(at(large, TableControl::lblWait), (Place{394, 646}));     // centred, 5 above the bottom
  // The room above is (671 - 20) / 2 = 325.5, and 0.85 of it is 276.7, which rounds to 277.
  EXPECT_EQ(at(large, TableControl::picSplit), (Place{394, 277}));    // 0.85 of the room above
  EXPECT_EQ(at(large, TableControl::Frame10), (Place{396, 326}));
  EXPECT_EQ(at(large, TableControl::picIsland), (Place{289, 176}));  // a half rounds to even

  // At scale 1.0 the columns are the unscaled base values, so these rows show the numbers that the
  // larger windows multiply.
  const ControlPlaces small = LayoutControls(1.0, {495, 400}, sizes);
  EXPECT_EQ(at(small, TableControl::cmdNext), (Place{407, 304}));
  EXPECT_EQ(at(small, TableControl::partija1), (Place{416, 24}));
  EXPECT_EQ(at(small, TableControl::partija0), (Place{416, 348}));
  EXPECT_EQ(at(small, TableControl::gameover), (Place{5, 226}));
}

TEST(CorvaneLayout, TheStockPileLiesOnTheCardUnderItAndAnUprightCardStandsOutBelow) {
  for (int size = 0; size < kWindowSizeCount; ++size) {
    SCOPED_TRACE(size);
    const double scale = kWindowScales[static_cast<std::size_t>(size)];
    const Extent window = WindowExtent(size);
    // An upright card has the same two lengths swapped, so below down is also its width and across
    // its height.
    const double across = 124 * scale, down = 69 * scale;  // a card lying sideways
    const AnimPoint under = StockPileOffset(0, scale), spread = StockPileSpread(scale);

    // A back under the stock is where the pile's bottom card lies.
    const StockPlaces back = LayoutStock(scale, size, false, false);
    // The stock's place and the pile's offset are worked out separately, so rounding may put them
    // up to a pixel apart.
    EXPECT_NEAR(back.pile.x + under.x, back.bottom.x, 1);
    EXPECT_NEAR(back.pile.y + under.y, back.bottom.y, 1);

    ControlExtents sizes{};
    // Every control gets the same height, which grows with the scale as the cards do.
    sizes.fill({60, static_cast<int>(30 * scale)});
    const ControlPlaces controls = LayoutControls(scale, window, sizes);
    const Place trumpLabel = controls[static_cast<std::size_t>(TableControl::lblTrump)];
    const Place pickUp = controls[static_cast<std::size_t>(TableControl::cmdNext)];
    for (const bool briscola : {true, false}) {
      SCOPED_TRACE(briscola);
      const StockPlaces up = LayoutStock(scale, size, briscola, true);
      // The pile's outline is its own place, plus how far the stacked cards spread, plus one card
      // lying sideways.
      const double pileRight = up.pile.x + across + spread.x, pileBottom = up.pile.y + spread.y + down;
      // The face-up card lies across the pile and shows more than half its width below it.
      EXPECT_GE(up.bottom.x, up.pile.x);
      EXPECT_LE(up.bottom.x + down, pileRight);
      // At scale 1 more than 34.5 pixels of the upright card must show below the pile, enough to
      // recognise it.
      EXPECT_GT(up.bottom.y + across - pileBottom, down / 2);
      // The whole deck's pile and the card fit the table, between the trump label and the
      // pick-up button.
      EXPECT_LE(pileRight, window.width);
      // All the extents are equal here, so the first one serves as the trump label's height.
      EXPECT_GT(up.pile.y, trumpLabel.y + sizes[0].height);
      EXPECT_LT(up.bottom.y + across, pickUp.y);
      // The last-cards mark lies on the pile.
      EXPECT_GT(up.lastMark.x, up.pile.x);
      EXPECT_LT(up.lastMark.y, pileBottom);
    }
  }
}

TEST(CorvaneLayout, TheCardWindowIsCentredInTheRoomLeftOfTheChat) {
  // Half of the room in twips, and 140 twips lower; large windows in a variable window stand
  // 280 twips from the top.
  EXPECT_EQ(CardWindowPlace({1200, 900}, {832, 671}, false, kChatWidth, 2), (Place{184, 124}));
  EXPECT_EQ(CardWindowPlace({1200, 900}, {832, 671}, true, kChatWidth, 2), (Place{103, 124}));
  // Only the last argument differs from the line above: in mode 0 the top is fixed at 280 / 15 =
  // 18.7, so 19, whatever height the screen has.
  EXPECT_EQ(CardWindowPlace({1200, 900}, {832, 671}, true, kChatWidth, 0), (Place{103, 19}));
  // Mode 0 alone does not fix the top: this small window is still centred, at (500 - 400) / 2 +
  // 140 / 15 = 59.3, so 59.
  EXPECT_EQ(CardWindowPlace({700, 500}, {495, 400}, false, kChatWidth, 0), (Place{103, 59}));
}

TEST(CorvaneBackground, ACustomPictureMustMeasureFrom640x480To1280x1024) {
  struct Case {
    int width, height;
    PictureFit fit;
  };
  // Both limits are inclusive. A side that is too small decides before one that is too big, so
  // 30000 x 300 is reported as too small.
  const Case cases[] = {{640, 480, PictureFit::Fits},      {1280, 1024, PictureFit::Fits},   {639, 480, PictureFit::TooSmall},
                        {640, 479, PictureFit::TooSmall},  {1281, 1024, PictureFit::TooBig}, {1280, 1025, PictureFit::TooBig},
                        {30000, 300, PictureFit::TooSmall}, {30000, 30000, PictureFit::TooBig}};
  for (const Case& c : cases) EXPECT_EQ(CustomPictureFit(c.width, c.height), c.fit) << c.width << "x" << c.height;
  EXPECT_EQ(std::string(BackgroundMessageText(BackgroundMessage::TooSmall, false)),
            "Picture resolution for custom background is too small, it must be 640x480 at least!");
  EXPECT_EQ(std::string(BackgroundMessageText(BackgroundMessage::LoadError, true)), "Greška učitavanja vaše pozadinske slike!");
}

TEST(CorvaneBackground, AStretchedPictureIsCutToTheLargestStandardSizeItReaches) {
  struct Case {
    int width, height;
    Extent source;
  };
  // The height may fall somewhat short of the size it is matched to: 740 still gives 1024 x 768,
  // but 719 does not. The source can therefore be taller than the picture itself.
  const Case cases[] = {{1100, 740, {1024, 768}}, {1280, 1024, {1280, 1024}}, {1279, 1024, {1152, 864}},
                        {1024, 719, {800, 600}},  {800, 599, {640, 480}},     {640, 480, {640, 480}}};
  for (const Case& c : cases) EXPECT_EQ(StretchSource(c.width, c.height), c.source) << c.width << "x" << c.height;
  // The argument is a window size from 0 to 4, and the target is the standard screen size that
  // belongs to it.
  EXPECT_EQ(StretchTarget(0), (Extent{640, 480}));
  EXPECT_EQ(StretchTarget(4), (Extent{1280, 1024}));
}

TEST(CorvaneBackground, TheGradientsLightenOnlyTheUpperLabels) {
  EXPECT_EQ(GradientTop(2), (Rgb{42, 132, 161}));
  EXPECT_EQ(GradientTop(4), (Rgb{64, 64, 64}));
  // The wood and custom backgrounds have no gradient, so there is no top colour and the result
  // tests as false.
  EXPECT_FALSE(GradientTop(kWood2));
  EXPECT_FALSE(GradientTop(kCustomBackground));
  struct Case {
    InkLabel label;
    Rgb plain, gradient, bright;
  };
  const Rgb black{0, 0, 0}, white{255, 255, 255}, yellow{255, 255, 0}, blue{0, 0, 255};
  // The gradient changes the ink only of the labels near the top. partija1 and partija0 are both
  // blue by default, but partija1 at row 24 turns yellow while partija0 near the bottom stays
  // blue. The bright set changes the ink of all eight.
  const Case cases[] = {{InkLabel::Label1, black, white, white},          {InkLabel::Label2, black, black, white},
                        {InkLabel::partija1, blue, yellow, yellow},       {InkLabel::partija0, blue, blue, yellow},
                        {InkLabel::gameover, {192, 0, 0}, {192, 0, 0}, white}, {InkLabel::lblTrump, {0, 64, 0}, {0, 64, 0}, yellow},
                        {InkLabel::domacin, blue, yellow, yellow},        {InkLabel::igimena, black, white, white}};
  for (const Case& c : cases) {
    EXPECT_EQ(LabelInk(c.label, Inks::Default), c.plain) << static_cast<int>(c.label);
    EXPECT_EQ(LabelInk(c.label, Inks::Gradient), c.gradient) << static_cast<int>(c.label);
    EXPECT_EQ(LabelInk(c.label, Inks::Bright), c.bright) << static_cast<int>(c.label);
  }
}

}  // namespace
