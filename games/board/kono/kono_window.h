#pragma once
// The Kono window: the 4 x 4 board, the user playing White.
#include "shell/window/hunt_window.h"
#include "games/board/kono/kono_rules.h"

namespace kono {

class frmKono : public hunt::HuntWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{135, 135};

  explicit frmKono(QWidget* parent = nullptr);

  KonoGame& game() const { return static_cast<KonoGame&>(huntGame()); }

 protected:
  int boxCount() const override { return kono::kSize * kono::kSize; }
  QRect shownPlace(int shown) const override { return hunt::CellPlace(shown, kono::kSize); }
  void paintBoard() override;
};

}  // namespace kono
