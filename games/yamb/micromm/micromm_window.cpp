/*
 * Builds the guess boxes, the solution box and the OK button over a painted background, and keeps
 * them in step with game_. OK and New Game pass their game calls to run; redraw copies the game's
 * state into the widgets, repaints the frames and pegs, and moves the focus to the open row. Input
 * is checked twice: eventFilter stops unwanted keys, and GuessValidator cuts what reaches a box in
 * other ways.
 */
#include "games/yamb/micromm/micromm_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPainter>
#include <QRadialGradient>
#include <QValidator>

#include "shell/art/gradients.h"
#include "shell/art/picture_surface.h"
#include "shell/core/twips.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace micromm {
namespace {

constexpr const char* kHelpText =
    "Reveal, by clues, the 4 digit number, from 1 to 6 values each. Digits can be repeated. The count of black and "
    "white circles is the count of revealed digits. The count of black circles is the count of digits with exact "
    "positions. The goal is 4 black circles.";

constexpr int kPegSide = 12;
constexpr QRect kGuessFrame{4, 10, 50, 164};  // Shape1, around the guess boxes
constexpr QRect kPegFrame{55, 10, 68, 164};   // Shape2, around the pegs
constexpr QRect kSolutionPlace{8, 184, 54, 22};
constexpr QRect kOkPlace{70, 184, 52, 22};

QRect GuessPlace(int row) { return {8, 14 + 20 * row, 42, 18}; }

// Whatever reaches a guess box, typed, pasted, dropped or composed, is cut to the start that
// a guess may hold: at most four digits 1 to 6.
class GuessValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    const QString kept = QString::fromStdString(GuessPrefix(input.toStdString()));
    // kept is a prefix of the input, so equal lengths mean that nothing was cut.
    if (kept.size() == input.size()) return Acceptable;
    input = kept;
    pos = std::min(pos, int(kept.size()));
    // Intermediate lets the line edit take the shortened text and cursor, where Invalid would make
    // it refuse the whole edit. For 12a4 with the cursor at 4, the box gets 12 and the cursor 2.
    return Intermediate;
  }
};

QColor PegColour(Peg peg) {
  switch (peg) {
    case Peg::Black: return Qt::black;
    case Peg::White: return Qt::white;
    case Peg::Unscored: break;
  }
  // Unscored ends up here, which covers both rows not yet played and the places of a scored row
  // left without a match.
  return {0, 128, 128};
}

// A round peg lit from the upper left, with a soft rim.
void PaintPeg(QPainter& p, const QRect& place, QColor colour) {
  QRadialGradient light(place.left() + place.width() * 0.35, place.top() + place.height() * 0.3, place.width() * 0.8);
  light.setColorAt(0, colour.lighter(colour == Qt::black ? 400 : 160));
  light.setColorAt(0.45, colour);
  // White is divided by 1.3 instead of 1.6, so its rim falls to about 196 of 255, not 159, and
  // still reads as white.
  light.setColorAt(1, colour.darker(colour == Qt::white ? 130 : 160));
  p.setPen(QPen(QColor(0, 0, 0, 150), 1));
  p.setBrush(light);
  p.drawEllipse(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintFrame(QPainter& p, const QRect& frame) {
  p.setPen(QPen(QColor(255, 255, 255, 170), 1));
  p.setBrush(QColor(0, 40, 60, 40));
  p.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

}  // namespace

QRect frmMicroMM::PegPlace(int row, int j) {
  // At 15 twips to a pixel the pegs stand 16 pixels apart and the rows 20. That is GuessPlace's
  // row step too, so change both together or the pegs drift away from their guesses.
  return {shell::TwipsToPx(870 + 240 * j), shell::TwipsToPx(265 + 300 * row), kPegSide, kPegSide};
}

frmMicroMM::frmMicroMM(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  // Created before the boxes, so that they lie on top of it.
  picBack_ = shell::PictureBox(this, QStringLiteral("picBack"), QRect(QPoint(0, 0), kSize));
  picBack_->setPicture(shell::Gradient4SidesPicture(kSize, {40, 110, 130}, {150, 200, 210}, {20, 70, 90}, {90, 150, 170}));
  auto* validator = new GuessValidator(this);
  // A scored guess stays readable beside its pegs.
  QPalette scored = palette();
  scored.setColor(QPalette::Disabled, QPalette::Text, QColor(30, 50, 60));
  scored.setColor(QPalette::Disabled, QPalette::Base, QColor(214, 230, 234));
  for (int row = 0; row < kRowCount; ++row) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtNumber%1").arg(row));
    box->setGeometry(GuessPlace(row));
    box->setAlignment(Qt::AlignCenter);
    box->setValidator(validator);
    box->setPalette(scored);
    box->installEventFilter(this);
    txtNumber_[std::size_t(row)] = box;
  }
  txtSolution_ = new QLineEdit(this);
  txtSolution_->setObjectName(QStringLiteral("txtSolution"));
  txtSolution_->setGeometry(kSolutionPlace);
  txtSolution_->setAlignment(Qt::AlignCenter);
  txtSolution_->setReadOnly(true);
  // Without focus the solution box can't take the keyboard away from the open guess box.
  txtSolution_->setFocusPolicy(Qt::NoFocus);
  cmdOK_ = shell::SkinButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), kOkPlace);
  connect(cmdOK_, &shell::ctrl_SkinableButton::Click, this, [this] { cmdOK(); });
  gameMenu().standard(shell::GameMenu::Standard::NewGame, [this] { formLoad(); }, QStringLiteral("newg"));
}

void frmMicroMM::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelpText);
  // New Game is taken at once, even while a scored guess's sounds play.
  run([this] { return game_.load(random()); }, {.insideAnother = true});
}

void frmMicroMM::cmdOK() {
  run([this] {
    const int row = game_.row();
    // After a game has ended the row's box still holds its last guess, so an empty string is
    // passed instead; ok doesn't read it when it starts a game.
    const std::string guess = game_.running() ? txtNumber_[std::size_t(row)]->text().toStdString() : std::string();
    return game_.ok(guess, random());
  });
}

// Only the digits 1 to 6 and Backspace are typed; keys that type nothing else (arrows,
// Delete, the paste shortcut) go on to the box, whose validator checks what they bring.
bool frmMicroMM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool typesCharacter = text.size() == 1 && text[0].isPrint();
    const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // toLatin1 gives 0 for a character outside Latin-1, so that is dropped as well, while
    // Backspace passes because its text isn't printable. Returning true keeps the key from the
    // box.
    if ((typesCharacter && !IsGuessDigit(text[0].toLatin1())) || returnKey) return true;
  }
  return GameWindow::eventFilter(watched, event);
}

void frmMicroMM::redraw() {
  // The count changes with each new secret, so the boxes are emptied once a game and earlier
  // guesses stay while later rows are played.
  if (gamesShown_ != game_.gamesStarted()) {
    gamesShown_ = game_.gamesStarted();
    for (QLineEdit* box : txtNumber_) box->clear();
  }
  for (int row = 0; row < kRowCount; ++row) {
    QLineEdit* box = txtNumber_[std::size_t(row)];
    box->setVisible(game_.gamesStarted() > 0 && game_.rowShown(row));
    box->setEnabled(game_.rowEnabled(row));
  }
  txtSolution_->setVisible(game_.gamesStarted() > 0);
  txtSolution_->setText(QString::fromStdString(game_.solutionText()));
  picBack_->clear();
  picBack_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    if (game_.gamesStarted() > 0) {
      PaintFrame(p, kGuessFrame);
      PaintFrame(p, kPegFrame);
    }
    // This leaves only the painting function; the refresh below still runs.
    if (!game_.pegsShown()) return;
    for (int i = 0; i < kPegCount; ++i) PaintPeg(p, PegPlace(i / kCodeLength, i % kCodeLength), PegColour(game_.peg(i)));
  });
  picBack_->refresh();
  if (game_.running()) {
    QLineEdit* box = txtNumber_[std::size_t(game_.row())];
    // The shell gives the window the focus once it shows it: the guess box takes it on.
    setFocusProxy(box);
    // isHidden tells whether the box itself was hidden; isVisible would also be false while the
    // window is not yet shown.
    if (!box->isHidden()) box->setFocus();
  } else {
    // Once a game ends its last row is disabled, so that box can no longer take the focus for the
    // window.
    setFocusProxy(nullptr);
  }
}

}  // namespace micromm
