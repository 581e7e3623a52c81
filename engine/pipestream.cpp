#include "pipestream.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

qint64 PipeReader::read(void *buffer, qint64 count)
{
    if (m_handle < 0 || count <= 0)
        return 0;
    ssize_t n;
    do {
        n = ::read(m_handle, buffer, static_cast<size_t>(count));
    } while (n < 0 && errno == EINTR);
    if (n <= 0)
        return 0;
    m_pos += n;
    return n;
}

qint64 PipeReader::write(const void *, qint64)
{
    throw StreamError("Cannot write to InputPipeStream");
}

qint64 PipeReader::seek(qint64 offset, SeekOrigin origin)
{
    qint64 distance;
    if (origin == SeekCurrent && offset >= 0)
        distance = offset;
    else if (origin == SeekBeginning && offset >= m_pos)
        distance = offset - m_pos;
    else
        throw PipeSeekError();

    char scrap[100];
    while (distance > 0) {
        const qint64 piece = distance < qint64(sizeof scrap) ? distance : qint64(sizeof scrap);
        const qint64 got = read(scrap, piece);
        distance -= got;
        if (got < piece)
            break;
    }
    return m_pos;
}

quint32 PipeReader::bytesAvailable() const
{
    int n = 0;
    if (m_handle < 0 || ::ioctl(m_handle, FIONREAD, &n) != 0 || n < 0)
        return 0;
    return static_cast<quint32>(n);
}

bool PipeReader::waitForData(int timeoutMs) const
{
    if (m_handle < 0)
        return true;
    pollfd p{m_handle, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    // Errors count as "ready" so that the following Read reports them as 0.
    return r != 0;
}

qint64 PipeWriter::read(void *, qint64)
{
    throw StreamError("Cannot read from OutputPipeStream");
}

qint64 PipeWriter::write(const void *buffer, qint64 count)
{
    if (m_handle < 0 || count <= 0)
        return 0;

    // A write to a pipe whose reader has gone raises SIGPIPE, which would end
    // the whole program. Block it for this thread and swallow the pending one.
    sigset_t pipeSet, oldSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);

    ssize_t n;
    do {
        n = ::write(m_handle, buffer, static_cast<size_t>(count));
    } while (n < 0 && errno == EINTR);

    if (n < 0 && errno == EPIPE && !wasPending) {
        const timespec zero{0, 0};
        while (sigtimedwait(&pipeSet, nullptr, &zero) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);
    return n < 0 ? 0 : n;
}

qint64 PipeWriter::seek(qint64, SeekOrigin)
{
    throw PipeSeekError();
}
