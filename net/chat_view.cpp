/*
 * Builds the chat's widgets and lays them out in one of two shapes. Send and the Return key both
 * end in the sendClicked signal; the view neither reads nor clears the input then, so the receiver
 * has to use inputText and clearInput. Lines to show come in through appendLine or setLines. The
 * input box starts with the English placeholder, which setLanguage can exchange and the first
 * focus removes.
 */
#include "net/chat_view.h"

#include "net/chat_texts.h"
#include "shell/media/skinable_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace net {
namespace {

constexpr int kSendSkin = 3;
constexpr int kButtonHeight = 21;

}  // namespace

// The four widgets start without a parent; adding them to the layouts makes them children of this
// view, which then deletes them with itself.
ChatView::ChatView(Shape shape, QWidget* parent)
    : QWidget(parent),
      txtChat(new QPlainTextEdit),
      txtInput(new QLineEdit),
      cmdSend(new shell::ctrl_SkinableButton),
      lblStatus(new QLabel) {
  txtChat->setObjectName(QStringLiteral("txtChat"));
  txtInput->setObjectName(QStringLiteral("txtInput"));
  cmdSend->setObjectName(QStringLiteral("cmdSend"));
  lblStatus->setObjectName(QStringLiteral("lblStatus"));

  txtChat->setReadOnly(true);
  txtChat->setUndoRedoEnabled(false);
  // A line and the empty line after it are two blocks.
  txtChat->setMaximumBlockCount(2 * kChatLineCap);
  txtChat->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txtChat->setFocusPolicy(Qt::ClickFocus);
  QFont chatFont = txtChat->font();
  chatFont.setPointSizeF(8.5);
  txtChat->setFont(chatFont);
  txtInput->setText(ChatPlaceholder(false));
  txtInput->setMaxLength(400);
  txtInput->installEventFilter(this);
  // By default a label guesses whether its text is rich text; this way tags in a status show as
  // written.
  lblStatus->setTextFormat(Qt::PlainText);
  QFont statusFont = lblStatus->font();
  statusFont.setBold(true);
  statusFont.setPointSizeF(8);
  lblStatus->setFont(statusFont);
  cmdSend->SetIndb(kSendSkin);
  cmdSend->SetCaption(ChatSendCaption(false));
  cmdSend->setFixedHeight(kButtonHeight);
  cmdSend->Refresh();
  connect(cmdSend, &shell::ctrl_SkinableButton::Click, this, &ChatView::sendClicked);
  connect(txtInput, &QLineEdit::returnPressed, this, &ChatView::sendClicked);

  auto* send = new QHBoxLayout;
  send->setContentsMargins(0, 0, 0, 0);
  send->setSpacing(4);
  if (shape == Shape::Column) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(txtChat, 1);
    column->addWidget(lblStatus);
    inputColumn_ = column;
    column->addWidget(txtInput);
    // Stretches of 1, 2 and 1 give Send about half the column's width, in the middle.
    send->addStretch(1);
    send->addWidget(cmdSend, 2);
    send->addStretch(1);
    column->addLayout(send);
    return;
  }
  // The strip is low: the status beside Send, and the input box under them.
  txtChat->document()->setDocumentMargin(2);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);
  row->addWidget(txtChat, 5);
  auto* side = new QVBoxLayout;
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(3);
  send->addWidget(lblStatus, 1);
  cmdSend->setFixedWidth(56);
  send->addWidget(cmdSend);
  side->addLayout(send);
  side->addWidget(txtInput);
  side->addStretch(1);
  inputColumn_ = side;
  row->addLayout(side, 3);
}

void ChatView::appendLine(const QString& line) {
  txtChat->appendPlainText(line);
  txtChat->appendPlainText(QString());
  // Goes to the end even when the reader had scrolled up to older lines.
  txtChat->verticalScrollBar()->setValue(txtChat->verticalScrollBar()->maximum());
}

void ChatView::setLines(const QStringList& lines) {
  txtChat->clear();
  for (const QString& line : lines) appendLine(line);
}

QString ChatView::chatText() const { return txtChat->toPlainText(); }

void ChatView::setStatusText(const QString& text) { lblStatus->setText(text); }

QString ChatView::statusText() const { return lblStatus->text(); }

void ChatView::setLanguage(bool croatian) {
  cmdSend->SetCaption(ChatSendCaption(croatian));
  cmdSend->Refresh();
  // Text the player typed matches no placeholder and so survives a change of language; a box
  // already emptied stays empty.
  if (txtInput->text() == ChatPlaceholder(!croatian)) txtInput->setText(ChatPlaceholder(croatian));
}

QString ChatView::inputText() const { return txtInput->text(); }

void ChatView::setInputText(const QString& text) { txtInput->setText(text); }

void ChatView::clearInput() { txtInput->clear(); }

void ChatView::insertRow(QWidget* row) {
  const int at = inputColumn_->indexOf(txtInput);
  // The row takes the input box's place and pushes it down, so a second row lands below the first.
  // If the input box is not in the column, the row goes to the end.
  inputColumn_->insertWidget(at < 0 ? inputColumn_->count() : at, row);
}

bool ChatView::eventFilter(QObject* watched, QEvent* event) {
  // Later focus changes leave the text alone, even if it equals a placeholder again. The event is
  // still passed on, so the box takes the focus as usual.
  if (watched == txtInput && event->type() == QEvent::FocusIn && !placeholderCleared_ &&
      IsChatPlaceholder(txtInput->text())) {
    txtInput->clear();
    placeholderCleared_ = true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace net
