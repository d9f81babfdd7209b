#pragma once

#include "GlyphSpans.h"

#include <QPen>
#include <QRect>
#include <QVector>

class QImage;
class QPainterPath;
class QSize;

namespace Ro::RNodeAnimationText {

// The stroke as a ring of whole pixels: every pixel outside the letters within the stroke width
// (counted in steps to any of the 8 neighbours) of a pixel the letters light takes the stroke
// colour, so that no letter pixel borders the background at any size. A band around the outlines
// filled as a path cannot promise that: at one pixel its rounding and the letters' rounding part
// ways and leave letter pixels bare.
//
// The ring is grown from the batch's letter mask, the pixels the glyphs cover when drawn with the
// letters' pen and a brush (hollow letters too, whose ring stays outside the outline). A glyph placed
// whole-pixel and upright marks its mask from its pixels found once (a value of this class); any
// other batch fills its glyphs into a picture of the frame to find them.
class StrokeRing
{
public:
    /// The pixels \a glyph covers with its origin at (0, 0), filled and drawn with \a pen.
    static StrokeRing Of(const QPainterPath &glyph, const QPen &pen);

    /// False for a default-constructed value, whose pixels are still to be found.
    bool IsBuilt() const { return m_built; }
    /// Whether the pixels were found with a pen that draws like \a pen.
    bool DrawnLike(const QPen &pen) const;
    /// Whether the glyph moved by (x, y) covers exactly its pixels moved alike in a frame of
    /// \a frame pixels.
    bool FitsAt(int x, int y, const QSize &frame) const { return m_spans.FitsAt(x, y, frame); }
    /// Marks the pixels, moved by (x, y), in \a mask (one byte a pixel, \a frame pixels); returns
    /// the marked area, within the frame.
    QRect MarkAt(QVector<uchar> &mask, const QSize &frame, int x, int y) const;

    /// Marks in \a mask (one byte a pixel of \a letters) the pixels painted in \a letters within
    /// \a reach; returns the area of those marked.
    static QRect MarkFrom(const QImage &letters, const QRect &reach, QVector<uchar> &mask);
    /// Sets to \a colour every pixel of \a frame (32 bits a pixel) not in \a mask but within
    /// \a width steps of a pixel of \a mask that lies in \a area. \a grown is scratch memory.
    static void Lay(QImage &frame, const QVector<uchar> &mask, const QRect &area, int width, QRgb colour,
                    QVector<uchar> &grown);

private:
    static bool SamePen(const QPen &a, const QPen &b);

    bool m_built = false;
    QPen m_pen;         ///< the pen the pixels were drawn with
    GlyphSpans m_spans; ///< the glyph's own fill, for where whole-pixel moves keep its pixels
    QPoint m_origin;    ///< where the glyph's origin lies in m_pixels
    QSize m_size;       ///< of m_pixels
    QVector<uchar> m_pixels;
};

} // namespace Ro::RNodeAnimationText
