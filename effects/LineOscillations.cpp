#include "effects/LineOscillations.h"

#include "effects/EffectFrame.h"
#include "engine/animationRealization.h"

#include <QPainter>

#include <cmath>

namespace Ro::RNodeAnimationText {

namespace {

using Counter = EffectFrame::Counter;

// One effect of the family: where each character of the line stands for the value p of the
// counter, and when the line is complete. Every step shows the whole line.
struct Oscillation
{
    /// Places character \a i, at place \a k of its line; transform is free for it to build.
    void (*place)(animationRealization &e, int i, int k, int p);
    /// The end test, applied once the counter has moved on.
    bool (*complete)(const animationRealization &e, int p);
    Counter counter = Counter::Progress;
    /// The counter moves by one per step whatever the step ("Tremble" counts frames).
    bool countsFrames = false;
};

int &CounterOf(animationRealization &e, Counter counter)
{
    return counter == Counter::TurnProgress ? e.turnProgress : e.progress;
}

// The counter moves on after the frame, then the end test decides whether the line is complete.
void Finish(animationRealization &e, const Oscillation &o)
{
    int &p = CounterOf(e, o.counter);
    p += o.countsFrames ? 1 : e.step;
    e.colourPhase += 1;
    if (o.complete(e, p))
        EffectFrame::advanceLine(e, o.counter);
}

void Play(animationRealization &e, const Oscillation &o)
{
    const int p = CounterOf(e, o.counter);
    EffectFrame::DrawLine(e, [&](int i, int k) { o.place(e, i, k, p); });
    Finish(e, o);
}

// Builds transform as a turn by \a degrees about the point (cx, cy) of the outline.
const QTransform &TurnAbout(animationRealization &e, double degrees, double cx, double cy)
{
    return EffectFrame::ResetTransform(e).translate(cx, cy).rotate(degrees).translate(-cx, -cy);
}

// "wave": the baseline swings between y = M - d (glyph top near the frame top) and y = H about
// H/2 + (M - d)/2, each character one step of the counter behind the one before.
void WaveAt(animationRealization &e, int i, int k, int p)
{
    const double rise = double(e.maxCharHeight) - EffectFrame::Descent(e, i);
    const double amplitude = (EffectFrame::FrameHeight(e) - rise) * 0.5;
    const double y = std::trunc(amplitude + rise + amplitude * std::sin((p - k * e.step) / 10.3));
    EffectFrame::Place(e, i, EffectFrame::RestX(e, i), y);
}

bool WaveComplete(const animationRealization &e, int p)
{
    return (p - EffectFrame::LineLength(e) * e.step) / 10.3 > 10.0;
}

// "Swing": all characters sway by the same amount, the first character's width, while their tops
// tilt sideways (y is negative above the baseline).
void SwingAt(animationRealization &e, int i, int, int p)
{
    const double sway = std::sin(p / 20.0);
    EffectFrame::ResetTransform(e).translate(0.5 * EffectFrame::Width(e, 0) * sway, 0).shear(sway, 0);
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Before and after scaling": two pulses over 0..360, growing up and to the right.
void PulseAt(animationRealization &e, int i, int, int p)
{
    const float growth = float(std::abs(std::sin(p / 57.3)) * 0.5);
    const float factor = 1 + growth;
    EffectFrame::ResetTransform(e).scale(factor, factor);
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Tremble": a random offset of up to four pixels in each direction; the four numbers are drawn
// in this order for every character.
void TrembleAt(animationRealization &e, int i, int, int)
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
void RotationAt(animationRealization &e, int i, int, int p)
{
    TurnAbout(e, p, 0.5 * EffectFrame::Width(e, i), -0.5 * e.maxCharHeight);
    EffectFrame::Place(e, i, e.transform, EffectFrame::RestX(e, i), EffectFrame::RestYExact(e, i));
}

// "Angle of rotation": a full turn about the midpoint of the baseline.
void AngleAt(animationRealization &e, int i, int, int p)
{
    TurnAbout(e, p, 0.5 * EffectFrame::Width(e, i), 0);
    EffectFrame::PlaceAtRest(e, i, e.transform);
}

// "Overall amplification": each character widens from the left end of its baseline until the
// counter reaches its width, then stands unscaled.
void AmplificationAt(animationRealization &e, int i, int, int p)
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
void FallsAt(animationRealization &e, int i, int k, int p)
{
    const int length = EffectFrame::LineLength(e);
    const double rise = double(e.maxCharHeight) - EffectFrame::Descent(e, i);
    const double height = (EffectFrame::FrameHeight(e) - rise) / (length + 1);
    const int phase = (p + k) % (length + 2);
    EffectFrame::Place(e, i, EffectFrame::RestX(e, i), rise + height * (length + 1 - phase));
}

// "Shake": rocking on the left corner of the baseline while the angle is negative, on the right
// corner while it is positive.
void ShakeAt(animationRealization &e, int i, int, int p)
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

void ZoomAt(animationRealization &e, int i, int, int p)
{
    const double factor = ZoomFactor(p);
    EffectFrame::ResetTransform(e).scale(factor, factor);
    EffectFrame::Place(e, i, e.transform, EffectFrame::RestX(e, i) - 0.5 * EffectFrame::LineWidth(e), 0);
}

const Oscillation WaveMotion{WaveAt, WaveComplete};
const Oscillation SwingMotion{SwingAt, [](const animationRealization &, int p) { return p > 360; }};
const Oscillation PulseMotion{PulseAt, [](const animationRealization &, int p) { return p >= 360; }};
const Oscillation TrembleMotion{TrembleAt, [](const animationRealization &, int p) { return p > 60; },
                                Counter::Progress, true};
const Oscillation RotationMotion{RotationAt, [](const animationRealization &, int p) { return p > 360; }};
const Oscillation AngleMotion{AngleAt, [](const animationRealization &, int p) { return p > 360; },
                              Counter::TurnProgress};
const Oscillation AmplificationMotion{
    AmplificationAt, [](const animationRealization &e, int p) { return p > e.maxCharWidth; }};
const Oscillation FallsMotion{FallsAt, [](const animationRealization &, int p) { return p > 100; }};
const Oscillation ZoomMotion{ZoomAt, [](const animationRealization &, int p) { return p > 240; }};
const Oscillation ShakeMotion{ShakeAt, [](const animationRealization &, int p) { return p > 360; }};

} // namespace

void LineOscillations::Wave(animationRealization &e)
{
    Play(e, WaveMotion);
}

void LineOscillations::Swing(animationRealization &e)
{
    Play(e, SwingMotion);
}

void LineOscillations::PulseScale(animationRealization &e)
{
    Play(e, PulseMotion);
}

void LineOscillations::Tremble(animationRealization &e)
{
    Play(e, TrembleMotion);
}

void LineOscillations::Rotation(animationRealization &e)
{
    Play(e, RotationMotion);
}

void LineOscillations::AngleOfRotation(animationRealization &e)
{
    Play(e, AngleMotion);
}

void LineOscillations::OverallAmplification(animationRealization &e)
{
    Play(e, AmplificationMotion);
}

void LineOscillations::RepeatedFalls(animationRealization &e)
{
    Play(e, FallsMotion);
}

void LineOscillations::TextZoom(animationRealization &e)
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
        e.painter->translate(0.5 * EffectFrame::LineWidth(e), EffectFrame::RestYExact(e, first));
        e.painter->scale(factor, factor);
        EffectFrame::DrawPath(e);
        e.painter->restore();
        EffectFrame::End(e);
    }
    Finish(e, ZoomMotion);
}

void LineOscillations::Shake(animationRealization &e)
{
    Play(e, ShakeMotion);
}

} // namespace Ro::RNodeAnimationText
