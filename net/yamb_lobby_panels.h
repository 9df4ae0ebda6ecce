#pragma once
// The Yamb window's two network panels beside its table: the lobby panel Picture5, which
// holds direct play's connection panel above the lobby frame, and the waiting panel Picture8
// that the game server shows until the other players are there.
#include "net/connection_panel.h"
#include "net/lobby_panel.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace net {

class YambLobbyPicture : public QWidget {
  Q_OBJECT

 public:
  explicit YambLobbyPicture(QWidget* parent = nullptr);
  // The connection panel goes at the top, laid out for the panel's narrow column; it stays
  // its owner's to delete.
  void setConnectionPanel(ConnectionPanel* panel);
  LobbyPanel* lobby() const { return Frame10; }

 private:
  QVBoxLayout* column_;
  LobbyPanel* Frame10;
};

class YambWaitingPicture : public QWidget {
  Q_OBJECT

 public:
  explicit YambWaitingPicture(QWidget* parent = nullptr);
  void setCroatian(bool croatian);
  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* title_;
  QLabel* note_;
};

}  // namespace net
