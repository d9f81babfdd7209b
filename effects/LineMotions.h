#pragma once

#include <QtGlobal>

namespace Ro::RNodeAnimationText {

class PlayState;
class PlayLayout;

// Entrance effects that move the line as a whole while each character also turns: rolling in from
// the right edge, turning about a vertical axis, or gathering in from a wide spread. Each step has
// its length beside it: the steps line \a line of a layout takes at a pace's step.
class LineMotions
{
public:
    static void RotatingRoll(PlayState &e); ///< 12 "Rotating roll"
    static qint64 RotatingRollSteps(const PlayLayout &l, int line, int step);
    static void HorizontalRotation3D(PlayState &e); ///< 25 "3D Horizontal rotation"
    static qint64 HorizontalRotation3DSteps(const PlayLayout &l, int line, int step);
    static void FlipsInto(PlayState &e); ///< 26 "Flips Into"
    static qint64 FlipsIntoSteps(const PlayLayout &l, int line, int step);
    static void RotateInto(PlayState &e); ///< 27 "Rotate into"
    static qint64 RotateIntoSteps(const PlayLayout &l, int line, int step);
};

} // namespace Ro::RNodeAnimationText
