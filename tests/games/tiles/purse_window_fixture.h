#pragma once
// What the purse games' window tests share: the window opened by its title, its board and
// "Continue", what a cell shows, and the caption line.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "games/tiles/common/line_images_art.h"
#include "games/tiles/common/purse_window.h"
#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/picture_surface.h"
#include "shell/window/caption_status.h"
#include "support/window_test.h"

namespace tiles::test {

// A drop image as a cell shows it.
inline QImage ImagePicture(int image) {
  return shell::ArtPicture(LineImageName(image)).convertToFormat(QImage::Format_RGB32);
}

inline QImage UnderCross(int image) {
  QImage shown = ImagePicture(image);
  QPainter(&shown).drawImage(0, 0, shell::ArtPicture(QString::fromLatin1(shell::kRedCrossArt)));
  return shown;
}

template <class Window>
class PurseWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { RegisterTilesWindows(); }

  Window* open(const char* title) {
    window_ = GameWindowTest::open<Window>(QString::fromLatin1(title));
    return window_;
  }
  shell::PictureSurface* board() const { return child<shell::PictureSurface>("picBoard"); }
  void clickContinue() const { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(20, 10)); }
  QImage shownCell(int cell) const { return board()->image().copy(window_->cellPlace(cell)); }
  QColor middleOf(int cell) const { return QColor(board()->image().pixel(window_->cellPlace(cell).center())); }
  static const shell::CaptionLine& caption() { return shell::CaptionModel::instance().line(); }
  // The captions of the "Images to collect" items sp0 .. sp6.
  QStringList collectItems() const {
    QStringList captions;
    for (int i = 0; i < 7; ++i) captions << action(QStringLiteral("sp%1").arg(i).toLatin1().constData())->text();
    return captions;
  }

  std::vector<int>& played = sounds->played;

 private:
  Window* window_ = nullptr;
};

}  // namespace tiles::test
