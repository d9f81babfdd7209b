/*
 * Turns an outline into one byte per pixel by filling it with an unantialiased painter. It then
 * works on those bytes (growing the shape, stacking moved copies of it, cutting one shape out of
 * another) and turns the result back into a path of pixel squares. Each shape keeps a rectangle in
 * the outline's coordinates, so shapes line up through their rectangles.
 */
#include "PixelShape.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Ro::RNodeAnimationText {

namespace {

// How far an outline's control points may lie from the origin and still be filled: a damaged
// outline far out costs nothing.
constexpr double FarthestPoint = 1 << 20;

} // namespace

PixelShape PixelShape::Filled(const QPainterPath &outline)
{
    PixelShape shape;
    const QRectF bounds = outline.controlPointRect();
    // Bounds beyond 2^20 pixels are refused before the floor and ceil below are cast to int, where
    // they could overflow.
    if (outline.isEmpty() || !bounds.isValid() || std::abs(bounds.left()) > FarthestPoint ||
        std::abs(bounds.top()) > FarthestPoint || std::abs(bounds.right()) > FarthestPoint ||
        std::abs(bounds.bottom()) > FarthestPoint)
        return shape;
    const int left = int(std::floor(bounds.left()));
    const int top = int(std::floor(bounds.top()));
    // The +1 keeps the pixel at the ceiling edge: bounds from 2.5 to 7.5 give left 2 and width 7.
    // Anything past MaximumSide on the right or bottom is cut off.
    const int width = std::min(MaximumSide, int(std::ceil(bounds.right())) - left + 1);
    const int height = std::min(MaximumSide, int(std::ceil(bounds.bottom())) - top + 1);
    if (width <= 0 || height <= 0)
        return shape;
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(0);
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addPath(outline.translated(-left, -top));
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(path);
    }
    shape.m_rect = QRect(left, top, width, height);
    shape.m_pixels.resize(width * height);
    uchar *to = shape.m_pixels.data();
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            *to++ = line[x] != 0;
    }
    return shape;
}

bool PixelShape::Contains(int x, int y) const
{
    return m_rect.contains(x, y) && At(x, y) != 0;
}

uchar PixelShape::At(int x, int y) const
{
    // There is no range check here: Contains tests the rectangle first, and Without reads only
    // inside both rectangles.
    return m_pixels.at((y - m_rect.top()) * m_rect.width() + x - m_rect.left());
}

PixelShape PixelShape::Grown(int steps) const
{
    if (IsEmpty() || steps <= 0)
        return *this;
    PixelShape grown;
    grown.m_rect = m_rect.adjusted(-steps, -steps, steps, steps);
    const int width = grown.m_rect.width();
    const int height = grown.m_rect.height();
    // A square of 2 steps + 1 pixels around every pixel, in two passes: along the rows, then down
    // the columns, each counting the pixels in a window that slides one pixel at a time, so that the
    // cost does not grow with the steps.
    QVector<uchar> rows(width * m_rect.height(), 0);
    for (int y = 0; y < m_rect.height(); ++y) {
        const uchar *from = m_pixels.constData() + y * m_rect.width();
        uchar *to = rows.data() + y * width;
        int inWindow = 0;
        for (int x = 0; x < width; ++x) {
            // Window of the source columns x - 2 steps .. x (in the grown row's columns).
            const int entering = x;
            // Grown column x takes source columns x - 2 steps to x. With steps 1, a lit source
            // column 0 lights grown columns 0 to 2, which are source columns -1 to 1.
            const int leaving = x - 2 * steps - 1;
            if (entering < m_rect.width())
                inWindow += from[entering];
            if (leaving >= 0)
                inWindow -= from[leaving];
            to[x] = inWindow != 0;
        }
    }
    grown.m_pixels.resize(width * height);
    // The second pass reads the row pass's result, so the two passes together give a square window
    // of 2 steps + 1 pixels, which is the 8-neighbour distance.
    for (int x = 0; x < width; ++x) {
        int inWindow = 0;
        for (int y = 0; y < height; ++y) {
            const int entering = y;
            const int leaving = y - 2 * steps - 1;
            if (entering < m_rect.height())
                inWindow += rows.at(entering * width + x);
            if (leaving >= 0)
                inWindow -= rows.at(leaving * width + x);
            grown.m_pixels[y * width + x] = inWindow != 0;
        }
    }
    return grown;
}

PixelShape PixelShape::Copies(const QPoint &step, int copies) const
{
    if (IsEmpty() || copies <= 0)
        return PixelShape();
    PixelShape together;
    // The rectangle is the union of every moved rectangle; the shape's own place is left out,
    // since k starts at 1.
    together.m_rect = m_rect.translated(step);
    for (int k = 2; k <= copies; ++k)
        together.m_rect |= m_rect.translated(step * k);
    together.m_pixels.fill(0, together.m_rect.width() * together.m_rect.height());
    for (int k = 1; k <= copies; ++k) {
        // This finds where copy k starts in the combined bytes. With step (1, 1), 4 copies and a
        // 10x10 shape at (0, 0), the rectangle is 13x13 from (1, 1); copy 1 starts at (0, 0) and
        // copy 4 at (3, 3).
        const QPoint offset = step * k - together.m_rect.topLeft() + m_rect.topLeft();
        for (int y = 0; y < m_rect.height(); ++y) {
            const uchar *from = m_pixels.constData() + y * m_rect.width();
            uchar *to = together.m_pixels.data() + (y + offset.y()) * together.m_rect.width() + offset.x();
            for (int x = 0; x < m_rect.width(); ++x)
                to[x] |= from[x];
        }
    }
    return together;
}

PixelShape PixelShape::Without(const PixelShape &other) const
{
    PixelShape rest = *this;
    // When the rectangles do not meet, the intersection is empty and the shape comes back
    // unchanged.
    const QRect both = m_rect & other.m_rect;
    for (int y = both.top(); y <= both.bottom(); ++y)
        for (int x = both.left(); x <= both.right(); ++x)
            if (other.At(x, y) != 0)
                rest.m_pixels[(y - m_rect.top()) * m_rect.width() + x - m_rect.left()] = 0;
    return rest;
}

QPainterPath PixelShape::Outline() const
{
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    if (IsEmpty())
        return outline;
    struct Run
    {
        int x;
        int length;
        bool operator==(const Run &other) const { return x == other.x && length == other.length; }
    };
    const auto runsOf = [this](int y) {
        QVector<Run> runs;
        const uchar *line = m_pixels.constData() + y * m_rect.width();
        for (int x = 0; x < m_rect.width();) {
            if (!line[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_rect.width() && line[x])
                ++x;
            runs.append({start, x - start});
        }
        return runs;
    };
    // Rows with the same runs as the row above extend its rectangles downwards.
    QVector<Run> open;
    int openTop = 0;
    // Every rectangle turns the same way, and neither bands of rows nor runs within a row overlap,
    // so winding fill covers each pixel once. For example, a 2-pixel stem over 5 rows becomes one
    // 2x5 rectangle.
    const auto close = [&](int bottom) {
        for (const Run &run : qAsConst(open))
            outline.addRect(m_rect.left() + run.x, m_rect.top() + openTop, run.length, bottom - openTop);
    };
    for (int y = 0; y < m_rect.height(); ++y) {
        QVector<Run> runs = runsOf(y);
        // Identical runs extend the open rectangles down. Blank rows match the empty starting list
        // and add nothing.
        if (runs == open)
            continue;
        close(y);
        open = std::move(runs);
        openTop = y;
    }
    close(m_rect.height());
    return outline;
}

} // namespace Ro::RNodeAnimationText
