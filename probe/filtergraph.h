#pragma once

// Owning handles for FFmpeg filter graphs, for the measures and pictures the
// program makes in its own process.

#include <memory>

extern "C" {
#include <libavfilter/avfilter.h>
}

struct FilterGraphFree
{
    void operator()(AVFilterGraph *p) const { avfilter_graph_free(&p); }
};
struct FilterInOutFree
{
    void operator()(AVFilterInOut *p) const { avfilter_inout_free(&p); }
};
using FilterGraphPtr = std::unique_ptr<AVFilterGraph, FilterGraphFree>;
using FilterInOutPtr = std::unique_ptr<AVFilterInOut, FilterInOutFree>;

// Links `source` through the chain `spec` (filters joined by ',') to `sink`
// and configures the graph; false when the chain does not parse or the
// formats do not meet.
bool linkFilterChain(AVFilterGraph *graph, AVFilterContext *source, AVFilterContext *sink, const char *spec);
