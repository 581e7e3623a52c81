/*
 * Reads a list of file and folder names from a file or standard input and splits it into names,
 * keeping the bytes of names whose text cannot restore them. read opens the source, reads it to
 * its end in pieces, checks for a read error and hands the bytes to parse. noteRawName keys such
 * bytes by the absolute, cleaned path that the name's text makes.
 */
#include "runs/fileslist.h"

#include "engine/localpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace FilesList {

// A last name with no separator after it still counts, because a failed indexOf takes the data's
// end. For example, "a\r\n\nb" without NUL gives "a" (CR chopped), skips the empty name and gives
// "b".
QStringList parse(QByteArrayView data, bool nulSeparated, RawNames *rawNames)
{
    const char separator = nulSeparated ? '\0' : '\n';
    QStringList names;
    qsizetype from = 0;
    while (from < data.size()) {
        qsizetype end = data.indexOf(separator, from);
        if (end < 0)
            end = data.size();
        QByteArrayView name = data.sliced(from, end - from);
        if (!nulSeparated && name.endsWith('\r'))
            name.chop(1);
        if (!name.isEmpty()) {
            const QByteArray bytes = name.toByteArray();
            // Every byte of the name survives, valid UTF-8 or not.
            names.append(LocalPath::decode(bytes));
            // Only names that LocalPath::hasRawBytes flags are recorded, keyed by their decoded
            // text.
            if (rawNames && LocalPath::hasRawBytes(names.last()))
                rawNames->insert(names.last(), bytes);
        }
        // Skips the separator; after the last name this passes the size and ends the loop.
        from = end + 1;
    }
    return names;
}

void noteRawName(RawNames &byPath, const QString &name, const QByteArray &raw)
{
    // When encoding the text gives back the same bytes, nothing needs noting.
    if (QFile::encodeName(name) == raw)
        return;
    // A relative raw name gets the current folder's bytes in front, to match the absolute key made
    // from the text.
    const QByteArray bytes = raw.startsWith('/') ? raw : QFile::encodeName(QDir::currentPath()) + '/' + raw;
    byPath.insert(QDir::cleanPath(QFileInfo(name).absoluteFilePath()), bytes);
}

std::optional<QStringList> read(const QString &path, bool nulSeparated, QString *error, RawNames *rawNames)
{
    QFile file;
    // "-" opens standard input through QFile's FILE* overload; otherwise the comma operator sets
    // the name and then opens.
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        if (error)
            *error =
                QCoreApplication::translate("FilesList", "cannot read the list '%1': %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // A pipe has no size: read until its end, whatever it says.
    QByteArray data;
    for (;;) {
        // Reads 1 MiB pieces until a read returns nothing.
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty())
            break;
        data += piece;
    }
    // A failed read also returns nothing, so only error() tells it apart from the end; a failure
    // is reported instead of parsing a cut-off list.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error =
                QCoreApplication::translate("FilesList", "cannot read the list '%1': %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return parse(data, nulSeparated, rawNames);
}

} // namespace FilesList
