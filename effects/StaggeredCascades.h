#pragma once

namespace Ro::RNodeAnimationText {

class animationRealization;

// Entrance effects that run one motion for every character of the line, each character a fixed
// delay after the one before: the local counter of the character at place k is
// EffectFrame::Staggered(e, k) = progress - k*step.
class StaggeredCascades
{
public:
    static void Flip(animationRealization &e);                 ///< 14 "Flip"
    static void ZoomInTurn(animationRealization &e);           ///< 15 "In turn the zoom"
    static void DropInTurn(animationRealization &e);           ///< 16 "In turn drop"
    static void TiltedDropInTurn(animationRealization &e);     ///< 17 "A 45-degree angle in turn drop"
    static void AmplifierFalls(animationRealization &e);       ///< 18 "Amplifier in turn falls"
    static void DiagonalPanning(animationRealization &e);      ///< 22 "Diagonal panning"
    static void EnlargeFromBothSides(animationRealization &e); ///< 24 "From both sides in order to enlarge"
};

} // namespace Ro::RNodeAnimationText
