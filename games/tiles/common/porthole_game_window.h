#pragma once
// The frame the porthole games' windows (Pormak, Kolvash) share: on the best-score frame, the
// cash and score panel lova with the best score of the chosen skill, and the Skill menu.
#include <QRect>

#include <functional>

#include "games/tiles/common/best_score_window.h"
#include "games/tiles/common/cash_score_view.h"
#include "games/tiles/drop/drop_types.h"

namespace tiles {

class PortholeGameWindow : public BestScoreWindow {
  Q_OBJECT

 protected:
  // owner: the pack store's owner of the best scores.
  PortholeGameWindow(QWidget* parent, QSize size, const char* owner);
  ~PortholeGameWindow() override;

  // The "Game" menu: "New Game", a separator and "Options" with the Skill submenu, enabled
  // while skillEnabled holds; a skill chosen is set and its best score shown.
  void buildGameMenu(std::function<void()> newGame, std::function<void(drop::Skill)> setSkill,
                     std::function<drop::Skill()> skill, std::function<bool()> skillEnabled);
  // The cash and score panel and "Save score", at their places.
  void buildScorePanel(QRect lova, QRect save);
  // What every load does before its first game: the button drawn, the help text, the best
  // score of the skill.
  void loadFrame(const char* helpText, drop::Skill skill);
  // Reads the best score kept for the skill ("Hisc" and its digit) and shows it.
  void showBest(drop::Skill skill);
  void showCashAndScore(int cash, int score);

 private:
  CashScorePanel lova_;
};

}  // namespace tiles
