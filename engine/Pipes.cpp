/*
 * Pipe streams over raw descriptors. System calls are retried on EINTR, and failures come back as
 * 0 rather than as errors. The input side counts the bytes read in FPos, which is the only way
 * Seek can move forward: it reads and discards bytes. The output side blocks SIGPIPE only around
 * its own write.
 */
#include "Pipes.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

qint64 TInputPipeStream::Read(void *buffer, qint64 count)
{
    if (FHandle < 0 || count <= 0)
        return 0;
    ssize_t n;
    do {
        n = ::read(FHandle, buffer, static_cast<size_t>(count));
    } while (n < 0 && errno == EINTR);
    // End of data (0) and errors (-1) both give 0 and leave FPos unchanged.
    if (n <= 0)
        return 0;
    FPos += n;
    return n;
}

qint64 TInputPipeStream::Write(const void *, qint64)
{
    throw EStreamError("Cannot write to InputPipeStream");
}

qint64 TInputPipeStream::Seek(qint64 offset, TSeekOrigin origin)
{
    qint64 distance;
    if (origin == soCurrent && offset >= 0)
        distance = offset;
    else if (origin == soBeginning && offset >= FPos)
        distance = offset - FPos;
    else
        throw EPipeSeek();

    char scrap[100];
    // With FPos at 40, seeking to 250 from the beginning reads 100, 100, then 10 bytes.
    while (distance > 0) {
        const qint64 piece = distance < qint64(sizeof scrap) ? distance : qint64(sizeof scrap);
        const qint64 got = Read(scrap, piece);
        distance -= got;
        // A short read ends the loop, so the returned position can fall short of the target.
        if (got < piece)
            break;
    }
    return FPos;
}

quint32 TInputPipeStream::NumBytesAvailable() const
{
    int n = 0;
    // A failed FIONREAD reports 0 bytes, the same as an empty pipe.
    if (FHandle < 0 || ::ioctl(FHandle, FIONREAD, &n) != 0 || n < 0)
        return 0;
    return static_cast<quint32>(n);
}

bool TInputPipeStream::WaitForData(int timeoutMs) const
{
    // Without a descriptor, Read returns 0 at once, so no wait is needed.
    if (FHandle < 0)
        return true;
    pollfd p{FHandle, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, timeoutMs);
    } while (r < 0 && errno == EINTR);
    // Errors count as "ready" so that the following Read reports them as 0.
    return r != 0;
}

qint64 TOutputPipeStream::Read(void *, qint64)
{
    throw EStreamError("Cannot read from OutputPipeStream");
}

qint64 TOutputPipeStream::Write(const void *buffer, qint64 count)
{
    if (FHandle < 0 || count <= 0)
        return 0;

    // A write to a pipe whose reader has gone raises SIGPIPE, which would end
    // the whole program. Block it for this thread and swallow the pending one.
    sigset_t pipeSet, oldSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    // Checked before blocking, so a SIGPIPE that was already pending is left for its owner.
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldSet);

    ssize_t n;
    do {
        n = ::write(FHandle, buffer, static_cast<size_t>(count));
    } while (n < 0 && errno == EINTR);

    if (n < 0 && errno == EPIPE && !wasPending) {
        const timespec zero{0, 0};
        // A zero timeout takes the SIGPIPE this write raised, so restoring the mask does not
        // deliver it.
        while (sigtimedwait(&pipeSet, nullptr, &zero) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &oldSet, nullptr);
    return n < 0 ? 0 : n;
}

qint64 TOutputPipeStream::Seek(qint64, TSeekOrigin)
{
    throw EPipeSeek();
}
