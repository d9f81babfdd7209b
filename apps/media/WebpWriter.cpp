#include "WebpWriter.h"

#include <QSaveFile>

#include <webp/encode.h>
#include <webp/mux.h>

// The library's animation encoder, which keeps the encoded frames until they are assembled.
struct WebpWriter::Encoder
{
    ~Encoder()
    {
        if (encoder)
            WebPAnimEncoderDelete(encoder);
    }
    QSaveFile file; ///< opened at once, so that an unwritable path shows before any frame
    WebPAnimEncoder *encoder = nullptr;
    WebPConfig config;
    qint64 elapsedMs = 0;
    int frames = 0;
};

WebpWriter::WebpWriter() = default;

WebpWriter::~WebpWriter() = default;

void WebpWriter::Drop()
{
    m_encoder.reset();
}

bool WebpWriter::Open(const QString &path, const QSize &size, int effort)
{
    Begin(path, size);
    if (size.isEmpty() || size.width() > LargestSide || size.height() > LargestSide)
        return Fail(tr("a WebP picture is 1 to %1 pixels on each side, not %2x%3")
                        .arg(LargestSide)
                        .arg(size.width())
                        .arg(size.height()));
    auto encoder = std::make_unique<Encoder>();
    encoder->file.setFileName(path);
    if (!encoder->file.open(QIODevice::WriteOnly))
        return Fail(tr("cannot write %1: %2").arg(path, encoder->file.errorString()));
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&encoder->config) ||
        !WebPConfigLosslessPreset(&encoder->config, qBound(0, effort, 9)))
        return Fail(tr("the WebP library does not match the one this program was built with"));
    options.anim_params.loop_count = 0; // for ever
    options.anim_params.bgcolor = 0xff000000;
    options.allow_mixed = 0; // every frame lossless
    encoder->encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    if (!encoder->encoder)
        return Fail(tr("out of memory for the WebP encoder"));
    m_encoder = std::move(encoder);
    return true;
}

bool WebpWriter::AddFrame(const QImage &frame, int durationMs)
{
    if (!m_encoder)
        return false;
    if (!Fits(frame))
        return Fail(tr("a frame of %1x%2 in a WebP of %3x%4")
                        .arg(frame.width())
                        .arg(frame.height())
                        .arg(Size().width())
                        .arg(Size().height()));
    // Opaque pixels in the byte order the library imports (blue, green, red, alpha in memory).
    const QImage opaque =
        frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return Fail(tr("the WebP library does not match the one this program was built with"));
    picture.use_argb = 1;
    picture.width = Size().width();
    picture.height = Size().height();
    const bool imported = WebPPictureImportBGRA(&picture, opaque.constBits(), int(opaque.bytesPerLine()));
    const bool added = imported && WebPAnimEncoderAdd(m_encoder->encoder, &picture, int(m_encoder->elapsedMs),
                                                      &m_encoder->config);
    const QString reason = imported ? QString::fromUtf8(WebPAnimEncoderGetError(m_encoder->encoder))
                                    : QStringLiteral("out of memory");
    WebPPictureFree(&picture);
    if (!added)
        return Fail(tr("cannot encode frame %1: %2").arg(m_encoder->frames + 1).arg(reason));
    m_encoder->elapsedMs += qMax(1, durationMs);
    ++m_encoder->frames;
    return true;
}

bool WebpWriter::Close()
{
    if (!m_encoder)
        return false;
    if (m_encoder->frames == 0)
        return Fail(tr("no frames"));
    // The end time gives the last frame its duration.
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAdd(m_encoder->encoder, nullptr, int(m_encoder->elapsedMs), nullptr) ||
        !WebPAnimEncoderAssemble(m_encoder->encoder, &data))
        return Fail(tr("cannot assemble the animation: %1")
                        .arg(QString::fromUtf8(WebPAnimEncoderGetError(m_encoder->encoder))));
    // Written in pieces that go through the file's buffer, and flushed before the commit: a write
    // that fails tells the system's reason only at the flush that follows it (a single large write
    // bypasses the buffer and loses the reason), and the commit would forget it.
    QSaveFile &file = m_encoder->file;
    constexpr qint64 Piece = 4096;
    bool written = true;
    for (qint64 at = 0; written && at < qint64(data.size); at += Piece) {
        const qint64 length = qMin(Piece, qint64(data.size) - at);
        written = file.write(reinterpret_cast<const char *>(data.bytes) + at, length) == length;
    }
    const bool flushed = file.flush();
    WebPDataClear(&data);
    if (!written || !flushed || !file.commit())
        return Fail(file.errorString());
    m_encoder.reset();
    return true;
}
