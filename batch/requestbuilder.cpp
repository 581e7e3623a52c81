#include "batch/requestbuilder.h"

#include "batch/lyricsstep.h"
#include "batch/outputplan.h"
#include "batch/outputset.h"
#include "batch/outputtags.h"
#include "batch/partfile.h"
#include "batch/sourceaudio.h"
#include "engine/encoderarguments.h"
#include "engine/localpath.h"
#include "list/mediaentry.h"
#include "media/filtergraph.h"
#include "media/mediareader.h"
#include "presets/presettables.h"
#include "batch/batchlog.h"
#include "settings/settings.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// What the reader returned; a reader that crashed on the video fails its
// request (a retry does not help).
template<typename T>
T readOrFail(const MediaReader::Result<T> &result)
{
    if (result.crashed)
        throw RequestStepError(MediaReader::crashReason(), FailureKind::Permanent);
    return result.value;
}

// The check of a finished output, run on the job's worker: it holds the
// whole track (or chapter) in the asked codec, and a lossless one the
// track's own samples. What it finds goes back in the job's outcome.
// The span of the track an output holds: all of it, or a chapter's piece.
struct Span
{
    double startSeconds = 0;
    double seconds = 0; // 0: the whole track
    bool toEnd = false; // the piece runs on to the end of the track
};

std::function<OutputVerdict(const QString &)> verifier(const QString &input, int audioIndex, const QString &codec,
                                                       Span span, std::optional<double> tolerance)
{
    return [input, audioIndex, codec, span, tolerance](const QString &output) {
        // Names that are not UTF-8 are read through a descriptor.
        const LocalPath::ReadableName source(input), made(output);
        // A piece must begin and end where its span does: not shorter, and
        // not longer either (a copy cut at the key frame before its start).
        double expected = span.seconds;
        if (span.seconds <= 0 || span.toEnd) {
            const double track = readOrFail(MediaReader::audioTrackSeconds(source.path(), audioIndex));
            expected = span.seconds <= 0 || track <= 0 ? track : track - span.startSeconds;
        }
        const OutputCheck check = readOrFail(
            MediaReader::checkOutput(made.path(), codec, expected, span.seconds > 0 && expected > 0 ? expected : -1));
        OutputVerdict verdict(check.ok ? Reason() : check.reason);
        verdict.cutShort = check.incomplete;
        verdict.seconds = check.outputSeconds;
        if (check.ok && tolerance) {
            const PcmComparison same = readOrFail(
                MediaReader::comparePcm(source.path(), audioIndex, made.path(), *tolerance, span.startSeconds,
                                        span.seconds > 0 && !span.toEnd ? span.seconds : -1));
            verdict.differs = same.compared && !same.identical;
            verdict.difference = same.reason;
        }
        return verdict;
    };
}

// A piece of a copied track: packets can only be cut where they begin (a
// seek lands on the key frame before the start, and a WAV file keeps every
// sample it gets), so a lossless track is decoded and written again in its
// own sample format, cut to the sample; a lossy one stays a copy.
QStringList pieceOfCopy(const QStringList &copyArgs, const SourceAudio &source, const QString &written)
{
    if (written.startsWith(QLatin1String("pcm_")))
        return {QStringLiteral("-c:a"), written};
    if (written == QLatin1String("flac")) {
        QStringList args{QStringLiteral("-c:a"), QStringLiteral("flac")};
        if (source.bits > 16)
            args << QStringLiteral("-sample_fmt") << QStringLiteral("s32") << QStringLiteral("-bits_per_raw_sample")
                 << QString::number(qMin(source.bits, 24));
        else if (source.bits > 0)
            args << QStringLiteral("-sample_fmt") << QStringLiteral("s16");
        return args;
    }
    // Packets from before the start that a seek brings are left out (an MP4
    // would keep them behind its edit list, other containers play them).
    return copyArgs + QStringList{QStringLiteral("-copypriorss"), QStringLiteral("0")};
}

} // namespace

RequestBuilder::RequestBuilder(const Settings &settings)
    : m_settings(settings)
{
}

QList<ConversionRequest> RequestBuilder::requestsFor(const MediaEntry &entry,
                                                     const std::vector<OutputNamer::Planned> &planned,
                                                     OutputSet &set) const
{
    QList<ConversionRequest> requests;
    std::shared_ptr<LyricsStep::Source> lyrics;
    // Files of several tracks of one video each say which track they hold.
    const bool severalTracks = std::any_of(planned.cbegin(), planned.cend(), [&planned](const OutputNamer::Planned &p) {
        return p.audioIndex != planned.front().audioIndex;
    });
    for (size_t i = 0; i < planned.size(); ++i) {
        OutputSet::Output &o = set.outputs().at(i);
        const OutputNamer::Planned &item = planned.at(i);
        const ChapterSplit::Piece *piece = item.piece ? &*item.piece : nullptr;
        ConversionRequest request = requestFor(entry, item.audioIndex, o.target, o.part->path(), piece, item.pieces);
        request.durationMs = entry.durationMs;
        if (severalTracks)
            request.title = OutputTags::trackTitle(request.title, entry, item.audioIndex);
        // Every track's file gets the lyrics in its own language; the
        // chapters of one track read its subtitles once.
        if (!piece)
            lyrics.reset();
        o.lyricsPart = addLyrics(entry, item.audioIndex, request, o.target, piece, lyrics);
        requests << request;
    }
    return requests;
}

std::unique_ptr<PartFile> RequestBuilder::addLyrics(const MediaEntry &entry, int audioIndex, ConversionRequest &request,
                                                    const QString &target, const ChapterSplit::Piece *piece,
                                                    std::shared_ptr<LyricsStep::Source> &source) const
{
    if (!m_settings.lyrics || entry.subtitles.isEmpty())
        return {};
    if (!source)
        source = std::make_shared<LyricsStep::Source>(entry.fileName, OutputTags::languageOf(entry, audioIndex),
                                                      entry.durationMs);
    Reason error;
    std::unique_ptr<PartFile> part = PartFile::create(LyricsStep::lrcPathFor(target), &error);
    if (part)
        LyricsStep::add(request, source, part->path(), piece ? piece->startMs : 0,
                        piece && !piece->toEnd ? piece->endMs : -1);
    else
        qCWarning(lcBatch).noquote() << "no lyrics for" << target << "-" << error.english();
    return part;
}

ConversionRequest RequestBuilder::requestFor(const MediaEntry &entry, int audioIndex, const QString &target,
                                             const QString &partPath, const ChapterSplit::Piece *piece,
                                             int pieces) const
{
    const QString &input = entry.fileName;
    const QString sourceCodec = entry.audioCodecs.value(audioIndex);
    const SourceAudio source = sourceAudioOf(entry, audioIndex, sourceCodec);
    const Preset &preset = m_settings.preset;
    ConversionRequest request;
    request.input = input;
    request.output = partPath;
    request.encoder = m_encoder;
    const bool normalize = normalizesLoudness(preset, m_settings.outputOptions);
    QStringList audioArgs = buildAudioArgList(preset, source, normalize);
    if (piece && isOriginalAudio(preset))
        audioArgs = pieceOfCopy(audioArgs, source, expectedOutputCodec(preset, sourceCodec));
    request.options = convertProfile(audioIndex, audioArgs);
    // The file's own title, else its name; -map_metadata would copy only the first.
    request.title = entry.titleTag.isEmpty() ? QFileInfo(input).completeBaseName() : entry.titleTag;
    request.tags = OutputTags::tagsFor(entry, audioIndex, outputExtension(preset, source));
    if (piece) {
        request.startMs = piece->startMs;
        request.spanMs = piece->lengthMs();
        request.toEnd = piece->toEnd;
        // A chapter's file is one track of an album: the video.
        request.tags = OutputTags::chapterTags(entry, audioIndex, outputExtension(preset, source), request.title,
                                               piece->number, pieces);
        request.title = piece->title;
    }
    request.trackLanguage = OutputTags::languageOf(entry, audioIndex);
    const OutputPlan::Tag sourceTag = OutputPlan::sourceTag(target, OutputPlan::sourceOf(input));
    request.extraTagKey = sourceTag.key;
    request.extraTagValue = sourceTag.value;
    const CoverKind cover = coverKindForExtension(outputExtension(preset, source));
    // A WAV's picture goes into the id3 chunk written after the encode.
    const bool tagChunk = outputExtension(preset, source).compare(QLatin1String(".wav"), Qt::CaseInsensitive) == 0;
    if (m_settings.outputOptions.coverArt && entry.hasVideo && (cover != CoverKind::None || tagChunk)) {
        request.cover = tagChunk                              ? ConversionRequest::Cover::Id3Chunk
                        : cover == CoverKind::AttachedPicture ? ConversionRequest::Cover::AttachedPicture
                                                              : ConversionRequest::Cover::VorbisComment;
        // Where the thumbnail comes from: a tenth of the way in.
        request.coverAtMs = entry.durationMs > 0 ? entry.durationMs / 10 : 0;
        if (m_inProcess && FilterLibrary::get().loaded)
            request.coverPicture = [](const ConversionRequest &r) {
                return readOrFail(MediaReader::coverFrameJpeg(r.input, r.coverAtMs));
            };
    }
    if (normalize) {
        request.normalizeLoudness = true;
        request.loudnessPrefilter = loudnessPrefilter(preset, source);
        request.audioTrack = audioIndex;
        if (m_inProcess && FilterLibrary::get().loaded)
            request.measureLoudness = [](const ConversionRequest &r, const std::function<bool(double)> &progress) {
                return readOrFail(MediaReader::measureTrackLoudness(r.input, r.audioTrack, r.startMs,
                                                                    r.toEnd ? 0 : r.spanMs, r.loudnessPrefilter,
                                                                    r.durationMs, progress));
            };
    }
    // A chapter's file is checked against the chapter's start and end; a
    // lossless one's samples against the same span of the track's.
    Span span;
    if (piece) {
        span.startSeconds = double(piece->startMs) / 1000.0;
        span.seconds = double(piece->lengthMs()) / 1000.0;
        span.toEnd = piece->toEnd;
    }
    const std::optional<double> tolerance = sampleExactTolerance(preset, source, normalize);
    // A lossless piece is cut to the sample, so that the pieces add up to
    // the track; decoding a lossless track from its start costs little.
    request.exactSpan = piece && tolerance.has_value();
    request.verify = verifier(input, audioIndex, expectedOutputCodec(preset, sourceCodec), span, tolerance);
    return request;
}
