#include "games/tiles/common/cash_score_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

#include <QLabel>

namespace tiles {

CashScorePanel BuildCashScorePanel(QWidget* parent, QRect place) {
  auto* lova = shell::PictureBox(parent, QStringLiteral("lova"), place);
  lova->setPicture(shell::ArtPicture("main/picBlueGradient"));
  lova->clear();
  const struct {
    const char* caption;
    const char* text;
    const char* name;
    const char* colour;
  } rows[] = {{"lblZeroCash", "Cash:", "lblCash", "rgb(0, 110, 20)"},
              {"lblZeroScore", "Score:", "lblScore", "rgb(10, 40, 120)"},
              {"lblZeroHiscore", " Hiscore:", "lblHiscore", "rgb(170, 20, 20)"}};
  QLabel* values[3] = {};
  for (int r = 0; r < 3; ++r) {
    const int y = 8 + 20 * r;
    shell::TextLabel(lova, QString::fromLatin1(rows[r].caption), QString::fromLatin1(rows[r].text), QRect(8, y, 70, 19),
                     9);
    values[r] = shell::TextLabel(lova, QString::fromLatin1(rows[r].name), QString(), QRect(78, y, place.width() - 82, 19), 9);
    values[r]->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(rows[r].colour)));
  }
  return {values[0], values[1], values[2]};
}

}  // namespace tiles
