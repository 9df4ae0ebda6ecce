#pragma once
// The chat of a networked window: the chat box (txtChat, plain text only, its last lines
// kept), the input box (txtInput) with its placeholder, Send (cmdSend, the pack's skinnable
// button) and the status label (lblStatus). The card game's chat window holds one in a tall
// column; the Yamb window puts one in a wide strip below its table. What Send does is the
// window's port's; the view only says it was clicked.
#include <QString>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace shell {
class ctrl_SkinableButton;
}

namespace net {

class ChatView : public QWidget {
  Q_OBJECT

 public:
  enum class Shape {
    Column,  // the box above, then the status, an optional row, the input box and Send
    Wide,    // the box on the left; the status, the input box and Send in a column beside it
  };
  explicit ChatView(Shape shape, QWidget* parent = nullptr);

  // Each line shows with an empty line after it, the newest in view.
  void appendLine(const QString& line);
  void setLines(const QStringList& lines);
  QString chatText() const;

  void setStatusText(const QString& text);
  QString statusText() const;
  // The Send caption, and the placeholder exchanged when the box holds the other one.
  void setLanguage(bool croatian);
  QString inputText() const;
  void setInputText(const QString& text);
  void clearInput();
  // A row of the window's own (the card game's signal pictures) above the input box.
  void insertRow(QWidget* row);

  QPlainTextEdit* txtChat;
  QLineEdit* txtInput;
  shell::ctrl_SkinableButton* cmdSend;
  QLabel* lblStatus;

 signals:
  void sendClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QBoxLayout* inputColumn_ = nullptr;
  bool placeholderCleared_ = false;  // the placeholder is cleared on focus only once
};

}  // namespace net
