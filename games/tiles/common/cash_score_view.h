#pragma once
// The panel lova of the same-image games that keep a score, on the main window's blue
// gradient: the porthole games' (Pormak, Kolvash) "Cash:", "Score:" and " Hiscore:", and the
// "Score:" and "Hiscore:" of the games without cash (Teshu, Gondral, Clarvenn), with their
// labels lblCash, lblScore and lblHiscore.
#include <QRect>

class QLabel;
class QWidget;

namespace tiles {

struct CashScorePanel {
  QLabel* cash = nullptr;
  QLabel* score = nullptr;
  QLabel* hiscore = nullptr;
};
CashScorePanel BuildCashScorePanel(QWidget* parent, QRect place);

struct ScorePanel {
  QLabel* score = nullptr;
  QLabel* hiscore = nullptr;
};
ScorePanel BuildScorePanel(QWidget* parent, QRect place);

}  // namespace tiles
