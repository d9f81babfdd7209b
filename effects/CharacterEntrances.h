#pragma once

namespace Ro::RNodeAnimationText {

class animationRealization;

// Entrance effects that bring the characters of a line in one at a time: the characters already in
// stand at rest and one current character (currentChar, or reverseChar for the right-to-left
// fly-in) is animated until it arrives.
class CharacterEntrances
{
public:
    /// Vertical squash of the character under the leap-frog, by frog frame (progress 0..4).
    static constexpr float frogScales[5] = {1.0f, 0.8f, 0.6f, 0.4f, 0.1f};

    static void FlyInFromLeft(animationRealization &e);   ///< 0 "Flying in from left"
    static void FlyInFromRight(animationRealization &e);  ///< 1 "Flying in from right"
    static void FlyInFromTop(animationRealization &e);    ///< 2 "Flying in from top"
    static void FlyInFromBottom(animationRealization &e); ///< 3 "Flying in from bottom"
    static void WordForWord(animationRealization &e);     ///< 4 "Word for word output"
    /// 9 "Verbatim amplification" (\a narrow false) and 10 "Verbatim narrow" (\a narrow true).
    static void VerbatimScale(animationRealization &e, bool narrow);
    static void LeapFrog(animationRealization &e);            ///< 19 "Leap-frog"
    static void LeapFrogCompression(animationRealization &e); ///< 20 "Leapfrog compression"
};

} // namespace Ro::RNodeAnimationText
