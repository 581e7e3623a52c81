/*
 * Reads the parent's end of a child's pipe, retrying calls a signal interrupts (EINTR), and polls
 * it so a reader can wait with a timeout instead of blocking.
 */
#include "pipestream.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

PipeReader::~PipeReader()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

qint64 PipeReader::read(void *buffer, qint64 count)
{
    if (m_handle < 0 || count <= 0)
        return 0;
    ssize_t n;
    do {
        n = ::read(m_handle, buffer, static_cast<size_t>(count));
    } while (n < 0 && errno == EINTR);
    // Errors and end of data both return 0.
    return n <= 0 ? 0 : n;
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
    // Errors count as "ready" so that the following read reports them as 0.
    return r != 0;
}
