/*
 * An application-wide event filter catches the Show event of each modal dialog and starts a
 * one-shot timer for it. If that same showing is still up when the timer fires, the running test
 * gets a failure and the dialog is ended. The limit is read at the moment of showing, so a later
 * change leaves running timers as they are.
 */
#include "support/unanswered_box_guard.h"

#include "shell/media/xpbox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace shell_test {
namespace {

int gLimitMs = kUnansweredBoxMs;

QString PromptOf(QDialog* dialog) {
  if (auto* box = qobject_cast<shell::frmXPbox*>(dialog)) return box->PromptLines().join(u' ').simplified();
  return dialog->windowTitle();
}

class UnansweredBoxGuard : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isModal()) return false;
    // A box shown again is timed afresh: the count tells this showing from an earlier one.
    const int showing = dialog->property("unansweredShowing").toInt() + 1;
    dialog->setProperty("unansweredShowing", showing);
    // With the dialog as context, the timer is dropped if the box is deleted first. A timer from
    // showing 1 that finds the count at 2 returns.
    QTimer::singleShot(gLimitMs, dialog, [dialog = QPointer<QDialog>(dialog), showing] {
      if (!dialog || !dialog->isVisible() || dialog->property("unansweredShowing").toInt() != showing) return;
      ADD_FAILURE() << "a message box that nobody answered: \"" << PromptOf(dialog).toStdString() << "\"";
      dialog->done(shell::kBoxNoAnswer);
    });
    return false;
  }
};

}  // namespace

void SetUnansweredBoxLimit(int ms) { gLimitMs = ms; }
int UnansweredBoxLimit() { return gLimitMs; }

void InstallUnansweredBoxGuard() {
  QCoreApplication* app = QApplication::instance();
  app->installEventFilter(new UnansweredBoxGuard(app));
}

}  // namespace shell_test
