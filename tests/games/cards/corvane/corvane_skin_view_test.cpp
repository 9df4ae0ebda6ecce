// The start screen's skinned list and panel: what a list draws from which skin row and when,
// re-captioning one item, the right cap flush at any width, and a panel that never paints
// its inside.
#include "games/cards/corvane/corvane_skin_view.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using corvane::ctrl_ListObject;
using corvane::ctrl_Panel;

// A skin whose pieces are told apart by colour: each row's left cap, middle and right cap.
QImage MarkedListSkin() {
  // Row 0, bright, is drawn for an item that is not chosen, and row 1, dark, for the chosen one.
  // Across lie 20 columns of left cap, 20 of middle, 4 left transparent and 23 of right cap: 44 +
  // 23 = 67.
  QImage skin(67, 48, QImage::Format_ARGB32_Premultiplied);
  skin.fill(Qt::transparent);
  QPainter p(&skin);
  for (int row = 0; row < 2; ++row) {
    p.fillRect(0, row * 24, 20, 24, row ? Qt::darkRed : Qt::red);
    p.fillRect(20, row * 24, 20, 24, row ? Qt::darkGreen : Qt::green);
    p.fillRect(44, row * 24, 23, 24, row ? Qt::darkBlue : Qt::blue);
  }
  return skin;
}

// Forces alpha to 255, because QColor::rgb() is opaque and comparing two QRgb values compares
// alpha too.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

struct MarkedList {
  explicit MarkedList(int width) {
    list.setPicture(MarkedListSkin());
    list.resize(width, 72);
    list.setForeColor(qRgb(255, 255, 255));
    for (const char* text : {"Briscola", "Tressette", "Madrasso"}) list.AddItem(QString::fromLatin1(text));
  }
  ctrl_ListObject list;
};

TEST(CorvaneSkinList, ChosenFromCodeShowsOnlyAfterTheNextRefreshAndAClickRedrawsAtOnce) {
  MarkedList m(120);
  // Pixel (2, 2) lies in the left cap, so red or dark red tells which skin row was used. A fresh
  // list starts with item 0 chosen.
  EXPECT_EQ(At(m.list.itemPicture(0), 2, 2), QColor(Qt::darkRed).rgb());
  EXPECT_EQ(At(m.list.itemPicture(2), 2, 2), QColor(Qt::red).rgb());
  m.list.setChosen(2);
  EXPECT_EQ(m.list.chosen(), 2);
  EXPECT_EQ(At(m.list.itemPicture(2), 2, 2), QColor(Qt::red).rgb()) << "drawn before the refresh";
  m.list.Refresh();
  EXPECT_EQ(At(m.list.itemPicture(2), 2, 2), QColor(Qt::darkRed).rgb());
  EXPECT_EQ(At(m.list.itemPicture(0), 2, 2), QColor(Qt::red).rgb());
}

TEST(CorvaneSkinList, TxtcapReCaptionsOnlyTheItemTxtindNames) {
  MarkedList m(120);
  const QImage before0 = m.list.itemPicture(0);
  const QImage before2 = m.list.itemPicture(2);
  m.list.setTxtind(1);
  m.list.setTxtcap(QStringLiteral("Trešeta"));
  EXPECT_EQ(m.list.itemText(1), QStringLiteral("Trešeta"));
  EXPECT_EQ(m.list.itemText(0), "Briscola");
  EXPECT_EQ(m.list.itemPicture(0), before0);
  EXPECT_EQ(m.list.itemPicture(2), before2);
  // An index that names no item changes nothing.
  m.list.setTxtind(7);
  m.list.setTxtcap(QStringLiteral("nothing"));
  EXPECT_EQ(m.list.count(), 3);
  EXPECT_EQ(m.list.txtcap(), QStringLiteral("Trešeta"));
  for (int i = 0; i < 3; ++i) EXPECT_NE(m.list.itemText(i), "nothing");
}

TEST(CorvaneSkinList, TheRightCapEndsFlushAtWidthsThatAreNoMultipleOfTwenty) {
  // What must not divide by 20 is the middle, the width less 20 + 23 for the caps: 67 leaves 24
  // and 100 leaves 57, so the 20 wide middle piece cannot fill it a whole number of times.
  for (const int width : {67, 100, 121, 139, 150, 187}) {
    MarkedList m(width);
    const QImage& item = m.list.itemPicture(1);
    ASSERT_EQ(item.width(), width);
    EXPECT_EQ(At(item, width - 1, 1), QColor(Qt::blue).rgb()) << width;
    // The cap is 23 wide, so at width 100 it covers columns 77 to 99, and column 76 still belongs
    // to the middle.
    EXPECT_EQ(At(item, width - 23, 1), QColor(Qt::blue).rgb()) << width;
    EXPECT_EQ(At(item, width - 24, 1), QColor(Qt::green).rgb()) << width;
    EXPECT_EQ(At(item, 19, 1), QColor(Qt::red).rgb()) << width;
  }
}

TEST(CorvaneSkinList, AClickChoosesTheItemUnderThePointer) {
  MarkedList m(120);
  int clicked = -1;
  QObject::connect(&m.list, &ctrl_ListObject::ItemClick, [&](int index) { clicked = index; });
  // The release alone is sent, with no press before it. Its y is 53, and 53 / 24 gives item 2.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 24 * 2 + 5), QPointF(30, 53), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&m.list, &release);
  EXPECT_EQ(clicked, 2);
  EXPECT_EQ(m.list.chosen(), 2);
  EXPECT_EQ(At(m.list.itemPicture(2), 2, 2), QColor(Qt::darkRed).rgb());
}

TEST(CorvaneSkinPanel, ResizedToAnySizeItDrawsItsFourStripsAndLeavesItsInsideAlone) {
  for (const QSize size : {QSize(73, 75), QSize(180, 97), QSize(233, 141)}) {
    // The parent must be declared before the panel: the panel is then destroyed first, and the
    // parent does not try to delete a child that lives on the stack.
    QWidget parent;
    parent.resize(size);
    ctrl_Panel panel(&parent);
    panel.resize(size);
    panel.Refresh();
    EXPECT_EQ(panel.strip(ctrl_Panel::UpBorder).size(), QSize(size.width(), 10));
    // The side strip is 20 shorter than the panel because the top and bottom strips, 10 each, take
    // the corners; at 73 x 75 it is 10 x 55.
    EXPECT_EQ(panel.strip(ctrl_Panel::LeftBorder).size(), QSize(10, size.height() - 20));
    QImage shot(size, QImage::Format_ARGB32_Premultiplied);
    shot.fill(qRgb(1, 2, 3));
    // DrawChildren without DrawWindowBackground keeps Qt from filling the background first, so a
    // pixel the panel does not paint keeps the marker colour.
    panel.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 10; y < size.height() - 10; y += 3)
      for (int x = 10; x < size.width() - 10; x += 3) ASSERT_EQ(shot.pixel(x, y), qRgb(1, 2, 3)) << x << "," << y;
    // The corners and the edges come from the skin.
    EXPECT_NE(shot.pixel(5, 5), qRgb(1, 2, 3));
    EXPECT_NE(shot.pixel(size.width() - 5, size.height() - 5), qRgb(1, 2, 3));
    EXPECT_NE(shot.pixel(size.width() / 2, size.height() - 2), qRgb(1, 2, 3));
    EXPECT_NE(shot.pixel(size.width() - 2, size.height() / 2), qRgb(1, 2, 3));
  }
}

}  // namespace
