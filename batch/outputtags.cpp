#include "batch/outputtags.h"

#include <QFileInfo>

namespace OutputTags {

namespace {

QString tagOf(const MediaEntry &entry, const QString &key)
{
    for (const TagPair &tag : entry.tags)
        if (tag.first == key)
            return tag.second;
    return {};
}

QString usableLanguage(const QString &code)
{
    const QString c = code.trimmed();
    return c.isEmpty() || c.compare(QLatin1String("und"), Qt::CaseInsensitive) == 0 ? QString() : c;
}

} // namespace

QString languageOf(const MediaEntry &entry, int audioIndex)
{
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
    // Vorbis comments keep a comment as DESCRIPTION, which is also where a
    // description would go: the comment wins.
    const bool vorbis = ext == QLatin1String(".flac") || ext == QLatin1String(".ogg") || ext == QLatin1String(".opus");
    const bool comment = !tagOf(entry, QStringLiteral("comment")).isEmpty();
    TagList tags;
    for (const TagPair &tag : entry.tags)
        if (tag.first != QLatin1String("language") && !(vorbis && comment && tag.first == QLatin1String("description")))
            tags.append(tag);
    const QString language = languageOf(entry, audioIndex);
    if (!language.isEmpty())
        tags.append({QStringLiteral("language"), language});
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
    MediaEntry bare = entry;
    bare.chapters.clear();
    TagList tags;
    for (const TagPair &tag : tagsFor(bare, audioIndex, extension))
        if (tag.first != QLatin1String("album") && tag.first != QLatin1String("track")
            && tag.first != QLatin1String("tracktotal") && tag.first != QLatin1String("totaltracks"))
            tags.append(tag);
    if (!album.isEmpty())
        tags.append({QStringLiteral("album"), album});
    tags.append({QStringLiteral("track"), QStringLiteral("%1/%2").arg(number).arg(count)});
    return tags;
}

} // namespace OutputTags
