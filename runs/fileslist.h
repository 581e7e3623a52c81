#pragma once

// A list of files and folders to take in, as `find -print0` or a plain text
// file gives it (--files-from): one name per line or, NUL-separated, names
// that may hold any byte but NUL. Empty names are left out; a CR at the end of
// a line is taken for a line end written on another system, not part of the
// name.

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace FilesList {

// Bytes of names whose text cannot give them back (not valid UTF-8), by the
// name's text.
using RawNames = QHash<QString, QByteArray>;

// The names in `data`, in order, decoded as the file system encodes names.
QStringList parse(QByteArrayView data, bool nulSeparated, RawNames *rawNames = nullptr);

// Notes `raw` under the absolute, clean path the intake makes of `name`
// (its text) when the text cannot give the bytes back.
void noteRawName(RawNames &byPath, const QString &name, const QByteArray &raw);

// Reads the list in the file `path` ("-" for standard input). Empty, with
// `error` saying why, when it cannot be read.
std::optional<QStringList> read(const QString &path, bool nulSeparated, QString *error = nullptr,
                                RawNames *rawNames = nullptr);

} // namespace FilesList
