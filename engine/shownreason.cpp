#include "engine/shownreason.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace ShownReason {

namespace {

// Every wording the program makes a reason or a note from, exactly as it
// makes it. A new reason in the code belongs here too, or it stays English.
const char *const Wordings[] = {
    // The encoder and its run.
    QT_TRANSLATE_NOOP("Reasons", "ffmpeg not found"),
    QT_TRANSLATE_NOOP("Reasons", "ffmpeg ended with exit code %1"),
    //: %1 is the command line, %2 the system's error number.
    QT_TRANSLATE_NOOP("Reasons", "Failed to execute %1 : %2"),
    QT_TRANSLATE_NOOP("Reasons", "Cannot execute empty command-line"),
    QT_TRANSLATE_NOOP("Reasons", "disk full"),
    QT_TRANSLATE_NOOP("Reasons", "disk quota exceeded"),
    QT_TRANSLATE_NOOP("Reasons", "unexpected failure"),
    QT_TRANSLATE_NOOP("Reasons", "conversion failed"),
    QT_TRANSLATE_NOOP("Reasons", "the encoder wrote nothing"),
    QT_TRANSLATE_NOOP("Reasons", "could not write the tags: %1"),
    //: %1 is the folder of temporary files.
    QT_TRANSLATE_NOOP("Reasons", "%1: no scratch folder"),
    // The check of a finished file.
    QT_TRANSLATE_NOOP("Reasons", "cannot read the output"),
    QT_TRANSLATE_NOOP("Reasons", "no audio stream in the output"),
    QT_TRANSLATE_NOOP("Reasons", "the output holds %1 audio streams"),
    //: %1 and %2 are codec names ("mp3", "opus").
    QT_TRANSLATE_NOOP("Reasons", "output is %1, expected %2"),
    //: %1 and %2 are times ("0:00:05 of 0:00:10").
    QT_TRANSLATE_NOOP("Reasons", "the video's sound ends at %1 of %2; the video file may be cut"),
    QT_TRANSLATE_NOOP("Reasons", "no audio in the output"),
    QT_TRANSLATE_NOOP("Reasons", "the output has %1 Hz and %2 channels, the source %3 Hz and %4 channels"),
    //: %1 is a time in the track.
    QT_TRANSLATE_NOOP("Reasons", "the output's samples at %1 cannot be matched with the source's"),
    //: %1 is a time in the track, %2 a channel number.
    QT_TRANSLATE_NOOP("Reasons", "the output's samples differ from the source's at %1 (channel %2)"),
    // Before a conversion starts.
    QT_TRANSLATE_NOOP("Reasons", "no audio track"),
    //: %1 is the number of the audio track asked for.
    QT_TRANSLATE_NOOP("Reasons", "no audio track %1"),
    QT_TRANSLATE_NOOP("Reasons", "output exists"),
    QT_TRANSLATE_NOOP("Reasons", "output appeared meanwhile"),
    QT_TRANSLATE_NOOP("Reasons", "the output would replace the input"),
    QT_TRANSLATE_NOOP("Reasons", "the video's folder lies outside the added folder"),
    QT_TRANSLATE_NOOP("Reasons", "the file name pattern gives an empty name"),
    QT_TRANSLATE_NOOP("Reasons", "the video's name gives no folder name"),
    QT_TRANSLATE_NOOP("Reasons", "the output is gone"),
    // Where the output goes.
    QT_TRANSLATE_NOOP("Reasons", "the output folder does not exist"),
    QT_TRANSLATE_NOOP("Reasons", "the output would go outside the output folder"),
    QT_TRANSLATE_NOOP("Reasons", "the folder %1 leads outside the output folder"),
    //: %2 is the system's error text.
    QT_TRANSLATE_NOOP("Reasons", "could not create the folder %1: %2"),
    QT_TRANSLATE_NOOP("Reasons", "%1 is not a folder"),
    QT_TRANSLATE_NOOP("Reasons", "path too long"),
    //: %1 is the system's error text.
    QT_TRANSLATE_NOOP("Reasons", "could not write the output: %1"),
    QT_TRANSLATE_NOOP("Reasons", "no output"),
    QT_TRANSLATE_NOOP("Reasons", "the output name is taken by a folder"),
    // Files that could not be added.
    QT_TRANSLATE_NOOP("Reasons", "no such file"),
    QT_TRANSLATE_NOOP("Reasons", "not a video file"),
    QT_TRANSLATE_NOOP("Reasons", "not a regular file"),
    QT_TRANSLATE_NOOP("Reasons", "not a readable video"),
    QT_TRANSLATE_NOOP("Reasons", "could not add the file"),
    // One of several outputs of a video, in front of what happened to it.
    //: %1 is the number of an audio track, %2 why its file failed.
    QT_TRANSLATE_NOOP("Reasons", "track %1: %2"),
    //: %1 is the number of a chapter, %2 why its file failed.
    QT_TRANSLATE_NOOP("Reasons", "chapter %1: %2"),
    // Chapters, as named in the notes below.
    QT_TRANSLATE_NOOP("Reasons", "chapter %1"),
    //: %1 is the chapter's number, %2 its title.
    QT_TRANSLATE_NOOP("Reasons", "chapter %1 \"%2\""),
    //: %1 names a chapter ("chapter 3").
    QT_TRANSLATE_NOOP("Reasons", "%1: starts after the end of the video, skipped"),
    //: %1 names a chapter ("chapter 3").
    QT_TRANSLATE_NOOP("Reasons", "%1: empty, skipped"),
    //: %1 names a chapter ("chapter 3").
    QT_TRANSLATE_NOOP("Reasons", "%1: starts with the next chapter, skipped"),
    //: %1 names a chapter ("chapter 3").
    QT_TRANSLATE_NOOP("Reasons", "%1: overlaps the next chapter, cut where that starts"),
    //: %1 names a chapter ("chapter 3").
    QT_TRANSLATE_NOOP("Reasons", "%1: runs past the end of the video, cut there"),
    //: %1 names a chapter ("chapter 3").
    QT_TRANSLATE_NOOP("Reasons", "%1: no known end, skipped"),
    // Lyrics from subtitles.
    //: %1 is FFmpeg's error text.
    QT_TRANSLATE_NOOP("Reasons", "subtitles not read: %1"),
    //: %1 is a subtitle format's name.
    QT_TRANSLATE_NOOP("Reasons", "no lyrics: the subtitles are pictures (%1), not text"),
    //: %1 is a subtitle format's name.
    QT_TRANSLATE_NOOP("Reasons", "no lyrics: no decoder for the %1 subtitles"),
    //: %1 is a subtitle format's name, %2 FFmpeg's error text.
    QT_TRANSLATE_NOOP("Reasons", "no lyrics: the %1 subtitles cannot be decoded: %2"),
    //: %1 is a subtitle format's name.
    QT_TRANSLATE_NOOP("Reasons", "no lyrics: the %1 subtitles cannot be decoded"),
    //: %1 says why.
    QT_TRANSLATE_NOOP("Reasons", "no .lrc written: %1"),
    // The saved list and the watch journal.
    QT_TRANSLATE_NOOP("Reasons", "the file is cut short"),
    QT_TRANSLATE_NOOP("Reasons", "not a list file"),
    QT_TRANSLATE_NOOP("Reasons", "made by a newer version of the program (format %1)"),
    QT_TRANSLATE_NOOP("Reasons", "the file is damaged"),
    QT_TRANSLATE_NOOP("Reasons", "cannot sync the folder"),
    QT_TRANSLATE_NOOP("Reasons", "not a journal of this version"),
    QT_TRANSLATE_NOOP("Reasons", "a damaged entry"),
};

//: Between two reasons or notes about one file.
const char *const Separator = QT_TRANSLATE_NOOP("Reasons", "%1; %2");

struct Wording
{
    const char *english;
    QRegularExpression pattern; // the whole text, each piece a group
    QList<int> numbers;         // the placeholder of each group, in order
    qsizetype fixed = 0;        // characters that are not placeholders
};

std::vector<Wording> buildTable()
{
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    std::vector<Wording> table;
    for (const char *english : Wordings) {
        const QString text = QString::fromUtf8(english);
        Wording w{english, {}, {}, 0};
        QString pattern;
        qsizetype at = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at)) + QStringLiteral("(.*?)");
            w.fixed += m.capturedStart() - at;
            w.numbers << m.captured(1).toInt();
            at = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(text.mid(at));
        w.fixed += text.size() - at;
        w.pattern = QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                       QRegularExpression::DotMatchesEverythingOption);
        table.push_back(std::move(w));
    }
    // The most specific wording first: "no audio track %1" before "chapter
    // %1: %2" before "%1: empty, skipped" would take what is not its own.
    std::stable_sort(table.begin(), table.end(),
                     [](const Wording &a, const Wording &b) { return a.fixed > b.fixed; });
    return table;
}

const std::vector<Wording> &table()
{
    static const std::vector<Wording> built = buildTable();
    return built;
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

std::optional<QString> translatedWhole(const QString &english)
{
    for (const Wording &w : table()) {
        const QRegularExpressionMatch m = w.pattern.match(english);
        if (!m.hasMatch())
            continue;
        QStringList args(9);
        for (qsizetype g = 0; g < w.numbers.size(); ++g) {
            const QString piece = m.captured(int(g) + 1);
            // A piece may be a reason itself ("track 2: disk full").
            args[w.numbers.at(g) - 1] = translatedWhole(piece).value_or(piece);
        }
        return filled(QCoreApplication::translate("Reasons", w.english), args);
    }
    return std::nullopt;
}

} // namespace

QString translated(const QString &english)
{
    // Several reasons in a row, though one reason may hold "; " itself: the
    // shortest run of pieces that makes a known wording is taken each time
    // (the whole text first would let "%1: empty, skipped" take all the
    // notes before the last one as its chapter). What fits none stays as it
    // was, "; " included.
    const QString separator = QStringLiteral("; ");
    const QStringList pieces = english.split(separator);
    if (pieces.size() < 2)
        return translatedWhole(english).value_or(english);
    QStringList shown;
    QString unknown;
    bool anyKnown = false;
    const auto flushUnknown = [&] {
        if (!unknown.isNull())
            shown << unknown;
        unknown = QString();
    };
    for (qsizetype i = 0; i < pieces.size();) {
        std::optional<QString> found;
        qsizetype j = i;
        for (; j < pieces.size() && !found; ++j)
            found = translatedWhole(pieces.mid(i, j - i + 1).join(separator));
        if (found) {
            flushUnknown();
            shown << *found;
            anyKnown = true;
            i = j;
        } else {
            unknown = unknown.isNull() ? pieces.at(i) : unknown + separator + pieces.at(i);
            ++i;
        }
    }
    flushUnknown();
    if (!anyKnown)
        return english;
    QString text = shown.first();
    const QString joiner = QCoreApplication::translate("Reasons", Separator);
    for (qsizetype k = 1; k < shown.size(); ++k)
        text = filled(joiner, {text, shown.at(k)});
    return text;
}

QStringList wordings()
{
    QStringList all;
    for (const char *english : Wordings)
        all << QString::fromUtf8(english);
    all << QString::fromUtf8(Separator);
    return all;
}

} // namespace ShownReason
