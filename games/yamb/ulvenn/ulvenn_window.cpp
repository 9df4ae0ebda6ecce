/*
 * Builds the score table and the dice panel, passes clicks to the game and paints its state. The
 * constructor creates the widgets and wires each one to a game call made through run; formLoad
 * then prepares the pictures and sets up the first game. Rules and turn state live in game_ alone,
 * so redraw rebuilds both panels from its fields and decides nothing itself. The table cells are
 * no widgets: CellPlace gives their place both for painting and for finding the cell under a
 * click.
 */
#include "games/yamb/ulvenn/ulvenn_window.h"

#include <QLabel>
#include <QPainter>

#include "games/yamb/yamb/yamb_art.h"
#include "shell/art/art.h"
#include "shell/art/art_falling_blocks.h"
#include "shell/art/pack_fonts.h"
#include "shell/art/picture_surface.h"
#include "shell/core/twips.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "shell/window/window_parts.h"

namespace ulvenn {
namespace {

using yamb::CellOf;

constexpr const char* kHelpText =
    "The game with color combinations similar to a shorten game Yamb. There are 6 colors which can be repeated. "
    "You have some rules in table tooltips. For 1st successful roll you score bonus 2 points and for 2nd 1 point. "
    "You can choose which rows and columns you want to play by clicking on their headers before you start "
    "playing.\n- Left click is for correct insertions.\n- Right click is to announce the fields of 4th column.\n- "
    "Left click and <Ctrl> are to force insertions for bad results (also in 4th column even if it is not "
    "announced).";

// Header and tooltip of one row. The table below is indexed by row - kFirstRow, so it must keep
// the order of the rows, and the points in its tooltips must match those the rules score.
struct RowText {
  const char* header;
  const char* tooltip;
};
constexpr RowText kRowTexts[] = {
    {" Pair", "Collect 2 of a kind. Points are 10."},
    {" Triple", "Collect 3 of a kind. Points are 20."},
    {" Two pairs", "Collect 2 times 2 of a kind. Points are 30."},
    {" Full", "Collect full house, 3 of a kind and a 2 of a kind. Points are 40."},
    {" Diff", "Collect different colors. Points are 50."},
    {" Poker", "Collect 4 of a kind. Points are 60."},
    {" Ulvenn", "Collect 5 of a kind. Points are 70."},
};
constexpr const char* kColumnTips[] = {
    "Fill it from top to the bottom in yellow blank field.",
    "Fill it from bottom to the top in yellow blank field.",
    "Fill it on your free will in yellow blank field.",
    "Before you fill it you have to announce it in first roll. Announce it on your free will in yellow blank field.",
};

// The strip's blocks at the twip offsets 0, 1785, 765, 1020, 1275 and 1530, colours 1 to 6.
constexpr int kColourBlocks[kColours] = {0, 7, 3, 4, 5, 6};

// The pitches add a gap of 2 pixels to the cell size of 44 x 18, giving 46 across and 20 down. The
// fourth column therefore ends at 86 + 4 x 46 - 2 = 268, inside the window's width of 276.
constexpr int kCellsLeft = 86;
constexpr int kTableTop = 26;
constexpr QSize kCellSize = yamb::kColumnPictureSize;
constexpr int kColumnPitch = kCellSize.width() + 2;
constexpr int kRowPitch = kCellSize.height() + 2;
constexpr int kGameRows = kRows - kFirstRow;
// One row more than the game has makes room for the column sums, and the last 26 pixels for the
// total: 26 + 20 x 8 + 26 = 212.
constexpr QRect kTablePlace{0, 0, frmMicroUlvenn::kSize.width(), kTableTop + kRowPitch * (kGameRows + 1) + 26};
// QRect::bottom() is the last row inside the rectangle, hence the + 1. The dice panel starts at
// 212 and takes the remaining 272 - 212 = 60 pixels.
constexpr QRect kDicePlace{0, kTablePlace.bottom() + 1, frmMicroUlvenn::kSize.width(),
                           frmMicroUlvenn::kSize.height() - kTablePlace.height()};
constexpr int kDieSide = 23;  // 345 twips
constexpr QColor kHeaderColour{72, 51, 34};
constexpr QColor kWritableColour{255, 255, 128};
constexpr QColor kOutOfPlayColour{64, 64, 64};
constexpr QColor kWrittenColour{128, 255, 128};
constexpr QColor kAnnouncedColour{255, 128, 255};

// The sums stand directly under the last row, at 26 + 20 x 7 = 166.
int SumsTop() { return kTableTop + kRowPitch * kGameRows; }

}  // namespace

// Relative to the table panel. Cell 47 is column 3, row 8, so it lies at x = 86 + 3 x 46 = 224 and
// y = 26 + 2 x 20 = 66. Rows under kFirstRow would land above the table, so callers leave them
// out.
QRect frmMicroUlvenn::CellPlace(int cell) {
  return {QPoint(kCellsLeft + kColumnPitch * yamb::ColumnOf(cell), kTableTop + kRowPitch * (yamb::RowOf(cell) - kFirstRow)),
          kCellSize};
}

frmMicroUlvenn::frmMicroUlvenn(QWidget* parent) : GameWindow(parent) {
  resize(kSize);
  picTable_ = shell::PictureBox(this, QStringLiteral("picTable"), kTablePlace);
  picDice_ = shell::PictureBox(this, QStringLiteral("picDice"), kDicePlace);
  connect(picTable_, &shell::PictureSurface::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y) {
            const QPoint at{int(x), int(y)};
            // Rows 0 to 5 are skipped because their computed places reach into the headings. A
            // click in the gap between two cells matches none and is ignored.
            for (int cell = 0; cell < kCells; ++cell)
              if (yamb::RowOf(cell) >= kFirstRow && CellPlace(cell).contains(at)) {
                const bool right = button == Qt::RightButton;
                const bool ctrl = shift.testFlag(Qt::ControlModifier);
                run([this, cell, right, ctrl] { return game_.clickCell(cell, right, ctrl); }, {.beepWhenRefused = true});
                return;
              }
          });
  for (int column = 0; column < kColumns; ++column) {
    auto* pok = shell::PictureBox(picTable_, QStringLiteral("pok%1").arg(column),
                                  QRect(QPoint(kCellsLeft + kColumnPitch * column, 4), kCellSize));
    pok->setToolTip(QString::fromLatin1(kColumnTips[column]));
    pok->setCursor(Qt::PointingHandCursor);
    // The column is captured by value, since the loop variable is gone by the time a click
    // arrives.
    connect(pok, &shell::PictureSurface::mouseDown, this, [this, column] {
      run([this, column] { return game_.clickColumn(column); }, {.beepWhenRefused = true});
    });
    pok_[std::size_t(column)] = pok;
  }
  for (int row = kFirstRow; row < kRows; ++row) {
    auto* header = shell::PictureBox(picTable_, QStringLiteral("Opis%1").arg(row),
                                     QRect(4, kTableTop + kRowPitch * (row - kFirstRow), kCellsLeft - 6, kCellSize.height()));
    header->setToolTip(QString::fromLatin1(kRowTexts[row - kFirstRow].tooltip));
    header->setCursor(Qt::PointingHandCursor);
    connect(header, &shell::PictureSurface::mouseDown, this, [this, row] {
      run([this, row] { return game_.clickRowHeader(row); }, {.beepWhenRefused = true});
    });
    // Indexed by the full row number, so entries 0 to 5 stay null and loops over the headers must
    // start at kFirstRow.
    Opis_[std::size_t(row)] = header;
  }
  // The total and the throw count lie over the panels, so that they stay readable once the
  // panels are disabled at the end of a game.
  bodovi_ = shell::TextLabel(this, QStringLiteral("bodovi"), {}, {kCellsLeft, SumsTop() + kRowPitch + 2, kColumnPitch * 4 - 2, 20}, 10);
  // The label spans the four columns, 4 x 46 - 2 = 182 pixels, so right alignment ends the total
  // under the last one.
  bodovi_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  for (int die = 0; die < kDice; ++die) {
    // The last die covers x = 140 to 162, which leaves it clear of OK at 178.
    auto* box = shell::PictureBox(picDice_, QStringLiteral("Kocka%1").arg(die), QRect(12 + 32 * die, 18, kDieSide, kDieSide));
    box->setCursor(Qt::PointingHandCursor);
    connect(box, &shell::PictureSurface::mouseDown, this, [this, die] {
      run([this, die] { return game_.clickDie(die); }, {.beepWhenRefused = true});
    });
    Kocka_[std::size_t(die)] = box;
  }
  cmdOK_ = shell::SkinButton(picDice_, QStringLiteral("cmdOK"), QStringLiteral("OK"), {178, 14, 52, 30});
  connect(cmdOK_, &shell::ctrl_SkinableButton::Click, this, [this] {
    // random() is asked at each press, so a source given to setRandom after construction still
    // takes effect.
    run([this] { return game_.throwDice(random()); });  // OK is off while a throw plays
  });
  // A child of the window and not of the dice panel, so the panel's top is added to its y.
  lblThrow_ = shell::TextLabel(this, QStringLiteral("lblThrow"), {}, {234, kDicePlace.top() + 20, 40, 18}, 9);
  // New Game is taken at once, even while a throw's or a write's sound plays.
  gameMenu().standard(
      shell::GameMenu::Standard::NewGame,
      [this] {
        run(
            [this] {
              game_.newGame();
              return shell::Effects{};
            },
            {.insideAnother = true});
      },
      QStringLiteral("newg"));
}

void frmMicroUlvenn::formLoad() {
  // Leaving here keeps the colour squares null and the game as its constructor made it.
  if (SkipGameLoad()) return;
  const QImage& strip = shell::ArtPicture(QString::fromLatin1(shell::kBlockStripArt));
  // Colour n is kept at index n - 1: colour 2 is c = 1, cut from block 7 of the strip. drawDice
  // relies on that order.
  for (int c = 0; c < kColours; ++c)
    zuta_[std::size_t(c)] = strip.copy(QRect(shell::BlockCorner(kColourBlocks[c]), QSize(shell::kBlockSide, shell::kBlockSide)));
  // The aspect ratio is ignored so that the gradient fills the whole panel.
  QImage blue = shell::ArtPicture(QStringLiteral("main/picBlueGradient"))
                    .scaled(kTablePlace.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picTable_->setPicture(blue);
  picDice_->setPicture(shell::ArtPicture(QStringLiteral("main/picGrad4Sides"))
                           .scaled(kDicePlace.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  shell::gHelpText = QString::fromLatin1(kHelpText);
  run([this] {
    game_.load(random());
    return shell::Effects{};
  });
}

void frmMicroUlvenn::redraw() {
  drawTable();
  drawDice();
}

void frmMicroUlvenn::drawTable() {
  const UlvennGame& g = game_;
  // In Qt a disabled parent disables its children too, so one call stops clicks on the cells and
  // on both kinds of header.
  picTable_->setEnabled(g.panelsEnabled);
  for (int column = 0; column < kColumns; ++column) {
    shell::PictureSurface* pok = pok_[std::size_t(column)];
    pok->setPicture(yamb::ColumnPicture(column, g.columnOn[std::size_t(column)]));
    pok->clear();
    pok->refresh();
  }
  const QFont font = shell::PackFont(8, true);
  for (int row = kFirstRow; row < kRows; ++row) {
    shell::PictureSurface* header = Opis_[std::size_t(row)];
    const bool inPlay = g.rowInPlay[std::size_t(row)];
    header->setBackColor(inPlay ? kHeaderColour : QColor(150, 140, 130));
    header->clear();
    header->paintWith([&](QPainter& p) {
      p.setFont(font);
      p.setPen(inPlay ? QColor(255, 240, 200) : QColor(90, 80, 70));
      p.drawText(header->rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 QString::fromLatin1(kRowTexts[row - kFirstRow].header));
    });
    header->refresh();
  }
  picTable_->clear();
  picTable_->paintWith([&](QPainter& p) {
    p.setFont(font);
    for (int column = 0; column < kColumns; ++column) {
      for (int row = kFirstRow; row < kRows; ++row) {
        const int cell = CellOf(column, row);
        const QRect place = CellPlace(cell);
        // The order of the tests matters: the last written cell is also a written one, and an
        // announced cell may also be writable, so the special colours come first. A blank cell
        // that is in play but not writable at present stays white.
        QColor fill = Qt::white;
        if (cell == g.lastWritten)
          fill = kWrittenColour;
        else if (cell == g.announced)
          fill = kAnnouncedColour;
        else if (g.written[std::size_t(cell)])
          fill = Qt::white;
        else if (g.writable[std::size_t(cell)])
          fill = kWritableColour;
        else if (!g.rowInPlay[std::size_t(row)] || !g.columnOn[std::size_t(column)])
          fill = kOutOfPlayColour;
        p.fillRect(place, fill);
        p.setPen(QColor(72, 51, 34, 160));
        // With a pen one pixel wide, drawRect covers one pixel more than the rectangle each way,
        // so it is shrunk to keep the outline inside the cell.
        p.drawRect(place.adjusted(0, 0, -1, -1));
        // The flag decides and not the value, so a forced 0 is shown as a number while an
        // unwritten cell stays blank.
        if (g.written[std::size_t(cell)]) {
          p.setPen(Qt::black);
          p.drawText(place, Qt::AlignCenter, QString::number(g.value[std::size_t(cell)]));
        }
      }
      const QRect sum(QPoint(kCellsLeft + kColumnPitch * column, SumsTop()), kCellSize);
      // Partly transparent, so the gradient shows through and sets the sums apart from the cells.
      p.fillRect(sum, QColor(255, 255, 255, 150));
      p.setPen(kHeaderColour);
      p.drawRect(sum.adjusted(0, 0, -1, -1));
      p.drawText(sum, Qt::AlignCenter, QString::number(g.columnTotal[std::size_t(column)]));
    }
  });
  picTable_->refresh();
  bodovi_->setText(QStringLiteral("Total: %1").arg(g.total));
  bodovi_->setVisible(g.totalShown);
}

void frmMicroUlvenn::drawDice() {
  const UlvennGame& g = game_;
  picDice_->setEnabled(g.panelsEnabled);
  for (int die = 0; die < kDice; ++die) {
    shell::PictureSurface* box = Kocka_[std::size_t(die)];
    box->setVisible(g.diceShown);
    // Until the first throw of a game the dice are hidden and need no painting.
    if (!g.diceShown) continue;
    // The back colour remains visible where the inset colour square does not cover it, and so
    // marks a held die in red.
    box->setBackColor(g.held[std::size_t(die)] ? Qt::red : Qt::black);
    box->clear();
    const int colour = g.dice[std::size_t(die)];
    // Keeps colour - 1 within zuta_.
    if (colour >= 1 && colour <= kColours)
      box->blit(QPoint(shell::TwipsToPx(48), shell::TwipsToPx(48)), zuta_[std::size_t(colour - 1)]);
    box->refresh();
  }
  cmdOK_->setVisible(g.okShown);
  cmdOK_->setEnabled(g.okEnabled);
  // Each number with the blank that the number-to-text conversion puts before it.
  lblThrow_->setText(g.throwNumber == 0 ? QString() : QStringLiteral(" %1 / %2").arg(g.throwNumber).arg(kThrowsPerTurn));
}

}  // namespace ulvenn
