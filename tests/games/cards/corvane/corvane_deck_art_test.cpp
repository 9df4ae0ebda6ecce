/*
 * Loads card decks, both built-in and from a folder on disk, and compares the pictures, masks,
 * stored choice and messages with known values. The Decks fixture gives each test its own
 * temporary folder, and the deck reports back through callbacks into the fixture. A test that
 * needs deck files writes them before LoadDeck, which either takes the deck or falls back to deck
 * 0 with a message. Pictures 0 to 39 are the faces, 40 is the back and 41 the back lying sideways.
 * Flat test colours let a few sampled pixels show whether a face was cut and placed correctly.
 */
#include "games/cards/corvane/corvane_deck_art.h"

#include "games/cards/corvane/corvane_card_view.h"
#include "corvane_test_pictures.h"
#include "support/shell_state.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

using corvane_test::Filled;

const QString kData = QStringLiteral(QUENDARA_SOURCE_DIR "/data/cards/");
// Indexed by window size. The last entry equals the size of the committed blank, back and mask, so
// size 4 shows them unscaled.
const std::array<QSize, 5> kShownSizes = {{{67, 123}, {82, 150}, {113, 206}, {129, 234}, {153, 279}}};

QImage CardMask(QSize size) {
  QImage mask = Filled(size, Qt::white);
  QPainter p(&mask);
  // Taking 4 off each side length after moving in by 2 leaves a white rim two pixels wide all
  // round.
  p.fillRect(QRect(QPoint(2, 2), size - QSize(4, 4)), Qt::black);
  return mask;
}

bool Near(QColor a, QColor b) {
  // JPEG is lossy, so a colour read back may be a little off; a difference of up to 15 per channel
  // still counts as the same.
  return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 && std::abs(a.blue() - b.blue()) < 16;
}

// Hues run from 0 to 39 * 9 = 351, below the limit of 360, so the forty colours are valid and
// distinct.
QColor FaceColour(int k) { return QColor::fromHsv(k * 9, 255, 200); }

// A deck folder whose faces are flat colours, one per card, on a grey blank.
void WriteDeck(const QString& folder, QSize sheetSize, QSize blankSize) {
  QDir().mkpath(folder);
  QImage sheet = Filled(sheetSize, Qt::white);
  {
    // The inner block ends the painter before the sheet is saved.
    QPainter p(&sheet);
    // A 1000 x 600 sheet gives cells of 100 x 150. Card k sits in column k % 10 of row k / 10, the
    // order in which the faces are numbered.
    const int fw = sheetSize.width() / 10, fh = sheetSize.height() / 4;
    for (int k = 0; k < 40; ++k) p.fillRect(fw * (k % 10), fh * (k / 10), fw, fh, FaceColour(k));
  }
  // A failed ASSERT leaves only this helper; the test that called it carries on, with the failure
  // recorded.
  ASSERT_TRUE(sheet.save(folder + "/deck.jpg", "JPG", 100));
  ASSERT_TRUE(Filled(blankSize, QColor(128, 128, 128)).save(folder + "/bd.jpg", "JPG", 100));
  ASSERT_TRUE(Filled({153, 279}, QColor(0, 0, 160)).save(folder + "/rv.jpg", "JPG", 100));
  // Qt writes no GIF; the reader knows a picture by its content as well as by its name.
  ASSERT_TRUE(CardMask({153, 279}).save(folder + "/mv.gif", "PNG"));
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The bytes reach the disk when the file object closes at the end of the function, before a deck
  // can read them.
  file.write(bytes);
}

class Decks : public ::testing::Test {
 protected:
  CorvaneDeck MakeDeck() {
    // The callbacks hold this, so a deck must not outlive its fixture. The language is read at the
    // moment of the call, so a test can switch it at any time.
    return CorvaneDeck({decks.path(), [this](const QString& text) { messages << text; }, [this] { return croatian; }});
  }
  // Reads the settings afresh on each call; -1 tells a choice that was never stored from deck 0.
  int StoredDeck() const { return shell::GameSettings(QStringLiteral("Corvane Pro (Net+)")).read<int>("DeckP", -1); }
  QString Folder(const QString& name) const { return decks.path() + "/" + name; }

  // Declared first, so it is set up before the other members and torn down after them.
  shell_test::ShellSandbox sandbox;
  QTemporaryDir decks;
  QStringList messages;
  bool croatian = false;
};

TEST(CommittedDeck, HasItsSizesFortyDistinctFacesAndACardShapedMask) {
  const QImage faces(kData + "corvane_faces.png");
  // Ten columns 128 apart plus one pixel make 1281, and four rows 255 apart plus one make 1021.
  EXPECT_EQ(faces.size(), QSize(1281, 1021));
  for (const char* name : {"corvane_blank.png", "corvane_back.png", "corvane_mask.png"})
    EXPECT_EQ(QImage(kData + name).size(), QSize(153, 279)) << name;
  std::set<QByteArray> distinct;
  for (int k = 0; k < 40; ++k) {
    // Each copy is 254 high in a row pitch of 255, so the line between two rows stays out of the
    // face.
    const QImage face = faces.copy(128 * (k % 10), 255 * (k / 10), 128, 254);
    // The bytes are copied, so an entry outlives its image. Equal faces would fall together in the
    // set and leave fewer than forty.
    distinct.insert(QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes()));
  }
  EXPECT_EQ(distinct.size(), 40u);
  const QImage mask(kData + "corvane_mask.png");
  for (const QPoint corner : {QPoint(0, 0), QPoint(152, 0), QPoint(0, 278), QPoint(152, 278)})
    EXPECT_EQ(mask.pixelColor(corner), QColor(Qt::white));
  EXPECT_EQ(mask.pixelColor(76, 139), QColor(Qt::black));
}

TEST(CommittedDeck, StoredPicturesComeBackThroughTheScramble) {
  const std::vector<std::pair<std::int16_t, const char*>> pictures = {
      {kFacesResource, "corvane_faces.png"}, {kBlankResource, "corvane_blank.png"},
      {kBackResource, "corvane_back.png"}, {kMaskResource, "corvane_mask.png"}};
  for (const auto& [id, name] : pictures) {
    const QImage stored = CorvaneClass::GETPicture(id, QStringLiteral("CUSTOM"), kDeckKey);
    // Both sides are brought to one format first, because images of different formats do not
    // compare equal.
    EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), QImage(kData + name).convertToFormat(QImage::Format_RGB32))
        << name;
    // One wrong bit in the key must give a null image, not a damaged picture.
    EXPECT_TRUE(CorvaneClass::GETPicture(id, QStringLiteral("CUSTOM"), kDeckKey ^ 1).isNull()) << name;
  }
  // The right key does not help with the wrong resource type or an unknown number; both also give
  // a null image.
  EXPECT_TRUE(CorvaneClass::GETPicture(kFacesResource, QStringLiteral("BITMAP"), kDeckKey).isNull());
  EXPECT_TRUE(CorvaneClass::GETPicture(1000, QStringLiteral("CUSTOM"), kDeckKey).isNull());
}

TEST_F(Decks, BuiltInDeckIsShownAtEveryWindowSizeWithItsMasks) {
  QWidget table;
  ctrl_Karte held(&table);
  for (int size = 0; size < 5; ++size) {
    // A new deck for each size makes every pass a full load instead of a change to an earlier one.
    CorvaneDeck deck = MakeDeck();
    // The deck is given a plain pointer to the control. The control is declared outside the loop,
    // so it outlives every deck that refers to it.
    deck.cardControls = {&held};
    deck.LoadDeck(0, size);
    const QSize shown = kShownSizes[size];
    // Index 40, the upright back, shares the size of the faces; index 41 lies sideways and has the
    // two sides swapped.
    for (int k = 0; k <= 40; ++k) ASSERT_EQ(deck.CardPictures[k].size(), shown) << size << " " << k;
    EXPECT_EQ(deck.CardPictures[41].size(), shown.transposed());
    EXPECT_EQ(deck.masker[0].size(), shown);
    EXPECT_EQ(deck.masker[1].size(), shown.transposed());
    EXPECT_EQ(held.size(), shown);
    EXPECT_EQ(held.MaskPicture(), deck.masker[0]);
    EXPECT_EQ(deck.masker[0].pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::black));
    EXPECT_EQ(deck.masker[0].pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(deck.LoadedDeck, 0);
    EXPECT_EQ(StoredDeck(), 0);
  }
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Decks, LargestSizeKeepsTheLoadedPicturesAndMask) {
  CorvaneDeck deck = MakeDeck();
  deck.LoadDeck(0, 4);
  EXPECT_EQ(deck.masker[0], QImage(kData + "corvane_mask.png").convertToFormat(QImage::Format_RGB32));
  const QImage faces(kData + "corvane_faces.png");
  const QImage& twoOfCups = deck.CardPictures[21];
  // Card 21 is column 1 of row 2, so its face starts at (128, 510) on the sheet. On the 153 x 279
  // blank the 128 x 254 face begins at (13, 12). The point lies (40, 100) inside the face on both.
  EXPECT_EQ(twoOfCups.pixel(13 + 40, 12 + 100), faces.pixel(128 + 40, 255 * 2 + 100));
}

TEST_F(Decks, LargeWindowTrimsTwelveCornerPixelsOfTheBuiltInMask) {
  CorvaneDeck deck = MakeDeck();
  deck.LoadDeck(0, 2);
  const QImage& mask = deck.masker[0];
  const int sw = mask.width(), sh = mask.height();
  // Six pixels belong to the lower right corner and six to the upper right. For the 113 x 206 mask
  // the first is (112, 201) and the seventh (112, 5).
  const std::vector<QPoint> trimmed = {{sw - 1, sh - 5}, {sw - 1, sh - 6}, {sw - 4, sh - 2}, {sw - 5, sh - 1},
                                       {sw - 6, sh - 1}, {sw - 2, sh - 4}, {sw - 1, 5},      {sw - 1, 6},
                                       {sw - 4, 2},      {sw - 5, 1},      {sw - 6, 1},      {sw - 2, 4}};
  for (const QPoint& at : trimmed) EXPECT_EQ(mask.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
  // The same column stays black halfway down, so the corners were trimmed and not the whole edge.
  EXPECT_EQ(mask.pixelColor(sw - 1, sh / 2), QColor(Qt::black));
}

TEST_F(Decks, SidewaysBackIsTheTransposedBackWithAGreyOutline) {
  CorvaneDeck deck = MakeDeck();
  deck.LoadDeck(0, 1);
  const QImage& back = deck.CardPictures[40];
  const QImage& sideways = deck.CardPictures[41];
  const QColor grey(128, 128, 128);
  for (int x = 0; x < sideways.width(); ++x) {
    EXPECT_EQ(sideways.pixelColor(x, 0), grey);
    EXPECT_EQ(sideways.pixelColor(x, sideways.height() - 1), grey);
  }
  for (int y = 0; y < sideways.height(); ++y) EXPECT_EQ(sideways.pixelColor(0, y), grey);
  // Transposing swaps the coordinates: (40, 20) here comes from (20, 40) of the upright back. The
  // point lies well inside the outline, which covers the picture's own edge.
  EXPECT_EQ(sideways.pixel(40, 20), back.pixel(20, 40));
}

TEST_F(Decks, SameDeckAndSizeBuildOnceAndAnotherSizeRebuilds) {
  CorvaneDeck deck = MakeDeck();
  deck.LoadDeck(0, 2);
  deck.LoadDeck(0, 2);
  // Repeating the same deck and size must not build again; a change of size alone is enough to do
  // so.
  EXPECT_EQ(deck.builds, 1);
  deck.LoadDeck(0, 3);
  EXPECT_EQ(deck.builds, 2);
  EXPECT_EQ(deck.CardPictures[0].size(), kShownSizes[3]);
}

TEST_F(Decks, MissingInstalledDeckFallsBackWithTheMessageInEitherLanguage) {
  for (const bool hr : {false, true}) {
    croatian = hr;
    messages.clear();
    CorvaneDeck deck = MakeDeck();
    // Marks item 3 before the load, so the checks below show that the fallback takes the mark away
    // again.
    deck.SelectDeckMenu(3);
    deck.LoadDeck(deck.ChosenDeck, 2);
    // Comparing the whole list also proves that the message came exactly once.
    EXPECT_EQ(messages, QStringList(hr ? QStringLiteral("Špil 'Bolognese' nije instaliran!")
                                       : QStringLiteral("Deck 'Bolognese' was not installed!")));
    // The fallback has to move the chosen deck, the loaded deck, the stored value and the menu
    // mark together; otherwise the menu or the next start would name a deck that isn't shown.
    EXPECT_EQ(deck.ChosenDeck, 0);
    EXPECT_EQ(deck.LoadedDeck, 0);
    EXPECT_EQ(StoredDeck(), 0);
    EXPECT_TRUE(deck.kareChecked[0]);
    EXPECT_FALSE(deck.kareChecked[3]);
    EXPECT_EQ(deck.CardPictures[5].size(), kShownSizes[2]);
  }
}

TEST_F(Decks, CustomDeckThreeTakesItsListNameAndItsNumberedFolder) {
  // Only the third field has text. Its leading space is kept, and that is what separates the name
  // from the number in the caption.
  WriteBytes(Folder("Custom.txt"), "\"\",\"\",\" Nice & Co\"\n");
  CorvaneDeck deck = MakeDeck();
  deck.ReadCustomDeckNames();
  EXPECT_EQ(deck.kareCaption[15], QStringLiteral("Custom deck 3 Nice & Co"));
  // A menu takes a single & as the mark of a shortcut key, so it is doubled in the menu text but
  // not in the caption.
  EXPECT_EQ(deck.MenuText(15), QStringLiteral("Custom deck 3 Nice && Co"));
  EXPECT_EQ(deck.kareCaption[13], QStringLiteral("Custom deck 1"));

  // The folder doesn't exist yet, so the first load falls back to deck 0. A custom deck gets its
  // own wording, with the full caption in it.
  deck.LoadDeck(15, 0);
  EXPECT_EQ(messages, QStringList(QStringLiteral("Deck 'Custom deck 3 Nice & Co' was not defined!")));
  EXPECT_EQ(StoredDeck(), 0);

  messages.clear();
  // The folder carries only the number, not the name from the list, so renaming a deck in the list
  // does not lose its pictures.
  WriteDeck(Folder("Custom deck 3"), {1000, 600}, {153, 279});
  deck.LoadDeck(15, 0);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(deck.LoadedDeck, 15);
  EXPECT_EQ(StoredDeck(), 15);
  EXPECT_EQ(deck.CardPictures[0].size(), kShownSizes[0]);
}

TEST_F(Decks, InstalledSheetIsCutIntoTenByFourFacesCentredOnTheBlank) {
  WriteDeck(Folder("Sarde"), {1000, 600}, {153, 279});
  CorvaneDeck deck = MakeDeck();
  deck.LoadDeck(8, 4);
  ASSERT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
  // 100 x 150 faces at ((153 - 100) / 2, (279 - 150) / 2) = (26, 64).
  for (const int k : {0, 17, 39}) {
    // The faces cover x 26 to 125 and y 64 to 213. The first two points lie two pixels inside
    // opposite corners, the other two lie three outside the left and bottom edges, which leaves
    // room for JPEG blur.
    const QImage& card = deck.CardPictures[k];
    EXPECT_TRUE(Near(card.pixelColor(28, 66), FaceColour(k))) << k;
    EXPECT_TRUE(Near(card.pixelColor(123, 211), FaceColour(k))) << k;
    EXPECT_TRUE(Near(card.pixelColor(23, 66), QColor(128, 128, 128))) << k;
    EXPECT_TRUE(Near(card.pixelColor(123, 216), QColor(128, 128, 128))) << k;
  }
  // At size 4 the installed mask already has the shown size, so it must come through unchanged.
  EXPECT_EQ(deck.masker[0], CardMask({153, 279}));
}

TEST_F(Decks, InstalledDeckWithALargerBlankIsShownAtTheBuiltInSize) {
  // The blank is twice 153 x 279 in each direction while the mask is not, so both have to be
  // brought to the shown 82 x 150 to fit each other.
  WriteDeck(Folder("Trentine"), {1000, 600}, {306, 558});
  CorvaneDeck deck = MakeDeck();
  deck.LoadDeck(10, 1);
  ASSERT_TRUE(messages.isEmpty());
  for (int k = 0; k <= 40; ++k) EXPECT_EQ(deck.CardPictures[k].size(), kShownSizes[1]);
  EXPECT_EQ(deck.masker[0].size(), kShownSizes[1]);
  EXPECT_EQ(deck.masker[0].pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(deck.masker[0].pixelColor(40, 70), QColor(Qt::black));
}

QByteArray Jpeg(QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Filled(size, Qt::red).save(&buffer, "JPG");
  return bytes;
}

TEST_F(Decks, BrokenDeckFilesGiveTheBuiltInDeckAndTheMessage) {
  const QString deck = Folder("Siciliane");
  QByteArray huge = Jpeg({200, 200});
  const int sof = huge.indexOf("\xff\xc0");
  // indexOf gives -1 when the marker is missing; stopping here keeps the loop below from
  // overwriting unrelated bytes.
  ASSERT_GT(sof, 0);
  // After the two marker bytes come two for the length and one for the precision, which puts the
  // height at 5 and the width at 7. JPEG stores the high byte first: 20000 is 4E 20.
  for (const int at : {5, 7}) {  // height and width, 20000 each
    huge[sof + at] = static_cast<char>(20000 >> 8);
    huge[sof + at + 1] = static_cast<char>(20000 & 0xFF);
  }
  // This sheet is good in itself. Trailing zeros change only its file size, and cutting it to a
  // twentieth removes most of its data.
  const QByteArray small = Jpeg({1000, 600});
  // Each entry spoils one thing in an otherwise complete folder. The 40 x 4 sheet does divide into
  // ten by four, but its faces would be 4 x 1 pixels.
  const std::vector<std::pair<const char*, std::function<void()>>> breakages = {
      {"20 MB sheet", [&] { WriteBytes(deck + "/deck.jpg", small + QByteArray(20 * 1024 * 1024, '\0')); }},
      {"20000 x 20000 header", [&] { WriteBytes(deck + "/deck.jpg", huge); }},
      {"truncated sheet", [&] { WriteBytes(deck + "/deck.jpg", small.left(small.size() / 20)); }},
      {"folder for the blank", [&] {
         // The file has to go first, since a folder can't be made under a name that a file holds.
         QFile::remove(deck + "/bd.jpg");
         QDir().mkpath(deck + "/bd.jpg");
       }},
      {"40 x 4 sheet", [&] { ASSERT_TRUE(Filled({40, 4}, Qt::red).save(deck + "/deck.jpg", "JPG")); }},
      {"missing mask", [&] { QFile::remove(deck + "/mv.gif"); }},
  };
  for (const auto& [name, breakDeck] : breakages) {
    // Starting from a new, complete folder keeps one breakage from carrying over into the next
    // case.
    QDir(deck).removeRecursively();
    WriteDeck(deck, {1000, 600}, {153, 279});
    breakDeck();
    messages.clear();
    CorvaneDeck cards = MakeDeck();
    cards.LoadDeck(9, 3);
    EXPECT_EQ(messages, QStringList(QStringLiteral("Deck 'Siciliane' was not installed!"))) << name;
    EXPECT_EQ(cards.LoadedDeck, 0) << name;
    // The fallback keeps the window size asked for; only the deck changes.
    EXPECT_EQ(cards.CardPictures[0].size(), kShownSizes[3]) << name;
    EXPECT_EQ(StoredDeck(), 0) << name;
  }
}

TEST_F(Decks, OversizedOrMissingCustomListKeepsTheCaptions) {
  // The first list is one megabyte of a single letter. The empty array stands for no file at all,
  // because nothing is written for it.
  for (const QByteArray& list : {QByteArray(1024 * 1024, 'a'), QByteArray()}) {
    QFile::remove(Folder("Custom.txt"));
    if (!list.isEmpty()) WriteBytes(Folder("Custom.txt"), list);
    CorvaneDeck deck = MakeDeck();
    deck.ReadCustomDeckNames();
    for (int n = 0; n < 5; ++n) EXPECT_EQ(deck.kareCaption[13 + n], QStringLiteral("Custom deck %1").arg(n + 1));
  }
}

TEST_F(Decks, CustomListFieldsAreCleanedBeforeTheyReachTheMenu) {
  WriteBytes(Folder("Custom.txt"), "Ace\x07 & \x1b[31mSpades\r\n");
  CorvaneDeck deck = MakeDeck();
  deck.ReadCustomDeckNames();
  // Only the control bytes are dropped. The printable rest of the escape sequence, [31m, stays as
  // ordinary text, and the line end is not part of the name.
  EXPECT_EQ(deck.CustomDeckNames[0], QStringLiteral("Ace & [31mSpades"));
  // This name has no leading space, so it follows the number directly.
  EXPECT_EQ(deck.MenuText(13), QStringLiteral("Custom deck 1Ace && [31mSpades"));
}

TEST_F(Decks, StoredChoiceOnASeparatorOrOutsideTheMenuMarksTheBuiltInDeck) {
  const shell::GameSettings settings(QStringLiteral("Corvane Pro (Net+)"));
  // 12 is a separator and 99 lies beyond the menu, so both come back as 0, while 7 is an ordinary
  // item and is kept.
  for (const auto& [stored, marked] : std::vector<std::pair<int, int>>{{12, 0}, {99, 0}, {7, 7}}) {
    settings.save(QStringLiteral("DeckP"), stored);
    CorvaneDeck deck = MakeDeck();
    deck.RestoreDeckChoice();
    EXPECT_EQ(deck.ChosenDeck, marked) << stored;
    EXPECT_TRUE(deck.kareChecked[marked]) << stored;
  }
}

}  // namespace
}  // namespace corvane
