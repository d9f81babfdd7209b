#pragma once

#include <QRectF>
#include <QRgb>
#include <QVector>

class QImage;
class QPainterPath;
class QSize;

namespace Ro::RNodeAnimationText {

// The pixels an outline covers when the engine's painter fills it (no antialiasing, non-zero
// winding), as runs of pixels per row, found once by filling the outline at a whole-pixel offset.
//
// The painter rounds an outline's coordinates to 1/64 pixel and scans the rounded outline in whole
// numbers, so moved by whole pixels it covers the same pixels moved alike, provided that the move
// changes no rounding and that nothing is clipped: every coordinate must be far from a rounding
// step or on the grid where adding whole pixels is exact (curves must be on the 1/64 grid for their
// flattening to be exact too), and the outline must lie inside the frame, its coordinates positive.
// An outline that is not Exact never fits.
//
// Several outlines filled as one path cover the union of their pixels only when no two cancel: the
// turn tells whether every covered pixel has the winding +1 (Turn 1), or every one -1 (Turn -1);
// outlines of one turn may be laid side by side. A mixed outline (Turn 0 with runs) never fits.
class GlyphSpans
{
public:
    /// The runs of \a outline with its origin at (0, 0).
    static GlyphSpans Of(const QPainterPath &outline);

    /// False for a default-constructed value, whose runs are still to be found.
    bool IsBuilt() const { return m_built; }
    /// Whether the outline moved by (x, y) covers exactly its runs moved alike in a frame of
    /// \a frame pixels.
    bool FitsAt(int x, int y, const QSize &frame) const;
    /// 1 or -1, the winding of every covered pixel; 0 when nothing is covered.
    int Turn() const { return m_turn; }
    /// Sets the pixels of the runs, moved by (x, y), to \a colour in \a frame (32 bits a pixel).
    /// Only for a place that FitsAt.
    void FillAt(QImage &frame, int x, int y, QRgb colour) const;

private:
    struct Run
    {
        int y;
        int x;
        int length;
    };

    /// Whether whole-pixel moves of \a outline change none of the painter's rounding.
    static bool Exact(const QPainterPath &outline);

    bool m_built = false;
    bool m_fits = false; ///< exact, of one turn and not larger than a frame
    int m_turn = 0;
    QRectF m_bounds; ///< the outline's control points
    QVector<Run> m_runs;
};

} // namespace Ro::RNodeAnimationText
