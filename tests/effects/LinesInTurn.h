#pragma once

#include "animationRealization.h"

#include <functional>

// Plays an engine through one pass of a text of several lines and the hold after it, frame by
// frame, and checks what every effect that plays line by line must do: each line starts from the
// beginning, plays, ends and is held for the hold frames in turn while nothing else moves; the
// pass is counted once, with the last line; then the text starts again from its first line.
// A suite adds what its own effects show at the start, in each frame and at the end of a line.
class LinesInTurn
{
public:
    using Check = std::function<void(const Ro::RNodeAnimationText::animationRealization &e, int line)>;

    struct Checks
    {
        Check lineStarts; ///< before the first frame of a line
        Check frame;      ///< after each frame in which the line plays, its last one included
        Check lineEnded;  ///< after the frame that ends the line
    };

    /// \a lines lines, each held \a holdFrames frames. Ticks that draw no frame (the colour phase
    /// stays) are passed over.
    static void Play(Ro::RNodeAnimationText::animationRealization &e, int lines, int holdFrames,
                     const Checks &checks = {});
};
