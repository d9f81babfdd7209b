/*
 * Rescales a GIF file to a fixed size. Set the size and the input and output paths, then call
 * ScaledSize. It decodes every frame with its delay and the loop count, scales each frame to the
 * size ignoring aspect ratio, and writes the frames through GifWriter. On failure it returns false
 * and leaves a one-line reason in m_error, which each call first clears.
 */
#include "RGifEdit.h"

#include "GifWriter.h"

#include <QFileInfo>
#include <QImageReader>

namespace Ro {

namespace {

// QImageReader reports an endless GIF as -1 and one without a loop block as 0; the writer takes
// 0 for endless and a negative count for no block.
int WriterLoopCount(int readerLoopCount)
{
    // Examples: a reader count of -1 (endless) becomes 0, 0 (no loop block) becomes -1, and 3
    // stays 3.
    if (readerLoopCount < 0)
        return 0;
    return readerLoopCount == 0 ? -1 : readerLoopCount;
}

} // namespace

RGifEdit::RGifEdit() = default;

void RGifEdit::SetSize(const QSize &size)
{
    m_size = size;
}

void RGifEdit::SetGifPathIn(const QString &path)
{
    m_in = path;
}

void RGifEdit::SetGifPathOut(const QString &path)
{
    m_out = path;
}

bool RGifEdit::ScaledSize()
{
    m_error.clear();
    // An empty size is one whose width or height is 0 or less.
    if (m_size.isEmpty()) {
        m_error = QStringLiteral("empty size %1x%2").arg(m_size.width()).arg(m_size.height());
        return false;
    }
    if (!QFileInfo(m_in).isFile()) {
        m_error = QStringLiteral("no such file: %1").arg(m_in);
        return false;
    }
    QImageReader reader(m_in);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        m_error = QStringLiteral("cannot read %1: %2").arg(m_in, reader.errorString());
        return false;
    }

    // Read first: nothing is written unless the input decodes.
    const int loopCount = WriterLoopCount(reader.loopCount());
    QVector<QImage> frames;
    QVector<int> delays;
    while (reader.canRead()) {
        const QImage frame = reader.read();
        // Decoding stops at the first frame that fails, and the frames read so far are kept.
        if (frame.isNull())
            break;
        frames.append(frame);
        delays.append(reader.nextImageDelay());
    }
    if (frames.isEmpty()) {
        m_error = QStringLiteral("cannot decode %1: %2").arg(m_in, reader.errorString());
        return false;
    }

    GifWriter writer;
    // The output is opened only after at least one frame decoded.
    if (!writer.Open(m_out, m_size, loopCount)) {
        m_error = writer.ErrorString();
        return false;
    }
    for (int i = 0; i < frames.size(); ++i) {
        const QImage scaled = frames[i].scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!writer.AddFrame(scaled, delays[i])) {
            m_error = writer.ErrorString();
            // When a frame fails, the writer is aborted instead of closed.
            writer.Abort();
            return false;
        }
    }
    if (!writer.Close()) {
        m_error = writer.ErrorString();
        return false;
    }
    return true;
}

} // namespace Ro
