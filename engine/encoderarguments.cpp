#include "encoderarguments.h"

#include "coverpicture.h"
#include "loudnessmeasure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

QString encoderPath()
{
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QCoreApplication::applicationDirPath() + QStringLiteral("/ffmpeg"));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QStringList convertProfile(int audioIndex, const QStringList &audioArgs)
{
    QStringList profile{QStringLiteral("-map_metadata:g"),
                        QStringLiteral("-1"),
                        QStringLiteral("-map_metadata:s:a"),
                        QStringLiteral("-1"),
                        QStringLiteral("-id3v2_version"),
                        QStringLiteral("3"),
                        QStringLiteral("-map"),
                        QStringLiteral("0:a:%1").arg(audioIndex),
                        QStringLiteral("-vn")};
    profile << audioArgs;
    return profile;
}

QStringList convertProfile(int audioIndex, const QString &audioArgs)
{
    return convertProfile(audioIndex, QProcess::splitCommand(audioArgs));
}

QString encoderFileArgument(const QString &path)
{
    return QStringLiteral("file:") + path;
}

QStringList convertArguments(const QString &inFile, const QString &outFile, const QStringList &profile)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-i"),
                     encoderFileArgument(inFile)};
    args << profile << encoderFileArgument(outFile);
    return args;
}

namespace {

// Every global tag of a request in the order it is written.
QList<std::pair<QString, QString>> allTags(const ConversionRequest &request)
{
    QList<std::pair<QString, QString>> tags;
    if (!request.title.isEmpty())
        tags.append({QStringLiteral("title"), request.title});
    for (const auto &tag : request.tags)
        if (!tag.first.isEmpty() && !tag.second.isEmpty())
            tags.append(tag);
    return tags;
}

// Seconds with millisecond precision, as ffmpeg's time options take them.
QString seconds(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 3);
}

// Before the input: read only the request's span. Decoding from the
// position sought to is exact for audio, and a span's length in seconds
// never depends on the container's own time stamps.
QStringList spanInputOptions(const ConversionRequest &request)
{
    if (request.spanMs <= 0 || request.exactSpan)
        return {};
    QStringList options{QStringLiteral("-ss"), seconds(qMax<qint64>(0, request.startMs))};
    // The last piece reads to the track's own end, not to the video's length.
    if (!request.toEnd)
        options << QStringLiteral("-t") << seconds(request.spanMs);
    return options;
}

// Puts `filter` first in the options' audio filter chain, or makes one.
void prependAudioFilter(QStringList &options, const QString &filter)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i + 1 < options.size(); ++i) {
        if (options[i] == QLatin1String("-af") || options[i] == QLatin1String("-filter:a"))
            at = i + 1;
    }
    if (at >= 0)
        options[at] = filter + QLatin1Char(',') + options[at];
    else
        options << QStringLiteral("-af") << filter;
}

// The exact span as filters: time stamps counted in samples from the
// track's first one (a container's rounded ones would place the cut a few
// samples off), trimmed, and starting at 0 again.
QString exactSpanFilter(const ConversionRequest &request)
{
    QString trim = QStringLiteral("atrim=start=") + seconds(qMax<qint64>(0, request.startMs));
    if (!request.toEnd)
        trim += QStringLiteral(":end=") + seconds(qMax<qint64>(0, request.startMs) + request.spanMs);
    return QStringLiteral("asetpts=N/SR/TB,") + trim + QStringLiteral(",asetpts=PTS-STARTPTS");
}

} // namespace

QByteArray tagMetadata(const ConversionRequest &request)
{
    const bool extra = !request.extraTagKey.isEmpty() && !request.extraTagValue.isEmpty();
    const auto tags = allTags(request);
    if (tags.isEmpty() && !extra)
        return {};
    QByteArray text = ";FFMETADATA1\n";
    for (const auto &[key, value] : tags)
        text += CoverPicture::escapeMetadataValue(key).toUtf8() + '='
                + CoverPicture::escapeMetadataValue(value).toUtf8() + '\n';
    if (extra)
        text += CoverPicture::escapeMetadataValue(request.extraTagKey).toUtf8() + '='
                + CoverPicture::escapeMetadataValue(request.extraTagValue).toUtf8() + '\n';
    return text;
}

bool tagsFitArguments(const ConversionRequest &request)
{
    // Far below the kernel's limit for one argument, counted in UTF-8 bytes.
    constexpr qsizetype Limit = 16 * 1024;
    qsizetype size = request.extraTagKey.toUtf8().size() + request.extraTagValue.toUtf8().size();
    for (const auto &[key, value] : allTags(request))
        size += key.toUtf8().size() + value.toUtf8().size();
    return size < Limit;
}

QStringList encodeArguments(const ConversionRequest &request, const QString &coverJpeg, const QString &coverMetadata,
                            std::optional<double> gainDb, const QString &tagsFile, bool coverFrame)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-y")};
    args << spanInputOptions(request) << QStringLiteral("-i") << encoderFileArgument(request.input);
    const bool picture = coverFrame || !coverJpeg.isEmpty();
    const bool comment = !picture && !coverMetadata.isEmpty();
    // ffmetadata inputs whose global tags go over the source's, in this order.
    QStringList metadataInputs;
    const auto addMetadataInput = [&](const QString &file) {
        metadataInputs << QString::number(picture ? 2 + metadataInputs.size() : 1 + metadataInputs.size());
        args << QStringLiteral("-f") << QStringLiteral("ffmetadata") << QStringLiteral("-i")
             << encoderFileArgument(file);
    };
    if (coverFrame)
        args << CoverPicture::frameInputOptions(request.coverAtMs) << QStringLiteral("-i")
             << encoderFileArgument(request.input);
    else if (picture)
        args << QStringLiteral("-i") << encoderFileArgument(coverJpeg);
    else if (comment)
        addMetadataInput(coverMetadata);
    if (!tagsFile.isEmpty())
        addMetadataInput(tagsFile);

    QStringList options = request.options;
    // "-vn" would also drop the mapped picture; the audio map stays explicit.
    if (picture)
        options.removeAll(QStringLiteral("-vn"));
    if (gainDb) {
        // The gain goes first in the audio filter chain the options may
        // already have: the chain ends where the samples are brought (and
        // dithered) to the encoder's bit depth, and a gain after that would
        // requantise without dither. Mixing and resampling are linear, so
        // the measured level still holds.
        prependAudioFilter(options, LoudnessMeasure::volumeFilter(*gainDb));
    }
    if (request.spanMs > 0 && request.exactSpan)
        prependAudioFilter(options, exactSpanFilter(request));
    args << options;
    // The video's chapters mean nothing in a piece of it.
    if (request.spanMs > 0)
        args << QStringLiteral("-map_chapters") << QStringLiteral("-1");

    if (coverFrame) {
        // The '?' lets a source without video give its audio file alone.
        args << QStringLiteral("-map") << QStringLiteral("1:v:0?") << QStringLiteral("-filter:v")
             << CoverPicture::frameFilter() << QStringLiteral("-frames:v") << QStringLiteral("1")
             << QStringLiteral("-c:v") << QStringLiteral("mjpeg") << QStringLiteral("-q:v") << QStringLiteral("3")
             << QStringLiteral("-disposition:v:0") << QStringLiteral("attached_pic")
             << CoverPicture::attachedPictureTags(request.output);
    } else if (picture) {
        args << QStringLiteral("-map") << QStringLiteral("1:v:0") << QStringLiteral("-c:v") << QStringLiteral("copy")
             << QStringLiteral("-disposition:v:0") << QStringLiteral("attached_pic")
             << CoverPicture::attachedPictureTags(request.output);
    }
    if (!metadataInputs.isEmpty()) {
        // An explicit map ends the automatic copy of the input's tags: keep
        // them, then merge the picture comment and our tags.
        const bool mapped = std::any_of(options.cbegin(), options.cend(), [](const QString &option) {
            return option.startsWith(QLatin1String("-map_metadata"));
        });
        if (!mapped)
            args << QStringLiteral("-map_metadata") << QStringLiteral("0:g");
        for (const QString &input : std::as_const(metadataInputs))
            args << QStringLiteral("-map_metadata") << input + QStringLiteral(":g");
    }
    if (tagsFile.isEmpty() && tagsFitArguments(request)) {
        // Short tags go as arguments; long ones come in the tags file.
        for (const auto &[key, value] : allTags(request))
            args << QStringLiteral("-metadata") << key + QLatin1Char('=') + value;
        if (!request.extraTagKey.isEmpty() && !request.extraTagValue.isEmpty())
            args << QStringLiteral("-metadata") << request.extraTagKey + QLatin1Char('=') + request.extraTagValue;
    }
    if (!request.trackLanguage.isEmpty())
        args << QStringLiteral("-metadata:s:a:0") << QStringLiteral("language=") + request.trackLanguage;
    // A tagged output: the encoder's libraries name themselves in the file
    // unless told to be bit-exact. Ogg's comments are the stream's, where
    // the encoder's name goes unless the stream names one; elsewhere the
    // stream's name must stay the library's (an MP3's LAME header, whose
    // gapless lengths readers take only from an encoder they know).
    if (!allTags(request).isEmpty() || (!request.extraTagKey.isEmpty() && !request.extraTagValue.isEmpty()))
        args << QStringLiteral("-fflags") << QStringLiteral("+bitexact");
    const QString suffix = QFileInfo(request.output).suffix().toLower();
    if (suffix == QLatin1String("ogg") || suffix == QLatin1String("opus"))
        for (const auto &[key, value] : request.tags)
            if (key == QLatin1String("encoder") && !value.isEmpty())
                args << QStringLiteral("-metadata:s:a:0") << QStringLiteral("encoder=") + value;
    args << encoderFileArgument(request.output);
    return args;
}

QStringList measureArguments(const ConversionRequest &request)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner")};
    args << spanInputOptions(request);
    args << QStringLiteral("-i") << encoderFileArgument(request.input) << QStringLiteral("-map")
         << QStringLiteral("0:a:%1").arg(request.audioTrack) << QStringLiteral("-vn") << QStringLiteral("-sn")
         << QStringLiteral("-dn") << QStringLiteral("-af") << LoudnessMeasure::measureFilter(request.loudnessPrefilter)
         << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    return args;
}
