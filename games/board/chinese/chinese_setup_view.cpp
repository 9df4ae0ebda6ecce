/*
 * Builds the panel's lists and buttons and keeps a SetupChoices in step with them. A change of
 * count, type or colour goes from its list into choices_ at once, and the lists that depend on it
 * are then refreshed from there. Names take another way: they stay in their edit fields until
 * choices() copies them out. The lists are filled before their signals are connected, so that
 * building the panel does not count as choosing.
 */
#include "games/board/chinese/chinese_setup_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>

#include "shell/art/art.h"
#include "shell/art/art_marbles.h"
#include "shell/art/pack_fonts.h"
#include "shell/media/skinable_button.h"
#include "shell/window/window_parts.h"

namespace chinese {
namespace {

constexpr int kRowsTop = 82;
constexpr int kRowPitchPx = 28;
constexpr int kNameX = 100, kTypeX = 214, kColourX = 308;

// The same 16 pixels as the drop-down width in kListStyle; if only one of them changes, the arrow
// no longer sits in the part the style sheet leaves blank.
constexpr int kDropWidth = 16;  // the button part at the right that opens the list

const char* kListStyle =
    "QComboBox { background: white; border: 1px solid #5d8fa6; border-radius: 4px; padding: 1px 6px;"
    " color: #10303c; }"
    "QComboBox:focus { border-color: #1f6f94; }"
    "QComboBox::drop-down { border: none; width: 16px; }"
    "QComboBox QAbstractItemView { background: white; color: #10303c; selection-background-color: #2a84a1; }";

// A drop-down list that looks like one: the style sheet leaves its button part blank, so the
// list draws the button's arrow itself, below a faint line that parts it from the text.
class DropList : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The base class paints the frame, the background and the text first, since its background
    // would cover an arrow drawn before it.
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF button(width() - kDropWidth - 1, 1, kDropWidth, height() - 2);
    p.setPen(QColor(93, 143, 166, 120));
    p.drawLine(QPointF(button.left() + 0.5, button.top() + 4), QPointF(button.left() + 0.5, button.bottom() - 4));
    const QPointF middle = button.center() + QPointF(0.5, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(16, 48, 60) : QColor(150, 160, 166));
    p.drawPolygon(QPolygonF{middle + QPointF(-4, -2.5), middle + QPointF(4, -2.5), middle + QPointF(0, 2.5)});
  }
};

QComboBox* List(QWidget* parent, const QString& name, QRect place) {
  auto* list = new DropList(parent);
  list->setObjectName(name);
  list->setGeometry(place);
  list->setFont(shell::PackFont(8.25, false));
  list->setStyleSheet(QString::fromLatin1(kListStyle));
  return list;
}

// Cuts a square of one marble diameter from the picture's top left corner, leaving out whatever
// the picture holds to the right of it and below.
QIcon MarbleIcon(int colour) {
  return QIcon(QPixmap::fromImage(
      shell::ArtPicture(shell::MarblePictureName(colour)).copy(0, 0, shell::kMarbleDiameter, shell::kMarbleDiameter)));
}

// The main window's blue gradient, mirrored left to right and stretched over the panel,
// framed by a thin line.
QImage PanelBackground(QSize size) {
  QImage back = shell::ArtPicture("main/picBlueGradient")
                    .mirrored(true, false)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Converted before the painter opens, because QPainter cannot draw on every image format, an
  // indexed one for example.
  back = back.convertToFormat(shell::kSurfaceFormat);
  QPainter p(&back);
  p.setPen(QColor(28, 96, 120));
  // A one pixel outline reaches one pixel beyond the rectangle's size. For the 420 x 300 panel,
  // 419 x 299 ends on the last column and row, and the 417 x 297 one below lies just inside it.
  p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
  p.setPen(QColor(255, 255, 255, 160));
  p.drawRect(QRect(QPoint(1, 1), size - QSize(3, 3)));
  return back;
}

}  // namespace

SetupPanel::SetupPanel(QWidget* parent) : shell::PictureSurface(parent, kSize) {
  setObjectName(QStringLiteral("picMain"));
  resize(kSize);
  setPicture(PanelBackground(kSize));
  clear();

  shell::TextLabel(this, "lblNumPlayer", QStringLiteral("Number of players: "), QRect(24, 22, 150, 20), 9);
  cboNumPlayer_ = List(this, QStringLiteral("cboNumPlayer"), QRect(176, 20, 56, 22));
  // The count travels as the item's data, since an index does not give it: index 3 stands for 6
  // players.
  for (int n : kPlayerCounts) cboNumPlayer_->addItem(QString::number(n), n);
  shell::TextLabel(this, "lblName", QStringLiteral("Name"), QRect(kNameX + 4, 58, 90, 18), 9);
  shell::TextLabel(this, "lblType", QStringLiteral("Type"), QRect(kTypeX + 4, 58, 80, 18), 9);
  shell::TextLabel(this, "lblColor", QStringLiteral("Color"), QRect(kColourX + 4, 58, 80, 18), 9);
  for (int row = 1; row <= kSetupRows; ++row) buildRow(row);

  cmdStart_ =
      shell::SkinButton(this, QStringLiteral("cmdStart"), QStringLiteral("Start the Game"), QRect(106, 258, 120, 23));
  cmdCancel_ = shell::SkinButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), QRect(238, 258, 90, 23));
  connect(cmdStart_, &shell::ctrl_SkinableButton::Click, this, &SetupPanel::startClicked);
  connect(cmdCancel_, &shell::ctrl_SkinableButton::Click, this, &SetupPanel::cancelClicked);

  connect(cboNumPlayer_, &QComboBox::currentIndexChanged, this, [this](int index) {
    choices_.setPlayerCount(cboNumPlayer_->itemData(index).toInt());
    showRows();
  });
  // The first item added has already made itself current, so this changes nothing and fires no
  // signal. The showRows() below is what hides rows 3 to 6 at the start.
  cboNumPlayer_->setCurrentIndex(0);
  showRows();
}

void SetupPanel::buildRow(int row) {
  const std::size_t i = std::size_t(row - 1);
  // Row 1 stands at 82 and row 6 at 82 + 5 x 28 = 222; its lists end at 244, clear of the buttons
  // at 258.
  const int y = kRowsTop + kRowPitchPx * (row - 1);
  lblPlayer_[i] = shell::TextLabel(this, QStringLiteral("lblPlayer%1").arg(row), QStringLiteral("Player %1:").arg(row),
                                   QRect(24, y + 2, 70, 20), 9);
  QComboBox* name = cboName_[i] = List(this, QStringLiteral("cboName%1").arg(row), QRect(kNameX, y, 104, 22));
  name->setEditable(true);
  name->lineEdit()->setFont(name->font());
  name->addItem(QString::fromStdString(choices_.row(row).name));
  name->setCurrentIndex(0);

  QComboBox* type = cboStatus_[i] = List(this, QStringLiteral("cboStatus%1").arg(row), QRect(kTypeX, y, 84, 22));
  for (bool computer : SetupChoices::TypeChoices(row))
    type->addItem(computer ? QStringLiteral("Computer") : QStringLiteral("Human"), computer);
  // Looked up by value, as the index differs from row to row: "Computer" is entry 1 in row 2 but
  // entry 0 in rows 3 to 6.
  type->setCurrentIndex(type->findData(choices_.row(row).computer));
  connect(type, &QComboBox::currentIndexChanged, this,
          [this, row, type](int index) { choices_.setComputer(row, type->itemData(index).toBool()); });

  QComboBox* colour = cboColor_[i] = List(this, QStringLiteral("cboColor%1").arg(row), QRect(kColourX, y, 96, 22));
  colour->setIconSize(QSize(14, 14));
  for (int c = 0; c < kColours; ++c) colour->addItem(MarbleIcon(c), QString::fromLatin1(kColourNames[std::size_t(c)]));
  colour->setCurrentIndex(choices_.row(row).colour);
  // Connected only after the list is filled. Otherwise the first item added would choose colour 0
  // for this row, and showColours() would reach for lists of later rows that are still null.
  connect(colour, &QComboBox::currentIndexChanged, this, [this, row](int index) {
    choices_.chooseColour(row, index);
    showColours();
  });
}

void SetupPanel::showRows() {
  for (int row = 1; row <= kSetupRows; ++row) {
    const bool shown = row <= choices_.playerCount();
    const std::size_t i = std::size_t(row - 1);
    // Hidden rows keep their choices and still take part in colour swaps: with two players, row 1
    // choosing Red hands Blue to the hidden row 5.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPlayer_[i], cboName_[i], cboStatus_[i], cboColor_[i]})
      w->setVisible(shown);
  }
}

void SetupPanel::showColours() {
  for (int row = 1; row <= kSetupRows; ++row) {
    QComboBox* colour = cboColor_[std::size_t(row - 1)];
    // Without the blocker, a list that changes here would run its own handler, which calls
    // showColours() again from inside this loop.
    const QSignalBlocker quiet(colour);
    colour->setCurrentIndex(choices_.row(row).colour);
  }
}

SetupChoices SetupPanel::choices() const {
  SetupChoices now = choices_;
  for (int row = 1; row <= kSetupRows; ++row)
    now.setName(row, cboName_[std::size_t(row - 1)]->currentText().toStdString());
  return now;
}

}  // namespace chinese
