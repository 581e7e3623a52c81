/*
 * Prepares the lyrics that go with an audio output. add() gives a request a prepare step, which
 * runs on the job's worker. That step reads the input's lyrics once through a shared Source and
 * keeps the cues within the output's span. It writes them as an .lrc with a header built from the
 * request, and tags the audio with their plain text where the format has a lyrics key. Once the
 * audio is in place, commit() moves that .lrc beside it, or discards it when the job did not
 * report it written.
 */
#include "batch/lyricsstep.h"

#include "batch/batchlog.h"
#include "batch/partfile.h"
#include "engine/conversionrequest.h"
#include "media/mediareader.h"

#include <QFile>
#include <QFileInfo>

namespace LyricsStep {

Source::Source(const QString &input, const QString &language, qint64 durationMs)
    : m_input(input)
    , m_language(language)
    , m_durationMs(durationMs)
{
}

const SubtitleLyrics::Lyrics &Source::lyrics()
{
    // A reader that crashes fails the request; the next one tries again.
    std::call_once(m_once, [this] {
        // Any result that is not a crash is stored and handed to every later call without reading
        // again.
        const MediaReader::Result<SubtitleLyrics::Lyrics> read =
            MediaReader::readLyrics(m_input, m_language, m_durationMs);
        if (read.crashed)
            throw RequestStepError(MediaReader::crashReason(), FailureKind::Permanent);
        m_lyrics = read.value;
    });
    return m_lyrics;
}

QByteArray lrcHeader(const ConversionRequest &request)
{
    // The first tag with that key wins; a missing one gives an empty value, which line() leaves
    // out.
    const auto tag = [&request](QLatin1String key) {
        for (const auto &[k, v] : request.tags)
            if (k == key)
                return v;
        return QString();
    };
    QByteArray header;
    // simplified() turns line breaks into spaces, so a value stays on its one header line.
    const auto line = [&header](const char *field, QString value) {
        value = value.simplified();
        if (!value.isEmpty())
            header += '[' + QByteArray(field) + ':' + value.toUtf8() + "]\n";
    };
    line("ti", request.title);
    line("ar", tag(QLatin1String("artist")));
    line("al", tag(QLatin1String("album")));
    // A chapter's span takes the place of the whole length, rounded to seconds: 125600 ms gives
    // [length:02:06].
    const qint64 ms = request.spanMs > 0 ? request.spanMs : request.durationMs;
    if (ms > 0) {
        const qint64 seconds = (ms + 500) / 1000;
        line("length", QStringLiteral("%1:%2")
                           .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    }
    return header;
}

// An empty key means the format gets only the .lrc and no lyrics tag.
QString tagKey(const QString &extension)
{
    const QString ext = extension.toLower();
    if (ext == QLatin1String(".mp3") || ext == QLatin1String(".m4a") || ext == QLatin1String(".mka"))
        return QStringLiteral("lyrics");
    if (ext == QLatin1String(".flac") || ext == QLatin1String(".ogg") || ext == QLatin1String(".opus"))
        return QStringLiteral("LYRICS");
    return {};
}

QString lrcPathFor(const QString &audioPath)
{
    const QFileInfo info(audioPath);
    // Only the last suffix goes: a.b.mp3 gives a.b.lrc in the same folder.
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".lrc");
}

void add(ConversionRequest &request, const std::shared_ptr<Source> &source, const QString &lrcPath, qint64 fromMs,
         qint64 toMs)
{
    const QString key = tagKey(QLatin1Char('.') + QFileInfo(request.output).suffix());
    // What the worker finds out comes back in the job's outcome: the note,
    // and the .lrc among the files written in full.
    request.prepare = [source, lrcPath, fromMs, toMs, key](ConversionRequest &r) {
        PrepareReport report;
        const SubtitleLyrics::Lyrics &all = source->lyrics();
        const QList<SubtitleLyrics::Cue> cues = SubtitleLyrics::span(all.cues, fromMs, toMs);
        // With no cue in the span no file is written, and the note from reading the lyrics, if
        // any, is passed on.
        if (cues.isEmpty()) {
            report.note = all.note;
            return report;
        }
        QFile file(lrcPath);
        const QByteArray text = lrcHeader(r) + SubtitleLyrics::lrc(cues);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()
            || !file.flush()) {
            // An empty temporary file is dropped, never put in place.
            file.resize(0);
            report.note = Reason(ReasonKind::NoLrcWritten, {}, Reason::text(file.errorString()));
            return report;
        }
        // Listing the path is what lets commit() keep the file.
        report.written << lrcPath;
        if (!key.isEmpty()) {
            bool cut = false;
            r.tags.append({key, SubtitleLyrics::plainText(cues, MaxTagBytes, &cut)});
            if (cut)
                qCInfo(lcBatch) << "lyrics tag of" << r.output << "cut to" << MaxTagBytes
                                << "bytes; the .lrc holds every line";
        }
        return report;
    };
}

Reason commit(std::unique_ptr<PartFile> &part, const QString &audio, const QStringList &written)
{
    if (!part)
        return {};
    // Moving the PartFile out empties the caller's pointer, so each .lrc is committed or discarded
    // once.
    const std::unique_ptr<PartFile> lrc = std::move(part);
    if (!written.contains(lrc->path())) {
        lrc->discard();
        return {};
    }
    // The .lrc belongs to the audio file beside it: an older one goes.
    Reason error;
    if (!lrc->commitTo(lrcPathFor(audio), &error))
        return Reason(ReasonKind::NoLrcWritten, {}, error);
    return {};
}

} // namespace LyricsStep
