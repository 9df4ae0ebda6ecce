#pragma once
// What the shifting games' window tests share: the tiles' windows registered, clicks on
// "Continue" and on an arrow by its name, and on the 10 x 10 boards of Ortella and Belvrin
// what a cell shows against a picture shrunk to the cell.
#include "games/tiles/common/shift_board10_view.h"
#include "games/tiles/tiles_windows.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include <QPainter>
#include <QTest>

namespace tiles::test {

class ShiftWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override { tiles::RegisterTilesWindows(); }

  void clickContinue() const { QTest::mouseClick(child<QWidget>("cmdCont"), Qt::LeftButton, {}, QPoint(20, 10)); }
  void clickArrow(const char* name) const { QTest::mouseClick(child<QWidget>(name), Qt::LeftButton, {}, QPoint(13, 13)); }
  void clickCell(int cell) const {
    QTest::mouseClick(child<shell::PictureSurface>("picBoard"), Qt::LeftButton, {}, ShiftBoard10::CellPlace(cell).center());
  }
  // Inside a cell's single border on the 10 x 10 board.
  QImage shownCell(int cell) const {
    return child<shell::PictureSurface>("picBoard")->image().copy(ShiftBoard10::CellPlace(cell).adjusted(1, 1, -1, -1));
  }
  // The art picture as a cell shows it, with the marker over it when given.
  static QImage Shrunk(const QString& art, const QString& marker = {}) {
    QImage cell(28, 28, shell::kSurfaceFormat);
    QPainter p(&cell);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(cell.rect(), shell::ArtPicture(art));
    if (!marker.isEmpty()) p.drawImage(cell.rect(), shell::ArtPicture(marker));
    return cell;
  }
  // The middle of an arrow box: light for a fresh arrow, dark for a worn one.
  int arrowLightness(const char* name) const {
    auto* box = child<shell::PictureSurface>(name);
    return QColor(box->image().pixel(box->width() / 2, box->height() / 2 + 2)).lightness();
  }
  std::vector<int>& played = sounds->played;
};

}  // namespace tiles::test
