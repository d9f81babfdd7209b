#pragma once

#include "StreamTarget.h"

#include <QStringList>

// What to tell the user before sending, when a target gets more than controllers of the kind
// usually take. The figures are those of small open controllers (ESP8266/ESP32 boards): a DMX-sized
// link shows about 40 frames a second (a DMX512 line refreshes at most 44 times), the smallest
// boards take around 9 universes and the larger ones rarely more than 12 at full rate, and a DDP
// controller of that class drives a few thousand LEDs.
class StreamWarnings
{
public:
    static constexpr double MaxUniverseFramesPerSecond = 40.0;
    static constexpr int MaxUniverses = 12;
    static constexpr int MaxDdpPixels = 4096;

    /// Warning lines for \a target receiving \a universes universes (\a pixels pixels) at
    /// \a framesPerSecond; none when it is inside the figures.
    static QStringList For(const StreamTarget &target, int universes, int pixels, double framesPerSecond);
};
