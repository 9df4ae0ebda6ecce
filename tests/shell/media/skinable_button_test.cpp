/*
 * Checks the skinned button from the picture strip up to the clicks. ComposeButtonFace is tested
 * alone on a strip whose colours tell which column each pixel came from. The widget tests then
 * drive a ctrl_SkinableButton with mouse events and compare its FaceImage before and after.
 * Captions are found by comparing a face with one that has the same skin and state but no caption,
 * so both must be taken under the same settings.
 */
#include "shell/media/button_skins.h"
#include "shell/media/skinable_button.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace shell {

namespace {

// A strip whose every column carries its own x in the red channel, with magenta in row 0
// of column 1 to show the see-through key.
QImage CodedStrip() {
  // The highest column the cases read is 128 + 15 = 143, which fits in the red channel's 0 to 255,
  // so each column can be told from the others.
  QImage strip(kButtonStripWidth, kButtonHeightPx, QImage::Format_ARGB32);
  for (int x = 0; x < strip.width(); ++x)
    for (int y = 0; y < strip.height(); ++y) strip.setPixel(x, y, qRgb(x, 10, 20));
  strip.setPixel(1, 0, qRgb(255, 0, 255));
  return strip;
}

// Row 12 is well clear of the magenta pixel in row 0, which would give a false column.
int SourceColumn(const QImage& face, int x) { return qRed(face.pixel(x, 12)); }

// The bounding box of the pixels that differ between two faces: where the caption stands.
QRect DiffBox(const QImage& a, const QImage& b) {
  // A null rectangle united with a pixel becomes that pixel, so the box grows from the first
  // difference. Equal images give a null box.
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

double Lightness(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3.0; }

// The lightest and darkest caption pixels of a face compared with its empty-caption twin.
std::pair<double, double> CaptionRange(const QImage& withText, const QImage& plain) {
  // The limits start reversed, so two images without a difference give 255 and 0.
  double lo = 255, hi = 0;
  for (int y = 0; y < withText.height(); ++y)
    for (int x = 0; x < withText.width(); ++x)
      if (withText.pixel(x, y) != plain.pixel(x, y)) {
        lo = std::min(lo, Lightness(withText.pixel(x, y)));
        hi = std::max(hi, Lightness(withText.pixel(x, y)));
      }
  return {lo, hi};
}

TEST(ButtonFaceTest, PiecesComeFromTheirColumnsAtAnyWidth) {
  const QImage strip = CodedStrip();
  struct Case {
    int skin;
    bool pressed;
    int width, leftCapX, leftCapWidth, tileX, rightCapX;
  };
  // Skin 0 at width 100 takes x 0 to 14 from columns 0 to 14, repeats columns 15 to 29 over x 15
  // to 83, and takes x 84 to 99 from columns 54 to 69. Skin 1 at width 40 has only 40 - 22 - 16 =
  // 2 pixels left for the tile.
  const Case cases[] = {
      {0, false, 100, 0, 15, 15, 54},  {4, false, 100, 0, 22, 15, 56},
      {0, true, 100, 72, 15, 83, 128}, {2, true, 73, 72, 22, 94, 128},
      {1, false, 40, 0, 22, 15, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skin " << c.skin << (c.pressed ? " pressed" : "") << " width " << c.width);
    const QImage face = ComposeButtonFace(strip, c.skin, c.pressed, c.width);
    ASSERT_EQ(face.size(), QSize(c.width, kButtonHeightPx));
    for (int x = 0; x < c.leftCapWidth; ++x) EXPECT_EQ(SourceColumn(face, x), c.leftCapX + x);
    // The tile starts again after 15 pixels. For skin 0, x = 29 shows column 29 and x = 30 shows
    // column 15 again.
    for (int x = c.leftCapWidth; x < c.width - 16; ++x)
      EXPECT_EQ(SourceColumn(face, x), c.tileX + (x - c.leftCapWidth) % 15) << "x " << x;
    for (int x = c.width - 16; x < c.width; ++x) EXPECT_EQ(SourceColumn(face, x), c.rightCapX + x - (c.width - 16));
  }
  const QImage normal = ComposeButtonFace(strip, 0, false, 100);
  EXPECT_EQ(qAlpha(normal.pixel(1, 0)), 0);  // the magenta key is see-through
  EXPECT_EQ(qAlpha(normal.pixel(2, 0)), 255);
}

// Gives each test a shown host with one captioned button in it. The host is the button's parent
// and deletes it, so the fixture has no cleanup of its own, and a test may delete the button
// early.
class SkinableButtonTest : public ::testing::Test {
 protected:
  SkinableButtonTest() {
    host.resize(200, 60);
    button = new ctrl_SkinableButton(&host);
    button->setGeometry(20, 18, 100, 24);
    button->SetCaption(QStringLiteral("Continue"));
    host.show();
  }
  // Returns the face for a skin, state and caption. SetIndb alone does not redraw, so a press or a
  // Refresh has to follow it. The pressed face must be read before the release, which brings the
  // normal one back. The skin and caption stay set on the button afterwards.
  QImage Face(int skin, bool pressed, const QString& caption) {
    button->SetIndb(static_cast<std::int16_t>(skin));
    button->SetCaption(caption);
    if (pressed) QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 12));
    else button->Refresh();
    QImage face = button->FaceImage();
    if (pressed) QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 12));
    return face;
  }

  QWidget host;
  ctrl_SkinableButton* button;
};

TEST_F(SkinableButtonTest, APressAndReleaseInsideClicksOnceAndRestoresTheNormalFace) {
  QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
  const QImage normal = button->FaceImage();
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 12));
  EXPECT_NE(button->FaceImage(), normal);
  EXPECT_EQ(clicks.count(), 0);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 12));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(button->FaceImage(), normal);

  QTest::mouseClick(button, Qt::RightButton, {}, QPoint(50, 12));
  // The right button neither clicks nor arms the left one, so this lone release must not add to
  // the count.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 12));  // no press came first
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SkinableButtonTest, ADisabledButtonGreysItsCaptionAndNeverClicks) {
  QSignalSpy clicks(button, &ctrl_SkinableButton::Click);
  const QImage enabledFace = button->FaceImage();
  button->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  EXPECT_NE(button->FaceImage(), enabledFace);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 12));
  EXPECT_EQ(clicks.count(), 0);
  const auto [darkest, lightest] = CaptionRange(button->FaceImage(), Face(0, false, QString()));
  (void)lightest;
  EXPECT_GT(darkest, 100);  // grey, not black
  button->SetEnabled(true);
  // Face has emptied the caption by now, so it is set again.
  button->SetCaption(QStringLiteral("Continue"));
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(50, 12));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SkinableButtonTest, AClickHandlerMayDeleteTheButton) {
  // The button is deleted while it is still handling its own release, so the widget may not touch
  // its members once Click has been emitted. Deleting it also takes it off the host's list of
  // children, so the host does not delete it a second time.
  QObject::connect(button, &ctrl_SkinableButton::Click, button, [this] { delete button; });
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 12));
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 12));
  EXPECT_EQ(host.findChildren<ctrl_SkinableButton*>().size(), 0);
}

TEST_F(SkinableButtonTest, CaptionsAreBlackOnSilverWhiteOnPlatesAndSinkOnePixelWhenPressed) {
  for (int skin = 0; skin < kButtonSkinCount; ++skin) {
    SCOPED_TRACE(skin);
    // Each face is paired with a captionless one of the same skin and state, so the only pixels
    // that differ belong to the caption.
    const QImage normal = Face(skin, false, QStringLiteral("OK")), normalPlain = Face(skin, false, QString());
    const QImage pressed = Face(skin, true, QStringLiteral("OK")), pressedPlain = Face(skin, true, QString());
    const auto [darkest, lightest] = CaptionRange(normal, normalPlain);
    if (skin == 0) EXPECT_LT(darkest, 40);
    else EXPECT_GT(lightest, 240);
    // The top of the caption's box shows the shift: the pressed text starts exactly one row lower.
    EXPECT_EQ(DiffBox(pressed, pressedPlain).top(), DiffBox(normal, normalPlain).top() + 1);
  }
}

TEST_F(SkinableButtonTest, ANewSkinShowsOnlyAtTheNextRedraw) {
  const QImage before = button->FaceImage();
  button->SetIndb(4);
  EXPECT_EQ(button->indb(), 4);
  // The old face must still be there, as SetIndb only stores the number until something redraws.
  EXPECT_EQ(button->FaceImage(), before);
  button->Refresh();
  EXPECT_NE(button->FaceImage(), before);
  button->SetIndb(0);
  // The width asked for is kept, but the height of 30 is not.
  button->resize(101, 30);  // a resize redraws and keeps the face's height
  EXPECT_EQ(button->height(), kButtonHeightPx);
  EXPECT_EQ(button->FaceImage().width(), 101);
}

// Every skin, normal, pressed and disabled, on a board-like background, for looking at.
TEST(SkinableButtonPicture, EverySkinAndState) {
  QWidget board;
  board.setAutoFillBackground(true);
  QPalette pal = board.palette();
  pal.setColor(QPalette::Window, QColor(38, 92, 52));
  board.setPalette(pal);
  board.resize(3 * 110 + 10, kButtonSkinCount * 34 + 10);
  // Indexed by skin, so it needs an entry for each one: a new skin needs a new caption here.
  const char* captions[] = {"Continue", "OK", "Next", "Send", "Save score"};
  for (int skin = 0; skin < kButtonSkinCount; ++skin)
    for (int state = 0; state < 3; ++state) {
      // The board owns the buttons. They are made before it is shown because Qt does not show
      // children added to a visible parent by itself.
      auto* b = new ctrl_SkinableButton(&board);
      b->setGeometry(10 + state * 110, 10 + skin * 34, 100, 24);
      b->SetCaption(QString::fromLatin1(captions[skin]));
      b->SetIndb(static_cast<std::int16_t>(skin));
      b->Refresh();
      // No release follows, so the button keeps its pressed face until the picture is taken.
      if (state == 1) QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
      if (state == 2) b->SetEnabled(false);
    }
  board.show();
  const QImage shot = board.grab().toImage();
  // The first button starts at (10, 10), so this pixel is bare board.
  EXPECT_EQ(shot.pixel(5, 5), QColor(38, 92, 52).rgb());
  EXPECT_EQ(shot.pixel(11, 11), QColor(38, 92, 52).rgb());  // the pill's rounded end shows the board
  const QByteArray dir = qgetenv("QUENDARA_SHOT_DIR");
  if (!dir.isEmpty()) shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/skinable_buttons.png"));
}

}  // namespace

}  // namespace shell
