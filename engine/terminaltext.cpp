#include "engine/terminaltext.h"

#include "engine/localpath.h"

#include <QByteArrayView>

#include <cstdio>

namespace {

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

bool needsQuoting(const QByteArray &name)
{
    for (const char c : name) {
        if (isControl(static_cast<unsigned char>(c)))
            return true;
    }
    return !QByteArrayView(name).isValidUtf8();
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
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += text.mid(i, 2).toUtf8();
            ++i;
            continue;
        }
        if (u >= 0xDC80 && u <= 0xDCFF) {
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
