/*
 * Serves pictures by name, drawing each one when it is first asked for and keeping it in a cache.
 * A catalogue built once pairs each name with a function that makes its image; ArtPicture looks in
 * the cache first, then runs the matching function. Each request stamps the picture with the
 * current use mark, which rises when an ArtUseScope opens. When a scope closes, pictures stamped
 * before the oldest scope still open are dropped, and a later request draws them again. The cache
 * and marks are shared without locks.
 */
#include "shell/art/art.h"

#include "shell/art/art_abalone.h"
#include "shell/art/art_arcade_sprites.h"
#include "shell/art/art_blobs.h"
#include "shell/art/art_cube_sprites.h"
#include "shell/art/art_dice.h"
#include "shell/art/art_crossing_games.h"
#include "shell/art/art_digit_tokens.h"
#include "shell/art/art_drop.h"
#include "shell/art/art_falling_blocks.h"
#include "shell/art/art_gondral_gem.h"
#include "shell/art/art_hemrol.h"
#include "shell/art/art_kimbrel.h"
#include "shell/art/art_marbles.h"
#include "shell/art/art_mine_numbers.h"
#include "shell/art/art_plungers.h"
#include "shell/art/art_matches.h"
#include "shell/art/art_path_arrows.h"
#include "shell/art/art_painters.h"
#include "shell/art/art_porthole_games.h"
#include "shell/art/art_ring_balls.h"
#include "shell/art/art_shift_arrows.h"
#include "shell/art/art_slide_puzzles.h"
#include "shell/art/art_snakes_hero.h"
#include "shell/art/art_sokoban.h"
#include "shell/art/art_tile_markers.h"
#include "shell/art/art_well_frame.h"
#include "shell/art/gradients.h"
#include "shell/art/scene_pictures.h"


#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace shell {
namespace {

// Holds the way to make a picture, not the picture: make runs on a cache miss, so it may run again
// after the picture was dropped.
struct ArtEntry {
  QString name;
  std::function<QImage()> make;
};

QImage TiledGround() {
  QImage ground = art::GroundStrip();
  TileGround(ground);
  return ground;
}

std::vector<ArtEntry> BuildCatalogue() {
  std::vector<ArtEntry> list;
  // Captures list by reference, so the Add functions below may call it only until BuildCatalogue
  // returns. Names should be unique: ArtPicture takes the first match, so a later duplicate would
  // be listed but never drawn.
  const auto add = [&](const QString& name, std::function<QImage()> make) { list.push_back({name, std::move(make)}); };
  // i is captured by value because the function runs long after the loop has ended.
  for (int i = 0; i < 8; ++i) add(QStringLiteral("main/kuglica32/%1").arg(i), [i] { return art::Ball32(i); });
  for (int i = 0; i < 4; ++i) add(QStringLiteral("main/disko/%1").arg(i), [i] { return art::Disc40(i); });
  add("main/PicPieces", art::PiecesStrip);
  add("main/picHole", art::HoleTexture);
  add("main/imgWood/0", art::WoodPlanks);
  add("main/imgWood/1", art::LogWall);
  add("main/picSky", art::Sky);
  add("main/picGround", TiledGround);
  // The parts are fetched inside the lambda, when the scene is drawn. Calling ArtPicture while the
  // list is being built would re-enter Catalogue's static initialisation. The parts enter the
  // cache as pictures of their own.
  add("main/picHarveskBck", [] { return BuildScene(ArtPicture("main/picSky"), 2, 3, ArtPicture("main/picGround")); });
  add("main/picTozzardBck", [] { return BuildScene(ArtPicture("main/disko/2"), 8, 8, ArtPicture("main/picGround")); });
  add("main/picGrad4Sides", [] {
    return Gradient4SidesPicture(kHelpWindowSize, QColor(255, 128, 0), QColor(0, 255, 128), Qt::white,
                                 QColor(255, 255, 0));
  });
  add("main/picWall", [] {
    return Gradient4SidesPicture(kPricePanelInside, QColor(0, 0, 255), Qt::white, Qt::black, QColor(0, 255, 255));
  });
  add("main/picBlueGradient", [] {
    return Gradient4SidesPicture({165, 76}, QColor(42, 132, 161), Qt::white, QColor(192, 255, 255), Qt::white);
  });
  add("main/imgSquare", art::SmallSquare);
  add("main/imgFlower", art::Flower);
  add("main/imgFire", art::Fire);
  add("main/iconSelect", art::SelectRing);
  add("main/picDragIcon", art::DragIcon);
  add("main/pointer", art::Pointer);
  add("main/picMain", [] { return art::TitleButton('M'); });
  add("main/picGame", [] { return art::TitleButton('G'); });
  add("main/picMin", art::MinimiseButton);
  add("main/picExit", art::ExitButton);
  add("main/titleBack", art::TitleBack);
  add("main/titleRight", art::TitleRight);
  add("main/titleLeft", art::TitleLeft);
  for (int i = 0; i < 4; ++i) add(QStringLiteral("minesweeper/imgFaces/%1").arg(i), [i] { return art::MineFace(i); });
  add("bolvash/picKvadrati32", art::ColourSquares);
  add("bolvash/picKvadratMaska32", art::ColourSquareMask);
  art::AddDropArt(add);
  art::AddDraughtsArt(add);
  art::AddTileMarkerArt(add);
  art::AddPortholeGameArt(add);
  art::AddMarbleArt(add);
  art::AddChessArt(add);
  art::AddShiftArrowArt(add);
  art::AddAbaloneArt(add);
  art::AddGondralGemArt(add);
  art::AddTavrolinArt(add);
  art::AddPathArrowArt(add);
  art::AddDigitTokenArt(add);
  art::AddKimbrelArt(add);
  art::AddHemrolArt(add);
  art::AddMatchArt(add);
  art::AddCrossingGameArt(add);
  art::AddRingBallArt(add);
  art::AddSlidePuzzleArt(add);
  art::AddBlobArt(add);
  art::AddCubeSpriteArt(add);
  art::AddMineNumberArt(add);
  art::AddPlungerArt(add);
  art::AddFallingBlockArt(add);
  art::AddDiceArt(add);
  art::AddWellFrameArt(add);
  art::AddArcadeSpriteArt(add);
  art::AddSnakesHeroArt(add);
  art::AddSokobanArt(add);
  return list;
}

const std::vector<ArtEntry>& Catalogue() {
  static const std::vector<ArtEntry> catalogue = BuildCatalogue();
  return catalogue;
}

struct CachedPicture {
  QImage image;
  std::uint64_t lastUse = 0;  // the use mark current when it was last asked for
};

// A map, because its elements stay where they are while later pictures are added.
std::map<QString, CachedPicture>& Cache() {
  static std::map<QString, CachedPicture> cache;
  return cache;
}

// Starts at 0, below every scope's mark, so a picture used only before the first scope opened goes
// when a scope closes.
std::uint64_t gUseMark = 0;
// The marks of the open scopes, kept sorted so that begin() is the oldest.
std::multiset<std::uint64_t>& LiveMarks() {
  static std::multiset<std::uint64_t> marks;
  return marks;
}

// Drops every picture nobody asked for since the mark.
void ForgetUnusedBefore(std::uint64_t mark) {
  std::map<QString, CachedPicture>& cache = Cache();
  // Strictly less: a picture stamped with the mark itself was asked for after that scope opened,
  // and stays.
  std::erase_if(cache, [mark](const auto& entry) { return entry.second.lastUse < mark; });
}

}  // namespace

// The reference holds until the picture is dropped, so copy the image to keep it longer. An
// unknown name gives a null image and adds nothing to the cache.
const QImage& ArtPicture(const QString& name) {
  // Pictures are made on first use and kept while they are used; the window thread is the
  // only caller.
  static const QImage none;
  std::map<QString, CachedPicture>& cache = Cache();
  if (auto found = cache.find(name); found != cache.end()) {
    // A hit renews the stamp; without this a picture in steady use would be dropped once the scope
    // it was first drawn under closed.
    found->second.lastUse = gUseMark;
    return found->second.image;
  }
  for (const ArtEntry& entry : Catalogue())
    if (entry.name == name) return cache.emplace(name, CachedPicture{entry.make(), gUseMark}).first->second.image;
  return none;
}

// Raised before it is stored, so the mark is above every stamp given so far. Example: A opens with
// 1 and draws P, B opens with 2 and draws Q; when A closes, the oldest mark is 2, so P goes and Q
// stays.
ArtUseScope::ArtUseScope() : mark_(++gUseMark) { LiveMarks().insert(mark_); }

// No one keeps a reference from ArtPicture past the call that drew with it (the long-lived
// holders keep copies, which share the pixels), so a picture can go once no open window has
// asked for it since that window opened.
ArtUseScope::~ArtUseScope() {
  std::multiset<std::uint64_t>& live = LiveMarks();
  // Must come before the oldest mark is read, or this scope would still protect its own pictures.
  live.erase(live.find(mark_));
  // With no scope left, the raised mark exceeds every stamp and the cache empties.
  ForgetUnusedBefore(live.empty() ? ++gUseMark : *live.begin());
}

std::size_t CachedArtCount() { return Cache().size(); }

// Reads names only, so listing them draws nothing.
QStringList ArtNames() {
  QStringList names;
  for (const ArtEntry& entry : Catalogue()) names << entry.name;
  return names;
}

// The hot spot is the top left pixel. The cursor has its own pixmap, so it outlives the cached
// picture.
QCursor MainPointerCursor() { return QCursor(QPixmap::fromImage(ArtPicture("main/pointer")), 0, 0); }

}  // namespace shell
