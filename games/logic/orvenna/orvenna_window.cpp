/*
 * Joins the menu and the presses on the letter boxes to the rules object. Each action goes to run
 * as a callable on game_, and redraw paints the boxes and the word from what game_ then holds, so
 * the window keeps no copy of the board.
 */
#include "games/logic/orvenna/orvenna_window.h"

#include "games/logic/common/word_list.h"
#include "shell/window/globals.h"

namespace orvenna {
namespace {

constexpr const char* kHelpText = "Find the 6 to 9 letter word hidden in a grid, by clicking.";

constexpr int kBoxOrigin = 134;
const QPoint kWordAt(40, 8);
constexpr int kWordWidth = 300;

}  // namespace

frmOrvenna::frmOrvenna(QWidget* parent) : LetterGridWindow(parent, kGridSize, kBoxOrigin, kWordAt, kWordWidth) {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newWord(); }); },
                QStringLiteral("mnuRestart"));
  menu.command(QStringLiteral("rtr"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { run([this] { return game_.retry(); }); });
  menu.separator();
  menu.command(QStringLiteral("mnuSolve"), QStringLiteral("Solution"), {},
               [this] { run([this] { return game_.showSolution(); }); });
}

void frmOrvenna::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  paintFrame();
  run([this] { return game_.newWord(); });
}

// No check is needed here: clickLetter ignores presses outside the grid, on empty or taken cells
// and after the solution.
void frmOrvenna::boxPressed(int x, int y) {
  run([this, x, y] { return game_.clickLetter(x, y); });
}

void frmOrvenna::redraw() {
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) {
      const std::string& text = game_.cell(x, y);
      if (text.empty())
        drawBox(x, y, BoxLook::White);
      else if (text == "_")
        drawBox(x, y, BoxLook::Black);
      else
        drawBox(x, y, BoxLook::Letter, QString::fromStdString(text));
    }
  // shownWord has already put the word through upper-casing, while the boxes get the letters as
  // the grid stores them.
  showWord(QString::fromStdString(game_.shownWord()));
}

}  // namespace orvenna
