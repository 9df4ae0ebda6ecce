/*
 * Builds and shows one side window for two texts, the open game's help and the pack's About text.
 * A menu command gets the window through LoadedWindow, puts its title and text into gAboutTitle
 * and gAboutText, then calls ShowText, which sizes and places the box over the main window before
 * it fills and shows it. The two strings outlive the window, and mnuCopyCB copies from them, not
 * from the label. CloseHelpWindow drops gWindow, so the next command builds a new window.
 */
#include "shell/main/help_about.h"

#include "shell/art/art.h"
#include "shell/media/clipboard_text.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/art/pack_fonts.h"
#include "shell/media/shell_message.h"
#include "shell/media/skinable_button.h"
#include "shell/main/screen_modes.h"
#include "shell/main/title_bar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace shell {

QString gAboutTitle;
QString gAboutText;

namespace {

// Twips of the window's layout, in pixels. The OK button keeps its distance from the lower
// right corner, and the text stops short of the button, in a box of any size.
constexpr QRect kLabelRect{240 / kTwipsPerPixel, 510 / kTwipsPerPixel, 5655 / kTwipsPerPixel, 5655 / kTwipsPerPixel};
constexpr QRect kOkRect{5220 / kTwipsPerPixel, 5930 / kTwipsPerPixel, 855 / kTwipsPerPixel, 360 / kTwipsPerPixel};
// The margins are worked out from the design size, so that layOut can subtract them from whatever
// size the box really gets.
constexpr int kOkRightMargin = kHelpWindowSize.width() - kOkRect.x() - kOkRect.width();
constexpr int kOkBottomMargin = kHelpWindowSize.height() - kOkRect.y() - kOkRect.height();
constexpr int kLabelRightMargin = kHelpWindowSize.width() - kLabelRect.x() - kLabelRect.width();
constexpr int kTextAboveOk = 4;
// Adding half of kTwipsPerPixel before the division rounds to the nearest pixel instead of cutting
// the fraction off.
constexpr int kOffsetFromMainPx = (400 + kTwipsPerPixel / 2) / kTwipsPerPixel;
constexpr int kMainTitleHeight = 20;
constexpr QSize kLeastHelpBox{200, 120};
constexpr const char* kLineBreak = "\r\n";

// Turns null by itself when the main window deletes the box as its child, so LoadedWindow then
// builds a new one.
QPointer<frmAbout> gWindow;

// The side window's bar: only a close button, and it drags the window in every screen mode.
class HelpTitleBar : public DrawnTitleBar {
 public:
  using DrawnTitleBar::DrawnTitleBar;

 protected:
  // Calls PictureSurface directly, passing over any handling of presses in DrawnTitleBar. A press
  // within the exit button's columns asks to close; elsewhere a left press starts a drag unless
  // one is already on.
  void mousePressEvent(QMouseEvent* event) override {
    PictureSurface::mousePressEvent(event);
    const int x = event->position().toPoint().x();
    if (x >= exitButton().x() && x < exitButton().x() + exitButton().width()) {
      emit exitRequested();
    } else if (event->button() == Qt::LeftButton && !gTitleDragging) {
      gTitleDragging = true;
    }
  }
};

frmAbout& LoadedWindow(QWidget* mainWindow) {
  if (!gWindow) gWindow = new frmAbout(mainWindow);
  return *gWindow;
}

}  // namespace

// Tries the usual offset first. If the box does not fit there whole, its size is cut to the space
// below the title bar, but not under the least size, and its position is pulled back from the
// right and bottom edges. For a frame of 300x100 at (0,0) and a box of 400x300 the space is
// 300x80, the least size raises that to 300x120, and the box stands at (0,20), reaching past the
// frame's lower edge.
QRect HelpBoxGeometry(const QRect& frame, QSize box) {
  const QRect wanted(frame.topLeft() + QPoint(kOffsetFromMainPx, kOffsetFromMainPx), box);
  if (frame.contains(wanted)) return wanted;
  const QRect inside = frame.adjusted(0, kMainTitleHeight, 0, 0);
  // A frame smaller than this cannot hold a readable box; the box then starts at its corner.
  const QSize size = box.boundedTo(inside.size()).expandedTo(kLeastHelpBox.boundedTo(box));
  // The outer max wins: a box larger than the space is held at the space's top-left corner. Left
  // plus width is used because QRect::right() is one pixel less.
  const int x = std::max(inside.left(), std::min(wanted.x(), inside.left() + inside.width() - size.width()));
  const int y = std::max(inside.top(), std::min(wanted.y(), inside.top() + inside.height() - size.height()));
  return {QPoint(x, y), size};
}

// gGameCount includes the four arcade games, so they are taken off for the logic games: a count of
// 104 reads "100 logic and 4 arcade".
QString AboutText() {
  return QStringLiteral("   Welcome to Quendara,") + QLatin1String(kLineBreak) +
         QStringLiteral("  Quendara is a collection of numerous (in this version ") + QString::number(gGameCount - 4) +
         QStringLiteral(" logic and 4 arcade) ") +
         QStringLiteral("games under one window. Many of games in this pack are my idea, many are my variations of "
                        "existing games, many are based on the work of other authors. ") +
         QStringLiteral("You can switch between games easily under the 'Main' submenu. ") +
         QStringLiteral("Single player game (1P legend) you can play alone ") + QStringLiteral("or only vs computer. ") +
         QStringLiteral("Two player game (2P) you can play both vs computer or human opponent. Multiplayer game (MP) "
                        "has the multiple players. ") +
         QStringLiteral("The only games in this pack with networking are Corvane Pro (Net+) and Druvo Yamb (Net+). ") +
         QStringLiteral("Only Corvane Pro, Yamb and Monopoly have the Croatian translation too. Most of the games can "
                        "be played only with mouse. If a basic long description ") +
         QStringLiteral("under the 'Help' command for some game is not understandable to you, you can figure ") +
         QStringLiteral("out how to play it by tries and errors. 'Game' submenu belongs to a selected game. ") +
         QStringLiteral("Most of the games are suitable for almost any age player and skill sets. Some of them are "
                        "very easy to play, some are difficult. ") +
         QStringLiteral("Smiley in window caption :-) means you solved a level or completed a game, otherwise :-( "
                        "means you failed. ") +
         QStringLiteral("'L' in window caption, after a game name, means 'Level', 'M' means 'Moves', 'S' means "
                        "'Score'. ") +
         QStringLiteral("'2+' in descriptions means '2 or more'. Visit my Web site #1 and #2 for Quendara updates or "
                        "my other software under the 'Main' ") +
         QStringLiteral("submenu.") + QLatin1String(kLineBreak) + QStringLiteral("Good luck. Have fun.");
}

QString MadeFromText() {
  static constexpr unsigned char kNotice[] = {
#include "shell/main/word_list_notice_bytes.inc"
  };
  // The length comes from sizeof, so the bytes need no closing zero.
  const QString notice = QString::fromUtf8(reinterpret_cast<const char*>(kNotice), sizeof kNotice).trimmed();
  // replace works in place and so gets a copy of the const notice. It expects lines that end in a
  // line feed alone; a CR already there would be doubled.
  return QStringLiteral("The word games' list of English words is made from SCOWL (Spell Checker Oriented Word "
                        "Lists) by Kevin Atkinson, as Debian ships it, under this notice:") +
         QLatin1String(kLineBreak) + QLatin1String(kLineBreak) + QString(notice).replace(QLatin1Char('\n'), QLatin1String(kLineBreak));
}

frmAbout::frmAbout(QWidget* mainWindow)
    : PictureSurface(mainWindow, kHelpWindowSize),
      mainWindow_(mainWindow),
      picTitle_(new HelpTitleBar(this)),
      textArea_(new QScrollArea(this)),
      lblHelp_(new QLabel),
      cmdHelp_(new ctrl_SkinableButton(this)) {
  setObjectName(QStringLiteral("frmAbout"));
  // Its own window without a frame; the keyboard stays with the game.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);

  picTitle_->setObjectName(QStringLiteral("picTitle"));
  picTitle_->move(0, 0);
  picTitle_->minButton().hide();
  connect(picTitle_, &DrawnTitleBar::exitRequested, this, [] { CloseHelpWindow(); });

  lblHelp_->setObjectName(QStringLiteral("lblHelp"));
  lblHelp_->setFont(PackFont(8.25, false));
  lblHelp_->setTextFormat(Qt::PlainText);
  lblHelp_->setWordWrap(true);
  lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The gradient shows through the label and the area around it.
  textArea_->setObjectName(QStringLiteral("textArea"));
  textArea_->setFrameShape(QFrame::NoFrame);
  textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The label follows the viewport's width, which its word wrap needs as there is no horizontal
  // scroll bar; a long text then grows downwards.
  textArea_->setWidgetResizable(true);
  textArea_->setAutoFillBackground(false);
  textArea_->viewport()->setAutoFillBackground(false);
  textArea_->setFocusPolicy(Qt::NoFocus);
  // setWidget makes the area the label's owner and also turns the label's background fill on, so
  // the fill has to be switched off after this call.
  textArea_->setWidget(lblHelp_);
  lblHelp_->setAutoFillBackground(false);

  cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
  cmdHelp_->SetCaption(QStringLiteral("OK"));
  connect(cmdHelp_, &ctrl_SkinableButton::Click, this, [] { CloseHelpWindow(); });
  // Comes last because it places and paints the children made above.
  layOut(kHelpWindowSize);
}

void frmAbout::layOut(QSize size) {
  setFixedSize(size);
  setSurfaceSize(size);
  const QImage& gradient = ArtPicture("main/picGrad4Sides");
  // Scaled from the original picture each time, so repeated size changes do not blur it further.
  setPicture(size == gradient.size() ? gradient
                                     : gradient.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  clear();
  PaintTitleBar(*picTitle_, size.width(), false);
  const QPoint ok(size.width() - kOkRightMargin - kOkRect.width(), size.height() - kOkBottomMargin - kOkRect.height());
  cmdHelp_->setGeometry(QRect(ok, kOkRect.size()));
  // Both values name the last row the text may use. With the button at y = 300 the text ends at
  // row 296 at the latest, which leaves rows 297 to 299 clear.
  const int textBottom = std::min(kLabelRect.bottom(), ok.y() - kTextAboveOk);
  // This QRect constructor counts the bottom-right pixel as inside, hence the 1 taken off: a width
  // of 400 and a margin of 10 give 389 as the last column.
  textArea_->setGeometry(QRect(kLabelRect.topLeft(), QPoint(size.width() - kLabelRightMargin - 1, textBottom)));
}

void frmAbout::ShowText(QColor textColor) {
  if (mainWindow_) {
    // VisibleFrame is given the window's area from (0,0), and its result is moved by the window's
    // place on the screen, since move() on a top-level window takes screen coordinates.
    const QRect main = mainWindow_->geometry();
    const QRect box = HelpBoxGeometry(VisibleFrame(QRect(QPoint(0, 0), main.size())).translated(main.topLeft()));
    // The full kHelpWindowSize is asked for at each showing, so a box shrunk for a small frame
    // grows again once there is room.
    if (box.size() != size()) layOut(box.size());
    move(box.topLeft());
  }
  SetBoxTitle(*picTitle_, gAboutTitle);
  // The window is reused and would otherwise open where the previous text was scrolled to.
  textArea_->verticalScrollBar()->setValue(0);
  // The label breaks lines at line feeds alone.
  lblHelp_->setText(QString(gAboutText).remove(QLatin1Char('\r')));
  QPalette palette = lblHelp_->palette();
  palette.setColor(QPalette::WindowText, textColor);
  lblHelp_->setPalette(palette);
  clear();
  refresh();
  show();
  raise();
  FocusGame();
}

void mnuHelp(QWidget* mainWindow) {
  frmAbout& window = LoadedWindow(mainWindow);
  gAboutTitle = QStringLiteral("Quendara - ") + CurrentGameTitle() + QStringLiteral(" - Help");
  // "#" stands for a game without a long text. The shared gHelpText itself is overwritten, not
  // just the copy shown here.
  if (gHelpText == QLatin1String("#")) gHelpText = QString::fromLatin1(kNoHelpText);
  gAboutText = gHelpText;
  window.ShowText(Qt::black);
}

void mnuAbout(QWidget* mainWindow) {
  frmAbout& window = LoadedWindow(mainWindow);
  gAboutTitle = QStringLiteral("About Quendara ") + QLatin1String(kPackVersion);
  gAboutText = AboutText() + QLatin1String(kLineBreak) + QLatin1String(kLineBreak) + MadeFromText();
  window.ShowText(QColor(0, 0, 255));
}

void mnuCopyCB() {
  // The strings keep their values after the window closes, so its visibility decides whether there
  // is something to copy.
  if (!gWindow || !gWindow->isVisible()) {
    ShowShellMessage(QStringLiteral("Copy to clipboard failed! First you have to open one of 'Help' or 'About' windows."));
    return;
  }
  // Three breaks end the title line and leave two blank ones. gAboutText still has its CR
  // characters, as ShowText strips them from a copy.
  const QString text = gAboutTitle + QLatin1String(kLineBreak) + QLatin1String(kLineBreak) +
                       QLatin1String(kLineBreak) + gAboutText;
  if (!CopyTextToClipboard(text)) {
    ShowShellMessage(QStringLiteral("Copy to clipboard failed!"));
    return;
  }
  ShowShellMessage(QStringLiteral("Copy to clipboard successful!") +
                   QStringLiteral(" Now you can paste that text to translator or editor software for example."));
}

void CloseHelpWindow() {
  frmAbout* window = gWindow;
  if (!window) return;
  // Cleared before the delayed deletion, so that a command arriving in between builds a new box
  // instead of showing the one about to go.
  gWindow = nullptr;
  window->hide();
  // The close button and "OK" call this from their own handlers.
  window->deleteLater();
}

frmAbout* HelpWindow() { return gWindow; }

}  // namespace shell
