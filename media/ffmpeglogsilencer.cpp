/*
 * Mutes FFmpeg's log per thread. A thread-local depth counts the nested silencers, and the one
 * filtering callback, installed once, drops messages while the depth is above zero.
 */
#include "media/ffmpeglogsilencer.h"

#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace {

thread_local int quietDepth = 0;

void filteredLog(void *avcl, int level, const char *fmt, va_list vl)
{
    if (quietDepth > 0)
        return;
    av_log_default_callback(avcl, level, fmt, vl);
}

void installFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(filteredLog); });
}

} // namespace

FFmpegLogSilencer::FFmpegLogSilencer()
{
    installFilter();
    ++quietDepth;
}

FFmpegLogSilencer::~FFmpegLogSilencer()
{
    --quietDepth;
}

bool FFmpegLogSilencer::active()
{
    return quietDepth > 0;
}
