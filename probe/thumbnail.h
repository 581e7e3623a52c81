#pragma once

#include <QImage>
#include <QString>

// Size of the picture a list row shows for a video.
inline constexpr int ThumbnailWidth = 120;
inline constexpr int ThumbnailHeight = 75;

// Takes one frame at 10 % of the video, with a film-strip border, scaled to
// 120×75 without keeping the aspect ratio. Returns a null (0×0) image when no
// picture could be made. Each call uses its own thumbnailer, so calls from
// several threads at once are safe.
QImage makeThumbnail(const QString &path);
