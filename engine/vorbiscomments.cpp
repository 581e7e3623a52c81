#include "engine/vorbiscomments.h"

#include "engine/localpath.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace VorbisComments {

namespace {

// It is the same length as COMMENT, so renaming never changes an entry's size; tidyOgg depends on
// this.
constexpr char StandIn[] = "COMMEN_";
constexpr char Comment[] = "COMMENT";
constexpr char ChannelMask[] = "WAVEFORMATEXTENSIBLE_CHANNEL_MASK";
// Far more than any comment block of ours with its picture.
constexpr qint64 MostHeaderBytes = 64 * 1024 * 1024;

quint32 littleEndian(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

void putLittleEndian(QByteArray &b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

QByteArray keyOf(const QByteArray &entry)
{
    const qsizetype eq = entry.indexOf('=');
    return eq < 0 ? entry : entry.left(eq);
}

// One open file, read and written at offsets.
class File
{
public:
    explicit File(const QString &path)
        : m_fd(::open(LocalPath::encode(path).constData(), O_RDWR | O_CLOEXEC))
    {
        if (m_fd < 0)
            m_errno = errno;
    }
    ~File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    QByteArray read(qint64 at, qint64 size) const
    {
        // Sizes outside 1..MostHeaderBytes read nothing. The callers treat the empty result as a
        // short read and leave the file alone.
        if (size <= 0 || size > MostHeaderBytes)
            return {};
        QByteArray bytes(size, '\0');
        const ssize_t got = ::pread(m_fd, bytes.data(), size_t(size), off_t(at));
        bytes.resize(got < 0 ? 0 : got);
        return bytes;
    }
    bool write(qint64 at, const QByteArray &bytes)
    {
        if (::pwrite(m_fd, bytes.constData(), size_t(bytes.size()), off_t(at)) == ssize_t(bytes.size()))
            return true;
        m_errno = errno;
        return false;
    }
    // Returns false when close fails, and also when the open or any write failed earlier; the
    // errno of that earlier failure stays unless close records its own.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) == 0)
            return m_errno == 0;
        m_errno = errno;
        return false;
    }
    QString error() const { return QString::fromLocal8Bit(std::strerror(m_errno)); }

private:
    int m_fd = -1;
    int m_errno = 0;
};

// The comment block's body with the stand-in renamed and the channel mask
// dropped; the same bytes when nothing changed, empty when it is not one.
QByteArray mendedBlock(const QByteArray &body, bool dropMask)
{
    if (body.size() < 8)
        return {};
    const quint32 vendor = littleEndian(body, 0);
    // A vendor length that runs past the body means this is not a comment block, so the result is
    // empty.
    if (vendor > quint32(body.size() - 8))
        return {};
    qsizetype at = 4 + vendor;
    const quint32 count = littleEndian(body, at);
    at += 4;
    QByteArray out = body.left(at);
    quint32 kept = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (at + 4 > body.size())
            return {};
        const quint32 size = littleEndian(body, at);
        // The subtraction cannot wrap, because at + 4 <= size was checked just above; an entry
        // that runs past the body rejects the whole block.
        if (size > quint32(body.size() - at - 4))
            return {};
        QByteArray entry = body.mid(at + 4, size);
        at += 4 + size;
        const QByteArray key = keyOf(entry);
        if (dropMask && key.compare(ChannelMask, Qt::CaseInsensitive) == 0)
            continue;
        if (key == StandIn)
            entry.replace(0, key.size(), Comment);
        QByteArray length(4, '\0');
        putLittleEndian(length, 0, quint32(entry.size()));
        out += length + entry;
        ++kept;
    }
    // The count is written again because dropped entries lower it.
    putLittleEndian(out, 4 + vendor, kept);
    return out + body.mid(at); // a framing bit, if any
}

bool tidyFlac(File &file)
{
    // Offset 4 skips the fLaC marker. Each block header is one byte (the last flag in bit 7, the
    // type below it) followed by a 24-bit big-endian length.
    qint64 at = 4;
    for (int blocks = 0; blocks < 1000; ++blocks) {
        const QByteArray header = file.read(at, 4);
        if (header.size() < 4)
            return true;
        const bool last = quint8(header[0]) & 0x80;
        const int type = quint8(header[0]) & 0x7f;
        const qint64 size = qint64(quint8(header[1])) << 16 | qint64(quint8(header[2])) << 8 | quint8(header[3]);
        // Type 4 is the comment block; only the first one is handled, and the function returns
        // after it.
        if (type == 4) {
            const QByteArray body = file.read(at + 4, size);
            if (body.size() != size)
                return true;
            const QByteArray mended = mendedBlock(body, true);
            if (mended.isEmpty() || mended == body)
                return true;
            // Dropping the mask shrinks the block; the rename alone leaves freed at 0, and the
            // block is overwritten at the same size.
            const qint64 freed = size - mended.size();
            QByteArray write = header;
            write[1] = char(mended.size() >> 16);
            write[2] = char(mended.size() >> 8);
            write[3] = char(mended.size());
            write += mended;
            if (freed > 0) {
                // The room goes to the padding after the block, else to a
                // new padding block.
                const QByteArray next = last ? QByteArray() : file.read(at + 4 + size, 4);
                // A new padding block pays its own 4-byte header out of the freed room: 10 freed
                // bytes give a header plus 6 bytes of padding.
                qint64 padding = freed - 4;
                bool padLast = last;
                if (next.size() == 4 && (quint8(next[0]) & 0x7f) == 1) {
                    // A padding block right after this one absorbs every freed byte and keeps its
                    // own last flag: 100 bytes of padding plus 12 freed gives 112, and the padding
                    // still ends where it did.
                    padding = freed + (qint64(quint8(next[1])) << 16 | qint64(quint8(next[2])) << 8 | quint8(next[3]));
                    padLast = quint8(next[0]) & 0x80;
                    if (padding >= (1 << 24))
                        return true;
                } else if (freed < 4) {
                    return true;
                }
                write[0] = char(type); // the padding comes after it
                QByteArray pad(4, '\0');
                pad[0] = char((padLast ? 0x80 : 0) | 1);
                pad[1] = char(padding >> 16);
                pad[2] = char(padding >> 8);
                pad[3] = char(padding);
                write += pad;
                // Zeros up to where the old block (and the old padding's header) ended.
                const qint64 oldEnd = at + 4 + size + (next.size() == 4 && (quint8(next[0]) & 0x7f) == 1 ? 4 : 0);
                write += QByteArray(oldEnd - at - write.size(), '\0');
            }
            // One write covers the block, the padding header and the zero fill, so every later
            // offset in the file stays where it was.
            return file.write(at, write);
        }
        if (last)
            return true;
        at += 4 + size;
    }
    return true;
}

// The CRC of an Ogg page (its CRC field zero).
quint32 oggCrc(const QByteArray &page)
{
    static const auto table = [] {
        QList<quint32> t(256);
        for (quint32 i = 0; i < 256; ++i) {
            quint32 r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    quint32 crc = 0;
    for (const char c : page)
        crc = (crc << 8) ^ table[((crc >> 24) ^ quint8(c)) & 0xff];
    return crc;
}

struct OggPage
{
    qint64 at = 0;     // where the page starts in the file
    qint64 bodyAt = 0; // where its body starts
    qint64 bodySize = 0;
};

bool tidyOgg(File &file)
{
    // The second packet of the (one) stream is its comment header: gather
    // its bytes and where each one sits in the file.
    QList<OggPage> pages;
    QByteArray packet;
    QList<qint64> where;
    int packets = 0;
    qint64 at = 0;
    while (packets < 2 && at < MostHeaderBytes) {
        const QByteArray header = file.read(at, 27);
        if (header.size() < 27 || !header.startsWith("OggS"))
            return true;
        const int count = quint8(header[26]);
        const QByteArray segments = file.read(at + 27, count);
        if (segments.size() != count)
            return true;
        qint64 bodySize = 0;
        for (const char s : segments)
            bodySize += quint8(s);
        const qint64 bodyAt = at + 27 + count;
        const QByteArray body = file.read(bodyAt, bodySize);
        if (body.size() != bodySize)
            return true;
        pages << OggPage{at, bodyAt, bodySize};
        qint64 offset = 0;
        for (const char s : segments) {
            const int n = quint8(s);
            // Only the second packet's bytes are kept, each with its file offset, because a packet
            // may span several pages.
            if (packets == 1) {
                packet += body.mid(offset, n);
                for (int i = 0; i < n; ++i)
                    where << bodyAt + offset + i;
            }
            offset += n;
            // A lacing value below 255 ends a packet, while 255 carries it on into the next
            // segment, or into the next page.
            if (n < 255 && ++packets == 2)
                break;
        }
        at = bodyAt + bodySize;
    }
    qsizetype start = 0;
    // Any other packet is not a Vorbis or Opus comment header and is left alone.
    if (packet.startsWith("\x03vorbis"))
        start = 7;
    else if (packet.startsWith("OpusTags"))
        start = 8;
    else
        return true;
    const QByteArray body = packet.mid(start);
    const QByteArray mended = mendedBlock(body, false);
    // Only same-length changes are patched in place; here the mask is never dropped, and the
    // rename keeps the length.
    if (mended.size() != body.size() || mended == body)
        return true;
    // Same length: byte for byte in place, then the CRC of each page touched.
    QList<qint64> touched;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == mended[i])
            continue;
        const qint64 byteAt = where.at(start + i);
        if (!file.write(byteAt, QByteArray(1, mended[i])))
            return false;
        for (const OggPage &page : std::as_const(pages))
            if (byteAt >= page.bodyAt && byteAt < page.bodyAt + page.bodySize && !touched.contains(page.at))
                touched << page.at;
    }
    for (const OggPage &page : std::as_const(pages)) {
        if (!touched.contains(page.at))
            continue;
        QByteArray whole = file.read(page.at, page.bodyAt - page.at + page.bodySize);
        // Bytes 22 to 25 of the page header hold its CRC, and they must be zero while the page is
        // hashed.
        putLittleEndian(whole, 22, 0);
        QByteArray crc(4, '\0');
        putLittleEndian(crc, 0, oggCrc(whole));
        if (!file.write(page.at + 22, crc))
            return false;
    }
    return true;
}

} // namespace

QString commentStandIn()
{
    return QString::fromLatin1(StandIn);
}

bool tidy(const QString &path, QString *error)
{
    File file(path);
    bool ok = file.isOpen();
    if (ok) {
        const QByteArray magic = file.read(0, 4);
        if (magic == "fLaC")
            ok = tidyFlac(file);
        else if (magic == "OggS")
            ok = tidyOgg(file);
        // close always runs, and its result is combined with ok, so an earlier failure still
        // returns false.
        ok = file.close() && ok;
    }
    if (!ok && error)
        *error = file.error();
    return ok;
}

} // namespace VorbisComments
