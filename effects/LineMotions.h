#pragma once

namespace Ro::RNodeAnimationText {

class animationRealization;

// Entrance effects that move the line as a whole while each character also turns: rolling in from
// the right edge, turning about a vertical axis, or gathering in from a wide spread.
class LineMotions
{
public:
    static void RotatingRoll(animationRealization &e);         ///< 12 "Rotating roll"
    static void HorizontalRotation3D(animationRealization &e); ///< 25 "3D Horizontal rotation"
    static void FlipsInto(animationRealization &e);            ///< 26 "Flips Into"
    static void RotateInto(animationRealization &e);           ///< 27 "Rotate into"
};

} // namespace Ro::RNodeAnimationText
