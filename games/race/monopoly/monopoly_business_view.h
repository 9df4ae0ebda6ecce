#pragma once
// The business menu's panel and the three field cards, drawn over the business model: the
// window places them on its board and calls Refresh after anything that changes the model.
#include <QFrame>
#include <QLineEdit>

#include <array>
#include <utility>
#include <vector>

#include "games/race/monopoly/monopoly_business.h"
#include "games/race/monopoly/monopoly_texts.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace shell {
class ctrl_SkinableButton;
}

namespace monopoly {

// The amount box: every key and paste goes through the model, which takes digits only.
class AmountEdit : public QLineEdit {
  Q_OBJECT

 public:
  AmountEdit(AmountBox& box, QWidget* parent);
  void Refresh();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AmountBox& box_;
};

class BusinessPanel : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kWidth = 235;
  static constexpr int kHeight = 246;

  BusinessPanel(BusinessMenu& menu, const MonopolyGame& game, QWidget* parent);
  // Shows the menu as the model has it, in the game's language; hidden while it is closed.
  void Refresh();

  QRadioButton* option(int n) const { return options_[n]; }
  AmountEdit* amount() const { return amount_; }
  shell::ctrl_SkinableButton* ok() const { return ok_; }

 signals:
  // The OK button's business was done; the window plays its effects and redraws the board.
  void Accepted(const shell::Effects& effects);

 private:
  BusinessMenu& menu_;
  const MonopolyGame& game_;
  QLabel* icon_;
  QLabel* name_;
  QLabel* cashCaption_;
  QLabel* cash_;
  QLabel* debtCaption_;
  QLabel* debt_;
  QLabel* propertyCaption_;
  QLabel* chosen_;
  QGroupBox* frame_;
  QButtonGroup* group_;
  std::array<QRadioButton*, kBusinessOptions + 1> options_{};
  AmountEdit* amount_;
  shell::ctrl_SkinableButton* ok_;
};

// The cards of prices and rents: one for countries, one for facilities, one for utilities, the
// one of the shown field visible.
class FieldCards {
 public:
  // The cards go into parent, the countries' and facilities' at cardAt, the utilities' at utilityAt.
  FieldCards(const BusinessMenu& menu, QWidget* parent, QPoint cardAt = {6, 379}, QPoint utilityAt = {6, 435});
  void Refresh();

  QFrame* country() const { return country_; }
  QFrame* facility() const { return facility_; }
  QFrame* utility() const { return utility_; }

 private:
  struct Marks {
    QLabel* name;
    QLabel* owner;
    QLabel* mortgage;
  };
  QFrame* Card(QWidget* parent, const char* name, QRect place, const char* nameLabel, const char* ownerLabel,
               const char* mortgageLabel, Marks& marks);
  void Retranslate(int language);

  const BusinessMenu& menu_;
  QFrame* country_;
  QFrame* facility_;
  QFrame* utility_;
  Marks countryMarks_{}, facilityMarks_{}, utilityMarks_{};
  std::array<QLabel*, 10> countryNumbers_{};
  // The captions that change with the language, and what they say.
  std::vector<std::pair<QLabel*, Caption>> captions_;
  std::vector<std::pair<QGroupBox*, Caption>> frameTitles_;
};

}  // namespace monopoly
