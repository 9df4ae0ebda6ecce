#include "support/box_answerer.h"

#include "shell/media/xpbox_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace shell_test {
namespace {

// The parent of every answerer still waiting: ending it ends them all.
QPointer<QObject> gWaitingAnswerers;

QObject* WaitingAnswerers() {
  if (!gWaitingAnswerers) gWaitingAnswerers = new QObject(QCoreApplication::instance());
  return gWaitingAnswerers;
}

void Answer(shell::frmXPbox& box, int answer, const QString& typed) {
  if (QLineEdit* field = box.InputField(); field && !typed.isEmpty()) field->setText(typed);
  const auto& buttons = box.Buttons();
  // Cancel is the third button where the box shows one, the second where it does not.
  std::size_t index = 1;
  if (answer == shell::kBoxOk) {
    index = 0;
  } else if (answer != shell::kBoxNo && buttons[2] && buttons[2]->isVisible()) {
    index = 2;
  }
  if (answer == shell::kBoxNoAnswer || !buttons[index] || !buttons[index]->isVisible()) {
    box.done(shell::kBoxNoAnswer);
  } else {
    QTest::mouseClick(buttons[index], Qt::LeftButton, {}, QPoint(10, 8));
  }
}

}  // namespace

std::shared_ptr<const QString> AnswerNextBox(int answer, const QString& typed) {
  auto prompt = std::make_shared<QString>();
  auto* poll = new QTimer(WaitingAnswerers());
  QObject::connect(poll, &QTimer::timeout, poll, [poll, prompt, answer, typed] {
    auto* box = qobject_cast<shell::frmXPbox*>(QApplication::activeModalWidget());
    if (!box) return;
    // One box each: a box that the answer itself opens waits for an answerer of its own.
    poll->stop();
    *prompt = box->PromptLines().join(u' ').simplified();
    Answer(*box, answer, typed);
    poll->deleteLater();
  });
  poll->start(10);
  return prompt;
}

void BoxAnswererListener::OnTestEnd(const ::testing::TestInfo&) { delete gWaitingAnswerers; }

void InstallBoxAnswererListener() { ::testing::UnitTest::GetInstance()->listeners().Append(new BoxAnswererListener); }

}  // namespace shell_test
