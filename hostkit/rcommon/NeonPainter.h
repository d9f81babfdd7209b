#pragma once

#include "DrawNeonBg.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>

class QPainter;
class QPainterPath;

namespace Ro {

// Draws the neon animator's 28 procedural backgrounds: bright saturated strokes and glows on
// black, sized by the area so that they read on a 64x32 module as well as on a full-HD wall.
// Every picture is a pure function of the background number, the frame number and the seed, so a
// background can be drawn at any frame without history and tests see the same pictures each run.
class NeonPainter
{
public:
    static constexpr int Count = DrawNeonBg::DrawnBackgrounds;

    explicit NeonPainter(quint32 seed = 0);
    void SetSeed(quint32 seed) { m_seed = seed; }

    /// Draws background \a number (1..Count; any other number draws 1) at \a frame onto a painter
    /// whose device is \a size and already black.
    void Draw(QPainter &painter, const QSizeF &size, int number, int frame) const;

private:
    // What every drawing needs: the painter, the area, its unit length and the frame.
    struct Scene
    {
        QPainter &p;
        qreal w;
        qreal h;
        qreal u;  ///< one pixel on a 32-pixel-high module, scaled with the area
        qreal lw; ///< line width unit: one pixel on such a module, growing more slowly
        int f;
        QPointF Centre() const { return QPointF(w / 2, h / 2); }
    };
    using DrawFunction = void (NeonPainter::*)(const Scene &) const;
    static const DrawFunction Backgrounds[Count];

    /// A number in [0, 1) fixed by the seed, a stream and an index.
    qreal Random(int stream, int index, int salt = 0) const;

    static QColor Hue(qreal turns, qreal value = 1.0);
    static void Stroke(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width);
    static QPainterPath ShortSegments(const QPainterPath &path);
    static void Dot(QPainter &p, const QPointF &centre, qreal radius, const QColor &colour);
    /// 0 -> 1 -> 0 over \a period frames.
    static qreal Triangle(int frame, int period);

    void HorizontalStitching(const Scene &s) const;
    void VerticalStitching(const Scene &s) const;
    void FixedDisplay(const Scene &s) const;
    void RibbonOpeningClosing(const Scene &s) const;
    void CircularOpeningClosing(const Scene &s) const;
    void ColorfulFireworks(const Scene &s) const;
    void RhombicOpeningClosing(const Scene &s) const;
    void CircularExpansion(const Scene &s) const;
    void DiamondExtension(const Scene &s) const;
    void RandomizedCircle(const Scene &s) const;
    void RandomCrossLine(const Scene &s) const;
    void RandomFireworks(const Scene &s) const;
    void SnowFlowerDown(const Scene &s) const;
    void FallingCoins(const Scene &s) const;
    void SquareArray(const Scene &s) const;
    void DiamondArray(const Scene &s) const;
    void CircularArray(const Scene &s) const;
    void BubbleMachine(const Scene &s) const;
    void CurveLine(const Scene &s) const;
    void AudioBeating(const Scene &s) const;
    void FanLineGradient(const Scene &s) const;
    void FanColorGradient(const Scene &s) const;
    void Windmills(const Scene &s) const;
    void ColorChange(const Scene &s) const;
    void CircularScattering(const Scene &s) const;
    void ConicalLineGradient(const Scene &s) const;
    void LowerLeftScattering(const Scene &s) const;
    void TopScattering(const Scene &s) const;

    // Shared by the array and scattering backgrounds.
    enum class Cell { Square, Diamond, Circle };
    void CellArray(const Scene &s, Cell cell) const;
    void Scatter(const Scene &s, const QPointF &origin, qreal fromDeg, qreal spanDeg, int stream) const;
    void Burst(const Scene &s, const QPointF &centre, qreal age, qreal radius, qreal hue, int rays,
               bool gravity) const;

    quint32 m_seed;
};

} // namespace Ro
