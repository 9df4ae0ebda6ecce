/*
 * Builds the direct-play panel as one column of frames and switches it between setup, connecting
 * and lobby text by hiding and showing widgets. The constructor makes the widgets once; LayOut
 * only rebuilds the layouts around them, so it can run again when the panel turns narrow or is
 * given an extra control. Retranslate fills the captions from croatian_ and narrow_ and has to run
 * after either changes. The role is held by Check1 alone, and the frames and instructions read it
 * there through host(). One timer and one pointer serve the green flash of the three copyable
 * labels.
 */
#include "net/connection_panel.h"

#include "net/direct_texts.h"
#include "net/net_config.h"
#include "shell/media/clipboard_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace net {
namespace {

// The flash's length before the network configuration scales it in CopyAndFlash.
constexpr int kFlashMs = 1000;
const char* const kFlashStyle = "color: #00C000;";

// Hands back the widget's own type, so a member such as Check1 can be initialised from it without
// a cast.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Plain text, because a label otherwise guesses the format and could take an address for markup.
CopyLabel* AddressLabel(const char* name) {
  auto* label = Named(new CopyLabel, name);
  label->setTextFormat(Qt::PlainText);
  label->setCursor(Qt::PointingHandCursor);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// A widget's layout made anew; its widgets stay.
QBoxLayout* Relaid(QWidget* widget, QBoxLayout::Direction direction) {
  // Qt refuses a second layout on a widget that still has one, so the old one goes first. Nested
  // rows go with it, but the widgets are children of the frame and survive. On the first call
  // there is no layout and deleting null does nothing.
  delete widget->layout();
  return new QBoxLayout(direction, widget);
}

QGridLayout* RelaidGrid(QWidget* widget) {
  delete widget->layout();
  return new QGridLayout(widget);
}

}  // namespace

// With the horizontal policy Ignored the one-line width of the caption no longer widens the
// column, and height-for-width lets the layout ask how tall the broken caption gets.
// updateGeometry makes the parent layout ask again.
void WrappingCheckBox::setWrapped(bool wrapped) {
  wrapped_ = wrapped;
  QSizePolicy policy = sizePolicy();
  policy.setHeightForWidth(wrapped);
  policy.setHorizontalPolicy(wrapped ? QSizePolicy::Ignored : QSizePolicy::Preferred);
  setSizePolicy(policy);
  updateGeometry();
}

// Where the caption begins: the style's indicator width plus its gap. Measuring and painting both
// use it, so the lines break in the same places in each.
int WrappingCheckBox::CaptionIndent() const {
  return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
         style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

// Wrapped, the preferred width is still that of the unbroken caption; only the height is worked
// out by heightForWidth.
QSize WrappingCheckBox::sizeHint() const {
  if (!wrapped_) return QCheckBox::sizeHint();
  const int width = QCheckBox::sizeHint().width();
  return {width, heightForWidth(width)};
}

// Width 0 leaves the caption a single pixel in heightForWidth, so it breaks wherever it can and
// the minimum height is that of the tallest wrapping. The minimum width is the indent and eight
// average characters: an indent of 19 with 7-pixel characters gives 75.
QSize WrappingCheckBox::minimumSizeHint() const {
  return wrapped_ ? QSize(CaptionIndent() + fontMetrics().averageCharWidth() * 8, heightForWidth(0)) : QCheckBox::minimumSizeHint();
}

// The taller of indicator and broken caption, plus 2 pixels. A 13-pixel indicator beside three
// lines of 15 pixels gives 45 + 2 = 47.
int WrappingCheckBox::heightForWidth(int width) const {
  const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
  // Kept at 1 or more, since a column narrower than the indent would give a negative width to
  // break in.
  const int captionWidth = std::max(1, width - CaptionIndent());
  // The 10000 is only room to grow downwards; the rectangle that comes back has the height the
  // lines really take.
  const QRect caption = fontMetrics().boundingRect(QRect(0, 0, captionWidth, 10000), Qt::TextWordWrap, text());
  return std::max(indicator, caption.height()) + 2;
}

// Wrapped, the style draws the indicator alone, from an option without text and cut to the indent,
// and the caption is then drawn beside it with word wrap. Both are centred on the full height. The
// pen is chosen by hand so that a disabled box still looks disabled.
void WrappingCheckBox::paintEvent(QPaintEvent* event) {
  if (!wrapped_) return QCheckBox::paintEvent(event);
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.rect.setWidth(CaptionIndent());
  p.drawControl(QStyle::CE_CheckBox, option);
  const QRect caption = rect().adjusted(CaptionIndent(), 0, 0, 0);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(caption, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text());
}

// The whole box takes the click, the caption's later lines too.
bool WrappingCheckBox::hitButton(const QPoint& pos) const { return wrapped_ ? rect().contains(pos) : QCheckBox::hitButton(pos); }

// The label's own handling runs first, so a receiver of the signal finds it finished.
void CopyLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  QLabel::mouseDoubleClickEvent(event);
  emit doubleClicked();
}

// Most widgets start without a parent and get one when a layout takes them in. Frame4ca is given
// Frame4 at once, because LayOut adds it only in a narrow column and it would otherwise belong to
// nobody. That needs Frame4 declared before Frame4ca in the class, as members are initialised in
// that order.
ConnectionPanel::ConnectionPanel(QWidget* parent)
    : QWidget(parent),
      Frame3(Named(new QGroupBox, "Frame3")),
      Check1(Named(new WrappingCheckBox, "Check1")),
      Frame4(Named(new QGroupBox, "Frame4")),
      Frame4ca(Named(new QLabel(Frame4), "Frame4ca")),
      txtIP(Named(new QLineEdit, "txtIP")),
      txtPort(Named(new QLineEdit, "txtPort")),
      nameLabel(Named(new QLabel, "Label9")),
      Chater(Named(new QLineEdit(QStringLiteral("Player")), "Chater")),
      Frame11(Named(new QGroupBox, "Frame11")),
      Check2(Named(new QCheckBox, "Check2")),
      Label16(Named(new QLabel, "Label16")),
      txtport2(Named(new QLineEdit, "txtport2")),
      Command5(Named(new QPushButton, "Command5")),
      Label10(Named(new QLabel, "Label10")),
      Label7(Named(new QLabel, "Label7")),
      Label8(Named(new QLabel, "Label8")),
      Frame7(Named(new QGroupBox, "Frame7")),
      Extl(Named(new QLabel, "Extl")),
      IPext(AddressLabel("IPext")),
      Intl(Named(new QLabel, "Intl")),
      IPint(AddressLabel("IPint")),
      Frame8(Named(new QGroupBox, "Frame8")),
      portek(AddressLabel("portek")),
      Frame9(Named(new QGroupBox, "Frame9")),
      Otherl(Named(new QLabel, "Otherl")),
      IPot(Named(new QLabel, "IPot")) {
  setObjectName(QStringLiteral("ConnectionPanel"));
  setAutoFillBackground(true);
  Check2->setChecked(true);
  txtPort->setMaximumWidth(70);
  txtport2->setMaximumWidth(70);
  Chater->setMaxLength(20);
  for (QLabel* label : {Label10, Label7}) {
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
  }
  IPot->setTextFormat(Qt::PlainText);
  QFont stateFont = Label8->font();
  stateFont.setBold(true);
  // A fifth larger than the label's own size: 10 points become 12.
  stateFont.setPointSizeF(stateFont.pointSizeF() * 1.2);
  Label8->setFont(stateFont);
  Label8->setAlignment(Qt::AlignCenter);

  Frame4ca->setWordWrap(true);
  Frame4ca->hide();
  (new QHBoxLayout(Frame8))->addWidget(portek);
  LayOut();

  // This outer column is made once; LayOut rebuilds only what lies inside the frames, so their
  // order here stays.
  auto* column = new QVBoxLayout(this);
  column->addWidget(Label10);
  column->addWidget(Frame3);
  column->addWidget(Label7);
  column->addWidget(Label8);
  column->addWidget(Frame7);
  column->addWidget(Frame8);
  column->addWidget(Frame9);
  column->addStretch(1);

  // Single shot: each flash is ended once, and the pointer is cleared so that nothing is restyled
  // twice.
  flashTimer_.setSingleShot(true);
  connect(&flashTimer_, &QTimer::timeout, this, [this] {
    if (flashed_) flashed_->setStyleSheet({});
    flashed_ = nullptr;
  });
  for (CopyLabel* label : {IPext, IPint, portek}) {
    connect(label, &CopyLabel::doubleClicked, this, [this, label] { CopyAndFlash(label); });
  }
  // toggled also comes from setHost when it changes the box. The frames are switched before the
  // signal goes out, so the owner finds the panel already in its new role.
  connect(Check1, &QCheckBox::toggled, this, [this](bool checked) {
    ShowPortFrames();
    emit hostToggled(checked);
  });
  connect(Check2, &QCheckBox::toggled, this, [this] { ShowPortFrames(); });
  connect(Command5, &QPushButton::clicked, this, &ConnectionPanel::startClicked);
  Retranslate();
  // Check2 was checked before its signal was connected, so the frames are brought in line by hand
  // here.
  ShowPortFrames();
  showSetup();
}

// Wide, each caption beside its field; narrow, above it, and the setup's rows one under the
// other.
void ConnectionPanel::LayOut() {
  const auto across = narrow_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
  QBoxLayout* server = Relaid(Frame4, across);
  if (narrow_) server->addWidget(Frame4ca);
  server->addWidget(txtIP, 1);
  // Without an alignment the port box, held to 70 pixels, would be centred in a narrow column.
  server->addWidget(txtPort, 0, narrow_ ? Qt::AlignLeft : Qt::Alignment());

  QBoxLayout* ownPort = Relaid(Frame11, across);
  ownPort->addWidget(Check2);
  auto* portRow = new QHBoxLayout;
  // The stretch stands before the port's label when wide, pushing it to the right, and after the
  // box when narrow, keeping it left.
  if (!narrow_) portRow->addStretch(1);
  portRow->addWidget(Label16);
  portRow->addWidget(txtport2);
  if (narrow_) portRow->addStretch(1);
  ownPort->addLayout(portRow);

  QBoxLayout* setup = Relaid(Frame3, QBoxLayout::TopToBottom);
  setup->addWidget(Check1);
  setup->addWidget(Frame4);
  setup->addWidget(Frame11);
  auto* name = new QHBoxLayout;
  if (narrow_) {
    setup->addWidget(nameLabel);
  } else {
    name->addWidget(nameLabel);
  }
  name->addWidget(Chater, 1);
  // The owner's controls are put back on every rebuild, after the name box and in the order they
  // were added.
  for (QWidget* widget : besideName_) name->addWidget(widget);
  setup->addLayout(name);
  setup->addWidget(Command5, 0, Qt::AlignRight);

  QGridLayout* addresses = RelaidGrid(Frame7);
  // Wide, the two pairs take rows 0 and 1 with the address in column 1. Narrow, everything is in
  // column 0: captions in rows 0 and 2, addresses in rows 1 and 3.
  const std::pair<QLabel*, QLabel*> rows[] = {{Extl, IPext}, {Intl, IPint}};
  for (int row = 0; row < 2; ++row) {
    addresses->addWidget(rows[row].first, narrow_ ? 2 * row : row, 0);
    addresses->addWidget(rows[row].second, narrow_ ? 2 * row + 1 : row, narrow_ ? 0 : 1);
  }
  QBoxLayout* others = Relaid(Frame9, across);
  others->addWidget(Otherl);
  others->addWidget(IPot, 1);
  IPot->setWordWrap(narrow_);

  // A rebuilt layout starts with the style's margins, so the tight ones are set again each time.
  if (!narrow_) return;
  for (QWidget* frame : std::initializer_list<QWidget*>{Frame3, Frame4, Frame11, Frame7, Frame8, Frame9}) {
    frame->layout()->setContentsMargins(3, 3, 3, 3);
    frame->layout()->setSpacing(2);
  }
}

// One way only: nothing sets narrow_ back. The flag is set before LayOut and Retranslate because
// both read it.
void ConnectionPanel::setNarrow() {
  if (narrow_) return;
  narrow_ = true;
  Check1->setWrapped(true);
  // Ignored, so that the long notes break to the column's width and do not widen it.
  for (QLabel* label : {Label10, Label7}) label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  LayOut();
  if (layout()) {
    layout()->setContentsMargins(4, 4, 4, 4);
    layout()->setSpacing(3);
  }
  Retranslate();
}

// Remembered as well as placed, so the control survives a later setNarrow. The layout makes it a
// child of Frame3, which then deletes it.
void ConnectionPanel::addBesideName(QWidget* widget) {
  besideName_.push_back(widget);
  LayOut();
}

bool ConnectionPanel::host() const { return Check1->isChecked(); }
void ConnectionPanel::setHost(bool host) { Check1->setChecked(host); }
bool ConnectionPanel::autoPort() const { return Check2->isChecked(); }
void ConnectionPanel::setAutoPort(bool automatic) { Check2->setChecked(automatic); }
QString ConnectionPanel::ownPortText() const { return txtport2->text(); }
// Trimmed, so an address of spaces alone counts as empty in ClientFieldsUsable.
QString ConnectionPanel::serverAddress() const { return txtIP->text().trimmed(); }
QString ConnectionPanel::serverPort() const { return txtPort->text().trimmed(); }
QString ConnectionPanel::playerName() const { return Chater->text().trimmed(); }
void ConnectionPanel::setOwnPortText(const QString& port) { txtport2->setText(port); }
void ConnectionPanel::setName(const QString& name) { Chater->setText(name); }

void ConnectionPanel::setClientFields(const QString& address, const QString& port) {
  txtIP->setText(address);
  txtPort->setText(port);
}

// Label8 is not among the captions renewed here; its text comes from showConnecting and
// setStateText.
void ConnectionPanel::setCroatian(bool croatian) {
  croatian_ = croatian;
  Retranslate();
}

void ConnectionPanel::Retranslate() {
  const auto say = [this](DirectText text) { return DirectTextOf(text, croatian_); };
  Check1->setText(say(DirectText::ServerCheck));
  // A narrow column shows the frame's title as a caption that can break.
  Frame4->setTitle(narrow_ ? QString() : say(DirectText::ServerFrame));
  Frame4ca->setText(say(DirectText::ServerFrame));
  Frame4ca->setVisible(narrow_);
  Frame11->setTitle(say(DirectText::PortFrame));
  Check2->setText(say(DirectText::Automatically));
  Label16->setText(say(DirectText::PortLabel));
  nameLabel->setText(say(DirectText::NameLabel));
  Label10->setText(say(DirectText::SetupNote));
  Command5->setText(say(DirectText::StartButton));
  Frame8->setTitle(say(DirectText::PortCaption));
  Extl->setText(say(DirectText::ExternalCaption));
  Intl->setText(say(DirectText::InternalCaption));
  Otherl->setText(say(DirectText::OtherCaption));
  if (!Label7->text().isEmpty()) ShowInstructions();
}

// The port's label and box follow Check2 alone; for a client they are out of sight with Frame11
// anyway.
void ConnectionPanel::ShowPortFrames() {
  Frame4->setVisible(!host());
  Frame11->setVisible(host());
  Label16->setVisible(!autoPort());
  txtport2->setVisible(!autoPort());
}

void ConnectionPanel::showSetup() {
  Frame3->show();
  Label10->show();
  for (QWidget* widget : std::initializer_list<QWidget*>{Label7, Label8, Frame7, Frame8, Frame9}) widget->hide();
}

// The texts are filled in even when `shown` is false, while the setup is hidden in either case.
void ConnectionPanel::showConnecting(const PanelAddresses& addresses, bool shown) {
  Frame3->hide();
  Label10->hide();
  ShowInstructions();
  // 6 is the index of "Connecting" among the socket states.
  Label8->setText(SocketStateText(6, croatian_));
  IPext->setText(addresses.external);
  IPint->setText(addresses.internal);
  IPot->setText(addresses.others.trimmed());
  portek->setText(QString::number(addresses.port));
  for (QWidget* widget : std::initializer_list<QWidget*>{Label7, Label8, Frame7, Frame8, Frame9}) {
    widget->setVisible(shown);
  }
}

// The instructions break their lines with carriage returns; a label breaks on line feeds.
void ConnectionPanel::ShowInstructions() { Label7->setText(DirectInstructions(host(), croatian_).replace('\r', '\n')); }

void ConnectionPanel::showLobbyText(const QString& text, bool setupHidden) {
  for (QWidget* widget : std::initializer_list<QWidget*>{Label8, Frame7, Frame8, Frame9}) widget->hide();
  // False leaves the setup as it is; it does not bring it back.
  if (setupHidden) {
    Frame3->hide();
    Label10->hide();
  }
  Label7->setText(text);
  Label7->show();
}

void ConnectionPanel::setStateText(const QString& text) { Label8->setText(text); }
QString ConnectionPanel::stateText() const { return Label8->text(); }
void ConnectionPanel::setExternalText(const QString& address) { IPext->setText(address); }
QString ConnectionPanel::externalText() const { return IPext->text(); }
// Asks for the frame's own hidden flag, so the answer holds even while the window around the panel
// is not on screen.
bool ConnectionPanel::setupShown() const { return !Frame3->isHidden(); }

// The label still green is cleared first, since the one timer will end only the newest flash.
// Starting a running timer begins its time anew, so a second double-click gets the full length.
void ConnectionPanel::CopyAndFlash(CopyLabel* label) {
  if (flashed_) flashed_->setStyleSheet({});
  flashed_ = label;
  label->setStyleSheet(QString::fromLatin1(kFlashStyle));
  shell::CopyTextToClipboard(label->text());
  flashTimer_.start(CurrentNetConfig().ScaledMs(kFlashMs));
}

// A stopped timer raises no timeout, so its work of clearing the style and the pointer is done
// here.
void ConnectionPanel::resetTimers() {
  flashTimer_.stop();
  if (flashed_) flashed_->setStyleSheet({});
  flashed_ = nullptr;
}

}  // namespace net
