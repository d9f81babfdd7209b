/*
 * Draws the sign's test frame: a black image the sign's size with one dot at the picture pixel
 * that PixelMapper routes to the chain position of this step, then the four corner colours drawn
 * over it.
 */
#include "SignTestPattern.h"

#include "PixelMapper.h"

#include <algorithm>

int SignTestPattern::DotIndex(const SignProfile &profile, int step, int steps)
{
    const qint64 count = profile.PixelCount();
    // An empty sign or no steps puts the dot on LED 0.
    if (count < 1 || steps < 1)
        return 0;
    const qint64 clamped = std::clamp<qint64>(step, 0, steps - 1);
    // Steps are clamped and scaled onto the chain in 64 bits: 100 LEDs over 10 steps put step 3 on
    // LED 30.
    return static_cast<int>(clamped * count / steps);
}

QImage SignTestPattern::Frame(const SignProfile &profile, int step, int steps)
{
    QImage frame(profile.width, profile.height, QImage::Format_RGB32);
    frame.fill(Qt::black);
    const PixelMapper mapper(profile);
    const int source = mapper.SourceOf(DotIndex(profile, step, steps));
    frame.setPixel(source % profile.width, source / profile.width, Dot);
    const int right = profile.width - 1;
    const int bottom = profile.height - 1;
    frame.setPixel(0, bottom, BottomLeft);
    frame.setPixel(right, bottom, BottomRight);
    frame.setPixel(right, 0, TopRight);
    frame.setPixel(0, 0, TopLeft);
    return frame;
}
