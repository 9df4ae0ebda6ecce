#pragma once
// The status panel of the White-and-Black counting games (Reversi, Jeskel): a line that reads
// whose turn it is or the result, a small disc of each colour beside its count ("White:",
// "Black:"), and "Continue" over the status line until play starts.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace lineup {

inline constexpr QSize kScorePanelSize{263, 48};

struct ScorePanel {
  shell::PictureSurface* panel = nullptr;
  QLabel* lblStatus = nullptr;
  QLabel* lblWScore = nullptr;
  QLabel* lblBScore = nullptr;
  shell::ctrl_SkinableButton* cmdCont = nullptr;
};

// The panel named `name` with its top-left corner at `at`, both counts showing `score`.
ScorePanel BuildScorePanel(QWidget* parent, const QString& name, QPoint at, const QString& score);
// The panel's kept picture: the blue gradient with the two small discs.
void PaintScorePanel(shell::PictureSurface& panel);

}  // namespace lineup
