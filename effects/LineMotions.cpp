#include "LineMotions.h"

#include "EffectFrame.h"
#include "PlayLayout.h"
#include "PlayState.h"

namespace Ro::RNodeAnimationText {

namespace {

constexpr int RollTurn = 720;         // two full turns while the line rolls one frame width
constexpr int HorizontalTurnEnd = 41; // the 3D turn's counter runs 0..41
constexpr int GatherEnd = 360;        // the gathering effects end once their counter passes it
constexpr int GatherPace = 3;         // "Flips Into" moves its counter by three steps per step

/// Steps until a counter growing by \a increment per step passes \a bound.
qint64 StepsPast(qint64 bound, qint64 increment)
{
    return PlayLayout::StepsUntil(increment, [bound](qint64 p) { return p > bound; });
}

/// A spin of character \a i's outline about the centre of its box (w(i) wide, h(i) high above the
/// baseline).
const QTransform &SpinAboutBoxCentre(PlayState &e, int i, double degrees)
{
    return EffectFrame::RotateAbout(e.transform, 0.5 * EffectFrame::Width(e, i),
                                    -0.5 * EffectFrame::Height(e, i), degrees);
}

/// The x of character \a i while the line gathers in about its middle: \a spread times its resting
/// distance from the middle (5 at the start, 1 at rest).
double Gathered(const PlayState &e, int i, double spread)
{
    const double middle = EffectFrame::LineMiddle(e);
    return middle + (EffectFrame::RestX(e, i) - middle) * spread;
}

/// One phase of the 3D turn for the character at place \a j of the line, at counter \a t: its
/// vertical squash, which glyph shows (the line's own or, on the back side, the mirrored one) and
/// the factor of its distance from the line's middle.
struct TurnPhase
{
    float squash;
    bool backSide;
    double distance;
};

TurnPhase HorizontalTurn(int t, double r)
{
    if (t < 11)
        return {float(1 - t * (1 - r) / 10), false, (11 - t) * 0.1};
    if (t < 21)
        return {float((t - 11) * (1 - r) / 10 + r), false, (11 - t) * 0.1};
    if (t < 31)
        return {float(1 - (t - 21) * (1 - r) / 10), true, (31 - t) * 0.1};
    return {float((t - 31) * (1 - r) / 10 + r), true, (31 - t) * 0.1};
}

} // namespace

void LineMotions::RotatingRoll(PlayState &e)
{
    // The line rolls in from the right edge; a character shows once the line has travelled its
    // resting x, and each spins about the centre of its box.
    const int frameWidth = EffectFrame::FrameWidth(e);
    if (EffectFrame::Begin(e)) {
        for (int i = EffectFrame::LineFirst(e); i < EffectFrame::LineEnd(e); ++i) {
            const int restX = EffectFrame::RestX(e, i);
            if (restX > e.progress)
                continue;
            EffectFrame::Place(e, i, SpinAboutBoxCentre(e, i, e.scrollOffset),
                               double(qint64(frameWidth) + restX - e.progress), EffectFrame::RestY(e, i));
        }
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    e.progress += e.step;
    e.colourPhase += 1;
    // An area without width turns nothing (and ends the line at once).
    if (frameWidth > 0)
        e.scrollOffset -= float(RollTurn) / float(frameWidth) * float(e.step);
    if (e.scrollOffset < -360.0f)
        e.scrollOffset = 0.0f;
    if (e.progress > frameWidth) {
        e.scrollOffset = 0.0f;
        EffectFrame::advanceLine(e);
    }
}

qint64 LineMotions::RotatingRollSteps(const PlayLayout &l, int, int step)
{
    return StepsPast(l.frameWidth, step);
}

void LineMotions::HorizontalRotation3D(PlayState &e)
{
    // The line turns twice about a vertical axis through its middle. Every glyph keeps the place
    // and descent of character s0 + j; on the back side it shows the mirrored glyph s1 - 1 - j.
    const int first = EffectFrame::LineFirst(e);
    const int end = EffectFrame::LineEnd(e);
    const int lineWidth = EffectFrame::LineWidth(e);
    const double middle = EffectFrame::LineMiddle(e);
    if (EffectFrame::Begin(e)) {
        for (int j = 0; first + j < end; ++j) {
            const int i = first + j;
            // A line without width (damaged metrics) has no places to spread over.
            const double r = lineWidth != 0 ? double(j) / lineWidth : 0.0;
            const TurnPhase phase = HorizontalTurn(e.progress, r);
            e.transform.reset();
            e.transform.scale(1.0, phase.squash);
            EffectFrame::Place(e, phase.backSide ? end - 1 - j : i, e.transform,
                               middle + phase.distance * (EffectFrame::RestX(e, i) - middle),
                               EffectFrame::RestYExact(e, i));
        }
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    e.progress += e.step;
    e.colourPhase += 1;
    if (e.progress > HorizontalTurnEnd)
        EffectFrame::advanceLine(e);
}

qint64 LineMotions::HorizontalRotation3DSteps(const PlayLayout &, int, int step)
{
    return StepsPast(HorizontalTurnEnd, step);
}

void LineMotions::FlipsInto(PlayState &e)
{
    // The line gathers in from five times its width while every character, sheared, folds about
    // its left edge to nothing at t = 180 and opens again.
    const double t = e.progress;
    if (EffectFrame::Begin(e)) {
        e.transform.reset();
        if (t <= 180) {
            e.transform.scale(1 - t / 180, 1);
            e.transform.shear(0, 0.5);
        } else {
            const double opened = (t - 180) / 180;
            e.transform.scale(opened, 1);
            e.transform.shear(0, (1 - opened) * 0.5);
        }
        const double spread = 5 - 4 * t / 360;
        for (int i = EffectFrame::LineFirst(e); i < EffectFrame::LineEnd(e); ++i)
            EffectFrame::Place(e, i, e.transform, Gathered(e, i, spread), EffectFrame::RestYExact(e, i));
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    e.progress += GatherPace * e.step;
    e.colourPhase += 1;
    if (e.progress > GatherEnd)
        EffectFrame::advanceLine(e);
}

qint64 LineMotions::FlipsIntoSteps(const PlayLayout &, int, int step)
{
    return StepsPast(GatherEnd, qint64(GatherPace) * step);
}

void LineMotions::RotateInto(PlayState &e)
{
    // The line gathers in from five times its width while every character spins against the clock
    // about its box centre; counted in turnProgress.
    if (EffectFrame::Begin(e)) {
        const double spread = 5 - 4.0 * e.turnProgress / 360;
        for (int i = EffectFrame::LineFirst(e); i < EffectFrame::LineEnd(e); ++i)
            EffectFrame::Place(e, i, SpinAboutBoxCentre(e, i, -e.turnProgress), Gathered(e, i, spread),
                               EffectFrame::RestYExact(e, i));
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    e.turnProgress += e.step;
    e.colourPhase += 1;
    if (e.turnProgress > GatherEnd)
        EffectFrame::advanceLine(e, EffectFrame::Counter::TurnProgress);
}

qint64 LineMotions::RotateIntoSteps(const PlayLayout &, int, int step)
{
    return StepsPast(GatherEnd, step);
}

} // namespace Ro::RNodeAnimationText
