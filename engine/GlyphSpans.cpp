#include "GlyphSpans.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int MaximumSide = 4096;
constexpr double FixedSteps = 64;    // the painter's 1/64 pixel
constexpr double RoundingGap = 1e-6; // of a rounding step: far above the error of adding a move
// Coordinates below 4096 on a grid of 2^-39 keep every bit when whole pixels are added; a curve's
// flattening halves its points up to 27 times.
constexpr int LineGridBits = 39;
constexpr int CurveGridBits = 12;

// The outline filled alone, or with a rectangle around the whole picture turning one way or the
// other, as the engine's painter fills it.
QImage Filled(const QPainterPath &outline, const QSize &size, int rectangle)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(0);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPath(outline);
    if (rectangle != 0) {
        QPainterPath around;
        around.addRect(QRectF(QPointF(0, 0), QSizeF(size)));
        path.addPath(rectangle > 0 ? around : around.toReversed());
    }
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    return picture;
}

// Whether a pixel covered in \a alone is covered in \a withRectangle too: then its winding is not
// the one the rectangle cancels.
bool AnyCoveredInBoth(const QImage &alone, const QImage &withRectangle)
{
    for (int y = 0; y < alone.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(alone.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(withRectangle.constScanLine(y));
        for (int x = 0; x < alone.width(); ++x)
            if (a[x] != 0 && b[x] != 0)
                return true;
    }
    return false;
}

} // namespace

bool GlyphSpans::Exact(const QPainterPath &outline)
{
    bool curves = false;
    for (int i = 0; i < outline.elementCount() && !curves; ++i)
        curves = outline.elementAt(i).type == QPainterPath::CurveToElement;
    const auto exact = [curves](qreal coordinate) {
        if (std::abs(coordinate) >= MaximumSide)
            return false;
        // Whole pixels added to a coordinate this fine stay exact within a frame, and so does the
        // flattening of a curve from a coordinate of the coarser grid.
        const double fine = std::ldexp(coordinate, curves ? CurveGridBits : LineGridBits);
        if (fine == std::floor(fine))
            return true;
        if (curves)
            return false;
        // Otherwise its rounding must be far from the steps (whole and half 1/64) where the
        // painter's rounding could turn either way.
        const double halfSteps = coordinate * 2 * FixedSteps;
        return std::abs(halfSteps - std::round(halfSteps)) > RoundingGap;
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element &element = outline.elementAt(i);
        if (!exact(element.x) || !exact(element.y))
            return false;
    }
    return true;
}

GlyphSpans GlyphSpans::Of(const QPainterPath &outline)
{
    GlyphSpans spans;
    spans.m_built = true;
    spans.m_bounds = outline.controlPointRect();
    if (outline.isEmpty() || !spans.m_bounds.isValid() || !Exact(outline))
        return spans;
    // Filled one pixel inside a picture of its own, with its coordinates positive as in every place
    // that FitsAt.
    const int left = int(std::floor(spans.m_bounds.left())) - 1;
    const int top = int(std::floor(spans.m_bounds.top())) - 1;
    const QSize size(int(std::ceil(spans.m_bounds.right())) - left + 2,
                     int(std::ceil(spans.m_bounds.bottom())) - top + 2);
    if (size.width() > MaximumSide || size.height() > MaximumSide)
        return spans;
    const QPainterPath placed = outline.translated(-left, -top);
    const QImage alone = Filled(placed, size, 0);
    // The rectangle turning one way cancels a winding of its opposite: nothing of the outline left
    // covered means every covered pixel has that winding.
    if (!AnyCoveredInBoth(alone, Filled(placed, size, 1)))
        spans.m_turn = -1;
    else if (!AnyCoveredInBoth(alone, Filled(placed, size, -1)))
        spans.m_turn = 1;
    else
        return spans;
    for (int y = 0; y < alone.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(alone.constScanLine(y));
        for (int x = 0; x < alone.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < alone.width() && row[x] != 0)
                ++x;
            spans.m_runs.append({y + top, start + left, x - start});
        }
    }
    if (spans.m_runs.isEmpty())
        spans.m_turn = 0;
    spans.m_fits = true;
    return spans;
}

bool GlyphSpans::FitsAt(int x, int y, const QSize &frame) const
{
    if (!m_fits)
        return false;
    // The painter samples each row at pixel centres: an outline from 0 to a pixel short of the far
    // edges is scanned without clipping.
    const QRectF placed = m_bounds.translated(x, y);
    return placed.left() >= 0 && placed.top() >= 0 && placed.right() <= frame.width() - 1 &&
           placed.bottom() <= frame.height() - 1;
}

void GlyphSpans::FillAt(QImage &frame, int x, int y, QRgb colour) const
{
    if (frame.depth() != 32)
        return;
    uchar *bits = frame.bits();
    const qsizetype stride = frame.bytesPerLine();
    for (const Run &run : m_runs) {
        // FitsAt keeps every run inside; the frame's edges still bound every write.
        const int row = run.y + y;
        const int from = std::max(0, run.x + x);
        const int to = std::min(frame.width(), run.x + x + run.length);
        if (row < 0 || row >= frame.height() || from >= to)
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(bits + row * stride);
        std::fill(line + from, line + to, colour);
    }
}

} // namespace Ro::RNodeAnimationText
