#pragma once

#include <QRect>
#include <QVector>

class QPainterPath;
class QPoint;

namespace Ro::RNodeAnimationText {

// A shape as whole pixels: where the path operations on an outline (union, difference) would cost
// more than a glyph may, the decoration is worked out on the pixels the outline covers instead,
// which costs what the pixels cost whatever the outline, and handed back as an outline of pixel
// squares that the painter fills to exactly those pixels wherever it is placed whole-pixel.
class PixelShape
{
public:
    /// The largest side, in pixels, of a shape: the largest frame's. What an outline covers beyond
    /// it, from its top left corner, is left out.
    static constexpr int MaximumSide = 4096;

    /// The pixels \a outline covers as the engine's painter fills it (no antialiasing, non-zero
    /// winding), its origin at (0, 0).
    static PixelShape Filled(const QPainterPath &outline);

    bool IsEmpty() const { return m_rect.isEmpty(); }
    /// Where the shape's pixels may lie.
    QRect Rect() const { return m_rect; }
    bool Contains(int x, int y) const;

    /// Every pixel within \a steps steps to any of the 8 neighbours of one of the shape's: what
    /// the stroke ring adds around the letters.
    PixelShape Grown(int steps) const;
    /// The shape's copies moved by \a step, 2 \a step, ... \a copies \a step, together (not the
    /// shape itself).
    PixelShape Copies(const QPoint &step, int copies) const;
    /// The shape's pixels that \a other does not have.
    PixelShape Without(const PixelShape &other) const;

    /// An outline of the pixels as squares, rows of equal runs merged into rectangles, all turning
    /// one way.
    QPainterPath Outline() const;

private:
    uchar At(int x, int y) const;

    QRect m_rect;            ///< in the outline's coordinates
    QVector<uchar> m_pixels; ///< one byte, 0 or 1, a pixel of m_rect, row by row
};

} // namespace Ro::RNodeAnimationText
