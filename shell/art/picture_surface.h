#pragma once
// The drawing surface behind every picture box, image and drawn window of the pack.
// It keeps its drawn image across repaints, keeps a background picture that clearing returns
// to, measures in pixels or twips, and repaints only the part that drawing touched.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace shell {

enum class ScaleMode { Pixels, Twips };

// How a blit combines its pixels with the surface.
enum class RasterOp { Copy, And, Or, Xor };

class PictureSurface : public QWidget {
  Q_OBJECT

 public:
  explicit PictureSurface(QWidget* parent = nullptr, QSize size = {0, 0});

  // Size in pixels; the kept image keeps its top-left part and fills the rest with the back colour.
  void setSurfaceSize(int width, int height);
  void setSurfaceSize(QSize size) { setSurfaceSize(size.width(), size.height()); }
  int pixelWidth() const { return size_.width(); }
  int pixelHeight() const { return size_.height(); }

  void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  ScaleMode scaleMode() const { return scaleMode_; }
  // Inside size in the surface's own units, and the conversion from those units to pixels.
  int scaleWidth() const;
  int scaleHeight() const;
  int toPixels(double units) const;
  double fromPixels(int pixels) const;

  void setBackColor(QColor color) { backColor_ = color; }
  QColor backColor() const { return backColor_; }

  // The background picture that clear() returns to; it is drawn at (0, 0), unscaled.
  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  void keepAsPicture() { picture_ = kept(); }  // the drawn image becomes the background
  void clear();                                 // back colour, then the background picture

  // The kept image. Drawing straight into it must be followed by markDirty().
  const QImage& image() const { return kept(); }
  QImage& imageForDrawing() { return kept(); }
  void markDirty(const QRect& rect);
  void markAllDirty() { markDirty(QRect(QPoint(0, 0), size_)); }
  // Shows the picture stretched over the whole surface (unsmoothed), as it is painted, with no
  // kept image behind it: for a large surface that shows nothing else, such as the main window's
  // gradient. Drawing on the surface afterwards makes its kept image of the stretch first.
  void showStretched(const QImage& picture);

  // Draws with a painter on the kept image; `touched` is what it changes (all when empty).
  void paintWith(const std::function<void(QPainter&)>& draw, const QRect& touched = {});

  // Copies srcRect of src to dst (top-left) with the given raster operation.
  void blit(QPoint dst, const QImage& src, QRect srcRect = {}, RasterOp op = RasterOp::Copy);
  // Copies srcRect of src to dst, leaving out the pixels of the key colour.
  void blitTransparent(QPoint dst, const QImage& src, QColor key, QRect srcRect = {});
  // Stretches srcRect of src over dstRect; smooth gives the halftone look of shrunk pictures.
  void stretch(const QRect& dstRect, const QImage& src, QRect srcRect = {}, bool smooth = true);
  void fillRect(const QRect& rect, QColor color);
  void drawLine(QPoint from, QPoint to, QColor color, int width = 1);
  void drawRectOutline(const QRect& rect, QColor color);
  void drawPolygon(const QPolygon& polygon, QColor pen, QColor brush = Qt::transparent);
  void drawEllipse(const QRect& rect, QColor pen, QColor brush = Qt::transparent);
  // Text with its top-left corner at pos, as the surface's print position works.
  void drawText(QPoint pos, const QString& text, QColor color);
  QSize textSize(const QString& text) const;
  void setSurfaceFont(const QFont& font) { font_ = font; }
  const QFont& surfaceFont() const { return font_; }

  QRgb pixelAt(int x, int y) const;

  // Sends the changed part to the screen (the refresh of the kept image).
  void refresh();
  QRect pendingRect() const { return dirty_.boundingRect(); }

 signals:
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
  void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
  void clicked();
  void doubleClicked();
  void keyDown(int key, Qt::KeyboardModifiers shift);
  void keyUp(int key, Qt::KeyboardModifiers shift);
  void keyPress(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect clipped(const QRect& rect) const { return rect.intersected(QRect(QPoint(0, 0), size_)); }
  // The kept image, made of the stretched picture when that is shown, or filled with the blank
  // colour when nothing was drawn yet: a surface never drawn on nor shown holds no image.
  QImage& kept() const;
  bool blank() const { return image_.isNull() && stretched_.isNull(); }

  QSize size_{0, 0};
  mutable QImage image_;
  mutable QImage stretched_;  // shown in place of a kept image while not null
  QImage picture_;
  QColor backColor_{Qt::white};
  QColor blankColour_{Qt::white};  // what a blank surface's image is made of
  QFont font_;
  ScaleMode scaleMode_ = ScaleMode::Pixels;
  QRegion dirty_;
  bool pressInside_ = false;
};

// The pixel format every kept image uses, so that raster operations combine plain RGB.
inline constexpr QImage::Format kSurfaceFormat = QImage::Format_RGB32;

}  // namespace shell
