#pragma once
// The card game's chat window frmSatelit: a shaped child of the main window beside the card
// window, with its title lblZero ("Corvane Pro") and emblem Image2, the chat view, and the
// six Tressette signal pictures striso 0 to 5 (the three of the chosen language show while
// Tressette is played by several). The presenter keeps it showing the port's chat state and
// hands its clicks to the port.
#include "shell/art/picture_surface.h"

#include <QPointer>

#include <array>

class QLabel;
class QToolButton;

namespace net {

class CardNetPort;
struct CardChatWindow;
class ChatView;

class frmSatelit : public shell::PictureSurface {
  Q_OBJECT

 public:
  // 2430 x 5835 twips.
  static constexpr QSize kSize{162, 389};
  // The pixels of this colour are outside the window's shape.
  static constexpr int kKeyColour = 0xA449A3;

  explicit frmSatelit(QWidget* parent = nullptr);

  ChatView* view;
  QLabel* lblZero;
  QLabel* Image2;
  std::array<QToolButton*, 6> striso{};

 signals:
  void signalClicked(int index);

 private:
  void DrawBackground();
};

class CardChatPresenter {
 public:
  CardChatPresenter(CardNetPort& port, QWidget* gameWindow);
  ~CardChatPresenter();
  CardChatPresenter(const CardChatPresenter&) = delete;
  CardChatPresenter& operator=(const CardChatPresenter&) = delete;

  void show(const CardChatWindow& state);
  frmSatelit* window() const { return window_; }

 private:
  void FollowParent();

  QPointer<QWidget> game_;
  QPointer<frmSatelit> window_;
  int shownLines_ = 0;
};

}  // namespace net
