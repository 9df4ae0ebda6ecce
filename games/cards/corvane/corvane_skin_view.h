#pragma once
// The two skinned controls of the card window's start screen: ctrl_ListObject, a column of
// text items cut from a two-row skin picture with one item marked as chosen, and ctrl_Panel,
// a frame cut from a skin picture around its inside, which it never paints. Neither knows
// anything of cards. The skins are drawn by code with the piece layout the controls cut.
#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

namespace corvane {

// The list skin: 67 x 48, row y 0 an item, row y 24 the chosen item; in each row a left cap
// 20 wide at x 0, a middle piece 20 wide at x 20 and a right cap 23 wide at x 44.
QImage ListSkin();
// The panel skin: 73 x 75, 10 x 10 pieces at columns 0, 10, 63 and rows 0, 10, 65.
QImage PanelSkin();

class ctrl_ListObject : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kItemHeight = 24;
  static constexpr int kCapWidth = 20;
  static constexpr int kPieceWidth = 20;
  static constexpr int kRightCapWidth = 23;
  static constexpr int kRightCapX = 44;

  explicit ctrl_ListObject(QWidget* parent = nullptr);

  QRgb ForeColor() const { return foreColor_; }
  void setForeColor(QRgb color);
  std::int16_t chosen() const { return chosen_; }
  // Only stored: the list shows it from the next Refresh (or click) on.
  void setChosen(std::int16_t index) { chosen_ = index; }
  const QString& txtcap() const { return txtcap_; }
  // Re-captions item txtind and redraws; an index that names no item changes nothing.
  void setTxtcap(const QString& text);
  std::int16_t txtind() const { return txtind_; }
  void setTxtind(std::int16_t index) { txtind_ = index; }
  const QImage& Picture() const { return skin_; }
  void setPicture(const QImage& skin) { skin_ = skin; }

  void AddItem(const QString& text);
  void Refresh();
  int count() const { return static_cast<int>(texts_.size()); }
  const QString& itemText(int index) const { return texts_.at(static_cast<std::size_t>(index)); }
  // pic_Item(index) as the last Refresh drew it.
  const QImage& itemPicture(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  QSize sizeHint() const override { return {width(), kItemHeight * count()}; }

 signals:
  void ItemClick(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void drawItem(int index);

  QRgb foreColor_ = qRgb(0, 0, 0);
  std::int16_t chosen_ = 0;
  QString txtcap_;
  std::int16_t txtind_ = 0;
  std::vector<QString> texts_;
  std::vector<QImage> items_;
  QImage skin_;
};

class ctrl_Panel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBorder = 10;
  static constexpr int kRightX = 63;
  static constexpr int kBottomY = 65;

  explicit ctrl_Panel(QWidget* parent = nullptr);

  QRgb BackColor() const { return backColor_; }
  void setBackColor(QRgb color) { backColor_ = color; }
  const QImage& Picture() const { return skin_; }
  void setPicture(const QImage& skin) { skin_ = skin; }

  // Lays the four border strips out for the panel's size and draws them.
  void Refresh();
  enum Strip { UpBorder, DownBorder, LeftBorder, RightBorder };
  const QImage& strip(Strip which) const { return strips_[which]; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage edgeStrip(int skinRow) const;
  QImage sideStrip(int skinColumn) const;

  QRgb backColor_ = qRgb(0, 0, 0);
  QImage skin_;
  std::array<QImage, 4> strips_;
};

}  // namespace corvane
