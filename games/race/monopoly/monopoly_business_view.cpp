/*
 * Puts the business menu and the field cards on screen and carries the player's input back to the
 * business model. Each class builds its widgets once, in its constructor, and its Refresh then
 * rewrites what they show from the model, so a change shows after the next Refresh. A click on an
 * option or on OK goes to BusinessMenu first, then the panel redraws itself; OK also emits
 * Accepted with the effects, for the owner to act on. The cards read the model through a const
 * reference and are not redrawn by the panel, so the owner must refresh them as well.
 */
#include "games/race/monopoly/monopoly_business_view.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "games/race/monopoly/monopoly_art.h"
#include "games/race/monopoly/monopoly_panels_view.h"
#include "shell/art/pack_fonts.h"
#include "shell/media/skinable_button.h"
#include "shell/window/window_parts.h"

namespace monopoly {
namespace {

const QString kInk = QStringLiteral("rgb(24, 30, 48)");

// Both overloads read their bytes as UTF-8, so names and captions outside ASCII come through
// whole.
QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Text(const char* s) { return QString::fromUtf8(s); }

QLabel* Label(QWidget* parent, const QString& name, QRect place, bool bold = false, double points = 8) {
  QLabel* label = shell::TextLabel(parent, name, {}, place, points, bold);
  // The transparent background lets the gradient of the panel or card show through. A later
  // setStyleSheet on the same label replaces this one entirely, so it must set the colour again.
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kInk));
  return label;
}

// A value in a sunken white box, as the menu's cash, debt and chosen field are shown.
QLabel* SunkenValue(QWidget* parent, const QString& name, QRect place) {
  QLabel* label = Label(parent, name, place, true);
  // Replaces the sheet Label has just set, hence the repeated ink. The lighter right and bottom
  // edges, against darker left and top ones, make the box look pressed in.
  label->setStyleSheet(QStringLiteral("color: %1; background: rgb(252, 252, 248); border: 1px solid rgb(128, 128, 128);"
                                      " border-right-color: rgb(230, 230, 230); border-bottom-color: rgb(230, 230, 230);")
                           .arg(kInk));
  return label;
}

QGroupBox* Frame(QWidget* parent, const QString& name, QRect place) {
  auto* frame = new QGroupBox(parent);
  frame->setObjectName(name);
  frame->setGeometry(place);
  frame->setFont(shell::PackFont(8, true));
  // The top margin leaves room for the title, which is placed in the margin and so sits across the
  // frame's upper edge.
  frame->setStyleSheet(QStringLiteral(
      "QGroupBox { color: %1; border: 1px solid rgb(150, 150, 150); border-radius: 4px; margin-top: 7px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
                           .arg(kInk));
  return frame;
}

}  // namespace

// --- the amount box

AmountEdit::AmountEdit(AmountBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
  // Pasting and dropping go through the keyboard's paste alone, so that every text passes the model.
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setFont(shell::PackFont(8, true));
}

// Shows the box as the model holds it. The read-only flag governs just the keys QLineEdit handles
// itself: keyPressEvent still offers digits to the model, and AmountBox decides whether to take
// them. AmountBox::Type is given no position, so the caret goes back to the end.
void AmountEdit::Refresh() {
  setVisible(box_.shown());
  setReadOnly(!box_.editable());
  setText(Text(box_.text()));
  setCursorPosition(text().size());
}

// Paste, Backspace and single printable characters go to the model, and Refresh then shows what it
// kept, so a refused key needs no handling here. Other keys, such as the arrows and Tab, keep
// their usual QLineEdit behaviour.
void AmountEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    box_.Paste(QApplication::clipboard()->text().toStdString());
  } else if (event->key() == Qt::Key_Backspace) {
    box_.Type('\b');
  } else if (event->text().size() == 1 && event->text()[0].isPrint()) {
    // A character outside Latin-1 turns into 0 here, which is no digit.
    box_.Type(event->text()[0].toLatin1());
  } else {
    QLineEdit::keyPressEvent(event);
    // Leaves without Refresh, which would throw the caret back to the end after an arrow key had
    // moved it.
    return;
  }
  Refresh();
}

// --- the menu panel

BusinessPanel::BusinessPanel(BusinessMenu& menu, const MonopolyGame& game, QWidget* parent)
    : QFrame(parent), menu_(menu), game_(game) {
  // The style sheet below selects the panel by this name, so the two must change together.
  setObjectName(QStringLiteral("Posao_podloga"));
  resize(kWidth, kHeight);
  // Tied to the object's name because QLabel is a QFrame too: a plain QFrame rule would give every
  // label inside the panel the gradient and the border.
  setStyleSheet(QStringLiteral(
      "QFrame#Posao_podloga { background: qlineargradient(x1:0, y1:0, x2:0.4, y2:1, stop:0 rgb(222, 222, 220),"
      " stop:1 rgb(190, 190, 188)); border: 1px solid rgb(96, 96, 96); border-radius: 6px; }"));
  icon_ = Label(this, QStringLiteral("Vlasnik_p"), {9, 8, kIconSide, kIconSide});
  name_ = Label(this, QStringLiteral("Ime_l"), {35, 8, 190, 20}, true, 10);
  cashCaption_ = Label(this, QStringLiteral("Label10"), {6, 34, 58, 18});
  cash_ = SunkenValue(this, QStringLiteral("Gotovina_l"), {64, 34, 52, 18});
  debtCaption_ = Label(this, QStringLiteral("Label12"), {120, 34, 50, 18});
  debt_ = SunkenValue(this, QStringLiteral("Dug_l"), {170, 34, 56, 18});
  propertyCaption_ = Label(this, QStringLiteral("Label13"), {6, 58, 96, 18});
  chosen_ = SunkenValue(this, QStringLiteral("Odabir_terena"), {102, 58, 124, 18});

  frame_ = Frame(this, QStringLiteral("Frame5"), {6, 80, 220, 126});
  group_ = new QButtonGroup(this);
  // The buttons count from 1, so that n is at once the group's id, the index into options_ and the
  // value of the Business enumeration; options_[0] stays null. Rows are 17 pixels high: option 1
  // starts at y = 19 and option 6 at 104, ending at 121 inside the frame's 126.
  for (int n = 1; n <= kBusinessOptions; ++n) {
    auto* option = new QRadioButton(frame_);
    option->setObjectName(QStringLiteral("Posao_op_%1").arg(n));
    option->setGeometry(8, 2 + 17 * n, 206, 17);
    option->setFont(shell::PackFont(8, false));
    option->setStyleSheet(QStringLiteral("QRadioButton { color: %1; } QRadioButton:disabled { color: rgb(128, 128, 128); }")
                              .arg(kInk));
    group_->addButton(option, n);
    options_[n] = option;
  }
  // idClicked comes from the user's clicks and not from setChecked, so the Refresh in this handler
  // cannot set it off again. The redraw is needed because the model, not the button group, has the
  // last word on which option is checked.
  connect(group_, &QButtonGroup::idClicked, this, [this](int n) {
    menu_.ChooseBusiness(n);
    Refresh();
  });

  // The edit keeps a reference to the menu's own box, so the menu must outlive this panel.
  amount_ = new AmountEdit(menu_.amountBox(), this);
  amount_->setObjectName(QStringLiteral("Cifra"));
  amount_->setGeometry(8, 214, 112, 22);
  ok_ = shell::SkinButton(this, QStringLiteral("Prihvati_p"), QStringLiteral("OK"), {150, 213, 76, 24});
  // The panel is redrawn before the signal goes out, so a directly connected receiver finds it
  // already showing the state after the business.
  connect(ok_, &shell::ctrl_SkinableButton::Click, this, [this] {
    const shell::Effects effects = menu_.AcceptBusiness();
    Refresh();
    emit Accepted(effects);
  });
  // Fills in the texts for the first time and hides the panel if the menu is closed.
  Refresh();
}

// Writes the captions along with the values, so a change of language needs no more than another
// call.
void BusinessPanel::Refresh() {
  const int language = game_.language();
  cashCaption_->setText(Text(Captioned(Caption::Cash, language)));
  debtCaption_->setText(Text(Captioned(Caption::Debt, language)));
  propertyCaption_->setText(Text(Captioned(Caption::OnTheProperty, language)));
  frame_->setTitle(Text(Captioned(Caption::ChooseBusiness, language)));
  const int p = menu_.menuPlayer();
  icon_->setPixmap(QPixmap::fromImage(PlayerIcon(p)));
  name_->setText(Text(game_.playerName(p)));
  cash_->setText(Text(menu_.cashText()));
  debt_->setText(Text(menu_.debtText()));
  chosen_->setText(Text(menu_.chosenText()));
  // An exclusive group keeps one button checked; it lets go while the model has none.
  group_->setExclusive(false);
  // When the model has kNoBusiness, which is 0, no n matches and all six buttons are cleared.
  for (int n = 1; n <= kBusinessOptions; ++n) {
    options_[n]->setText(Text(menu_.optionCaption(n)));
    options_[n]->setEnabled(menu_.optionEnabled(n));
    options_[n]->setChecked(menu_.checkedOption() == n);
  }
  group_->setExclusive(true);
  amount_->Refresh();
  // Comes last, so that a menu just opened appears with its new contents.
  setVisible(menu_.open());
}

// --- the field cards

FieldCards::FieldCards(const BusinessMenu& menu, QWidget* parent, QPoint cardAt, QPoint utilityAt) : menu_(menu) {
  // Captions and frame titles made through these two helpers are recorded with their meaning, and
  // Retranslate rewrites just what is recorded. A text made any other way keeps its first wording
  // when the language changes. The widgets belong to their Qt parents; the lists merely point to
  // them.
  const auto caption = [this](QWidget* parent, const char* name, QRect place, Caption what) {
    QLabel* label = Label(parent, QString::fromLatin1(name), place);
    captions_.emplace_back(label, what);
    return label;
  };
  const auto frame = [this](QWidget* parent, const char* name, QRect place, Caption what) {
    QGroupBox* box = Frame(parent, QString::fromLatin1(name), place);
    frameTitles_.emplace_back(box, what);
    return box;
  };
  // Values are not recorded, since numbers need no translation. The optional text serves the
  // facility and utility cards, whose prices and rents are fixed.
  const auto value = [](QWidget* parent, const char* name, QRect place, const char* text = "") {
    QLabel* label = Label(parent, QString::fromLatin1(name), place, true);
    label->setText(QString::fromLatin1(text));
    return label;
  };

  // The country and facility cards take the same place, which works because Refresh shows at most
  // one card at a time.
  country_ = Card(parent, "Info_terena", {cardAt, QSize(230, 160)}, "Grad_ID", "Vlasnik_ID", "Hipoteka_ID",
                  countryMarks_);
  QGroupBox* costs = frame(country_, "Frame2", {6, 28, 100, 78}, Caption::CostInCountry);
  QGroupBox* rents = frame(country_, "Frame3", {110, 28, 114, 126}, Caption::RentsInCountry);
  // These three arrays run in parallel and in the order of FieldCard::numbers: price, house,
  // hotel, then seven rents. Reordering one alone would put a number beside the wrong caption.
  const std::array<const char*, 10> numberNames{"Teren_v", "Kuca_v",  "Hotel_v", "Teren_r", "Grupa_r",
                                                "Kuca1_r", "Kuca2_r", "Kuca3_r", "Kuca4_r", "Hotel_r"};
  const std::array<const char*, 10> captionNames{"Label2_0", "Label2_1", "Label2_2", "Label3", "Label4",
                                                 "Label5",   "Label6",   "Label7",   "Label8", "Label9"};
  const std::array<Caption, 10> captionTexts{Caption::Property, Caption::House,   Caption::Hotel,   Caption::Property,
                                             Caption::Group,    Caption::House1,  Caption::Houses2, Caption::Houses3,
                                             Caption::Houses4,  Caption::Hotel};
  // Entries 0 to 2 go into the costs frame and 3 to 9 into the rents frame, where the rows start
  // again from 0. So n = 3 stands at y = 17 and n = 9, in row 6, at y = 107.
  for (int n = 0; n < 10; ++n) {
    QGroupBox* box = n < 3 ? costs : rents;
    const int row = n < 3 ? n : n - 3;
    const int width = box->width();
    caption(box, captionNames[n], {4, 17 + 15 * row, width - 50, 15}, captionTexts[n]);
    countryNumbers_[n] = value(box, numberNames[n], {width - 48, 17 + 15 * row, 44, 15});
    countryNumbers_[n]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  facility_ = Card(parent, "Info_sredstva", {cardAt, QSize(230, 160)}, "Sredstvo_SR", "Vlasnik_SR", "Hipoteka_SR",
                   facilityMarks_);
  caption(facility_, "Label2_3", {8, 32, 120, 16}, Caption::Facility);
  value(facility_, "Cijena_SR", {160, 32, 60, 16}, "  200")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QGroupBox* facilityRents = frame(facility_, "Frame4", {6, 52, 218, 102}, Caption::Rents);
  caption(facilityRents, "Label2_5", {6, 17, 200, 15}, Caption::DependOnFacilities);
  // Repeats as text what MonopolyGame::RentDue charges for one to four facilities; a change there
  // has to be made here too.
  const std::array<const char*, 4> rentTexts{"  25", "  50", "  100", "  200"};
  for (int n = 0; n < 4; ++n) {
    // Adding n to Caption::For1 relies on the four captions standing one after another in the
    // enumeration. The temporary bytes of the name last until the call ends, and the helper copies
    // them into a QString at once.
    caption(facilityRents, QStringLiteral("Label2_%1").arg(6 + n).toLatin1().constData(), {14, 34 + 15 * n, 100, 15},
            static_cast<Caption>(static_cast<int>(Caption::For1) + n));
    value(facilityRents, QStringLiteral("Renta%1_SR").arg(n + 1).toLatin1().constData(), {140, 34 + 15 * n, 60, 15},
          rentTexts[n])
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  // This card is lower than the others, 104 against 160 pixels. With the default places the
  // bottoms still line up: 435 + 104 and 379 + 160 are both 539.
  utility_ = Card(parent, "Info_VS", {utilityAt, QSize(230, 104)}, "Naziv_VS", "Vlasnik_VS", "Hipoteka_VS",
                  utilityMarks_);
  caption(utility_, "Label2_10", {8, 32, 120, 16}, Caption::Property);
  value(utility_, "Cijena_VS", {160, 32, 60, 16}, "  150")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel* note = caption(utility_, "Label11", {8, 54, 214, 44}, Caption::UtilityNote);
  note->setWordWrap(true);
  Refresh();
}

// Makes the parts the three cards share and hands the name and mark labels back through marks, for
// Refresh to fill. The name label spans the card's width and the two marks stand on its right end.
// The card stays hidden until Refresh finds a field of its kind.
QFrame* FieldCards::Card(QWidget* parent, const char* name, QRect place, const char* nameLabel, const char* ownerLabel,
                         const char* mortgageLabel, Marks& marks) {
  QFrame* card = StyledFrame(parent, name, place,
                       QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0.3, y2:1, stop:0 rgb(255, 253, 244),"
                                      " stop:1 rgb(236, 230, 210)); border: 1px solid rgb(90, 84, 70); border-radius: 5px;"));
  marks.name = Label(card, QString::fromLatin1(nameLabel), {1, 1, place.width() - 2, 24}, true, 10);
  marks.name->setIndent(6);
  marks.owner = Label(card, QString::fromLatin1(ownerLabel), {place.width() - 42, 5, kMarkSide, kMarkSide});
  marks.mortgage = Label(card, QString::fromLatin1(mortgageLabel), {place.width() - 22, 5, kMarkSide, kMarkSide});
  card->hide();
  return card;
}

void FieldCards::Retranslate(int language) {
  for (const auto& [label, what] : captions_) label->setText(Text(Captioned(what, language)));
  for (const auto& [box, what] : frameTitles_) box->setTitle(Text(Captioned(what, language)));
}

// Shows the card that fits the kind of field and hides the other two, then fills it in.
void FieldCards::Refresh() {
  const FieldCard card = menu_.card();
  country_->setVisible(card.kind == FieldCard::Kind::Country);
  facility_->setVisible(card.kind == FieldCard::Kind::Facility);
  utility_->setVisible(card.kind == FieldCard::Kind::Utility);
  // All three cards are hidden by now. A language change in the meantime is not lost, as the next
  // card shown is retranslated first.
  if (card.kind == FieldCard::Kind::None) return;
  Retranslate(menu_.language());
  Marks& marks = card.kind == FieldCard::Kind::Country ? countryMarks_
                 : card.kind == FieldCard::Kind::Facility ? facilityMarks_
                                                          : utilityMarks_;
  // The name stands on a band of the group's colour; facilities and utilities have a dark one.
  const QColor band = card.kind == FieldCard::Kind::Country ? GroupColour(fieldGroup(menu_.infoField()))
                                                            : QColor(70, 76, 92);
  // Lightness runs from 0 to 255, and bands above 150 get dark ink, the rest white. The dark band
  // (70, 76, 92) has a lightness of 81, so its name is white.
  const QColor ink = band.lightness() > 150 ? QColor(24, 30, 48) : QColor(255, 255, 255);
  // The corners are rounded by 4 pixels, one less than the card's own, because the band lies one
  // pixel inside the card's border.
  marks.name->setStyleSheet(QStringLiteral("color: %1; background: %2; border-top-left-radius: 4px;"
                                           " border-top-right-radius: 4px;")
                                .arg(ink.name(), band.name()));
  marks.name->setText(Text(card.name));
  marks.owner->setPixmap(QPixmap::fromImage(OwnerMark(card.ownerMark)));
  marks.mortgage->setPixmap(QPixmap::fromImage(MortgageMark(card.mortgageMark)));
  // The band fills the whole width behind the marks, so they must lie above it to be seen.
  marks.owner->raise();
  marks.mortgage->raise();
  // Written for every kind of card; these labels exist on the country card alone, so nothing
  // changes on the other two.
  for (int n = 0; n < 10; ++n) countryNumbers_[n]->setText(Text(card.numbers[n]));
}

}  // namespace monopoly
