#include "media/mediareader.h"

#include "engine/childprocess.h"
#include "engine/localpath.h"
#include "media/coverframe.h"
#include "media/loudnessmeter.h"
#include "media/probelog.h"
#include "media/readerprotocol.h"

#include <QIODevice>
#include <QMutex>
#include <QThread>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <memory>
#include <vector>

#include <unistd.h>

using ReaderProtocol::Answer;
using ReaderProtocol::Call;

namespace {

// What any call may take: a probe on a slow disk, a check that seeks.
constexpr qint64 ReaderBaseTimeoutMs = 60000;

// Helpers at rest between calls; more are started when more threads read at
// once, and those beyond this go when their call ends.
int idleHelperLimit()
{
    return qBound(2, QThread::idealThreadCount(), 8);
}

class ReaderHelperPool
{
public:
    ~ReaderHelperPool()
    {
        // Each helper ends as its input closes; the rest is ChildProcess's.
        for (auto &helper : m_idle)
            helper->closeInput();
    }

    void setProgram(const QString &program, const QStringList &arguments)
    {
        QMutexLocker lock(&m_mutex);
        m_program = program;
        m_arguments = arguments;
        m_idle.clear();
    }

    bool isSet()
    {
        QMutexLocker lock(&m_mutex);
        return !m_program.isEmpty();
    }

    // A helper at rest, or a new one; null when none can be started.
    std::unique_ptr<ChildProcess> take()
    {
        QString program;
        QStringList arguments;
        {
            QMutexLocker lock(&m_mutex);
            while (!m_idle.empty()) {
                std::unique_ptr<ChildProcess> helper = std::move(m_idle.back());
                m_idle.pop_back();
                if (helper->isRunning())
                    return helper;
            }
            program = m_program;
            arguments = m_arguments;
        }
        auto helper = std::make_unique<ChildProcess>();
        helper->setProgram(program);
        helper->setArguments(arguments);
        // Its own session: a terminal's Ctrl+C is for this program, which
        // stops its work in order, not for the helper in the middle of a call.
        helper->setOptions(ProcessOption::Pipes | ProcessOption::MergeStderr | ProcessOption::InputPipe
                           | ProcessOption::NewSession | ProcessOption::OutlivesThread);
        try {
            helper->start();
        } catch (const ProcessError &e) {
            qCWarning(lcProbe).noquote() << "cannot start the media reader:" << e.reason().english();
            return nullptr;
        }
        return helper;
    }

    void giveBack(std::unique_ptr<ChildProcess> helper)
    {
        QMutexLocker lock(&m_mutex);
        if (int(m_idle.size()) < idleHelperLimit() && helper->isRunning())
            m_idle.push_back(std::move(helper));
    }

private:
    QMutex m_mutex;
    QString m_program;
    QStringList m_arguments;
    std::vector<std::unique_ptr<ChildProcess>> m_idle;
};

ReaderHelperPool &helperPool()
{
    static ReaderHelperPool helpers;
    return helpers;
}

// Writes a frame to a helper; a helper gone meanwhile must not end this
// program with SIGPIPE (a library user may not ignore it).
bool sendToHelper(int fd, const QByteArray &body)
{
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const bool sent = ReaderProtocol::writeFrame(fd, body);
    if (!sent && errno == EPIPE) {
        // Take the signal this write raised before unblocking.
        const timespec none = {0, 0};
        while (::sigtimedwait(&pipeSignal, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return sent;
}

enum class CallEnding { Answered, Crashed, Stopped, NoHelper };

// Runs one call in a helper: `arguments` writes its arguments, `readResult`
// reads the answer. Progress frames go to `progress`.
CallEnding callInHelper(Call call, qint64 timeoutMs, const std::function<void(QDataStream &)> &arguments,
                        const std::function<void(QDataStream &)> &readResult,
                        const std::function<bool(double)> &progress = {})
{
    std::unique_ptr<ChildProcess> helper = helperPool().take();
    if (!helper)
        return CallEnding::NoHelper;
    QByteArray request;
    {
        QDataStream s(&request, QIODevice::WriteOnly);
        s.setVersion(ReaderProtocol::StreamVersion);
        s << quint8(call) << quint32(qMin<qint64>(timeoutMs, 0xffffffffLL));
        arguments(s);
    }
    const auto crashed = [&](const char *what) {
        helper->terminate();
        const std::optional<int> code = helper->exitCode();
        qCWarning(lcProbe).noquote() << "media reader" << helper->processId() << what << "in call" << int(call)
                                     << "exit code" << (code ? *code : -1);
        return CallEnding::Crashed;
    };
    if (!sendToHelper(helper->inputHandle(), request)) {
        // Gone before the call reached it: not the input's doing. One more
        // helper gets the call.
        helper = helperPool().take();
        if (!helper)
            return CallEnding::NoHelper;
        if (!sendToHelper(helper->inputHandle(), request))
            return crashed("is gone");
    }
    const qint64 deadline = ReaderProtocol::nowMs() + timeoutMs;
    for (;;) {
        bool timedOut = false;
        const std::optional<QByteArray> frame =
            ReaderProtocol::readFrame(helper->output()->handle(), deadline, &timedOut);
        if (!frame)
            return crashed(timedOut ? "took too long" : "ended");
        QDataStream s(*frame);
        s.setVersion(ReaderProtocol::StreamVersion);
        quint8 answer = 0;
        s >> answer;
        if (answer == quint8(Answer::Progress)) {
            double done = 0;
            s >> done;
            if (progress && !progress(done)) {
                // Nobody wants the rest: the helper goes, which is no crash.
                helper->terminate();
                return CallEnding::Stopped;
            }
            continue;
        }
        if (answer != quint8(Answer::Result))
            return crashed("answered garbage");
        readResult(s);
        if (s.status() != QDataStream::Ok)
            return crashed("answered garbage");
        helperPool().giveBack(std::move(helper));
        return CallEnding::Answered;
    }
}

// The call in a helper when there is one, else `here` in this process.
template<typename T>
MediaReader::Result<T> readCall(Call call, qint64 timeoutMs, const std::function<void(QDataStream &)> &arguments,
                                const std::function<T()> &here, const std::function<bool(double)> &progress = {})
{
    MediaReader::Result<T> result;
    if (!helperPool().isSet()) {
        result.value = here();
        return result;
    }
    const CallEnding ending = callInHelper(
        call, timeoutMs, arguments, [&result](QDataStream &s) { s >> result.value; }, progress);
    switch (ending) {
    case CallEnding::Answered: break;
    case CallEnding::Crashed:
        result.value = T();
        result.crashed = true;
        break;
    case CallEnding::Stopped: result.value = T(); break;
    case CallEnding::NoHelper:
        // A helper that cannot start at all (no processes left) is the
        // machine's trouble: read here rather than fail every video.
        result.value = here();
        break;
    }
    return result;
}

// A path for the helper: a name that is not UTF-8 reaches the readers here as
// a descriptor of this process ("/proc/self/fd/<n>", LocalPath::ReadableName),
// which the helper cannot see; it gets the file's own name back and opens it
// its own way.
QString forHelper(const QString &path)
{
    static const QString ownDescriptors = QStringLiteral("/proc/self/fd/");
    if (!path.startsWith(ownDescriptors))
        return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(LocalPath::encode(path).constData(), target, sizeof target - 1);
    return n > 0 && target[0] == '/' ? LocalPath::decode(QByteArray(target, n)) : path;
}

qint64 callTimeoutMs(qint64 durationMs)
{
    // Reading the whole file at real time at least.
    return ReaderBaseTimeoutMs + qMax<qint64>(0, durationMs);
}

} // namespace

namespace MediaReader {

void useHelper(const QString &program, const QStringList &arguments)
{
    helperPool().setProgram(program, arguments);
}

bool isIsolated()
{
    return helperPool().isSet();
}

Reason crashReason()
{
    return Reason(ReasonKind::ReaderCrashed);
}

QDataStream &operator>>(QDataStream &s, Probe &p)
{
    return s >> p.ok >> p.facts;
}

Result<Probe> probe(const QString &path, MediaProbe::VideoDetail detail)
{
    const bool full = detail == MediaProbe::VideoDetail::Full;
    return readCall<Probe>(
        Call::Probe, ReaderBaseTimeoutMs, [&](QDataStream &s) { s << forHelper(path) << full; },
        [&] {
            MediaProbe probe;
            Probe p;
            p.ok = probe.probe(path, detail);
            p.facts = probe.facts();
            return p;
        });
}

Result<QString> readTag(const QString &path, const char *key)
{
    return readCall<QString>(
        Call::ReadTag, ReaderBaseTimeoutMs, [&](QDataStream &s) { s << forHelper(path) << QByteArray(key); },
        [&] { return MediaProbe::readTag(path, key); });
}

Result<double> audioTrackSeconds(const QString &source, int audioTrack)
{
    Result<double> r = readCall<double>(
        Call::AudioTrackSeconds, ReaderBaseTimeoutMs,
        [&](QDataStream &s) { s << forHelper(source) << qint32(audioTrack); },
        [&] { return ::audioTrackSeconds(source, audioTrack); });
    if (r.crashed)
        r.value = -1;
    return r;
}

Result<OutputCheck> checkOutput(const QString &output, const QString &expectedCodec, double expectedSeconds,
                                double longestSeconds)
{
    return readCall<OutputCheck>(
        Call::CheckOutput, ReaderBaseTimeoutMs,
        [&](QDataStream &s) { s << forHelper(output) << expectedCodec << expectedSeconds << longestSeconds; },
        [&] { return ::checkOutput(output, expectedCodec, expectedSeconds, longestSeconds); });
}

Result<PcmComparison> comparePcm(const QString &source, int audioIndex, const QString &output, double toleranceLsb,
                                 double sourceStart, double sourceLength)
{
    return readCall<PcmComparison>(
        Call::ComparePcm, ReaderBaseTimeoutMs,
        [&](QDataStream &s) {
            s << forHelper(source) << qint32(audioIndex) << forHelper(output) << toleranceLsb << sourceStart
              << sourceLength;
        },
        [&] { return ::comparePcm(source, audioIndex, output, toleranceLsb, 2.0, sourceStart, sourceLength); });
}

Result<QByteArray> coverFrameJpeg(const QString &input, qint64 atMs)
{
    return readCall<QByteArray>(
        Call::CoverFrame, ReaderBaseTimeoutMs, [&](QDataStream &s) { s << forHelper(input) << atMs; },
        [&] { return ::coverFrameJpeg(input, atMs); });
}

Result<LoudnessMeasure> measureTrackLoudness(const QString &input, int audioTrack, qint64 startMs, qint64 spanMs,
                                             const QStringList &prefilter, qint64 durationMs,
                                             const std::function<bool(double)> &progress)
{
    return readCall<LoudnessMeasure>(
        Call::Loudness, callTimeoutMs(spanMs > 0 ? spanMs : durationMs),
        [&](QDataStream &s) { s << forHelper(input) << qint32(audioTrack) << startMs << spanMs << prefilter; },
        [&] { return ::measureTrackLoudness(input, audioTrack, startMs, spanMs, prefilter, progress); }, progress);
}

Result<SubtitleLyrics::Lyrics> readLyrics(const QString &path, const QString &language, qint64 durationMs)
{
    return readCall<SubtitleLyrics::Lyrics>(
        Call::Lyrics, callTimeoutMs(durationMs), [&](QDataStream &s) { s << forHelper(path) << language; },
        [&] { return SubtitleLyrics::read(path, language); });
}

} // namespace MediaReader
