// The card window's network texts: every row on its control in both languages, what the
// port re-captions when the language changes or a panel is placed, and the chat window that
// asks a loaded window for its language.
#include "net/card_direct_port.h"
#include "net/card_net_texts.h"
#include "net/connection_panel.h"
#include "support/recording_net_sides.h"
#include "support/shell_state.h"  // prints texts in failures

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

namespace net_test {
namespace {

using net::CardNetTextRow;
using net::kCardNetTexts;

// The rows hold UTF-8, which matters for Croatian letters such as the š in "Vaše ime:".
QString RowText(const CardNetTextRow& row, bool croatian) { return QString::fromUtf8(croatian ? row.croatian : row.english); }

// One control of each kind the rows name, under a root that is itself the first row's control.
struct NetTextControls {
  // Everything made here is a child of root, directly or through a menu, so root finds it by
  // object name and deletes it at the end.
  NetTextControls() {
    // findChild looks only below an object and not at the object itself. Naming the root after a
    // row checks that ApplyCardNetTexts also captions the root it is given.
    root.setObjectName(QStringLiteral("Label10"));
    for (const char* name : {"Frame3ca", "Label9", "Label5", "Frame10ca", "Label12"})
      (new QLabel(&root))->setObjectName(QString::fromLatin1(name));
    (new QCheckBox(&root))->setObjectName(QStringLiteral("Check1"));
    (new QCheckBox(&root))->setObjectName(QStringLiteral("Check2"));
    (new QGroupBox(&root))->setObjectName(QStringLiteral("Frame4"));
    (new QGroupBox(&root))->setObjectName(QStringLiteral("Frame11"));
    for (const char* name : {"IPext", "IPint", "portek"}) (new QLabel(&root))->setObjectName(QString::fromLatin1(name));
    // The popup needs no name of its own. Its actions are its children, and the search from root
    // goes down through it to reach them.
    auto* popup = new QMenu(&root);
    for (const char* name : {"setas0", "setas1", "setas2", "setas3", "menuDisconnect"})
      popup->addAction(QString())->setObjectName(QString::fromLatin1(name));
    auto* server = new QMenu(&root);
    server->setObjectName(QStringLiteral("cgs2"));
    // Items 3 and 7 are left out on purpose of the list: a row that named one of them would read
    // as "<missing>" and fail.
    for (const int item : {0, 1, 2, 4, 5, 6, 8}) server->addAction(QString())->setObjectName(QStringLiteral("cgs2_%1").arg(item));
    for (const char* name : {"same", "same2"}) (new QMenu(&root))->setObjectName(QString::fromLatin1(name));
  }
  // Reads back what a user would see for a row. The tooltip is tried first because such a row may
  // sit on a label, whose text is a different thing. A menu's caption is held by its menuAction,
  // and check boxes are read as QAbstractButton.
  QString shown(const CardNetTextRow& row) {
    const QString name = QString::fromLatin1(row.control);
    QObject* found = root.objectName() == name ? &root : root.findChild<QObject*>(name);
    if (row.tooltip) return qobject_cast<QWidget*>(found)->toolTip();
    if (auto* menu = qobject_cast<QMenu*>(found)) return menu->menuAction()->text();
    if (auto* item = qobject_cast<QAction*>(found)) return item->text();
    if (auto* label = qobject_cast<QLabel*>(found)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(found)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(found)) return box->title();
    // Casting a null pointer gives null, so a control that was not found falls through to here,
    // and so does one of an unexpected kind.
    return QStringLiteral("<missing>");
  }
  QLabel root;
};

TEST(CardNetTextsTest, EveryRowReadsOnItsControlInBothLanguages) {
  NetTextControls controls;
  // Croatian goes first, so the English pass must replace texts already set and not merely fill
  // empty controls.
  for (const bool croatian : {true, false}) {
    net::ApplyCardNetTexts(&controls.root, croatian);
    for (const CardNetTextRow& row : kCardNetTexts) {
      EXPECT_EQ(controls.shown(row), RowText(row, croatian)) << row.control << (croatian ? " hr" : " en");
      // If both languages had the same text, the check above could not tell which one was applied.
      EXPECT_NE(QString::fromUtf8(row.english), QString::fromUtf8(row.croatian)) << row.control;
    }
  }
  net::ApplyCardNetTexts(nullptr, true);  // nothing to set
}

TEST(CardNetTextsTest, ThePortRecaptionsItsPanelsAndTheChatAndAPanelPlacedLater) {
  RecordingCardSide side;
  net::CardNetPort port(side);
  QWidget window;
  port.placePanel(net::CardPanel::Connect, &window, QRect(0, 0, 100, 100));
  // The label is added after the panel was placed, so its caption can come only from the
  // setLanguage call below.
  auto* name = new QLabel(window.findChild<QWidget*>(QStringLiteral("Frame3")));
  name->setObjectName(QStringLiteral("Label9"));
  port.setLanguage(true);
  EXPECT_EQ(name->text(), QStringLiteral("Vaše ime:"));
  EXPECT_TRUE(port.chatWindow().croatian);
  port.placePanel(net::CardPanel::Seating, &window, QRect(0, 0, 100, 100));
  // This label is made after the language was set and after its panel was placed, so nothing has
  // captioned it yet. Placing the same panel once more has to do it.
  auto* order = new QLabel(window.findChild<QWidget*>(QStringLiteral("Frame10")));
  order->setObjectName(QStringLiteral("Frame10ca"));
  port.placePanel(net::CardPanel::Seating, &window, QRect(0, 0, 120, 100));
  EXPECT_EQ(order->text(), QStringLiteral("Odaberite red igranja:")) << "placed again in the language in force";
  // Switching back must reach the labels in both panels, including the one that was captioned by
  // placement alone.
  port.setLanguage(false);
  EXPECT_EQ(name->text(), QStringLiteral("Your name:"));
  EXPECT_EQ(order->text(), QStringLiteral("Choose the playing order:"));
}

TEST(CardNetTextsTest, AChatWindowMadeForALoadedWindowAsksForItsLanguage) {
  for (const bool croatian : {false, true}) {
    RecordingCardSide side;
    net::CardNetPort port(side);
    QWidget window;
    // The language is set before any chat window exists, so the window attached next has to take
    // it from the port.
    port.setChatLanguage(croatian);
    port.attachChatWindow(&window);
    // The side does not yet report itself loaded, so attaching must make neither call.
    EXPECT_FALSE(side.calls.contains(QStringLiteral("jezicic(0)")) || side.calls.contains(QStringLiteral("jezicic(1)")))
        << "not while the window loads";
    side.loaded = true;
    port.attachChatWindow(&window);
    // The argument runs opposite to the flag: Croatian asks with 0, English with 1. Comparing the
    // whole filtered list also requires that the second attach made exactly one such call.
    EXPECT_EQ(side.calls.filter(QStringLiteral("jezicic")), QStringList{croatian ? "jezicic(0)" : "jezicic(1)"});
  }
}

// One setLanguage call on the port must change both the panel's own language flag and the captions
// of its controls.
TEST(CardNetTextsTest, TheDirectPanelTakesTheLanguageWithTheCardWindowsRows) {
  RecordingCardSide side;
  net::CardDirectPort port(side);
  port.setLanguage(true);
  net::ConnectionPanel& panel = port.panel();
  EXPECT_TRUE(panel.croatian());
  EXPECT_EQ(panel.findChild<QCheckBox*>(QStringLiteral("Check1"))->text(), QStringLiteral("Ovo računalo je server"));
  EXPECT_EQ(panel.findChild<QGroupBox*>(QStringLiteral("Frame4"))->title(), QStringLiteral("Serverova adresa i port:"));
  // Only the start is compared, as the label goes on with a longer text.
  EXPECT_TRUE(panel.findChild<QLabel*>(QStringLiteral("Label10"))->text().startsWith(QStringLiteral("Mrežno igranje je preko")));
  // This row sets the tooltip, so the label's own text is not what is checked.
  EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("IPint"))->toolTip(), QStringLiteral("Dvoklik za kopiranje."));
  EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Vaše ime:"));
  // One control is enough here to show that the panel follows a change back to English.
  port.setLanguage(false);
  EXPECT_EQ(panel.findChild<QCheckBox*>(QStringLiteral("Check1"))->text(), QStringLiteral("This computer is the server"));
}

}  // namespace
}  // namespace net_test
