#pragma once
// The panel lova of the porthole games (Pormak, Kolvash): "Cash:", "Score:" and " Hiscore:"
// with their labels lblCash, lblScore and lblHiscore, on the main window's blue gradient.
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

}  // namespace tiles
