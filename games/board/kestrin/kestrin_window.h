#pragma once
// The Kestrin window: the 8 x 8 board, turned round when the user plays Black so that the
// user's pieces start at the top.
#include "shell/window/hunt_window.h"
#include "games/board/kestrin/kestrin_rules.h"

namespace kestrin {

class frmKestrin : public hunt::HuntWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{272, 272};
  static constexpr int kPitch = 34;

  explicit frmKestrin(QWidget* parent = nullptr);

  KestrinGame& game() const { return static_cast<KestrinGame&>(huntGame()); }
  bool turned() const { return colourChosen() == hunt::kBlack; }

 protected:
  int boxCount() const override { return kestrin::kSize * kestrin::kSize; }
  QRect shownPlace(int shown) const override;
  int boxShownAt(int shown) const override;
  void paintBoard() override;
};

}  // namespace kestrin
