#pragma once

#include "rcommon_global.h"

#include <QSize>
#include <QString>

namespace Ro {

// Scales every frame of an animated GIF to a size and writes the result as a new GIF, keeping the
// frame delays and the loop count.
class RCOMMON_EXPORT RGifEdit
{
public:
    RGifEdit();

    void SetSize(const QSize &size);
    void SetGifPathIn(const QString &path);
    void SetGifPathOut(const QString &path);

    /// Writes the scaled GIF. A missing or undecodable input, an empty size or an unwritable output
    /// writes nothing and returns false.
    bool ScaledSize();
    QString ErrorString() const { return m_error; }

private:
    QSize m_size;
    QString m_in;
    QString m_out;
    QString m_error;
};

} // namespace Ro
