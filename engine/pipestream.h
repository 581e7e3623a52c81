#pragma once

// Pipe streams between a parent and its child process (see process.h).
// PipeReader is the parent's read end of a pipe (what the child wrote),
// PipeWriter the parent's write end (what the child will read).
// A stream refers to its descriptor but does not own it: ChildProcess closes it.

#include <QtGlobal>

#include <stdexcept>
#include <string>

class StreamError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class PipeError : public StreamError
{
public:
    using StreamError::StreamError;
};

class PipeSeekError : public PipeError
{
public:
    PipeSeekError() : PipeError("Cannot seek on pipes") {}
};

enum SeekOrigin { SeekBeginning, SeekCurrent, SeekEnd };

// A stream over an OS descriptor.
class HandleStream
{
public:
    explicit HandleStream(int handle) : m_handle(handle) {}
    virtual ~HandleStream() = default;
    HandleStream(const HandleStream &) = delete;
    HandleStream &operator=(const HandleStream &) = delete;

    int handle() const { return m_handle; }

    virtual qint64 read(void *buffer, qint64 count) = 0;
    virtual qint64 write(const void *buffer, qint64 count) = 0;
    virtual qint64 seek(qint64 offset, SeekOrigin origin) = 0;

protected:
    int m_handle;
};

class PipeReader : public HandleStream
{
public:
    explicit PipeReader(int handle) : HandleStream(handle) {}

    // Blocks until at least one byte is there or every writer has closed.
    // Returns the bytes read; 0 at end of data or on failure.
    qint64 read(void *buffer, qint64 count) override;
    // Throws StreamError "Cannot write to InputPipeStream".
    qint64 write(const void *buffer, qint64 count) override;
    // Forward only: from the current position by a non-negative offset, or
    // from the start to a position not before the current one. The distance
    // is read and discarded. Anything else throws PipeSeekError.
    qint64 seek(qint64 offset, SeekOrigin origin) override;

    // Bytes read so far.
    qint64 position() const { return m_pos; }
    // Bytes waiting in the pipe now, without reading them; 0 when unknown.
    quint32 bytesAvailable() const;
    // Waits up to timeoutMs (-1: no limit) until a Read would not block
    // (data or end of data). Lets a reader notice a cancel request.
    bool waitForData(int timeoutMs) const;

private:
    qint64 m_pos = 0;
};

class PipeWriter : public HandleStream
{
public:
    explicit PipeWriter(int handle) : HandleStream(handle) {}

    // Throws StreamError "Cannot read from OutputPipeStream".
    qint64 read(void *buffer, qint64 count) override;
    // Returns the bytes written; 0 on failure (a reader that has gone away
    // gives 0, never a SIGPIPE).
    qint64 write(const void *buffer, qint64 count) override;
    // Always throws PipeSeekError.
    qint64 seek(qint64 offset, SeekOrigin origin) override;
};
