#include "shell/media/xpbox_layout.h"

#include <algorithm>

namespace shell {
namespace {

constexpr int kMinBoxWidthTw = 2000;
// The window shape needs room for its corners.
constexpr int kShapeMinWidthTw = 1695;
constexpr int kShapeMinHeightTw = 615;
// The faces are drawn for the OK button's height; the spacing of the input box still
// counts the second button at its nominal 255.
constexpr int kSecondButtonSpacingTw = 255;

void ApplyShapeMinimum(XPBoxLayout& box) {
  box.widthTw = std::max(box.widthTw, kShapeMinWidthTw);
  box.heightTw = std::max(box.heightTw, kShapeMinHeightTw);
}

}  // namespace

QRect TwipsToPx(const QRect& r) {
  return QRect(TwipsToPx(r.x()), TwipsToPx(r.y()), TwipsToPx(r.width()), TwipsToPx(r.height()));
}

XPBoxLayout LayOutMessageBox(int promptHeightTw, int buttonSet) {
  const int buttons = buttonSet == 1 ? 2 : buttonSet == 2 ? 3 : 1;
  XPBoxLayout box;
  box.prompt = QRect(300, kBoxPromptTopTw, kMessagePromptWidthTw, promptHeightTw);
  box.widthTw = std::max({box.prompt.width() + 600, kMinBoxWidthTw, buttons * kBoxButtonWidthTw + 100 + 100 * buttons});
  box.heightTw = kBoxPromptTopTw + promptHeightTw + 500 + kBoxButtonHeightTw;
  ApplyShapeMinimum(box);
  // The three-button box is wider than the prompt needs; the prompt keeps to its middle.
  box.prompt.moveLeft((box.widthTw - box.prompt.width()) / 2);

  const int top = kBoxPromptTopTw + promptHeightTw + 250;
  if (buttons == 1) {
    box.buttons.emplace_back((box.widthTw - kBoxButtonWidthTw) / 2, top, kBoxButtonWidthTw, kBoxButtonHeightTw);
    return box;
  }
  const int gap = (box.widthTw - buttons * kBoxButtonWidthTw) / (buttons + 1);
  for (int i = 0; i < buttons; ++i)
    box.buttons.emplace_back(gap + i * (kBoxButtonWidthTw + gap), top, kBoxButtonWidthTw, kBoxButtonHeightTw);
  return box;
}

XPBoxLayout LayOutInputBox(int promptHeightTw) {
  XPBoxLayout box;
  box.prompt = QRect(100, kBoxPromptTopTw, kInputPromptWidthTw, promptHeightTw);
  box.widthTw = std::max(box.prompt.width() + 200 + kBoxButtonWidthTw + 100, kMinBoxWidthTw);
  box.heightTw = kBoxPromptTopTw + promptHeightTw + kInputFieldHeightTw + 570;
  ApplyShapeMinimum(box);

  const int a = (box.heightTw - kBoxButtonHeightTw - kSecondButtonSpacingTw - 550) / 3;
  const int left = box.prompt.width() + 200;
  const QRect ok(left, a + 450, kBoxButtonWidthTw, kBoxButtonHeightTw);
  const QRect cancel(left, ok.y() + ok.height() + a, kBoxButtonWidthTw, kBoxButtonHeightTw);
  box.buttons = {ok, cancel};
  box.inputFrame = QRect(70, cancel.y(), box.prompt.width() + 40, kInputFieldHeightTw + 40);
  box.field = QRect(70, 20, box.inputFrame.width() - 150, kInputFieldHeightTw);
  return box;
}

QRegion BoxShapeRegion(int w, int h) {
  // Horizontal runs, as inset from the left and from the right edge.
  struct Run {
    int row, left, right;
  };
  const Run top[] = {{1, 7, 7}, {2, 5, 5}, {3, 4, 4}, {4, 3, 3}, {5, 2, 3}, {6, 1, 2}, {7, 1, 2}};
  const Run bottom[] = {{8, 1, 2}, {7, 1, 2}, {6, 2, 3}, {5, 2, 3}, {4, 3, 4}, {3, 4, 5}, {2, 6, 7}, {1, 8, 9}};
  QRegion region;
  auto add = [&](int row, int first, int last) {
    if (row >= 0 && row < h && last >= first) region += QRect(first, row, last - first + 1, 1);
  };
  for (const Run& r : top) add(r.row, r.left, w - r.right);
  if (h - 16 > 0) region += QRect(0, 8, w, h - 16);
  for (const Run& r : bottom) add(h - r.row, r.left, w - r.right);
  return region;
}

}  // namespace shell
