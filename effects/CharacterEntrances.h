#pragma once

#include <QtGlobal>

namespace Ro::RNodeAnimationText {

class PlayState;
class PlayLayout;

// Entrance effects that bring the characters of a line in one at a time: the characters already in
// stand at rest and one current character (currentChar, or reverseChar for the right-to-left
// fly-in) is animated until it arrives.
class CharacterEntrances
{
public:
    /// Vertical squash of the character under the leap-frog, by frog frame (progress 0..4).
    static constexpr float frogScales[5] = {1.0f, 0.8f, 0.6f, 0.4f, 0.1f};

    static void FlyInFromLeft(PlayState &e); ///< 0 "Flying in from left"
    static qint64 FlyInFromLeftSteps(const PlayLayout &l, int line, int step);
    static void FlyInFromRight(PlayState &e); ///< 1 "Flying in from right"
    static qint64 FlyInFromRightSteps(const PlayLayout &l, int line, int step);
    static void FlyInFromTop(PlayState &e); ///< 2 "Flying in from top"
    static qint64 FlyInFromTopSteps(const PlayLayout &l, int line, int step);
    static void FlyInFromBottom(PlayState &e); ///< 3 "Flying in from bottom"
    static qint64 FlyInFromBottomSteps(const PlayLayout &l, int line, int step);
    static void WordForWord(PlayState &e); ///< 4 "Word for word output"
    static qint64 WordForWordSteps(const PlayLayout &l, int line, int step);
    /// 9 "Verbatim amplification" (\a narrow false) and 10 "Verbatim narrow" (\a narrow true).
    static void VerbatimScale(PlayState &e, bool narrow);
    static qint64 VerbatimScaleSteps(const PlayLayout &l, int line, int step);
    static void LeapFrog(PlayState &e);            ///< 19 "Leap-frog"
    static void LeapFrogCompression(PlayState &e); ///< 20 "Leapfrog compression"
    /// Both leap-frogs: five frog frames per character.
    static qint64 LeapFrogSteps(const PlayLayout &l, int line, int step);
};

} // namespace Ro::RNodeAnimationText
