#pragma once
// The set-up panel of Chinese Checkers: the number of players, and for each player a name, a
// type (a person or the computer) and a colour, over the main window's blue gradient; "Start
// the Game" and "Cancel" below. The lists keep SetupChoices, which knows the rules of the rows.
#include <array>

#include "games/board/chinese/chinese_setup.h"
#include "shell/art/picture_surface.h"

class QComboBox;
class QLabel;

namespace shell {
class ctrl_SkinableButton;
}

namespace chinese {

class SetupPanel : public shell::PictureSurface {
  Q_OBJECT
 public:
  static constexpr QSize kSize{420, 300};

  explicit SetupPanel(QWidget* parent);

  // The rows' texts and choices as the lists show them now.
  SetupChoices choices() const;

 signals:
  void startClicked();
  void cancelClicked();

 private:
  void buildRow(int row);
  void showRows();
  void showColours();

  SetupChoices choices_;
  QComboBox* cboNumPlayer_ = nullptr;
  std::array<QLabel*, kSetupRows> lblPlayer_{};
  std::array<QComboBox*, kSetupRows> cboName_{};
  std::array<QComboBox*, kSetupRows> cboStatus_{};
  std::array<QComboBox*, kSetupRows> cboColor_{};
  shell::ctrl_SkinableButton* cmdStart_ = nullptr;
  shell::ctrl_SkinableButton* cmdCancel_ = nullptr;
};

}  // namespace chinese
