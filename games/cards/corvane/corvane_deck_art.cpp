/*
 * Turns a deck menu item and a window size into 42 card pictures and two masks. LoadDeck drives
 * the work: item 0 is composed from built-in resources, the other items from four files in a
 * folder named after the caption, and a failed read falls back to item 0 with a message. Both
 * routes fill CardPictures and mask_; BuildCardMasks has to run after them, because it derives the
 * sideways back and both maskers from what they left and passes masker[0] to the card controls.
 */
#include "games/cards/corvane/corvane_deck_art.h"

#include "games/cards/corvane/corvane_card_view.h"
#include "games/cards/corvane/corvane_rotate_art.h"
#include "shell/media/xpbox.h"
#include "shell/store/pack_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <utility>

// The resources live in this static library; the linker keeps them only when asked for.
static void InitDeckResources() { Q_INIT_RESOURCE(corvane); }

namespace corvane {

namespace {

struct DeckResource {
  std::int16_t id;
  const char* path;
};
const std::array<DeckResource, 4> kDeckResources = {{
    {kFacesResource, ":/corvane/corvane_faces"},
    {kBlankResource, ":/corvane/corvane_blank"},
    {kBackResource, ":/corvane/corvane_back"},
    {kMaskResource, ":/corvane/corvane_mask"},
}};

// The built-in sheet: 10 ranks across, 4 suits down, each face at a stride one pixel short of
// its size, laid on the blank at (13, 12).
constexpr int kFaceWidth = 129, kFaceHeight = 256, kFaceStepX = 128, kFaceStepY = 255;
const QPoint kBuiltInFaceAt(13, 12);

struct FailureText {
  const char* english;
  const char* croatian;
};
// Each text starts with the quote that closes the one FailedDeck opens before the caption, as in
// "Deck 'Sarde' was not installed!".
const FailureText kNotInstalled{"' was not installed!", "' nije instaliran!"};
const FailureText kNotDefined{"' was not defined!", "' nije definiran!"};

// Rounds each side to the nearest pixel: a factor of 0.44 gives 67.32 x 122.76, shown as 67 x 123.
QSize DisplaySize(int windowSize) {
  const double f = CardFactor(windowSize);
  return {static_cast<int>(std::lround(kCardWidth * f)), static_cast<int>(std::lround(kCardHeight * f))};
}

// The face is painted on a converted copy, so the caller's blank stays clean for the next of the
// 40 cards.
QImage Compose(const QImage& blank, const QImage& sheet, const QRect& face, QPoint at) {
  QImage card = blank.convertToFormat(QImage::Format_RGB32);
  QPainter p(&card);
  p.drawImage(at, sheet, face);
  return card;
}

// A picture already at the wanted size is returned as it is, which spares it the softening of a
// smooth rescale.
QImage ScaledCard(const QImage& picture, QSize size) {
  if (picture.isNull() || picture.size() == size) return picture;
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Plain stretching, then two colours only, so that the mask stays a shape.
QImage ScaledMask(const QImage& mask, QSize size) {
  QImage out = (mask.size() == size ? mask : mask.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation))
                   .convertToFormat(QImage::Format_RGB32);
  // Writing whole QRgb values through the line pointer relies on the conversion to RGB32 above; a
  // paletted GIF has another pixel layout.
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = qGray(line[x]) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return out;
}

// The built-in mask's right-hand corners, trimmed where the large window's scaling leaves them
// rough; offsets from the scaled mask's right edge (dx) and from its top or bottom (dy).
struct CornerPixel {
  int dx;
  int dy;
  bool fromBottom;
};
const std::array<CornerPixel, 12> kLargeWindowCorners = {{
    {1, 5, true}, {1, 6, true}, {4, 2, true}, {5, 1, true}, {6, 1, true}, {2, 4, true},
    {1, 5, false}, {1, 6, false}, {4, 2, false}, {5, 1, false}, {6, 1, false}, {2, 4, false},
}};
constexpr int kTrimmedWindowSize = 2;

}  // namespace

// The largest size is answered before the table is consulted; any other size must be a valid index
// of kWindowScales.
double CardFactor(int windowSize) {
  return windowSize == kLargestWindowSize ? 1.0 : 0.44 * kWindowScales.at(windowSize);
}

QImage CorvaneClass::GETPicture(std::int16_t id, const QString& rtype, std::uint8_t key) {
  // The resource paths below can be opened only once the library's resources are registered.
  InitDeckResources();
  if (rtype != QLatin1String("CUSTOM")) return {};
  for (const DeckResource& resource : kDeckResources) {
    if (resource.id != id) continue;
    QFile file(QString::fromLatin1(resource.path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return PictureFromBytes(file.readAll(), key);
  }
  return {};
}

// Undoes the scramble on a copy of the bytes before decoding, since the image format is recognised
// from the very bytes that are scrambled. Data that does not decode gives a null picture.
QImage CorvaneClass::PictureFromBytes(QByteArray bytes, std::uint8_t key) {
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  FlipDeckHead(data, key);
  return QImage::fromData(data.data(), static_cast<int>(data.size()));
}

QImage ReadDeckPicture(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kDeckFileLimit) return {};
  QImageReader reader(path);
  // The size comes from the picture's header, so an oversized picture is turned away before memory
  // is spent on decoding it. A format that reports no size is refused as well.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kDeckPictureLimit || size.height() > kDeckPictureLimit) return {};
  return reader.read();
}

// Fills the gaps in the host so that later code can call both functions without testing them. The
// captions start as the designed ones; ReadCustomDeckNames may replace the last five.
CorvaneDeck::CorvaneDeck(Host host) : host_(std::move(host)) {
  if (host_.decksFolder.isEmpty()) host_.decksFolder = shell::AppFilePath(QStringLiteral("Decks"));
  if (!host_.showMessage) host_.showMessage = [](const QString& text) { shell::ShowGameMsg(text); };
  if (!host_.croatian) host_.croatian = [] { return false; };
  for (int item = 0; item < kDeckItems; ++item) {
    kareCaption[item] = QString::fromUtf8(kDeckCaptions[item].data(), static_cast<int>(kDeckCaptions[item].size()));
  }
}

void CorvaneDeck::SelectDeckMenu(int item) {
  kareChecked.fill(false);
  kareChecked.at(item) = true;
  ChosenDeck = item;
}

// Only marks the item and sets ChosenDeck; the pictures are built by a later LoadDeck.
void CorvaneDeck::RestoreDeckChoice() { SelectDeckMenu(ValidDeckItem(settings_.read<int>(QStringLiteral("DeckP"), 0))); }

// Doubles "&" in a copy, because kareCaption itself also serves as the folder name in LoadDeck.
QString CorvaneDeck::MenuText(int item) const {
  QString text = kareCaption.at(item);
  return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void CorvaneDeck::ReadCustomDeckNames() {
  const QFileInfo info(QDir(host_.decksFolder).filePath(QStringLiteral("Custom.txt")));
  // Leaving early keeps the captions set earlier, so a missing list still shows "Custom deck 1" to
  // "Custom deck 5".
  if (!info.isFile() || info.size() > static_cast<qint64>(kCustomListLimit)) return;
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray text = file.read(static_cast<qint64>(kCustomListLimit));
  const auto fields = ParseCustomDeckList(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  for (int n = 0; n < kCustomDecks; ++n) {
    CustomDeckNames[n] = QString::fromStdString(fields[n]);
    // A second field "Blue" becomes the caption "Custom deck 2Blue" of item 14.
    kareCaption[kFirstCustomDeck + n] = QString::fromStdString(CustomDeckCaption(n + 1, fields[n]));
  }
}

void CorvaneDeck::LoadDeck(int item, int windowSize) {
  kareChecked.fill(false);
  kareChecked.at(item) = true;
  // Tested after the marking, so the menu is right even when nothing is rebuilt. Both loaded
  // values start at -1, which makes the first call build.
  if (item == LoadedDeck && windowSize == LoadedDeckSize) return;
  LoadedDeckSize = windowSize;
  if (item == 0) {
    // Set before BuildCardMasks, which reads ChosenDeck to decide on the corner trimming.
    ChosenDeck = 0;
    LoadBuiltInDeck(windowSize);
  } else {
    QString folder = kareCaption.at(item);
    // "Custom deck " and one digit make 13 characters; cutting there removes the appended name, so
    // "Custom deck 2Blue" is looked up in the folder "Custom deck 2".
    if (folder.startsWith(QLatin1String("Custom deck"))) folder.truncate(13);
    if (!LoadInstalledDeck(QDir(host_.decksFolder).filePath(folder), windowSize)) {
      FailedDeck(item, windowSize);
      return;
    }
  }
  BuildCardMasks(windowSize);
  settings_.save(QStringLiteral("DeckP"), item);
  LoadedDeck = item;
}

// Puts the built-in deck in place of one that could not be read and stores 0, so the next start
// does not try the broken deck again. The message comes last, when the pictures and masks are
// already usable.
void CorvaneDeck::FailedDeck(int item, int windowSize) {
  SelectDeckMenu(0);
  LoadBuiltInDeck(windowSize);
  BuildCardMasks(windowSize);
  settings_.save(QStringLiteral("DeckP"), 0);
  LoadedDeck = 0;
  const FailureText& text = IsCustomDeck(item) ? kNotDefined : kNotInstalled;
  const bool croatian = host_.croatian();
  host_.showMessage((croatian ? QStringLiteral("Špil '") : QStringLiteral("Deck '")) + kareCaption.at(item) +
                    QString::fromUtf8(croatian ? text.croatian : text.english));
}

void CorvaneDeck::LoadBuiltInDeck(int windowSize) {
  const QImage sheet = CorvaneClass::GETPicture(kFacesResource, QStringLiteral("CUSTOM"), kDeckKey);
  const QImage blank = CorvaneClass::GETPicture(kBlankResource, QStringLiteral("CUSTOM"), kDeckKey);
  const bool scaled = windowSize != kLargestWindowSize;
  const QSize shown = DisplaySize(windowSize);
  ++builds;
  // A resource that fails to load leaves the earlier pictures in their slots instead of
  // overwriting them with null ones.
  if (!sheet.isNull() && !blank.isNull()) {
    for (int k = 0; k < 40; ++k) {
      // Card 13 is column 3 of row 1, so its face is cut at (384, 255).
      const QRect face(kFaceStepX * (k % 10), kFaceStepY * (k / 10), kFaceWidth, kFaceHeight);
      const QImage card = Compose(blank, sheet, face, kBuiltInFaceAt);
      CardPictures[k] = scaled ? ScaledCard(card, shown) : card;
    }
  }
  const QImage back = CorvaneClass::GETPicture(kBackResource, QStringLiteral("CUSTOM"), kDeckKey);
  if (!back.isNull()) CardPictures[40] = scaled ? ScaledCard(back, shown) : back;
  const QImage mask = CorvaneClass::GETPicture(kMaskResource, QStringLiteral("CUSTOM"), kDeckKey);
  if (!mask.isNull()) mask_ = mask;
}

// Reads and checks all four files before touching any member, so a false result leaves the
// previous pictures and mask intact.
bool CorvaneDeck::LoadInstalledDeck(const QString& folder, int windowSize) {
  const QDir dir(folder);
  const QImage sheet = ReadDeckPicture(dir.filePath(QStringLiteral("deck.jpg")));
  // The face size follows from the sheet: 1295 x 1024 gives 129 x 256, and the last 5 columns go
  // unused. A null sheet yields 0 and is refused below.
  const int fw = sheet.width() / 10, fh = sheet.height() / 4;
  if (sheet.isNull() || fw < kSmallestFace || fh < kSmallestFace) return false;
  const QImage blank = ReadDeckPicture(dir.filePath(QStringLiteral("bd.jpg")));
  if (blank.isNull()) return false;
  const QImage back = ReadDeckPicture(dir.filePath(QStringLiteral("rv.jpg")));
  if (back.isNull()) return false;
  const QImage mask = ReadDeckPicture(dir.filePath(QStringLiteral("mv.gif")));
  if (mask.isNull()) return false;

  // Installed decks are shown at the built-in deck's size, whatever the size of their blank.
  const QSize shown = DisplaySize(windowSize);
  // Centres the face on the blank. A face larger than the blank gives a negative offset, and floor
  // rounds it down: 100 - 103 becomes -2, where integer division would give -1.
  const QPoint at(static_cast<int>(std::floor((blank.width() - fw) / 2.0)),
                  static_cast<int>(std::floor((blank.height() - fh) / 2.0)));
  ++builds;
  for (int k = 0; k < 40; ++k) {
    CardPictures[k] = ScaledCard(Compose(blank, sheet, QRect(fw * (k % 10), fh * (k / 10), fw, fh), at), shown);
  }
  CardPictures[40] = ScaledCard(back.convertToFormat(QImage::Format_RGB32), shown);
  // Already at display size and in two colours, so the second ScaledMask in BuildCardMasks changes
  // nothing.
  mask_ = ScaledMask(mask, shown);
  return true;
}

void CorvaneDeck::BuildCardMasks(int windowSize) {
  QImage sideways;
  if (RotatePicture(CardPictures[40], sideways, -90)) {
    QPainter p(&sideways);
    p.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's width and height; without the
    // adjustment its right and bottom edges would fall outside the picture.
    p.drawRect(sideways.rect().adjusted(0, 0, -1, -1));
    // Ends painting before the picture is shared, as copying a QImage with an active painter
    // forces a deep copy.
    p.end();
    masker[1] = sideways;
    CardPictures[41] = sideways;
  }
  if (!mask_.isNull()) {
    QImage mask = ScaledMask(mask_, DisplaySize(windowSize));
    // The offsets fit only the built-in mask at this one size.
    if (ChosenDeck == 0 && windowSize == kTrimmedWindowSize) {
      const int sw = mask.width(), sh = mask.height();
      for (const CornerPixel& c : kLargeWindowCorners) mask.setPixel(sw - c.dx, c.fromBottom ? sh - c.dy : c.dy, qRgb(255, 255, 255));
    }
    masker[0] = mask;
  }
  RotatePicture(masker[0], masker[1], -90);
  for (ctrl_Karte* card : cardControls) {
    // Each control takes the mask's size too, so the controls follow a change of window size here.
    card->setMaskPicture(masker[0]);
    card->resize(masker[0].size());
  }
}

}  // namespace corvane
