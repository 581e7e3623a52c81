#pragma once

// Pipe streams between a parent and its child process (see process.h).
// TInputPipeStream is the parent's read end of a pipe (what the child wrote),
// TOutputPipeStream the parent's write end (what the child will read).
// A stream refers to its descriptor but does not own it: TProcess closes it.

#include <QtGlobal>

#include <stdexcept>
#include <string>

class EStreamError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class EPipeError : public EStreamError
{
public:
    using EStreamError::EStreamError;
};

class EPipeSeek : public EPipeError
{
public:
    EPipeSeek() : EPipeError("Cannot seek on pipes") {}
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// A stream over an OS descriptor.
class THandleStream
{
public:
    explicit THandleStream(int handle) : FHandle(handle) {}
    virtual ~THandleStream() = default;
    THandleStream(const THandleStream &) = delete;
    THandleStream &operator=(const THandleStream &) = delete;

    int Handle() const { return FHandle; }

    virtual qint64 Read(void *buffer, qint64 count) = 0;
    virtual qint64 Write(const void *buffer, qint64 count) = 0;
    virtual qint64 Seek(qint64 offset, TSeekOrigin origin) = 0;

protected:
    int FHandle;
};

class TInputPipeStream : public THandleStream
{
public:
    explicit TInputPipeStream(int handle) : THandleStream(handle) {}

    // Blocks until at least one byte is there or every writer has closed.
    // Returns the bytes read; 0 at end of data or on failure.
    qint64 Read(void *buffer, qint64 count) override;
    // Throws EStreamError "Cannot write to InputPipeStream".
    qint64 Write(const void *buffer, qint64 count) override;
    // Forward only: from the current position by a non-negative offset, or
    // from the start to a position not before the current one. The distance
    // is read and discarded. Anything else throws EPipeSeek.
    qint64 Seek(qint64 offset, TSeekOrigin origin) override;

    // Bytes read so far.
    qint64 Position() const { return FPos; }
    // Bytes waiting in the pipe now, without reading them; 0 when unknown.
    quint32 NumBytesAvailable() const;
    // Waits up to timeoutMs (-1: no limit) until a Read would not block
    // (data or end of data). Lets a reader notice a cancel request.
    bool WaitForData(int timeoutMs) const;

private:
    qint64 FPos = 0;
};

class TOutputPipeStream : public THandleStream
{
public:
    explicit TOutputPipeStream(int handle) : THandleStream(handle) {}

    // Throws EStreamError "Cannot read from OutputPipeStream".
    qint64 Read(void *buffer, qint64 count) override;
    // Returns the bytes written; 0 on failure (a reader that has gone away
    // gives 0, never a SIGPIPE).
    qint64 Write(const void *buffer, qint64 count) override;
    // Always throws EPipeSeek.
    qint64 Seek(qint64 offset, TSeekOrigin origin) override;
};
