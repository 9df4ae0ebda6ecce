#pragma once
// The panel that shows the tile set in use, family by family, with an "OK" button that hides it.
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

namespace shell {
class ctrl_SkinableButton;
}

namespace mahjong {

class TileSetViewer : public QWidget {
  Q_OBJECT
 public:
  explicit TileSetViewer(QWidget* parent);

  // Fills the family pictures from a tile-set picture (9 x 5 faces of 54 x 68).
  void fillFrom(const QImage& tileSet);

  struct Family {
    QString label;                // "Cracks" ... "Dragons"
    std::vector<QImage> pictures;  // Winds and Dragons come in two pictures
  };
  const std::vector<Family>& families() const { return families_; }
  shell::ctrl_SkinableButton* okButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Family> families_;
  shell::ctrl_SkinableButton* ok_;
};

}  // namespace mahjong
