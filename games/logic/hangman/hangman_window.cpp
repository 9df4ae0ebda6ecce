/*
 * Lays out the Hangman window and connects its keys and menu to the game. The constructor builds
 * the widgets, formLoad() paints the pictures that stay the same and starts the first game, and
 * redraw() brings gallows, labels and keys in line with the game's state. The surfaces are nested:
 * the panel lies on the background and the keys lie in a frame on the panel. Each copies its
 * backdrop from the one below, so they must be painted from the bottom up.
 */
#include "games/logic/hangman/hangman_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

#include <string_view>

#include "games/logic/hangman/hangman_art.h"
#include "shell/art/art.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace hangman {
namespace {

constexpr const char* kHelpText =
    "Guess the word by helping clues, by clicking. You can have 12 wrong moves maximum.";

// The background reaches past the window's edges; the panel lies on it, in its pixels.
const QRect kPlayPlace(-24, -6, 450, 345);
// In window coordinates the panel starts at (153 - 24, 14 - 6) = (129, 8) and ends at (405, 320),
// inside the 419 x 332 window.
const QRect kPanelPlace(153, 14, 276, 312);

// The keyboard's rows, typewriter fashion: the letters and where the first one stands.
struct KeyRow {
  std::string_view letters;
  QPoint first;
};
// The rows must name each letter from A to Z exactly once: formLoad() and redraw() use the key of
// every letter without a null check.
constexpr std::array<KeyRow, 3> kKeyRows{{{"QWERTYUIOP", {56, 16}}, {"ASDFGHJKL", {64, 32}}, {"ZXCVBNM", {72, 48}}}};
constexpr int kKeyPitch = 16;
// One pixel less than the pitch, which leaves a one-pixel gap between neighbouring keys.
constexpr int kKeySide = 15;

const QColor kInk(24, 36, 84);
const QColor kWonInk(20, 110, 40);
const QColor kLostInk(150, 24, 24);

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& title, QRect place) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  frame->setGeometry(place);
  frame->setFont(shell::PackFont(8, true));
  frame->setStyleSheet(QStringLiteral(
      "QGroupBox { color: rgb(24, 36, 84); border: 1px solid rgb(110, 130, 175); border-radius: 5px;"
      " margin-top: 7px; background: rgba(255, 255, 255, 90); }"
      "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));
  return frame;
}

QLabel* Text(QWidget* parent, const QString& name, const QString& text, QRect place, double points, bool bold) {
  QLabel* label = shell::TextLabel(parent, name, text, place, points, bold);
  label->setStyleSheet(QStringLiteral("color: rgb(24, 36, 84); background: transparent;"));
  return label;
}

// Setting a style sheet replaces the label's former one, so the transparent background has to be
// given again with the colour.
void SetInk(QLabel* label, QColor ink) {
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ink.name()));
}

}  // namespace

frmHangman::frmHangman(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // Must come before buildPanel(), which makes the panel a child of this surface.
  picPlay_ = shell::PictureBox(this, QStringLiteral("picPlay"), kPlayPlace);
  buildPanel();
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { run([this] { return game_.newGame(); }); });
  menu.command(QStringLiteral("mnuRetry"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { run([this] { return game_.retry(); }); });
}

void frmHangman::buildPanel() {
  picZero_ = shell::PictureBox(picPlay_, QStringLiteral("picZero"), kPanelPlace);
  // Leaves 8 pixels free on either side of the frames: 276 - 16 = 260.
  const int width = kPanelPlace.width() - 16;
  QGroupBox* word = Frame(picZero_, QStringLiteral("fraword"), QStringLiteral("Hidden word:"), {8, 6, width, 66});
  labWord_ = Text(word, QStringLiteral("labWord"), {}, {6, 18, width - 12, 42}, 18, true);
  labWord_->setAlignment(Qt::AlignCenter);
  QFont spaced = labWord_->font();
  // The extra spacing keeps neighbouring question marks apart, so that the length of the word can
  // be counted.
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  labWord_->setFont(spaced);

  QGroupBox* info = Frame(picZero_, QStringLiteral("fraInfo"), QStringLiteral("Game information:"), {8, 78, width, 50});
  Text(info, QStringLiteral("lblTotal"), QStringLiteral("Total clicks"), {12, 22, 80, 18}, 8, false);
  labTotal_ = Text(info, QStringLiteral("labTotal"), QStringLiteral("0"), {92, 20, 30, 20}, 10, true);
  Text(info, QStringLiteral("lblWrong"), QStringLiteral("Wrong clicks"), {138, 22, 82, 18}, 8, false);
  labWrong_ = Text(info, QStringLiteral("labWrong"), QStringLiteral("0"), {222, 20, 30, 20}, 10, true);

  QGroupBox* keyboard = Frame(picZero_, QStringLiteral("Frame2"),
                              QStringLiteral("Click a letter in this box to guess a letter:"), {8, 134, width, 72});
  buildKeyboard(keyboard);

  QGroupBox* clicked = Frame(picZero_, QStringLiteral("frame"), QStringLiteral("Letters clicked:"), {8, 212, width, 92});
  labOutput_ = Text(clicked, QStringLiteral("labOutput"), {}, {8, 18, width - 16, 68}, 10, true);
  labOutput_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labOutput_->setWordWrap(true);
}

void frmHangman::buildKeyboard(QWidget* frame) {
  for (const KeyRow& row : kKeyRows)
    for (std::size_t i = 0; i < row.letters.size(); ++i) {
      const char letter = row.letters[i];
      // Positions are relative to the keyboard's frame: E, at index 2 of the first row, stands at
      // (56 + 32, 16) = (88, 16).
      const QPoint at = row.first + QPoint(kKeyPitch * static_cast<int>(i), 0);
      shell::PictureSurface* key =
          shell::PictureBox(frame, QString(QChar::fromLatin1(letter)), QRect(at, QSize(kKeySide, kKeySide)));
      key->setCursor(Qt::PointingHandCursor);
      // The letter is captured by value because the loop variable is gone by the time a key is
      // clicked.
      connect(key, &shell::PictureSurface::clicked, this, [this, letter] { run([this, letter] { return game_.guess(letter); }); });
      keys_[static_cast<std::size_t>(letter - 'A')] = key;
    }
}

// Gives null for anything but a capital letter, which also keeps the index within the array.
shell::PictureSurface* frmHangman::key(char letter) const {
  return letter >= 'A' && letter <= 'Z' ? keys_[static_cast<std::size_t>(letter - 'A')] : nullptr;
}

void frmHangman::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  picPlay_->stretch(picPlay_->rect(), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  // redraw() clears this surface before drawing the gallows, so the gradient has to be its kept
  // picture by then and not just something painted on it.
  picPlay_->keepAsPicture();
  // The panel: the background under it, lightened inside a rounded edge.
  picZero_->blit(QPoint(0, 0), picPlay_->image(), kPanelPlace);
  picZero_->paintWith([](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 80, 130), 1));
    p.setBrush(QColor(245, 248, 255, 200));
    p.drawRoundedRect(QRectF(0.5, 0.5, kPanelPlace.width() - 1, kPanelPlace.height() - 1), 8, 8);
  });
  picZero_->refresh();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    shell::PictureSurface* k = key(letter);
    // A key's geometry is relative to its frame, so the frame's position is added to find the
    // piece of the panel beneath it. Q at (56, 16) in the frame at (8, 134) copies from (64, 150).
    // The panel must be finished before this loop.
    k->blit(QPoint(0, 0), picZero_->image(), k->geometry().translated(k->parentWidget()->pos()));
    k->paintWith([&](QPainter& p) { DrawKey(p, QRectF(0, 0, kKeySide, kKeySide), letter); });
    k->refresh();
  }
  // Comes last, when the background, panel and keys are all painted.
  run([this] { return game_.newGame(); });
}

void frmHangman::redraw() {
  // The game also counts as over when there is no word to guess, and that must not show as a loss.
  const bool lost = game_.gameOver() && !game_.won() && !game_.hiddenWord().empty();
  picPlay_->clear();
  // The count of parts stops at eleven, so the twelfth miss adds no line; it changes the eyes and
  // mouth instead.
  picPlay_->paintWith([&](QPainter& p) { DrawGallows(p, game_.gallowsPartsShown(), lost); });
  picPlay_->refresh();
  labWord_->setText(QString::fromLatin1(game_.shownWord()));
  SetInk(labWord_, game_.won() ? kWonInk : lost ? kLostInk : kInk);
  labTotal_->setText(QString::number(game_.totalClicks()));
  labWrong_->setText(QString::number(game_.misses()));
  labOutput_->setText(QString::fromLatin1(game_.lettersClicked()));
  // A taken letter disappears from the keyboard and comes back when a new game or a retry frees
  // it. Letters not taken stay visible after the game ends, but guess() ignores them then.
  for (char letter = 'A'; letter <= 'Z'; ++letter) key(letter)->setVisible(game_.letterOnKeyboard(letter));
}

}  // namespace hangman
