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
    return int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
}

/// A pass is over once the distance scrolled in it has reached the band's length.
bool PassComplete(float scrolled, int bandLength)
{
    return scrolled >= bandLength;
}

} // namespace

EffectStep ContinuousMotion::Step(int style)
{
    static const EffectStep steps[Count] = {LeftShift, RightShift, UpShift, DownShift};
    return IsValid(style) ? steps[style] : nullptr;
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

void ContinuousMotion::LeftShift(PlayState &e)
{
    const int w = EffectFrame::FrameWidth(e);
    const int outlines = e.glyphPaths.size();
    if (EffectFrame::Begin(e)) {
        // The band's first character enters at x = W; the layout stops with the first character
        // that starts right of the frame.
        qint64 sum = 0;
        if (e.totalTextWidth > 0 && outlines > 0) {
            const int limit = LayoutLimit(e, w);
            for (int j = 0, n = 0; sum <= e.currentChar && n < limit; ++n) {
                const qint64 x = w + sum - e.currentChar;
                const int c = EffectFrame::VisualAt(e, j);
                const int width = EffectFrame::Width(e, c);
                if (x >= 0 || x + width > 0)
                    EffectFrame::Place(e, c, double(x), EffectFrame::RestY(e, c));
                sum += width;
                j = (j + 1) % outlines;
            }
        }
        e.continueState = Clamped(sum);
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    Scroll(e, w, e.totalTextWidth);
}

void ContinuousMotion::RightShift(PlayState &e)
{
    const int w = EffectFrame::FrameWidth(e);
    const int outlines = e.glyphPaths.size();
    if (EffectFrame::Begin(e)) {
        // Laid out from the last character leftwards; the character whose left edge has passed
        // x = 0 ends the layout.
        qint64 sum = 0;
        if (e.totalTextWidth > 0 && outlines > 0) {
            const int limit = LayoutLimit(e, w);
            for (int j = outlines - 1, n = 0; n < limit; ++n) {
                const qint64 x = e.currentChar - sum;
                if (x < 0)
                    break;
                const int c = EffectFrame::VisualAt(e, j);
                if (x <= w + EffectFrame::Width(e, c))
                    EffectFrame::Place(e, c, double(x), EffectFrame::RestYExact(e, c));
                j = j > 0 ? j - 1 : outlines - 1;
                sum += EffectFrame::Width(e, EffectFrame::VisualAt(e, j));
            }
        }
        e.continueState = Clamped(sum);
        // The whole band sits one first-character width further left.
        e.painter->save();
        e.painter->translate(-EffectFrame::Width(e, EffectFrame::VisualAt(e, 0)), 0);
        EffectFrame::DrawPath(e);
        e.painter->restore();
        EffectFrame::End(e);
    }
    Scroll(e, w, e.totalTextWidth);
}

void ContinuousMotion::UpShift(PlayState &e)
{
    const int h = EffectFrame::FrameHeight(e);
    const int outlines = e.glyphPaths.size();
    if (EffectFrame::Begin(e)) {
        const double columnX = EffectFrame::FrameWidth(e) * 0.5 - e.maxCharWidth * 0.5;
        qint64 sum = 0;
        if (e.totalTextHeight > 0 && outlines > 0) {
            const int limit = LayoutLimit(e, h);
            for (int j = 0, n = 0; n < limit; ++n) {
                // How far character j has risen above the frame bottom.
                const qint64 risen = e.currentChar - sum;
                if (risen < 0)
                    break;
                const int height = EffectFrame::Height(e, j);
                const bool leftAtTop = risen > h && risen - height > h;
                if (!leftAtTop)
                    EffectFrame::Place(e, j, columnX,
                                       double(h - risen - EffectFrame::Descent(e, j) + height));
                j = (j + 1) % outlines;
                sum += EffectFrame::Height(e, j);
            }
        }
        e.continueState = Clamped(sum);
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    Scroll(e, h, e.totalTextHeight);
}

void ContinuousMotion::DownShift(PlayState &e)
{
    const int h = EffectFrame::FrameHeight(e);
    const int outlines = e.glyphPaths.size();
    if (EffectFrame::Begin(e)) {
        const double columnX = EffectFrame::FrameWidth(e) * 0.5 - e.maxCharWidth * 0.5;
        qint64 sum = 0;
        if (e.totalTextHeight > 0 && outlines > 0) {
            const int limit = LayoutLimit(e, h);
            // Laid out from the last character upwards; nothing shows before the band has moved.
            for (int j = outlines - 1, n = 0; n < limit; ++n) {
                const qint64 y = e.currentChar + sum;
                if (y < 1)
                    break;
                const bool belowFrame = y > h && y - EffectFrame::Height(e, j) >= h;
                if (!belowFrame)
                    EffectFrame::Place(e, j, columnX, double(y));
                j = j > 0 ? j - 1 : outlines - 1;
                sum -= EffectFrame::Height(e, j);
            }
        }
        e.continueState = Clamped(sum);
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    Scroll(e, h, e.totalTextHeight);
}

} // namespace Ro::RNodeAnimationText
