#pragma once

#include "rcommon_global.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace Ro {

// Writes animated GIF files with giflib: one palette per frame, transparency for pixels whose
// alpha is below half, and frame delays in milliseconds that are spread over the GIF's
// centisecond ticks so that their sum stays true.
class RCOMMON_EXPORT GifWriter
{
public:
    GifWriter();
    ~GifWriter();
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    /// Starts a new file of frames of \a size. \a loopCount 0 repeats for ever; a negative value
    /// writes no loop block (the GIF plays once).
    bool Open(const QString &path, const QSize &size, int loopCount = 0);
    /// Appends a frame shown for \a delayMs milliseconds. The image is scaled to the file's size if
    /// it differs.
    bool AddFrame(const QImage &image, int delayMs);
    /// Finishes the file. On any failure the partial file is removed.
    bool Close();
    /// Drops a file being written.
    void Abort();

    bool IsOpen() const;
    int FrameCount() const;
    QString ErrorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Ro
