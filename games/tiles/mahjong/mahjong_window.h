#pragma once
// The Mahjong window: draws the stacked board, turns clicks on tiles into the play's commands,
// and carries the "Game" menu with its options kept in the pack store.
#include <QBrush>
#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/tiles/mahjong/mahjong_board_view.h"
#include "games/tiles/mahjong/mahjong_rules.h"
#include "shell/window/game_window.h"

class QAction;

namespace shell {
class PictureSurface;
}

namespace mahjong {

class TileSetViewer;

inline constexpr const char* kOwner = "Mahjong";
// The board pictures and the window as designed; the window shows them enlarged by 5 %.
inline constexpr QSize kDesignBoardSize{933, 677};
inline constexpr QSize kDesignWindowSize{746, 541};
constexpr QSize Enlarged(QSize design) {
  return {(design.width() * 105 + 50) / 100, (design.height() * 105 + 50) / 100};
}

class frmMahjong : public shell::GameWindow {
  Q_OBJECT
 public:
  // levels: the level table; empty for the built-in 101 levels.
  static constexpr QSize kSize = Enlarged(kDesignWindowSize);

  explicit frmMahjong(QWidget* parent = nullptr, std::vector<std::string> levels = {});

  void formLoad() override;
  void exitGame() override;

  // "Tileset": 0 "Classic", 1 "Simple". Hides the viewer and redraws.
  void SelectTileSet(int index);
  int tileSetIndex() const { return tileSetIndex_; }
  bool wooden() const;
  // Draws the board again unless a command is running.
  void RefreshBoard();

  // What tests and the viewer look at.
  MahjongGame& game() { return game_; }
  const MahjongGame& game() const { return game_; }
  shell::PictureSurface* picMain() const { return picMain_; }
  TileSetViewer* picView() const { return picView_; }
  const std::vector<Hotspot>& hotspots() const { return hotspots_; }
  // A point of the shown board where a click reaches that tile, if any does.
  std::optional<QPoint> clickPoint(const TilePos& pos) const;

 private:
  void buildMenu();
  // Runs a level command and lays the new level's hotspots.
  void startLevel(const std::function<Effects()>& command);
  void redraw() override;
  // Sets the tile set drawn from now on, without drawing.
  void UseTileSet(int index);
  void PaintBackground();
  // The clean board: the wood, or the tiled discs drawn on the work picture.
  QBrush CleanBackground();
  void RebuildHotspots();
  void viewTileSet();
  void onMouseDown(Qt::MouseButton button, double x, double y);
  void onMouseUp(Qt::MouseButton button, double x, double y);
  void onMouseMove(double x, double y);
  bool eventFilter(QObject* watched, QEvent* event) override;

  MahjongGame game_;
  shell::PictureSurface* picMain_;
  shell::PictureSurface* picWork_;
  TileSetViewer* picView_;
  // The board without tiles: the small wood picture, tiled as it is drawn, rather than a board-sized
  // copy of it; or the disc pattern drawn once on the work picture.
  QBrush picClean_;
  int tileSetIndex_ = 0;
  std::vector<Hotspot> hotspots_;
  std::optional<TilePos> pressed_;

  shell::GameMenu::Choice* tileSets_ = nullptr;
  QAction* wooden_ = nullptr;
  QAction* mnuNL_ = nullptr;
};

}  // namespace mahjong
