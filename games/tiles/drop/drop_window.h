#pragma once
// The drop games window: one window for Tandry, Pasqua, Gallendo and Vossel, told apart by
// the open game's title. It draws the rules' state, turns clicks into their commands, plays
// the sounds they ask for and paces their animation frames.
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "games/tiles/drop/drop_rules.h"
#include "shell/store/game_settings.h"
#include "shell/window/game_window.h"

class QLabel;
class QMenu;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace drop {

class frmTandry : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{508, 341};

  explicit frmTandry(QWidget* parent = nullptr);
  ~frmTandry() override;

  void formLoad() override;

  // The rules being played; null until the window has loaded for a game.
  DropGame* game() const { return game_.get(); }
  Title title() const { return title_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void buildMenus();
  void buildBoard();
  void buildRightColumn();
  void showTitleExtras();

  // Runs one player's command to its end: its events, then the animation frames.
  void play(const std::function<void()>& command, bool beepWhenRefused = false);
  void playOwnEffect(const shell::Effect& effect) override;  // the board turn

  void redraw() override;
  void refreshLabels();
  void refreshVosselPanel();
  void refreshWayFrame();

  void chooseSkill(Skill s);
  void chooseImages(int item);
  void saveBestLevel();
  shell::BestResult bestLevel(Skill s) const;

  Title title_ = Title::Tandry;
  std::unique_ptr<DropGame> game_;

  QWidget* podloga_ = nullptr;
  shell::PictureSurface* board_ = nullptr;
  shell::PictureSurface* rotirka_ = nullptr;
  shell::PictureSurface* banner_ = nullptr;     // picZeroTitle
  shell::PictureSurface* wayFrame_ = nullptr;   // fraZero
  std::array<shell::PictureSurface*, 3> ways_{};
  shell::PictureSurface* combo_ = nullptr;      // picZero
  std::array<shell::PictureSurface*, 5> kocka_{};
  QLabel* kojikoji_ = nullptr;
  shell::ctrl_SkinableButton* okok_ = nullptr;
  shell::ctrl_SkinableButton* undodo_ = nullptr;
  QLabel* lblLevel_ = nullptr;
  QLabel* lblCash_ = nullptr;
  QLabel* lblBest_ = nullptr;
  std::array<QLabel*, 4> pomoc_{};
  shell::ctrl_SkinableButton* cmdLevelDown_ = nullptr;
  shell::ctrl_SkinableButton* cmdSave_ = nullptr;

  QMenu* opcije_ = nullptr;
  shell::GameMenu::Choice* images_ = nullptr;  // 0..9 the sets, 11 "Cyclical"
};

}  // namespace drop
