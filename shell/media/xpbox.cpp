/*
 * Runs the modal message and input boxes, from wrapping the prompt to reporting the answer. XPBox
 * and InputBoxXP each build a frmXPbox, call ShowMsg or ShowInput, block in exec() and then read
 * the result. The Show call has to come first, since it sets the size, mask, frame picture and
 * buttons. Layout is computed in twips and converted to pixels for widgets and painting. Clicks
 * and keys meet in the same three handlers, where inputMode_ and buttonSet_ decide what a button
 * means.
 */
#include "shell/media/xpbox.h"

#include "shell/window/globals.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/media/xpbox_art.h"
#include "shell/media/xpbox_button.h"
#include "shell/media/xpbox_layout.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace shell {

std::int16_t jeza = 0;

namespace {

const QColor kPromptColour(0, 0, 0);
const QColor kFieldFrame(176, 208, 240);
const QColor kFieldBody(206, 206, 206);

// Fills lines greedily: a word joins current while the result fits, otherwise current is finished
// and the word begins the next line. An empty line still gives one empty entry, so blank lines
// inside a prompt survive.
QStringList WrapOneLine(const QString& line, const QFontMetrics& fm, int widthPx) {
  QStringList out;
  QString current;
  const QStringList words = line.split(QLatin1Char(' '));
  for (int i = 0; i < words.size(); ++i) {
    QString word = words[i];
    const QString candidate = i == 0 ? word : current + QLatin1Char(' ') + word;
    // The first word is taken at any width; the loop below breaks it if it is too long.
    if (i == 0 || fm.horizontalAdvance(candidate.trimmed()) <= widthPx) {
      current = candidate;
    } else {
      out << current;
      current = word;
    }
    // A word longer than the whole line is broken where it must.
    while (fm.horizontalAdvance(current) > widthPx && current.size() > 1) {
      // The search starts one character short of the whole and stops at one, so each pass shortens
      // current and the loop ends even when a single character is wider than widthPx.
      int fit = current.size() - 1;
      while (fit > 1 && fm.horizontalAdvance(current.left(fit)) > widthPx) --fit;
      out << current.left(fit);
      current = current.mid(fit);
    }
  }
  out << current;
  return out;
}

}  // namespace

QStringList WrapPromptText(const QString& text, int widthPx) {
  const QFontMetrics fm(PackButtonFont());
  QStringList lines;
  QString plain = text;
  // The pair has to be replaced first; otherwise each \r\n would turn into two line breaks.
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString& line : plain.split(QLatin1Char('\n'))) lines << WrapOneLine(line, fm, widthPx);
  // Trailing blanks never make a line of their own.
  while (lines.size() > 1 && lines.last().trimmed().isEmpty()) lines.removeLast();
  return lines;
}

frmXPbox::frmXPbox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  setWindowModality(Qt::ApplicationModal);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  for (auto& button : buttons_) {
    // The dialog owns the buttons as their parent. All three exist from the start, and the Show
    // calls reveal those they need.
    button = new XPBoxButton(this);
    button->hide();
  }
  connect(buttons_[0], &XPBoxButton::Click, this, &frmXPbox::OkClicked);
  connect(buttons_[1], &XPBoxButton::Click, this, &frmXPbox::NoClicked);
  connect(buttons_[2], &XPBoxButton::Click, this, &frmXPbox::CancelClicked);
}

frmXPbox::~frmXPbox() = default;

// Clears what an earlier use left behind, so a box closed without a choice reports kBoxNoAnswer.
// The title must be stored before ApplyGeometry, which draws it into the frame.
void frmXPbox::Prepare(const QString& title) {
  answer_ = Answer::None;
  typed_.clear();
  title_ = title;
  setWindowTitle(title);
}

void frmXPbox::ApplyGeometry(int widthTw, int heightTw) {
  const int w = TwipsToPx(widthTw), h = TwipsToPx(heightTw);
  setFixedSize(w, h);
  // One region both masks the window and guides the frame's outline, so the dark edge follows the
  // cut corners.
  const QRegion shape = BoxShapeRegion(w, h);
  setMask(shape);
  frame_ = DrawXPBoxFrame(w, h, shape, title_);
  update();
}

void frmXPbox::PlaceButton(int index, const QRect& twips, const QString& caption) {
  XPBoxButton* button = buttons_[index];
  button->setGeometry(TwipsToPx(twips));
  button->SetCaption(caption);
  button->Refresh();
  button->show();
}

void frmXPbox::ShowMsg(const QString& message, const QString& title, int buttonSet) {
  Prepare(title);
  inputMode_ = false;
  // A set outside 0 to 2, such as 5, becomes a plain OK box.
  buttonSet_ = buttonSet >= 0 && buttonSet <= 2 ? buttonSet : 0;
  const QString prompt = message + QStringLiteral("  ");
  promptLines_ = WrapPromptText(prompt, TwipsToPx(kMessagePromptWidthTw));
  promptCentred_ = true;
  // The box grows with the number of wrapped lines, so wrapping has to be done before the layout.
  const XPBoxLayout box = LayOutMessageBox(static_cast<int>(promptLines_.size()) * kBoxLineHeightTw, buttonSet_);
  promptPx_ = TwipsToPx(box.prompt);
  ApplyGeometry(box.widthTw, box.heightTw);

  const bool croatian = jeza == 1 && buttonSet_ == 1;
  const QStringList captions = buttonSet_ == 0   ? QStringList{QStringLiteral("OK")}
                               : croatian        ? QStringList{QStringLiteral("Da"), QStringLiteral("Ne")}
                               : buttonSet_ == 1 ? QStringList{QStringLiteral("Yes"), QStringLiteral("No")}
                                                 : QStringList{QStringLiteral("Yes"), QStringLiteral("No"),
                                                               QStringLiteral("Cancel")};
  for (int i = 0; i < 3; ++i) {
    // The layout returns one, two or three buttons for sets 0, 1 and 2, in step with the captions;
    // the others are hidden in case an earlier call showed them.
    if (i < static_cast<int>(box.buttons.size())) PlaceButton(i, box.buttons[i], captions[i]);
    else buttons_[i]->hide();
  }
  // An empty rectangle tells paintEvent to draw no surround for an input field.
  inputFramePx_ = QRect();

  // Centred over the program's active window, else over the screen.
  QWidget* over = QApplication::activeWindow();
  const QRect area = over && over != this ? over->frameGeometry()
                     : QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                        : QRect(0, 0, 800, 600);
  // Uses the size that ApplyGeometry fixed above, so the move has to follow it.
  move(area.center() - QPoint(width() / 2, height() / 2));
  setFocus();
}

void frmXPbox::ShowInput(const QString& message, const QString& title, int xTw, int yTw) {
  Prepare(title);
  inputMode_ = true;
  buttonSet_ = 1;
  move(xTw / kTwipsPerPixel, yTw / kTwipsPerPixel);
  promptLines_ = WrapPromptText(message + QStringLiteral("  "), TwipsToPx(kInputPromptWidthTw));
  promptCentred_ = false;
  const XPBoxLayout box = LayOutInputBox(static_cast<int>(promptLines_.size()) * kBoxLineHeightTw);
  promptPx_ = TwipsToPx(box.prompt);
  ApplyGeometry(box.widthTw, box.heightTw);
  PlaceButton(0, box.buttons[0], QStringLiteral("OK"));
  PlaceButton(1, box.buttons[1], jeza == 1 ? QStringLiteral("Odustani") : QStringLiteral("Cancel"));
  buttons_[2]->hide();

  inputFramePx_ = TwipsToPx(box.inputFrame);
  // The field is created at the first input prompt and kept for later ones, which is why its text
  // is cleared on each call.
  if (!field_) {
    field_ = new QLineEdit(this);
    field_->setFrame(false);
    field_->setFont(PackButtonFont());
    field_->setMaxLength(kInputMaxLength);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; padding-left: 2px; }"));
  }
  field_->clear();
  // The layout gives the field relative to its frame: with both at x = 70 the field lands at 140
  // twips, and only then is it converted to pixels.
  const QRect f = TwipsToPx(box.field.translated(box.inputFrame.topLeft()));
  field_->setGeometry(f);
  field_->show();
  setFocusProxy(field_);  // keys go to the field from the moment the box shows
  field_->setFocus();
}

// Ok and Yes share one code, so a caller can test for kBoxOk whichever buttons were offered.
std::int32_t frmXPbox::AnswerCode() const {
  switch (answer_) {
    case Answer::Ok:
    case Answer::Yes: return kBoxOk;
    case Answer::No: return kBoxNo;
    case Answer::Cancel: return kBoxCancel;
    case Answer::None: break;
  }
  return kBoxNoAnswer;
}

void frmXPbox::OkClicked() {
  if (inputMode_) {
    typed_ = field_ ? field_->text().left(kInputMaxLength) : QString();
    answer_ = Answer::Ok;
  } else {
    answer_ = buttonSet_ == 0 ? Answer::Ok : Answer::Yes;
  }
  // Each of the three handlers closes through accept(), so the result of exec() does not tell the
  // choices apart; AnswerCode does.
  accept();
}

// The second button is Cancel in an input box and No in a question, and inputMode_ alone tells
// which.
void frmXPbox::NoClicked() {
  if (inputMode_) {
    typed_.clear();
    answer_ = Answer::Cancel;
  } else {
    answer_ = Answer::No;
  }
  accept();
}

void frmXPbox::CancelClicked() {
  answer_ = Answer::Cancel;
  accept();
}

void frmXPbox::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool esc = key == Qt::Key_Escape;
  if (!enter && !esc) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Accepted before the Yes/No check, so that an ignored Enter or Esc goes no further and
  // QDialog's own Esc handling cannot close the box.
  event->accept();
  if (!inputMode_ && buttonSet_ == 1) return;  // a Yes/No question needs a click
  if (enter) OkClicked();
  // Esc never answers No to a question that offers Cancel: No may discard what the
  // player meant to keep.
  else if (!inputMode_ && buttonSet_ == 2) CancelClicked();
  else NoClicked();
}

void frmXPbox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, frame_);
  if (!inputFramePx_.isEmpty()) {
    p.fillRect(inputFramePx_, kFieldBody);
    const QRect fr = inputFramePx_;
    const int fieldH = TwipsToPx(kInputFieldHeightTw);
    // The light blue frame around the field, as the container's lines place it.
    const QRect lines(fr.x() + 4, fr.y(), fr.width() - 4 - 5, fieldH + 1);
    // A one-pixel pen makes drawRect cover one column more than the rectangle's width, hence the
    // -1 below.
    p.setPen(kFieldFrame);
    p.drawRect(lines.adjusted(0, 0, -1, 0));
  }
  p.setFont(PackButtonFont());
  p.setPen(kPromptColour);
  const int lineH = TwipsToPx(kBoxLineHeightTw);
  for (int i = 0; i < promptLines_.size(); ++i) {
    const QRect line(promptPx_.x(), promptPx_.y() + i * lineH, promptPx_.width(), lineH);
    p.drawText(line, (promptCentred_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, promptLines_[i]);
  }
}

void frmXPbox::mousePressEvent(QMouseEvent* event) {
  // Only arms the drag, which begins with the first move. With a title bar of 30 pixels, a press
  // at y = 29 counts and one at y = 30 does not.
  if (event->button() == Qt::LeftButton && event->position().y() < kBoxTitleHeightPx) gTitleDragging = true;
  QDialog::mousePressEvent(event);
}

void frmXPbox::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) && gTitleDragging) {
    // Cleared before the window system takes over the move, so one press starts at most one move
    // even if its release is not delivered here.
    gTitleDragging = false;
    if (QWindow* window = windowHandle()) window->startSystemMove();
  }
  QDialog::mouseMoveEvent(event);
}

void frmXPbox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) gTitleDragging = false;
  QDialog::mouseReleaseEvent(event);
}

std::int32_t XPBox(const QString& strMessage, const QString& strTitle, int ipType, std::int32_t) {
  frmXPbox box;
  box.ShowMsg(strMessage, strTitle, ipType);
  // Must come before exec(), which blocks until the box is closed.
  BeepIfSound();
  box.exec();
  return box.AnswerCode();
}

QString InputBoxXP(const QString& strMessage, const QString& strTitle, int x, int y, std::int32_t) {
  frmXPbox box;
  box.ShowInput(strMessage, strTitle, x, y);
  box.exec();
  // Pressing OK on an empty field also gives empty text, so a caller cannot tell that from Cancel.
  return box.AnswerCode() == kBoxOk ? box.TypedText() : QString();
}

void ShowGameMsg(const QString& text) { XPBox(text, CurrentGameTitle(), 0, 0); }

}  // namespace shell
