#pragma once
// A player's panel on the board (his icon, name, capital and jail counter over his colour) and
// his token, a smiley placed by its top-left corner.
#include <QLabel>
#include <QWidget>

class QFrame;
class QPushButton;

namespace monopoly {

// A named frame at its place, drawn by the style sheet rules given for it alone.
QFrame* StyledFrame(QWidget* parent, const char* name, QRect place, const QString& style);

class Dio : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize kSize{112, 67};
  Dio(QWidget* parent, const QString& name, QColor backColor);

  void setPicture(const QImage& icon);
  void setImee(const QString& name);
  QString Imee() const;
  void setKapital_ll(const QString& capital);
  QString Kapital_ll() const;
  void setJaile(const QString& jail);
  QString jaile() const;
  // The tooltips of the icon, the capital and the jail counter.
  void setTips(const QString& t1, const QString& t2, const QString& t3);
  // A panel switched off takes no click on its icon; it still shows what it shows.
  void setPanelEnabled(bool enabled);
  bool panelEnabled() const { return enabled_; }
  QPushButton* icon() const { return icon_; }

 signals:
  void IconClick();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor back_;
  QPushButton* icon_;
  QLabel* name_;
  QLabel* capitalCaption_;
  QLabel* capital_;
  QLabel* jail_;
  bool enabled_ = false;
};

class Igrac : public QLabel {
  Q_OBJECT

 public:
  Igrac(QWidget* parent, const QString& name, const QImage& picture);
};

}  // namespace monopoly
