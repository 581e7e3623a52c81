/*
 * Builds an ID3v2.3 tag from encoder key/value pairs and an optional JPEG, then adds it to a RIFF
 * WAVE file as an "id3 " chunk. tag() turns each pair into one frame, with text in UTF-16 after a
 * byte order mark, and puts a header in front that holds the size in seven-bit bytes. append()
 * walks the file's chunks to find an existing tag chunk. It then writes the new chunk on the even
 * offset after the RIFF data and rewrites the RIFF size at offset 4.
 */
#include "engine/wavid3.h"

#include "engine/localpath.h"

#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WavId3 {

namespace {

// ID3 frame sizes are big-endian, while RIFF chunk sizes are little-endian; the helpers below
// cover both.
void putBigEndian(QByteArray &b, quint32 v)
{
    b += char(v >> 24);
    b += char(v >> 16);
    b += char(v >> 8);
    b += char(v);
}

QByteArray littleEndian(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

// The caller keeps at + 3 inside b; both callers read 8- or 12-byte blocks whose length they have
// checked.
quint32 readLittleEndian(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

// Text in UTF-16 with its byte order mark, as version 2.3 spells Unicode.
QByteArray utf16(const QString &text, bool terminated)
{
    // The code units follow the FF FE mark in their in-memory order; terminated adds the two-byte
    // zero that ends a description.
    QByteArray b("\xff\xfe", 2);
    b.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    if (terminated)
        b.append(QByteArray(2, '\0'));
    return b;
}

QByteArray frame(const QByteArray &id, const QByteArray &body)
{
    QByteArray f = id;
    // The size counts the body only, not the ten-byte frame header.
    putBigEndian(f, quint32(body.size()));
    f += QByteArray(2, '\0'); // no flags
    return f + body;
}

QByteArray textFrame(const QByteArray &id, const QString &text)
{
    // Encoding byte 1 means UTF-16 with a byte order mark.
    return frame(id, '\x01' + utf16(text, false));
}

// COMM and USLT: encoding, language, empty description, text.
QByteArray languageFrame(const QByteArray &id, const QString &text, const QString &language)
{
    // A language that is not three Latin-1 characters becomes "und": "en" gives "und", while
    // "english" is cut to "eng".
    QByteArray lang = language.toLatin1().left(3);
    if (lang.size() != 3)
        lang = "und";
    return frame(id, '\x01' + lang + utf16(QString(), true) + utf16(text, false));
}

// The text frame each encoder key goes to.
const QHash<QString, QByteArray> &textFrames()
{
    static const QHash<QString, QByteArray> frames{
        {QStringLiteral("title"), "TIT2"},     {QStringLiteral("artist"), "TPE1"},
        {QStringLiteral("album"), "TALB"},     {QStringLiteral("album_artist"), "TPE2"},
        {QStringLiteral("composer"), "TCOM"},  {QStringLiteral("genre"), "TCON"},
        {QStringLiteral("track"), "TRCK"},     {QStringLiteral("disc"), "TPOS"},
        {QStringLiteral("copyright"), "TCOP"}, {QStringLiteral("language"), "TLAN"},
        {QStringLiteral("encoder"), "TSSE"},   {QStringLiteral("encoded_by"), "TENC"},
        {QStringLiteral("publisher"), "TPUB"}, {QStringLiteral("performer"), "TPE3"},
        {QStringLiteral("grouping"), "TIT1"},  {QStringLiteral("lyricist"), "TEXT"},
    };
    return frames;
}

} // namespace

QByteArray tag(const QList<std::pair<QString, QString>> &tags, const QByteArray &jpeg)
{
    // A key that already looks like a frame ID, such as "TBPM", is written under that ID
    // unchanged.
    static const QRegularExpression frameId(QStringLiteral("^[A-Z][A-Z0-9]{3}$"));
    static const QRegularExpression fullDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    QString language;
    // The language is found before any frame is built, so COMM and USLT get it whatever the order
    // of the tags; the last "language" entry wins.
    for (const auto &[key, value] : tags)
        if (key.compare(QLatin1String("language"), Qt::CaseInsensitive) == 0)
            language = value;
    QByteArray frames;
    for (const auto &[key, value] : tags) {
        if (key.isEmpty() || value.isEmpty())
            continue;
        const QString lower = key.toLower();
        // For example, "2021-07-14" gives TYER "2021" and TDAT "1407" (day, then month). "2021"
        // alone gives only TYER, and "circa" goes to a TXXX frame described "date".
        if (lower == QLatin1String("date")) {
            // Version 2.3 keeps the year and the day apart.
            const QRegularExpressionMatch m = fullDate.match(value);
            if (m.hasMatch()) {
                frames += textFrame("TYER", m.captured(1));
                frames += textFrame("TDAT", m.captured(3) + m.captured(2));
            } else if (value.size() >= 4 && value.left(4).toInt() > 0) {
                frames += textFrame("TYER", value.left(4));
            } else {
                frames += frame("TXXX", '\x01' + utf16(QStringLiteral("date"), true) + utf16(value, false));
            }
        } else if (lower == QLatin1String("comment")) {
            frames += languageFrame("COMM", value, language);
        } else if (lower == QLatin1String("lyrics")) {
            frames += languageFrame("USLT", value, language);
        } else if (textFrames().contains(lower)) {
            frames += textFrame(textFrames().value(lower), value);
        } else if (frameId.match(key).hasMatch()) {
            frames += textFrame(key.toLatin1(), value);
        } else {
            // Any other key becomes a user text frame, with the key as its description.
            frames += frame("TXXX", '\x01' + utf16(key, true) + utf16(value, false));
        }
    }
    if (!jpeg.isEmpty()) {
        // Latin-1 (no description to spell), MIME type, front cover.
        frames += frame("APIC", QByteArray("\0image/jpeg\0\x03\0", 14) + jpeg);
    }
    // The header can state at most 28 bits of size. An empty result makes append() do nothing.
    if (frames.isEmpty() || frames.size() >= (1 << 28))
        return {};
    QByteArray header("ID3\x03\0\0", 6);
    // The size in four bytes of seven bits each.
    const quint32 size = quint32(frames.size());
    // For example, a size of 200 gives the bytes 00 00 01 48.
    for (int shift = 21; shift >= 0; shift -= 7)
        header += char((size >> shift) & 0x7f);
    return header + frames;
}

bool append(const QString &path, const QByteArray &tag, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (tag.isEmpty())
        return true;
    const int fd = ::open(LocalPath::encode(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const auto readAt = [fd](qint64 at, qsizetype size) {
        QByteArray bytes(size, '\0');
        const ssize_t got = ::pread(fd, bytes.data(), size_t(size), off_t(at));
        bytes.resize(got < 0 ? 0 : got);
        return bytes;
    };
    struct stat st = {};
    bool ok = ::fstat(fd, &st) == 0;
    const QByteArray head = readAt(0, 12);
    // Plain RIFF only: an RF64 file keeps its sizes elsewhere.
    if (ok && head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") {
        // The stated size is clamped to the file size, so a header that claims too much does not
        // send the walk past the end.
        const qint64 riffEnd = qMin<qint64>(8 + qint64(readLittleEndian(head, 4)), st.st_size);
        bool present = false;
        qint64 at = 12;
        while (at + 8 <= riffEnd) {
            const QByteArray chunk = readAt(at, 8);
            if (chunk.size() < 8)
                break;
            if (chunk.startsWith("id3 ") || chunk.startsWith("ID3 "))
                present = true;
            at += 8 + qint64(readLittleEndian(chunk, 4));
            // A chunk of odd size is followed by one pad byte.
            at += at & 1; // chunks start on even offsets
        }
        // The new chunk goes after the last one, on an even offset.
        const qint64 from = riffEnd + (riffEnd & 1);
        QByteArray chunk = "id3 " + littleEndian(quint32(tag.size())) + tag;
        if (chunk.size() & 1)
            chunk += '\0';
        const qint64 end = from + chunk.size();
        // The RIFF size field is 32 bits wide and counts from offset 8.
        if (!present && end - 8 <= qint64(0xffffffffu)) {
            // When the RIFF data ends at an odd file end, one zero byte fills the gap up to the
            // even offset.
            if (from > st.st_size)
                chunk.prepend(QByteArray(int(from - st.st_size), '\0'));
            const qint64 writeAt = qMin<qint64>(from, st.st_size);
            ok = ::pwrite(fd, chunk.constData(), size_t(chunk.size()), off_t(writeAt)) == ssize_t(chunk.size());
            const QByteArray size = littleEndian(quint32(end - 8));
            ok = ok && ::pwrite(fd, size.constData(), 4, 4) == 4;
        }
    }
    // errno is saved before close() can change it. A failed read or write reports its own error,
    // and otherwise a failed close reports its error.
    const int err = errno;
    if (::close(fd) != 0 || !ok)
        return fail(QString::fromLocal8Bit(std::strerror(ok ? errno : err)));
    return true;
}

} // namespace WavId3
