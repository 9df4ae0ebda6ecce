/*
 * Both public builders describe their rows as a table and let BuildPanel create the labels.
 * BuildPanel returns the value labels in row order, and the builders pick them out by index, so
 * the row order must match the field order of the returned struct.
 */
#include "games/tiles/common/cash_score_view.h"

#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/window/window_parts.h"

#include <QLabel>

#include <span>
#include <vector>

namespace tiles {
namespace {

// caption and text are the name and the words of the fixed label on the left; name and colour
// belong to the value label beside it, which starts without text.
struct Row {
  const char* caption;
  const char* text;
  const char* name;
  const char* colour;
};
constexpr Row kCash{"lblZeroCash", "Cash:", "lblCash", "rgb(0, 110, 20)"};
constexpr Row kScore{"lblZeroScore", "Score:", "lblScore", "rgb(10, 40, 120)"};

// Pixel measures inside the panel: row r starts at top + pitch x r, so the cash panel's 8 and 20
// put its rows at 8, 28 and 48.
struct Rows {
  int top;
  int pitch;
  int height;
  int captionWidth;
};

// The panel with a caption and a value label on each row; the value labels, in order.
std::vector<QLabel*> BuildPanel(QWidget* parent, QRect place, std::span<const Row> rows, Rows at) {
  auto* lova = shell::PictureBox(parent, QStringLiteral("lova"), place);
  lova->setPicture(shell::ArtPicture("main/picBlueGradient"));
  lova->clear();
  std::vector<QLabel*> values;
  // The values start right after the captions, which have a left margin of 8: a caption width of
  // 70 puts them at 78.
  const int valueX = 8 + at.captionWidth;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const int y = at.top + at.pitch * r;
    shell::TextLabel(lova, QString::fromLatin1(rows[r].caption), QString::fromLatin1(rows[r].text),
                     QRect(8, y, at.captionWidth, at.height), 9);
    QLabel* value = shell::TextLabel(lova, QString::fromLatin1(rows[r].name), QString(),
                                     QRect(valueX, y, place.width() - valueX - 4, at.height), 9);
    value->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(rows[r].colour)));
    values.push_back(value);
  }
  return values;
}

}  // namespace

CashScorePanel BuildCashScorePanel(QWidget* parent, QRect place) {
  const Row rows[] = {kCash, kScore, {"lblZeroHiscore", " Hiscore:", "lblHiscore", "rgb(170, 20, 20)"}};
  const std::vector<QLabel*> values = BuildPanel(parent, place, rows, {8, 20, 19, 70});
  return {values[0], values[1], values[2]};
}

ScorePanel BuildScorePanel(QWidget* parent, QRect place) {
  const Row rows[] = {kScore, {"lblZeroHiscore", "Hiscore:", "lblHiscore", "rgb(170, 20, 20)"}};
  const std::vector<QLabel*> values = BuildPanel(parent, place, rows, {2, 15, 16, 66});
  return {values[0], values[1]};
}

}  // namespace tiles
