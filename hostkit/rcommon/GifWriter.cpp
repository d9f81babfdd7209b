#include "GifWriter.h"

#include "ColorQuantizer.h"

#include <QSaveFile>

#include <gif_lib.h>

#include <optional>

namespace Ro {

namespace {

constexpr int MaxDelayCs = 0xFFFF;
constexpr int MaxLoopCount = 0xFFFF;

int WriteToFile(GifFileType *gif, const GifByteType *data, int length)
{
    auto *file = static_cast<QSaveFile *>(gif->UserData);
    return file->write(reinterpret_cast<const char *>(data), length) == length ? length : 0;
}

// Why a write to \a file failed. A failed buffered write leaves Qt's message empty ("Unknown
// error"); the flush that follows reports the system's reason ("No space left on device").
QString WriteFailure(QSaveFile &file)
{
    file.flush();
    return file.errorString();
}

QString GifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

struct GifWriter::Private
{
    // A quantized frame waits until the next one arrives: its disposal depends on whether the
    // next frame has transparent pixels, which must reveal nothing of this one.
    struct Pending
    {
        ColorQuantizer::Frame frame;
        int delayCs = 0;
    };

    QSaveFile file;
    GifFileType *gif = nullptr;
    QSize size;
    ColorQuantizer quantizer;
    std::optional<Pending> pending;
    bool firstHasTransparency = false;
    qint64 elapsedMs = 0;
    int frames = 0;
    bool failed = false;
    QString error;

    bool Fail(const QString &message)
    {
        if (!failed)
            error = message;
        failed = true;
        return false;
    }
    bool WriteLoopBlock(int loopCount);
    bool WritePending(bool nextHasTransparency);
    void Discard();
};

bool GifWriter::Private::WriteLoopBlock(int loopCount)
{
    const int count = qMin(loopCount, MaxLoopCount);
    const GifByteType data[3] = {1, GifByteType(count & 0xFF), GifByteType((count >> 8) & 0xFF)};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, data) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
        return Fail(GifError(gif->Error));
    return true;
}

bool GifWriter::Private::WritePending(bool nextHasTransparency)
{
    Pending p = std::move(*pending);
    pending.reset();
    // Full frames: each one covers the last, except where the next one is transparent; then this
    // frame must be cleared away first, which decoders do only with a transparent entry.
    GraphicsControlBlock gcb;
    gcb.DisposalMode = DISPOSE_DO_NOT;
    if (nextHasTransparency) {
        ColorQuantizer::ReserveTransparentIndex(p.frame);
        gcb.DisposalMode = DISPOSE_BACKGROUND;
    }
    gcb.UserInputFlag = false;
    gcb.DelayTime = p.delayCs;
    gcb.TransparentColor = p.frame.transparentIndex >= 0 ? p.frame.transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&gcb, extension);

    const int entries = qMax(2, 1 << GifBitSize(p.frame.palette.size()));
    ColorMapObject *map = GifMakeMapObject(entries, nullptr);
    if (!map)
        return Fail(QStringLiteral("out of memory"));
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < p.frame.palette.size() ? p.frame.palette[i] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    const bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_ERROR &&
                    EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, map) != GIF_ERROR &&
                    EGifPutLine(gif, reinterpret_cast<GifPixelType *>(p.frame.indices.data()),
                                p.frame.indices.size()) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!ok)
        return Fail(file.error() != QFileDevice::NoError ? WriteFailure(file) : GifError(gif->Error));
    return true;
}

void GifWriter::Private::Discard()
{
    if (gif) {
        int code = 0;
        EGifCloseFile(gif, &code);
        gif = nullptr;
    }
    if (file.isOpen()) {
        // Cancelled, the commit removes the temporary file and leaves the target as it was.
        file.cancelWriting();
        file.commit();
    }
    pending.reset();
}

GifWriter::GifWriter()
    : d(new Private)
{}

GifWriter::~GifWriter()
{
    Abort();
}

bool GifWriter::Open(const QString &path, const QSize &size, int loopCount)
{
    Abort();
    d->failed = false;
    d->error.clear();
    d->frames = 0;
    d->elapsedMs = 0;
    d->firstHasTransparency = false;
    if (size.isEmpty() || size.width() > 0xFFFF || size.height() > 0xFFFF)
        return d->Fail(QStringLiteral("invalid GIF size %1x%2").arg(size.width()).arg(size.height()));
    d->size = size;
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly))
        return d->Fail(QStringLiteral("cannot write %1: %2").arg(path, d->file.errorString()));

    int code = 0;
    d->gif = EGifOpen(&d->file, WriteToFile, &code);
    if (!d->gif) {
        d->Fail(GifError(code));
        d->Discard();
        return false;
    }
    EGifSetGifVersion(d->gif, true);
    if (EGifPutScreenDesc(d->gif, size.width(), size.height(), 8, 0, nullptr) == GIF_ERROR) {
        d->Fail(GifError(d->gif->Error));
        d->Discard();
        return false;
    }
    if (loopCount >= 0 && !d->WriteLoopBlock(loopCount)) {
        d->Discard();
        return false;
    }
    return true;
}

bool GifWriter::AddFrame(const QImage &image, int delayMs)
{
    if (!d->gif || d->failed)
        return false;
    if (image.isNull()) {
        d->error = QStringLiteral("null frame");
        return false;
    }
    QImage frame = image.size() == d->size
                       ? image
                       : image.scaled(d->size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (frame.format() != QImage::Format_ARGB32 && frame.format() != QImage::Format_RGB32)
        frame = frame.convertToFormat(QImage::Format_ARGB32);

    // Centiseconds are rounded on the running total so that the rounding never accumulates.
    const qint64 before = (d->elapsedMs + 5) / 10;
    d->elapsedMs += qMax(0, delayMs);
    const int delayCs = int(qMin<qint64>((d->elapsedMs + 5) / 10 - before, MaxDelayCs));

    Private::Pending next{d->quantizer.Quantize(frame), delayCs};
    const bool hasTransparency = next.frame.transparentIndex >= 0;
    if (d->frames == 0)
        d->firstHasTransparency = hasTransparency;
    if (d->pending && !d->WritePending(hasTransparency))
        return false;
    d->pending = std::move(next);
    ++d->frames;
    return true;
}

bool GifWriter::Close()
{
    if (!d->gif)
        return false;
    if (!d->failed && d->frames == 0)
        d->Fail(QStringLiteral("no frames"));
    // The last frame is followed by the first one when the animation loops.
    if (!d->failed && d->pending)
        d->WritePending(d->firstHasTransparency);
    if (d->failed) {
        d->Discard();
        return false;
    }
    int code = 0;
    const int result = EGifCloseFile(d->gif, &code);
    d->gif = nullptr;
    if (result == GIF_ERROR) {
        d->Fail(d->file.error() != QFileDevice::NoError ? WriteFailure(d->file) : GifError(code));
        d->Discard();
        return false;
    }
    // Flushed before the commit, which would forget why the last bytes did not reach the disk.
    if (!d->file.flush() || !d->file.commit()) {
        d->Fail(d->file.errorString());
        d->Discard();
        return false;
    }
    return true;
}

void GifWriter::Abort()
{
    d->Discard();
}

bool GifWriter::IsOpen() const
{
    return d->gif != nullptr;
}

int GifWriter::FrameCount() const
{
    return d->frames;
}

QString GifWriter::ErrorString() const
{
    return d->error;
}

} // namespace Ro
