#pragma once

// Why a file failed, or what was noted about it, as a value: a kind and the
// pieces its wording is filled with. The English text is what the records
// for scripts keep (the automatic mode's lines, the JSON report, the watch
// journal, the logs, the saved list); the translated one is for people.
// Both are made from the value, so a reason never has to be recognised from
// its English text.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

class QDataStream;

// One value per wording. The numbers are stored in the saved list: append,
// never renumber.
enum class ReasonKind : quint16 {
    None = 0, // no reason at all
    Text,     // a text no wording covers (ffmpeg's own line, a system error): argument 1
    Joined,   // several reasons about one file, one after the other

    // The encoder and its run.
    FfmpegNotFound,
    FfmpegExitCode, // exit code
    ExecuteFailed,  // command line, error number
    EmptyCommandLine,
    DiskFull,
    DiskQuotaExceeded,
    UnexpectedFailure,
    ConversionFailed,
    EncoderWroteNothing,
    TagsNotWritten,  // + why
    NoScratchFolder, // folder
    // The check of a finished file.
    OutputUnreadable,
    NoAudioStreamInOutput,
    OutputAudioStreams, // count
    OutputCodec,        // codec found, codec expected
    SoundCut,           // where the sound ends, the expected length
    NoAudioInOutput,
    OutputFormatDiffers, // output's rate and channels, source's rate and channels
    SamplesUnmatched,    // time
    SamplesDiffer,       // time, channel
    // Before a conversion starts.
    NoAudioTrack,
    NoAudioTrackNumbered, // track number
    OutputExists,
    OutputAppeared,
    OutputReplacesInput,
    FolderOutsideAdded,
    EmptyName,
    NoFolderName,
    OutputGone,
    // Where the output goes.
    OutputFolderMissing,
    OutsideOutputFolder,
    FolderLeadsOutside, // folder
    FolderNotCreated,   // folder, system error text
    NotAFolder,         // path
    PathTooLong,
    OutputNotWritten, // system error text
    NoOutput,
    OutputNameIsFolder,
    // Files that could not be added.
    NoSuchFile,
    NotAVideoFile,
    NotARegularFile,
    NotAReadableVideo,
    FileNotAdded,
    // One of several outputs of a video: a number and the reason about it.
    Track,   // track number + reason
    Chapter, // chapter number + reason
    // Chapters, as the notes below name them.
    ChapterName,           // number
    ChapterNameTitled,     // number, title
    ChapterAfterEnd,       // + the chapter's name
    ChapterEmpty,          // + the chapter's name
    ChapterStartsWithNext, // + the chapter's name
    ChapterOverlaps,       // + the chapter's name
    ChapterPastEnd,        // + the chapter's name
    ChapterNoEnd,          // + the chapter's name
    // Lyrics from subtitles.
    SubtitlesNotRead,       // FFmpeg's error text
    LyricsPictureSubtitles, // subtitle format
    LyricsNoDecoder,        // subtitle format
    LyricsUndecodableWhy,   // subtitle format, FFmpeg's error text
    LyricsUndecodable,      // subtitle format
    NoLrcWritten,           // + why
    // The saved list and the watch journal.
    FileCutShort,
    NotAListFile,
    NewerListFormat, // format number
    FileDamaged,
    CannotSyncFolder,
    NotAJournal,
    DamagedEntry,
    ClaimedElsewhere,
    FileTooLarge, // the limit in MB
    // Reading the video.
    ReaderCrashed,
    // Sound outside the chapters of a split, and the check of a piece.
    ChapterTakesBefore,   // + the chapter's name, from, to
    ChapterTakesAfter,    // + the chapter's name, from, to
    SoundOutsideChapters, // from, to
    OutputTooLong,        // the output's length, the length asked for
};

// What a failure's reason alone tells about trying again: a folder in the
// output's place or a name too long for the file system stays as it is; a
// full disk or a missing encoder may not. Unknown where it depends on how
// the failure came about (the encoder's own line, an exit code).
enum class RetryHint { Unknown, MayHelp, CannotHelp };

class Reason
{
public:
    Reason() = default;
    // `arguments` fill the wording's placeholders in order; a kind that
    // holds another reason (Track, Chapter, the chapter notes, NoLrcWritten)
    // takes it as `inner`.
    explicit Reason(ReasonKind kind, QStringList arguments = {});
    Reason(ReasonKind kind, QStringList arguments, const Reason &inner);

    // A text no wording covers, kept and shown as it is; empty gives no reason.
    static Reason text(const QString &text);
    // `reasons` one after the other ("; " between them), the empty ones left
    // out; one reason stays itself.
    static Reason joined(const QList<Reason> &reasons);
    // Reasons with a number argument.
    static Reason numbered(ReasonKind kind, qint64 number);
    static Reason numbered(ReasonKind kind, qint64 number, const Reason &inner);

    ReasonKind kind() const { return m_d ? m_d->kind : ReasonKind::None; }
    bool isEmpty() const { return !m_d; }
    QStringList arguments() const { return m_d ? m_d->arguments : QStringList(); }
    // The reason inside (Track, Chapter, ...), or the reasons joined.
    QList<Reason> parts() const { return m_d ? m_d->parts : QList<Reason>(); }
    // This reason (a Track or Chapter with its number) about `inner`.
    Reason holding(const Reason &inner) const;

    // Whether trying again can help, as far as the kind tells (looking
    // through a track's or chapter's number; of reasons joined, the first
    // that tells).
    RetryHint retryHint() const;

    // The text for records and scripts, as the program has always written it.
    QString english() const;
    // The text for people, in the installed language (context "Reasons").
    QString translated() const;

    // The same reason with `before` replaced by `after` in every argument
    // (a temporary file's name in ffmpeg's line by the output's).
    Reason replaced(const QString &before, const QString &after) const;

    // The English wording of `kind`, as marked for the translators, with
    // %1..%9 for the pieces; null for None, Text and Joined.
    static const char *wording(ReasonKind kind);
    // Every kind that has a wording.
    static QList<ReasonKind> wordedKinds();
    // What goes between two reasons joined, as marked for the translators.
    static const char *separatorWording();

    friend bool operator==(const Reason &a, const Reason &b)
    {
        if (a.m_d == b.m_d)
            return true;
        return a.kind() == b.kind() && a.arguments() == b.arguments() && a.parts() == b.parts();
    }
    friend bool operator!=(const Reason &a, const Reason &b) { return !(a == b); }

    friend QDataStream &operator<<(QDataStream &out, const Reason &reason);
    friend QDataStream &operator>>(QDataStream &in, Reason &reason);

private:
    QString made(bool translate) const;

    struct Data
    {
        ReasonKind kind = ReasonKind::None;
        QStringList arguments;
        QList<Reason> parts;
    };
    // Shared and never changed once made, so a copy may go to another
    // thread; a reason costs a pointer where there is none, as on most rows
    // of a long list.
    std::shared_ptr<const Data> m_d;
};

Q_DECLARE_METATYPE(Reason)
