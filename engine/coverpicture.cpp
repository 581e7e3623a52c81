#include "coverpicture.h"

#include <QFileInfo>
#include <QtEndian>

namespace CoverPicture {

QString frameFilter()
{
    // The long side at most LongSide pixels, square pixels (an anamorphic
    // frame comes out with its display shape), even sizes, no upscaling. A
    // rotated video is already upright here: the encoder turns decoded
    // frames by the stream's display matrix before any filter.
    const QString fit = QStringLiteral("min(1,%1/max(iw*sar,ih))").arg(LongSide);
    // One scaling straight to the JPEG encoder's full-range format. Entropy
    // of the luma histogram in bits (0 to 8): 0 for a black or flat frame,
    // well under 1 for a title card, 3 for colour bars, 6 and more for a
    // scene; cheap on the small frame. The chain ends with the first frame
    // that passes, so the encoder stops reading this input at once (the
    // output's frame limit alone lets it decode on). The picture's own time
    // stamp can lie before the output's start (the seek lands on the key
    // frame before the position): the muxer needs none, and a negative one
    // would make the encoder drop the frame.
    return QStringLiteral("trim=end_frame=%1,"
                          "scale=w='2*round(iw*sar*%2/2)':h='2*round(ih*%2/2)',setsar=1,format=yuvj420p,"
                          "entropy,metadata=mode=select:key=lavfi.entropy.entropy.normal.Y:value=2:function=greater,"
                          "trim=end_frame=1,setpts=0")
        .arg(KeyFramesTried)
        .arg(fit);
}

QStringList frameInputOptions(qint64 atMs)
{
    // Key frames only: decoding every frame from the previous key frame to
    // reach an exact position can take longer than converting the whole
    // sound. Without the exact seek the key frame at or before the position
    // is taken, so a one-frame video or an attached cover still gives its
    // picture.
    // One decoding thread: threads would decode key frames ahead that are
    // never used, and cost their start-up for one picture.
    QStringList args{QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-skip_frame"),
                     QStringLiteral("nokey")};
    if (atMs >= 0)
        args << QStringLiteral("-noaccurate_seek") << QStringLiteral("-ss")
             << QString::number(double(atMs) / 1000.0, 'f', 3);
    return args;
}

QStringList extractArguments(const QString &input, const QString &jpegPath, qint64 atMs)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"), QStringLiteral("error")};
    args << frameInputOptions(atMs);
    args << QStringLiteral("-i") << QStringLiteral("file:") + input << QStringLiteral("-map") << QStringLiteral("0:v:0")
         << QStringLiteral("-frames:v") << QStringLiteral("1") << QStringLiteral("-update") << QStringLiteral("1")
         << QStringLiteral("-vf") << frameFilter() << QStringLiteral("-c:v") << QStringLiteral("mjpeg")
         << QStringLiteral("-q:v") << QStringLiteral("3") << QStringLiteral("-f") << QStringLiteral("image2")
         << QStringLiteral("file:") + jpegPath;
    return args;
}

QSize jpegSize(const QByteArray &jpeg)
{
    const auto byte = [&jpeg](qsizetype i) { return uchar(jpeg.at(i)); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return {};
    qsizetype i = 2;
    while (i + 4 <= jpeg.size()) {
        if (byte(i) != 0xFF)
            return {};
        const uchar marker = byte(i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2; // markers without a length
            continue;
        }
        const qsizetype length = (qsizetype(byte(i + 2)) << 8) | byte(i + 3);
        // Start of frame: baseline, progressive, lossless... (not DHT, JPG, DAC).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > jpeg.size())
                return {};
            const int height = (byte(i + 5) << 8) | byte(i + 6);
            const int width = (byte(i + 7) << 8) | byte(i + 8);
            return width > 0 && height > 0 ? QSize(width, height) : QSize();
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            return {};
        i += 2 + length;
    }
    return {};
}

QByteArray pictureBlock(const QByteArray &jpeg, const QString &description)
{
    const QSize size = jpegSize(jpeg);
    if (size.isEmpty())
        return {};
    QByteArray block;
    const auto put32 = [&block](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        block.append(b, 4);
    };
    const QByteArray mime("image/jpeg");
    const QByteArray text = description.toUtf8();
    put32(3); // front cover
    put32(quint32(mime.size()));
    block.append(mime);
    put32(quint32(text.size()));
    block.append(text);
    put32(quint32(size.width()));
    put32(quint32(size.height()));
    put32(24); // colour depth
    put32(0);  // no palette
    put32(quint32(jpeg.size()));
    block.append(jpeg);
    return block;
}

QString escapeMetadataValue(const QString &value)
{
    QString out;
    out.reserve(value.size() + value.size() / 8);
    for (const QChar c : value) {
        if (c == QLatin1Char('=') || c == QLatin1Char(';') || c == QLatin1Char('#') || c == QLatin1Char('\\')
            || c == QLatin1Char('\n'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QByteArray vorbisCommentMetadata(const QByteArray &jpeg)
{
    const QByteArray block = pictureBlock(jpeg);
    if (block.isEmpty())
        return {};
    return ";FFMETADATA1\nMETADATA_BLOCK_PICTURE="
           + escapeMetadataValue(QString::fromLatin1(block.toBase64())).toLatin1() + '\n';
}

QStringList attachedPictureTags(const QString &outputPath)
{
    const QString ext = QFileInfo(outputPath).suffix().toLower();
    if (ext != QLatin1String("mp3") && ext != QLatin1String("flac"))
        return {};
    return {QStringLiteral("-metadata:s:v:0"), QStringLiteral("title=Cover"), QStringLiteral("-metadata:s:v:0"),
            QStringLiteral("comment=Cover (front)")};
}

} // namespace CoverPicture
