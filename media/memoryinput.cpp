/*
 * Serves a byte view to FFmpeg through read and seek callbacks that share one position, so the
 * bytes read like a seekable file. openCustomInput opens a container over such a context without
 * taking ownership of it.
 */
#include "media/memoryinput.h"

#include <algorithm>

namespace {

constexpr int BufferSize = 32 * 1024;

} // namespace

MemoryInput::MemoryInput(QByteArrayView bytes)
    : m_bytes(bytes)
{
    auto *buffer = static_cast<uint8_t *>(av_malloc(BufferSize));
    if (!buffer)
        return;
    m_io = avio_alloc_context(buffer, BufferSize, 0, this, &MemoryInput::read, nullptr, &MemoryInput::seek);
    if (!m_io)
        av_free(buffer);
}

MemoryInput::~MemoryInput()
{
    // The buffer is freed through m_io->buffer, not the pointer allocated above, because the
    // library may replace it while reading.
    if (m_io)
        av_freep(&m_io->buffer);
    avio_context_free(&m_io);
}

int MemoryInput::read(void *opaque, uint8_t *buffer, int size)
{
    auto *self = static_cast<MemoryInput *>(opaque);
    const qint64 left = self->m_bytes.size() - self->m_position;
    if (left <= 0)
        return AVERROR_EOF;
    // Never more than asked: with 100000 bytes left and size 32768, n is 32768.
    const int n = int(std::min<qint64>(left, size));
    std::copy_n(self->m_bytes.data() + self->m_position, n, buffer);
    self->m_position += n;
    return n;
}

int64_t MemoryInput::seek(void *opaque, int64_t offset, int whence)
{
    auto *self = static_cast<MemoryInput *>(opaque);
    const qint64 size = self->m_bytes.size();
    // A size query reports the total length and leaves the position where it was.
    if (whence & AVSEEK_SIZE)
        return size;
    qint64 base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = self->m_position; break;
    case SEEK_END: base = size; break;
    default: return AVERROR(EINVAL);
    }
    // Keeps the position within 0..size: with size 100, SEEK_CUR from 90 by 20 is refused.
    if (offset < -base || offset > size - base)
        return AVERROR(EINVAL);
    self->m_position = base + offset;
    return self->m_position;
}

FormatContextPtr openCustomInput(AVIOContext *io, AVDictionary **options)
{
    if (!io)
        return {};
    AVFormatContext *ctx = avformat_alloc_context();
    if (!ctx)
        return {};
    ctx->pb = io;
    // Marks pb as caller-owned, so closing the format context leaves the AVIOContext alone.
    ctx->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Frees the context on failure; the AVIOContext stays its owner's.
    if (avformat_open_input(&ctx, nullptr, nullptr, options) < 0)
        return {};
    return FormatContextPtr(ctx);
}
