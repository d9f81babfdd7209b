#pragma once

#include "MediaWriter.h"

#include <QCoreApplication>

#include <memory>

// Writes an animated WebP that loops for ever, losslessly: every frame keeps its pixels exactly and
// its duration to the millisecond. Nothing appears at the path until Close() succeeds.
class WebpWriter : public MediaWriter
{
    Q_DECLARE_TR_FUNCTIONS(WebpWriter)

public:
    /// The effort of the lossless coder, 0 (fastest) to 9 (smallest). The default is the library's
    /// lossless preset of method 4 at quality 75, ffmpeg's own default: measured on LED signs it
    /// writes a fifth less than effort 2 in under twice the time, and less, faster, than 3 to 5.
    static constexpr int DefaultEffort = 6;
    /// WebP stores each side in 14 bits.
    static constexpr int LargestSide = 16383;

    WebpWriter();
    ~WebpWriter() override;

    bool Open(const QString &path, const QSize &size, int effort = DefaultEffort);
    /// Appends \a frame (of the opened size) shown for \a durationMs milliseconds.
    bool AddFrame(const QImage &frame, int durationMs);
    /// Encodes the animation and replaces the file at the path with it.
    bool Close();

private:
    void Drop() override;

    struct Encoder;
    std::unique_ptr<Encoder> m_encoder;
};
