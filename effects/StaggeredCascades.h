#pragma once

#include <QtGlobal>

namespace Ro::RNodeAnimationText {

class PlayState;
class PlayLayout;

// Entrance effects that run one motion for every character of the line, each character a fixed
// delay after the one before: the local counter of the character at place k is
// EffectFrame::Staggered(e, k) = progress - k*step. One descriptor (Cascade) gives an effect both its
// step and its length, the steps line \a line of a layout takes at a pace's step.
class StaggeredCascades
{
public:
    /// One effect of the family: where a character stands for its local counter, and when the
    /// last character has finished.
    struct Cascade;

    /// The step and the length of the effect \a C describes, for the effects' rows.
    template<const Cascade &C>
    static void Step(PlayState &e)
    {
        Play(e, C);
    }
    template<const Cascade &C>
    static qint64 Length(const PlayLayout &l, int line, int step)
    {
        return Steps(C, l, line, step);
    }

    static const Cascade Flip;                      ///< 14 "Flip"
    static const Cascade ZoomInTurn;                ///< 15 "In turn the zoom"
    static const Cascade DropInTurn;                ///< 16 "In turn drop"
    static const Cascade TiltedDropInTurn;          ///< 17 "A 45-degree angle in turn drop"
    static const Cascade AmplifierFalls;            ///< 18 "Amplifier in turn falls"
    static const Cascade DiagonalPanning;           ///< 22 "Diagonal panning"
    static void EnlargeFromBothSides(PlayState &e); ///< 24 "From both sides in order to enlarge"
    static qint64 EnlargeFromBothSidesSteps(const PlayLayout &l, int line, int step);

private:
    static void Play(PlayState &e, const Cascade &c);
    /// Steps of one line: progress grows by pace steps until the end test is met.
    static qint64 Steps(const Cascade &c, const PlayLayout &l, int line, int step);
};

} // namespace Ro::RNodeAnimationText
