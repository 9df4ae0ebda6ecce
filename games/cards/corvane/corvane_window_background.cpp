// The card window's "Background picture" menu: the six backgrounds, the custom picture's
// file and options, and the label colours that follow what is painted.
#include "games/cards/corvane/corvane_window.h"
#include "shell/media/file_dialog.h"
#include "shell/window/game_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace corvane {
namespace {

// Matched by index with the wood actions and kBackgroundItems, so a change of order has to be made
// in all of them.
constexpr const char* kBackgroundCaptions[] = {"Wood 1", "Wood 2", "Blue gradient", "Green gradient", "Grey gradient", "Custom"};

// The menu owns the action it creates, so the returned pointer is not to be deleted by the caller.
QAction* MenuItem(QMenu* menu, const QString& name, const QString& caption, bool checkable) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  item->setCheckable(checkable);
  return item;
}

}  // namespace

void frmCorvane::buildBackgroundMenu(QMenu* details) {
  pdg = gameMenu().submenu(QStringLiteral("pdg"), QStringLiteral("Background picture"), details);
  // The shuffled deck on the table is painted over the background: no change until the cut.
  gameMenu().enableWhen(pdg, [this] { return !table_.DeckPictureShown; });
  // The group is exclusive by default, so checking one background unchecks the one before.
  auto* group = new QActionGroup(this);
  for (std::size_t i = 0; i < wood.size(); ++i) {
    const int item = kBackgroundItems[i];
    wood[i] = MenuItem(pdg, QStringLiteral("wood%1").arg(item), QString::fromLatin1(kBackgroundCaptions[i]), true);
    group->addAction(wood[i]);
    // The item number is captured by value, since the loop variable is gone when the action fires.
    connect(wood[i], &QAction::triggered, this, [this, item] {
      background_.wood_Click(item);
      afterBackgroundCommand();
    });
  }
  pdg->addSeparator();
  ins = MenuItem(pdg, QStringLiteral("ins"), QStringLiteral("Enter the path for my custom background picture"), false);
  connect(ins, &QAction::triggered, this, [this] {
    background_.ins_Click(shell::FileDialog(shell::kOpenFileDialog, QStringLiteral("Enter the path for a custom background picture")));
    afterBackgroundCommand();
  });
  sdc = MenuItem(pdg, QStringLiteral("sdc"), QStringLiteral("Set the default custom background picture"), false);
  connect(sdc, &QAction::triggered, this, [this] {
    background_.sdc_Click();
    afterBackgroundCommand();
  });
  // Qt flips a checkable action before triggered arrives. The mark shown in the end is still the
  // one held by background_, because afterBackgroundCommand writes it back.
  brf = MenuItem(pdg, QStringLiteral("brf"), QStringLiteral("Bright fonts for a custom background picture"), true);
  connect(brf, &QAction::triggered, this, [this] {
    background_.brf_Click();
    afterBackgroundCommand();
  });
  sre = MenuItem(pdg, QStringLiteral("sre"), QStringLiteral("Stretch the custom background picture"), true);
  connect(sre, &QAction::triggered, this, [this] {
    background_.sre_Click();
    afterBackgroundCommand();
  });
}

// Copies the state of background_ into the marks. setChecked emits toggled and not triggered, so
// no command runs again from here.
void frmCorvane::syncBackgroundMenu() {
  for (std::size_t i = 0; i < wood.size(); ++i) wood[i]->setChecked(kBackgroundItems[i] == background_.marked());
  brf->setChecked(background_.bright());
  sre->setChecked(background_.stretch());
}

// The index is cast to InkLabel, so the labels must stand in the order of that enumeration; a
// swapped pair would take each other's colours.
void frmCorvane::applyInks() {
  const std::array<QLabel*, kInkLabelCount> labels = {Label4, Label3, gameover, punti[0], Label2, partija[0], lblWait,
                                                      lblTrump, igimena, domacin, punti[1], Label1, partija[1]};
  const Inks inks = background_.inks();
  for (std::size_t i = 0; i < kInkLabelCount; ++i) {
    const Rgb c = LabelInk(static_cast<InkLabel>(i), inks);
    labels[i]->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
  }
}

// Every command may have painted the table, changed its inks or turned back to "Wood 1".
void frmCorvane::afterBackgroundCommand() {
  // Marks and inks are read from background_ after the command has changed it; the repaint is only
  // queued, so it runs with both up to date.
  syncBackgroundMenu();
  applyInks();
  update();
}

}  // namespace corvane
