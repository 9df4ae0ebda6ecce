#pragma once
// The satellite window: one more player's score table beside the Yamb window, by default the
// player who threw just before the current one. It has no controls of its own; the Yamb window
// shows, places, fills and closes it, and it draws from the Yamb window's model only.
#include <QWidget>

namespace shell {
class PictureSurface;
}

namespace yamb {

class frmYamb;

class frmSatellite : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kSize{187, 300};  // 2805 by 4500 twips

  explicit frmSatellite(frmYamb& yamb);
  // The player whose table is shown for pl (1 to the player count): the one chosen in
  // "View the satellite table", else the one before pl in turn order.
  static int PlayerShownFor(int pl, int players, int choice);
  void crtaj_tablicu(int player);
  void slova() { crtaj_tablicu(lastPlayer_); }
  int shownPlayer() const { return shown_; }
  const QString& title() const { return title_; }
  bool totalShown() const { return totalShown_; }
  int redraws() const { return redraws_; }
  shell::PictureSurface& picMainTableS() { return *picMainTableS_; }

 private:
  void DrawSatelliteTable(int player);

  frmYamb& yamb_;
  shell::PictureSurface* picMainTableS_ = nullptr;
  int lastPlayer_ = 1;
  int shown_ = 0;
  QString title_;
  bool totalShown_ = false;
  int redraws_ = 0;
};

}  // namespace yamb
