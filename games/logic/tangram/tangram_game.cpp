#include "games/logic/tangram/tangram_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tangram {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSolvedSound = shell::SND_OVATION;

}  // namespace

bool InsidePolygon(const std::vector<Point>& polygon, Point p) {
  const double px = p.x + 0.5, py = p.y + 0.5;
  int winding = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const double side = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
    if (a.y <= py && b.y > py && side > 0) ++winding;
    if (a.y > py && b.y <= py && side < 0) --winding;
  }
  return winding != 0;
}

TangramGame::TangramGame(int width, int height, shell::RandomSource& random)
    : random_(&random), width_(width), height_(height), pieces_(DefinePieces()) {
  for (int i = 0; i < kPieceCount; ++i) laid_[i] = {pieces_[i].x, pieces_[i].y};
  redrawOutlines();
  // A level text that breaks its format leaves the level without a signature: it cannot be
  // solved, and the rest play on.
  for (int level = 0; level < kLevelCount; ++level)
    if (auto parsed = ParseLevel(LevelTexts()[level])) signatures_[level] = std::move(*parsed);
}

shell::Effects TangramGame::loadLevel(int level) {
  level_ = std::clamp(level, 0, kLevelCount - 1);
  return {shell::CaptionEffect("L " + std::to_string(level_ + 1))};
}

int TangramGame::PieceAt(Point p) const {
  for (int i = 0; i < kPieceCount; ++i)
    if (InsidePolygon(outlines_[i], p)) return i;
  return -1;
}

float TangramGame::PointerAngle(const Piece& piece, Point pointer) {
  const float dx = float(pointer.x) - piece.x, dy = float(pointer.y) - piece.y;
  // Level with the piece the angle goes by the side, so that a press there and the first move
  // after it agree.
  if (dy == 0) return dx < 0 ? 3 * kPi / 2 : kPi / 2;
  return std::atan(dx / dy) + (dy < 0 ? kPi : 0);
}

Point TangramGame::clamped(Point p) const {
  return {std::clamp(p.x, 0, width_ - 1), std::clamp(p.y, 0, height_ - 1)};
}

bool TangramGame::accepted(const Outlines& outlines) const {
  const std::vector<std::string>& accepted = signatures_[level_];
  return std::find(accepted.begin(), accepted.end(), Signature(outlines)) != accepted.end();
}

shell::Effects TangramGame::press(Button button, Point at) {
  held_ = true;
  heldButton_ = button;
  pressedAt_ = clamped(at);
  grabbed_ = false;
  hit_ = false;
  if (const int piece = PieceAt(pressedAt_); piece >= 0) {
    hit_ = true;
    if (button == Button::Left) {
      grabbed_ = true;
      selected_ = piece;
    } else {
      pieces_[piece].mirror = -pieces_[piece].mirror;
      redrawOutlines();
    }
  }
  for (int i = 0; i < kPieceCount; ++i) saved_[i] = {pieces_[i].x, pieces_[i].y, pieces_[i].rotation};
  if (selected_ >= 0) pressedAngle_ = PointerAngle(pieces_[selected_], pressedAt_);
  return {};
}

void TangramGame::move(Point to, bool shift) {
  if (!held_ || heldButton_ != Button::Left || selected_ < 0) return;
  const Point p = clamped(to);
  Piece& piece = pieces_[selected_];
  const Saved& saved = saved_[selected_];
  if (grabbed_) {
    piece.x = saved.x + float(p.x - pressedAt_.x);
    piece.y = saved.y + float(p.y - pressedAt_.y);
  } else if (!hit_) {
    const int step = shift ? kShiftStepDegrees : kStepDegrees;
    const float turned = (PointerAngle(piece, p) - pressedAngle_) * 180 / kPi;
    const float degrees = std::floor(turned / float(step)) * float(step) * float(piece.mirror);
    piece.rotation = saved.rotation + degrees * kPi / 180;
  }
  redrawOutlines();
}

shell::Effects TangramGame::release(Button button, Point at) {
  if (!held_) return {};
  held_ = false;
  const Point p = clamped(at);
  if (p == pressedAt_ && !hit_) {
    selected_ = -1;  // a click on empty space lets the selection go
    return {};
  }
  if (button != Button::Left) return {};
  // The snap of each dropped piece can pull it out of touches the shape needs with pieces laid
  // before or after it, so the order of laying would decide. The shape counts as made when the
  // pieces show it before this snap, after it, or where the player let each of them go.
  const Outlines beforeSnap = outlines_;
  if (selected_ >= 0) {
    if (grabbed_) laid_[selected_] = {pieces_[selected_].x, pieces_[selected_].y};
    if (const auto offset = SnapOffset(outlines_, selected_)) {
      pieces_[selected_].x += float(offset->x);
      pieces_[selected_].y += float(offset->y);
      redrawOutlines();
    }
  }
  std::array<Piece, kPieceCount> asLaid = pieces_;
  for (int i = 0; i < kPieceCount; ++i) asLaid[i].x = laid_[i].x, asLaid[i].y = laid_[i].y;
  if (solved_[level_] || !(accepted(beforeSnap) || accepted(outlines_) || accepted(ScreenOutlines(asLaid)))) return {};
  solved_[level_] = true;
  return {shell::CaptionEffect("L " + std::to_string(level_ + 1) + " :-)"), shell::WaitingSoundEffect(kSolvedSound)};
}

}  // namespace tangram
