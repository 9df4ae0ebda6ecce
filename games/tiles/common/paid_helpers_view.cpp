/*
 * Builds the fixed widgets around a paid game's board, painting each background into an image
 * before handing it to its picture surface. The window's background panel comes first, since the
 * other builders take a parent to sit on. The helper column puts its four picture buttons on that
 * parent but its price labels on a separate panel, so the two use different coordinates. The
 * caller gets the pointers back to connect the buttons and fill in the prices, which start blank.
 */
#include "games/tiles/common/paid_helpers_view.h"

#include "shell/art/art.h"
#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

#include <QLabel>
#include <QPainter>

namespace tiles {
namespace {

constexpr int kHelperPitch = 32;

struct Helper {
  const char* name;
  const char* art;
  const char* tip;
};
// The order here is the order on the screen and the index into both arrays of HelperColumn; it is
// also that of the helper numbers 1 to 4, less one.
constexpr Helper kHelpers[] = {{"picBomb", "tandry/picBomb", "Bomb"},
                               {"picHLadder", "tandry/picHLadder", "Horizontal ladder"},
                               {"picVLadder", "tandry/picVLadder", "Vertical ladder"},
                               {"picHeart", "tandry/picHeart", "Heart"}};

}  // namespace

shell::PictureSurface* BuildPodloga(QWidget* window) {
  auto* back = new shell::PictureSurface(window, window->size());
  back->setObjectName(QStringLiteral("Podloga"));
  QImage column(window->size(), shell::kSurfaceFormat);
  shell::Gradient4Sides(column, 0, 0, column.width(), column.height(), QColor(28, 62, 96), QColor(14, 96, 112),
                        QColor(10, 28, 52), QColor(8, 52, 72));
  back->setPicture(column);
  back->clear();
  return back;
}

shell::PictureSurface* GreyStick(QWidget* parent, const char* name, QRect place) {
  auto* stick = shell::PictureBox(parent, QString::fromLatin1(name), place);
  QImage bar(stick->size(), shell::kSurfaceFormat);
  shell::LinearGradient(bar, 0, 0, bar.width(), bar.height(), QColor(90, 96, 104), QColor(196, 200, 206), 0);
  stick->setPicture(bar);
  stick->clear();
  return stick;
}

shell::PictureSurface* ArtButton(QWidget* parent, const char* name, const QString& art, const char* tip, QRect place) {
  auto* box = shell::PictureBox(parent, QString::fromLatin1(name), place);
  box->setPicture(shell::ArtPicture(art));
  box->clear();
  box->setToolTip(QString::fromLatin1(tip));
  return box;
}

HelperColumn BuildHelperColumn(QWidget* parent, QPoint first, QRect kosta) {
  HelperColumn column;
  auto* panel = shell::PictureBox(parent, QStringLiteral("kosta"), kosta);
  QImage wall(panel->size(), shell::kSurfaceFormat);
  wall.fill(QColor(20, 24, 40));
  {
    // The block ends the painter before the finished wall is handed to the panel.
    QPainter p(&wall);
    p.drawImage(QPoint(2, 2), shell::ArtPicture("main/picWall"));
    p.setPen(QColor(150, 170, 200));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so without the
    // shrink its right and bottom sides would fall outside the image.
    p.drawRect(wall.rect().adjusted(0, 0, -1, -1));
  }
  panel->setPicture(wall);
  panel->clear();
  for (int k = 0; k < 4; ++k) {
    const Helper& h = kHelpers[k];
    column.pictures[k] = ArtButton(parent, h.name, QString::fromLatin1(h.art), h.tip,
                                   QRect(first + QPoint(0, kHelperPitch * k), QSize(32, 32)));
    // The pictures lie on the parent but the prices on the panel, so the panel's top is taken off;
    // the 7 centres a 19-pixel label beside a 32-pixel picture. With first.y() 100, kosta.top() 90
    // and k 2 the label lies at 100 + 64 - 90 + 7 = 81.
    const int y = first.y() + kHelperPitch * k - kosta.top() + 7;
    column.prices[k] = shell::TextLabel(panel, QStringLiteral("pomoc%1").arg(k + 1), QString(), QRect(6, y, 70, 19), 10);
    column.prices[k]->setStyleSheet(
        QStringLiteral("color: white; background: rgba(0, 0, 40, 120); border-radius: 4px; padding-left: 3px;"));
  }
  return column;
}

}  // namespace tiles
