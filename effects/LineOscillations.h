#pragma once

namespace Ro::RNodeAnimationText {

class animationRealization;

// Entrance effects that show every character of the line in every step and move them all together
// as a function of one counter (progress; turnProgress for "Angle of rotation"), until the counter
// passes the effect's bound.
class LineOscillations
{
public:
    static void Wave(animationRealization &e);                 ///< 5 "wave"
    static void Swing(animationRealization &e);                ///< 6 "Swing"
    static void PulseScale(animationRealization &e);           ///< 7 "Before and after scaling"
    static void Tremble(animationRealization &e);              ///< 8 "Tremble"
    static void Rotation(animationRealization &e);             ///< 11 "Rotation"
    static void AngleOfRotation(animationRealization &e);      ///< 13 "Angle of rotation"
    static void OverallAmplification(animationRealization &e); ///< 21 "Overall amplification"
    static void RepeatedFalls(animationRealization &e);        ///< 23 "Repeated falls"
    static void TextZoom(animationRealization &e);             ///< 28 "Text zoom"
    static void Shake(animationRealization &e);                ///< 29 "Shake"
};

} // namespace Ro::RNodeAnimationText
