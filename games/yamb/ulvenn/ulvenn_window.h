#pragma once
// The Micro Ulvenn window: the score table on the blue gradient (the four Yamb column pictures,
// the seven combination rows and the column totals) and, under it, the dice panel with the five
// colour dice, "OK" and the throw count.
#include <array>

#include "games/yamb/ulvenn/ulvenn_rules.h"
#include "shell/window/game_window.h"

#include <QImage>

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace ulvenn {

class frmMicroUlvenn : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{276, 272};

  explicit frmMicroUlvenn(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override { game_.exitGame(); }

  UlvennGame& game() { return game_; }
  void setRandom(shell::RandomSource* random) { random_ = random; }
  // Where the cell lies on the table panel.
  static QRect CellPlace(int cell);
  // The six die colours, cut from the falling-block strip.
  const QImage& colourSquare(int colour) const { return zuta_[std::size_t(colour - 1)]; }

 private:
  void redraw() override;
  void drawTable();
  void drawDice();
  shell::RandomSource& random() { return random_ ? *random_ : shell::SharedRandom(); }

  UlvennGame game_;
  shell::RandomSource* random_ = nullptr;
  std::array<QImage, kColours> zuta_;
  shell::PictureSurface* picTable_ = nullptr;
  shell::PictureSurface* picDice_ = nullptr;
  std::array<shell::PictureSurface*, kColumns> pok_{};
  std::array<shell::PictureSurface*, kRows> Opis_{};
  std::array<shell::PictureSurface*, kDice> Kocka_{};
  shell::ctrl_SkinableButton* cmdOK_ = nullptr;
  QLabel* lblThrow_ = nullptr;
  QLabel* bodovi_ = nullptr;
};

}  // namespace ulvenn
