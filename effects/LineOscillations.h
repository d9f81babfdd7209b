#pragma once

#include <QtGlobal>

namespace Ro::RNodeAnimationText {

class PlayState;
class PlayLayout;

// Entrance effects that show every character of the line in every step and move them all together
// as a function of one counter (progress; turnProgress for "Angle of rotation"), until the counter
// passes the effect's bound. One descriptor (Oscillation) gives an effect both its step and its
// length, the steps line \a line of a layout takes at a pace's step.
class LineOscillations
{
public:
    /// One effect of the family: where each character stands for the counter's value, and when
    /// the line is complete.
    struct Oscillation;

    /// The step and the length of the effect \a O describes, for the effects' rows.
    template<const Oscillation &O>
    static void Step(PlayState &e)
    {
        Play(e, O);
    }
    template<const Oscillation &O>
    static qint64 Length(const PlayLayout &l, int line, int step)
    {
        return Steps(O, l, line, step);
    }

    static const Oscillation Wave;                 ///< 5 "wave"
    static const Oscillation Swing;                ///< 6 "Swing"
    static const Oscillation PulseScale;           ///< 7 "Before and after scaling"
    static const Oscillation Tremble;              ///< 8 "Tremble"
    static const Oscillation Rotation;             ///< 11 "Rotation"
    static const Oscillation AngleOfRotation;      ///< 13 "Angle of rotation"
    static const Oscillation OverallAmplification; ///< 21 "Overall amplification"
    static const Oscillation RepeatedFalls;        ///< 23 "Repeated falls"
    static const Oscillation Shake;                ///< 29 "Shake"
    /// 28 "Text zoom" scales the whole line with the painter too: it has a step of its own, and
    /// its length is that of TextZoomMotion.
    static void TextZoom(PlayState &e);
    static const Oscillation TextZoomMotion;

private:
    static void Play(PlayState &e, const Oscillation &o);
    /// Steps of one line: the counter grows by the step (or by one) until the end test is met.
    static qint64 Steps(const Oscillation &o, const PlayLayout &l, int line, int step);
};

} // namespace Ro::RNodeAnimationText
