#pragma once
// Direct play's connection panel, placed by both networked windows: first the setup (host or
// client, the server's address and port, the own port, the name and OK), then, once started,
// the instructions, the connection state and this computer's addresses and port. A
// double-click on an address or the port copies it, and the label shows green for a moment.
#include <QCheckBox>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

class QBoxLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace net {

// A label that reports its double-clicks.
class CopyLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A check box whose caption may take several lines, for a narrow column.
class WrappingCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  void setWrapped(bool wrapped);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return wrapped_; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  int CaptionIndent() const;
  bool wrapped_ = false;
};

struct PanelAddresses {
  QString external, internal, others;
  int port = 0;
};

class ConnectionPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ConnectionPanel(QWidget* parent = nullptr);

  bool host() const;
  void setHost(bool host);
  bool autoPort() const;
  void setAutoPort(bool automatic);
  QString ownPortText() const;
  QString serverAddress() const;
  QString serverPort() const;
  QString playerName() const;
  void setClientFields(const QString& address, const QString& port);
  void setOwnPortText(const QString& port);
  void setName(const QString& name);

  void setCroatian(bool croatian);
  bool croatian() const { return croatian_; }
  // For a column too narrow for its rows: captions above their fields and broken into lines.
  void setNarrow();
  // A control of the owner's own beside the name box (the Yamb player's type).
  void addBesideName(QWidget* widget);
  // The setup frame and its note; the connection labels hidden.
  void showSetup();
  // After Start: the instructions for the role, "Connecting" and the addresses; `shown`
  // false keeps them hidden (a reset under way, or others already connected).
  void showConnecting(const PanelAddresses& addresses, bool shown);
  // The lobby's text under the setup in place of the instructions, the state and the
  // addresses; `setupHidden` hides the setup and its note too.
  void showLobbyText(const QString& text, bool setupHidden);
  void setStateText(const QString& text);
  QString stateText() const;
  // IPext: the external address, once a gateway has named one.
  void setExternalText(const QString& address);
  QString externalText() const;
  bool setupShown() const;
  // The green of a double-clicked label ends now.
  void resetTimers();

  // Host: the server frame hidden and the port frame shown; client the other way round;
  // the own port's box hidden while the system chooses it.
  void ShowPortFrames();

 signals:
  void startClicked();
  void hostToggled(bool host);

 private:
  void Retranslate();
  void LayOut();
  void ShowInstructions();
  void CopyAndFlash(CopyLabel* label);

  bool croatian_ = false;
  bool narrow_ = false;
  QGroupBox* Frame3;
  WrappingCheckBox* Check1;
  QGroupBox* Frame4;
  QLabel* Frame4ca;  // Frame4's caption in a narrow column, where a frame's title cannot break
  QLineEdit* txtIP;
  QLineEdit* txtPort;
  QLabel* nameLabel;
  QLineEdit* Chater;
  QGroupBox* Frame11;
  QCheckBox* Check2;
  QLabel* Label16;
  QLineEdit* txtport2;
  QPushButton* Command5;
  QLabel* Label10;
  QLabel* Label7;
  QLabel* Label8;
  QGroupBox* Frame7;
  QLabel* Extl;
  CopyLabel* IPext;
  QLabel* Intl;
  CopyLabel* IPint;
  QGroupBox* Frame8;
  CopyLabel* portek;
  QGroupBox* Frame9;
  QLabel* Otherl;
  QLabel* IPot;
  std::vector<QWidget*> besideName_;
  QTimer flashTimer_;
  CopyLabel* flashed_ = nullptr;
};

}  // namespace net
