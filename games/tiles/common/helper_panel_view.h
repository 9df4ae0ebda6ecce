#pragma once
// The four cumulative helpers as the same-image windows show them: their pictures in a column,
// each with its tooltip, and beside them the panel of their prices on the main window's wall
// picture. A press on a picture asks for its helper.
#include <QRect>

#include <array>
#include <functional>

#include "games/tiles/common/helper_prices.h"

class QLabel;
class QWidget;

namespace shell {
class PictureSurface;
}

namespace tiles {

struct HelperPanel {
  std::array<shell::PictureSurface*, 4> pictures{};  // picBomb, picHLadder, picVLadder, picHeart
  std::array<QLabel*, 4> prices{};                    // pomoc1 .. pomoc4
  shell::PictureSurface* panel = nullptr;             // kosta

  // Shows each helper's price as a money text (" 5$").
  void showPrices(const std::function<int(Helper)>& price) const;
};

// firstPicture is the bomb's place, the other pictures follow 32 pixels apart below it; panel is
// the price panel's place and firstPrice the bomb's price label inside it, the others 32 apart.
HelperPanel BuildHelperPanel(QWidget* parent, QRect firstPicture, QRect panel, QRect firstPrice,
                             const std::function<void(Helper)>& pressed);

}  // namespace tiles
