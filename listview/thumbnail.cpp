#include "listview/thumbnail.h"

#include "media/ffmpeglogsilencer.h"

#include <QBuffer>
#include "engine/localpath.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <cstring>
#include <memory>
#include <mutex>

#include <dlfcn.h>

#include <libffmpegthumbnailer/videothumbnailerc.h>

namespace {

// The thumbnailer library is loaded the first time a thumbnail is made: it
// brings some seventy libraries of its own, which a run that shows no rows
// (the automatic mode without a screen) would load for nothing at start.
struct ThumbnailerLibrary
{
    decltype(&video_thumbnailer_create) create = nullptr;
    decltype(&video_thumbnailer_destroy) destroy = nullptr;
    decltype(&video_thumbnailer_create_image_data) createImageData = nullptr;
    decltype(&video_thumbnailer_destroy_image_data) destroyImageData = nullptr;
    decltype(&video_thumbnailer_set_size) setSize = nullptr;
    decltype(&video_thumbnailer_generate_thumbnail_to_buffer) generateToBuffer = nullptr;

    bool ready() const
    {
        return create && destroy && createImageData && destroyImageData && setSize && generateToBuffer;
    }

    static const ThumbnailerLibrary &get()
    {
        static ThumbnailerLibrary library;
        static std::once_flag once;
        std::call_once(once, [] {
            // Kept loaded for the rest of the run.
            void *handle = ::dlopen("libffmpegthumbnailer.so.4", RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                return;
            const auto resolve = [handle](auto &fn, const char *name) {
                fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(handle, name));
            };
            resolve(library.create, "video_thumbnailer_create");
            resolve(library.destroy, "video_thumbnailer_destroy");
            resolve(library.createImageData, "video_thumbnailer_create_image_data");
            resolve(library.destroyImageData, "video_thumbnailer_destroy_image_data");
            resolve(library.setSize, "video_thumbnailer_set_size");
            resolve(library.generateToBuffer, "video_thumbnailer_generate_thumbnail_to_buffer");
        });
        return library;
    }
};

struct ThumbnailerDeleter
{
    void operator()(video_thumbnailer *t) const { ThumbnailerLibrary::get().destroy(t); }
};
struct ImageDataDeleter
{
    void operator()(image_data *d) const { ThumbnailerLibrary::get().destroyImageData(d); }
};

} // namespace

QImage makeThumbnail(const QString &path)
{
    // The library decodes with FFmpeg on this thread; keep its complaints
    // about odd files off the terminal.
    FFmpegLogSilencer quiet;

    const ThumbnailerLibrary &lib = ThumbnailerLibrary::get();
    if (!lib.ready())
        return {};
    std::unique_ptr<video_thumbnailer, ThumbnailerDeleter> thumbnailer(lib.create());
    std::unique_ptr<image_data, ImageDataDeleter> output(lib.createImageData());
    if (!thumbnailer || !output)
        return {};

    thumbnailer->seek_percentage = 10;
    thumbnailer->overlay_film_strip = 1;
    thumbnailer->thumbnail_image_type = Rgb;
    thumbnailer->prefer_embedded_metadata = 0;
    thumbnailer->maintain_aspect_ratio = 0;
    lib.setSize(thumbnailer.get(), ThumbnailWidth, ThumbnailHeight);

    // An absolute path cannot be mistaken for an FFmpeg protocol URL.
    const QByteArray file = LocalPath::encode(QFileInfo(path).absoluteFilePath());
    if (lib.generateToBuffer(thumbnailer.get(), file.constData(), output.get()) != 0)
        return {};

    const int width = output->image_data_width;
    const int height = output->image_data_height;
    const qsizetype rowBytes = qsizetype(width) * 3;
    if (width <= 0 || height <= 0 || !output->image_data_ptr || qsizetype(output->image_data_size) < rowBytes * height)
        return {};

    // The buffer is packed RGB, three bytes per pixel with no row padding;
    // QImage rows may be padded, so copy row by row.
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(row), output->image_data_ptr + row * rowBytes, size_t(rowBytes));
    return image;
}

QByteArray compressThumbnail(const QImage &image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    for (const char *format : {"jpg", "png"}) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        // Sharp enough for a 120x75 picture drawn 1:1, at 3 to 4 KB a frame;
        // optimised Huffman tables take another sixth off for free.
        writer.setQuality(90);
        writer.setOptimizedWrite(true);
        if (writer.write(image)) {
            buffer.close();
            // The row keeps these bytes for its whole life: no spare capacity.
            bytes.squeeze();
            return bytes;
        }
    }
    return {};
}

QByteArray makeCompressedThumbnail(const QString &path)
{
    return compressThumbnail(makeThumbnail(path));
}
