/*
 * Builds a player's panel and his token out of plain Qt widgets, and holds the frame helper the
 * field cards share. The panel's setters write straight into its child labels and the text getters
 * read them back, so the labels themselves hold those texts. A click on the icon leaves the panel
 * as IconClick, provided the panel is switched on.
 */
#include "games/race/monopoly/monopoly_panels_view.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "games/race/monopoly/monopoly_board_art.h"
#include "shell/window/window_parts.h"

namespace monopoly {

QFrame* StyledFrame(QWidget* parent, const char* name, QRect place, const QString& style) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(place);
  // Selecting by name keeps the rules off the labels inside, which are QFrames too. Both arguments
  // go in with a single call, so a percent sign within style is not taken for a placeholder.
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(frame->objectName(), style));
  return frame;
}

Dio::Dio(QWidget* parent, const QString& name, QColor backColor) : QWidget(parent), back_(backColor) {
  setObjectName(name);
  resize(kSize);
  icon_ = new QPushButton(this);
  icon_->setObjectName(QStringLiteral("Slika_ID1"));
  icon_->setGeometry(6, 6, 28, 28);
  icon_->setIconSize(QSize(20, 20));
  icon_->setCursor(Qt::PointingHandCursor);
  icon_->setFocusPolicy(Qt::NoFocus);
  // The button itself stays enabled and so is not greyed out; the flag alone holds the signal
  // back. It starts false, so the owner must call setPanelEnabled before a click counts.
  connect(icon_, &QPushButton::clicked, this, [this] {
    if (enabled_) emit IconClick();
  });
  name_ = shell::TextLabel(this, QStringLiteral("Ime"), QStringLiteral("Label1"), {38, 4, 72, 16}, 8);
  // The figure is the total capital, not the cash the player's menu shows: it says so.
  capitalCaption_ = shell::TextLabel(this, QStringLiteral("kapital_caption"), {}, {38, 20, 72, 12}, 7, false);
  capitalCaption_->setStyleSheet(QStringLiteral("color: rgb(70, 78, 96);"));
  capital_ = shell::TextLabel(this, QStringLiteral("kapital_l"), QStringLiteral("Label2"), {38, 32, 72, 16}, 8, false);
  jail_ = shell::TextLabel(this, QStringLiteral("jail"), QStringLiteral("#"), {8, 48, 96, 16}, 8);
  for (QLabel* label : {name_, capital_}) label->setStyleSheet(QStringLiteral("color: rgb(24, 30, 48);"));
  jail_->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
}

void Dio::setPicture(const QImage& icon) { icon_->setIcon(QPixmap::fromImage(icon)); }
void Dio::setImee(const QString& name) { name_->setText(name); }
QString Dio::Imee() const { return name_->text(); }
void Dio::setKapital_ll(const QString& capital) { capital_->setText(capital); }
QString Dio::Kapital_ll() const { return capital_->text(); }
void Dio::setJaile(const QString& jail) { jail_->setText(jail); }
QString Dio::jaile() const { return jail_->text(); }

void Dio::setTips(const QString& t1, const QString& t2, const QString& t3) {
  icon_->setToolTip(t1);
  capital_->setToolTip(t2);
  // The capital's tooltip doubles as the small caption above the figure, so it has to be short
  // enough for that label.
  capitalCaption_->setText(t2);
  jail_->setToolTip(t3);
}

void Dio::setPanelEnabled(bool enabled) {
  enabled_ = enabled;
  icon_->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Shape1: the panel's colour over the whole control, lit from the upper left.
void Dio::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient light(0, 0, width() * 0.4, height());
  light.setColorAt(0, back_.lighter(106));
  light.setColorAt(1, back_.darker(108));
  p.setPen(QPen(back_.darker(170), 1));
  p.setBrush(light);
  // A one-pixel line is centred on its path, so the half-pixel inset makes it cover whole pixels:
  // at a width of 112 the path runs from 0.5 to 111.5.
  p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 5, 5);
}

Igrac::Igrac(QWidget* parent, const QString& name, const QImage& picture) : QLabel(parent) {
  setObjectName(name);
  resize(kTokenSide, kTokenSide);
  setPixmap(QPixmap::fromImage(picture));
  // Clicks pass through the token to whatever lies under it on the board.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace monopoly
