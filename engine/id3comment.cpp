#include "engine/id3comment.h"

#include "engine/localpath.h"

#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Id3Comment {

namespace {

constexpr int HeaderSize = 10;

quint32 bigEndian(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8
           | quint32(quint8(b[at + 3]));
}

void putBigEndian(QByteArray &b, qsizetype at, quint32 v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

// Where the NUL that ends a string in `encoding` starts, from `from`; -1
// when there is none.
qsizetype terminator(const QByteArray &body, qsizetype from, char encoding)
{
    if (encoding == 1 || encoding == 2) { // UTF-16: two NUL bytes on a character boundary
        for (qsizetype i = from; i + 1 < body.size(); i += 2)
            if (body[i] == 0 && body[i + 1] == 0)
                return i;
        return -1;
    }
    return body.indexOf('\0', from);
}

// The whole tag's size from its header; -1 when `header` starts no ID3v2 tag.
qsizetype tagSize(const QByteArray &header)
{
    if (header.size() < HeaderSize || !header.startsWith("ID3"))
        return -1;
    qsizetype size = 0;
    for (int i = 6; i < 10; ++i) {
        if (quint8(header[i]) & 0x80)
            return -1;
        size = size << 7 | quint8(header[i]);
    }
    return HeaderSize + size;
}

// The tag with the TXXX frame described as one of `from` turned into a frame `to`
// (COMM or USLT, which share their layout).
QByteArray withFrame(const QByteArray &tag, const QString &language, const QStringList &from, const QByteArray &to);

} // namespace

QByteArray withCommentFrame(const QByteArray &tag, const QString &language)
{
    return withFrame(tag, language, {QStringLiteral("comment")}, "COMM");
}

QByteArray withLyricsFrame(const QByteArray &tag, const QString &language)
{
    // The muxer names the user text frame it writes for "lyrics" after the
    // frame it stands for.
    return withFrame(tag, language, {QStringLiteral("USLT"), QStringLiteral("lyrics")}, "USLT");
}

namespace {

QByteArray withFrame(const QByteArray &tag, const QString &language, const QStringList &from, const QByteArray &to)
{
    const qsizetype total = tagSize(tag);
    // Version 2.3 only, without unsynchronisation or an extended header:
    // what the muxer writes with -id3v2_version 3.
    if (total < 0 || total > tag.size() || tag[3] != 3 || (quint8(tag[5]) & 0xc0) != 0)
        return {};
    QByteArray frames;
    bool changed = false;
    qsizetype at = HeaderSize;
    while (at + 10 <= total && tag[at] != 0) {
        const quint32 size = bigEndian(tag, at + 4);
        if (size > quint32(total - at - 10))
            return {};
        const QByteArray id = tag.mid(at, 4);
        const QByteArray body = tag.mid(at + 10, size);
        QByteArray frame = tag.mid(at, 10 + size);
        if (!changed && id == "TXXX" && !body.isEmpty()) {
            const char encoding = body[0];
            const qsizetype end = terminator(body, 1, encoding);
            QByteArray description = body.mid(1, end < 0 ? -1 : end - 1);
            const int width = encoding == 1 || encoding == 2 ? 2 : 1;
            QString text;
            if (width == 2) {
                // With its byte order mark (v2.3 writes UTF-16 with one).
                text = QString::fromUtf16(reinterpret_cast<const char16_t *>(description.constData()),
                                          description.size() / 2);
                if (text.startsWith(QChar(0xfeff)))
                    text.remove(0, 1);
            } else {
                text = QString::fromLatin1(description);
            }
            if (end >= 0 && from.contains(text)) {
                const QByteArray value = body.mid(end + width);
                QByteArray lang = language.toLatin1().left(3);
                if (lang.size() != 3)
                    lang = "und";
                QByteArray comm;
                comm += encoding;
                comm += lang;
                // An empty description: a byte order mark and the end for UTF-16.
                comm += width == 2 ? QByteArray("\xff\xfe\0\0", 4) : QByteArray(1, '\0');
                comm += value;
                frame = to + QByteArray(4, '\0') + tag.mid(at + 8, 2) + comm;
                putBigEndian(frame, 4, quint32(comm.size()));
                changed = true;
            }
        }
        frames += frame;
        at += 10 + size;
    }
    if (!changed || HeaderSize + frames.size() > total)
        return {};
    QByteArray result = tag.left(HeaderSize) + frames;
    result.append(QByteArray(total - result.size(), '\0')); // padding keeps the size
    return result;
}

} // namespace

bool moveFrames(const QString &path, bool comment, bool lyrics, const QString &language, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const int fd = ::open(LocalPath::encode(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const auto readAt = [fd](qsizetype size) {
        QByteArray bytes(size, '\0');
        const ssize_t got = ::pread(fd, bytes.data(), size_t(size), 0);
        bytes.resize(got < 0 ? 0 : got);
        return bytes;
    };
    bool ok = true;
    const qsizetype total = tagSize(readAt(HeaderSize));
    // A tag holds the cover picture too; anything past 64 MiB is no tag of ours.
    if (total > 0 && total <= 64 * 1024 * 1024) {
        const QByteArray tag = readAt(total);
        QByteArray fixed = tag;
        bool changed = false;
        for (const auto &[wanted, change] :
             {std::pair{comment, &withCommentFrame}, std::pair{lyrics, &withLyricsFrame}}) {
            const QByteArray next = wanted ? change(fixed, language) : QByteArray();
            if (!next.isEmpty() && next.size() == fixed.size()) {
                fixed = next;
                changed = true;
            }
        }
        if (changed)
            ok = ::pwrite(fd, fixed.constData(), size_t(fixed.size()), 0) == ssize_t(fixed.size());
    }
    const int err = errno;
    if (::close(fd) != 0 || !ok)
        return fail(QString::fromLocal8Bit(std::strerror(ok ? errno : err)));
    return true;
}

} // namespace Id3Comment
