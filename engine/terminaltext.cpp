/*
 * Decides whether a file name can be printed on a terminal as it is, and escapes it C-style when
 * it cannot. needsQuoting looks for control bytes, invalid UTF-8 and invisible marks, and decodes
 * the name only when a mark's lead byte occurs. escaped decodes through LocalPath: valid UTF-8
 * passes through, and each other byte comes back as a marker code unit that it turns into a \x
 * escape.
 */
#include "engine/terminaltext.h"

#include "engine/localpath.h"

#include <QByteArrayView>

#include <cstdio>

namespace {

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

bool holdsInvisibleMark(const QByteArray &name)
{
    // Every such mark is encoded from a lead byte 0xD8, 0xE2 or 0xEF.
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0xD8 || b == 0xE2 || b == 0xEF) {
            // The lead byte alone cannot tell a mark from another character that shares it, so the
            // whole name is decoded. The first such byte settles the answer.
            const QString text = LocalPath::decode(name);
            for (const QChar u : text)
                if (isInvisibleMark(u.unicode()))
                    return true;
            return false;
        }
    }
    return false;
}

bool needsQuoting(const QByteArray &name)
{
    for (const char c : name) {
        if (isControl(static_cast<unsigned char>(c)))
            return true;
    }
    // Invalid UTF-8 always leads to quoting, even when no control byte or mark is present.
    return !QByteArrayView(name).isValidUtf8() || holdsInvisibleMark(name);
}

// Escapes every byte of `bytes` that is not plain printable ASCII or part of
// a valid UTF-8 character.
QByteArray escaped(const QByteArray &bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    // Valid UTF-8 runs pass through; the decoder marks the other bytes.
    const QString text = LocalPath::decode(bytes);
    QByteArray out;
    out.reserve(bytes.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A valid surrogate pair is copied as its UTF-8 bytes before the marker test below, so its
        // low half is never read as a raw byte.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text.mid(i, 2).toUtf8();
            ++i;
            continue;
        }
        if (u >= 0xDC80 && u <= 0xDCFF) {
            // Subtracting 0xDC00 gives back the raw byte: 0xDCFF becomes 0xFF and is printed as
            // \xFF.
            const unsigned char b = static_cast<unsigned char>(u - 0xDC00);
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xF];
            continue;
        }
        switch (u) {
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (isInvisibleMark(u)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(u >> shift) & 0xF];
            continue;
        }
        // The u < 0x80 test keeps the narrowing cast from turning a wider character into a control
        // byte; U+0100, for example, would cast to 0x00.
        if (u < 0x80 && isControl(static_cast<unsigned char>(u))) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
            continue;
        }
        out += QString(text[i]).toUtf8();
    }
    return out;
}

} // namespace

bool isInvisibleMark(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C
           || (c >= 0x200B && c <= 0x200D) || c == 0xFEFF || c == 0x2060;
}

QByteArray quotedForTerminal(const QByteArray &name)
{
    return needsQuoting(name) ? escaped(name) : name;
}

QString quotedForTerminal(const QString &path)
{
    const QByteArray bytes = LocalPath::encode(path);
    // Stays valid UTF-8 either way, so the text round-trips.
    return needsQuoting(bytes) ? QString::fromUtf8(escaped(bytes)) : path;
}

void printErrorLine(const QString &line)
{
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
