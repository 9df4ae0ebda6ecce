#pragma once
// The caption status line of the main window's title bar: the open game's title, its running
// state and a smiley for a solved or failed level. Games report their state only here; the
// title-bar painter draws the current line whenever the model says it changed.
#include <QObject>
#include <QString>

namespace shell {

enum class CaptionSmiley { kNone, kHappy, kSad };

struct CaptionLine {
  QString text;                         // title, " - ", status; the smiley's ":-)" or ":-(" removed
  CaptionSmiley smiley = CaptionSmiley::kNone;
  bool overprint = false;               // draw over the old text instead of clearing it first
  bool operator==(const CaptionLine&) const = default;
};

// Where and how the painter draws the line on the title bar (pixels).
inline constexpr int kCaptionTextX = 53;
inline constexpr int kCaptionTextY = 2;
inline constexpr int kCaptionShadowOffset = 1;   // white copy one pixel right and down
inline constexpr int kCaptionSmileyY = 0;        // x = kCaptionTextX + the printed text's width
inline constexpr int kCaptionSmileySize = 20;

CaptionLine ComposeCaptionLine(const QString& title, const QString& status);

class CaptionModel : public QObject {
  Q_OBJECT
 public:
  static CaptionModel& instance();
  const CaptionLine& line() const { return line_; }
  void setLine(const CaptionLine& line);

 signals:
  void lineChanged();

 private:
  CaptionLine line_;
};

extern QString gLastStatus;  // the last status passed to SetCaptionStatus, without the title

// Shows CurrentGameTitle and the text; empty text shows the title alone.
void SetCaptionStatus(const QString& text);

// Shows the last status again, as after the title bar was repainted at a new width.
void RefreshCaptionStatus();

// "White's turn " / "Black's turn " (and "Blue's" / "Red's") + extra, White or Blue when
// counter modulo 2 is 0.
void ShowWhiteBlackTurn(long long counter, const QString& extraText);
void ShowBlueRedTurn(long long counter, const QString& extraText);

}  // namespace shell
