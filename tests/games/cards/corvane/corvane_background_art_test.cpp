// The card table's painted surface: the custom picture's checks on files that are too large,
// too small, lying about their size, cut short or no file at all; stretching; choosing again,
// cancelling, and which backgrounds a new window size paints anew.
#include "games/cards/corvane/corvane_background_art.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "support/shell_state.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace corvane;

// `background` is declared last, so the sandbox, the message list and the language flag exist
// before it and are destroyed after it. Its callbacks reach them through `this`.
class CorvaneBackgroundArtTest : public ::testing::Test {
 protected:
  // The language is asked for at each call, so a test can switch it halfway by setting `croatian`.
  CorvaneBackgroundArtTest() : background({[this](const QString& text) { messages << text; }, [this] { return croatian; }}) {}

  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // A picture of one colour, or two when `split` is given: `colour` above and left of it.
  QString picture(const char* name, QSize size, QColor colour, QSize split = {}, QColor other = Qt::blue,
                  const char* format = "PNG") const {
    QImage image(size, QImage::Format_RGB32);
    // With a split the whole picture takes the other colour first, and `colour` is then painted
    // over its top left. A split larger than the picture is clipped.
    image.fill(split.isValid() ? other : colour);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is saved.
    if (split.isValid()) QPainter(&image).fillRect(QRect(QPoint(0, 0), split), colour);
    EXPECT_TRUE(image.save(path(name), format));
    return path(name);
  }
  QRgb at(int x, int y) const { return background.surface().pixel(x, y); }
  // The fallback is a word and not an empty text, so a missing setting can be told from one stored
  // empty.
  static QString stored(const char* key) { return GetTextSetting(QString::fromLatin1(key), QStringLiteral("unset")); }

  shell_test::ShellSandbox sandbox;
  QTemporaryDir dir;
  QStringList messages;
  bool croatian = false;
  TableBackground background;
};

// A small JPEG whose frame header is made to claim 30000 x 30000 pixels.
QByteArray HugeJpegHeader() {
  QImage tiny(16, 16, QImage::Format_RGB32);
  tiny.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  tiny.save(&buffer, "JPG");
  // FF C0 opens a baseline JPEG's frame header. Two bytes of length and one of precision follow
  // it, which puts the height at offset 5 and the width at 7.
  const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
  // An empty result makes the caller's check on the bytes written fail, so a missing marker cannot
  // pass unnoticed.
  if (frame < 0) return {};
  for (const qsizetype at : {frame + 5, frame + 7}) {  // the height, then the width, high byte first
    // 30000 is 0x7530, so the two bytes are 0x75 and 0x30.
    bytes[at] = static_cast<char>(30000 >> 8);
    bytes[at + 1] = static_cast<char>(30000 & 0xff);
  }
  return bytes;
}

TEST_F(CorvaneBackgroundArtTest, EveryRefusedPictureGivesItsMessageAndTurnsTheTableToWood1) {
  // Uneven pixels keep the JPEG large, so that half of the file still holds the headers and part
  // of the picture, and the cut falls in the image data.
  QImage noise(800, 600, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
  ASSERT_TRUE(noise.save(path("whole.jpg"), "JPG", 90));
  QFile whole(path("whole.jpg"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  QFile cut(path("cut.jpg"));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(whole.readAll().left(static_cast<int>(whole.size() / 2)));
  // Closing writes out what is still buffered; otherwise the file could be shorter on disk than
  // the half meant here.
  cut.close();

  const QString large = picture("large.png", {800, 600}, Qt::red);
  // Growing the file leaves the 800 x 600 picture at its start as it was. Its width and height
  // would be accepted, so the refusal comes from the length of the file.
  ASSERT_TRUE(QFile(large).resize(20 * 1024 * 1024));
  QFile huge(path("huge.jpg"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_GT(huge.write(HugeJpegHeader()), 0);
  huge.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

  const QString small = QString::fromUtf8(BackgroundMessageText(BackgroundMessage::TooSmall, false));
  const QString big = QString::fromUtf8(BackgroundMessageText(BackgroundMessage::TooBig, false));
  const QString error = QString::fromUtf8(BackgroundMessageText(BackgroundMessage::LoadError, false));
  struct Case {
    const char* name;
    QString file;
    bool stored;  // the path comes from "Custompic" instead of the menu
    QString message;
  };
  // The first two sizes miss the limits by one pixel of width: 639 against 640, and 1281 against
  // 1280. Their heights are within bounds.
  const Case cases[] = {
      {"639 x 480", picture("narrow.png", {639, 480}, Qt::red), false, small},
      {"1281 x 1024", picture("wide.png", {1281, 1024}, Qt::red), false, big},
      {"30000 x 30000 header", huge.fileName(), false, big},
      {"20 MB file", large, false, error},
      {"truncated JPEG", cut.fileName(), false, error},
      {"missing file", path("missing.png"), false, error},
      {"directory as Custompic", path("folder"), true, error},
      {"empty Custompic", QString(), true, error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    // Marks another wood first, so that ending on `kWood1` shows a change made by the refusal.
    background.wood_Click(kWood2);
    SaveTextSetting(QStringLiteral("Custompic"), c.stored ? c.file : QStringLiteral("old.png"));
    // An empty path makes the click fall back on the stored "Custompic"; otherwise the path set
    // here is used, and the setting holds "old.png" to show whether it gets replaced.
    background.CustomBackgroundPath = c.stored ? QString() : c.file;
    background.wood_Click(kCustomBackground);
    EXPECT_EQ(messages, QStringList{c.message});
    EXPECT_EQ(background.marked(), kWood1);
    EXPECT_EQ(GetIntSetting(QStringLiteral("BackgroundP"), -1), kWood1);
    EXPECT_TRUE(background.CustomBackgroundPath.isEmpty());
    // A file that could not be read is forgotten; a picture of the wrong size is kept.
    EXPECT_EQ(stored("Custompic"), c.message == error ? DefaultCustomPicture() : QStringLiteral("old.png"));
  }
  // The same fixture goes on in the other language; narrow.png is still on disk from the cases
  // above.
  croatian = true;
  messages.clear();
  background.CustomBackgroundPath = path("narrow.png");
  background.wood_Click(kCustomBackground);
  EXPECT_EQ(messages, QStringList{QString::fromUtf8(BackgroundMessageText(BackgroundMessage::TooSmall, true))});
}

TEST_F(CorvaneBackgroundArtTest, TheSmallestAndLargestPicturesAreShownAndRemembered) {
  // The largest window is set so that the far corner of the larger picture, (1279, 1023), can be
  // checked too.
  background.SetWindow(4, WindowExtent(4));
  for (const QSize size : {QSize(640, 480), QSize(1280, 1024)}) {
    SCOPED_TRACE(size.width());
    // Both rounds write to the same file name. In the second the custom picture is already marked
    // under that path, so the click has to read the file again.
    const QString file = picture("fits.png", size, QColor(200, 40, 160));
    background.CustomBackgroundPath = file;
    background.wood_Click(kCustomBackground);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(background.marked(), kCustomBackground);
    EXPECT_EQ(stored("Custompic"), file);
    EXPECT_EQ(at(size.width() - 1, size.height() - 1), qRgb(200, 40, 160));
  }
}

TEST_F(CorvaneBackgroundArtTest, StretchCutsTheLargestStandardSizeAndDrawsItOverTheSizesRectangle) {
  // Red where the 1024 x 768 cut lies, blue beyond it.
  background.CustomBackgroundPath = picture("odd.png", {1100, 740}, Qt::red, {1024, 768});
  background.SetWindow(0, WindowExtent(0));
  background.wood_Click(kCustomBackground);
  ASSERT_TRUE(background.stretch());
  ASSERT_EQ(background.marked(), kCustomBackground);
  // The 640 x 480 rectangle is larger than the smallest table, which shows only its top left.
  // The cut's rows past the picture's 740 are not there to draw.
  EXPECT_GT(640, WindowExtent(0).width);
  EXPECT_EQ(at(639, 0), qRgb(255, 0, 0));
  // 768 rows drawn on 480 make row 460 show the cut's row 736, still inside the picture; row 740
  // would fall at 462.5.
  EXPECT_EQ(at(639, 460), qRgb(255, 0, 0));
  EXPECT_NE(at(700, 100), qRgb(0, 0, 255)) << "nothing is drawn past the rectangle";
  // The click turns stretching off and repaints at once: the pixels below change with no other
  // call.
  background.sre_Click();
  EXPECT_FALSE(background.stretch());
  // Column 1050 lies past the smallest window, yet the surface can be read there, and it shows the
  // blue that begins at 1024.
  EXPECT_EQ(at(1050, 100), qRgb(0, 0, 255)) << "unstretched, at its own size";
  EXPECT_EQ(at(1000, 700), qRgb(255, 0, 0));
}

TEST_F(CorvaneBackgroundArtTest, CustomAgainReloadsAndACancelledInsertChangesNothing) {
  const QString file = picture("mine.png", {800, 600}, Qt::red);
  background.CustomBackgroundPath = file;
  background.wood_Click(kCustomBackground);
  EXPECT_EQ(at(10, 10), qRgb(255, 0, 0));
  // Writes a new picture under the path already in use; the second click must read the file and
  // not keep the red one.
  picture("mine.png", {800, 600}, Qt::green);
  background.wood_Click(kCustomBackground);
  EXPECT_EQ(at(10, 10), qRgb(0, 255, 0));

  background.SetWindow(2, WindowExtent(2));
  background.wood_Click(3);
  // The copy shares its pixels until either image is painted on, so `before` keeps the old picture
  // whatever happens to the surface.
  const QImage before = background.surface();
  const int paints = background.paints();
  // An empty path stands for a file dialog that was cancelled.
  background.ins_Click(QString());
  EXPECT_EQ(background.marked(), 3);
  // The count is checked besides the pixels, since a repaint with the same result would leave the
  // picture equal.
  EXPECT_EQ(background.paints(), paints);
  EXPECT_EQ(background.surface(), before);
  EXPECT_EQ(background.CustomBackgroundPath, file) << "the stored picture is taken up again";
  // Choosing the marked wood or gradient again does nothing.
  background.wood_Click(3);
  EXPECT_EQ(background.paints(), paints);
}

TEST_F(CorvaneBackgroundArtTest, ANewWindowSizeRepaintsTheGradientsAndTheCustomPictureButNotWood) {
  background.SetWindow(0, WindowExtent(0));
  background.wood_Click(kWood2);
  // Read after the click, so that the painting done by the choice itself is not counted against
  // the resize.
  int paints = background.paints();
  background.SetWindow(4, WindowExtent(4));
  EXPECT_EQ(background.paints(), paints);

  background.SetWindow(0, WindowExtent(0));
  background.wood_Click(2);
  EXPECT_EQ(at(10, 0), qRgb(42, 132, 161));
  // Row 399 lies near the lower edge of the smallest window; 250 out of 255 leaves room for a last
  // row just short of white.
  EXPECT_GE(QColor(at(10, 399)).lightness(), 250) << "to white at the bottom";
  EXPECT_NE(at(1000, 800), qRgb(255, 255, 255)) << "the small window's gradient stops at its edge";
  paints = background.paints();
  background.SetWindow(4, WindowExtent(4));
  // Exactly one more: the new size must paint the gradient once, not once for each step of the
  // change.
  EXPECT_EQ(background.paints(), paints + 1);
  // The same point was outside the small window's gradient and now lies in the light lower part of
  // the larger one.
  EXPECT_GT(QColor(at(1000, 800)).lightness(), 230);

  background.CustomBackgroundPath = picture("mine.png", {800, 600}, Qt::red);
  background.wood_Click(kCustomBackground);
  paints = background.paints();
  background.SetWindow(1, WindowExtent(1));
  // The custom picture is painted anew for a window one size up, where wood kept its count even
  // from the smallest to the largest.
  EXPECT_EQ(background.paints(), paints + 1);
}

}  // namespace
