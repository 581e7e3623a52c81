/*
 * Reads back what a media file holds, in two independent ways. readFileFacts opens the file with
 * libavformat and collects lower-cased tags from the container and then each stream, with the
 * first value for a key kept. It also records an attached-picture flag, the audio length and the
 * chapter titles. readLibraryTags runs the embedded Python script through /usr/bin/python3 with
 * the path as its argument, and turns the JSON it prints into a tag table. The script's exit code
 * 3 means mutagen could not be imported, and 4 means mutagen did not recognise the file.
 */
#include "filefacts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

extern "C" {
#include <libavformat/avformat.h>
}

namespace QsTest {

FileFacts readFileFacts(const QString &path)
{
    FileFacts r;
    AVFormatContext *ctx = nullptr;
    // A file that cannot be opened returns the defaults: ok false, seconds -1, no tags.
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return r;
    // When stream probing fails, ok stays false, but the context is still closed below.
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        const auto take = [&r](const AVDictionary *d) {
            const AVDictionaryEntry *e = nullptr;
            // An empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and passing the
            // previous entry moves the walk on to the next one.
            while ((e = av_dict_get(d, "", e, AV_DICT_IGNORE_SUFFIX))) {
                const QString key = QString::fromUtf8(e->key).toLower();
                // The first value for a lower-cased key wins, and the container's dictionary is
                // taken before any stream's. So a container "Title" beats a stream "TITLE".
                if (!r.tags.contains(key))
                    r.tags.insert(key, QString::fromUtf8(e->value));
            }
        };
        take(ctx->metadata);
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVStream *s = ctx->streams[i];
            take(s->metadata);
            if (s->disposition & AV_DISPOSITION_ATTACHED_PIC)
                r.picture = true;
            // Each audio stream with a known duration overwrites the value, so the last such
            // stream counts. For example, 441000 ticks at a time base of 1/44100 gives 10.0
            // seconds.
            if (s->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && s->duration != AV_NOPTS_VALUE)
                r.seconds = double(s->duration) * av_q2d(s->time_base);
        }
        // This falls back to the container duration, which is in AV_TIME_BASE units: 2500000 gives
        // 2.5.
        if (r.seconds < 0 && ctx->duration != AV_NOPTS_VALUE)
            r.seconds = double(ctx->duration) / AV_TIME_BASE;
        // Keys are already lower-cased, so a Vorbis METADATA_BLOCK_PICTURE comment matches here.
        r.picture = r.picture || r.tags.contains(QStringLiteral("metadata_block_picture"));
        for (unsigned i = 0; i < ctx->nb_chapters; ++i) {
            const AVDictionaryEntry *t = av_dict_get(ctx->chapters[i]->metadata, "title", nullptr, 0);
            // An untitled chapter adds an empty string, so list positions stay in step with
            // chapter numbers.
            r.chapters << (t ? QString::fromUtf8(t->value) : QString());
        }
        r.ok = true;
    }
    avformat_close_input(&ctx);
    return r;
}

namespace {

// Prints the tags as one JSON object; exits with 3 without mutagen.
const char *const LibraryTagsScript = R"(
import json, sys
try:
    import mutagen
except ImportError:
    sys.exit(3)
f = mutagen.File(sys.argv[1])
if f is None:
    sys.exit(4)
out = {}
def text(v):
    if isinstance(v, (list, tuple)):
        return '\n'.join(text(x) for x in v)
    if isinstance(v, tuple):
        return '/'.join(str(x) for x in v)
    return str(v)
for key, value in (f.tags.items() if f.tags is not None else []):
    if key.startswith('APIC') or key in ('covr', 'metadata_block_picture'):
        out[key] = '<picture>'
    elif key in ('trkn', 'disk'):
        out[key] = '\n'.join('%d/%d' % tuple(p) for p in value)
    elif hasattr(value, 'text'):
        out[key] = '\n'.join(str(x) for x in value.text)
    else:
        out[key] = text(value)
if getattr(f, 'pictures', None):
    out['<flac picture>'] = '<picture>'
print(json.dumps(out))
)";

} // namespace

LibraryTags readLibraryTags(const QString &path)
{
    LibraryTags r;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(LibraryTagsScript), path});
    // On a timeout past 60 s or a crash, only QProcess's error text is kept, and available stays
    // false.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        r.error = p.errorString();
        return r;
    }
    // Only exit code 3, a failed mutagen import, marks mutagen as missing. Exit 4, an unrecognised
    // file, still counts as available but not ok.
    r.available = p.exitCode() != 3;
    // Standard error is kept on every path after a normal exit, including success.
    r.error = QString::fromUtf8(p.readAllStandardError());
    if (p.exitCode() != 0)
        return r;
    // Output that is not a JSON object gives an empty object, so the result is ok with no tags.
    const QJsonObject tags = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (auto it = tags.begin(); it != tags.end(); ++it)
        r.tags.insert(it.key(), it.value().toString());
    r.ok = true;
    return r;
}

} // namespace QsTest
