#pragma once
// For the line-up windows' tests: runs `work` once, as soon as the window is seen with its
// wait pointer (a move or the computer's turn under way), from a watch the window owns.
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace lineup_test {

inline void WhenWaitPointer(QWidget* window, std::function<void()> work) {
  auto* watch = new QTimer(window);
  QObject::connect(watch, &QTimer::timeout, watch, [window, watch, work = std::move(work)] {
    if (window->cursor().shape() != Qt::WaitCursor) return;
    watch->stop();
    work();
  });
  watch->start(5);
}

}  // namespace lineup_test
