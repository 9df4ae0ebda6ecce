#include "shell/main/help_about.h"

#include "shell/art/art.h"
#include "shell/media/clipboard_text.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/art/pack_fonts.h"
#include "shell/media/shell_message.h"
#include "shell/media/skinable_button.h"
#include "shell/main/title_bar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace shell {

QString gAboutTitle;
QString gAboutText;

namespace {

// Twips of the window's layout, in pixels.
constexpr QRect kLabelRect{240 / kTwipsPerPixel, 510 / kTwipsPerPixel, 5655 / kTwipsPerPixel, 5655 / kTwipsPerPixel};
constexpr QRect kOkRect{5220 / kTwipsPerPixel, 5930 / kTwipsPerPixel, 855 / kTwipsPerPixel, 360 / kTwipsPerPixel};
constexpr int kOffsetFromMainPx = (400 + kTwipsPerPixel / 2) / kTwipsPerPixel;
constexpr const char* kLineBreak = "\r\n";

QPointer<frmAbout> gWindow;

// The side window's bar: only a close button, and it drags the window in every screen mode.
class HelpTitleBar : public DrawnTitleBar {
 public:
  using DrawnTitleBar::DrawnTitleBar;

 protected:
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

frmAbout::frmAbout(QWidget* mainWindow)
    : PictureSurface(mainWindow, kHelpWindowSize),
      mainWindow_(mainWindow),
      picTitle_(new HelpTitleBar(this)),
      lblHelp_(new QLabel(this)),
      cmdHelp_(new ctrl_SkinableButton(this)) {
  setObjectName(QStringLiteral("frmAbout"));
  // Its own window without a frame; the keyboard stays with the game.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kHelpWindowSize);
  setPicture(ArtPicture("main/picGrad4Sides"));
  clear();

  picTitle_->setObjectName(QStringLiteral("picTitle"));
  picTitle_->move(0, 0);
  PaintTitleBar(*picTitle_, kHelpWindowSize.width(), false);
  picTitle_->minButton().hide();
  connect(picTitle_, &DrawnTitleBar::exitRequested, this, [] { CloseHelpWindow(); });

  lblHelp_->setObjectName(QStringLiteral("lblHelp"));
  lblHelp_->setGeometry(kLabelRect);
  lblHelp_->setFont(PackFont(8.25, false));
  lblHelp_->setTextFormat(Qt::PlainText);
  lblHelp_->setWordWrap(true);
  lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
  cmdHelp_->setGeometry(kOkRect);
  cmdHelp_->SetCaption(QStringLiteral("OK"));
  connect(cmdHelp_, &ctrl_SkinableButton::Click, this, [] { CloseHelpWindow(); });
}

void frmAbout::ShowText(QColor textColor) {
  if (mainWindow_) move(mainWindow_->pos() + QPoint(kOffsetFromMainPx, kOffsetFromMainPx));
  SetBoxTitle(*picTitle_, gAboutTitle);
  // The label breaks lines at line feeds alone.
  lblHelp_->setText(QString(gAboutText).remove(QLatin1Char('\r')));
  QPalette palette = lblHelp_->palette();
  palette.setColor(QPalette::WindowText, textColor);
  lblHelp_->setPalette(palette);
  setPicture(ArtPicture("main/picGrad4Sides"));
  clear();
  refresh();
  show();
  raise();
  FocusGame();
}

void mnuHelp(QWidget* mainWindow) {
  frmAbout& window = LoadedWindow(mainWindow);
  gAboutTitle = QStringLiteral("Quendara - ") + CurrentGameTitle() + QStringLiteral(" - Help");
  if (gHelpText == QLatin1String("#")) gHelpText = QString::fromLatin1(kNoHelpText);
  gAboutText = gHelpText;
  window.ShowText(Qt::black);
}

void mnuAbout(QWidget* mainWindow) {
  frmAbout& window = LoadedWindow(mainWindow);
  gAboutTitle = QStringLiteral("About Quendara ") + QLatin1String(kPackVersion);
  gAboutText = AboutText();
  window.ShowText(QColor(0, 0, 255));
}

void mnuCopyCB() {
  if (!gWindow || !gWindow->isVisible()) {
    ShowShellMessage(QStringLiteral("Copy to clipboard failed! First you have to open one of 'Help' or 'About' windows."));
    return;
  }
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
  gWindow = nullptr;
  window->hide();
  // The close button and "OK" call this from their own handlers.
  window->deleteLater();
}

frmAbout* HelpWindow() { return gWindow; }

}  // namespace shell
