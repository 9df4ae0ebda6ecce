#pragma once
// The falling-block windows' frame (Grevin, Tetris, Jorvalt): the well `picBoard` between two
// side strips and over a bottom strip, stretched from the lent pictures "grevin/picLR" (its
// top 17 x 322) and "grevin/picB"; right of it the blue gradient panel, mirrored, with the
// "Next:" preview and the "Level:" frame holding the level and a tally (money, rows); in the
// well "Continue" and "Paused"; and the "Hide next" option.
//
//   frmTetris() : WellWindow(parent, kLayout) {
//     addNewGame(...); addPauseItem();
//     QMenu* options = addOptionsMenu();
//     addHideNextItem(options, "hin");
//     setContinueButton(cmdCont(), [this] { return game_.start(); });
//   }
//   formLoad(): paintFrame(), then the board's own background picture.
#include <QPoint>
#include <QRect>
#include <QSize>

#include "games/arcade/common/realtime_window.h"

class QLabel;
class QMenu;

namespace shell {
class PictureSurface;
}

namespace arcade {

inline constexpr int kWellStripWidth = 17;
inline constexpr int kWellFloorHeight = 14;

struct WellLayout {
  QSize window;          // the client area
  QSize board;           // picBoard, at (17, 0)
  int rightGap = 0;      // pixels between the board and the right strip
  QPoint nextCaption;    // "Next:"
  QRect previewHolder;   // picZero, white, holding the preview; empty for none
  QRect preview;         // picNext, white: in the holder when there is one, else in the window
  QPoint levelFrame;     // shpZero1, 108 x 57: "Level:", the level and the tally inside
  const char* levelName; // the level label's name
  const char* tallyName; // the tally label's name
  QRect continuePlace;   // "Continue", in the window
  QRect pausedPlace;     // "Paused", in the board
};

class WellWindow : public RealTimeWindow {
  Q_OBJECT
 public:
  shell::PictureSurface* board() const { return picBoard_; }
  shell::PictureSurface* preview() const { return picNext_; }
  QLabel* levelLabel() const { return level_; }
  QLabel* tallyLabel() const { return tally_; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }
  bool nextHidden() const { return nextHidden_; }

 protected:
  WellWindow(QWidget* parent, const WellLayout& layout, int frameMs = kFrameMs);

  // The strips and the panel, painted at load.
  void paintFrame();
  // "Hide next": while checked, the preview and its caption are hidden.
  QAction* addHideNextItem(QMenu* options, const QString& name);
  void setNextHidden(bool hidden);

 private:
  WellLayout layout_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picLeft_ = nullptr;
  shell::PictureSurface* picRight_ = nullptr;
  shell::PictureSurface* picBottom_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picZero_ = nullptr;
  shell::PictureSurface* picNext_ = nullptr;
  QLabel* lblNext_ = nullptr;
  QLabel* level_ = nullptr;
  QLabel* tally_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  bool nextHidden_ = false;
};

}  // namespace arcade
