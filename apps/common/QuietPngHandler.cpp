/*
 * Decodes a PNG held whole in memory through libpng's simplified interface, checking size and
 * allocation before decoding, and reports each failure as a warning of the "libpng" category,
 * which the program's message handler shows only with --verbose.
 */
#include "QuietPngHandler.h"

#include <QImage>
#include <QLoggingCategory>

#include <png.h>

#include <cstring>

namespace {

// The library's own words, for --verbose only.
Q_LOGGING_CATEGORY(lcPng, "libpng")

const char Signature[] = "\x89PNG\r\n\x1a\n";
const int SignatureLength = 8;

// Frees libpng's reading state on every way out.
struct PngImage : png_image
{
    PngImage()
    {
        // The simplified interface needs a zeroed structure with only the version set before
        // png_image_begin_read_from_memory.
        std::memset(static_cast<png_image *>(this), 0, sizeof(png_image));
        version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(this); }
};

} // namespace

bool QuietPngHandler::CanRead(QIODevice *device)
{
    return device && device->peek(SignatureLength) == QByteArray::fromRawData(Signature, SignatureLength);
}

bool QuietPngHandler::canRead() const
{
    if (!CanRead(device()))
        return false;
    setFormat("png");
    return true;
}

bool QuietPngHandler::read(QImage *image)
{
    const QByteArray data = device()->readAll();
    PngImage png;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size()))) {
        qCWarning(lcPng, "%s", png.message);
        return false;
    }
    // Only the header has been read so far; the 64-bit product cannot overflow, and a picture of
    // 10000 x 10000 pixels is refused here.
    if (qint64(png.width) * png.height > PicturePixelLimit) {
        qCWarning(lcPng, "%ux%u pixels are more than %lld", png.width, png.height, PicturePixelLimit);
        return false;
    }
    // Byte order R, G, B(, A) on every platform; Qt's own reader gives the same formats after the
    // conversion below.
    const bool alpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    QImage pixels(int(png.width), int(png.height), alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (pixels.isNull()) {
        qCWarning(lcPng, "no memory for %ux%u pixels", png.width, png.height);
        return false;
    }
    // The row stride is QImage's bytesPerLine, padded to 4 bytes, so rows of RGB888 pictures need
    // not be packed.
    if (!png_image_finish_read(&png, nullptr, pixels.bits(), pixels.bytesPerLine(), nullptr)) {
        qCWarning(lcPng, "%s", png.message);
        return false;
    }
    // After a successful read, a set flag means only a warning.
    if (png.warning_or_error)
        qCWarning(lcPng, "warning: %s", png.message);
    *image = pixels.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return true;
}
