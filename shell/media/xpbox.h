#pragma once
// The pack's own message box and one-line input box: borderless, modal, with a drawn title
// bar, a grey body, rounded corners and drawn buttons.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class QLineEdit;

namespace shell {

class XPBoxButton;

// 1: the Yes/No box and the input box's Cancel speak Croatian. The networked games set it;
// it stays as set for every later box.
extern std::int16_t jeza;

inline constexpr int kBoxOk = 6;  // OK or Yes
inline constexpr int kBoxNo = 7;
inline constexpr int kBoxCancel = 2;
inline constexpr int kBoxNoAnswer = 0;
inline constexpr int kInputMaxLength = 12;

// ipType 0 OK, 1 Yes/No, 2 Yes/No/Cancel. Returns 6 for OK or Yes, 7 for No, 2 for
// Cancel, 0 when the box closed without an answer. Beeps when shown if sound is on.
std::int32_t XPBox(const QString& strMessage, const QString& strTitle, int ipType, std::int32_t textColor = 0);
// x, y: the box's top-left corner in screen twips. Returns the typed text after OK or
// Enter, empty text after Cancel or Esc.
QString InputBoxXP(const QString& strMessage, const QString& strTitle, int x, int y, std::int32_t textColor = 0);
// An OK box titled with the open game's title.
void ShowGameMsg(const QString& text);

class frmXPbox : public QDialog {
  Q_OBJECT

 public:
  explicit frmXPbox(QWidget* parent = nullptr);
  ~frmXPbox() override;

  // Lay the box out for XPBox or InputBoxXP; exec() then shows it modally.
  void ShowMsg(const QString& message, const QString& title, int buttonSet);
  void ShowInput(const QString& message, const QString& title, int xTw, int yTw);

  std::int32_t AnswerCode() const;
  QString TypedText() const { return typed_; }

  // What tests and callers may look at.
  QStringList PromptLines() const { return promptLines_; }
  const std::array<XPBoxButton*, 3>& Buttons() const { return buttons_; }
  QLineEdit* InputField() const { return field_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Answer { None, Ok, Yes, No, Cancel };

  void Prepare(const QString& title);
  void ApplyGeometry(int widthTw, int heightTw);
  void PlaceButton(int index, const QRect& twips, const QString& caption);
  void OkClicked();
  void NoClicked();
  void CancelClicked();

  bool inputMode_ = false;
  int buttonSet_ = 0;
  Answer answer_ = Answer::None;
  QString typed_;
  QString title_;
  QStringList promptLines_;
  QRect promptPx_;
  bool promptCentred_ = true;
  QRect inputFramePx_;
  QImage frame_;
  std::array<XPBoxButton*, 3> buttons_{};
  QLineEdit* field_ = nullptr;
};

// The prompt's lines: its own line breaks kept, then wrapped at spaces within widthPx
// (a word wider than the line is broken where it must).
QStringList WrapPromptText(const QString& text, int widthPx);

}  // namespace shell
