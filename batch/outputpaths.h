#pragma once

// Where the output of one input file goes. Pure string work on '/'-separated
// paths: nothing here touches the disk.

#include <QString>
#include <QStringList>

#include <optional>

namespace OutputPaths {

// The folder the output of `input` goes to: `outputFolder`, or the input's
// own folder when `sameFolder` is set (the new-name dialog starts there too).
QString folderFor(const QString &input, const QString &outputFolder, bool sameFolder);

// Output file for one input: the input's name with `extension` (".mp3") in
// folderFor(). Only the last extension of the file name is replaced
// ("a.part1.avi" keeps "a.part1"); folder names are never cut.
QString pathFor(const QString &input, const QString &outputFolder, bool sameFolder, const QString &extension);

// Where the folder structure is kept: the folder of `input` below `root`
// (the folder it was found in), "" when it lies in `root` itself, "a/b"
// two levels down. Empty (no value) when `input` is not below `root` or the
// path steps out of it ("..", "."), so that no output can land outside the
// output folder.
std::optional<QString> relativeFolder(const QString &input, const QString &root);

// `folder` + "/" + `relative` ('/'-joined, `relative` may be empty).
QString below(const QString &folder, const QString &relative);

// "clip.mp3" -> "clip (n).mp3": the name another output of the same name gets.
QString numbered(const QString &path, int n);

// "clip.mp3" -> "clip (incomplete).mp3": where an output shorter than its
// source is kept, so that its own name stays free for a complete one.
QString incomplete(const QString &path);

// What each audio track's own file adds to the video's name, in track
// order: ".<language>" for a language that only this track has, else
// ".track<N>" (N counted from 1), so that no two files of one video share a
// name. `languages` holds one ISO 639-2 code per track, empty when unknown.
QStringList trackSuffixes(const QStringList &languages);

} // namespace OutputPaths
