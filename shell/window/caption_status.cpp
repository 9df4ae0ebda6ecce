/*
 * Joins the game title and a status into one caption line and puts it in the shared model, whose
 * signal tells the painter to draw it. The status is remembered apart from the title, so a refresh
 * composes the line again with the title current at that time.
 */
#include "shell/window/caption_status.h"

#include "shell/core/turn_text.h"
#include "shell/window/globals.h"

namespace shell {

QString gLastStatus;

CaptionLine ComposeCaptionLine(const QString& title, const QString& status) {
  CaptionLine line;
  line.text = status.isEmpty() ? title : title + QLatin1String(" - ") + status;
  // The ending is tested on the joined text: "Solved :-)" under the title "Koppel" gives kHappy
  // and leaves "Koppel - Solved " after the three characters are chopped.
  if (line.text.endsWith(QLatin1String(":-)")))
    line.smiley = CaptionSmiley::kHappy;
  else if (line.text.endsWith(QLatin1String(":-(")))
    line.smiley = CaptionSmiley::kSad;
  if (line.smiley != CaptionSmiley::kNone) line.text.chop(3);
  return line;
}

CaptionModel& CaptionModel::instance() {
  static CaptionModel model;
  return model;
}

void CaptionModel::setLine(const CaptionLine& line) {
  line_ = line;
  emit lineChanged();
}

void SetCaptionStatus(const QString& text) {
  gLastStatus = text;
  CaptionLine line = ComposeCaptionLine(CurrentGameTitle(), text);
  // While Omble Chess resizes its board the old text stays under the new one.
  line.overprint = gBoardResizing;
  // The signal goes out even when the line is unchanged, which is what lets a refresh force a
  // repaint.
  CaptionModel::instance().setLine(line);
}

void RefreshCaptionStatus() { SetCaptionStatus(gLastStatus); }

void ShowWhiteBlackTurn(long long counter, const QString& extraText) {
  SetCaptionStatus(QString::fromStdString(WhiteBlackTurnText(counter)) + extraText);
}

void ShowBlueRedTurn(long long counter, const QString& extraText) {
  SetCaptionStatus(QString::fromStdString(BlueRedTurnText(counter)) + extraText);
}

}  // namespace shell
