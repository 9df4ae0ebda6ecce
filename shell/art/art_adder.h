#pragma once
// How each part of the art catalogue adds its pictures: a stable name and how to make it.
#include <QImage>
#include <QString>

#include <functional>

namespace shell::art {

using ArtAdder = std::function<void(const QString&, std::function<QImage()>)>;

}  // namespace shell::art
