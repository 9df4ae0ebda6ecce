// The card window's five sizes: choosing one, fitting the window and its controls to it,
// keeping the chat window at its right edge and both centred in the main window, and the
// four-player seat compass in the table's top left corner.
#include "games/cards/corvane/corvane_card_view.h"
#include "games/cards/corvane/corvane_layout.h"
#include "games/cards/corvane/corvane_seat_art.h"
#include "games/cards/corvane/corvane_window.h"
#include "games/cards/corvane/corvane_window_settings.h"
#include "shell/main/screen_modes.h"
#include "shell/media/xpbox.h"
#include "shell/window/caption_status.h"
#include "shell/window/globals.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace corvane {

// ---- The size

int frmCorvane::LargestWindowSize() const {
  // A screen the shell has not measured holds every size.
  if (shell::gScreenW <= 0 || shell::gScreenH <= 0) return kLargestWindowSize;
  // The screen is held in twips and divided into pixels first. The qualified name picks the free
  // function; without it the call would find this method.
  return corvane::LargestWindowSize(shell::gScreenW / shell::kTwipsPerPixel, shell::gScreenH / shell::kTwipsPerPixel);
}

bool frmCorvane::croatianMarked() const { return lang[0]->isChecked(); }

// As a child of the main window the card window is out of sight when its top-level window is
// minimised, even though its own state does not say so.
bool frmCorvane::minimised() const { return isMinimized() || (window() != this && window()->isMinimized()); }

// ApplyWindowSize may replace the wish with another size, so the setting stores WindowSize and not
// the clicked index.
void frmCorvane::rezol_Click(int index) {
  int size = index;
  ApplyWindowSize(size);
  SaveIntSetting(QStringLiteral("ResolutionP4"), static_cast<std::int16_t>(WindowSize));
}

// The argument is read as the wish and written back as the size really used. WindowSize and Scale
// are set before the rest, because the fitting, the layout, the background and the deck are worked
// out from them.
void frmCorvane::ApplyWindowSize(int& size) {
  const SizeChoice choice = ChooseWindowSize(size, LargestWindowSize(), shell::gScreenMode);
  if (choice.refusal != SizeRefusal::None) shell::ShowGameMsg(QString::fromUtf8(SizeRefusalText(choice.refusal, croatianMarked())));
  size = choice.size;
  // Written for the whole list, so after a refusal the mark returns to the size in use.
  for (int i = 0; i < kWindowSizeCount; ++i) rezol[static_cast<std::size_t>(i)]->setChecked(i == size);
  WindowSize = size;
  Scale = kWindowScales[static_cast<std::size_t>(size)];
  FitFormSize();
  if (loaded) {
    // The lock is lifted just for this resize and is on afterwards, whatever it was before.
    shell::gSizeLock = false;
    shell::ResizeMainToGame(0);
    shell::gSizeLock = true;
  }
  RelayoutControls();
  background_.SetWindow(WindowSize, WindowExtent(WindowSize));
  applyInks();
  // The deck is loaded for the new size before mirror puts its pictures on the controls.
  loadDeck();
  mirror();
  moveAllForms();
  if (!Closing && loaded) shell::SetCaptionStatus(QString());
}

// Returns false when the size already fits, which stops repeated calls from moving anything. True
// means the chat window has been placed too, so moveAllForms need not do it again.
bool frmCorvane::FitFormSize() {
  const Extent wanted = WindowExtent(WindowSize);
  if (width() == wanted.width && height() == wanted.height) return false;
  setGeometry(x(), y(), wanted.width, wanted.height);
  PlaceChatWindow();
  centerForms();
  return true;
}

void frmCorvane::RelayoutControls() {
  FitFormSize();
  placeControls();
}

void frmCorvane::placeControls() {
  const Extent surface{width(), height()};
  // The order is the one LayoutControls works by: extents go in and places come back by index, so
  // a control moved in this list would land in another's place.
  const std::array<QWidget*, kTableControlCount> controls = {
      picSplit, lblTrump, Frame10, Label14, picTrump, gameover, lblWait, Label4, Label1, Label2,
      Label3, imgBall, cmdNext, punti[1], punti[0], partija[1], partija[0], picIsland, cmdCont};
  // Text controls are shrunk to their present text before they are measured; otherwise the layout
  // would use old sizes.
  for (QWidget* label : {Label1, Label2, lblWait, Label14}) label->adjustSize();
  cmdNext->adjustSize();
  cmdCont->adjustSize();
  ControlExtents extents{};
  for (std::size_t i = 0; i < kTableControlCount; ++i) extents[i] = {controls[i]->width(), controls[i]->height()};
  const ControlPlaces places = LayoutControls(Scale, surface, extents);
  for (std::size_t i = 0; i < kTableControlCount; ++i) controls[i]->move(places[i].x, places[i].y);

  // The stock is not in the list above and has its own layout, which also depends on the game.
  placeStock();
  const int H = surface.height;
  // The network play's panels: the connection panel over the whole island (it holds the host
  // mark and the name that the island's own controls stand in for), and the host's seating list.
  net().placePanel(net::CardPanel::Connect, Frame3, QRect(QPoint(0, 0), picIsland->size()).adjusted(6, 6, -6, -6));
  // Centred on the table: on a surface of 800 by 600 the list stands at 240, 180.
  net().placePanel(net::CardPanel::Seating, this, QRect((surface.width - 320) / 2, (H - 240) / 2, 320, 240));
}

// ---- The card window and the chat window in the main window

void frmCorvane::centerForms() {
  QWidget* main = parentWidget();
  // Resizing the main window and moving this one can lead back here, so the flag turns the inner
  // call into nothing.
  if (!main || centring_) return;
  centring_ = true;
  shell::ResizeMainToGame(1);
  const bool chatShown = net().chatWindow().visible;
  const Place at = CardWindowPlace({main->width(), main->height()}, {width(), height()}, chatShown, kChatWidth,
                                   shell::gScreenMode);
  move(at.x, at.y);
  // Comes after the move, because the chat window's place is reckoned from this window's position.
  PlaceChatWindow();
  centring_ = false;
}

// Does nothing while minimised, or in single play with the chat hidden. The window is moved only
// if its place or size differs from the last one set, so repeated calls during layout cost little.
void frmCorvane::PlaceChatWindow() {
  const net::CardChatWindow& chat = net().chatWindow();
  if (minimised() || (static_cast<PlayerMode>(playerModeIndex()) == PlayerMode::Single && !chat.visible)) return;
  const int left = x() + width();
  const int top = y();
  const QSize size(kChatWidth, kChatHeight);
  if (left != LastChatLeft || top != LastChatTop || chat.geometry.size() != size) net().moveChatWindow(QRect(QPoint(left, top), size));
  LastChatLeft = left;
  LastChatTop = top;
}

// Decides whether the chat window belongs on screen. It is hidden in single play and, on a direct
// connection, until another player has connected or HasConnected is set. Through a server it waits
// for the server's game to start.
void frmCorvane::moveAllForms() {
  if (!loaded) return;
  if (!FitFormSize()) PlaceChatWindow();
  const auto mode = static_cast<PlayerMode>(playerModeIndex());
  const net::CardConnection& c = net().connection();
  const bool direct = c.ServerMode == 0;
  const bool hide = mode == PlayerMode::Single ||
                    (mode == PlayerMode::TwoPlayers && direct && !c.PeerSocketConnected && !c.HasConnected) ||
                    (mode == PlayerMode::FourPlayers && direct && net().CountConnectedPlayers() == 1 && !c.HasConnected);
  const bool shown = net().chatWindow().visible;
  if (hide) {
    if (shown) {
      net().hideChatWindow();
      // Showing or hiding the chat changes the width the pair takes up, so both are centred again.
      centerForms();
    }
    return;
  }
  if (shown || minimised() || (!direct && !c.GameServerGameStarted)) return;
  net().showChatWindow();
  centerForms();
}

void frmCorvane::resizeEvent(QResizeEvent*) {
  // Before loading finishes, at zero height, or when maximised or minimised, there is no size
  // worth laying out for.
  if (!loaded || height() == 0 || windowState() != Qt::WindowNoState || minimised()) return;
  placeControls();
  mirror();
  moveAllForms();
  // A size change ends with moveAllForms again, which shows the chat window where it belongs.
  if (net().chatWindow().visible) {
    net().hideChatWindow();
    centerForms();
  }
}

// ---- The four-player seat compass

void frmCorvane::buildSeatDisplay() {
  for (int p = 0; p < 5; ++p) {
    // A reference to the array entry, so the assignment stores the new label in the window's own
    // array.
    QLabel*& seat = stolica[static_cast<std::size_t>(p)];
    seat = new QLabel(this);
    seat->setObjectName(QStringLiteral("stolica%1").arg(p));
    const QImage picture = p == 4 ? SeatInfoPicture() : SeatPicture(SeatShade::Empty, p);
    seat->setPixmap(QPixmap::fromImage(picture));
    seat->resize(picture.size());
    const Place at = p == 4 ? kSeatInfoPlace : kSeatPicturePlaces[static_cast<std::size_t>(p)];
    seat->move(at.x, at.y);
    seat->hide();
  }
  stolica[4]->setToolTip(
      QStringLiteral("Red slim square shows who plays next. Yellow square shows who threw the card. Your square is at the bottom."));
  for (int p = 0; p < 4; ++p) {
    QLabel*& mark = Koga[static_cast<std::size_t>(p)];
    mark = new QLabel(this);
    mark->setObjectName(QStringLiteral("Koga%1").arg(p));
    const QImage picture = SeatMarkPicture(p);
    mark->setPixmap(QPixmap::fromImage(picture));
    mark->resize(picture.size());
    mark->move(kSeatMarkPlaces[static_cast<std::size_t>(p)].x, kSeatMarkPlaces[static_cast<std::size_t>(p)].y);
    // The mark lies over a seat picture; letting the mouse through keeps that picture's tooltip
    // working.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
  }
  igimena = new QLabel(this);
  igimena->setObjectName(QStringLiteral("igimena"));
  // Player names are shown here, and QLabel would otherwise guess at rich text and read markup in
  // a name.
  igimena->setTextFormat(Qt::PlainText);
  igimena->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont font = igimena->font();
  font.setPointSize(10);
  font.setBold(true);
  igimena->setFont(font);
  igimena->move(kSeatListPlace.x, kSeatListPlace.y);
  igimena->hide();
  domacin->setFont(font);
  domacin->move(kSeatListPlace.x, kSeatListPlace.y + 18);
}

// Seats 0 to 3 go back to the empty picture, because SetSeatPictures paints only occupied seats
// and would leave an old colour on a vacated one. Entry 4 keeps its fixed picture.
void frmCorvane::ClearSeatLabels() {
  Label14->hide();
  for (QLabel* seat : stolica) seat->hide();
  for (QLabel* mark : Koga) mark->hide();
  for (int p = 0; p < 4; ++p) stolica[static_cast<std::size_t>(p)]->setPixmap(QPixmap::fromImage(SeatPicture(SeatShade::Empty, p)));
  for (QLabel* label : {domacin, igimena}) {
    label->hide();
    label->clear();
  }
}

// The name is what follows the first blank: "1 red fox" gives "red fox". An entry without a blank
// is returned whole.
QString frmCorvane::seatPlayerName(int seat) const {
  const QString& entry = net().connection().SeatNames[static_cast<std::size_t>(seat)];
  const qsizetype blank = entry.indexOf(QLatin1Char(' '));
  return blank < 0 ? entry : entry.mid(blank + 1);
}

void frmCorvane::SetSeatPictures() {
  for (int seat = 0; seat < 4; ++seat) {
    // An entry without a blank counts as a seat nobody has taken.
    if (!net().connection().SeatNames[static_cast<std::size_t>(seat)].contains(QLatin1Char(' '))) continue;
    // The label is chosen by screen place but the picture by seat number, so a turned table still
    // shows the right seat.
    stolica[static_cast<std::size_t>(screenSeat(seat))]->setPixmap(QPixmap::fromImage(SeatPicture(SeatShade::Green, seat)));
  }
}

void frmCorvane::ShowSeatMarks(int seat) {
  const bool shown = !table_.StopRequested;
  if (table_.MatchOver) seat = -1;  // a target reached in the hand: nobody plays on
  // The hidden info picture tells that the compass is not up yet; pictures and tooltips are set on
  // that first call, and later calls move only the marks.
  if (stolica[4]->isHidden()) {
    for (QLabel* picture : stolica) picture->setVisible(shown);
    domacin->hide();
    igimena->hide();
    SetSeatPictures();
    for (int k = 0; k < 4; ++k) stolica[static_cast<std::size_t>(screenSeat(k))]->setToolTip(seatPlayerName(k));
  }
  for (QLabel* mark : Koga) mark->hide();
  if (seat < 0 || seat > 3) {
    // The trick is complete: no seat plays until it is picked up.
    ShowSeatNames(-1);
    return;
  }
  Koga[static_cast<std::size_t>(screenSeat(seat))]->setVisible(shown);
  // With four cards on the table the list is left as it stands, since no turn would be written
  // into it.
  if (table_.TableCount < 4) ShowSeatNames(seat);
}

// A seat of -1 lists the players with no turn marked. Seats are numbered from 1 for the reader, so
// seat 0 appears as "(1)".
void frmCorvane::ShowSeatNames(int seat) {
  QString list;
  for (int k = 0; k < 4; ++k) {
    if (!net().connection().SeatNames[static_cast<std::size_t>(k)].contains(QLatin1Char(' '))) continue;
    list += QStringLiteral("(%1) ").arg(k + 1) + seatPlayerName(k);
    if (k == seat && table_.TableCount < 4) list += croatianMarked() ? QStringLiteral(" >> moj red") : QStringLiteral(" >> my turn");
    list += QLatin1Char('\n');
  }
  // Drops the final line break, which would add an empty line to the label's height; an empty list
  // is left alone.
  igimena->setText(list.chopped(list.endsWith(QLatin1Char('\n')) ? 1 : 0));
  igimena->adjustSize();
  // The thrower's line sits under the list, so it moves as players join or leave.
  domacin->move(kSeatListPlace.x, igimena->y() + igimena->height());
  igimena->show();
  igimena->raise();
}

void frmCorvane::ShowThrower4P(int seat) {
  // Paints the taken seats green first, which wipes the yellow of an earlier throw. This happens
  // even for a seat out of range, where nothing more is done.
  SetSeatPictures();
  if (seat < 0 || seat > 3) return;
  const bool shown = !table_.StopRequested;
  for (QLabel* picture : stolica) picture->setVisible(shown);
  stolica[static_cast<std::size_t>(screenSeat(seat))]->setPixmap(QPixmap::fromImage(SeatPicture(SeatShade::Yellow, seat)));
  domacin->setText(seatPlayerName(seat) + (croatianMarked() ? QStringLiteral(" je bacio/la kartu.") : QStringLiteral(" has thrown the card.")));
  domacin->adjustSize();
  // While the list is hidden its height says nothing, so the line falls back to the fixed place
  // given in buildSeatDisplay.
  domacin->move(kSeatListPlace.x, igimena->isHidden() ? kSeatListPlace.y + 18 : igimena->y() + igimena->height());
  domacin->setVisible(shown);
  domacin->raise();
}

}  // namespace corvane
