/*
 * Shows the domino board and turns mouse and menu input into calls on board_, which draws back
 * through the cTreskelHost methods implemented here. New game, retry, solution, hover and click
 * all pass through command, which runs the work, refreshes the picture and returns the queued
 * sounds to run. AllDone shuts out hover and clicks, while the enabled flags govern the menu
 * items. A deal needs a fixed order: Clear, constructor, then DrawBoardGrid, which wipes the
 * surface before createPieces is called.
 */
#include "games/logic/treskel/treskel_window.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "shell/art/art.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/art/shared_drawing.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace treskel {
namespace {

constexpr const char* kHelpText =
    "Choose the dominoes for all exact places on the board by clicking. You have the useful tips showing the "
    "remaining dominoes. Game is solved when there are no remaining tips. There can be more than one solution, but "
    "each is approved.";

constexpr QColor kBoardBack(238, 233, 218);
constexpr QColor kGridLine(40, 36, 30);
constexpr double kLabelPoints = 8;

// The board's colours are kept in the 0xBBGGRR form.
QColor FromStored(long colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
// Puts red in the low byte, the inverse of FromStored: kBoardBack, (238, 233, 218), becomes
// 0xDAE9EE.
long ToStored(QColor colour) { return colour.red() | (colour.green() << 8) | (long(colour.blue()) << 16); }

}  // namespace

frmTreskel::frmTreskel(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picForm_ = shell::PictureBox(this, QStringLiteral("picForm"),
                               QRect(0, 0, kSize.width(), kSize.height() - kStrip.height() + 5));
  picBoard_ = shell::PictureBox(this, QStringLiteral("picBoard"), BoardPlace(T_));
  picBoard_->setBackColor(kBoardBack);
  picBoard_->setMouseTracking(true);
  picZeroTxt_ = shell::PictureBox(this, QStringLiteral("picZeroTxt"), kStrip);
  otkrivene_ = shell::TextLabel(picZeroTxt_, QStringLiteral("otkrivene"), QString(), QRect(2, 2, 328, 57),
                                kLabelPoints);
  otkrivene_->setWordWrap(true);
  otkrivene_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  otkrivene_->setStyleSheet(QStringLiteral("color: rgb(16, 38, 92); padding: 1px 6px;"));
  // The click handler receives no position, so the press point is kept here; boardClick acts on
  // the cell pressed, not the one under the release.
  connect(picBoard_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) { downAt_ = QPoint(int(x), int(y)); });
  connect(picBoard_, &shell::PictureSurface::mouseMove, this,
          [this](Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y) {
            // Negative positions are dropped before the division, which rounds toward zero and
            // would turn -5 / 29 into row or column 0.
            if (AllDone || commandRunning() || x < 0 || y < 0) return;
            command([this, x, y] { board_.mouseIn(int(y) / kPitch, int(x) / kPitch); });
          });
  connect(picBoard_, &shell::PictureSurface::clicked, this, [this] { boardClick(); });
  buildMenus();
}

// Makes room for T + 2 columns and T + 1 rows plus one pixel for the closing line: T = 6 gives 8 *
// 29 + 1 = 233 by 7 * 29 + 1 = 204, placed at (46, 28). At T = 8 the top is 0 and the height 262,
// so the board ends just where the strip begins.
QRect frmTreskel::BoardPlace(int T) {
  const QSize size(kPitch * T + 59, kPitch * T + 30);
  return {QPoint((kSize.width() - size.width()) / 2, 112 - 14 * T), size};
}

void frmTreskel::buildMenus() {
  shell::GameMenu& menu = gameMenu();
  QAction* newg = menu.standard(shell::GameMenu::Standard::NewGame, [this] { newGame(); }, QStringLiteral("newg"));
  menu.enableWhen(newg, [this] { return newGameEnabled_; });
  menu.command(QStringLiteral("rtg"), QStringLiteral("Retry the same Game"), QKeySequence(QStringLiteral("Ctrl+R")),
               [this] { retry(); });
  menu.separator();
  QAction* showso = menu.command(QStringLiteral("showso"), QStringLiteral("Solution"), {}, [this] { showSolution(); });
  menu.enableWhen(showso, [this] { return solutionEnabled_; });
  menu.separator();
  QMenu* options = addOptionsMenu();
  menu.enableWhen(options, [this] { return optionsEnabled_; });
  QMenu* dimensions = menu.submenu(QStringLiteral("mnuDimensions"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> sizes;
  // Captions give columns by rows: index 0 is T = 2 and reads 4x3, and the default index 4 is T =
  // 6, read as 8x7.
  for (int i = 0; i <= kMaxT - kMinT; ++i)
    sizes.push_back({i, QStringLiteral("%1x%2").arg(i + kMinT + 2).arg(i + kMinT + 1), QStringLiteral("tic%1").arg(i)});
  menu.choice(dimensions, sizes, [this](int index) {
    T_ = index + kMinT;
    newGame();
  }, {}, kDefaultT - kMinT);
}

void frmTreskel::formLoad() {
  if (SkipGameLoad()) return;
  T_ = kDefaultT;
  solutionEnabled_ = false;
  shell::PaintHoleForm(*picForm_);
  picForm_->refresh();
  picZeroTxt_->stretch(QRect(QPoint(0, 0), kStrip.size()), shell::ArtPicture(QStringLiteral("main/picBlueGradient")));
  picZeroTxt_->keepAsPicture();
  picZeroTxt_->refresh();
  shell::gHelpText = QString::fromLatin1(kHelpText);
  newGame();
}

void frmTreskel::exitGame() { AllDone = true; }

// sounds_ is emptied first, filled by PlaySoundWaiting during the work, then moved out as the
// result; refreshing after the work shows all its drawing at once.
void frmTreskel::command(const std::function<void()>& work) {
  run([this, work] {
    sounds_.clear();
    work();
    picBoard_->refresh();
    return std::exchange(sounds_, {});
  });
}

void frmTreskel::newGame() {
  command([this] {
    newGameEnabled_ = false;
    AllDone = true;
    MoveCount = 0;
    solutionEnabled_ = false;
    picBoard_->setEnabled(false);
    board_.Clear();
    board_.constructor(T_);
    DrawBoardGrid();
    AllDone = false;
    picBoard_->setEnabled(true);
    solutionEnabled_ = optionsEnabled_ = newGameEnabled_ = true;
  });
}

// Keeps the deal, since constructor isn't called again, and reopens a board on which showSolution
// had set AllDone.
void frmTreskel::retry() {
  command([this] {
    MoveCount = 0;
    board_.Clear();
    SetLabel(board_.printLoc());
    AllDone = false;
    solutionEnabled_ = true;
  });
}

void frmTreskel::showSolution() {
  command([this] {
    solutionEnabled_ = false;
    board_.ShowSolution();
    AllDone = true;
    solutionEnabled_ = true;
  });
}

void frmTreskel::boardClick() {
  if (AllDone || commandRunning()) return;
  command([this] {
    picBoard_->setEnabled(false);
    // The size choice goes off with the first click and stays off until newGame; retry and
    // showSolution don't restore it.
    optionsEnabled_ = false;
    board_.mouseClick(downAt_.y() / kPitch, downAt_.x() / kPitch);
    picBoard_->setEnabled(true);
  });
}

void frmTreskel::DrawBoardGrid() {
  const QRect place = BoardPlace(T_);
  if (picBoard_->geometry() != place) {
    picBoard_->setGeometry(place);
    picBoard_->setSurfaceSize(place.size());
  }
  picBoard_->clear();
  // One end serves both directions. The board has one row fewer than columns, so the last
  // horizontal line falls below the surface and is cut off: at T = 6 it lies at y = 232 on a
  // height of 204.
  const int end = kPitch * (T_ + 2);
  for (int i = 0; i <= T_ + 2; ++i) {
    picBoard_->drawLine(QPoint(kPitch * i, 0), QPoint(kPitch * i, end), kGridLine);
    picBoard_->drawLine(QPoint(0, kPitch * i), QPoint(end, kPitch * i), kGridLine);
  }
  board_.createPieces();
}

void frmTreskel::PaintCell(int number, int row, int column) {
  if (number < 0 || number >= shell::kDigitTokenCount) return;
  const QImage& token = shell::ArtPicture(shell::DigitTokenName(number));
  picBoard_->paintWith([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(kPitch * column + 5, kPitch * row + 5, shell::kDigitTokenSize, shell::kDigitTokenSize), token);
  });
}

// The cell's grid lines are drawn again too: a chosen domino's halves cover the line between them.
void frmTreskel::FillBack(const PixelRect& area) {
  picBoard_->fillRect(QRect(area.left, area.top, area.width, area.height), kBoardBack);
  // Steps back to the cell's own grid line: an area starting at 60 gives 58 / 29 * 29 = 58. The
  // outline is kPitch + 1 wide so that it also covers the line on the far side.
  const int left = (area.left - 2) / kPitch * kPitch;
  const int top = (area.top - 2) / kPitch * kPitch;
  picBoard_->drawRectOutline(QRect(left, top, kPitch + 1, kPitch + 1), kGridLine);
}

void frmTreskel::DrawLines(const std::array<PixelLine, 3>& lines, long colour, int width) {
  picBoard_->paintWith([&](QPainter& p) {
    p.setPen(QPen(FromStored(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const PixelLine& l : lines) p.drawLine(l.x1, l.y1, l.x2, l.y2);
  });
}

// The half reaches one pixel further, over the grid line, so that the two halves of a chosen
// domino join into one piece.
void frmTreskel::StretchDisc(const PixelRect& area, int side) {
  // Only the edge facing the partner moves, so the half grows by one pixel without shifting; a
  // side outside the four leaves it unchanged.
  QRect half(area.left, area.top, area.width, area.height);
  if (side == Right) half.adjust(0, 0, 1, 0);
  else if (side == Left) half.adjust(-1, 0, 0, 0);
  else if (side == Down) half.adjust(0, 0, 0, 1);
  else if (side == Up) half.adjust(0, -1, 0, 0);
  picBoard_->stretch(half,
                     shell::ArtPicture(QStringLiteral("main/disko/2")));
}

long frmTreskel::BackColor() const { return ToStored(kBoardBack); }

void frmTreskel::SetLabel(const std::string& text) { otkrivene_->setText(QString::fromStdString(text)); }

// Only queues the sound. One queued outside command would be lost when the next command clears the
// list.
void frmTreskel::PlaySoundWaiting(int sound) { sounds_.push_back(shell::WaitingSoundEffect(sound)); }

}  // namespace treskel
