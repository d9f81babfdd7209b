#pragma once

#include "Timing.h"

#include <QImage>
#include <QVector>

// Plays the chooser previews: a short word with one entrance effect, played by the engine, and one
// neon background, played by the host's animator. 64 x 32 pixels, one frame per 66 ms tick.
class PreviewRenderer
{
public:
    static constexpr int FrameMs = Ro::RNodeAnimationText::Timing::TickMs;
    static const QSize PreviewSize;

    /// One pass of entrance effect \a index and its hold, on black.
    static QVector<QImage> Effect(int index);
    /// A loop of neon background \a number (1..48).
    static QVector<QImage> Neon(int number);
};
