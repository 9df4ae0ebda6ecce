#pragma once
// What the two-player take-away windows share: a board that fills the window, the
// "Continue" button that starts play once the options are chosen, the Options submenu
// enabled only while it waits, the "Who goes first" group, and showing a move with a pause.
// Commands run refused with the beep while a move is being shown.
#include "games/rotation/common/continue_window.h"

#include <QStringList>

namespace rotation {

class TakeAwayWindow : public ContinueWindow {
  Q_OBJECT
 public:
  void exitGame() override { closed_ = true; }

 protected:
  TakeAwayWindow(QWidget* parent, QSize size, QRect continuePlace);

  // "New Game", then the Options submenu (after `before`, when given), enabled while waiting.
  QMenu* addNewGameAndOptions(std::function<Effects()> newGame, std::function<bool()> waiting,
                              const std::function<void()>& before = {});
  // The "Who goes first" group (items wgf0 to wgf2, the last "Random", checked at first).
  void addFirstChoice(QMenu* options, const QString& name, const QStringList& firstTwo, int& choice);
  // A group of the Options submenu whose items are name0, name1, ...
  void addOptionGroup(QMenu* options, const QString& name, const QString& caption, const QStringList& items,
                      const QString& itemPrefix, int& choice);

  bool gone() const { return isRetired() || closed_; }
  // Draws the state and plays the effects now; false when the window has gone meanwhile.
  bool showNow(const Effects& effects);
  // The pause after a move is shown; false when the window has gone meanwhile.
  bool pause(int ms);

 private:
  bool closed_ = false;
};

}  // namespace rotation
