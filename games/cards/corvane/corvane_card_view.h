#pragma once
// The two picture controls of the card window: ctrl_Karte, one card the player can click, and
// ctrl_Spil, the stock and the face-up card under it. Neither draws anything of its own: each
// shows the picture it is given from its top-left corner, shaped by a mask picture (black
// where the picture shows, white where the table shows through). Without a mask the whole
// rectangle shows. The card window does all placing, sizing and picture choice.
#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace corvane {

// A picture with its mask turned into alpha: opaque where the mask is dark, clear where it is
// light or where the mask does not reach. A null mask leaves the picture whole and opaque.
QImage MaskedPicture(const QImage& picture, const QImage& mask);

// What the two controls share: the picture, the mask, and the masked image they paint.
class MaskedPictureView : public QWidget {
  Q_OBJECT

 public:
  explicit MaskedPictureView(QWidget* parent = nullptr);

  // Kept for the designer only; nothing on screen depends on them. Font starts as the
  // container's font.
  std::int32_t BackColor = 0;
  std::int32_t ForeColor = 0;
  QFont Font;
  std::int16_t BackStyle = 0;

  const QImage& Picture() const { return picture_; }
  void setPicture(const QImage& picture);
  const QImage& MaskPicture() const { return mask_; }
  void setMaskPicture(const QImage& mask);
  // The designer's refresh; the control repaints itself whenever a picture changes.
  void Refresh() {}
  // Whether the point of the control shows the picture rather than the table.
  bool isOpaqueAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // What the control shows before the mask: the picture, or the stock's drawn surface.
  virtual QImage shownPicture() const { return picture_; }
  virtual void pictureChanged() {}
  // Where the drawing area begins inside the control's frame.
  virtual int inset() const { return 0; }
  void remask();

 private:
  QImage picture_;
  QImage mask_;
  QImage shown_;
};

class ctrl_Karte : public MaskedPictureView {
  Q_OBJECT

 public:
  using MaskedPictureView::MaskedPictureView;

  // Kept for the designer only, like the values above.
  std::int16_t BorderStyle = 0;

  bool Enabled() const { return isEnabled(); }
  void setEnabled(bool enabled) { QWidget::setEnabled(enabled); }
  // The surface's click handler: raises Click while the card is shown and enabled.
  void SurfaceClick();

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class ctrl_Spil : public MaskedPictureView {
  Q_OBJECT

 public:
  explicit ctrl_Spil(QWidget* parent = nullptr);

  // Kept values: the stock cannot be clicked, so Enabled stops nothing and changes no drawing.
  bool Enabled = false;
  bool AutoRedraw = false;

  // 1 draws a one-pixel frame around the drawing area; 0 draws none.
  std::int16_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(std::int16_t style);

  // The raster operations the animation draws with.
  static constexpr std::int32_t vbSrcCopy = 0xCC0020;
  static constexpr std::int32_t vbSrcAnd = 0x8800C6;
  static constexpr std::int32_t vbSrcPaint = 0xEE0086;
  static constexpr std::int32_t vbSrcInvert = 0x660046;

  // Draws the part (x2, y2, width2, height2) of the picture, the whole picture by default,
  // into (x1, y1, width1, height1) of the surface, stretched when the sizes differ.
  void PaintPicture(const QImage& picture, int x1, int y1, std::optional<int> width1 = {},
                    std::optional<int> height1 = {}, std::optional<int> x2 = {}, std::optional<int> y2 = {},
                    std::optional<int> width2 = {}, std::optional<int> height2 = {},
                    std::int32_t opcode = vbSrcCopy);
  // The drawing surface PaintPicture draws on: the picture and what was painted over it.
  QImage* hDC() { return &surface_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  QImage shownPicture() const override { return surface_; }
  void pictureChanged() override { resetSurface(); }
  int inset() const override { return borderStyle_ == 1 ? 1 : 0; }

 private:
  void resetSurface();

  std::int16_t borderStyle_ = 1;
  QImage surface_;
};

}  // namespace corvane
