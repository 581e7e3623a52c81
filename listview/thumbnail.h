#pragma once

#include <QByteArray>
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

// The picture as a list row keeps it: JPEG bytes (a few KB instead of the
// 27 KB of raw pixels; PNG where no JPEG writer is to be had). Empty for a
// null image. Safe on any thread; the rows decode it only when painted.
QByteArray compressThumbnail(const QImage &image);

// makeThumbnail, compressed as above: what the intake stores per file.
QByteArray makeCompressedThumbnail(const QString &path);
