/*
 * Builds the card game's chat window and keeps it in step with the port's chat state. The
 * constructor paints the panel and lays the title, emblem, signal buttons and chat view over it; a
 * click on a signal leaves as signalClicked with its index. The presenter routes that click and
 * each line to be sent to the port, and its show() copies a state into the widgets. Parent and
 * shape have to wait until the game window has a parent itself, so show() tries again for them
 * before it makes the window visible.
 */
#include "net/card_chat_window.h"

#include "net/card_net_port.h"
#include "net/chat_signal_art.h"
#include "net/chat_texts.h"
#include "net/chat_view.h"
#include "shell/art/pack_colors.h"
#include "shell/art/window_shape.h"
#include "shell/window/game_host.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace net {
namespace {

constexpr int kMargin = 8;
// The painted title band and the top of the chat view both go by this height, so a change moves
// them together.
constexpr int kTitleHeight = 30;
const QColor kPanelTop(36, 92, 70);
const QColor kPanelBottom(18, 54, 40);

void LightText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QColor(240, 236, 214));
  widget->setPalette(palette);
}

}  // namespace

frmSatelit::frmSatelit(QWidget* parent)
    : PictureSurface(parent, kSize),
      view(new ChatView(ChatView::Shape::Column, this)),
      lblZero(new QLabel(QStringLiteral("Corvane Pro"), this)),
      Image2(new QLabel(this)) {
  setObjectName(QStringLiteral("frmSatelit"));
  setFixedSize(kSize);
  DrawBackground();
  keepAsPicture();

  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(QPixmap::fromImage(ChatEmblem()));
  Image2->setGeometry(kMargin + 2, 5, 22, 22);
  lblZero->setObjectName(QStringLiteral("lblZero"));
  lblZero->setTextFormat(Qt::PlainText);
  QFont title = lblZero->font();
  title.setBold(true);
  title.setPointSizeF(10);
  lblZero->setFont(title);
  LightText(lblZero);
  // Starts right of the emblem at 38 and is 162 - 8 - 38 = 116 wide, so it ends at 154 and leaves
  // the margin of 8.
  lblZero->setGeometry(kMargin + 30, 5, kSize.width() - kMargin - 38, 22);

  auto* signalRow = new QWidget;
  signalRow->setObjectName(QStringLiteral("strisoRow"));
  auto* row = new QHBoxLayout(signalRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  // With a stretch at both ends of the row, whichever three pictures are visible stay in the
  // middle.
  row->addStretch(1);
  for (int index = 0; index < kSignalCount; ++index) {
    auto* picture = new QToolButton;
    picture->setObjectName(QStringLiteral("striso%1").arg(index));
    picture->setAutoRaise(true);
    picture->setIcon(QIcon(QPixmap::fromImage(SignalPicture(index))));
    picture->setIconSize(QSize(16, 16));
    picture->setFixedSize(20, 20);
    picture->setToolTip(SignalName(index));
    picture->setCursor(Qt::PointingHandCursor);
    // The index is captured by value, since the loop variable is gone by the time of a click.
    connect(picture, &QToolButton::clicked, this, [this, index] { emit signalClicked(index); });
    striso[static_cast<std::size_t>(index)] = picture;
    row->addWidget(picture);
  }
  row->addStretch(1);
  view->insertRow(signalRow);
  LightText(view->lblStatus);
  view->setGeometry(kMargin, kTitleHeight + 2, kSize.width() - 2 * kMargin, kSize.height() - kTitleHeight - kMargin - 4);
}

// A rounded green panel on the key colour, lit from the upper left, with a gilt rim and a
// darker title band.
void frmSatelit::DrawBackground() {
  paintWith([](QPainter& p) {
    // The key colour goes over the whole rectangle first; what the rounded outline leaves
    // uncovered keeps it and is cut away in FollowParent.
    p.fillRect(QRect(QPoint(0, 0), kSize), shell::ColorFromPack(kKeyColour));
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 0.5, kSize.width() - 1.0, kSize.height() - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(body, 12, 12);
    QLinearGradient wash(0, 0, kSize.width() * 0.6, kSize.height());
    wash.setColorAt(0, kPanelTop.lighter(125));
    wash.setColorAt(0.35, kPanelTop);
    wash.setColorAt(1, kPanelBottom);
    p.fillPath(outline, wash);
    p.save();
    // The band is a plain rectangle: unclipped, its upper corners would tint the key colour there
    // and so become part of the window.
    p.setClipPath(outline);
    QLinearGradient band(0, 0, 0, kTitleHeight);
    band.setColorAt(0, QColor(255, 255, 255, 60));
    band.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(0, 0, kSize.width(), kTitleHeight), band);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.drawLine(QPointF(6, kTitleHeight + 0.5), QPointF(kSize.width() - 6, kTitleHeight + 0.5));
    p.restore();
    // Anti-aliased rim pixels must not fade towards the key colour, or they would be cut out
    // as part of the window: the rim is drawn opaque on top.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(196, 164, 86), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, kSize.width() - 3.0, kSize.height() - 3.0), 11, 11);
  });
}

// Both handlers hold the port by reference, so it must outlive the window.
CardChatPresenter::CardChatPresenter(CardNetPort& port, QWidget* gameWindow)
    : game_(gameWindow), window_(new frmSatelit) {
  window_->hide();
  QObject::connect(window_, &frmSatelit::signalClicked, window_, [&port](int index) { port.striso_Click(index); });
  ChatView* view = window_->view;
  QObject::connect(view, &ChatView::sendClicked, view, [&port, view] {
    // The typed line is cleared only when the port returns true; otherwise it stays to be sent
    // again.
    if (port.cmdSend_Click(view->inputText())) view->clearInput();
  });
  FollowParent();
}

// The pointer is empty if the main window has already destroyed its child, and deleting null does
// nothing, so the window is not freed twice.
CardChatPresenter::~CardChatPresenter() { delete window_.data(); }

// The window becomes a child of the main window once the card window has one, shaped to
// its drawn pixels.
void CardChatPresenter::FollowParent() {
  QWidget* main = game_ ? game_->parentWidget() : nullptr;
  if (!window_ || !main || window_->parentWidget() == main) return;
  shell::MakeChildWindow(window_, main);
  shell::PackColor key = frmSatelit::kKeyColour;
  shell::SkinFormRegion(*window_, key);
}

void CardChatPresenter::show(const CardChatWindow& state) {
  if (!window_) return;
  FollowParent();
  ChatView& view = *window_->view;
  // Counts new lines by the running total, not by the list's length. With 10 shown and 12 added,
  // the last two of the list are appended; if the total went back, or more lines are new than the
  // list holds, the whole list is set anew.
  const int fresh = state.added - shownLines_;
  if (fresh < 0 || fresh > state.lines.size()) {
    view.setLines(state.lines);
  } else {
    for (int i = state.lines.size() - fresh; i < state.lines.size(); ++i) view.appendLine(state.lines.at(i));
  }
  shownLines_ = state.added;
  view.setLanguage(state.croatian);
  view.setStatusText(state.statusSet ? ConnectionStatusText(state.status, state.croatian) : QStringLiteral("Some text"));
  for (int index = 0; index < kSignalCount; ++index) {
    const bool croatianSignal = index >= 3;
    const bool shown = state.signalPictures != TressetteSignals::None &&
                       croatianSignal == (state.signalPictures == TressetteSignals::Croatian);
    window_->striso[static_cast<std::size_t>(index)]->setVisible(shown);
  }
  QRect place = state.geometry;
  // topRight() is the last pixel inside the game window: at x 100 and 600 wide it is 699, so the
  // chat window begins at 700. A valid stored geometry gives only the position, as the size is
  // fixed.
  if (!place.isValid() && game_) place = QRect(game_->geometry().topRight() + QPoint(1, 0), frmSatelit::kSize);
  if (place.isValid()) window_->setGeometry(QRect(place.topLeft(), frmSatelit::kSize));
  // Without a parent it would open as a separate top-level window, so it stays hidden until it has
  // one.
  window_->setVisible(state.visible && window_->parentWidget() != nullptr);
  if (state.visible) window_->raise();
}

}  // namespace net
