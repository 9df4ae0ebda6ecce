// The Yamb window in English or Croatian: the language menu, the one pass that sets every fixed
// text, and the new-game set-up of the panels.
#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>

#include "games/yamb/yamb/yamb_texts.h"
#include "games/yamb/yamb/yamb_window.h"
#include "games/yamb/yamb/yamb_window_server.h"
#include "shell/art/picture_surface.h"
#include "shell/media/xpbox.h"
#include "shell/window/globals.h"

namespace yamb {

namespace {

QString Pick(const LanguageRow& row, bool croatian) { return QString::fromUtf8(croatian ? row.croatian : row.english); }

// A text widget of the window or a network panel: a label, a button, a box's title.
void SetWidgetText(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->setText(text);
  const char* property = widget->inherits("QGroupBox") ? "title" : "text";
  // Setting a property that a widget does not declare would only attach a dynamic one and show
  // nothing, so widgets without a title or text are left alone.
  if (widget->metaObject()->indexOfProperty(property) >= 0) widget->setProperty(property, text);
}

}  // namespace

void frmYamb::lang(int item) {
  // Item 0 is English and item 1 Croatian. Choosing the language already in use, or any other
  // number, changes nothing.
  if ((item == 1) == turns_.croatian || item < 0 || item > 1) return;
  turns_.croatian = item == 1;
  SetLanguageTexts();
  // gYambTestDone is true from the start of a test until SetPanelCaptions clears it, and the
  // player table is not brought back during that time.
  if (!gYambTestDone) ShowPlayerTable(turns_.game.gYambCurPlayer);
  redraw();
}

void frmYamb::SetCaption(const char* control, const QString& text) {
  const QString name = QString::fromLatin1(control);
  // Several actions may share a name, and all of them get the text. A menu has no text of its own
  // in its parent, so its caption is set through its menu action.
  for (QAction* action : mnuGame()->findChildren<QAction*>(name)) action->setText(text);
  for (QMenu* menu : mnuGame()->findChildren<QMenu*>(name)) menu->menuAction()->setText(text);
  if (name == QLatin1String("mnuOptions"))
    if (QMenu* options = addOptionsMenu()) options->menuAction()->setText(text);
}

void frmYamb::SetLanguageTexts() {
  const bool hr = turns_.croatian;
  for (int h = 0; h < kHeaderCount; ++h) {
    headerTexts_[std::size_t(h)] = Pick(kRowHeaderTexts[std::size_t(h)], hr);
    headerTips_[std::size_t(h)] = Pick(kRowHeaderTips[std::size_t(h)], hr);
  }
  for (int c = 0; c < kColumns; ++c) columnTips_[std::size_t(c)] = Pick(kColumnTips[std::size_t(c)], hr);
  for (const LanguageRow& row : kMenuTexts) SetCaption(row.control, Pick(row, hr));
  // The first label row belongs to Frame1Label_, and the loop below passes over Frame1_ itself.
  Frame1Label_->setText(Pick(kLabelTexts.front(), hr));
  for (const LanguageRow& row : kLabelTexts)
    for (QWidget* widget : findChildren<QWidget*>(QString::fromLatin1(row.control)))
      if (widget != Frame1_) SetWidgetText(widget, Pick(row, hr));
  for (const char* control : kAddressTipControls)
    for (QWidget* widget : findChildren<QWidget*>(QString::fromLatin1(control))) widget->setToolTip(Pick(kAddressTip, hr));
  // This is the shell's own language setting, which the message box captions follow. brisati
  // changes it for one box and then puts it back.
  shell::jeza = hr ? 1 : 0;
  shell::gHelpText = QString::fromStdString(YambHelpText(hr));
  if (server_) server_->session.setCroatian(hr);
  // The chat box's untouched hint follows the language; a typed line stays.
  if (port_) port_->setChatLanguage(hr);
  // Once a game has started these labels are left as they are, since the start texts would
  // overwrite them.
  if (!turns_.started) SetStartLabels();
  // The "Dices" items read as the variants of the "Statistics" menu.
  for (int v = 0; v < kVariants; ++v) SetCaption(QStringLiteral("gata%1").arg(v).toLatin1().constData(), QString::fromUtf8(VariantCaption(v, hr)));
}

void frmYamb::SetStartLabels() {
  // The game server is tested first because ResetForNewGame also sets networkPlay for a server
  // connection, which would otherwise get the general network text.
  if (port_ && port_->connection().netMode == 2) {
    Ime_->setText(QStringLiteral("Game Server"));
    bacio_->clear();
  } else if (turns_.networkPlay) {
    Ime_->setText(Text("Network play", "Mrežno igranje"));
    bacio_->clear();
  } else {
    Ime_->setText(Text("For start ...", "Za start ..."));
    bacio_->setText(Text("... roll the dice", "... bacite kockice"));
  }
  iti_->clear();
}

void frmYamb::SetPanelCaptions() {
  // A test step may still be waiting in the event loop. RunTestStep compares its serial with
  // testSerial_, so clearing this makes the waiting step return without playing on.
  testSerial_ = 0;
  turns_.game.gYambTesting = false;
  // One round means no test: RunRounds starts nothing unless the count is above 1.
  testRounds = 1;
  gYambTestDone = false;
  test_ = {};
  testRound_ = 0;
  SetLanguageTexts();
  // SetLanguageTexts clears this label only when no game has started, so it is cleared here for
  // the other case.
  iti_->clear();
  Round_->clear();
}

// The position is tested against the places of the columns and then of the headers, so a header
// wins if both contain it. Over neither, an earlier tip is hidden. The result is true in both
// cases.
bool frmYamb::ShowTableTip(QHelpEvent* event) {
  const QPoint at = event->pos();
  QString tip;
  for (int c = 0; c < kColumns; ++c)
    if (ColumnPlace(c).contains(at)) tip = columnTips_[std::size_t(c)];
  for (int h = 0; h < kHeaderCount; ++h)
    if (HeaderPlace(h).contains(at)) tip = headerTips_[std::size_t(h)];
  if (tip.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(event->globalPos(), tip, picMainTable_);
  return true;
}

}  // namespace yamb
