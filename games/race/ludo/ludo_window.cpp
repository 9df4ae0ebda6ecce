/*
 * Shows the Ludo board and turns mouse clicks, the menu and the start panel into operations of
 * game_, which holds the rules and the state. Playing commands go through play(), which runs the
 * operation and, if it leaves a phase ticking, drives Tick() until no phase is left. Painting
 * keeps no state of its own: redraw() reads the game afresh, draws the board and then lays the
 * dice panel over it. The same place functions serve painting and hit tests, so the controls stay
 * clickable where they are drawn as the panel changes corners. While the start panel shows, clicks
 * on the board are dropped.
 */
#include "games/race/ludo/ludo_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "shell/art/art.h"
#include "shell/art/art_dice.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/main/main_menu.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace ludo {
namespace {

constexpr QSize kPanelSize{233, 62};
// Indexed by the current player; entry 0 belongs to nobody and repeats player 1's corner. The
// panel's outline is drawn 4.5 pixels inside its rectangle, so a corner at -3 still shows its edge
// 1.5 pixels inside the window.
constexpr std::array<QPoint, kMostPlayers + 1> kPanelCorners{{{342, 513}, {342, 513}, {-3, 513}, {-3, 0}, {342, 0}}};
constexpr QRect kStartPanelPlace{109, 151, 356, 241};
constexpr QColor kStatusColour{203, 136, 69};
constexpr int kNameLength = 20;  // what a name label shows

const char* const kHelp =
    "Bring your seeds to home. Assumption is that you know the basic rules, although there can be more "
    "variations. Click on your seed in prison to get it to the starting field. Move a seed by clicking on it. There "
    "can be up to 4 same color seeds on same field. Eaten seed goes directly back to a prison. If you roll double 6 "
    "you have an additional roll. You can change the order of dices by clicking on them. Sometimes you can be stuck "
    "and then you should pass your turn, from 'Game' submenu, to other player without loosing anything.";

// The parent owns the box, so callers keep a plain pointer and never delete it.
QComboBox* ComboBox(QWidget* parent, const QString& name, QRect place, bool editable) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setEditable(editable);
  box->setGeometry(place);
  return box;
}

}  // namespace

// Builds the controls once; their contents are set in formLoad(), so a fresh load starts from
// defaults. The computer player is attached to game_ here, before any command can reach the game.
frmLudo::frmLudo(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  computer_.PlayFor(game_);
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), QRect(QPoint(0, 0), kSize));
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, double x, double y) {
            if (button == Qt::LeftButton) clickAt(QPoint(int(x), int(y)));
          });
  shell::GameMenu& menu = gameMenu();
  menu.standard(
      shell::GameMenu::Standard::NewGame,
      [this] {
        // A move's ticks run inside the command that started them, so that command may still be
        // under way when New Game is chosen. The frames are stopped first and the reset is left to
        // whenIdle, which keeps the game from being cleared underneath it.
        stopFrames();
        whenIdle([this] {
          game_.ResetGame();
          redraw();
          // The shell opens the window again, so the start panel comes back with its defaults.
          shell::mnuLast();
        });
      },
      QStringLiteral("newg"));
  menu.separator();
  QAction* pass = menu.command(QStringLiteral("MustTrans"), QStringLiteral("Forced pass when stuck"), {},
                               [this] { play([this] { return game_.ForcedPass(); }); });
  // The entry is disabled only while a seed moves; it stays enabled during a turn pass and the
  // computer's pause, and the game decides what the command does then.
  menu.enableWhen(pass, [this] { return game_.forcedPassEnabled(); });

  picMain_ = shell::PictureBox(this, QStringLiteral("picMain"), kStartPanelPlace);
  shell::TextLabel(picMain_, QStringLiteral("Label8"), QStringLiteral("Number of players: "), {16, 10, 130, 22}, 10);
  cboNumPlayer_ = ComboBox(picMain_, QStringLiteral("cboNumPlayer"), {150, 8, 60, 24}, false);
  cboNumPlayer_->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
  shell::TextLabel(picMain_, QStringLiteral("Label1"), QStringLiteral("Name"), {94, 44, 100, 20}, 10);
  shell::TextLabel(picMain_, QStringLiteral("Label7"), QStringLiteral("Type"), {232, 44, 100, 20}, 10);
  // Rows start at 1 to match the player numbers, so element 0 of the three arrays stays null. Row
  // i lies at 40 + 32 * i: 72 for player 1 and 168 for player 4.
  for (int i = 1; i <= kMostPlayers; ++i) {
    const int y = 40 + 32 * i;
    lblPlayer_[i] = shell::TextLabel(picMain_, QStringLiteral("lblPlayer%1").arg(i),
                                     QStringLiteral("Player %1:").arg(i), {16, y + 2, 76, 22}, 10);
    cboName_[i] = ComboBox(picMain_, QStringLiteral("cboName%1").arg(i), {94, y, 130, 24}, true);
    cboStatus_[i] = ComboBox(picMain_, QStringLiteral("cboStatus%1").arg(i), {232, y, 108, 24}, false);
  }
  cmdStart_ = shell::SkinButton(picMain_, QStringLiteral("cmdStart"), QStringLiteral("Start the Game"),
                                {224, 206, 116, 25});
  // Connected only after the rows exist: adding the first item to an empty box already changes its
  // index, and ShowPlayerRows() uses all four rows without a null check.
  connect(cboNumPlayer_, &QComboBox::currentIndexChanged, this, [this] { ShowPlayerRows(); });
  connect(cmdStart_, &shell::ctrl_SkinableButton::Click, this, [this] { StartTheGame(); });
}

void frmLudo::formLoad() {
  if (SkipGameLoad()) return;
  shell::gHelpText = QString::fromLatin1(kHelp);
  picBoard_->setPicture(BoardPicture());
  picMain_->stretch(picMain_->image().rect(),
                    shell::ArtPicture(QStringLiteral("main/picBlueGradient")).mirrored(true, false));
  picMain_->keepAsPicture();
  picMain_->refresh();
  // The reset comes before the redraw, which paints whatever the game holds, so no seeds of an
  // earlier game appear behind the start panel.
  game_.ResetGame();
  InitStartPanel();
  redraw();
}

// Puts the start panel back to two players, the first a person and the others computers. Clearing
// a name box also drops a name typed into it earlier.
void frmLudo::InitStartPanel() {
  for (int i = 1; i <= kMostPlayers; ++i) {
    cboName_[i]->clear();
    cboName_[i]->addItem(QStringLiteral("Player %1").arg(i));
    cboName_[i]->setCurrentIndex(0);
    cboStatus_[i]->clear();
    cboStatus_[i]->addItems({QStringLiteral("Human"), QStringLiteral("Computer")});
    cboStatus_[i]->setCurrentIndex(i == 1 ? 0 : 1);
  }
  cboNumPlayer_->setCurrentIndex(0);
  // Called directly because setting the index to 0 sends no signal when it is 0 already, and the
  // rows would then keep their former visibility.
  ShowPlayerRows();
  picMain_->show();
  picMain_->raise();
}

// The list offers 2, 3 and 4, so index 0 means two players. Hidden rows keep their name and type.
void frmLudo::ShowPlayerRows() {
  const int count = cboNumPlayer_->currentIndex() + 2;
  for (int i = 1; i <= kMostPlayers; ++i) {
    lblPlayer_[i]->setVisible(i <= count);
    cboName_[i]->setVisible(i <= count);
    cboStatus_[i]->setVisible(i <= count);
  }
}

// Reads all four rows, also the hidden ones; the count passed to StartGame() decides how many take
// part.
void frmLudo::StartTheGame() {
  std::array<std::string, kMostPlayers + 1> names{};
  std::array<int, kMostPlayers + 1> types{};
  for (int i = 1; i <= kMostPlayers; ++i) {
    QString name = cboName_[i]->currentText().trimmed().left(kNameLength);
    // A name of blanks only is empty after trimming and falls back to the row's default, so no
    // player goes without a name.
    if (name.isEmpty()) name = QStringLiteral("Player %1").arg(i);
    names[i] = name.toStdString();
    // Maps the list index to the game's type numbers: Human is 0 * 10 + 1 = 1 (kPerson), Computer
    // is 1 * 10 + 1 = 11 (kComputer). The order of the items in InitStartPanel() must therefore
    // stay as it is.
    types[i] = cboStatus_[i]->currentIndex() * 10 + 1;
  }
  // Hiding the panel is also what lets clickAt() accept clicks, so it must happen before the first
  // turn.
  picMain_->hide();
  play([this, names, types] { return game_.StartGame(cboNumPlayer_->currentIndex() + 2, names, types); });
}

// Every command reaches the game, also while a move or a pass ticks; the ticks then run on
// inside the command that started them.
void frmLudo::play(const std::function<Effects()>& command) {
  run(
      [this, command] {
        Effects effects = command();
        // With frames already running, the outer loop goes on ticking whatever phase this command
        // left, so a second loop is not started. A click during a move takes this way out, and its
        // effects go back to run() like those of a command without ticks.
        if (!game_.ticking() || framesRunning()) return effects;
        redraw();
        playEffects(effects);
        // The window may have been retired while the effects played, so this is checked before the
        // loop starts. The loop asks only whether some phase is running, so one phase may lead
        // into another without ending it.
        if (!isRetired()) runFrames(tickMs_, [this] { return game_.ticking(); }, [this] { return game_.Tick(); });
        // The command's effects were played above; returning them as well would hand them over a
        // second time.
        return Effects{};
      },
      {.insideAnother = true});
}

QRect frmLudo::DicePanelPlace() const { return {kPanelCorners[game_.curPlayer()], kPanelSize}; }
QRect frmLudo::RollButtonPlace() const { return {DicePanelPlace().topLeft() + QPoint(6, 11), QSize(40, 40)}; }
// The first die is picture 1 and stands on the left. For player 1 it starts at x = 342 + 170 =
// 512, and picture 0 at 542.
QRect frmLudo::DiePlace(int picture) const {
  return {DicePanelPlace().topLeft() + QPoint(picture == 1 ? 170 : 200, 12), QSize(24, 24)};
}

// The first hit wins, and the panel's controls are tested before the fields because the panel is
// painted over the board. A prison place counts only while a seed is in it; a click that hits
// nothing does nothing.
void frmLudo::clickAt(QPoint at) {
  if (!picMain_->isHidden()) return;
  if (RollButtonPlace().contains(at)) return play([this] { return game_.Roll(); });
  for (int picture = 0; picture < 2; ++picture)
    if (DiePlace(picture).contains(at)) return play([this, picture] { return game_.ChooseDie(picture); });
  for (int field = 0; field < kFields; ++field)
    if (FieldPlace(field).contains(at)) return play([this, field] { return game_.ClickField(field); });
  for (int player = 1; player <= game_.numPlayers(); ++player)
    for (int i = 0; i < kSeeds; ++i)
      if (PrisonPlace(player, i).contains(at) && game_.inPrison(player, i))
        return play([this, player, i] { return game_.ClickPrison(player, i); });
}

void frmLudo::redraw() {
  picBoard_->clear();
  picBoard_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const auto put = [&p](QRect place, const QImage& picture) { p.drawImage(place.topLeft(), picture); };
    for (int field = 0; field < kFields; ++field) {
      const Field& f = game_.field(field);
      if (f.seeds > 0) put(FieldPlace(field), StackPicture(f.owner, f.seeds));
    }
    // The moving seed is drawn on its own, after the stacks, so it shows on top of seeds already
    // on the field it is crossing.
    if (game_.movingField() >= 0) put(FieldPlace(game_.movingField()), StackPicture(game_.mover(), 1));
    // Before a start the player count is not yet chosen, so the prisons and homes of all four
    // colours are drawn.
    const int players = game_.started() ? game_.numPlayers() : kMostPlayers;
    for (int player = 1; player <= players; ++player) {
      for (int i = 0; i < kSeeds; ++i)
        if (game_.inPrison(player, i)) put(PrisonPlace(player, i), StackPicture(player, 1));
      if (game_.homeCount(player) > 0) put(HomePlace(player), StackPicture(player, game_.homeCount(player)));
    }
    // Leaves only the painting lambda; the refresh at the end of redraw() still runs.
    if (!game_.started()) return;
    QFont font = shell::InstalledFontOfKind(QStringLiteral("Comic Sans MS"),
                                            {QStringLiteral("Comic Neue"), QStringLiteral("Comic Relief"),
                                             QStringLiteral("Chalkboard"), QStringLiteral("Purisa")},
                                            QFont::Cursive, 16);
    font.setBold(true);
    for (int player = 1; player <= players; ++player) {
      const QString name = QString::fromStdString(game_.playerName(player));
      // A long name is written smaller, so that all of it stays in its corner.
      for (int pixels = 22; pixels >= 12; --pixels) {
        // Tries 22 pixels downwards and keeps the first size that fits; 12 is the floor, used
        // whatever the width.
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(name) <= NamePlace(player).width()) break;
      }
      p.setFont(font);
      // A translucent white copy one pixel down and right goes first, so the dark name on top gets
      // a light edge against the board.
      p.setPen(QColor(255, 255, 255, 150));
      p.drawText(NamePlace(player).translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, name);
      p.setPen(PlayerColour(player).darker(260));
      p.drawText(NamePlace(player), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
  });
  if (game_.started()) paintDicePanel();
  picBoard_->markAllDirty();
  picBoard_->refresh();
}

void frmLudo::paintDicePanel() {
  picBoard_->paintWith([this](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect panel = DicePanelPlace();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(panel).adjusted(4.5, 4.5, -4.5, -4.5), 9, 9);
    p.save();
    p.setClipPath(shape);
    p.drawImage(panel, shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
    // The clip is lifted before the outline is drawn; otherwise it would cut off the outer half of
    // the stroke.
    p.restore();
    p.setPen(QPen(QColor(20, 34, 70), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.drawImage(RollButtonPlace(), shell::ArtPicture(QString::fromLatin1(shell::kRollDiceArt)));
    // Ordered by picture number, not by die: index 0 is dieB and index 1 is dieA, matching
    // DiePlace() and crossed(). A value of 0 means there is no die to show, and an empty box is
    // drawn.
    const int values[2] = {game_.dieB(), game_.dieA()};
    for (int picture = 0; picture < 2; ++picture) {
      const QRect place = DiePlace(picture);
      if (values[picture] > 0) {
        p.drawImage(place, shell::ArtPicture(QStringLiteral("monopoly/Zuta_kocka/%1").arg(values[picture])));
      } else {
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(place).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
      }
      if (game_.crossed(picture)) {
        p.setPen(QPen(QColor(220, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(place.topLeft() + QPoint(2, 2), place.bottomRight() - QPoint(2, 2));
        p.drawLine(place.topRight() + QPoint(-2, 2), place.bottomLeft() + QPoint(2, -2));
      }
    }
    p.setFont(shell::PackFont(9, true));
    // The status text wraps between the roll button, which ends at 46, and the first die at 170:
    // it runs from 52 to 166. The refusal line below may be wider, because the dice end at 36,
    // above its top at 40.
    p.setPen(kStatusColour);
    p.drawText(QRect(panel.left() + 52, panel.top() + 7, 114, 34), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromStdString(game_.label3()));
    p.setPen(Qt::white);
    p.setFont(shell::PackFont(8, true));
    p.drawText(QRect(panel.left() + 52, panel.top() + 40, 170, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(game_.label2()));
  });
}

}  // namespace ludo
