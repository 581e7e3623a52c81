#pragma once

// PipeReader: the parent's read end of a pipe from a child process (what the
// child wrote). It owns its descriptor and closes it when it goes.

#include <QtGlobal>

class PipeReader
{
public:
    explicit PipeReader(int handle)
        : m_handle(handle)
    {
    }
    ~PipeReader();
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;

    int handle() const { return m_handle; }

    // Blocks until at least one byte is there or every writer has closed.
    // Returns the bytes read; 0 at end of data or on failure.
    qint64 read(void *buffer, qint64 count);
    // Waits up to timeoutMs (-1: no limit) until a read would not block
    // (data or end of data). Lets a reader notice a cancel request.
    bool waitForData(int timeoutMs) const;

private:
    int m_handle;
};
