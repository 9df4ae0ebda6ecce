/*
 * Shows one DrMarioGame as a window: the Continue button, the menu and the pause act on game_, and
 * redraw() copies its state to the widgets. The bottle and the preview are painted anew each time
 * from the engine's cells and pills, with pictures that Sprite() cuts from the sheet once. The
 * constructor builds the widgets and the menu; formLoad() then draws the background and sets up
 * the first game.
 */
#include "games/arcade/drmario/drmario_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <array>

#include "games/arcade/drmario/drmario_art.h"
#include "shell/art/picture_surface.h"
#include "shell/art/png_resource.h"
#include "shell/media/resource_scrambler.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

// The resource set lives in the static arcade library; naming it keeps the linker from dropping
// it. Qt's macro must be used outside any namespace.
static void InitMarioResources() { Q_INIT_RESOURCE(drmario); }

namespace drmario {
namespace {

// 128 x 256 pixels, one 16-pixel square for each cell, so cell positions need no scaling.
constexpr QRect kBottlePlace{24, 72, kColumns * kTile, kRows * kTile};
// Room for one flat pill, above the columns where it will enter: column 4 begins at 24 + 3 * 16 =
// 72.
constexpr QRect kPreviewPlace{71, 40, 2 * kTile, kTile};
// Each caption stands 16 pixels above its value, so the two arrays must keep the same order.
constexpr int kValueTops[3] = {230, 272, 312};  // level, score, viruses left
constexpr const char* kCaptions[3] = {"Level", "Score", "Viruses"};

constexpr const char* kHelpText =
    "Destroy all the viruses by dropping pills. Control the pills with arrow keys. Move left, right, down key for "
    "speeding down, up key for rotation. Viruses are destroyed when the count of lined up, horizontally or "
    "vertically, viruses and pills is 4+.";

// Gives an empty array when the resource cannot be opened. Registering the resources on each call
// does no harm, as Qt allows it to be repeated.
QByteArray StoredResource(const char* name) {
  InitMarioResources();
  QFile file(QStringLiteral(":/drmario/") + QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sheet's 8 shapes in the three colours, each as one transparent picture, made once.
const QImage& Sprite(int shape, int colour) {
  // A static local is filled on the first call only, so later paints just look a picture up.
  static const std::array<QImage, 8 * kColours> sprites = [] {
    std::array<QImage, 8 * kColours> made;
    QImage sheet;
    if (const auto bytes = shell::FlipResourceHead(StoredResource("sprites")))
      sheet = QImage::fromData(*bytes, "PNG").convertToFormat(QImage::Format_RGB32);
    // A sheet that is absent or cannot be read leaves a null image of size 0 x 0, which fails this
    // test too; the sheet is then drawn by code.
    if (sheet.size() != QSize(kSheetWidth, kSheetHeight)) sheet = DrawSpriteSheet();
    for (int s = 0; s < 8; ++s)
      for (int c = 1; c <= kColours; ++c) made[static_cast<std::size_t>(s * kColours + c - 1)] = ShapePicture(sheet, s, c);
    return made;
  }();
  // Shape 4 in colour 2 is at 4 * 3 + 2 - 1 = 13. Colour 0 has no picture and would land on the
  // wrong slot, so callers must leave out empty cells.
  return sprites[static_cast<std::size_t>(shape * kColours + colour - 1)];
}

// Dying is tested first, so that a virus in a line shows the dying picture as well. animFrame is 0
// or 1, the values of kVirusA and kVirusB; a half whose partner lies above gets 3 + 3 = 6,
// kPartnerAbove.
int CellShape(const PillCell& c, int animFrame) {
  if (c.KillTimer > 0) return kDying;
  if (c.IsVirus) return animFrame;
  return c.Linked ? kSingleHalf + c.LinkDir : kSingleHalf;
}

QLabel* ValueLabel(QWidget* parent, const QString& name, const QString& text, QRect place, double points) {
  QLabel* label = shell::TextLabel(parent, name, text, place, points, true);
  label->setStyleSheet(QStringLiteral("color: rgb(20, 44, 84); background: transparent;"));
  return label;
}

}  // namespace

// Speeds outside 0..2 take the nearest end: 7 gives the 25 ms of speed 2.
int frmMario::getInterval(int speed) { return kSpeedIntervalsMs[std::clamp(speed, 0, 2)]; }

frmMario::frmMario(QWidget* parent) : RealTimeWindow(parent) {
  resize(kSize);
  // Qt stacks sibling widgets in the order they are made, so the background picture has to come
  // first and the pause veil after the bottle and the labels.
  picPNG_ = shell::PictureBox(this, QStringLiteral("picPNG"), QRect(QPoint(0, 0), kSize));
  picmain_ = shell::PictureBox(this, QStringLiteral("picmain"), kBottlePlace);
  picmain_->setBackColor(QColor(14, 20, 40));
  picfuture_ = shell::PictureBox(this, QStringLiteral("Picfuture"), kPreviewPlace);
  picfuture_->setBackColor(QColor(14, 20, 40));

  // A child of the bottle picture, so its place counts from the bottle's corner, and it is hidden
  // along with the bottle.
  lblNext_ = shell::TextLabel(picmain_, QStringLiteral("lblNext"), QStringLiteral("Waiting..."),
                              QRect(0, 80, kBottlePlace.width(), 24), 12, true);
  lblNext_->setAlignment(Qt::AlignCenter);
  lblNext_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  lblNext_->hide();
  shpstart_ = new QWidget(picmain_);
  shpstart_->setObjectName(QStringLiteral("shpstart"));
  shpstart_->setGeometry(16, 232, 97, 33);
  shpstart_->setStyleSheet(QStringLiteral("background: rgba(255, 214, 60, 70); border: 2px solid rgb(255, 214, 60); "
                                          "border-radius: 8px;"));
  shpstart_->hide();

  for (int i = 0; i < 3; ++i)
    ValueLabel(this, QStringLiteral("cap%1").arg(i), QString::fromLatin1(kCaptions[i]),
               QRect(200, kValueTops[i] - 16, 100, 16), 8);
  level_ = ValueLabel(this, QStringLiteral("lblmain_2"), {}, QRect(200, kValueTops[0], 100, 20), 12);
  score_ = ValueLabel(this, QStringLiteral("lblmain_1"), QStringLiteral("0"), QRect(200, kValueTops[1], 100, 20), 12);
  viruses_ = ValueLabel(this, QStringLiteral("lblmain_4"), {}, QRect(200, kValueTops[2], 100, 20), 12);

  // The veil is partly transparent and covers the whole window; pauseChanged() shows and hides it.
  shpmain_ = new QWidget(this);
  shpmain_->setObjectName(QStringLiteral("shpmain"));
  shpmain_->setGeometry(QRect(QPoint(0, 0), kSize));
  shpmain_->setStyleSheet(QStringLiteral("background: rgba(8, 16, 36, 200);"));
  shpmain_->hide();
  auto* paused = shell::TextLabel(this, QStringLiteral("lblpaused"), QStringLiteral("Paused"),
                                  QRect(0, 136, kSize.width(), 40), 24, true);
  paused->setAlignment(Qt::AlignCenter);
  paused->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  setPausedLabel(paused);

  auto* cont = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(121, 160, 89, 24));
  // reset() has already laid a bottle to look at; start() replaces it with the one that is played.
  setContinueButton(cont, [this] { return game_.start(); });
  buildMenu();
}

void frmMario::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  addNewGame([this] { return game_.reset(); });
  menu.separator();
  // Before "Continue" there is nothing to pause: the item only beeps.
  mnuPause_ = menu.command(QStringLiteral("mnuPause"), QStringLiteral("Pause Game"), QKeySequence(Qt::CTRL | Qt::Key_P),
                           [this] {
                             gameCommand([this] {
                               if (continueShowing()) return Effects{shell::BeepEffect()};
                               setPaused(!paused());
                               return Effects{};
                             });
                           });
  mnuPause_->setCheckable(true);
  // Qt flips the mark of a checkable action on each trigger by itself. Setting it from paused()
  // takes the mark back when the command only beeped.
  connect(mnuPause_, &QAction::triggered, this, [this] { mnuPause_->setChecked(paused()); });

  QMenu* options = addOptionsMenu();
  // The condition is constant, so the speed can be chosen in any phase of the game.
  menu.enableWhen(options, [] { return true; });
  QMenu* speed = menu.submenu(QStringLiteral("mnuSpeed"), QStringLiteral("Speed"), options);
  menu.choice(speed,
              {{0, QStringLiteral("Speed low"), QStringLiteral("mnuSpeed_0")},
               {1, QStringLiteral("Speed medium"), QStringLiteral("mnuSpeed_1")},
               {2, QStringLiteral("Speed high"), QStringLiteral("mnuSpeed_2")}},
              [this](int value) {
                gameCommand([this, value] {
                  game_.setSpeed(value);
                  return Effects{};
                });
              },
              {}, 1)
      .follow([this] { return game_.speed(); });
}

// The game's constructor has already run reset() once but dropped its effects; here it goes
// through run(), and redraw() shows the outcome.
void frmMario::formLoad() {
  if (SkipGameLoad()) return;
  shell::DrawPngResource(*picPNG_, StoredResource("PNG_MARIO"), kSize.width(), kSize.height());
  picPNG_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] { return game_.reset(); });
  redraw();
}

void frmMario::exitGame() {
  // Closing the game first makes playing() false, so a step that still arrives moves nothing.
  game_.exit();
  RealTimeWindow::exitGame();
}

// The game is told first, because redraw() at the end asks it whether the preview may show.
void frmMario::pauseChanged(bool paused) {
  game_.setPaused(paused);
  if (mnuPause_) mnuPause_->setChecked(paused);
  shpmain_->setVisible(paused);
  if (paused) {
    // The veil is raised before the label; the other way round it would cover the word. The name
    // looked up must stay the one given in the constructor.
    shpmain_->raise();
    findChild<QLabel*>(QStringLiteral("lblpaused"))->raise();
  }
  redraw();
}

// Reads the game and changes nothing in it, so an extra call is harmless. The virus count comes
// from the last VirusChanged event, not from the board.
void frmMario::redraw() {
  drawBottle();
  drawPreview();
  level_->setText(QString::number(game_.level()));
  score_->setText(QString::number(game_.score()));
  viruses_->setText(QString::number(game_.virusLabel()));
  lblNext_->setVisible(game_.waitingShown());
  // Both tests are needed: the blink flag may still be set after a phase has changed, and the
  // shape belongs to the wait only.
  shpstart_->setVisible(game_.waitingShown() && game_.startShapeShown());
}

void frmMario::drawBottle() {
  // The bottle is hidden during a pause, and previewShown() hides the next pill too.
  picmain_->setVisible(!paused());
  shell::PictureSurface& box = *picmain_;
  box.clear();
  const DrMarioCLS& e = game_.engine();
  box.paintWith([&e](QPainter& p) {
    const int height = e.rows() * e.tileWidth();
    for (int y = 1; y <= e.rows(); ++y)
      for (int x = 1; x <= e.columns(); ++x) {
        const PillCell& c = e.cell(x, y);
        if (c.Color == 0) continue;
        // Rows count upwards but pixels downwards: row 1 of 16 starts at 256 - 16 = 240. A cell
        // already moved there with 12 pixels still to fall is drawn at 228.
        p.drawImage((x - 1) * e.tileWidth(), height - y * e.tileWidth() - c.FallOffset,
                    Sprite(CellShape(c, e.animFrame()), c.Color));
      }
    if (!e.pillFalling()) return;
    const PillRec& pill = e.current();
    const bool horizontal = pill.State == kHorizontal;
    // A new pill in row 16 with offset 16 starts at 256 - 256 - 16 = -16, just out of sight. When
    // it drops a row, Y falls by one as Offset goes back to 16, so the picture does not jump.
    const int top = height - pill.Y * e.tileWidth() - pill.Offset;
    p.drawImage((pill.X - 1) * e.tileWidth(), top, Sprite(horizontal ? kPartnerRight : kPartnerAbove, pill.Color1));
    // Color1 is the left or lower half, so the second picture goes one column to the right or one
    // row up. Each shape is named after the side where its partner lies.
    if (horizontal) p.drawImage(pill.X * e.tileWidth(), top, Sprite(kPartnerLeft, pill.Color2));
    else p.drawImage((pill.X - 1) * e.tileWidth(), top - e.tileWidth(), Sprite(kPartnerBelow, pill.Color2));
  });
  box.refresh();
}

void frmMario::drawPreview() {
  picfuture_->setVisible(game_.previewShown());
  shell::PictureSurface& box = *picfuture_;
  box.clear();
  const PillRec& next = game_.engine().nextPill();
  // Colour 0 means that no pill has been drawn yet, and Sprite() has no picture for it.
  if (next.Color1 > 0) {
    box.paintWith([&next](QPainter& p) {
      p.drawImage(0, 0, Sprite(kPartnerRight, next.Color1));
      p.drawImage(kTile, 0, Sprite(kPartnerLeft, next.Color2));
    });
  }
  box.refresh();
}

}  // namespace drmario
