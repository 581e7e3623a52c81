// A stand-in for a video that makes the FFmpeg libraries crash: preloaded
// (LD_PRELOAD), it opens every input as FFmpeg would, but faults when the
// file's name holds the first marker below, or aborts on the second. The ffmpeg program loads it too, as a
// child of the preloaded test; only this program's own readers fault, which
// is what the test is about, so it leaves processes named "ffmpeg" alone.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>

#define CRASH_MARKER "crash-the-reader"
#define ABORT_MARKER "abort-the-reader"

struct AVFormatContext;
struct AVInputFormat;
struct AVDictionary;

typedef int (*OpenInput)(struct AVFormatContext **, const char *, const struct AVInputFormat *, struct AVDictionary **);

int avformat_open_input(struct AVFormatContext **context, const char *url, const struct AVInputFormat *format,
                        struct AVDictionary **options)
{
    const OpenInput real = (OpenInput)dlsym(RTLD_NEXT, "avformat_open_input");
    const char *slash = url ? strrchr(url, '/') : NULL;
    const char *name = slash ? slash + 1 : url;
    if (name && strcmp(program_invocation_short_name, "ffmpeg") != 0) {
        if (strstr(name, CRASH_MARKER))
            raise(SIGSEGV);
        if (strstr(name, ABORT_MARKER))
            abort();
    }
    return real(context, url, format, options);
}
