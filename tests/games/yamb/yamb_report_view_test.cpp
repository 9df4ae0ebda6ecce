// The report list as the mouse meets it: clicks on and beside the items, header clicks that
// sort, dividers that may not move, and the colours of a disabled list.
#include "games/yamb/yamb/yamb_report_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/window_test.h"

namespace yamb {

class ReportViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(320, 200);
    list.show();
    list.ColumnAdd(0, QStringLiteral("Player"), 60, 0, 3);
    list.ColumnAdd(1, QStringLiteral("Max"), 70, 0, 3);
    for (const auto& [name, max] : {std::pair{"Cid", "9"}, {"Ann", "1100"}, {"Bo", "100"}}) {
      list.ItemAdd(list.Count(), {}, QString::fromLatin1(name));
      list.SubItemsAdd(list.Count() - 1, 1, QString::fromLatin1(max));
    }
  }
  QStringList shownNames() const {
    QStringList names;
    for (int p = 0; p < list.Count(); ++p) names << list.ItemText(p);
    return names;
  }
  // The middle of a header item, and a point on the divider at its right, in the header's viewport.
  QPoint headerMiddle(int column) const {
    QHeaderView* header = list.horizontalHeader();
    return {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2};
  }
  QPoint divider(int column) const {
    QHeaderView* header = list.horizontalHeader();
    return {header->sectionViewportPosition(column) + header->sectionSize(column) - 1, header->height() / 2};
  }
  QWidget* headerArea() const { return list.horizontalHeader()->viewport(); }

  ReportViewControl list;
};


TEST_F(ReportViewTest, AClickTellsTheShownRowOrMinusOneBesideTheItems) {
  QSignalSpy clicks(&list, &ReportViewControl::eHItemClick);
  const QPoint second = list.visualRect(list.model()->index(1, 1)).center();
  shell_test::Click(list.viewport(), second, Qt::RightButton);
  shell_test::Click(list.viewport(), {second.x(), list.viewport()->height() - 5});
  ASSERT_EQ(clicks.size(), 2);
  EXPECT_EQ(clicks[0], (QVariantList{1, 2}));
  EXPECT_EQ(clicks[1], (QVariantList{-1, 1}));
  EXPECT_EQ(list.model()->data(list.model()->index(1, 1)).toString(), QStringLiteral("1100")) << "the view reads the rows";
}

TEST_F(ReportViewTest, HeaderClicksSortOnlyWhenTheListSortsByThem) {
  QSignalSpy columns(&list, &ReportViewControl::eHColumnClick);
  shell_test::Click(headerArea(), headerMiddle(1));
  EXPECT_EQ(shownNames(), (QStringList{"Cid", "Ann", "Bo"})) << "a list that does not sort keeps its order";
  list.SetColumnSorting(true);
  shell_test::Click(headerArea(), headerMiddle(1));
  EXPECT_EQ(shownNames(), (QStringList{"Cid", "Bo", "Ann"}));
  shell_test::Click(headerArea(), headerMiddle(1));
  EXPECT_EQ(shownNames(), (QStringList{"Ann", "Bo", "Cid"}));
  shell_test::Click(headerArea(), headerMiddle(0));
  EXPECT_EQ(shownNames(), (QStringList{"Ann", "Bo", "Cid"}));
  EXPECT_EQ(columns.size(), 4);
  // A row removed under the sort: the shown rows are sorted again.
  ASSERT_TRUE(list.ItemRemove(*list.ShownRow(0)));
  EXPECT_EQ(shownNames(), (QStringList{"Bo", "Cid"}));
}

TEST_F(ReportViewTest, ADividerNearTheLeftEdgeOrInAFixedHeaderStays) {
  QHeaderView* header = list.horizontalHeader();
  // Dragged to within 35 pixels of the list's left edge, the first divider does not follow.
  shell_test::DragAlong(headerArea(), {divider(0), {20, divider(0).y()}});
  EXPECT_EQ(header->sectionSize(0), 60);
  // Farther out it does, and stops where the pointer came too near.
  shell_test::DragAlong(headerArea(), {divider(0), {50, divider(0).y()}, {30, divider(0).y()}, {10, divider(0).y()}});
  EXPECT_NEAR(header->sectionSize(0), 50, 2);
  // A fixed header refuses every drag.
  list.SetHeaderFixedWidth(true);
  const int second = header->sectionSize(1);
  shell_test::DragAlong(headerArea(), {divider(1), {divider(1).x() + 40, divider(1).y()}});
  EXPECT_EQ(header->sectionSize(1), second);
  list.SetHeaderFixedWidth(false);
  shell_test::DragAlong(headerArea(), {divider(1), {divider(1).x() + 40, divider(1).y()}});
  EXPECT_NEAR(header->sectionSize(1), second + 40, 2);
}

TEST_F(ReportViewTest, DisablingGreysTheColoursAndEnablingBringsThemBack) {
  const QColor back(192, 255, 255), fore(0, 0, 255);
  list.SetBackColor(back);
  list.SetForeColor(fore);
  list.SetEnabled(false);
  EXPECT_FALSE(list.isEnabled());
  EXPECT_EQ(list.BackColor(), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(list.ForeColor(), QApplication::palette().color(QPalette::Dark));
  list.SetEnabled(false);  // twice changes nothing: the saved colours stay the list's own
  list.SetEnabled(true);
  EXPECT_TRUE(list.isEnabled());
  EXPECT_EQ(list.BackColor(), back);
  EXPECT_EQ(list.ForeColor(), fore);
  EXPECT_EQ(list.palette().color(QPalette::Base), back);
  EXPECT_EQ(list.palette().color(QPalette::Text), fore);
}

}  // namespace yamb
