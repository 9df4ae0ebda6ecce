#include "net/lobby_panel.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace net {

LobbyPanel::LobbyPanel(LobbyGame game, QWidget* parent)
    : QWidget(parent),
      game_(game),
      listHosts(new QListWidget),
      Frame10ca(new QLabel),
      Label12(new QLabel),
      cmdServerAproves(new QPushButton(QStringLiteral("OK"))),
      menumain(new QMenu(this)) {
  setObjectName(QStringLiteral("Frame10"));
  setAutoFillBackground(true);
  listHosts->setObjectName(QStringLiteral("listHosts"));
  Label12->setObjectName(QStringLiteral("Label12"));
  Frame10ca->setObjectName(QStringLiteral("Frame10ca"));
  QFont title = Frame10ca->font();
  title.setBold(true);
  Frame10ca->setFont(title);
  cmdServerAproves->setObjectName(QStringLiteral("cmdServerAproves"));
  menumain->setObjectName(QStringLiteral("menumain"));
  listHosts->setSelectionMode(QAbstractItemView::SingleSelection);
  listHosts->viewport()->installEventFilter(this);
  Label12->setWordWrap(true);
  Label12->setTextFormat(Qt::PlainText);

  for (int seat = 0; seat < LobbySeats(game); ++seat) {
    QAction* item = menumain->addAction(QString());
    item->setObjectName(QStringLiteral("setas%1").arg(seat));
    connect(item, &QAction::triggered, this, [this, seat] { emit setAsClicked(seat); });
    setas.push_back(item);
  }
  menumain->addSeparator();
  menuDisconnect = menumain->addAction(QString());
  menuDisconnect->setObjectName(QStringLiteral("menuDisconnect"));
  connect(menuDisconnect, &QAction::triggered, this, &LobbyPanel::disconnectClicked);

  auto* column = new QVBoxLayout(this);
  column->addWidget(Frame10ca);
  column->addWidget(listHosts, 1);
  column->addWidget(Label12);
  column->addWidget(cmdServerAproves, 0, Qt::AlignRight);

  connect(listHosts, &QListWidget::itemSelectionChanged, this, [this] {
    if (showing_) return;
    for (int row = 0; row < listHosts->count(); ++row) emit entrySelected(row, listHosts->item(row)->isSelected());
  });
  connect(cmdServerAproves, &QPushButton::clicked, this, &LobbyPanel::approveClicked);
  Retranslate();
}

void LobbyPanel::showEntries(const LobbyHosts& lobby) {
  showing_ = true;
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
    emit listPressed(button, press->globalPosition().toPoint());
    return button == 2;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace net
