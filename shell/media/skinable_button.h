#pragma once
// The pack's push button, drawn from one of five skin strips and stretched to any width.
// A press shows the pressed face; the release raises Click, wherever the pointer then is.
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace shell {

class ctrl_SkinableButton : public QWidget {
  Q_OBJECT

 public:
  explicit ctrl_SkinableButton(QWidget* parent = nullptr);

  void Refresh();  // draws the normal face

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);  // a disabled button keeps its face, greys its caption, takes no mouse input
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  std::int16_t indb() const { return indb_; }
  void SetIndb(std::int16_t skin);  // shows at the next Refresh, resize or press

  const QImage& FaceImage() const { return face_; }  // what the button shows now

 signals:
  void Click();

 protected:
  // The face with its caption; the box buttons draw faces of their own.
  virtual QImage RenderFace(bool pressed) const;
  virtual int FaceHeight() const;
  void ShowFace(bool pressed);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage face_;
  QString caption_ = QStringLiteral("Caption");
  bool enabled_ = true;
  bool pressed_ = false;
  std::int16_t indb_ = 0;
};

// The caption font of the buttons and boxes (DejaVu Sans at the size of an 8.25 pt UI font).
QFont PackButtonFont(bool bold = false);

}  // namespace shell
