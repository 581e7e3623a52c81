#pragma once

// FFmpeg's filter library, loaded at its first use, and owning handles for
// its graphs. Only the covers and loudness measures the program makes itself
// need it, and its dependencies (speech voices, a GPU renderer...) would
// cost every process some 10 MB of memory from its start, a folder watcher
// that never converts included.

#include <QString>

#include <memory>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#define QS_AVFILTER_FUNCTIONS(X)                                                                                       \
    X(avfilter_graph_alloc)                                                                                            \
    X(avfilter_graph_free)                                                                                             \
    X(avfilter_get_by_name)                                                                                            \
    X(avfilter_graph_create_filter)                                                                                    \
    X(avfilter_inout_alloc)                                                                                            \
    X(avfilter_inout_free)                                                                                             \
    X(avfilter_graph_parse_ptr)                                                                                        \
    X(avfilter_graph_config)                                                                                           \
    X(av_buffersrc_add_frame)                                                                                          \
    X(av_buffersrc_add_frame_flags)                                                                                    \
    X(av_buffersink_get_frame)                                                                                         \
    X(av_buffersink_get_ch_layout)                                                                                     \
    X(av_buffersink_get_sample_rate)

struct FilterLibrary
{
#define QS_AVFILTER_POINTER(name) decltype(&::name) name = nullptr;
    QS_AVFILTER_FUNCTIONS(QS_AVFILTER_POINTER)
#undef QS_AVFILTER_POINTER
    bool loaded = false;
    QString error; // why it is not loaded

    // The library, loaded once by whichever thread asks first.
    static const FilterLibrary &get();
};

struct FilterGraphFree
{
    void operator()(AVFilterGraph *p) const { FilterLibrary::get().avfilter_graph_free(&p); }
};
using FilterGraphPtr = std::unique_ptr<AVFilterGraph, FilterGraphFree>;

// Links `source` through the chain `filters` (filters joined by ',') to `sink`
// and configures the graph; false when the chain does not parse or the
// formats do not meet.
bool linkFilterChain(AVFilterGraph *graph, AVFilterContext *source, AVFilterContext *sink, const char *filters);
