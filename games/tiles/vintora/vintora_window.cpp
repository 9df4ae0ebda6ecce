#include "games/tiles/vintora/vintora_window.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "games/tiles/common/money_text.h"
#include "games/tiles/common/new_image_blink_view.h"
#include "games/tiles/common/stepped_move_view.h"
#include "shell/art/art.h"
#include "shell/art/art_chess.h"
#include "shell/art/game_banner.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/media/pack_sounds.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace vintora {
namespace {

constexpr QColor kTeal(0, 192, 192);
constexpr QColor kLightSquare(224, 224, 224);
constexpr QColor kDarkSquare(128, 128, 128);
constexpr QColor kGold(255, 210, 40);  // the frame of the dragged piece and of the armed helper
constexpr QRect kBoardPlace(0, 0, 344, 344);
constexpr int kBannerIndex = 7;
constexpr int kHelpersX = 350, kHelpersY = 212;

constexpr const char* kHelpText =
    "Group all the same chess pieces of the same type (e.g. white or black queens) connecting them, horizontally "
    "or vertically, in any shape."
    " You move the chess pieces similar to a real chess, by dragging and dropping. For example, bishop can jump "
    "diagonally over other pieces unlike a real chess. There are no pawns. You can eat the pieces by opposite "
    "color pieces. When you move a piece to an empty field, without group dissapearing, the new pieces are "
    "generated."
    " Your use of cumulative helpers such as the bomb and ladders will increase the future money cost for these "
    "helpers by adding the constant value depending on the chosen skill. The heart helper will double the future "
    "cost of heart.";

constexpr const char* kSkillCaptions[kSkills] = {"Easy (2 new images)", "Medium (3 new images)",
                                                 "Hard (4 new images)"};

// What a cell shows. Pieces and the blink's plain and upside-down tiles are offset by the value.
enum Look {
  kLookEmpty = 0,
  kLookPiece = 0,        // + value 1..10
  kLookRemoved = 11,
  kLookBlast = 12,       // + the effect picture's number 7..10
  kLookBlinkPlain = 30,  // + value
  kLookBlinkFlipped = 50,
};
int LookKey(int look, bool source) { return look * 2 + (source ? 1 : 0); }

QColor CellBack(int cell) { return (cell / kSide + cell % kSide) % 2 == 0 ? kLightSquare : kDarkSquare; }
// The cell's square inside the black grid lines.
QRect CellSquare(int cell) { return {kCellPitch * (cell % kSide) + 1, kCellPitch * (cell / kSide) + 1, 33, 33}; }

// The tile of a cell value in the piece sheet and its mask.
QRect TileOf(std::int16_t value) { return shell::PieceTileRect(PieceCode(value)); }

using shell::TextLabel;

QLabel* Caption(QWidget* parent, const char* name, const char* text, QRect place) {
  return TextLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), place, 9);
}

}  // namespace

QString BestScoreKey(int skill, int option) { return QStringLiteral("Hisc%1-%2").arg(skill).arg(option); }

int PieceCode(std::int16_t value) {
  // The art's codes run pawn, knight, bishop, rook, queen, king; the board's king, queen, rook,
  // bishop, knight.
  const PieceType type = TypeOf(value);
  if (type == PieceType::None) return 0;
  const int kind = 7 - static_cast<int>(type);  // 2 knight .. 6 king
  return ColourOf(value) == Colour::White ? kind : kind + 6;
}

frmVintora::frmVintora(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  setAutoFillBackground(true);
  QPalette teal = palette();
  teal.setColor(QPalette::Window, kTeal);
  setPalette(teal);
  picBoard_ = shell::PictureBox(this, "picBoard", kBoardPlace);
  picBoard_->setBackColor(Qt::black);
  picBoard_->clear();
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
            if (b == Qt::LeftButton) onPress(x, y);
          });
  connect(picBoard_, &shell::PictureSurface::mouseUp, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
            if (b == Qt::LeftButton) onRelease(x, y);
          });
  shown_.fill(-1);
  buildPanels();
  buildHelpers();
  buildMenu();
}

frmVintora::~frmVintora() = default;

QRect frmVintora::PiecePlace(int cell) {
  return {kCellPitch * (cell % kSide) + 2, kCellPitch * (cell / kSide) + 2, shell::kPieceTileSide,
          shell::kPieceTileSide};
}

int frmVintora::CellAt(QPoint pixel) { return tiles::CellAtPixel(pixel.x(), pixel.y()); }

void frmVintora::buildPanels() {
  tiles::GreyStick(this, "lblZeroStick", QRect(341, -2, 9, 345));

  auto* banner = shell::PictureBox(this, "picZeroTitle", QRect(350, 0, 159, 65));
  banner->setBackColor(kTeal);
  banner->clear();
  shell::DrawGameBanner(*banner, kBannerIndex, 2385, 915);

  auto* lova = shell::PictureBox(this, "lova", QRect(350, 64, 161, 73));
  lova->setPicture(shell::ArtPicture("main/picBlueGradient"));
  lova->clear();
  Caption(lova, "lblZeroScore", " Score:", QRect(4, 5, 70, 18));
  Caption(lova, "lblZeroHiscore", " Hiscore:", QRect(4, 27, 70, 18));
  Caption(lova, "lblZeroCash", "Cash:", QRect(8, 49, 66, 18));
  lblScore_ = Caption(lova, "lblScore", "0", QRect(78, 5, 78, 18));
  lblHiscore_ = Caption(lova, "lblHiscore", "0", QRect(78, 27, 78, 18));
  lblCash_ = Caption(lova, "lblCash", "", QRect(78, 49, 78, 18));
  lblScore_->setStyleSheet(QStringLiteral("color: rgb(10, 40, 120);"));
  lblHiscore_->setStyleSheet(QStringLiteral("color: rgb(170, 20, 20);"));
  lblCash_->setStyleSheet(QStringLiteral("color: rgb(0, 110, 20);"));
  best_ = std::make_unique<tiles::BestScoreLabel>(lblHiscore_);

  cmdSave_ = shell::SkinButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save score"), QRect(413, 144, 89, 25));
  connect(cmdSave_, &shell::ctrl_SkinableButton::Click, this, [this] {
    run([this] { return tiles::SaveScore(*best_, game_.score()); }, {.beepWhenRefused = true});
  });
  cmdCont_ = shell::SkinButton(this, QStringLiteral("cmdCont"), QStringLiteral("Continue"), QRect(127, 159, 89, 25));
  connect(cmdCont_, &shell::ctrl_SkinableButton::Click, this, [this] { play([this] { return game_.pressContinue(); }); });
}

void frmVintora::buildHelpers() {
  helpers_ = tiles::BuildHelperColumn(this, QPoint(kHelpersX, kHelpersY), QRect(382, kHelpersY, 137, 137));
  for (int k = 0; k < 4; ++k) {
    const auto helper = static_cast<Helper>(k + 1);
    connect(helpers_.pictures[k], &shell::PictureSurface::mouseDown, this,
            [this, helper] { play([this, helper] { return game_.buyHelper(helper); }, true); });
  }
}

void frmVintora::buildMenu() {
  shell::GameMenu& menu = gameMenu();
  menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.separator();
  QMenu* options = addOptionsMenu();
  QMenu* collect = menu.submenu(QStringLiteral("nu"), QStringLiteral("Images to collect"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int i = 0; i < static_cast<int>(kCollectOptions.size()); ++i)
    items.push_back({i, QString::number(kCollectOptions[static_cast<std::size_t>(i)]), QStringLiteral("sp%1").arg(i)});
  collect_ = &menu.choice(collect, items, [this](int i) {
    game_.setOption(i);
    newGame();
  }, {}, kDefaultOption);
  collect_->follow([this] { return game_.option(); });

  QMenu* skill = menu.submenu(QStringLiteral("Skill"), QStringLiteral("Skill"), options);
  std::vector<shell::GameMenu::ChoiceItem> skills;
  for (int i = 0; i < kSkills; ++i)
    skills.push_back({i, QString::fromLatin1(kSkillCaptions[i]), QStringLiteral("Skillg%1").arg(i)});
  skills_ = &menu.choice(skill, skills, [this](int i) {
    game_.setSkill(i);
    newGame();
  }, {}, kDefaultSkill);
  skills_->follow([this] { return game_.skill(); });
  menu.enableWhen(options, [this] { return game_.optionsEnabled(); });
  menu.enableWhen(skill, [this] { return game_.optionsEnabled(); });
}

void frmVintora::formLoad() {
  if (SkipGameLoad()) return;
  cmdSave_->Refresh();
  cmdCont_->Refresh();
  cmdCont_->raise();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  newGame();
}

void frmVintora::newGame() {
  play([this] {
    endDragLook();
    best_->read(QString::fromLatin1(kOwner), BestScoreKey(game_.skill(), game_.option()));
    return game_.newGame();
  });
}

void frmVintora::onPress(double x, double y) {
  if (commandRunning()) return shell::BeepIfSound();
  const int cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
  if (cell < 0) return;
  game_.startDrag(cell);
  if (game_.dragSource() == VintoraGame::kNoSource) return;
  const QImage& icon = shell::ArtPicture("main/picDragIcon");
  picBoard_->setCursor(QCursor(QPixmap::fromImage(icon), icon.width() / 2, icon.height() / 2));
  redraw();
}

void frmVintora::onRelease(double x, double y) {
  if (game_.dragSource() == VintoraGame::kNoSource) return;
  endDragLook();
  const int cell = CellAt(QPoint(static_cast<int>(x), static_cast<int>(y)));
  if (cell < 0) {  // dropped anywhere but on a cell: the drag leaves nothing behind
    game_.cancelDrag();
    redraw();
    return;
  }
  play([this, cell] { return game_.drop(cell); });
}

void frmVintora::endDragLook() { picBoard_->unsetCursor(); }

void frmVintora::play(const std::function<Effects()>& command, bool waitPointer) {
  run(
      [this, &command] {
        const Effects first = command();
        redraw();
        playEffects(first);
        tiles::RunSteps(*this, game_);
        return Effects{};
      },
      {.beepWhenRefused = true, .waitPointer = waitPointer});
}

void frmVintora::redraw() {
  drawCells();
  lblScore_->setText(QString::number(game_.score()));
  lblCash_->setText(QString::fromStdString(tiles::MoneyText(game_.cash())));
  for (int k = 0; k < 4; ++k)
    helpers_.prices[k]->setText(QString::fromStdString(tiles::MoneyText(game_.price(static_cast<Helper>(k + 1)))));
  for (shell::PictureSurface* picture : helpers_.pictures) picture->setEnabled(game_.helpersEnabled());
  // The armed helper wears a gold frame until it acts.
  if (shownArmed_ != game_.armedHelper()) {
    shownArmed_ = game_.armedHelper();
    for (int k = 0; k < 4; ++k) {
      shell::PictureSurface* picture = helpers_.pictures[k];
      picture->clear();
      if (static_cast<int>(shownArmed_) == k + 1)
        picture->paintWith([](QPainter& p) {
          p.setRenderHint(QPainter::Antialiasing);
          p.setPen(QPen(kGold, 2.5));
          p.setBrush(Qt::NoBrush);
          p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 5, 5);
        });
      picture->refresh();
    }
  }
  cmdCont_->setVisible(game_.continueShown());
}

void frmVintora::drawCells() {
  const tiles::NewImageBlink& blink = game_.blink();
  for (int cell = 0; cell < kCells; ++cell) {
    const std::int16_t value = game_.board()[cell];
    const std::int16_t blinking = blink.blinkingKind(cell);
    int look = kLookPiece + value;
    if (game_.removing(cell)) look = kLookRemoved;
    else if (game_.blasted(cell)) look = kLookBlast + game_.blastPicture();
    else if (blinking != 0) look = (blink.upsideDown() ? kLookBlinkFlipped : kLookBlinkPlain) + blinking;
    const int key = LookKey(look, game_.dragSource() == cell);
    if (shown_[cell] == key) continue;
    shown_[cell] = key;
    picBoard_->paintWith([this, cell, look](QPainter& p) { drawCell(p, cell, look); }, CellSquare(cell));
  }
  picBoard_->refresh();
}

void frmVintora::drawCell(QPainter& p, int cell, int look) {
  const QRect square = CellSquare(cell);
  const QRect place = PiecePlace(cell);
  const QColor back = CellBack(cell);
  shell::PaintBevelledSquare(p, square, back);
  p.setClipRect(square);
  const QImage& figure = shell::ArtPicture("vintora/figure");
  if (look >= kLookBlinkPlain) {
    const bool flipped = look >= kLookBlinkFlipped;
    const auto value = static_cast<std::int16_t>(look - (flipped ? kLookBlinkFlipped : kLookBlinkPlain));
    const QImage tile = figure.copy(TileOf(value));
    // Upside down the tile is stretched a little past the cell, from its lower edge upwards.
    const QRect over = flipped ? QRect(place.x(), place.y() - 5, 38, 36) : place;
    tiles::DrawBlinkLook(p, over, tile, flipped);
  } else if (look >= kLookBlast) {
    p.drawImage(place.topLeft(), shell::ArtPicture(QStringLiteral("tandry/Uzorak/%1").arg(look - kLookBlast)));
  } else if (look == kLookRemoved) {
    p.drawImage(place.topLeft(), shell::ArtPicture("tandry/Uzorak/8"));
  } else if (look > kLookEmpty) {
    shell::PaintPieceTile(p, place.topLeft(), PieceCode(static_cast<std::int16_t>(look)));
  }
  if (game_.dragSource() == cell) {  // the piece being dragged wears a gold frame
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGold, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(square).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    p.setRenderHint(QPainter::Antialiasing, false);
  }
  p.setClipping(false);
}

}  // namespace vintora
