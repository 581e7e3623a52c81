/*
 * Serialises list rows with QDataStream at a fixed stream version, behind a 36-byte header of
 * magic, format version, payload length and a SHA-1 of the payload. encode() writes the payload
 * first and then fills in the header reserved at the front. decode() checks the header and the
 * hash on bytes held whole; read() checks them while streaming from a device, then seeks back to
 * read the rows. Both hand off to readRows(), which refuses leftover bytes, so a list comes back
 * complete or not at all.
 */
#include "runs/liststate.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace ListState {

namespace {

constexpr quint32 Magic = 0x51534c53; // "QSLS"
// Fixed, so the bytes do not change with the Qt version that writes or reads them.
constexpr int StreamVersion = QDataStream::Qt_6_0;
// Magic, version, payload length, SHA-1 of the payload.
constexpr int HashSize = 20;
constexpr int HeaderSize = 4 + 4 + 8 + HashSize;

QByteArray hashOf(const char *data, qsizetype size)
{
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha1);
}

// Version 1 kept a row's reason as its English text; version 2 keeps its
// kind and pieces, so that a restored row shows it translated.
constexpr quint32 TextReasonVersion = 1;

void writeRow(QDataStream &out, const MediaEntry &e)
{
    // The order and types here must match readRow() field by field. Sizes and indexes are cast to
    // fixed widths, so they read back the same on any platform.
    out << e.fileName << e.title << e.titleTag << e.format << e.videoFormat << e.container << e.duration << e.resolution
        << e.audioTracks << e.audioCodecs << e.subtitles << e.statusDetail << e.output << qint64(e.fileSize)
        << qint64(e.durationMs) << qint32(e.audioIndex) << qint8(e.state) << e.hasVideo << e.hasAudio;
    out << quint32(e.audioFacts.size());
    for (const AudioTrackFacts &f : e.audioFacts)
        out << f.sampleRate << f.channels << f.sampleFormat << f.bitsPerSample;
}

bool readRow(QDataStream &in, quint32 version, MediaEntry &e)
{
    qint64 fileSize = 0, durationMs = 0;
    qint32 audioIndex = 0;
    qint8 state = 0;
    in >> e.fileName >> e.title >> e.titleTag >> e.format >> e.videoFormat >> e.container >> e.duration >> e.resolution
        >> e.audioTracks >> e.audioCodecs >> e.subtitles;
    if (version == TextReasonVersion) {
        // Shown as it was written, in English.
        QString text;
        in >> text;
        e.statusDetail = Reason::text(text);
    } else {
        in >> e.statusDetail;
    }
    in >> e.output >> fileSize >> durationMs >> audioIndex >> state >> e.hasVideo >> e.hasAudio;
    quint32 facts = 0;
    in >> facts;
    // Checked before the facts loop, so a failed stream or a count above 4096 never drives
    // reserve() or the loop. A row without a file name is refused.
    if (in.status() != QDataStream::Ok || facts > 4096 || e.fileName.isEmpty())
        return false;
    // Only values from Ready to Incomplete, in the enum's order, are accepted, so the cast below
    // gives a known RowState.
    if (state < qint8(RowState::Ready) || state > qint8(RowState::Incomplete))
        return false;
    e.audioFacts.reserve(facts);
    for (quint32 i = 0; i < facts; ++i) {
        AudioTrackFacts f;
        in >> f.sampleRate >> f.channels >> f.sampleFormat >> f.bitsPerSample;
        e.audioFacts.append(f);
    }
    e.fileSize = fileSize;
    e.durationMs = durationMs;
    // An out-of-range track index falls back to the first track: with 2 audio tracks, an index of
    // 5 or -1 becomes 0.
    e.audioIndex = audioIndex >= 0 && audioIndex < e.audioTracks.size() ? audioIndex : 0;
    e.state = RowState(state);
    // A video the reader crashed on was never read: the list keeps no more
    // of it than its name and why.
    e.unread = e.state == RowState::Failed && e.statusDetail.kind() == ReasonKind::ReaderCrashed && e.format.isEmpty()
               && e.audioTracks.isEmpty();
    return in.status() == QDataStream::Ok;
}

} // namespace

QByteArray encode(const std::vector<MediaEntry> &rows)
{
    // Starts with HeaderSize zero bytes; the Append stream writes the row count and the rows after
    // them.
    QByteArray bytes(HeaderSize, '\0');
    {
        QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        out.setVersion(StreamVersion);
        out << quint32(rows.size());
        for (const MediaEntry &e : rows)
            writeRow(out, e);
    }
    // A second stream over the same array, opened ReadWrite, writes from position 0 and overwrites
    // the reserved zeros. The payload length is the array size minus 36.
    QDataStream header(&bytes, QIODevice::ReadWrite);
    header.setVersion(StreamVersion);
    header << Magic << Version << quint64(bytes.size() - HeaderSize);
    const QByteArray hash = hashOf(bytes.constData() + HeaderSize, bytes.size() - HeaderSize);
    header.writeRawData(hash.constData(), HashSize);
    return bytes;
}

namespace {

std::optional<MediaEntryList> failWith(Reason *error, const Reason &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

// The header's version and payload length; an error when it is no header of
// a file this program can read whose payload is `payloadSize` bytes long.
Reason checkHeader(QDataStream &header, qint64 payloadSize, quint32 &version, quint64 &length)
{
    quint32 magic = 0;
    header >> magic >> version >> length;
    if (magic != Magic)
        return Reason(ReasonKind::NotAListFile);
    // Version 0 is never written, and higher versions come from a newer program; both are refused.
    if (version > Version || version == 0)
        return Reason::numbered(ReasonKind::NewerListFormat, version);
    if (length != quint64(payloadSize))
        return Reason(ReasonKind::FileCutShort);
    return {};
}

// The rows of a payload whose hash was checked, read from `in`.
std::optional<MediaEntryList> readRows(QDataStream &in, quint32 version, quint64 length, Reason *error)
{
    quint32 count = 0;
    in >> count;
    // Each row takes well over 16 bytes: a larger count cannot be true.
    if (in.status() != QDataStream::Ok || quint64(count) * 16 > length)
        return failWith(error, Reason(ReasonKind::FileDamaged));
    MediaEntryList rows;
    rows.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        MediaEntry e;
        if (!readRow(in, version, e))
            return failWith(error, Reason(ReasonKind::FileDamaged));
        rows.append(std::move(e));
    }
    if (!in.atEnd())
        return failWith(error, Reason(ReasonKind::FileDamaged));
    return rows;
}

} // namespace

std::optional<MediaEntryList> decode(const QByteArray &bytes, Reason *error)
{
    if (bytes.size() < HeaderSize)
        return failWith(error, Reason(ReasonKind::FileCutShort));
    QDataStream header(bytes);
    header.setVersion(StreamVersion);
    quint32 version = 0;
    quint64 length = 0;
    const Reason bad = checkHeader(header, bytes.size() - HeaderSize, version, length);
    if (!bad.isEmpty())
        return failWith(error, bad);
    // The hash covers exactly the payload, whose length checkHeader() has already matched to the
    // bytes after the header.
    if (QByteArrayView(bytes).sliced(4 + 4 + 8, HashSize) != hashOf(bytes.constData() + HeaderSize, qsizetype(length)))
        return failWith(error, Reason(ReasonKind::FileDamaged));

    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    in.skipRawData(HeaderSize);
    return readRows(in, version, length, error);
}

std::optional<MediaEntryList> read(QIODevice &file, Reason *error)
{
    const qint64 size = file.size();
    if (size > MaxFileBytes)
        return failWith(error, Reason::numbered(ReasonKind::FileTooLarge, MaxFileBytes / (1024 * 1024)));
    if (size < HeaderSize)
        return failWith(error, Reason(ReasonKind::FileCutShort));
    const qint64 start = file.pos();
    const QByteArray headerBytes = file.read(HeaderSize);
    QDataStream header(headerBytes);
    header.setVersion(StreamVersion);
    quint32 version = 0;
    quint64 length = 0;
    const Reason bad = checkHeader(header, size - HeaderSize, version, length);
    // checkHeader() may have parsed a short header, so a short read is reported as cut short
    // rather than with its verdict.
    if (headerBytes.size() != HeaderSize)
        return failWith(error, Reason(ReasonKind::FileCutShort));
    if (!bad.isEmpty())
        return failWith(error, bad);
    // The whole payload's hash first, in pieces; then the rows from the start.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    qint64 left = qint64(length);
    while (left > 0) {
        const QByteArray piece = file.read(qMin<qint64>(left, 1024 * 1024));
        // An empty read before the length is reached means the device gave fewer bytes than its
        // size promised.
        if (piece.isEmpty())
            return failWith(error, Reason(ReasonKind::FileCutShort));
        hash.addData(piece);
        left -= piece.size();
    }
    if (hash.result() != QByteArrayView(headerBytes).sliced(4 + 4 + 8, HashSize))
        return failWith(error, Reason(ReasonKind::FileDamaged));
    // Seeks back to just after the header, so the rows are read from the device a second time
    // instead of being kept from the hash pass.
    if (!file.seek(start + HeaderSize))
        return failWith(error, Reason::text(file.errorString()));
    QDataStream in(&file);
    in.setVersion(StreamVersion);
    return readRows(in, version, length, error);
}

} // namespace ListState
