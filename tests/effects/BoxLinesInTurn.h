#pragma once

#include "BoxLine.h"

#include <functional>

// Lines played and held in turn (LinesInTurn) for a text of boxes: ten characters 10 wide in an
// area 40 wide make lines of 4, 4 and 2 characters, held 0.2 s each at speed 5.
class BoxLinesInTurn
{
public:
    /// What a suite checks of the boxes drawn while line \a playing (1..3) plays.
    using Check = std::function<void(const BoxLine &line, int playing)>;

    /// The characters of line \a line (1..3); 0 for any other number.
    static int Length(int line);

    /// Plays effect \a effect through one pass and the hold after it, each line held
    /// \a holdFrames frames; \a frame runs after every frame in which a line plays, \a lineEnded
    /// after the frame that ends one. The character counter is back at the start afterwards when
    /// \a charactersRestart, and at the start of every line.
    static void Play(int effect, int holdFrames, const Check &frame, const Check &lineEnded,
                     bool charactersRestart = false);
};
