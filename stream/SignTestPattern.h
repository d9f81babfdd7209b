#pragma once

#include "SignProfile.h"

#include <QImage>
#include <QRgb>

// A picture that tells whether a sign is set up right: each corner lit in a colour of its own, so
// a mirrored or turned sign shows at once, and one dot that walks along the LED chain in the
// profile's wiring order, so a wrong start corner, direction or serpentine shows as a dot that
// jumps instead of running along.
class SignTestPattern
{
public:
    static constexpr QRgb TopLeft = 0xffff0000;     // red
    static constexpr QRgb TopRight = 0xff00ff00;    // green
    static constexpr QRgb BottomLeft = 0xff0000ff;  // blue
    static constexpr QRgb BottomRight = 0xffffffff; // white
    static constexpr QRgb Dot = 0xffffff00;         // yellow

    /// The LED along the chain that the dot lights in frame \a step of \a steps: the dot runs the
    /// whole chain once over the steps.
    static int DotIndex(const SignProfile &profile, int step, int steps);
    /// Frame \a step of \a steps for \a profile (which must be valid), the sign's size. The corners
    /// are drawn over the dot, so they always show.
    static QImage Frame(const SignProfile &profile, int step, int steps);
};
