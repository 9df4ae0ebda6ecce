#pragma once
// The frame of the keyboard arcade games (Ulmarsk, Bekkaro and their kin) on the real-time kit:
// a 480 x 478 window over the 480 x 480 field `picDisplay`, "Continue" in its middle, "Paused"
// across it, and the menu "New Game", then "Options" with "Skill" (Easy, Medium, Hard).
// "Options" is open only while "Continue" shows: "Continue" closes it, "New Game" opens it.
// Esc pauses a running game and resumes a paused one, and does nothing otherwise.
//
//   frmGame() : KeyboardWindow(parent) {
//     addKeyboardMenu([this] { return game_.reset(); }, [this](int s) { game_.chooseSkill(s); },
//                     [this] { return game_.skill(); });
//     setContinueButton(cmdCont(), [this] { return game_.start(); });
//   }
//   Effects pauseGame() override { return game_.pause(); }   // plus resumeGame, keyDown, keyUp
#include <QRect>
#include <QSize>

#include <functional>

#include "games/arcade/common/realtime_window.h"

class QLabel;

namespace shell {
class PictureSurface;
}

namespace arcade {

inline constexpr QSize kKeyboardWindowSize{480, 478};
inline constexpr int kKeyboardField = 480;

// Where the frame's parts lie, for a game whose field is not the common 480 x 480.
struct KeyboardLayout {
  QSize window;
  QRect display;
  QRect paused;
  QRect cont;
};
inline constexpr KeyboardLayout kKeyboardLayout{kKeyboardWindowSize, QRect(0, 0, kKeyboardField, kKeyboardField),
                                                QRect(0, 64, 481, 17), QRect(192, 224, 97, 24)};

class KeyboardWindow : public RealTimeWindow {
  Q_OBJECT
 public:
  shell::PictureSurface* display() const { return picDisplay_; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }
  QLabel* pausedLabel() const { return lblPaused_; }

 protected:
  explicit KeyboardWindow(QWidget* parent, const KeyboardLayout& layout = kKeyboardLayout);

  // newGame and the skill items reset the game and show "Continue"; chooseSkill stores the
  // skill first, and skill tells the menu which item to check.
  void addKeyboardMenu(std::function<Effects()> newGame, std::function<void(int)> chooseSkill,
                       std::function<int()> skill);

  // Esc on a running game: it stands still (finishing what it must) and "Paused" shows.
  virtual Effects pauseGame() = 0;
  virtual void resumeGame() = 0;
  // False when the game ended instead while it finished its step.
  virtual bool gameStandsPaused() const = 0;
  // Every other key, down and up, as the keyboard numbers them.
  virtual Effects keyDown(int key) = 0;
  virtual void keyUp(int /*key*/) {}

  void gameKeyDown(int key) final;
  void gameKeyUp(int key) final { keyUp(key); }

 private:
  shell::PictureSurface* picDisplay_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  QLabel* lblPaused_ = nullptr;
};

}  // namespace arcade
