#pragma once

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <limits>

namespace Ro {

// The bound on the pictures the plug-in and the host's animator read from files a program names:
// nothing beyond the largest area (4096 x 4096) can ever show, so a damaged or hostile file
// claiming more is refused before its pixels are allocated.
class PictureBounds
{
public:
    static constexpr qint64 MaxPixels = qint64(4096) * 4096;

    /// The size the reader will allocate for \a path. Qt's GIF reader reports the first frame's
    /// size but allocates the logical screen its header declares (bytes 6 to 9), or the frame's
    /// extent when a side of that is 0: an empty screen counts as too large.
    static QSize AllocatedSize(const QString &path, QImageReader &reader)
    {
        QFile file(path);
        const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(10) : QByteArray();
        if (head.size() < 10 || !head.startsWith("GIF8"))
            return reader.size();
        const auto word = [&head](int at) { return int(uchar(head[at])) | int(uchar(head[at + 1])) << 8; };
        const QSize screen(word(6), word(8));
        return screen.isEmpty() ? QSize(std::numeric_limits<int>::max(), 1) : screen;
    }

    /// Whether \a size, as AllocatedSize gives it, is more than MaxPixels.
    static bool TooLarge(const QSize &size)
    {
        return size.isValid() && qint64(size.width()) * size.height() > MaxPixels;
    }
};

} // namespace Ro
