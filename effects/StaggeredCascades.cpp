#include "StaggeredCascades.h"

#include "EffectFrame.h"
#include "PlayLayout.h"
#include "PlayState.h"

#include <cmath>
#include <limits>

namespace Ro::RNodeAnimationText {

// One effect of the family: where the character at place k of the line stands for its local
// counter dd = progress - k*step, and when the last character has finished.
struct StaggeredCascades::Cascade
{
    /// Places character \a i at place \a k, or leaves it out; transform is free for it to build.
    void (*place)(PlayState &e, int i, int k);
    /// The end test, applied to progress once it has moved on. The line's length is counted with it.
    bool (*complete)(const LineFacts &f, qint64 p);
    /// The characters are taken in order up to the first whose place is beyond progress;
    /// otherwise every character of the line is offered to place.
    bool visibleRule = true;
    /// progress moves by this many steps per step.
    int pace = 1;
};

namespace {

using Cascade = StaggeredCascades::Cascade;

constexpr double TiltDegrees = -45;

// The visible rule: the characters at places 0..progress.
int VisibleCount(const PlayState &e)
{
    const int length = EffectFrame::LineLength(e);
    if (e.progress < 0)
        return 0;
    return e.progress < length ? e.progress + 1 : length;
}

/// p - L*step, what the end tests measure: the counter one step behind the last character's own.
qint64 PastLastStart(const LineFacts &f, qint64 p)
{
    return p - qint64(f.length) * f.step;
}

// "Flip": mirrored about the baseline at first, collapsed to a line at dd = 90, upright at 180.
void FlipAt(PlayState &e, int i, int k)
{
    const int dd = EffectFrame::Staggered(e, k);
    if (dd >= 180) {
        EffectFrame::PlaceAtRest(e, i);
        return;
    }
    EffectFrame::ResetTransform(e).scale(1, float(-std::cos(dd / 57.3)));
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "In turn the zoom": a vertical stretch from the baseline that oscillates between nothing and
// about the height up to the frame top.
void ZoomAt(PlayState &e, int i, int k)
{
    EffectFrame::ResetTransform(e);
    // Without a character height there is nothing to measure the stretch by: drawn as it is.
    if (e.maxCharHeight != 0) {
        const float base = float(0.5 * EffectFrame::RestYExact(e, i) / e.maxCharHeight);
        e.transform.scale(1, std::sin(EffectFrame::Staggered(e, k) / 20.0) * base + base);
    }
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "In turn drop": the baseline falls from the frame top, one pixel per unit, and stops at rest.
void DropAt(PlayState &e, int i, int k)
{
    EffectFrame::Place(e, i, EffectFrame::RestX(e, i),
                       qMin(EffectFrame::Staggered(e, k), EffectFrame::RestY(e, i)));
}

// "A 45-degree angle in turn drop": falls tilted to rest height F, bounces back up to 0.4F, then
// falls upright to rest.
void TiltedDropAt(PlayState &e, int i, int k)
{
    const double rest = EffectFrame::RestY(e, i);
    const double dd = EffectFrame::Staggered(e, k);
    const int x = EffectFrame::RestX(e, i);
    if (dd <= rest) {
        EffectFrame::Place(e, i, EffectFrame::ResetTransform(e).rotate(TiltDegrees), x, dd);
    } else if (dd <= 1.6 * rest) {
        EffectFrame::Place(e, i, EffectFrame::ResetTransform(e).rotate(TiltDegrees), x, 2 * rest - dd);
    } else if (dd <= 2.2 * rest) {
        EffectFrame::Place(e, i, x, dd - 1.2 * rest);
    } else {
        EffectFrame::PlaceAtRest(e, i);
    }
}

// "Amplifier in turn falls": from the top right corner to rest while dd runs from 0 to W, widening
// from nothing on the way.
void AmplifierAt(PlayState &e, int i, int k)
{
    const int dd = EffectFrame::Staggered(e, k);
    const int w = EffectFrame::FrameWidth(e);
    if (dd < 0 || w <= 0)
        return;
    const int restX = EffectFrame::RestX(e, i);
    const int restY = EffectFrame::RestY(e, i);
    const int descent = EffectFrame::Descent(e, i);
    const int m = e.maxCharHeight;

    const float kx = float((double(w) - restX) / w);
    double x = std::trunc(w - dd * kx);
    if (x < restX)
        x = restX;
    const float ky = float((EffectFrame::FrameHeight(e) / 2 - m * 0.5 - descent) / w);
    double y = std::trunc(dd * ky + m - descent);
    if (y > restY)
        y = restY;

    EffectFrame::ResetTransform(e);
    const float growth = float(double(dd) / w);
    if (growth <= 1)
        e.transform.scale(growth, 1);
    EffectFrame::Place(e, i, e.transform, x, y);
}

// "Diagonal panning": the line slides in from the top right, keeping its shape horizontally.
void PanningAt(PlayState &e, int i, int k)
{
    const int dd = EffectFrame::Staggered(e, k);
    const int w = EffectFrame::FrameWidth(e);
    if (dd < 0 || w <= 0)
        return;
    const int restX = EffectFrame::RestX(e, i);
    const int restY = EffectFrame::RestY(e, i);
    const int descent = EffectFrame::Descent(e, i);
    const int m = e.maxCharHeight;

    double x = double(w) + restX - dd;
    if (x < restX)
        x = restX;
    const float ky = float(double(EffectFrame::FrameHeight(e) / 2 - m / 2 - descent) / w);
    double y = std::trunc((m - descent) + dd * ky);
    if (y > restY)
        y = restY;
    EffectFrame::Place(e, i, x, y);
}

bool CompleteAfterTravel(const LineFacts &f, qint64 p)
{
    return PastLastStart(f, p) > f.frameWidth;
}

// "From both sides in order to enlarge" grows the line twice; one growth is over once progress
// passes the stagger of the whole line plus the widest character's width.
constexpr int EnlargeRounds = 2;

bool GrowthComplete(const LineFacts &f, qint64 p)
{
    return p > qint64(f.length) * f.step + f.maxCharWidth;
}

// Growth of "From both sides in order to enlarge" for a local counter: full size once it reaches
// the widest character's width.
float Growth(const PlayState &e, int local)
{
    if (e.maxCharWidth == 0)
        return 1;
    return qMin(1.0f, float(double(local) / e.maxCharWidth));
}

} // namespace

const StaggeredCascades::Cascade StaggeredCascades::Flip{
    FlipAt, [](const LineFacts &f, qint64 p) { return PastLastStart(f, p) >= 180; }};
const StaggeredCascades::Cascade StaggeredCascades::ZoomInTurn{
    ZoomAt, [](const LineFacts &, qint64 p) { return p > 200; }};
const StaggeredCascades::Cascade StaggeredCascades::DropInTurn{
    DropAt, [](const LineFacts &f, qint64 p) { return PastLastStart(f, p) > f.lastRestY; }};
const StaggeredCascades::Cascade StaggeredCascades::TiltedDropInTurn{
    TiltedDropAt, [](const LineFacts &f, qint64 p) { return PastLastStart(f, p) > 2.2 * f.lastRestY; }};
const StaggeredCascades::Cascade StaggeredCascades::AmplifierFalls{AmplifierAt, CompleteAfterTravel, false,
                                                                   3};
const StaggeredCascades::Cascade StaggeredCascades::DiagonalPanning{PanningAt, CompleteAfterTravel, false};

void StaggeredCascades::Play(PlayState &e, const Cascade &c)
{
    EffectFrame::DrawLine(
        e, [&](int i, int k) { c.place(e, i, k); },
        c.visibleRule ? VisibleCount(e) : std::numeric_limits<int>::max());
    e.progress += c.pace * e.step;
    e.colourPhase += 1;
    if (c.complete(EffectFrame::Facts(e), e.progress))
        EffectFrame::advanceLine(e);
}

qint64 StaggeredCascades::Steps(const Cascade &c, const PlayLayout &l, int line, int step)
{
    const LineFacts facts = l.Facts(line, step);
    return PlayLayout::StepsUntil(qint64(c.pace) * step, [&](qint64 p) { return c.complete(facts, p); });
}

void StaggeredCascades::EnlargeFromBothSides(PlayState &e)
{
    // The characters grow in pairs from both ends towards the middle: the first alone, then the
    // second with the last, the third with the one before last, and so on.
    if (EffectFrame::Begin(e)) {
        const int first = EffectFrame::LineFirst(e);
        const int end = EffectFrame::LineEnd(e);
        for (int j = 0; first + j < end && j * e.step <= e.progress; ++j) {
            const float growth = Growth(e, EffectFrame::Staggered(e, j));
            EffectFrame::ResetTransform(e).scale(growth, growth);
            const int left = first + j;
            const int right = end - j;
            if (left <= end - j)
                EffectFrame::PlaceAtRest(e, left, e.transform);
            if (j > 0 && left < right)
                EffectFrame::PlaceAtRest(e, right, e.transform);
        }
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    e.progress += e.step;
    e.colourPhase += 1;
    // currentChar counts the growths of the line: it plays twice before the line ends.
    if (GrowthComplete(EffectFrame::Facts(e), e.progress)) {
        e.currentChar += 1;
        e.progress = 0;
    }
    if (e.currentChar >= EnlargeRounds) {
        EffectFrame::advanceLine(e);
        e.currentChar = 0;
    }
}

qint64 StaggeredCascades::EnlargeFromBothSidesSteps(const PlayLayout &l, int line, int step)
{
    const LineFacts facts = l.Facts(line, step);
    return EnlargeRounds * PlayLayout::StepsUntil(step, [&](qint64 p) { return GrowthComplete(facts, p); });
}

} // namespace Ro::RNodeAnimationText
