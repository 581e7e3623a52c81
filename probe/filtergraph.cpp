/*
 * Names the source's output "in" and the sink's input "out", lets avfilter_graph_parse_ptr wire
 * the text chain between them, then configures the graph so formats are negotiated end to end.
 */
#include "filtergraph.h"

extern "C" {
#include <libavutil/mem.h>
}

bool linkFilterChain(AVFilterGraph *graph, AVFilterContext *source, AVFilterContext *sink, const char *spec)
{
    FilterInOutPtr outputs(avfilter_inout_alloc());
    FilterInOutPtr inputs(avfilter_inout_alloc());
    if (!outputs || !inputs)
        return false;
    outputs->name = av_strdup("in");
    outputs->filter_ctx = source;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink;
    // Released because the parse call may consume or replace the lists; whatever it leaves is
    // freed just below.
    AVFilterInOut *in = inputs.release();
    AVFilterInOut *out = outputs.release();
    const int parsed = avfilter_graph_parse_ptr(graph, spec, &in, &out, nullptr);
    avfilter_inout_free(&in);
    avfilter_inout_free(&out);
    return parsed >= 0 && avfilter_graph_config(graph, nullptr) >= 0;
}
