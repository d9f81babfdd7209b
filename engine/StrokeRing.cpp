#include "StrokeRing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Ro::RNodeAnimationText {

namespace {

// Room around the glyph's control points for the pen, which may reach a pixel beyond them.
constexpr int PenMargin = 2;

/// to[k] |= from[k] for k in [0, n), eight pixels at a time: mask bytes are 0 or 1, so a word's
/// OR is the OR of its bytes, and the byte loop alone would not be vectorised (the two may alias).
void OrInto(uchar *to, const uchar *from, int n)
{
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, to + k, 8);
        std::memcpy(&b, from + k, 8);
        a |= b;
        std::memcpy(to + k, &a, 8);
    }
    for (; k < n; ++k)
        to[k] |= from[k];
}

} // namespace

StrokeRing StrokeRing::Of(const QPainterPath &glyph, const QPen &pen)
{
    StrokeRing ring;
    ring.m_built = true;
    ring.m_pen = pen;
    if (glyph.isEmpty())
        return ring;
    ring.m_spans = GlyphSpans::Of(glyph);
    const QRectF bounds = glyph.controlPointRect();
    const int left = int(std::floor(bounds.left())) - PenMargin;
    const int top = int(std::floor(bounds.top())) - PenMargin;
    ring.m_origin = QPoint(-left, -top);
    ring.m_size = QSize(int(std::ceil(bounds.right())) + PenMargin + 1 - left,
                        int(std::ceil(bounds.bottom())) + PenMargin + 1 - top);
    QImage picture(ring.m_size, QImage::Format_ARGB32);
    picture.fill(0);
    {
        // As the engine's painter draws the letters: no antialiasing, the letters' pen, and a brush
        // (a hollow letter's ring stays outside its outline).
        QPainter painter(&picture);
        QPen white = pen;
        white.setBrush(Qt::white);
        painter.setPen(white);
        painter.setBrush(Qt::white);
        painter.drawPath(glyph.translated(ring.m_origin));
    }
    ring.m_pixels.resize(ring.m_size.width() * ring.m_size.height());
    MarkFrom(picture, picture.rect(), ring.m_pixels);
    return ring;
}

bool StrokeRing::SamePen(const QPen &a, const QPen &b)
{
    // The colour does not change which pixels a pen draws; its shape does.
    return a.style() == b.style() && a.widthF() == b.widthF() && a.isCosmetic() == b.isCosmetic() &&
           a.capStyle() == b.capStyle() && a.joinStyle() == b.joinStyle() &&
           a.miterLimit() == b.miterLimit() &&
           (a.style() != Qt::CustomDashLine || a.dashPattern() == b.dashPattern());
}

bool StrokeRing::DrawnLike(const QPen &pen) const
{
    return m_built && SamePen(m_pen, pen);
}

QRect StrokeRing::MarkAt(QVector<uchar> &mask, const QSize &frame, int x, int y) const
{
    const QRect placed(QPoint(x, y) - m_origin, m_size);
    const QRect area = placed & QRect(QPoint(0, 0), frame);
    if (area.isEmpty())
        return QRect();
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const uchar *from = m_pixels.constData() + (row - placed.top()) * m_size.width();
        uchar *to = mask.data() + row * frame.width();
        OrInto(to + area.left(), from + area.left() - placed.left(), area.width());
    }
    return area;
}

QRect StrokeRing::MarkFrom(const QImage &letters, const QRect &reach, QVector<uchar> &mask)
{
    // Added to the letters of the frame's earlier batches. Rows only for the lit area: the letters usually
    // span the reach's width, and a test per pixel would keep the loop from doing many pixels at once.
    int top = -1;
    int bottom = -1;
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(letters.constScanLine(y));
        uchar *to = mask.data() + y * letters.width();
        uchar any = 0;
        for (int x = reach.left(); x <= reach.right(); ++x) {
            const uchar lit = (line[x] >> 24) != 0;
            to[x] |= lit;
            any |= lit;
        }
        if (any) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    return top < 0 ? QRect() : QRect(reach.left(), top, reach.width(), bottom - top + 1);
}

void StrokeRing::Lay(QImage &frame, const QVector<uchar> &mask, const QRect &area, int width, QRgb colour,
                     QVector<uchar> &grown)
{
    if (area.isEmpty() || width < 1)
        return;
    const int w = frame.width();
    const QRect around = area.adjusted(-width, -width, width, width) & frame.rect();
    const int left = around.left();
    const int right = around.right();
    // One row more than the frame: the scratch row the columns are grown into.
    if (grown.size() < mask.size() + w)
        grown.resize(mask.size() + w);
    // Grown in two passes, along the rows, then down the columns: a square of 2 width + 1 pixels
    // around every letter pixel, which is what width steps to the 8 neighbours reach. Whole rows at
    // a time, so that the compiler can do many pixels at once.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar *from = mask.constData() + y * w;
        uchar *to = grown.data() + y * w;
        std::memcpy(to + left, from + left, size_t(right - left + 1));
        for (int d = 1; d <= width; ++d) {
            const int start = std::max(left, d);
            OrInto(to + start, from + start - d, right - start + 1);
            const int end = std::min(right, w - 1 - d);
            OrInto(to + left, from + left + d, end - left + 1);
        }
    }
    uchar *column = grown.data() + mask.size();
    for (int y = around.top(); y <= around.bottom(); ++y) {
        const int first = std::max(area.top(), y - width);
        const int last = std::min(area.bottom(), y + width);
        std::memset(column + left, 0, size_t(right - left + 1));
        for (int k = first; k <= last; ++k)
            OrInto(column + left, grown.constData() + k * w + left, right - left + 1);
        const uchar *letters = mask.constData() + y * w;
        QRgb *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        int x = left;
        // Eight pixels at a time where none of them is ring.
        for (; x + 8 <= right + 1; x += 8) {
            quint64 around8;
            quint64 letters8;
            std::memcpy(&around8, column + x, 8);
            std::memcpy(&letters8, letters + x, 8);
            if ((around8 & ~letters8) == 0)
                continue;
            for (int k = x; k < x + 8; ++k)
                if (column[k] & ~letters[k])
                    line[k] = colour;
        }
        for (; x <= right; ++x)
            if (column[x] & ~letters[x])
                line[x] = colour;
    }
}

} // namespace Ro::RNodeAnimationText
