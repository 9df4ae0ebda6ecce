/*
 * Stands in for a game with a centred label, in a window sized by a lookup of its name; the
 * label's text is set at load.
 */
#include "shell/window/placeholder_window.h"

#include "shell/window/game_host.h"
#include "shell/window/globals.h"

#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace shell {

PlaceholderGameWindow::PlaceholderGameWindow(const QString& name, QWidget* parent)
    : GameWindow(name, parent), notice_(new QLabel(this)) {
  notice_->setAlignment(Qt::AlignCenter);
  notice_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notice_);
  setAutoFillBackground(true);
  resize(PlaceholderWindowSize(name));
  // "New Game" restarts the window the way a game restarts itself.
  mnuGame()->addAction(QStringLiteral("New Game"), this, [] { OpenGame(gCurPos); });
}

void PlaceholderGameWindow::formLoad() {
  // Checked first, so a skipped load leaves the shared help text and the notice as they were.
  if (SkipGameLoad()) return;
  gHelpText = QStringLiteral("#");
  notice_->setText(CurrentGameTitle() + QStringLiteral(" is not built yet."));
}

void PlaceholderGameWindow::centerForms() {
  // Without a parent there is no area to centre in, and the window stays put.
  if (parentWidget()) move(CenteredGamePos(parentWidget()->size(), size()));
}

QString PlaceholderGameWindow::notice() const { return notice_->text(); }

}  // namespace shell
