#pragma once

#include <QImage>

// Draws the five frames of the hopping frog of the leap-frog effects (64 x 64, transparent): from
// high in the air (frame 0) to squatting flat on the character it lands on (frame 4).
class FrogPainter
{
public:
    static constexpr int FrameCount = 5;
    static QImage Frame(int frame);
};
