#pragma once

#include <QColor>
#include <QPointF>
#include <QtGlobal>

class QPainter;

namespace Ro {

// The drawing helpers the neon backgrounds and the neon GIF backgrounds have in common: a
// deterministic hash to place and colour things without a random source, and the soft glow.
class NeonPaint
{
public:
    /// Mixes \a bits (splitmix64's finaliser) into a number in [0, 1): neighbouring inputs give
    /// unrelated outputs, and the same input always the same output.
    static qreal Unit(quint64 bits);

    /// \a colour with alpha \a alpha, clamped to [0, 1].
    static QColor WithAlpha(QColor colour, qreal alpha);

    /// A disc of \a radius around \a centre that fades from \a colour to transparent at its rim.
    /// A valid \a core is the colour at the very centre, reaching \a colour at 30 % of the radius.
    static void Glow(QPainter &painter, const QPointF &centre, qreal radius, const QColor &colour,
                     const QColor &core = QColor());
};

} // namespace Ro
