/*
 * Copies the animator's picture into a frame byte by byte. InFormat hands back either the picture
 * itself or a copy converted to the frame's format, and keeps that copy until the picture's cache
 * key changes. CopyInto writes only the rows and columns both images have and zeroes every other
 * byte of the frame.
 */
#include "NeonFrameCopy.h"

#include <cstring>

namespace Ro::RNodeAnimationText {

void NeonFrameCopy::Reset()
{
    m_converted = QImage();
    m_sourceKey = 0;
}

const QImage &NeonFrameCopy::InFormat(const QImage &neon, QImage::Format format)
{
    if (neon.isNull() || neon.format() == format)
        return neon;
    // The key changes whenever the animator draws into its picture.
    if (m_converted.isNull() || neon.cacheKey() != m_sourceKey) {
        m_converted = neon.convertToFormat(format);
        m_sourceKey = neon.cacheKey();
    }
    return m_converted;
}

void NeonFrameCopy::CopyInto(QImage &frame, const QImage &neon)
{
    if (frame.isNull())
        return;
    const QImage &source = InFormat(neon, frame.format());
    uchar *target = frame.bits();
    const qsizetype targetStride = frame.bytesPerLine();
    // Only the overlap is copied. For example, a 100-pixel-wide 32-bit picture copied into a
    // 128-wide frame gives rowBytes 400, and the rest of each frame row is zeroed.
    const int rows = source.isNull() ? 0 : qMin(frame.height(), source.height());
    const qsizetype rowBytes =
        source.isNull() ? 0 : qsizetype(qMin(frame.width(), source.width())) * frame.depth() / 8;
    const uchar *from = source.isNull() ? nullptr : source.constBits();
    const qsizetype sourceStride = source.isNull() ? 0 : source.bytesPerLine();

    // When both strides are equal and the copied bytes fill a whole stride, the rows lie back to
    // back, so one copy does them all.
    if (rows > 0 && rowBytes == targetStride && sourceStride == targetStride) {
        std::memcpy(target, from, size_t(targetStride) * size_t(rows));
    } else {
        for (int y = 0; y < rows; ++y) {
            uchar *line = target + targetStride * y;
            std::memcpy(line, from + sourceStride * y, size_t(rowBytes));
            std::memset(line + rowBytes, 0, size_t(targetStride - rowBytes));
        }
    }
    if (rows < frame.height())
        std::memset(target + targetStride * rows, 0, size_t(targetStride) * size_t(frame.height() - rows));
}

} // namespace Ro::RNodeAnimationText
