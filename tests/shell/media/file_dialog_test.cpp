/*
 * Runs FileDialog without a person at the screen. The fixture installs a runner through
 * SetFileDialogRunner. FileDialog hands its QFileDialog to that runner, which picks a name,
 * accepts, and returns the dialog's result. What the runner saw is kept in the fixture's members
 * and checked after the call, so the runner has to be installed before FileDialog is called.
 */
#include "shell/media/file_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace shell {

namespace {

class FileDialogTest : public ::testing::Test {
 protected:
  // The runner holds a pointer to this fixture, so it must be taken out before the fixture is
  // gone.
  ~FileDialogTest() override { SetFileDialogRunner(nullptr); }

  // Types a name into the pack's own dialog and presses its accept button; a question that
  // pops up meanwhile gets the given answer.
  void typeAndAccept(const QString& name, QMessageBox::StandardButton answer = QMessageBox::No) {
    // Name and answer are captured by copy because the runner is called only after typeAndAccept
    // has returned.
    SetFileDialogRunner([=, this](QFileDialog& dialog) {
      ++runs_;
      modes_.push_back(dialog.acceptMode());
      filters_ = dialog.nameFilters();
      // Qt's own dialog asks its questions in QMessageBox widgets, which the loop below can find
      // and click. A native dialog would not show them as top-level widgets.
      dialog.setOption(QFileDialog::DontUseNativeDialog);
      dialog.setDirectory(dir_.path());
      QTimer answerer;
      QObject::connect(&answerer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* box = qobject_cast<QMessageBox*>(w);
          if (!box || !box->isVisible()) continue;
          questions_ << box->text();
          box->button(answer)->click();
        }
      });
      // Accepting may open a question that blocks in its own event loop. The timer goes on firing
      // there every 5 ms, so it must be started before the accept.
      answerer.start(5);
      dialog.show();
      dialog.selectFile(name);
      // The slot is protected in QFileDialog, so it is called by name.
      QMetaObject::invokeMethod(&dialog, "accept");  // what its accept button does
      answerer.stop();
      return dialog.result();
    });
  }

  QTemporaryDir dir_;
  int runs_ = 0;
  std::vector<QFileDialog::AcceptMode> modes_;
  QStringList filters_;
  QStringList questions_;
};

TEST_F(FileDialogTest, SavingANewNameAnswersItsFullPathAndListsAllFiles) {
  typeAndAccept("my game.txt");
  EXPECT_EQ(FileDialog(kSaveFileDialog, "Save the game"), QDir(dir_.path()).filePath("my game.txt"));
  EXPECT_EQ(modes_, std::vector{QFileDialog::AcceptSave});
  EXPECT_EQ(filters_, QStringList("All Files (*)"));
  EXPECT_TRUE(questions_.isEmpty());
  EXPECT_FALSE(QFile::exists(QDir(dir_.path()).filePath("my game.txt")));
}

TEST_F(FileDialogTest, SavingOverAnExistingFileAsksFirst) {
  const QString existing = QDir(dir_.path()).filePath("kept.txt");
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  typeAndAccept("kept.txt", QMessageBox::No);
  // Answering No leaves the dialog unaccepted, which FileDialog turns into an empty string.
  EXPECT_EQ(FileDialog(kSaveFileDialog, "Save the game"), "");
  ASSERT_EQ(questions_.size(), 1);
  EXPECT_TRUE(questions_[0].contains("kept.txt"));

  typeAndAccept("kept.txt", QMessageBox::Yes);
  EXPECT_EQ(FileDialog(kSaveFileDialog, "Save the game"), existing);
  // The list is kept over both calls: one question from the refused save and one from the accepted
  // one.
  EXPECT_EQ(questions_.size(), 2);
}

TEST_F(FileDialogTest, OpeningAcceptsAnyNameAndOtherModesShowNothing) {
  typeAndAccept("missing.txt");
  EXPECT_EQ(FileDialog(kOpenFileDialog, "Open a game"), QDir(dir_.path()).filePath("missing.txt"));
  EXPECT_EQ(modes_, std::vector{QFileDialog::AcceptOpen});

  SetFileDialogRunner([this](QFileDialog&) {
    ++runs_;
    return int(QDialog::Rejected);
  });
  EXPECT_EQ(FileDialog(kSaveFileDialog, "Save the game"), "");
  // One run came from the accepted open and one from the rejected save. Modes 2 and -1 must leave
  // the count at 2, which shows that no dialog was run for them.
  EXPECT_EQ(runs_, 2);
  EXPECT_EQ(FileDialog(2, "Neither"), "");
  EXPECT_EQ(FileDialog(-1, "Neither"), "");
  EXPECT_EQ(runs_, 2);
}

}  // namespace

}  // namespace shell
