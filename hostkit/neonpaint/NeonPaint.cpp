/*
 * Static painting helpers: Unit turns a 64-bit value into a repeatable number in [0, 1), WithAlpha
 * copies a colour with a clamped alpha, and Glow fills a disc with a radial gradient that fades to
 * transparent, using WithAlpha for the rim stop.
 */
#include "NeonPaint.h"

#include <QPainter>
#include <QRadialGradient>

namespace Ro {

qreal NeonPaint::Unit(quint64 bits)
{
    quint64 x = bits;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // The top 53 bits fill a double's mantissa exactly.
    return qreal(x >> 11) / qreal(1ull << 53);
}

QColor NeonPaint::WithAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(qBound<qreal>(0, alpha, 1));
    return colour;
}

void NeonPaint::Glow(QPainter &painter, const QPointF &centre, qreal radius, const QColor &colour,
                     const QColor &core)
{
    QRadialGradient gradient(centre, radius);
    if (core.isValid()) {
        gradient.setColorAt(0, core);
        gradient.setColorAt(0.3, colour);
    } else {
        gradient.setColorAt(0, colour);
    }
    gradient.setColorAt(1, WithAlpha(colour, 0));
    // With no pen, the disc has no outline, so the fade reaches the rim unbroken.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace Ro
