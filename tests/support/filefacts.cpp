#include "filefacts.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

namespace QsTest {

FileFacts readFileFacts(const QString &path)
{
    FileFacts r;
    AVFormatContext *ctx = nullptr;
    if (avformat_open_input(&ctx, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return r;
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        const auto take = [&r](const AVDictionary *d) {
            const AVDictionaryEntry *e = nullptr;
            while ((e = av_dict_get(d, "", e, AV_DICT_IGNORE_SUFFIX))) {
                const QString key = QString::fromUtf8(e->key).toLower();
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
            if (s->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && s->duration != AV_NOPTS_VALUE)
                r.seconds = double(s->duration) * av_q2d(s->time_base);
        }
        if (r.seconds < 0 && ctx->duration != AV_NOPTS_VALUE)
            r.seconds = double(ctx->duration) / AV_TIME_BASE;
        r.picture = r.picture || r.tags.contains(QStringLiteral("metadata_block_picture"));
        for (unsigned i = 0; i < ctx->nb_chapters; ++i) {
            const AVDictionaryEntry *t = av_dict_get(ctx->chapters[i]->metadata, "title", nullptr, 0);
            r.chapters << (t ? QString::fromUtf8(t->value) : QString());
        }
        r.ok = true;
    }
    avformat_close_input(&ctx);
    return r;
}

} // namespace QsTest
