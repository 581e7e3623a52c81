// Times the check of a finished output as a job's verify step runs it: the
// source track's length, then the output's length and codec. Prints the
// median of five calls and the first one.
//
// usage: bench_outputcheck <input> <output> <codec>

#include "media/outputcheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) {
        std::fprintf(stderr, "usage: bench_outputcheck <input> <output> <codec>\n");
        return 2;
    }

    std::vector<double> seconds;
    OutputCheck check;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        check = checkOutput(a[2], a[3], audioTrackSeconds(a[1], 0));
        seconds.push_back(double(t.nsecsElapsed()) / 1e9);
    }
    const double first = seconds.front();
    std::sort(seconds.begin(), seconds.end());
    std::printf("check=%.5f first=%.5f ok=%d output=%.3f expected=%.3f\n", seconds[seconds.size() / 2], first,
                check.ok ? 1 : 0, check.outputSeconds, check.expectedSeconds);
    return check.ok ? 0 : 1;
}
