#include "LineOscillations.h"

#include "EffectFrame.h"
#include "PlayLayout.h"
#include "PlayState.h"

#include <QPainter>

#include <cmath>

namespace Ro::RNodeAnimationText {

// One effect of the family: where each character of the line stands for the value p of the
// counter, and when the line is complete. Every step shows the whole line.
struct LineOscillations::Oscillation
{
    /// Places character \a i, at place \a k of its line; transform is free for it to build.
    void (*place)(PlayState &e, int i, int k, int p);
    /// The end test, applied once the counter has moved on. The line's length is counted with it.
    bool (*complete)(const LineFacts &f, qint64 p);
    EffectFrame::Counter counter = EffectFrame::Counter::Progress;
    /// The counter moves by one per step whatever the step ("Tremble" counts frames).
    bool countsFrames = false;
};

namespace {

using Counter = EffectFrame::Counter;
using Oscillation = LineOscillations::Oscillation;

int &CounterOf(PlayState &e, Counter counter)
{
    return counter == Counter::TurnProgress ? e.turnProgress : e.progress;
}

// The counter moves on after the frame, then the end test decides whether the line is complete.
void Finish(PlayState &e, const Oscillation &o)
{
    int &p = CounterOf(e, o.counter);
    p += o.countsFrames ? 1 : e.step;
    e.colourPhase += 1;
    if (o.complete(EffectFrame::Facts(e), p))
        EffectFrame::advanceLine(e, o.counter);
}

// Builds transform as a turn by \a degrees about the point (cx, cy) of the outline.
const QTransform &TurnAbout(PlayState &e, double degrees, double cx, double cy)
{
    return EffectFrame::ResetTransform(e).translate(cx, cy).rotate(degrees).translate(-cx, -cy);
}

// "wave": the baseline swings between y = M - d (glyph top near the frame top) and y = H about
// H/2 + (M - d)/2, each character one step of the counter behind the one before.
void WaveAt(PlayState &e, int i, int k, int p)
{
    const double rise = double(e.maxCharHeight) - EffectFrame::Descent(e, i);
    const double amplitude = (EffectFrame::FrameHeight(e) - rise) * 0.5;
    const double y = std::trunc(amplitude + rise + amplitude * std::sin((p - k * e.step) / 10.3));
    EffectFrame::Place(e, i, EffectFrame::RestX(e, i), y);
}

bool WaveComplete(const LineFacts &f, qint64 p)
{
    return double(p - qint64(f.length) * f.step) / 10.3 > 10.0;
}

// "Swing": all characters sway by the same amount, the first character's width, while their tops
// tilt sideways (y is negative above the baseline).
void SwingAt(PlayState &e, int i, int, int p)
{
    const double sway = std::sin(p / 20.0);
    EffectFrame::ResetTransform(e).translate(0.5 * EffectFrame::Width(e, 0) * sway, 0).shear(sway, 0);
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Before and after scaling": two pulses over 0..360, growing up and to the right.
void PulseAt(PlayState &e, int i, int, int p)
{
    const float growth = float(std::abs(std::sin(p / 57.3)) * 0.5);
    const float factor = 1 + growth;
    EffectFrame::ResetTransform(e).scale(factor, factor);
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Tremble": a random offset of up to four pixels in each direction; the four numbers are drawn
// in this order for every character.
void TrembleAt(PlayState &e, int i, int, int)
{
    const int r1 = EffectFrame::Random(e) % 8;
    const int r2 = EffectFrame::Random(e) % 8;
    const int r3 = EffectFrame::Random(e) % 5;
    const int r4 = EffectFrame::Random(e) % 5;
    const float a = float(std::sin(r1));
    const float b = float(std::sin(r2));
    EffectFrame::Place(e, i, EffectFrame::RestX(e, i) + r4 * b, EffectFrame::RestY(e, i) + r3 * a);
}

// "Rotation": a full turn about the point (w/2, -M/2), the middle of the character's box.
void RotationAt(PlayState &e, int i, int, int p)
{
    TurnAbout(e, p, 0.5 * EffectFrame::Width(e, i), -0.5 * e.maxCharHeight);
    EffectFrame::Place(e, i, e.transform, EffectFrame::RestX(e, i), EffectFrame::RestYExact(e, i));
}

// "Angle of rotation": a full turn about the midpoint of the baseline.
void AngleAt(PlayState &e, int i, int, int p)
{
    TurnAbout(e, p, 0.5 * EffectFrame::Width(e, i), 0);
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Overall amplification": each character widens from the left end of its baseline until the
// counter reaches its width, then stands unscaled.
void AmplificationAt(PlayState &e, int i, int, int p)
{
    EffectFrame::ResetTransform(e);
    // A character without width has nothing to widen and is drawn as it is.
    const int width = EffectFrame::Width(e, i);
    if (width != 0) {
        const float growth = float(double(p) / width);
        if (growth <= 1)
            e.transform.scale(growth, 1);
    }
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Repeated falls": the baseline climbs from the frame bottom to M - d through L + 2 heights, each
// character one height ahead of the one before.
void FallsAt(PlayState &e, int i, int k, int p)
{
    const int length = EffectFrame::LineLength(e);
    const double rise = double(e.maxCharHeight) - EffectFrame::Descent(e, i);
    const double height = (EffectFrame::FrameHeight(e) - rise) / (length + 1);
    const int phase = (p + k) % (length + 2);
    EffectFrame::Place(e, i, EffectFrame::RestX(e, i), rise + height * (length + 1 - phase));
}

// "Shake": rocking on the left corner of the baseline while the angle is negative, on the right
// corner while it is positive.
void ShakeAt(PlayState &e, int i, int, int p)
{
    const float angle = float(std::sin(p / 30.0) * 45);
    if (angle > 0)
        TurnAbout(e, angle, EffectFrame::Width(e, i), 0);
    else
        EffectFrame::ResetTransform(e).rotate(angle);
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Text zoom": the outlines and the painter are both scaled by the same factor, so the glyphs show
// at its square while their places spread by it.
double ZoomFactor(int p)
{
    return std::abs(std::sin(p / 30.0));
}

void ZoomAt(PlayState &e, int i, int, int p)
{
    const double factor = ZoomFactor(p);
    EffectFrame::ResetTransform(e).scale(factor, factor);
    EffectFrame::Place(e, i, e.transform, EffectFrame::RestX(e, i) - EffectFrame::LineMiddle(e), 0);
}

// The end tests: the counter has passed the effect's bound.
template<int Bound>
bool Past(const LineFacts &, qint64 p)
{
    return p > Bound;
}

bool FullTurn(const LineFacts &, qint64 p)
{
    return p >= 360;
}

bool PastWidest(const LineFacts &f, qint64 p)
{
    return p > f.maxCharWidth;
}

} // namespace

const LineOscillations::Oscillation LineOscillations::Wave{WaveAt, WaveComplete};
const LineOscillations::Oscillation LineOscillations::Swing{SwingAt, Past<360>};
const LineOscillations::Oscillation LineOscillations::PulseScale{PulseAt, FullTurn};
const LineOscillations::Oscillation LineOscillations::Tremble{TrembleAt, Past<60>, Counter::Progress, true};
const LineOscillations::Oscillation LineOscillations::Rotation{RotationAt, Past<360>};
const LineOscillations::Oscillation LineOscillations::AngleOfRotation{AngleAt, Past<360>,
                                                                      Counter::TurnProgress};
const LineOscillations::Oscillation LineOscillations::OverallAmplification{AmplificationAt, PastWidest};
const LineOscillations::Oscillation LineOscillations::RepeatedFalls{FallsAt, Past<100>};
const LineOscillations::Oscillation LineOscillations::TextZoomMotion{ZoomAt, Past<240>};
const LineOscillations::Oscillation LineOscillations::Shake{ShakeAt, Past<360>};

qint64 LineOscillations::Steps(const Oscillation &o, const PlayLayout &l, int line, int step)
{
    const LineFacts facts = l.Facts(line, step);
    return PlayLayout::StepsUntil(o.countsFrames ? 1 : step, [&](qint64 p) { return o.complete(facts, p); });
}

void LineOscillations::Play(PlayState &e, const Oscillation &o)
{
    const int p = CounterOf(e, o.counter);
    EffectFrame::DrawLine(e, [&](int i, int k) { o.place(e, i, k, p); });
    Finish(e, o);
}

void LineOscillations::TextZoom(PlayState &e)
{
    // The line is scaled about its middle by the painter as well as by the outlines.
    const int p = e.progress;
    if (EffectFrame::Begin(e)) {
        const int first = EffectFrame::LineFirst(e);
        const int end = EffectFrame::LineEnd(e);
        for (int i = first; i < end; ++i)
            ZoomAt(e, i, i - first, p);
        const double factor = ZoomFactor(p);
        e.painter->save();
        e.painter->translate(EffectFrame::LineMiddle(e), EffectFrame::RestYExact(e, first));
        e.painter->scale(factor, factor);
        EffectFrame::DrawPath(e);
        e.painter->restore();
        EffectFrame::End(e);
    }
    Finish(e, TextZoomMotion);
}

} // namespace Ro::RNodeAnimationText
