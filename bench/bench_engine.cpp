// Runs one conversion job through ConversionJob the way the batch does (the
// input's name as title, into a temporary file that is synced and committed
// in place) and reports its wall time and the CPU time of this process during
// the job next to that of the encoder.
//
// usage: bench_engine <ffmpeg> <input> <output> <audio options>

#include "batch/partfile.h"
#include "engine/conversionjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <memory>

#include <sys/resource.h>

static double cpuSeconds(int who)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5) {
        std::fprintf(stderr, "usage: bench_engine <ffmpeg> <input> <output> <audio options>\n");
        return 2;
    }

    ConversionJob conv;
    ConversionResult result = ConversionResult::Error;
    int progress = -1;
    int updates = 0;
    QObject::connect(&conv, &ConversionJob::progressChanged, [&](int cur) {
        progress = cur;
        ++updates;
    });
    QObject::connect(&conv, &ConversionJob::finished, [&](ConversionResult r) {
        result = r;
        app.quit();
    });

    const double selfBefore = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    Reason error;
    std::unique_ptr<PartFile> part = PartFile::create(a[3], &error);
    if (!part) {
        std::fprintf(stderr, "%s\n", qPrintable(error.english()));
        return 1;
    }
    ConversionRequest request;
    request.input = a[2];
    request.output = part->path();
    request.encoder = a[1];
    request.options = convertProfile(0, a[4]);
    request.title = QFileInfo(a[2]).completeBaseName();
    conv.start(request);
    app.exec();
    if (result == ConversionResult::Ok && !part->commitTo(a[3], &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error.english()));
        result = ConversionResult::Error;
    }
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double selfCpu = cpuSeconds(RUSAGE_SELF) - selfBefore;
    const double childCpu = cpuSeconds(RUSAGE_CHILDREN);

    std::printf("result=%s progress=%d updates=%d wall=%.3f job_cpu=%.4f encoder_cpu=%.3f\n",
                result == ConversionResult::Ok ? "ok" : "error", progress, updates, seconds, selfCpu, childCpu);
    return result == ConversionResult::Ok ? 0 : 1;
}
