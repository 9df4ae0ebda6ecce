#pragma once
// The card table's painted surface: tiled wood, a gradient or the player's own picture. The
// surface keeps what was painted on it, and the window draws from it, so a repaint of the
// window never paints the background anew; only choosing one, or a new window size for the
// gradients and the custom picture, does.
#include "games/cards/corvane/corvane_background.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace corvane {

// How large a custom picture's file may be.
inline constexpr qint64 kCustomPictureFileLimit = 16 * 1024 * 1024;

// A custom background read with every check: a readable regular file of at most 16 MB whose
// picture, by the size its header gives, measures 640 x 480 to 1280 x 1024, decoded without
// a complaint of the decoder to exactly that size. Nothing is decoded before the header fits.
struct CustomPicture {
  QImage image;
  std::optional<BackgroundMessage> refusal;  // set when refused; the image is then null
};
CustomPicture ReadCustomPicture(const QString& path);

class TableBackground {
 public:
  struct Host {
    std::function<void(const QString&)> showMessage;  // the window's message box
    std::function<bool()> croatian;                   // whether "Hrvatski" is marked
  };
  explicit TableBackground(Host host);

  // The items and options as the store holds them; the load handler paints afterwards.
  void Restore();
  int marked() const { return marked_; }
  bool bright() const { return bright_; }
  bool stretch() const { return stretch_; }
  QString CustomBackgroundPath;
  // The colours the table's labels take on what is painted now.
  Inks inks() const;
  // What the table shows, from its top left corner; as large as the largest window.
  const QImage& surface() const { return surface_; }
  // How many backgrounds were painted: a size change paints only what depends on the size.
  int paints() const { return paints_; }

  // The window's size and extent; a gradient or the custom picture is painted anew for it.
  void SetWindow(int windowSize, Extent extent);
  void SelectBackground(int item);
  void PaintBackground();

  // The menu's commands. Insert gets the file dialog's answer, empty when it was cancelled.
  void wood_Click(int item);
  void ins_Click(const QString& chosen);
  void sdc_Click();
  void brf_Click();
  void sre_Click();

 private:
  void LoadCustomBackground();
  void refuse(BackgroundMessage message);
  void PaintGradient(Rgb top);
  void paintWood();

  Host host_;
  int marked_ = kWood1;
  bool bright_ = false;
  bool stretch_ = true;
  int windowSize_ = 2;
  Extent extent_;
  QImage surface_;
  int paints_ = 0;
};

}  // namespace corvane
