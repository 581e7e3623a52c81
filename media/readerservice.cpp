// The reading helper's side of MediaReader: one call at a time from standard
// input, each answered on standard output with what the call returns here.
// Names that are not UTF-8 are read through a descriptor, as in the program.

#include "engine/localpath.h"
#include "media/coverframe.h"
#include "media/loudnessmeter.h"
#include "media/mediareader.h"
#include "media/readerprotocol.h"

#include <QIODevice>

#include <cmath>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

using ReaderProtocol::Answer;
using ReaderProtocol::Call;

namespace {

QByteArray answerCall(Call call, QDataStream &in, int out)
{
    QByteArray reply;
    QDataStream s(&reply, QIODevice::WriteOnly);
    s.setVersion(ReaderProtocol::StreamVersion);
    s << quint8(Answer::Result);
    switch (call) {
    case Call::Probe: {
        QString path;
        bool full = false;
        in >> path >> full;
        const LocalPath::ReadableName name(path);
        MediaProbe probe;
        const bool ok =
            probe.probe(name.path(), full ? MediaProbe::VideoDetail::Full : MediaProbe::VideoDetail::Container);
        s << ok << probe.facts();
        break;
    }
    case Call::ReadTag: {
        QString path;
        QByteArray key;
        in >> path >> key;
        s << MediaProbe::readTag(LocalPath::ReadableName(path).path(), key.constData());
        break;
    }
    case Call::AudioTrackSeconds: {
        QString path;
        qint32 track = 0;
        in >> path >> track;
        s << audioTrackSeconds(LocalPath::ReadableName(path).path(), track);
        break;
    }
    case Call::CheckOutput: {
        QString output, codec;
        double seconds = 0, longest = -1;
        in >> output >> codec >> seconds >> longest;
        s << checkOutput(LocalPath::ReadableName(output).path(), codec, seconds, longest);
        break;
    }
    case Call::ComparePcm: {
        QString source, output;
        qint32 track = 0;
        double tolerance = 0, start = 0, length = -1;
        in >> source >> track >> output >> tolerance >> start >> length;
        const LocalPath::ReadableName sourceName(source), outputName(output);
        s << comparePcm(sourceName.path(), track, outputName.path(), tolerance, 2.0, start, length);
        break;
    }
    case Call::CoverFrame: {
        QString input;
        qint64 atMs = -1;
        in >> input >> atMs;
        s << coverFrameJpeg(LocalPath::ReadableName(input).path(), atMs);
        break;
    }
    case Call::Loudness: {
        QString input;
        qint32 track = 0;
        qint64 startMs = 0, spanMs = 0;
        QStringList prefilter;
        in >> input >> track >> startMs >> spanMs >> prefilter;
        int lastPercent = -1;
        // Progress goes back as it comes, a frame per percent at most.
        const auto progress = [out, &lastPercent](double done) {
            const int percent = int(std::floor(done * 100));
            if (percent == lastPercent)
                return true;
            lastPercent = percent;
            QByteArray frame;
            QDataStream p(&frame, QIODevice::WriteOnly);
            p.setVersion(ReaderProtocol::StreamVersion);
            p << quint8(Answer::Progress) << done;
            return ReaderProtocol::writeFrame(out, frame);
        };
        s << measureTrackLoudness(LocalPath::ReadableName(input).path(), track, startMs, spanMs, prefilter, progress);
        break;
    }
    case Call::Lyrics: {
        QString path, language;
        in >> path >> language;
        s << SubtitleLyrics::read(LocalPath::ReadableName(path).path(), language);
        break;
    }
    }
    return reply;
}

} // namespace

int MediaReader::serve()
{
    // The answers go on a descriptor of their own: whatever a library
    // prints cannot break them.
    const int out = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (out < 0 || nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0 || ::dup2(nothing, STDERR_FILENO) < 0)
        return 1;
    ::close(nothing);
    // A program that has gone ends its helper at the next answer.
    std::signal(SIGPIPE, SIG_DFL);
    // A stop of the whole service (systemd's SIGTERM to every process of
    // the unit, a terminal's signals to the group) is for the program, which
    // ends its work in order: a helper dying under a call meanwhile would
    // read as a video that crashed it. It ends when its input closes.
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        std::signal(sig, SIG_IGN);
    av_log_set_level(AV_LOG_QUIET);

    for (;;) {
        const std::optional<QByteArray> frame = ReaderProtocol::readFrame(STDIN_FILENO, -1);
        if (!frame)
            return 0; // the program has closed the pipe, or gone
        QDataStream in(*frame);
        in.setVersion(ReaderProtocol::StreamVersion);
        quint8 call = 0;
        quint32 timeoutMs = 0;
        in >> call >> timeoutMs;
        if (in.status() != QDataStream::Ok || call < quint8(Call::Probe) || call > quint8(Call::Lyrics))
            return 2;
        // Should the program be gone while a call hangs, nobody would end
        // this process: it ends itself a little after the program would.
        ::alarm(timeoutMs / 1000 + 10);
        const QByteArray reply = answerCall(Call(call), in, out);
        ::alarm(0);
        if (!ReaderProtocol::writeFrame(out, reply))
            return 0;
    }
}
