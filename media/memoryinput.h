#pragma once

// Media bytes held in memory as an AVIOContext, so that the readers (probe,
// cover frame, loudness meter, subtitles) can read something that is not a
// local file: bytes handed over by another process, or a fuzzer's input.

#include "media/ffmpegpointers.h"

#include <QByteArrayView>

class MemoryInput
{
public:
    // `bytes` must outlive this object.
    explicit MemoryInput(QByteArrayView bytes);
    ~MemoryInput();
    MemoryInput(const MemoryInput &) = delete;
    MemoryInput &operator=(const MemoryInput &) = delete;

    // Null when it could not be allocated.
    AVIOContext *io() const { return m_io; }

private:
    static int read(void *opaque, uint8_t *buffer, int size);
    static int64_t seek(void *opaque, int64_t offset, int whence);

    QByteArrayView m_bytes;
    qint64 m_position = 0;
    AVIOContext *m_io = nullptr;
};

// Opens a container read through `io` (not owned: it must outlive the
// context, and reads from where it stands); null when it cannot be opened.
FormatContextPtr openCustomInput(AVIOContext *io, AVDictionary **options = nullptr);
