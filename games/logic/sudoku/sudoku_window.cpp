/*
 * Ties the Qt widgets to SudokuGame. Presses on the board, releases on the picker and menu
 * commands are passed to run as small actions that change game_ and return its Effects. redraw
 * paints board and picker from game_ alone, so the widgets keep no game state of their own.
 * Dialogs and file access stay on this side; the game deals only in file text.
 */
#include "games/logic/sudoku/sudoku_window.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>

#include "games/logic/sudoku/sudoku_art.h"
#include "games/logic/sudoku/sudoku_saved_game.h"
#include "shell/art/picture_surface.h"
#include "shell/media/file_dialog.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"
#include "shell/window/waits.h"
#include "shell/window/window_parts.h"

namespace sudoku {
namespace {

constexpr const char* kHelpText =
    "Arrange the digits, from 1-9 values each, that in every row and every column the same digit occurs only "
    "once. Also only once in 3x3 boxes. Left click inserts a digit. Right click freezes a normal cell, otherwise "
    "deletes a digit on a freezed cell.";

// The old file is replaced only once the new one is whole.
bool WriteWholeFile(const QString& path, const std::string& text) {
  // QSaveFile writes to a temporary file and puts it in place of the old one in commit. A failed
  // open or a short write returns before commit, and the destructor then drops the temporary file.
  // Without the Text flag the CR LF line ends go out unchanged.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = QByteArray::fromStdString(text);
  return file.write(bytes) == bytes.size() && file.commit();
}

// Nothing when the file cannot be read or is too large to be a game file; one byte more than
// the limit tells that without reading a huge file whole.
std::optional<std::string> ReadGameFile(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  // At most 65537 bytes are read; getting all of them means the file is over the limit of 65536.
  const QByteArray bytes = file.read(static_cast<qint64>(kMostGameFileBytes) + 1);
  // The error check is needed because a failed read also returns an empty array, just like an
  // empty file.
  if (file.error() != QFileDevice::NoError || bytes.size() > static_cast<qsizetype>(kMostGameFileBytes))
    return std::nullopt;
  return bytes.toStdString();
}

}  // namespace

frmSudoku::frmSudoku(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(0, 0, kBoardSide, kBoardSide));
  picBoard_->setBackColor(BoardGapColour());
  // A child of the board, so its position is in board coordinates and it is disabled together with
  // the board.
  pctOption_ = shell::PictureBox(picBoard_, QStringLiteral("pctOption"), QRect(0, 0, kPickerSide, kPickerSide));
  pctOption_->hide();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            // A negative cell means the point lies on no cell, and the press is dropped before it
            // reaches the game.
            if (cell < 0) return;
            run([this, button, cell] {
              // Any button but the left one counts as a right press.
              return button == Qt::LeftButton ? game_.leftPress(cell) : game_.rightPress(cell);
            });
          });
  connect(pctOption_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            const int digit = PickerDigitAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
            run([this, button, digit] {
              // The picker acts on release: the left button over a digit picks it, while another
              // button, or a spot without a digit, only closes the picker.
              if (button == Qt::LeftButton && digit != 0) return game_.pick(digit);
              game_.hidePicker();
              // hidePicker returns nothing, and both paths of the lambda must return the same
              // type.
              return Effects{};
            });
          });
  buildMenu();
}

void frmSudoku::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); },
                QStringLiteral("newg"));
  menu.command(QStringLiteral("tas"), QStringLiteral("Retry the same Game"), {},
               [this] { run([this] { return game_.retry(); }); });
  menu.command(QStringLiteral("cdb"), QStringLiteral("Set up your own Game"), {},
               [this] { run([this] { return game_.setUpOwn(); }); });
  menu.separator();
  menu.command(QStringLiteral("mnuResolvePuzzle"), QStringLiteral("Solution"), {}, [this] { solve(); });
  menu.separator();
  QAction* undo =
      menu.standard(shell::GameMenu::Standard::Undo, [this] { run([this] { return game_.undo(); }); });
  // The game's undo does not look at solutionShown, and solve leaves the undo list filled, so this
  // condition is what keeps old moves from being taken back in a shown solution.
  menu.enableWhen(undo, [this] { return game_.canUndo() && !game_.solutionShown(); });
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* skill = menu.submenu(QStringLiteral("eded"), QStringLiteral("Skill"), options);
  std::vector<shell::GameMenu::ChoiceItem> levels;
  // The choice values are the levels setLevel takes, 0 to 4, while the labels count from 1: value
  // 2 reads "Level 3".
  for (int k = 0; k < kLevels; ++k)
    levels.push_back({k, QStringLiteral("Level %1").arg(k + 1), QStringLiteral("lev%1").arg(k)});
  menu.choice(skill, levels, [this](int level) { run([this, level] { return game_.setLevel(level); }); })
      .follow([this] { return game_.level(); });
  menu.separator(options);
  menu.command(QStringLiteral("sga"), QStringLiteral("Save Game"), {}, [this] { saveGame(); }, options);
  menu.command(QStringLiteral("lga"), QStringLiteral("Load Game"), {}, [this] { loadGame(); }, options);
  menu.enableWhen(options, [] { return true; });
}

void frmSudoku::formLoad() {
  // Without a load no game is started; the board then stays empty and inactive, and presses on it
  // do nothing.
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.setLevel(SudokuGame::kLoadLevel); });
}

// The solver yields to queued input now and then; meanwhile the board and the "Game" menu
// take nothing.
void frmSudoku::solve() {
  run(
      [this] {
        shell::EnableGameMenu(false);
        // This also disables the picker, its child. Both locks must be set before the solver
        // starts, since input let in by a yield could otherwise start a new game or change cells
        // in the middle of a solve.
        picBoard_->setEnabled(false);
        const Effects effects = game_.solve([] { shell::DoEventsIfInput(); });
        // Reached whether or not a solution was found, so the board and menu come back in both
        // cases.
        picBoard_->setEnabled(true);
        shell::EnableGameMenu(true);
        return effects;
      },
      {.waitPointer = true});
}

// A cancelled dialog fails like a failed write.
void frmSudoku::saveGame() {
  run(
      [this] {
        const QString path = shell::FileDialog(shell::kSaveFileDialog, QStringLiteral("Save Sudoku Game"));
        // The path is tested first, so an empty one never gets as far as opening a file.
        const bool saved = !path.isEmpty() && WriteWholeFile(path, game_.gameFileText());
        return Effects{shell::MessageEffect(saved ? "Game saved!" : "Save error!")};
      },
      {.disable = picBoard_});
  // Takes the keyboard focus back for the window after the dialog.
  setFocus();
}

void frmSudoku::loadGame() {
  run(
      [this] {
        const QString path = shell::FileDialog(shell::kOpenFileDialog, QStringLiteral("Load Sudoku Game"));
        // An empty path makes ReadGameFile return nothing, which the game answers with "Load
        // error!" while keeping the board in play.
        return game_.load(ReadGameFile(path));
      },
      {.disable = picBoard_});
  setFocus();
}

void frmSudoku::redraw() {
  const auto& cells = game_.cells();
  picBoard_->clear();
  picBoard_->paintWith([&](QPainter& p) {
    for (int i = 0; i < kCells; ++i) p.drawImage(CellOrigin(i), CellPicture(cells[i].digit, cells[i].frozen));
  });
  picBoard_->refresh();
  if (game_.pickerShown()) {
    // One pixel up and left of the cell's corner, so the picker's edge lies just outside the cell.
    pctOption_->move(CellOrigin(game_.selected()) - QPoint(1, 1));
    pctOption_->setPicture(PickerPicture(game_.pickerDigit()));
    pctOption_->clear();
    pctOption_->refresh();
    pctOption_->show();
    // Puts the picker above any other child of the board.
    pctOption_->raise();
  } else {
    pctOption_->hide();
  }
}

}  // namespace sudoku
