/*
 * Builds the column of helper pictures and the price panel beside it, and hands both back as plain
 * pointers in a HelperPanel. The price labels start empty and get their text when showPrices() is
 * called, which the owner has to repeat after prices change. Presses are passed on through the
 * caller's function; nothing here knows the game.
 */
#include "games/tiles/common/helper_panel_view.h"

#include <QLabel>
#include <QPainter>

#include "games/tiles/common/money_text.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

namespace tiles {
namespace {

constexpr int kPitch = 32;

struct HelperPicture {
  const char* name;
  const char* art;
  const char* tip;
};
// The order must follow the Helper values, since entry k is taken as helper k + 1 for both the
// press and the price.
constexpr HelperPicture kHelperPictures[] = {{"picBomb", "tandry/picBomb", "Bomb"},
                                             {"picHLadder", "tandry/picHLadder", "Horizontal ladder"},
                                             {"picVLadder", "tandry/picVLadder", "Vertical ladder"},
                                             {"picHeart", "tandry/picHeart", "Heart"}};

// The wall picture in a thin light frame on a dark ground.
QImage PanelPicture(QSize size) {
  QImage wall(size, shell::kSurfaceFormat);
  wall.fill(QColor(20, 24, 40));
  QPainter p(&wall);
  p.drawImage(QPoint(2, 2), shell::ArtPicture("main/picWall"));
  p.setPen(QColor(150, 170, 200));
  // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without the
  // -1 the right and bottom edges would fall outside the image.
  p.drawRect(wall.rect().adjusted(0, 0, -1, -1));
  return wall;
}

}  // namespace

void HelperPanel::showPrices(const std::function<int(Helper)>& price) const {
  for (int k = 0; k < 4; ++k) prices[k]->setText(QString::fromStdString(MoneyText(price(static_cast<Helper>(k + 1)))));
}

HelperPanel BuildHelperPanel(QWidget* parent, QRect firstPicture, QRect panel, QRect firstPrice,
                             const std::function<void(Helper)>& pressed) {
  HelperPanel built;
  built.panel = shell::PictureBox(parent, QStringLiteral("kosta"), panel);
  built.panel->setPicture(PanelPicture(panel.size()));
  built.panel->clear();
  for (int k = 0; k < 4; ++k) {
    const HelperPicture& h = kHelperPictures[k];
    auto* box = shell::PictureBox(parent, QString::fromLatin1(h.name), firstPicture.translated(0, kPitch * k));
    box->setPicture(shell::ArtPicture(QString::fromLatin1(h.art)));
    box->clear();
    box->setToolTip(QString::fromLatin1(h.tip));
    const auto helper = static_cast<Helper>(k + 1);
    // The function is copied into the connection, which outlives this call; whatever it refers to
    // must last as long as the picture.
    QObject::connect(box, &shell::PictureSurface::mouseDown, box, [pressed, helper] { pressed(helper); });
    built.pictures[k] = box;
    // The labels belong to the panel, so firstPrice counts from the panel's corner, while the
    // pictures' places count from parent's.
    QLabel* price = shell::TextLabel(built.panel, QStringLiteral("pomoc%1").arg(k + 1), QString(),
                                     firstPrice.translated(0, kPitch * k), 10);
    price->setStyleSheet(
        QStringLiteral("color: white; background: rgba(0, 0, 40, 120); border-radius: 4px; padding-left: 3px;"));
    built.prices[k] = price;
  }
  return built;
}

}  // namespace tiles
