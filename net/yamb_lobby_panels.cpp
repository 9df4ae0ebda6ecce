/*
 * Lays out two widgets: a column whose lobby frame starts hidden and can take a connection panel
 * above it, and a title with a note over a painted gradient. Neither decides anything itself.
 * YambDirectPort::makePanel connects the lobby's signals, and LobbyChanged hands in the entries,
 * the language and the frame's visibility.
 */
#include "net/yamb_lobby_panels.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace net {

YambLobbyPicture::YambLobbyPicture(QWidget* parent)
    : QWidget(parent), column_(new QVBoxLayout(this)), Frame10(new LobbyPanel(LobbyGame::Yamb)) {
  setObjectName(QStringLiteral("Picture5"));
  setAutoFillBackground(true);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  column_->addWidget(Frame10, 1);
  // Hidden until the port calls setVisible with its flag, which is set for a host.
  Frame10->hide();
}

void YambLobbyPicture::setConnectionPanel(ConnectionPanel* panel) {
  // Giving the same panel again does nothing, so it is not inserted twice.
  if (!panel || panel->parentWidget() == this) return;
  panel->setNarrow();
  panel->setParent(this);
  column_->insertWidget(0, panel);
  // Qt hides a widget when its parent changes, so it must be shown again.
  panel->show();
}

YambWaitingPicture::YambWaitingPicture(QWidget* parent) : QWidget(parent), title_(new QLabel), note_(new QLabel) {
  setObjectName(QStringLiteral("Picture8"));
  QFont bold = title_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  title_->setFont(bold);
  title_->setAlignment(Qt::AlignCenter);
  title_->setText(QStringLiteral("Game Server"));
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignCenter);
  note_->setTextFormat(Qt::PlainText);
  auto* column = new QVBoxLayout(this);
  // One part of the spare height goes above the texts and two below, which puts them above the
  // middle.
  column->addStretch(1);
  column->addWidget(title_);
  column->addWidget(note_);
  column->addStretch(2);
  setCroatian(false);
}

void YambWaitingPicture::setCroatian(bool croatian) {
  note_->setText(croatian ? QStringLiteral("Čekanje da se ostali igrači pridruže igri...")
                          : QStringLiteral("Waiting for the other players to join the game..."));
}

QString YambWaitingPicture::text() const { return note_->text(); }

// The table's own shade: sea blue in the upper left, fading to white.
void YambWaitingPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient light(rect().topLeft(), rect().bottomRight());
  light.setColorAt(0, QColor(120, 188, 199));
  light.setColorAt(0.6, QColor(232, 244, 246));
  light.setColorAt(1, Qt::white);
  p.fillRect(rect(), light);
  p.setPen(QColor(150, 190, 200));
  p.drawLine(rect().topLeft(), rect().bottomLeft());
}

}  // namespace net
