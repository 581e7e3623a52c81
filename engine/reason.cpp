#include "engine/reason.h"

#include <QCoreApplication>
#include <QDataStream>

namespace {

struct Wording
{
    ReasonKind kind;
    const char *english;
    int inner; // the placeholder the reason inside fills; 0 for none
};

// Every wording the program makes a reason or a note from.
const Wording Wordings[] = {
    // The encoder and its run.
    {ReasonKind::FfmpegNotFound, QT_TRANSLATE_NOOP("Reasons", "ffmpeg not found"), 0},
    {ReasonKind::FfmpegExitCode, QT_TRANSLATE_NOOP("Reasons", "ffmpeg ended with exit code %1"), 0},
    //: %1 is the command line, %2 the system's error number.
    {ReasonKind::ExecuteFailed, QT_TRANSLATE_NOOP("Reasons", "Failed to execute %1 : %2"), 0},
    {ReasonKind::EmptyCommandLine, QT_TRANSLATE_NOOP("Reasons", "Cannot execute empty command-line"), 0},
    {ReasonKind::DiskFull, QT_TRANSLATE_NOOP("Reasons", "disk full"), 0},
    {ReasonKind::DiskQuotaExceeded, QT_TRANSLATE_NOOP("Reasons", "disk quota exceeded"), 0},
    {ReasonKind::UnexpectedFailure, QT_TRANSLATE_NOOP("Reasons", "unexpected failure"), 0},
    {ReasonKind::ConversionFailed, QT_TRANSLATE_NOOP("Reasons", "conversion failed"), 0},
    {ReasonKind::EncoderWroteNothing, QT_TRANSLATE_NOOP("Reasons", "the encoder wrote nothing"), 0},
    {ReasonKind::TagsNotWritten, QT_TRANSLATE_NOOP("Reasons", "could not write the tags: %1"), 1},
    //: %1 is the folder of temporary files.
    {ReasonKind::NoScratchFolder, QT_TRANSLATE_NOOP("Reasons", "%1: no scratch folder"), 0},
    // The check of a finished file.
    {ReasonKind::OutputUnreadable, QT_TRANSLATE_NOOP("Reasons", "cannot read the output"), 0},
    {ReasonKind::NoAudioStreamInOutput, QT_TRANSLATE_NOOP("Reasons", "no audio stream in the output"), 0},
    {ReasonKind::OutputAudioStreams, QT_TRANSLATE_NOOP("Reasons", "the output holds %1 audio streams"), 0},
    //: %1 and %2 are codec names ("mp3", "opus").
    {ReasonKind::OutputCodec, QT_TRANSLATE_NOOP("Reasons", "output is %1, expected %2"), 0},
    //: %1 and %2 are times ("0:00:05 of 0:00:10").
    {ReasonKind::SoundCut,
     QT_TRANSLATE_NOOP("Reasons", "the video's sound ends at %1 of %2; the video file may be cut"), 0},
    {ReasonKind::NoAudioInOutput, QT_TRANSLATE_NOOP("Reasons", "no audio in the output"), 0},
    {ReasonKind::OutputFormatDiffers,
     QT_TRANSLATE_NOOP("Reasons", "the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels"), 0},
    //: %1 is a time in the track.
    {ReasonKind::SamplesUnmatched,
     QT_TRANSLATE_NOOP("Reasons", "the output's samples at %1 cannot be matched with the source's"), 0},
    //: %1 is a time in the track, %2 a channel number.
    {ReasonKind::SamplesDiffer,
     QT_TRANSLATE_NOOP("Reasons", "the output's samples differ from the source's at %1 (channel %2)"), 0},
    // Before a conversion starts.
    {ReasonKind::NoAudioTrack, QT_TRANSLATE_NOOP("Reasons", "no audio track"), 0},
    //: %1 is the number of the audio track asked for.
    {ReasonKind::NoAudioTrackNumbered, QT_TRANSLATE_NOOP("Reasons", "no audio track %1"), 0},
    {ReasonKind::OutputExists, QT_TRANSLATE_NOOP("Reasons", "output exists"), 0},
    {ReasonKind::OutputAppeared, QT_TRANSLATE_NOOP("Reasons", "output appeared meanwhile"), 0},
    {ReasonKind::OutputReplacesInput, QT_TRANSLATE_NOOP("Reasons", "the output would replace the input"), 0},
    {ReasonKind::FolderOutsideAdded, QT_TRANSLATE_NOOP("Reasons", "the video's folder lies outside the added folder"),
     0},
    {ReasonKind::EmptyName, QT_TRANSLATE_NOOP("Reasons", "the file name pattern gives an empty name"), 0},
    {ReasonKind::NoFolderName, QT_TRANSLATE_NOOP("Reasons", "the video's name gives no folder name"), 0},
    {ReasonKind::OutputGone, QT_TRANSLATE_NOOP("Reasons", "the output is gone"), 0},
    // Where the output goes.
    {ReasonKind::OutputFolderMissing, QT_TRANSLATE_NOOP("Reasons", "the output folder does not exist"), 0},
    {ReasonKind::OutsideOutputFolder, QT_TRANSLATE_NOOP("Reasons", "the output would go outside the output folder"), 0},
    {ReasonKind::FolderLeadsOutside, QT_TRANSLATE_NOOP("Reasons", "the folder %1 leads outside the output folder"), 0},
    //: %2 is the system's error text.
    {ReasonKind::FolderNotCreated, QT_TRANSLATE_NOOP("Reasons", "could not create the folder %1: %2"), 0},
    {ReasonKind::NotAFolder, QT_TRANSLATE_NOOP("Reasons", "%1 is not a folder"), 0},
    {ReasonKind::PathTooLong, QT_TRANSLATE_NOOP("Reasons", "path too long"), 0},
    //: %1 is the system's error text.
    {ReasonKind::OutputNotWritten, QT_TRANSLATE_NOOP("Reasons", "could not write the output: %1"), 0},
    {ReasonKind::NoOutput, QT_TRANSLATE_NOOP("Reasons", "no output"), 0},
    {ReasonKind::OutputNameIsFolder, QT_TRANSLATE_NOOP("Reasons", "the output name is taken by a folder"), 0},
    // Files that could not be added.
    {ReasonKind::NoSuchFile, QT_TRANSLATE_NOOP("Reasons", "no such file"), 0},
    {ReasonKind::NotAVideoFile, QT_TRANSLATE_NOOP("Reasons", "not a video file"), 0},
    {ReasonKind::NotARegularFile, QT_TRANSLATE_NOOP("Reasons", "not a regular file"), 0},
    {ReasonKind::NotAReadableVideo, QT_TRANSLATE_NOOP("Reasons", "not a readable video"), 0},
    {ReasonKind::FileNotAdded, QT_TRANSLATE_NOOP("Reasons", "could not add the file"), 0},
    // One of several outputs of a video, in front of what happened to it.
    //: %1 is the number of an audio track, %2 why its file failed.
    {ReasonKind::Track, QT_TRANSLATE_NOOP("Reasons", "track %1: %2"), 2},
    //: %1 is the number of a chapter, %2 why its file failed.
    {ReasonKind::Chapter, QT_TRANSLATE_NOOP("Reasons", "chapter %1: %2"), 2},
    // Chapters, as named in the notes below.
    {ReasonKind::ChapterName, QT_TRANSLATE_NOOP("Reasons", "chapter %1"), 0},
    //: %1 is the chapter's number, %2 its title.
    {ReasonKind::ChapterNameTitled, QT_TRANSLATE_NOOP("Reasons", "chapter %1 \"%2\""), 0},
    //: %1 names a chapter ("chapter 3").
    {ReasonKind::ChapterAfterEnd, QT_TRANSLATE_NOOP("Reasons", "%1: starts after the end of the video, skipped"), 1},
    //: %1 names a chapter ("chapter 3").
    {ReasonKind::ChapterEmpty, QT_TRANSLATE_NOOP("Reasons", "%1: empty, skipped"), 1},
    //: %1 names a chapter ("chapter 3").
    {ReasonKind::ChapterStartsWithNext, QT_TRANSLATE_NOOP("Reasons", "%1: starts with the next chapter, skipped"), 1},
    //: %1 names a chapter ("chapter 3").
    {ReasonKind::ChapterOverlaps, QT_TRANSLATE_NOOP("Reasons", "%1: overlaps the next chapter, cut where that starts"),
     1},
    //: %1 names a chapter ("chapter 3").
    {ReasonKind::ChapterPastEnd, QT_TRANSLATE_NOOP("Reasons", "%1: runs past the end of the video, cut there"), 1},
    //: %1 names a chapter ("chapter 3").
    {ReasonKind::ChapterNoEnd, QT_TRANSLATE_NOOP("Reasons", "%1: no known end, skipped"), 1},
    // Lyrics from subtitles.
    //: %1 is FFmpeg's error text.
    {ReasonKind::SubtitlesNotRead, QT_TRANSLATE_NOOP("Reasons", "subtitles not read: %1"), 0},
    //: %1 is a subtitle format's name.
    {ReasonKind::LyricsPictureSubtitles,
     QT_TRANSLATE_NOOP("Reasons", "no lyrics: the subtitles are pictures (%1), not text"), 0},
    //: %1 is a subtitle format's name.
    {ReasonKind::LyricsNoDecoder, QT_TRANSLATE_NOOP("Reasons", "no lyrics: no decoder for the %1 subtitles"), 0},
    //: %1 is a subtitle format's name, %2 FFmpeg's error text.
    {ReasonKind::LyricsUndecodableWhy,
     QT_TRANSLATE_NOOP("Reasons", "no lyrics: the %1 subtitles cannot be decoded: %2"), 0},
    //: %1 is a subtitle format's name.
    {ReasonKind::LyricsUndecodable, QT_TRANSLATE_NOOP("Reasons", "no lyrics: the %1 subtitles cannot be decoded"), 0},
    //: %1 says why.
    {ReasonKind::NoLrcWritten, QT_TRANSLATE_NOOP("Reasons", "no .lrc written: %1"), 1},
    // The saved list and the watch journal.
    {ReasonKind::FileCutShort, QT_TRANSLATE_NOOP("Reasons", "the file is cut short"), 0},
    {ReasonKind::NotAListFile, QT_TRANSLATE_NOOP("Reasons", "not a list file"), 0},
    {ReasonKind::NewerListFormat, QT_TRANSLATE_NOOP("Reasons", "made by a newer version of the program (format %1)"),
     0},
    {ReasonKind::FileDamaged, QT_TRANSLATE_NOOP("Reasons", "the file is damaged"), 0},
    {ReasonKind::CannotSyncFolder, QT_TRANSLATE_NOOP("Reasons", "cannot sync the folder"), 0},
    {ReasonKind::NotAJournal, QT_TRANSLATE_NOOP("Reasons", "not a journal of this version"), 0},
    {ReasonKind::DamagedEntry, QT_TRANSLATE_NOOP("Reasons", "a damaged entry"), 0},
    // Before a conversion starts, once more.
    {ReasonKind::ClaimedElsewhere, QT_TRANSLATE_NOOP("Reasons", "another run is converting it"), 0},
    {ReasonKind::FileTooLarge, QT_TRANSLATE_NOOP("Reasons", "the file is larger than %1 MB"), 0},
    // Reading the video: the reader crashed, aborted or hung on it.
    {ReasonKind::ReaderCrashed, QT_TRANSLATE_NOOP("Reasons", "the video made the reader crash"), 0},
    // Sound outside the chapters of a split, and the check of a piece.
    //: %1 names a chapter ("chapter 3"), %2 and %3 are times in the video.
    {ReasonKind::ChapterTakesBefore, QT_TRANSLATE_NOOP("Reasons", "%1: takes in the sound from %2 to %3 before it"), 1},
    //: %1 names a chapter ("chapter 3"), %2 and %3 are times in the video.
    {ReasonKind::ChapterTakesAfter, QT_TRANSLATE_NOOP("Reasons", "%1: takes in the sound from %2 to %3 after it"), 1},
    //: %1 and %2 are times in the video.
    {ReasonKind::SoundOutsideChapters,
     QT_TRANSLATE_NOOP("Reasons", "the sound from %1 to %2 lies in no chapter: a file of its own"), 0},
    //: %1 and %2 are lengths ("0:00:05.2").
    {ReasonKind::OutputTooLong,
     QT_TRANSLATE_NOOP("Reasons", "the output's sound lasts %1, longer than the %2 asked for"), 0},
};

//: Between two reasons or notes about one file.
const char *const Separator = QT_TRANSLATE_NOOP("Reasons", "%1; %2");

const Wording *wordingOf(ReasonKind kind)
{
    // The table follows the enumeration from FfmpegNotFound on.
    const int at = int(kind) - int(ReasonKind::FfmpegNotFound);
    constexpr int count = int(sizeof(Wordings) / sizeof(Wordings[0]));
    if (at < 0 || at >= count)
        return nullptr;
    Q_ASSERT(Wordings[at].kind == kind);
    return &Wordings[at];
}

// `text` with %1..%9 replaced by args[0..8] in one pass, so that a piece
// holding "%2" is never replaced again.
QString filled(const QString &text, const QStringList &args)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const int n = text.at(i + 1).digitValue();
            if (n >= 1 && n <= args.size()) {
                result += args.at(n - 1);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

} // namespace

Reason::Reason(ReasonKind kind, QStringList arguments)
{
    if (kind != ReasonKind::None)
        m_d = std::make_shared<const Data>(Data{kind, std::move(arguments), {}});
}

Reason::Reason(ReasonKind kind, QStringList arguments, const Reason &inner)
{
    if (kind != ReasonKind::None)
        m_d = std::make_shared<const Data>(Data{kind, std::move(arguments), {inner}});
}

Reason Reason::text(const QString &text)
{
    return text.isEmpty() ? Reason() : Reason(ReasonKind::Text, {text});
}

Reason Reason::joined(const QList<Reason> &reasons)
{
    QList<Reason> parts;
    for (const Reason &r : reasons) {
        if (r.kind() == ReasonKind::Joined)
            parts << r.m_d->parts;
        else if (!r.isEmpty())
            parts << r;
    }
    if (parts.isEmpty())
        return {};
    if (parts.size() == 1)
        return parts.first();
    Reason all;
    all.m_d = std::make_shared<const Data>(Data{ReasonKind::Joined, {}, parts});
    return all;
}

Reason Reason::numbered(ReasonKind kind, qint64 number)
{
    return Reason(kind, {QString::number(number)});
}

Reason Reason::numbered(ReasonKind kind, qint64 number, const Reason &inner)
{
    return Reason(kind, {QString::number(number)}, inner);
}

Reason Reason::holding(const Reason &inner) const
{
    return Reason(kind(), arguments(), inner);
}

QString Reason::made(bool translate) const
{
    if (!m_d)
        return {};
    const QStringList &arguments = m_d->arguments;
    const QList<Reason> &parts = m_d->parts;
    switch (m_d->kind) {
    case ReasonKind::None: return {};
    case ReasonKind::Text: return arguments.value(0);
    case ReasonKind::Joined: {
        QString text;
        const QString joiner =
            translate ? QCoreApplication::translate("Reasons", Separator) : QString::fromUtf8(Separator);
        for (const Reason &part : parts)
            text = text.isNull() ? part.made(translate) : filled(joiner, {text, part.made(translate)});
        return text;
    }
    default: break;
    }
    const Wording *w = wordingOf(m_d->kind);
    if (!w)
        return arguments.join(QLatin1Char(' '));
    QStringList args = arguments;
    if (w->inner > 0)
        args.insert(qMin<qsizetype>(w->inner - 1, args.size()),
                    parts.isEmpty() ? QString() : parts.first().made(translate));
    const QString wording =
        translate ? QCoreApplication::translate("Reasons", w->english) : QString::fromUtf8(w->english);
    return filled(wording, args);
}

RetryHint Reason::retryHint() const
{
    switch (kind()) {
    // The same input, settings and folder give the same answer every time.
    case ReasonKind::OutputNameIsFolder:
    case ReasonKind::PathTooLong:
    case ReasonKind::NotAFolder:
    case ReasonKind::FolderLeadsOutside:
    case ReasonKind::OutsideOutputFolder:
    case ReasonKind::OutputReplacesInput:
    case ReasonKind::FolderOutsideAdded:
    case ReasonKind::EmptyName:
    case ReasonKind::NoFolderName:
    case ReasonKind::NoAudioTrack:
    case ReasonKind::NoAudioTrackNumbered:
    case ReasonKind::NoSuchFile:
    case ReasonKind::NotAVideoFile:
    case ReasonKind::NotARegularFile:
    case ReasonKind::NotAReadableVideo: return RetryHint::CannotHelp;
    // The machine's state, which can change before the next try.
    case ReasonKind::FfmpegNotFound:
    case ReasonKind::ExecuteFailed:
    case ReasonKind::DiskFull:
    case ReasonKind::DiskQuotaExceeded:
    case ReasonKind::UnexpectedFailure:
    case ReasonKind::NoScratchFolder:
    case ReasonKind::TagsNotWritten:
    case ReasonKind::OutputFolderMissing:
    case ReasonKind::FolderNotCreated:
    case ReasonKind::OutputNotWritten:
    case ReasonKind::CannotSyncFolder: return RetryHint::MayHelp;
    case ReasonKind::Track:
    case ReasonKind::Chapter:
    case ReasonKind::Joined:
        for (const Reason &part : m_d->parts)
            if (const RetryHint hint = part.retryHint(); hint != RetryHint::Unknown)
                return hint;
        return RetryHint::Unknown;
    default: return RetryHint::Unknown;
    }
}

QString Reason::english() const
{
    return made(false);
}

QString Reason::translated() const
{
    return made(true);
}

Reason Reason::replaced(const QString &before, const QString &after) const
{
    if (!m_d)
        return {};
    Data changed = *m_d;
    for (QString &arg : changed.arguments)
        arg.replace(before, after);
    for (Reason &part : changed.parts)
        part = part.replaced(before, after);
    Reason r;
    r.m_d = std::make_shared<const Data>(std::move(changed));
    return r;
}

const char *Reason::wording(ReasonKind kind)
{
    const Wording *w = wordingOf(kind);
    return w ? w->english : nullptr;
}

QList<ReasonKind> Reason::wordedKinds()
{
    QList<ReasonKind> kinds;
    for (const Wording &w : Wordings)
        kinds << w.kind;
    return kinds;
}

const char *Reason::separatorWording()
{
    return Separator;
}

QDataStream &operator<<(QDataStream &out, const Reason &reason)
{
    const QList<Reason> parts = reason.parts();
    out << quint16(reason.kind()) << reason.arguments() << quint32(parts.size());
    for (const Reason &part : parts)
        out << part;
    return out;
}

QDataStream &operator>>(QDataStream &in, Reason &reason)
{
    quint16 kind = 0;
    quint32 parts = 0;
    Reason::Data read;
    reason = Reason();
    in >> kind >> read.arguments >> parts;
    // A kind this version does not know, or more parts than the stream can
    // hold, is a damaged stream.
    const bool known = kind <= quint16(ReasonKind::Joined) || Reason::wording(ReasonKind(kind));
    if (in.status() != QDataStream::Ok || !known || parts > 4096) {
        in.setStatus(QDataStream::ReadCorruptData);
        reason = Reason();
        return in;
    }
    read.kind = ReasonKind(kind);
    for (quint32 i = 0; i < parts && in.status() == QDataStream::Ok; ++i) {
        Reason part;
        in >> part;
        read.parts << part;
    }
    if (read.kind != ReasonKind::None && in.status() == QDataStream::Ok)
        reason.m_d = std::make_shared<const Reason::Data>(std::move(read));
    return in;
}
