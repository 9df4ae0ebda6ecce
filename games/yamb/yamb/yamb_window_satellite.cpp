// The Yamb window's side of the satellite window: the menus that show it and choose its player,
// its place against the window's left edge, and the redraw that follows the main table.
#include <QAction>
#include <QMenu>

#include "games/yamb/yamb/yamb_satellite_window.h"
#include "games/yamb/yamb/yamb_window.h"
#include "shell/main/screen_modes.h"
#include "shell/window/game_host.h"
#include "shell/window/globals.h"

namespace yamb {

void frmYamb::BuildSatelliteMenu() {
  shell::GameMenu& menu = gameMenu();
  QMenu* view = menu.submenu(QStringLiteral("tablice2"), QStringLiteral("View"));
  // The submenu works only during a started game. imetab2 makes the same test itself, so a choice
  // that arrives outside a game changes nothing.
  menu.enableWhen(view, [this] { return turns_.started; });
  for (int i = 0; i < kMaxPlayers; ++i) {
    // The items start without a caption. tablice_vis later copies the text of the matching imetab_
    // item into each and hides those beyond the number of players.
    QAction* item = menu.command(QStringLiteral("imetab2_%1").arg(i), {}, {}, [this, i] { imetab2(i); }, view);
    item->setCheckable(true);
    imetab2_[std::size_t(i)] = item;
  }
  menu.separator(view);
  QAction* previous = menu.command(QStringLiteral("imetab2_6"), QStringLiteral("Current player"), {}, [this] { imetab2(6); }, view);
  previous->setCheckable(true);
  previous->setChecked(true);
  imetab2_[6] = previous;
  sjs_ = menu.toggle(QStringLiteral("sjs"), QStringLiteral("Show yamb satellite"), [this](bool) { sjs(); });
  menu.enableWhen(sjs_, [this] { return !testRunning() && !gYambTestDone; });
  // The hook is handed to the shell and may be called after this window has gone. The guarded
  // pointer is null by then, so the hook answers with an empty state instead of reaching into a
  // deleted window.
  const QPointer<frmYamb> self(this);
  shell::SetYambSideWindowHook([self] {
    if (!self || !self->satellite_ || self->satellite_->isHidden()) return shell::SideWindowState{};
    return shell::SideWindowState{true, frmSatellite::kSize.width()};
  });
}

frmSatellite* frmYamb::satellite() const { return satellite_; }

void frmYamb::sjs() {
  if (sjs_->isChecked() && !satellite_) {
    QWidget* parent = parentWidget() ? parentWidget() : window();
    satellite_ = new frmSatellite(*this);
    // MoveSatellite skips a place equal to the remembered one. Without this reset, a new satellite
    // opened where the last one stood would never be given its geometry.
    satellitePlace_ = {};
    shell::MakeChildWindow(satellite_, parent);
    // Showing comes before placing, because MoveSatellite, centerForms and the side window hook
    // all treat a hidden satellite as absent.
    satellite_->show();
    PlaceSatellite();
    crtaj_tablicu(turns_.game.gYambCurPlayer);
  } else if (!sjs_->isChecked() && satellite_) {
    delete satellite_;
    PlaceSatellite();
  }
  centerForms();
}

void frmYamb::imetab2(int item) {
  if (!turns_.started) return;
  // Items 0 to 5 are kept as the index of a fixed player. Item 6 is kept as -1, meaning that no
  // player is fixed.
  satelliteChoice_ = item == 6 ? -1 : item;
  // Clicking a checkable item flips its own mark, so a second click on the chosen one would clear
  // it. Setting every mark here keeps exactly the chosen item checked.
  for (int i = 0; i < int(imetab2_.size()); ++i)
    if (QAction* entry = imetab2_[std::size_t(i)]) entry->setChecked(i == item);
  if (satellite_ && !satellite_->isHidden()) crtaj_tablicu(turns_.game.gYambCurPlayer);
}

void frmYamb::crtaj_tablicu(int player) {
  if (!satellite_) return;
  SetCaption("imetab2_6", Text("Previous player", "Prethodni igrač"));
  // Player numbers count from 1 here, so with 3 players a 0 becomes 1 and a 5 becomes 3. The clamp
  // needs at least one player, as its upper bound must not fall below 1.
  satellite_->crtaj_tablicu(std::clamp(player, 1, turns_.game.gYambPlayers));
}

void frmYamb::tablice_vis() {
  for (int i = 0; i < kMaxPlayers; ++i) {
    QAction* item = imetab2_[std::size_t(i)];
    if (!item) continue;
    item->setText(imetab_[std::size_t(i)]->text());
    item->setVisible(i < turns_.game.gYambPlayers);
  }
}

void frmYamb::PlaceSatellite() {
  MoveSatellite();
  // gSizeLock is false only while the main window is resized, and is left true afterwards whatever
  // it held before.
  shell::gSizeLock = false;
  shell::ResizeMainToGame(0);
  shell::gSizeLock = true;
}

void frmYamb::centerForms() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  const bool side = satellite_ && !satellite_->isHidden();
  // The wing is the width the satellite adds to the pair, one pixel less than its own because the
  // two overlap. With a width of 200 the wing is 199: the pair is centred as one, the window moves
  // 199 to the right of the pair's corner, and MoveSatellite puts the satellite at 199 - 200 + 1 =
  // 0, the corner itself.
  const int wing = side ? frmSatellite::kSize.width() - 1 : 0;
  const QPoint at = shell::CenteredGamePos(parent->size(), size() + QSize(wing, 0));
  move(at + QPoint(wing, 0));
  // This must follow the move, since the satellite's place is worked out from the window's current
  // position.
  MoveSatellite();
}

// Against the window's left edge, overlapping it by one pixel; moved only when the place changed.
void frmYamb::MoveSatellite() {
  if (!satellite_ || satellite_->isHidden()) return;
  const QRect place(pos().x() - frmSatellite::kSize.width() + 1, pos().y(), frmSatellite::kSize.width(),
                    frmSatellite::kSize.height());
  if (place != satellitePlace_) satellite_->setGeometry(place);
  satellitePlace_ = place;
}

}  // namespace yamb
