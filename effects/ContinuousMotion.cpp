#include "ContinuousMotion.h"

#include "EffectFrame.h"
#include "PlayLayout.h"
#include "PlayState.h"

#include <QPainter>

#include <limits>

namespace Ro::RNodeAnimationText {

namespace {

int Clamped(qint64 sum)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), sum, qint64(std::numeric_limits<int>::max())));
}

/// A pass is over once the distance scrolled in it has reached the band's length.
bool PassComplete(float scrolled, int bandLength)
{
    return scrolled >= bandLength;
}

// The band repeats the text without a gap: after the last character comes the first again.
int Next(int j, int count)
{
    return (j + 1) % count;
}

int Previous(int j, int count)
{
    return j > 0 ? j - 1 : count - 1;
}

// Up and down: the column of characters is centred on the widest one.
double ColumnX(const PlayState &e)
{
    return EffectFrame::FrameWidth(e) * 0.5 - e.maxCharWidth * 0.5;
}

} // namespace

EffectStep ContinuousMotion::Step(int style)
{
    const EffectTable::MotionRow *row = EffectTable::Motion(style);
    return row ? row->step : nullptr;
}

qint64 ContinuousMotion::PassSteps(const PlayLayout &layout, int style, int step)
{
    if (!IsValid(style))
        return -1;
    const int band = ContinueStyle::Sideways(style) ? layout.totalTextWidth : layout.totalTextHeight;
    // The distance is kept in a float, as the engine keeps it.
    return PlayLayout::StepsUntil(step, [band](qint64 p) { return PassComplete(float(p), band); });
}

int ContinuousMotion::LayoutLimit(const PlayState &e, int extent)
{
    const qint64 limit = 2 * qint64(e.glyphPaths.size()) + 4 * (qint64(qMax(0, extent)) + 1);
    return int(qMin<qint64>(limit, 1 << 24));
}

void ContinuousMotion::Scroll(PlayState &e, int extent, int bandLength)
{
    e.currentChar += e.step;
    e.colourPhase += 1;
    e.scrollOffset += e.step;
    // The band repeats every bandLength pixels, so going back by one period shows the same picture.
    if (qint64(e.currentChar) >= qint64(extent) + bandLength)
        e.currentChar = extent;
    if (PassComplete(e.scrollOffset, bandLength)) {
        e.passes += 1;
        e.scrollOffset = 0.0f;
        e.passEnded = true;
    }
}

// One frame of the band along \a vertical or horizontal: the characters \a layOut places (it
// returns the running sum of their widths or heights), drawn; then the band scrolls.
template<typename LayOut>
void ContinuousMotion::BandFrame(PlayState &e, bool vertical, LayOut &&layOut, bool shiftedByFirstWidth)
{
    const int extent = vertical ? EffectFrame::FrameHeight(e) : EffectFrame::FrameWidth(e);
    const int bandLength = vertical ? e.totalTextHeight : e.totalTextWidth;
    if (EffectFrame::Begin(e)) {
        qint64 sum = 0;
        if (bandLength > 0 && !e.glyphPaths.isEmpty())
            sum = layOut(BandWalk{extent, int(e.glyphPaths.size()), LayoutLimit(e, extent)});
        e.continueState = Clamped(sum);
        if (shiftedByFirstWidth) {
            e.painter->save();
            e.painter->translate(-EffectFrame::Width(e, EffectFrame::VisualAt(e, 0)), 0);
            EffectFrame::DrawPath(e);
            e.painter->restore();
        } else {
            EffectFrame::DrawPath(e);
        }
        EffectFrame::End(e);
    }
    Scroll(e, extent, bandLength);
}

void ContinuousMotion::LeftShift(PlayState &e)
{
    // The band's first character enters at x = W; the layout stops with the first character that
    // starts right of the frame.
    BandFrame(e, false, [&e](const BandWalk &band) {
        qint64 sum = 0;
        for (int j = 0, n = 0; sum <= e.currentChar && n < band.limit; ++n) {
            const qint64 x = band.extent + sum - e.currentChar;
            const int c = EffectFrame::VisualAt(e, j);
            const int width = EffectFrame::Width(e, c);
            if (x >= 0 || x + width > 0)
                EffectFrame::Place(e, c, double(x), EffectFrame::RestY(e, c));
            sum += width;
            j = Next(j, band.outlines);
        }
        return sum;
    });
}

void ContinuousMotion::RightShift(PlayState &e)
{
    // Laid out from the last character leftwards; the character whose left edge has passed x = 0
    // ends the layout. The whole band sits one first-character width further left.
    const auto layOut = [&e](const BandWalk &band) {
        qint64 sum = 0;
        for (int j = band.outlines - 1, n = 0; n < band.limit; ++n) {
            const qint64 x = e.currentChar - sum;
            if (x < 0)
                break;
            const int c = EffectFrame::VisualAt(e, j);
            if (x <= band.extent + EffectFrame::Width(e, c))
                EffectFrame::Place(e, c, double(x), EffectFrame::RestYExact(e, c));
            j = Previous(j, band.outlines);
            sum += EffectFrame::Width(e, EffectFrame::VisualAt(e, j));
        }
        return sum;
    };
    BandFrame(e, false, layOut, true);
}

void ContinuousMotion::UpShift(PlayState &e)
{
    // Each character rises from the frame bottom; risen is how far.
    BandFrame(e, true, [&e](const BandWalk &band) {
        const int h = band.extent;
        const double columnX = ColumnX(e);
        qint64 sum = 0;
        for (int j = 0, n = 0; n < band.limit; ++n) {
            const qint64 risen = e.currentChar - sum;
            if (risen < 0)
                break;
            const int height = EffectFrame::Height(e, j);
            if (risen <= h || risen - height <= h) // not yet gone at the top
                EffectFrame::Place(e, j, columnX, double(h - risen - EffectFrame::Descent(e, j) + height));
            j = Next(j, band.outlines);
            sum += EffectFrame::Height(e, j);
        }
        return sum;
    });
}

void ContinuousMotion::DownShift(PlayState &e)
{
    // Laid out from the last character upwards; nothing shows before the band has moved.
    BandFrame(e, true, [&e](const BandWalk &band) {
        const double columnX = ColumnX(e);
        qint64 sum = 0;
        for (int j = band.outlines - 1, n = 0; n < band.limit; ++n) {
            const qint64 y = e.currentChar + sum;
            if (y < 1)
                break;
            if (y <= band.extent || y - EffectFrame::Height(e, j) < band.extent) // not yet gone at the bottom
                EffectFrame::Place(e, j, columnX, double(y));
            j = Previous(j, band.outlines);
            sum -= EffectFrame::Height(e, j);
        }
        return sum;
    });
}

} // namespace Ro::RNodeAnimationText
