#include "shell/main/title_bar.h"

#include "shell/art/art.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/art/pack_fonts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWindow>

namespace shell {

namespace {
constexpr int kBarHeight = 20;
}

DrawnTitleBar::DrawnTitleBar(QWidget* parent)
    : PictureSurface(parent, {0, kBarHeight}), exit_(new PictureSurface(this)), min_(new PictureSurface(this)) {
  setSurfaceFont(PackFont(8.25, true));
  exit_->setSurfaceSize(ArtPicture("main/picExit").size());
  exit_->setPicture(ArtPicture("main/picExit"));
  exit_->setToolTip(QStringLiteral("Close"));
  min_->setSurfaceSize(ArtPicture("main/picMin").size());
  min_->setPicture(ArtPicture("main/picMin"));
  // The bar itself decides what a press on a button means.
  exit_->setAttribute(Qt::WA_TransparentForMouseEvents);
  min_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool TitleDragAllowed(int screenMode) { return screenMode < 3; }

// The two buttons let the mouse through to the bar, so the bar shows their tips.
bool DrawnTitleBar::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return PictureSurface::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  for (const QWidget* button : {exit_, min_}) {
    if (button->isVisible() && button->geometry().contains(help->pos()) && !button->toolTip().isEmpty()) {
      QToolTip::showText(help->globalPos(), button->toolTip(), this, button->geometry());
      return true;
    }
  }
  QToolTip::hideText();
  event->ignore();
  return true;
}

void DrawnTitleBar::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  PictureSurface::mousePressEvent(event);
  if (at.y() < 0 || at.y() >= kBarHeight) return;
  const auto within = [&](const QWidget* button) { return at.x() >= button->x() && at.x() < button->x() + button->width(); };
  if (within(exit_)) {
    emit exitRequested();
  } else if (within(min_)) {
    emit minimiseRequested();
  } else if (event->button() == Qt::LeftButton && !gTitleDragging && TitleDragAllowed(gScreenMode)) {
    gTitleDragging = true;
  }
}

void DrawnTitleBar::mouseMoveEvent(QMouseEvent* event) {
  PictureSurface::mouseMoveEvent(event);
  if (!gTitleDragging || !(event->buttons() & Qt::LeftButton)) return;
  // The system moves the window with the mouse until the button is released.
  if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
  gTitleDragging = false;
}

void DrawnTitleBar::mouseReleaseEvent(QMouseEvent* event) {
  gTitleDragging = false;
  PictureSurface::mouseReleaseEvent(event);
}

void PaintTitleBar(DrawnTitleBar& bar, int windowWidth, bool mainWindow) {
  const QImage& back = ArtPicture("main/titleBack");
  const QImage& right = ArtPicture("main/titleRight");
  const QImage& left = ArtPicture("main/titleLeft");
  bar.setSurfaceSize(std::max(0, windowWidth - 1), kBarHeight);
  bar.stretch(QRect(0, 0, windowWidth, kBarHeight), back, back.rect(), false);
  if (mainWindow)
    bar.blit({-1, 0}, right);
  else
    bar.blit({0, 0}, left);
  bar.blit({windowWidth - right.width() - 1, 0}, right);
  const int inner = bar.pixelWidth();
  const int buttonWidth = bar.exitButton().width();
  bar.exitButton().move(inner - buttonWidth - 2, 0);
  bar.minButton().move(inner - 2 * buttonWidth - 4, 0);
  if (gBoardResizing && CurrentGameHas(kResizesBoard)) {
    // The real buttons are hidden while the chess board is dragged to a new size.
    bar.blit(bar.exitButton().pos(), bar.exitButton().image());
    bar.blit(bar.minButton().pos(), bar.minButton().image());
    bar.refresh();
    return;
  }
  bar.keepAsPicture();
  bar.refresh();
}

void SetBoxTitle(DrawnTitleBar& bar, const QString& text) {
  bar.clear();
  // The white edge goes under the black letters: white ones would fade on the light bar.
  bar.drawText({61, 3}, text, Qt::white);
  bar.drawText({60, 2}, text, Qt::black);
  bar.refresh();
}

}  // namespace shell
