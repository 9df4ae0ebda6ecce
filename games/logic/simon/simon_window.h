#pragma once
// The Simon Says window: four buttons cut to the quadrants of the round body, lit as the
// game plays its sequence and as the player repeats it. Playback and a mistake run on the
// frame loop, the attract light on its own timer while idle; the player's turn runs on none.
#include "games/logic/simon/simon_art.h"
#include "games/logic/simon/simon_rules.h"
#include "shell/window/game_window.h"

#include <array>
#include <memory>

class QTimer;

namespace shell {
class PictureSurface;
}  // namespace shell

namespace simon {

class frmSimon : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = kWindowSize;
  static constexpr int kFrameMs = 10;  // the step of playback; every pause is kept exactly in the model

  explicit frmSimon(QWidget* parent = nullptr);
  ~frmSimon() override;

  void formLoad() override;
  void exitGame() override;

  SimonGame& game() { return game_; }
  // Tests listen to the notes here; the window keeps playing its own output meanwhile.
  void setNoteOutput(std::unique_ptr<NoteOutput> output);
  shell::PictureSurface* picButton(int button) const { return picButton_[static_cast<std::size_t>(button)]; }
  QTimer* tmrAttract() const { return tmrAttract_; }

 private:
  void buttonDown(int button, Qt::MouseButton mouse);
  void buttonUp(int button, Qt::MouseButton mouse);
  void bodyUp(Qt::MouseButton mouse);
  // Plays the effects, then runs the frame loop while the game plays or shows a mistake.
  void carryOn(const shell::Effects& effects);
  void followPhase();
  void redraw() override;
  void DrawButtonNormal(int button);
  void DrawButtonLit(int button);
  void drawRim(int button);

  std::unique_ptr<NoteOutput> notes_;
  SimonGame game_;
  shell::PictureSurface* picBack_ = nullptr;
  std::array<shell::PictureSurface*, kButtons> picButton_{};
  std::array<bool, kButtons> drawnLit_{};
  std::array<QImage, kButtons> rims_{};
  QTimer* tmrAttract_ = nullptr;
};

}  // namespace simon
