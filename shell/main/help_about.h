#pragma once
// The Help and About window: one small borderless window over the four-corner gradient that
// shows the open game's long help or the pack's About text, with its own drawn title bar, a
// close button and "OK". It stays open while the user plays; opening another game closes it.
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"

#include <QString>

class QLabel;
class QScrollArea;

namespace shell {

class DrawnTitleBar;
class ctrl_SkinableButton;

extern QString gAboutTitle;  // the window's title, and the first line copied to the clipboard
extern QString gAboutText;   // the text shown and copied

inline constexpr const char* kPackVersion = "v24.21 - year 2021";
inline constexpr const char* kNoHelpText = "No long description for this game.";

QString AboutText();
// What the pack is made from that asks to be named: the word games' list of English words, with
// its copyright and permission notices as they came with it. "About" shows it after its text.
QString MadeFromText();

// Where the box stands, in screen pixels, over the main window's visible frame (the window, or
// its stage in a full-screen mode): 400 twips in from the frame's top-left corner where it
// fits there; else moved inside the frame below its title bar, and made no larger than that.
QRect HelpBoxGeometry(const QRect& frame, QSize box = kHelpWindowSize);

class frmAbout : public PictureSurface {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* mainWindow);

  // Shows gAboutTitle and gAboutText in that colour where HelpBoxGeometry places the box.
  void ShowText(QColor textColor);

  DrawnTitleBar& picTitle() { return *picTitle_; }
  QLabel& lblHelp() { return *lblHelp_; }
  // Holds the label; it scrolls a text that is taller than the box has room for.
  QScrollArea& textArea() { return *textArea_; }
  ctrl_SkinableButton& cmdHelp() { return *cmdHelp_; }

 private:
  void layOut(QSize size);

  QWidget* mainWindow_;
  DrawnTitleBar* picTitle_;
  QScrollArea* textArea_;
  QLabel* lblHelp_;
  ctrl_SkinableButton* cmdHelp_;
};

// The "Main" menu's commands. The window is loaded on first use and owned by the main window.
void mnuHelp(QWidget* mainWindow);
void mnuAbout(QWidget* mainWindow);
void mnuCopyCB();
// Closes and releases the window, so that the next showing loads it afresh.
void CloseHelpWindow();
// The loaded window, or null.
frmAbout* HelpWindow();

}  // namespace shell
