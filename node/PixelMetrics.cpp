/*
 * Rounds a font's ascent and descent up to whole pixels; every constructor ends in the private
 * one.
 */
#include "PixelMetrics.h"

#include <QFontMetricsF>
#include <QRawFont>

#include <cmath>

namespace Ro::RNodeAnimationText {

PixelMetrics::PixelMetrics(const QFont &font)
{
    const QFontMetricsF metrics(font);
    *this = PixelMetrics(metrics.ascent(), metrics.descent());
}

PixelMetrics::PixelMetrics(const QRawFont &font)
    : PixelMetrics(font.ascent(), font.descent())
{}

// std::ceil turns an ascent of 11.2 into 12.
PixelMetrics::PixelMetrics(qreal ascent, qreal descent)
    : m_ascent(int(std::ceil(ascent)))
    , m_descent(int(std::ceil(descent)))
{}

} // namespace Ro::RNodeAnimationText
