/*
 * Loads FFmpeg's filter library at run time and links filter chains inside its graphs. get() opens
 * the library for the major version the headers declare and resolves each function in the header's
 * list into one shared FilterLibrary. It sets loaded only when every function resolved.
 * linkFilterChain calls through those pointers, so it needs a loaded library.
 */
#include "media/filtergraph.h"

#include <dlfcn.h>

#include <mutex>

extern "C" {
#include <libavfilter/version.h>
#include <libavutil/mem.h>
}

const FilterLibrary &FilterLibrary::get()
{
    static FilterLibrary library;
    static std::once_flag once;
    std::call_once(once, [] {
        // The major version the headers were built with: the ABI this build speaks.
        const QByteArray name = "libavfilter.so." + QByteArray::number(LIBAVFILTER_VERSION_MAJOR);
        void *handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            library.error = QString::fromLocal8Bit(::dlerror());
            return;
        }
#define QS_AVFILTER_RESOLVE(fn)                                                                                        \
    library.fn = reinterpret_cast<decltype(library.fn)>(::dlsym(handle, #fn));                                         \
    if (!library.fn) {                                                                                                 \
        library.error = QStringLiteral("%1 has no %2").arg(QString::fromLatin1(name), QStringLiteral(#fn));            \
        return;                                                                                                        \
    }
        QS_AVFILTER_FUNCTIONS(QS_AVFILTER_RESOLVE)
#undef QS_AVFILTER_RESOLVE
        library.loaded = true;
    });
    // On failure loaded stays false and error says why. The handle is never closed, so the
    // resolved pointers stay valid for the life of the process.
    return library;
}

bool linkFilterChain(AVFilterGraph *graph, AVFilterContext *source, AVFilterContext *sink, const char *filters)
{
    const FilterLibrary &f = FilterLibrary::get();
    AVFilterInOut *out = f.avfilter_inout_alloc();
    AVFilterInOut *in = f.avfilter_inout_alloc();
    if (!out || !in) {
        f.avfilter_inout_free(&out);
        f.avfilter_inout_free(&in);
        return false;
    }
    // The names are the labels the chain's open ends match: the chain's input joins the source as
    // "in" and its output joins the sink as "out". They are copied with av_strdup because
    // avfilter_inout_free releases them with the lists.
    out->name = av_strdup("in");
    out->filter_ctx = source;
    in->name = av_strdup("out");
    in->filter_ctx = sink;
    const int parsed = f.avfilter_graph_parse_ptr(graph, filters, &in, &out, nullptr);
    f.avfilter_inout_free(&in);
    f.avfilter_inout_free(&out);
    // Both lists are freed whatever the parse did. Configuring then negotiates formats across the
    // whole graph and fails when they do not meet.
    return parsed >= 0 && f.avfilter_graph_config(graph, nullptr) >= 0;
}
