#pragma once

#include <QPair>
#include <QRectF>

namespace Ro::RNodeAnimationText {

// How far the letters of an Animation item reach up and down while its effect plays, worked out
// from the placements the effects use: the resting place in the middle of the area, and what each
// effect does to a letter on top of it (growing, flipping over the baseline, spinning, jittering,
// bobbing), as the effect's row in EffectTable names it. Letters that enter from beyond an edge on
// purpose count with where they come to rest.
class EffectReach
{
public:
    /// One letter at a given size: its ink relative to the left end of its baseline (y grows
    /// downwards, so the top is negative), its advance width and its font's descent.
    struct Letter
    {
        QRectF ink;
        int width = 0;
        int descent = 0;
    };

    /// The topmost and bottommost row the ink of \a letter reaches, in pixels from the area's
    /// top, while entrance effect \a effect (0..29) plays it in an area \a areaHeight high whose
    /// tallest letter is \a lineHeight high. Effects that lower the baseline to the area's bottom
    /// edge (the wave, the repeated falls) reach it there whatever the size: letters that hang
    /// below their baseline dip out at that moment, and the bottom counts the baseline only.
    static QPair<double, double> Entrance(int effect, const Letter &letter, int lineHeight, int areaHeight);
    /// The same for the continuous motions left and right (0 and 1), which scroll the line at rest.
    static QPair<double, double> Sideways(int style, const Letter &letter, int lineHeight, int areaHeight);
};

} // namespace Ro::RNodeAnimationText
