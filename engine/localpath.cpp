/*
 * Maps file-name bytes to QString and back so that names which are not valid UTF-8 survive the
 * round trip, then runs lstat, stat, realpath, open and fsync on the encoded bytes. decode turns
 * each byte outside a valid UTF-8 sequence into RawBase plus that byte. encode finds those lone
 * low surrogates through isRawAt and writes the bytes back. hasRawBytes lets both skip that work
 * for ordinary names. ReadableName keeps a descriptor open so that a descriptor path can stand in
 * for a name holding raw bytes.
 */
#include "engine/localpath.h"

#include <QByteArrayView>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalPath {

namespace {

// Byte b becomes RawBase + b. Only bytes 0x80..0xFF can be raw, so 0xFF maps to U+DCFF.
constexpr char16_t RawBase = 0xDC00;

// Whether path[i] stands for a raw byte: a low surrogate of that range that
// is not the second half of a pair.
bool isRawAt(const QString &path, qsizetype i)
{
    const char16_t u = path[i].unicode();
    return u >= 0xDC80 && u <= 0xDCFF && (i == 0 || !path[i - 1].isHighSurrogate());
}

// Length of the valid UTF-8 sequence starting at `at`; 0 when there is none.
int sequenceLength(const unsigned char *p, qsizetype left)
{
    const unsigned char lead = p[0];
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they only start overlong two-byte forms, and 0xF5 and
    // above would go past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, value = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, value = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, value = lead & 0x07;
    else
        return 0;
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && value < 0x800) || (length == 4 && (value < 0x10000 || value > 0x10FFFF))
        || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const int length = sequenceLength(p + i, n - i);
        // Only the first byte of a broken sequence is taken raw, and scanning resumes at the next
        // byte, so "a\xFFb" decodes to a, U+DCFF, b.
        if (length == 0) {
            out += QChar(char16_t(RawBase + p[i]));
            ++i;
        } else {
            out += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return out;
}

bool hasRawBytes(const QString &path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isRawAt(path, i))
            return true;
    }
    return false;
}

QByteArray encode(const QString &path)
{
    if (!hasRawBytes(path))
        return path.toUtf8();
    QByteArray out;
    // One UTF-16 unit never needs more than three UTF-8 bytes.
    out.reserve(path.size() * 3);
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isRawAt(path, i))
            continue;
        out += QStringView(path).mid(from, i - from).toUtf8();
        out += char(path[i].unicode() - RawBase);
        from = i + 1;
    }
    out += QStringView(path).mid(from).toUtf8();
    return out;
}

bool exists(const QString &path)
{
    struct stat st = {};
    return ::lstat(encode(path).constData(), &st) == 0;
}

qint64 size(const QString &path)
{
    struct stat st = {};
    return ::stat(encode(path).constData(), &st) == 0 ? qint64(st.st_size) : -1;
}

QString canonical(const QString &path)
{
    char resolved[PATH_MAX];
    // The resolved name is decoded again, so any raw bytes in it are kept.
    return ::realpath(encode(path).constData(), resolved) ? decode(QByteArray(resolved)) : QString();
}

ReadableName::ReadableName(const QString &path)
    : m_path(path)
{
    if (!hasRawBytes(path))
        return;
    // When open fails, m_fd stays negative and m_path keeps the original name.
    m_fd = ::open(encode(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd >= 0)
        m_path = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

ReadableName::~ReadableName()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int syncFolder(const QString &folder)
{
    const int fd = ::open(encode(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // errno is read before close, which could overwrite it. EINVAL from fsync counts as nothing to
    // write.
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err == EINVAL ? 0 : err;
}

} // namespace LocalPath
