#pragma once
// The Cambrosk window: the upper table in its frame with the pointer above the drop point, the
// lower grid in its frame (shown turning part-way while a turn is made), the four kept grids
// with their covers and the frame around the active one, the four arrows, the level and the
// score; "New Game" reopens the game at the checked skill.
#include <array>
#include <utility>
#include <vector>

#include "games/arcade/cambrosk/cambrosk_rules.h"
#include "games/arcade/common/realtime_window.h"

class QLabel;

namespace shell {
class PictureSurface;
}

namespace cambrosk {

class frmCambrosk : public arcade::RealTimeWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{539, 260};

  explicit frmCambrosk(QWidget* parent = nullptr);

  void formLoad() override;
  CambroskGame& game() { return game_; }

 protected:
  bool gamePlays() const override { return game_.playing() && !reopening_; }
  Effects stepGame(int ms) override { return game_.step(ms); }
  void pauseChanged(bool paused) override;
  void redraw() override;

 private:
  void buildMenu();
  void buildControls();
  void clickTable(double x);
  void clickDropFrame(Qt::MouseButton button, double x, double y, bool released);
  void drawTable();
  void drawGrid();
  void drawKept();
  // Runs a command of the model's that answers with effects, at once.
  void act(const std::function<Effects()>& command);

  CambroskGame game_;
  bool reopening_ = false;
  shell::PictureSurface* picPNG_ = nullptr;
  shell::PictureSurface* tableFrame_ = nullptr;
  shell::PictureSurface* dropFrame_ = nullptr;
  std::array<shell::PictureSurface*, 4> memos_{};
  std::vector<std::pair<shell::PictureSurface*, bool>> arrows_;  // and whether each points left
  QWidget* sel_ = nullptr;
  QLabel* level_ = nullptr;
  QLabel* score_ = nullptr;
};

}  // namespace cambrosk
