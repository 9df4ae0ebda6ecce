#pragma once
// The Varnisk window: the board drawn by the 100 ms frame into an off-screen buffer shown from
// its pixel (11, 10), played with the mouse alone, and two help panels over the whole window
// that the game runs on under. The level commands only ask the model for a level; its next
// frame starts it.
#include <QElapsedTimer>
#include <QTimer>

#include <optional>

#include <span>
#include <vector>

#include "games/levels/varnisk/varnisk_art.h"
#include "games/levels/varnisk/varnisk_frame.h"
#include "shell/core/level_game.h"
#include "shell/window/level_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace varnisk {

class frmVarnisk : public shell::LevelWindow, private FrameHost {
  Q_OBJECT
 public:
  static constexpr QSize kSize{kClientWidth, kClientHeight};

  explicit frmVarnisk(QWidget* parent = nullptr, std::span<const LevelText> levels = VarniskLevels());

  void formLoad() override;
  void exitGame() override;

  VarniskGame& game() { return game_; }
  const QTimer& glTimer() const { return glTimer_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  shell::PictureSurface* picHelp() const { return picHelp_[0]; }
  shell::PictureSurface* picHelp2() const { return picHelp_[1]; }
  // One tick of the frame timer.
  void glTimer_Timer();

 protected:
  void levelCommand(shell::LevelCommand which, int level) override;

 private:
  // Holds the variant the menu is built from; the model takes the commands.
  class MenuLevels final : public shell::LevelGame {
   public:
    using LevelGame::LevelGame;

   private:
    void layOut(int) override {}
  };

  shell::LevelGame& levelGame() override { return menuLevels_; }
  void setCaptionStatus(const std::string& text) override;
  void playSound(int number) override;
  void buildHelpPanel(int panel);
  void showHelp(int panel);
  void present();
  std::int64_t now() const;

  std::vector<LevelText> levels_;
  MenuLevels menuLevels_;
  VarniskGame game_;
  VarniskPictures pictures_;
  std::optional<VarniskCanvas> canvas_;
  QTimer glTimer_;
  QElapsedTimer clock_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picHelp_[2] = {nullptr, nullptr};
  bool loaded_ = false;
};

}  // namespace varnisk
