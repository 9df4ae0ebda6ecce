#pragma once
// Where everything stands in the message box and the input box, in twips (15 a pixel),
// and the box's rounded window shape in pixels.
#include "shell/core/twips.h"

#include <QRect>
#include <QRegion>

#include <vector>

namespace shell {

inline constexpr int kBoxButtonWidthTw = 1095;
inline constexpr int kBoxButtonHeightTw = 315;
inline constexpr int kBoxPromptTopTw = 600;
inline constexpr int kBoxLineHeightTw = 195;
inline constexpr int kMessagePromptWidthTw = 2550;
inline constexpr int kInputPromptWidthTw = 4000;
inline constexpr int kInputFieldHeightTw = 285;

struct XPBoxLayout {
  int widthTw = 0;
  int heightTw = 0;
  QRect prompt;                // twips
  std::vector<QRect> buttons;  // twips, left to right (input box: OK above Cancel)
  QRect inputFrame;            // twips, the field's container; empty in message boxes
  QRect field;                 // twips, inside the container
};

// buttonSet 0 OK, 1 Yes/No, 2 Yes/No/Cancel; any other value lays out as OK.
XPBoxLayout LayOutMessageBox(int promptHeightTw, int buttonSet);
XPBoxLayout LayOutInputBox(int promptHeightTw);

QRect TwipsToPx(const QRect& twips);

// The window region of a box w x h pixels: rounded at the top, cut at the bottom corners.
QRegion BoxShapeRegion(int w, int h);

}  // namespace shell
