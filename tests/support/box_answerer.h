#pragma once
// Answering a message box a test makes the program show. An answerer waits for its box until
// its test ends, and no longer: a box that a later test shows is that test's to answer.
#include "shell/media/xpbox.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>

namespace shell_test {

// Answers the next message or input box once it is shown (a simulated click may let the event
// loop run before the box opens, so it looks again every few milliseconds): types `typed`
// into an input box and closes it with `answer` (kBoxOk for OK or Yes, kBoxNo, kBoxCancel).
// What it hands back is the box's prompt, empty until it has answered one; the answerer keeps
// its own share, so the prompt stays readable however long the box takes.
std::shared_ptr<const QString> AnswerNextBox(int answer = shell::kBoxOk, const QString& typed = {});

// Ends every answerer still waiting as each test ends, whatever its fixture.
class BoxAnswererListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo& test) override;
};

// Appends the listener to GoogleTest's listeners (before RUN_ALL_TESTS).
void InstallBoxAnswererListener();

}  // namespace shell_test
