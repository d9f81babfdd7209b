#pragma once

#include <QtGlobal>

class QFont;
class QRawFont;

namespace Ro::RNodeAnimationText {

// A font's ascent, descent and line height in whole pixels, each rounded up as the font engine
// grid-fits them. Qt 5 reports these already; Qt 6 reports the unrounded design values, and the
// heights and descents written for the display controller must not depend on the Qt that built
// the plug-in.
class PixelMetrics
{
public:
    explicit PixelMetrics(const QFont &font);
    explicit PixelMetrics(const QRawFont &font);

    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int Height() const { return m_ascent + m_descent; }

private:
    PixelMetrics(qreal ascent, qreal descent);

    int m_ascent = 0;
    int m_descent = 0;
};

} // namespace Ro::RNodeAnimationText
