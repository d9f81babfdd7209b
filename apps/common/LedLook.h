#pragma once

#include <QColor>
#include <QImage>

class QPainter;
class QPoint;

// The look of an LED panel: every pixel of a screen image becomes one round dot of a whole-number
// zoom, with dark gaps between the dots, and unlit dots stay faintly visible. The editor's screen
// and the renderer's --led-look output draw it here, so they look the same.
class LedLook
{
public:
    /// From this zoom on the dots are drawn; below it the pixels stay square.
    static constexpr int MinimumDotZoom = 3;
    /// An unlit LED is not black: the dot shows faintly against the darker gap.
    static QColor UnlitDot() { return QColor(0x1d, 0x1f, 0x21); }
    static QColor Gap() { return QColor(0x07, 0x07, 0x08); }

    /// Paints \a screen enlarged \a zoom times, with its top left corner at \a topLeft.
    void Paint(QPainter &painter, const QPoint &topLeft, const QImage &screen, int zoom);
    /// \a screen enlarged \a zoom times as an opaque image of LED dots.
    QImage Render(const QImage &screen, int zoom);

private:
    const QImage &DotMask(int zoom);

    QImage m_dotMask; ///< one cell of the dot grid, with alpha so that the dot's hole stays see-through
    int m_dotMaskZoom = 0;
};
