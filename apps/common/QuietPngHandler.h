#pragma once

#include <QImageIOHandler>

// Reads PNG pictures through libpng's own simplified interface, which hands its errors back as
// text instead of printing them: a damaged picture gives a warning in this program's message
// handler, never a raw line of the library on stderr. Pictures above PicturePixelLimit are
// refused before their pixels are allocated.
class QuietPngHandler : public QImageIOHandler
{
public:
    /// 8192 x 8192: no picture of a program needs more, and it keeps one picture within 256 MiB.
    static constexpr qint64 PicturePixelLimit = qint64(8192) * 8192;

    static bool CanRead(QIODevice *device);

    bool canRead() const override;
    bool read(QImage *image) override;
};
