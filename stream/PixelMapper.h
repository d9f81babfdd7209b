#pragma once

#include "SignProfile.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

// Puts a frame's pixels in the order the sign's LEDs are chained, each as three bytes in the
// controller's colour order. The chain is worked out once per profile; a frame is then one pass
// over a table of offsets.
class PixelMapper
{
public:
    /// \a profile must be valid (SignProfile::Validate).
    explicit PixelMapper(const SignProfile &profile);

    int PixelCount() const { return static_cast<int>(m_source.size()); }
    /// For the LED at \a index along the chain, the frame's pixel (y * width + x).
    int SourceOf(int index) const { return m_source.at(index); }

    /// Fills \a pixels with PixelCount() * 3 bytes from \a frame, which must be the sign's size;
    /// false with one line in \a error otherwise. Transparent parts show as black, as on a screen
    /// with nothing behind them. Each byte goes through \a table when one is given (the colour
    /// correction, done in the same pass: a frame is read once); \a sum, when given, receives the
    /// sum of the bytes written.
    bool Map(const QImage &frame, QByteArray *pixels, QString *error,
             const std::array<uchar, 256> *table = nullptr, quint32 *sum = nullptr) const;

private:
    int m_width;
    int m_height;
    std::array<int, 3> m_order;
    QVector<int> m_source;
};
