#pragma once
// The lobby frame Frame10 of both networked windows: the list listHosts of the players in
// seat order, the hint Label12, the approval button and the popup menu menumain ("Set as
// ..." for each seat, a separator, "Disconnect"). The panel only shows and reports; the
// port decides what a click does and which items the menu offers.
#include "net/lobby_rules.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace net {

class LobbyPanel : public QWidget {
  Q_OBJECT

 public:
  LobbyPanel(LobbyGame game, QWidget* parent = nullptr);

  // The entries as plain text, each with its selection.
  void showEntries(const LobbyHosts& lobby);
  void setCroatian(bool croatian);
  // The menu with the items the state enables, at a global position.
  void popUp(const LobbyMenuState& state, const QPoint& where);

  QListWidget* list() const { return listHosts; }
  QMenu* menu() const { return menumain; }
  QPushButton* approveButton() const { return cmdServerAproves; }

 signals:
  void entrySelected(int position, bool selected);
  // A press of a mouse button on the list (2 the right one) at a global position.
  void listPressed(int button, const QPoint& where);
  void setAsClicked(int seat);
  void disconnectClicked();
  void approveClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Retranslate();

  LobbyGame game_;
  bool croatian_ = false;
  bool showing_ = false;  // the list is being refilled: its selection changes are no clicks
  QListWidget* listHosts;
  QLabel* Frame10ca;
  QLabel* Label12;
  QPushButton* cmdServerAproves;
  QMenu* menumain;
  std::vector<QAction*> setas;
  QAction* menuDisconnect;
};

}  // namespace net
