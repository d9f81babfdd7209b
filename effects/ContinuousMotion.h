#pragma once

#include "Counts.h"
#include "EffectTable.h"
#include "StoredValues.h"

namespace Ro::RNodeAnimationText {

class PlayState;
class PlayLayout;

// The continuous motions: the text scrolls across the frame as an endless band that repeats itself
// without a gap, as one line ("Left Shift", "Right Shift") or as one column of characters ("Up
// Shift", "Down Shift"). currentChar is the scroll offset in pixels, continueState the running sum
// while a frame is laid out, scrollOffset the distance scrolled in the current pass.
class ContinuousMotion
{
public:
    static constexpr int Count = Counts::Motions;

    static bool IsValid(int style) { return style >= 0 && style < Count; }
    /// The step function of "ContinueStyle" \a style; null outside 0..3.
    static EffectStep Step(int style);
    /// The length of a pass of motion \a style: the steps until the band has moved its own length
    /// (the text's total width, or its total height), each step moving it by \a step; -1 outside
    /// 0..3.
    static qint64 PassSteps(const PlayLayout &layout, int style, int step);

    static void LeftShift(PlayState &e);  ///< 0 "Left Shift"
    static void RightShift(PlayState &e); ///< 1 "Right Shift"
    static void UpShift(PlayState &e);    ///< 2 "Up Shift"
    static void DownShift(PlayState &e);  ///< 3 "Down Shift"

    /// How many characters one frame's layout may visit at most: sound widths end the walk long
    /// before; a damaged program (widths of 0 or less, lists shorter than the outlines) is cut off
    /// here instead of hanging.
    static int LayoutLimit(const PlayState &e, int extent);

private:
    /// What a frame's layout of the band works with: the frame's extent along the band, the
    /// number of outlines, and how many characters it may visit (LayoutLimit).
    struct BandWalk
    {
        int extent;
        int outlines;
        int limit;
    };
    template<typename LayOut>
    static void BandFrame(PlayState &e, bool vertical, LayOut &&layOut, bool shiftedByFirstWidth = false);
    /// The common tail: scroll, wrap, count a pass when the band has moved its own length.
    static void Scroll(PlayState &e, int extent, int bandLength);
};

} // namespace Ro::RNodeAnimationText
