/*
 * Puts the Brindock rules on the shared letter grid window, which supplies the boxes, the caption
 * panel and the word label. A press arrives through boxPressed and becomes takeLetter, "OK"
 * becomes submitWord, and the menu starts a new grid or undoes the word. redraw then shows the
 * game's letters and current word.
 */
#include "games/logic/brindock/brindock_window.h"

#include <QAction>
#include <QMenu>

#include "games/logic/common/word_list.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace brindock {
namespace {

constexpr const char* kHelpText =
    "Connect, by clicking, the neighboring letters, in all 8 directions from a last entered letter, to words. Each "
    "word must have between 3 and 13 letters. The words must be from the English word list of this game, which "
    "consists of about 4000 words. When connected press OK button or Undo from 'Game' submenu. Option 'Connect "
    "anywhere' means you can choose the letter anywhere in a grid, without rules, ignoring the neighboring.";

// Seven boxes take 6 * 27 + 26 = 188 pixels, so starting at 80 they end at 268 in the 352-pixel
// frame.
constexpr int kBoxOrigin = 80;
const QPoint kWordAt(8, 8);
constexpr int kWordWidth = 280;
// In the panel's pixels, like the word's place: the word label ends at 288, just before the button
// at 296.
const QRect kOkPlace(296, 6, 50, 24);

}  // namespace

frmBrindock::frmBrindock(QWidget* parent) : LetterGridWindow(parent, kGridSize, kBoxOrigin, kWordAt, kWordWidth) {
  cmdCont_ = shell::SkinButton(picCap(), QStringLiteral("cmdCont"), QStringLiteral("OK"), kOkPlace);
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { run([this] { return game_.submitWord(); }); });
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newLetterGrid(); }); },
                QStringLiteral("mnuNewg"));
  menu.separator();
  menu.standard(shell::GameMenu::Standard::Undo, [this] { run([this] { return game_.undoWord(); }); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  options->setObjectName(QStringLiteral("mnuOptions"));
  // takeLetter reads this option at each press, so a change also applies to a word already begun.
  menu.toggle(QStringLiteral("ca"), QStringLiteral("Connect anywhere"),
              [this](bool on) { game_.setConnectAnywhere(on); }, {}, options);
}

void frmBrindock::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  paintFrame();
  run([this] { return game_.newLetterGrid(); });
}

void frmBrindock::boxPressed(int x, int y) {
  run([this, x, y] { return game_.takeLetter(x, y); });
}

void frmBrindock::redraw() {
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) {
      // 0 marks a cell taken into the word, shown as an empty white box. Otherwise 1 to 26 become
      // 'A' to 'Z': 3 gives 'C'.
      const int letter = game_.letter(x, y);
      if (letter == 0)
        drawBox(x, y, BoxLook::White);
      else
        drawBox(x, y, BoxLook::Letter, QString(QChar::fromLatin1(static_cast<char>('A' + letter - 1))));
    }
  // After a scored or undone word the string is empty, which clears the label.
  showWord(QString::fromStdString(logic::UpperCaseWord(game_.currentWord())));
}

}  // namespace brindock
