#pragma once

#include <QImage>

namespace Ro::RNodeAnimationText {

// Copies the neon animator's picture into a frame. The animator is another component: its picture
// may be smaller than the frame, null, or in another pixel format. Only what both images have is
// copied, the rest of the frame is cleared, and a picture in another format is converted once per
// picture (not once per frame).
class NeonFrameCopy
{
public:
    void CopyInto(QImage &frame, const QImage &neon);
    /// Forgets the converted picture.
    void Reset();

private:
    const QImage &InFormat(const QImage &neon, QImage::Format format);

    QImage m_converted;
    qint64 m_sourceKey = 0;
};

} // namespace Ro::RNodeAnimationText
