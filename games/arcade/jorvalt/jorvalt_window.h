#pragma once
// The Jorvalt window: the staggered grid in Grevin's frame, its cells as small balls on a dark
// board and its empty cells as pale squares, the next piece in the preview, the level and the
// removed rows in the level frame, and the "Hide next" option.
#include "games/arcade/common/well_game_window.h"
#include "games/arcade/jorvalt/jorvalt_rules.h"

namespace jorvalt {

class frmJorvalt : public arcade::WellGameWindow<JorvaltGame> {
  Q_OBJECT
 public:
  static constexpr QSize kSize{342, 362};

  explicit frmJorvalt(QWidget* parent = nullptr);

  void formLoad() override;

 protected:
  void drawBoard() override;
  void drawPreview() override;
};

}  // namespace jorvalt
