#pragma once

#include <QtGlobal>

namespace Ro::RNodeAnimationText {

class PlayState;
class PlayLayout;

// Entrance effects that show every character of the line in every step and move them all together
// as a function of one counter (progress; turnProgress for "Angle of rotation"), until the counter
// passes the effect's bound. Each step has its length beside it: the steps line \a line of a layout
// takes at a pace's step.
class LineOscillations
{
public:
    static void Wave(PlayState &e); ///< 5 "wave"
    static qint64 WaveSteps(const PlayLayout &l, int line, int step);
    static void Swing(PlayState &e); ///< 6 "Swing"
    static qint64 SwingSteps(const PlayLayout &l, int line, int step);
    static void PulseScale(PlayState &e); ///< 7 "Before and after scaling"
    static qint64 PulseScaleSteps(const PlayLayout &l, int line, int step);
    static void Tremble(PlayState &e); ///< 8 "Tremble"
    static qint64 TrembleSteps(const PlayLayout &l, int line, int step);
    static void Rotation(PlayState &e); ///< 11 "Rotation"
    static qint64 RotationSteps(const PlayLayout &l, int line, int step);
    static void AngleOfRotation(PlayState &e); ///< 13 "Angle of rotation"
    static qint64 AngleOfRotationSteps(const PlayLayout &l, int line, int step);
    static void OverallAmplification(PlayState &e); ///< 21 "Overall amplification"
    static qint64 OverallAmplificationSteps(const PlayLayout &l, int line, int step);
    static void RepeatedFalls(PlayState &e); ///< 23 "Repeated falls"
    static qint64 RepeatedFallsSteps(const PlayLayout &l, int line, int step);
    static void TextZoom(PlayState &e); ///< 28 "Text zoom"
    static qint64 TextZoomSteps(const PlayLayout &l, int line, int step);
    static void Shake(PlayState &e); ///< 29 "Shake"
    static qint64 ShakeSteps(const PlayLayout &l, int line, int step);
};

} // namespace Ro::RNodeAnimationText
