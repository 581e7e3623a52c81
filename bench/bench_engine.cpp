// Runs one conversion job through ConversionJob and reports its wall time and
// the CPU time of this process during the job next to that of the encoder.
//
// usage: bench_engine <ffmpeg> <input> <output> <audio options>

#include "engine/conversionjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include <sys/resource.h>

static double cpuSeconds(int who)
{
    rusage u {};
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
    ConversionResult result = ConversionError;
    int progress = -1;
    int updates = 0;
    QObject::connect(&conv, &ConversionJob::statusChanged, [&](JobStatus, int, int, int cur) {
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
    conv.start(a[2], a[3], a[1], convertProfile(0, a[4]));
    app.exec();
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    const double selfCpu = cpuSeconds(RUSAGE_SELF) - selfBefore;
    const double childCpu = cpuSeconds(RUSAGE_CHILDREN);

    std::printf("result=%s progress=%d updates=%d wall=%.3f job_cpu=%.4f encoder_cpu=%.3f\n",
                result == ConversionOk ? "ok" : "error", progress, updates, seconds, selfCpu, childCpu);
    return result == ConversionOk ? 0 : 1;
}
