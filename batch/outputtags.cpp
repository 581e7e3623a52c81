/*
 * Builds what one output takes over from its source video: the name pattern's fields and the list
 * of tags written into the file. tagsFor copies the video's tags but leaves out the language and
 * the track and disc numbers, then adds them back in the form the format uses, and appends the
 * encoder and, for .flac and .ogg, the chapter comments. chapterTags runs tagsFor on a copy
 * stripped of chapters, album and numbers, then adds the chapter's own album and track. Extensions
 * are compared lowercased and with their dot (".flac").
 */
#include "batch/outputtags.h"

#include "engine/vorbiscomments.h"
#include "media/mediaprobe.h"
#include "versioninfo.h"

#include <QFileInfo>

namespace OutputTags {

namespace {

// Keys are compared exactly and case-sensitively, and the first matching pair wins; a key that is
// missing gives an empty string.
QString tagOf(const MediaEntry &entry, const QString &key)
{
    for (const TagPair &tag : entry.tags)
        if (tag.first == key)
            return tag.second;
    return {};
}

bool isVorbis(const QString &ext)
{
    return ext == QLatin1String(".flac") || ext == QLatin1String(".ogg") || ext == QLatin1String(".opus");
}

// The keys tagsFor() writes in a form of its own.
bool isNumberKey(const QString &key)
{
    return key == QLatin1String("track") || key == QLatin1String("tracktotal") || key == QLatin1String("disc")
           || key == QLatin1String("disctotal");
}

// A number tag as the format spells it: "3" and TRACKTOTAL "12" in Vorbis
// comments, "3/12" elsewhere. `value` may hold the total ("3/12"), else
// `total` does; a total of 0 is none.
void appendNumber(TagList &tags, const QString &ext, const QString &key, const QString &totalKey, const QString &value,
                  const QString &total)
{
    // Worked example: value "3/12" gives number "3" and total "12", written as track=3 and
    // TRACKTOTAL=12 in Vorbis comments and as "3/12" elsewhere. Value "3" with total "0" drops the
    // total and writes just "3". A total that does not parse as a positive number is dropped the
    // same way.
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    const QString number = (slash < 0 ? value : value.left(slash)).trimmed();
    QString all = slash < 0 ? total.trimmed() : value.mid(slash + 1).trimmed();
    if (all.toInt() <= 0)
        all.clear();
    // An empty number writes nothing, not even a total that is present.
    if (number.isEmpty())
        return;
    if (isVorbis(ext)) {
        tags.append({key, number});
        if (!all.isEmpty())
            tags.append({totalKey, all});
    } else {
        tags.append({key, all.isEmpty() ? number : number + QLatin1Char('/') + all});
    }
}

// A blank code and "und" in any case both give an empty string, so callers test for emptiness
// only.
QString usableLanguage(const QString &code)
{
    const QString c = code.trimmed();
    return c.isEmpty() || c.compare(QLatin1String("und"), Qt::CaseInsensitive) == 0 ? QString() : c;
}

} // namespace

QString languageOf(const MediaEntry &entry, int audioIndex)
{
    // The track's own code wins; the file-wide "language" tag is used only when the track gives
    // nothing usable.
    const QString track = usableLanguage(entry.audioLanguages.value(audioIndex));
    return track.isEmpty() ? usableLanguage(tagOf(entry, QStringLiteral("language"))) : track;
}

NamePattern::Fields fieldsOf(const MediaEntry &entry, int audioIndex)
{
    NamePattern::Fields f;
    // Only the last extension goes, as in the classic names.
    f.name = QFileInfo(entry.fileName).completeBaseName();
    f.title = entry.titleTag;
    f.artist = tagOf(entry, QStringLiteral("artist"));
    f.album = tagOf(entry, QStringLiteral("album"));
    f.date = tagOf(entry, QStringLiteral("date"));
    f.track = tagOf(entry, QStringLiteral("track"));
    f.lang = languageOf(entry, audioIndex);
    return f;
}

QString chapterTime(qint64 ms)
{
    // Negative times are clamped to zero. Example: 3723004 ms gives "01:02:03.004". Hours above 99
    // print with more digits.
    ms = qMax<qint64>(0, ms);
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

TagList tagsFor(const MediaEntry &entry, int audioIndex, const QString &extension)
{
    const QString ext = extension.toLower();
    const bool vorbis = isVorbis(ext);
    TagList tags;
    TagPair comment;
    // Language and number keys are skipped here because they are written again further down in
    // their own form. For Vorbis only the last "comment" tag is kept, and it goes after every
    // other tag.
    for (const TagPair &tag : entry.tags) {
        if (tag.first == QLatin1String("language") || isNumberKey(tag.first))
            continue;
        // The muxer writes a "comment" where the description goes. After
        // the description: readers that take DESCRIPTION for the comment
        // (FFmpeg's) then let COMMENT win.
        if (vorbis && tag.first == QLatin1String("comment"))
            comment = {VorbisComments::commentStandIn(), tag.second};
        else
            tags.append(tag);
    }
    if (!comment.second.isEmpty())
        tags.append(comment);
    // The total comes from the value's own "/12" part when it has one, else from the separate
    // tracktotal or disctotal tag.
    appendNumber(tags, ext, QStringLiteral("track"), QStringLiteral("TRACKTOTAL"),
                 tagOf(entry, QStringLiteral("track")), tagOf(entry, QStringLiteral("tracktotal")));
    appendNumber(tags, ext, QStringLiteral("disc"), QStringLiteral("DISCTOTAL"), tagOf(entry, QStringLiteral("disc")),
                 tagOf(entry, QStringLiteral("disctotal")));
    const QString language = languageOf(entry, audioIndex);
    if (!language.isEmpty())
        tags.append({QStringLiteral("language"), language});
    tags.append({QStringLiteral("encoder"), encoderName()});
    // Only .flac and .ogg get these, not .opus. The cap of 1000 keeps each key at three digits,
    // from CHAPTER000 to CHAPTER999.
    if (ext == QLatin1String(".flac") || ext == QLatin1String(".ogg")) {
        // Numbered from 000, as the Opus muxer numbers the ones it writes.
        for (qsizetype i = 0; i < entry.chapters.size() && i < 1000; ++i) {
            const QString key = QStringLiteral("CHAPTER%1").arg(i, 3, 10, QLatin1Char('0'));
            tags.append({key, chapterTime(entry.chapters.at(i).startMs)});
            if (!entry.chapters.at(i).title.isEmpty())
                tags.append({key + QStringLiteral("NAME"), entry.chapters.at(i).title});
        }
    }
    return tags;
}

TagList chapterTags(const MediaEntry &entry, int audioIndex, const QString &extension, const QString &album, int number,
                    int count)
{
    // The work is done on a copy, so the caller's entry keeps its chapters and tags.
    MediaEntry bare = entry;
    bare.chapters.clear();
    // The video is the album; its own album, track and disc are not the chapter's.
    bare.tags.removeIf(
        [](const TagPair &tag) { return tag.first == QLatin1String("album") || isNumberKey(tag.first); });
    TagList tags = tagsFor(bare, audioIndex, extension);
    if (!album.isEmpty())
        tags.append({QStringLiteral("album"), album});
    // Example: chapter 3 of 12 gives track=3 with TRACKTOTAL=12 in Vorbis comments and "3/12"
    // elsewhere; a count of 0 writes no total.
    appendNumber(tags, extension.toLower(), QStringLiteral("track"), QStringLiteral("TRACKTOTAL"),
                 QString::number(number), QString::number(count));
    return tags;
}

QString trackName(const MediaEntry &entry, int audioIndex)
{
    // A title made only of spaces counts as no title.
    const QString own = entry.audioTitles.value(audioIndex).trimmed();
    if (!own.isEmpty())
        return own;
    const QString language = usableLanguage(entry.audioLanguages.value(audioIndex));
    if (!language.isEmpty())
        return FFInfo::languageName(language);
    // audioIndex is zero-based, so the second track is named "Track 2".
    return QStringLiteral("Track %1").arg(audioIndex + 1);
}

QString trackTitle(const QString &title, const MediaEntry &entry, int audioIndex)
{
    // Example: "Film" with a track named "Commentary" gives "Film (Commentary)".
    return QStringLiteral("%1 (%2)").arg(title, trackName(entry, audioIndex));
}

QString encoderName()
{
    return QString::fromUtf8(VersionInfo::ProductName) + QLatin1Char(' ') + QString::fromUtf8(VersionInfo::FileVersion);
}

} // namespace OutputTags
