/*
 * Drives the card control and the stock control inside a small green table widget and reads their
 * pixels back. The card tests grab the table's area under the card, so whatever shows through a
 * masked part is the table's own paint. The stock tests grab the stock itself or read the surface
 * it draws on. Each control is a local child of the fixture's table, so it is destroyed before the
 * table is.
 */
#include "games/cards/corvane/corvane_card_view.h"
#include "corvane_test_pictures.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using corvane_test::Filled;

// A white mask with a black card shape that leaves the left half clear.
QImage RightHalfMask(QSize size) {
  QImage mask = Filled(size, Qt::white);
  // For a width of 40 the loop blackens x from 20 to 39; an odd width gives the extra column to
  // the black half.
  for (int y = 0; y < size.height(); ++y)
    for (int x = size.width() / 2; x < size.width(); ++x) mask.setPixel(x, y, qRgb(0, 0, 0));
  return mask;
}

class CardControls : public ::testing::Test {
 protected:
  void SetUp() override {
    table.resize(200, 200);
    table.setStyleSheet(QStringLiteral("background: rgb(0, 100, 0)"));
    table.setAutoFillBackground(true);
  }
  // Converting to one fixed format keeps pixel reads independent of the format the platform grabs
  // in.
  QImage Shot(QWidget& control) { return control.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QWidget table;
};

TEST_F(CardControls, WithoutAMaskTheWholePictureShowsAndAMaskLetsTheTableThrough) {
  ctrl_Karte card(&table);
  card.setGeometry(10, 10, 40, 20);
  card.setPicture(Filled({40, 20}, Qt::red));
  table.show();
  // Grabbing by the card's geometry makes (0, 0) the card's own corner, so (2, 2) is (12, 12) on
  // the table.
  const QImage whole = table.grab(card.geometry()).toImage();
  EXPECT_EQ(whole.pixelColor(2, 2), QColor(Qt::red));
  EXPECT_EQ(whole.pixelColor(37, 17), QColor(Qt::red));

  card.setMaskPicture(RightHalfMask({40, 20}));
  const QImage masked = table.grab(card.geometry()).toImage();
  // x = 2 lies under the white half of the mask (0 to 19) and x = 37 under the black half (20 to
  // 39).
  EXPECT_EQ(masked.pixelColor(2, 2), QColor(0, 100, 0));
  EXPECT_EQ(masked.pixelColor(37, 17), QColor(Qt::red));
  EXPECT_FALSE(card.isOpaqueAt({2, 2}));
  EXPECT_TRUE(card.isOpaqueAt({37, 17}));
}

TEST_F(CardControls, KeptPropertiesChangeNothingOnScreen) {
  ctrl_Karte card(&table);
  card.setGeometry(0, 0, 30, 30);
  card.setPicture(Filled({30, 30}, Qt::blue));
  card.setMaskPicture(RightHalfMask({30, 30}));
  table.show();
  EXPECT_EQ(card.BackColor, 0);
  EXPECT_EQ(card.BorderStyle, 0);
  EXPECT_EQ(card.Font, table.font());
  // Taken after the mask and picture are in place, so that only the property changes below lie
  // between the two grabs.
  const QImage before = table.grab(card.geometry()).toImage();
  card.BackColor = 0xFF;
  card.ForeColor = 0xFF00;
  card.BackStyle = 1;
  card.BorderStyle = 1;
  card.Font.setPointSize(30);
  card.Refresh();
  EXPECT_EQ(table.grab(card.geometry()).toImage(), before);
}

TEST_F(CardControls, OnlyAShownEnabledCardRaisesClickOncePerClick) {
  ctrl_Karte card(&table);
  card.setGeometry(0, 0, 40, 20);
  card.setPicture(Filled({40, 20}, Qt::red));
  card.setMaskPicture(RightHalfMask({40, 20}));
  QSignalSpy clicks(&card, &ctrl_Karte::Click);
  // A child widget is not visible until its parent is shown, so this call comes before
  // table.show() on purpose.
  card.SurfaceClick();  // not shown yet
  table.show();
  card.setEnabled(false);
  card.SurfaceClick();
  EXPECT_EQ(clicks.count(), 0);

  card.setEnabled(true);
  // The black half covers x from 20 to 39, so x = 30 hits the card while x = 5 below falls in the
  // clear half.
  QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(clicks.count(), 1);
  QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(5, 10));  // on the table, not the card
  EXPECT_EQ(clicks.count(), 1);
  card.hide();
  card.SurfaceClick();
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(CardControls, StockStartsDisabledWithABorderAndStillDraws) {
  ctrl_Spil stock(&table);
  EXPECT_FALSE(stock.Enabled);
  EXPECT_FALSE(stock.AutoRedraw);
  EXPECT_EQ(stock.BorderStyle(), 1);
  stock.setGeometry(0, 0, 20, 12);
  // A one-pixel border inside 20 x 12 leaves 18 x 10, so (1, 1) is the picture's first pixel.
  // Without the border the picture starts at (0, 0).
  stock.setPicture(Filled({18, 10}, Qt::yellow));
  table.show();
  const QImage framed = Shot(stock);
  EXPECT_EQ(framed.pixelColor(0, 0), QColor(64, 64, 64));
  EXPECT_EQ(framed.pixelColor(1, 1), QColor(Qt::yellow));

  stock.setBorderStyle(0);
  EXPECT_EQ(Shot(stock).pixelColor(0, 0), QColor(Qt::yellow));
}

TEST_F(CardControls, StockPaintsPicturesWithTheirRasterOperation) {
  ctrl_Spil stock(&table);
  stock.setBorderStyle(0);
  stock.setGeometry(0, 0, 20, 20);
  stock.setPicture(Filled({20, 20}, QColor(0xF0, 0x0F, 0xFF)));
  stock.PaintPicture(Filled({4, 4}, QColor(0x0F, 0xFF, 0x00)), 2, 2);
  // Combines source and surface bit by bit: F0 & 0F = 00, 0F & FF = 0F and FF & 00 = 00, which is
  // the colour expected at (11, 11).
  stock.PaintPicture(Filled({4, 4}, QColor(0x0F, 0xFF, 0x00)), 10, 10, 4, 4, 0, 0, 4, 4, ctrl_Spil::vbSrcAnd);
  // The whole 8 x 8 source is squeezed into x 16 to 17 and y 0 to 1. Here the bits are joined: F0
  // | 0F = FF, while the other two channels keep 0F and FF.
  stock.PaintPicture(Filled({8, 8}, QColor(0x0F, 0x00, 0x00)), 16, 0, 2, 2, 0, 0, 8, 8, ctrl_Spil::vbSrcPaint);
  const QImage* surface = stock.hDC();
  EXPECT_EQ(surface->pixelColor(3, 3), QColor(0x0F, 0xFF, 0x00));
  EXPECT_EQ(surface->pixelColor(11, 11), QColor(0x00, 0x0F, 0x00));
  EXPECT_EQ(surface->pixelColor(17, 1), QColor(0xFF, 0x0F, 0xFF));
  EXPECT_EQ(surface->pixelColor(18, 3), QColor(0xF0, 0x0F, 0xFF));  // outside the 2 x 2 target
  table.show();
  EXPECT_EQ(Shot(stock).pixelColor(11, 11), QColor(0x00, 0x0F, 0x00));
}

}  // namespace
}  // namespace corvane
