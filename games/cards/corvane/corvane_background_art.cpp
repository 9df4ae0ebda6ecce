/*
 * Paints the chosen background onto one image kept for the largest window and keeps the matching
 * settings stored. Menu commands change the path or an option and, where the picture depends on
 * it, go through PaintBackground, which branches to the custom picture, a gradient or wood. A
 * custom picture passes its checks before the surface is touched; a refusal shows a message and
 * selects the first wood instead. Restore should run before the first paint, since painting uses
 * the marked item and the stretch option.
 */
#include "games/cards/corvane/corvane_background_art.h"

#include "games/cards/corvane/corvane_window_settings.h"
#include "shell/art/art.h"
#include "shell/art/gradients.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace corvane {
namespace {

// The wood is painted over the largest window's table, whatever the size, so it stays right
// when the size changes.
constexpr QSize kSurfaceSize{1280, 1024};

QColor Colour(Rgb c) { return QColor(c.r, c.g, c.b); }

// Some decoders fill a truncated or damaged file's missing rows and only warn; while one
// decodes, its warnings are caught and count as a failed load. Other messages pass on.
class DecoderComplaints {
 public:
  DecoderComplaints() {
    // The handler is a plain function, so its state is static and shared. Only one object may live
    // at a time: a second would store note itself as the previous handler, and passing a message
    // on would then call note without end.
    heard_ = false;
    previous_ = qInstallMessageHandler(&DecoderComplaints::note);
  }
  ~DecoderComplaints() { qInstallMessageHandler(previous_); }
  DecoderComplaints(const DecoderComplaints&) = delete;
  DecoderComplaints& operator=(const DecoderComplaints&) = delete;
  bool any() const { return heard_; }

 private:
  static void note(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only warnings and worse from Qt's image readers count; they are swallowed here and do not
    // reach the previous handler.
    if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
        QLatin1String(context.category).startsWith(QLatin1String("qt.gui.imageio"))) {
      heard_ = true;
    } else if (previous_) {
      previous_(type, context, text);
    }
  }
  static inline bool heard_ = false;
  static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

CustomPicture ReadCustomPicture(const QString& path) {
  const CustomPicture error{{}, BackgroundMessage::LoadError};
  if (path.isEmpty()) return error;
  const QFileInfo info(path);
  // The cheap file checks come before the reader opens anything; a file of exactly the limit still
  // passes.
  if (!info.isFile() || !info.isReadable() || info.size() > kCustomPictureFileLimit) return error;
  QImageReader reader(path);
  const QSize size = reader.size();
  // A format whose reader cannot tell the size without decoding is refused here too.
  if (!size.isValid()) return error;
  switch (CustomPictureFit(size.width(), size.height())) {
    case PictureFit::TooSmall:
      return {{}, BackgroundMessage::TooSmall};
    case PictureFit::TooBig:
      return {{}, BackgroundMessage::TooBig};
    case PictureFit::Fits:
      break;
  }
  QImage image;
  {
    const DecoderComplaints complaints;
    image = reader.read();
    // Asked before the image is looked at, because a damaged file can still yield a
    // complete-looking one.
    if (complaints.any()) return error;
  }
  if (image.isNull() || image.size() != size) return error;
  return {image, std::nullopt};
}

TableBackground::TableBackground(Host host) : host_(std::move(host)), surface_(kSurfaceSize, QImage::Format_RGB32) {
  // Empty callbacks are replaced once here, so later calls need no test; without a language
  // callback the messages are English.
  if (!host_.showMessage) host_.showMessage = [](const QString&) {};
  if (!host_.croatian) host_.croatian = [] { return false; };
  // Before the first background is painted the table shows a plain dark felt.
  surface_.fill(QColor(24, 78, 44));
}

void TableBackground::Restore() {
  marked_ = GetChoiceSetting(QStringLiteral("BackgroundP"), kWood1);
  bright_ = GetCheckSetting(QStringLiteral("Brightf2"), 0);
  stretch_ = GetCheckSetting(QStringLiteral("Stre"), -1);
}

Inks TableBackground::inks() const {
  if (IsGradient(marked_)) return Inks::Gradient;
  return marked_ == kCustomBackground && bright_ ? Inks::Bright : Inks::Default;
}

void TableBackground::SetWindow(int windowSize, Extent extent) {
  // Compared before the fields are overwritten, so a repeated call with the same values paints
  // nothing.
  const bool changed = windowSize != windowSize_ || extent != extent_;
  windowSize_ = windowSize;
  extent_ = extent;
  // The wood covers every size already.
  if (changed && (IsGradient(marked_) || marked_ == kCustomBackground)) PaintBackground();
}

void TableBackground::SelectBackground(int item) {
  marked_ = item;
  PaintBackground();
}

void TableBackground::PaintBackground() {
  // Counts attempts: a refused custom picture adds two, one for itself and one for the wood that
  // replaces it.
  ++paints_;
  if (marked_ == kCustomBackground) {
    LoadCustomBackground();
  } else if (const std::optional<Rgb> top = GradientTop(marked_)) {
    PaintGradient(*top);
  } else {
    paintWood();
  }
}

void TableBackground::wood_Click(int item) {
  // Choosing the current item again does nothing, except for the custom picture, whose path or
  // file may have changed.
  if (item == marked_ && item != kCustomBackground) return;
  // Saved before painting, so that when the picture is refused the nested call for the wood has
  // the last word in the store.
  SaveIntSetting(QStringLiteral("BackgroundP"), static_cast<std::int16_t>(item));
  SelectBackground(item);
}

void TableBackground::ins_Click(const QString& chosen) {
  if (chosen.isEmpty()) {
    // A cancelled dialog goes back to the stored path and paints nothing.
    CustomBackgroundPath = GetTextSetting(QStringLiteral("Custompic"), DefaultCustomPicture());
    return;
  }
  CustomBackgroundPath = chosen;
  wood_Click(kCustomBackground);
}

void TableBackground::sdc_Click() {
  CustomBackgroundPath = DefaultCustomPicture();
  wood_Click(kCustomBackground);
}

void TableBackground::brf_Click() {
  // Changes only the result of inks(), so the surface stays as it is.
  bright_ = !bright_;
  SaveCheck(QStringLiteral("Brightf2"), bright_);
}

void TableBackground::sre_Click() {
  stretch_ = !stretch_;
  SaveCheck(QStringLiteral("Stre"), stretch_);
  if (marked_ == kCustomBackground) PaintBackground();
}

void TableBackground::LoadCustomBackground() {
  if (CustomBackgroundPath.isEmpty()) CustomBackgroundPath = GetTextSetting(QStringLiteral("Custompic"), DefaultCustomPicture());
  const CustomPicture picture = ReadCustomPicture(CustomBackgroundPath);
  if (picture.refusal) {
    refuse(*picture.refusal);
    return;
  }
  QPainter p(&surface_);
  if (stretch_) {
    const Extent from = StretchSource(picture.image.width(), picture.image.height());
    // With window size 4, a 1100 x 800 picture gives its top left 1024 x 768, enlarged to 1280 x
    // 1024.
    const Extent to = StretchTarget(windowSize_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, to.width, to.height), picture.image, QRect(0, 0, from.width, from.height));
  } else {
    // Drawn at its own size, so surface pixels beyond the picture keep what was painted before.
    p.drawImage(0, 0, picture.image);
  }
  // Stored only after the picture was accepted and drawn.
  SaveTextSetting(QStringLiteral("Custompic"), CustomBackgroundPath);
}

void TableBackground::refuse(BackgroundMessage message) {
  // With the path empty, the next load takes it from the store again.
  CustomBackgroundPath.clear();
  host_.showMessage(QString::fromUtf8(BackgroundMessageText(message, host_.croatian())));
  // A file that could not be read is forgotten; a picture of the wrong size keeps its path.
  if (message == BackgroundMessage::LoadError) SaveTextSetting(QStringLiteral("Custompic"), DefaultCustomPicture());
  // Wood loads no custom picture, so this call back into painting cannot come round again.
  wood_Click(kWood1);
}

void TableBackground::PaintGradient(Rgb top) {
  const QColor c = Colour(top);
  // Only the window's part is painted, which is why a new extent needs a new gradient.
  shell::Gradient4Sides(surface_, 0, 0, std::min(extent_.width, surface_.width()), std::min(extent_.height, surface_.height()),
                        c, c, Qt::white, Qt::white);
}

void TableBackground::paintWood() {
  const QImage& wood = shell::ArtPicture(marked_ == kWood2 ? QStringLiteral("main/imgWood/1") : QStringLiteral("main/imgWood/0"));
  QPainter p(&surface_);
  if (wood.isNull()) {
    // A plain brown stands in when the wood picture is missing; it also avoids dividing by a zero
    // size below.
    p.fillRect(surface_.rect(), QColor(150, 98, 52));
    return;
  }
  // The extra tiles cover the remainder of the division, and the painter clips what sticks out:
  // 300 pixel tiles across 1280 run from column 0 to 5.
  for (int row = 0; row <= kSurfaceSize.height() / wood.height() + 1; ++row)
    for (int column = 0; column <= kSurfaceSize.width() / wood.width() + 1; ++column)
      p.drawImage(column * wood.width(), row * wood.height(), wood);
}

}  // namespace corvane
