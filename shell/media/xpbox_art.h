#pragma once
// The pictures of the message box: its frame (title bar, borders, grey body) and the faces
// of its buttons, drawn at whatever size the box has.
#include <QImage>
#include <QRegion>
#include <QString>

namespace shell {

inline constexpr int kBoxTitleHeightPx = 30;
inline constexpr int kBoxLeftBorderPx = 4;
inline constexpr int kBoxRightBorderPx = 6;
inline constexpr int kBoxBottomBorderPx = 6;

enum class BoxButtonFace { Static, Over, Press };

// The whole box w x h with the title drawn in white over a navy shadow; shape is the
// window region, whose edge gets a dark outline.
QImage DrawXPBoxFrame(int w, int h, const QRegion& shape, const QString& title);

// One button face with its caption centred.
QImage DrawBoxButtonFace(int w, int h, BoxButtonFace face, const QString& caption);

}  // namespace shell
