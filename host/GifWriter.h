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

    /// Writes the frames of the next files for sharing, as small as the same pictures allow: each
    /// frame after the first as the smallest rectangle that changed, its unchanged pixels
    /// transparent where that compresses better, and a frame that shows what the one before it
    /// showed merged into it with the delays added. Decoded, every frame is what it was without
    /// this, on the same time line. Files with transparent pixels are written frame by frame as
    /// before. Off by default: the controller's neon GIFs and the choosers' previews stay whole frames.
    void SetChangesOnly(bool on);

    /// With SetChangesOnly: trades picture for size, as palette tools do for the web. Every frame
    /// takes its colours from one table, chosen from the file's first frames (up to 48, held as
    /// pictures until then), so unchanged pixels stay the same index from frame to frame. Frames
    /// of 255 colours or fewer between them keep them exactly.
    void SetSmall(bool on);

    /// Starts a new file of frames of \a size. \a loopCount 0 repeats for ever; a negative value
    /// writes no loop block (the GIF plays once).
    bool Open(const QString &path, const QSize &size, int loopCount = 0);
    /// Appends a frame shown for \a delayMs milliseconds. The image is scaled to the file's size if
    /// it differs. A frame with at most 256 colours keeps them exactly. A null image is refused
    /// and leaves the file open; a write error fails the file.
    bool AddFrame(const QImage &image, int delayMs);
    /// Finishes the file. The file appears only when everything was written; on any failure
    /// nothing is left behind (an existing file of that name is kept as it was) and ErrorString()
    /// says why. Closing without frames fails.
    bool Close();
    /// Drops a file being written, leaving nothing behind.
    void Abort();

    bool IsOpen() const;
    int FrameCount() const;
    QString ErrorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Ro
