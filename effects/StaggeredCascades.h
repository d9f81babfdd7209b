#pragma once

#include <QtGlobal>

namespace Ro::RNodeAnimationText {

class PlayState;
class PlayLayout;

// Entrance effects that run one motion for every character of the line, each character a fixed
// delay after the one before: the local counter of the character at place k is
// EffectFrame::Staggered(e, k) = progress - k*step. Each step has its length beside it: the steps
// line \a line of a layout takes at a pace's step.
class StaggeredCascades
{
public:
    static void Flip(PlayState &e); ///< 14 "Flip"
    static qint64 FlipSteps(const PlayLayout &l, int line, int step);
    static void ZoomInTurn(PlayState &e); ///< 15 "In turn the zoom"
    static qint64 ZoomInTurnSteps(const PlayLayout &l, int line, int step);
    static void DropInTurn(PlayState &e); ///< 16 "In turn drop"
    static qint64 DropInTurnSteps(const PlayLayout &l, int line, int step);
    static void TiltedDropInTurn(PlayState &e); ///< 17 "A 45-degree angle in turn drop"
    static qint64 TiltedDropInTurnSteps(const PlayLayout &l, int line, int step);
    static void AmplifierFalls(PlayState &e); ///< 18 "Amplifier in turn falls"
    static qint64 AmplifierFallsSteps(const PlayLayout &l, int line, int step);
    static void DiagonalPanning(PlayState &e); ///< 22 "Diagonal panning"
    static qint64 DiagonalPanningSteps(const PlayLayout &l, int line, int step);
    static void EnlargeFromBothSides(PlayState &e); ///< 24 "From both sides in order to enlarge"
    static qint64 EnlargeFromBothSidesSteps(const PlayLayout &l, int line, int step);
};

} // namespace Ro::RNodeAnimationText
