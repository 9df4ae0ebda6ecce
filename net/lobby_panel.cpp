/*
 * Builds the lobby frame, copies a list of lobby entries into its list widget and turns mouse and
 * menu input into signals. Entries go one way, through showEntries, and the user's choices go the
 * other way as signals, so the panel never changes the lobby itself. A flag separates selection
 * changes made by a refill from those made by the user. A mouse press is reported with its global
 * position, which is the kind of position popUp takes to open the menu. Captions are all set in
 * one place, which the constructor and a language change share.
 */
#include "net/lobby_panel.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace net {
namespace {

// The card table's lobby lies on the felt or the wood like the table's other panels: dark
// wood lit from above, cream list, amber button.
constexpr char kCardLook[] =
    "#Frame10 { border-radius: 14px; border: 1px solid rgb(60, 34, 12);"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(70, 44, 20), stop:1 rgb(36, 20, 8)); }"
    "QLabel { color: rgb(255, 236, 190); }"
    "QListWidget { background: rgb(252, 244, 222); color: rgb(58, 28, 6); border: 1px solid rgb(120, 70, 16);"
    " border-radius: 6px; padding: 3px; }"
    "QListWidget::item { padding: 3px 4px; }"
    "QListWidget::item:selected { background: rgb(226, 170, 70); color: rgb(40, 20, 4); }"
    "QPushButton { color: rgb(60, 34, 8); font-weight: bold; padding: 5px 18px; border-radius: 8px;"
    " border: 1px solid rgb(120, 70, 16); background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 rgb(255, 232, 160), stop:1 rgb(214, 150, 52)); }"
    "QPushButton:pressed { background: rgb(206, 140, 40); }"
    "QMenu { background: rgb(252, 244, 222); color: rgb(58, 28, 6); border: 1px solid rgb(120, 70, 16); padding: 3px; }"
    "QMenu::item { padding: 4px 18px; }"
    "QMenu::item:selected { background: rgb(226, 170, 70); }"
    "QMenu::item:disabled { color: rgb(165, 145, 120); }"
    "QMenu::separator { height: 1px; background: rgb(200, 170, 120); margin: 3px 6px; }";

}  // namespace

LobbyPanel::LobbyPanel(LobbyGame game, QWidget* parent)
    : QWidget(parent),
      game_(game),
      listHosts(new QListWidget),
      Frame10ca(new QLabel),
      Label12(new QLabel),
      cmdServerAproves(new QPushButton(QStringLiteral("OK"))),
      menumain(new QMenu(this)) {
  // The style sheet's first selector, #Frame10, matches this object name; under another name the
  // card look would lose its wooden frame.
  setObjectName(QStringLiteral("Frame10"));
  if (game == LobbyGame::Card) {
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kCardLook));
  } else {
    setAutoFillBackground(true);
  }
  listHosts->setObjectName(QStringLiteral("listHosts"));
  Label12->setObjectName(QStringLiteral("Label12"));
  Frame10ca->setObjectName(QStringLiteral("Frame10ca"));
  QFont title = Frame10ca->font();
  title.setBold(true);
  Frame10ca->setFont(title);
  cmdServerAproves->setObjectName(QStringLiteral("cmdServerAproves"));
  menumain->setObjectName(QStringLiteral("menumain"));
  listHosts->setSelectionMode(QAbstractItemView::SingleSelection);
  // The list is a scroll area, so mouse presses arrive at its viewport; a filter on the list
  // itself would not see them.
  listHosts->viewport()->installEventFilter(this);
  Label12->setWordWrap(true);
  Label12->setTextFormat(Qt::PlainText);

  for (int seat = 0; seat < LobbySeats(game); ++seat) {
    QAction* item = menumain->addAction(QString());
    item->setObjectName(QStringLiteral("setas%1").arg(seat));
    // The seat is captured by value, so each action keeps its own zero-based number after the loop
    // has ended.
    connect(item, &QAction::triggered, this, [this, seat] { emit setAsClicked(seat); });
    setas.push_back(item);
  }
  menumain->addSeparator();
  menuDisconnect = menumain->addAction(QString());
  menuDisconnect->setObjectName(QStringLiteral("menuDisconnect"));
  connect(menuDisconnect, &QAction::triggered, this, &LobbyPanel::disconnectClicked);

  // The labels, the list and the button were created without a parent; adding them to this layout
  // makes the panel their parent and owner. The stretch of 1 gives the list the spare height.
  auto* column = new QVBoxLayout(this);
  column->addWidget(Frame10ca);
  column->addWidget(listHosts, 1);
  column->addWidget(Label12);
  column->addWidget(cmdServerAproves, 0, Qt::AlignRight);

  connect(listHosts, &QListWidget::itemSelectionChanged, this, [this] {
    // Every row is reported, not just the changed ones: moving the selection from row 0 to row 2
    // of three emits (0, false), (1, false), (2, true).
    if (showing_) return;
    for (int row = 0; row < listHosts->count(); ++row) emit entrySelected(row, listHosts->item(row)->isSelected());
  });
  connect(cmdServerAproves, &QPushButton::clicked, this, &LobbyPanel::approveClicked);
  // This has to come after the menu is built, because it writes to the seat actions and to
  // menuDisconnect, which has no value before then.
  Retranslate();
}

void LobbyPanel::showEntries(const LobbyHosts& lobby) {
  showing_ = true;
  // Rows are removed or added at the end until the counts agree, and the remaining items are
  // reused. takeItem gives up ownership, hence the delete. The flag is already set, since removing
  // a selected row changes the selection too.
  const auto& entries = lobby.entries();
  while (listHosts->count() > lobby.size()) delete listHosts->takeItem(listHosts->count() - 1);
  while (listHosts->count() < lobby.size()) listHosts->addItem(QString());
  for (int row = 0; row < lobby.size(); ++row) {
    QListWidgetItem* item = listHosts->item(row);
    // A peer's name is shown as it is, never read as markup.
    item->setText(entries[std::size_t(row)].text);
    item->setSelected(entries[std::size_t(row)].selected);
  }
  showing_ = false;
}

void LobbyPanel::setCroatian(bool croatian) {
  croatian_ = croatian;
  Retranslate();
}

void LobbyPanel::Retranslate() {
  for (int seat = 0; seat < static_cast<int>(setas.size()); ++seat) {
    setas[std::size_t(seat)]->setText(SetAsCaption(game_, seat, croatian_));
  }
  menuDisconnect->setText(DisconnectCaption(croatian_));
  Label12->setText(LobbyHintText(croatian_));
  Frame10ca->setText(croatian_ ? QStringLiteral("Igrači po redu:") : QStringLiteral("Players in order:"));
}

void LobbyPanel::popUp(const LobbyMenuState& state, const QPoint& where) {
  // Seats beyond the end of state.setAs are disabled, so a short or empty vector is allowed.
  for (std::size_t seat = 0; seat < setas.size(); ++seat) {
    setas[seat]->setEnabled(seat < state.setAs.size() && state.setAs[seat]);
  }
  menuDisconnect->setEnabled(state.disconnect);
  menumain->popup(where);
}

bool LobbyPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listHosts->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    const int button = press->button() == Qt::RightButton ? 2 : press->button() == Qt::LeftButton ? 1 : 4;
    if (button == 2) {
      // The right button selects the entry under it first, as a left press would.
      if (QListWidgetItem* item = listHosts->itemAt(press->position().toPoint())) item->setSelected(true);
    }
    // For a right press the selection has already changed, so entrySelected goes out before
    // listPressed. A left press is reported before the list handles it. Returning true for the
    // right button keeps that press from the list.
    emit listPressed(button, press->globalPosition().toPoint());
    return button == 2;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace net
