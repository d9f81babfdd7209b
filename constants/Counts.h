#pragma once

// How many of each choice there are, and how long a text may be. The neon backgrounds the host
// draws and the GIF files it carries are the host's (DrawNeonBg::DrawnBackgrounds, GifBackgrounds).
namespace Ro::RNodeAnimationText::Counts {

/// Entrance effects, "AnimationEffect" 0 to 29.
constexpr int Effects = 30;
/// Continuous motions, "ContinueStyle" 0 to 3.
constexpr int Motions = 4;
/// Neon backgrounds, numbers 1 to 48.
constexpr int NeonBackgrounds = 48;
/// Shadow styles, "TextShadowBox" 0 to 4.
constexpr int ShadowStyles = 5;
/// Characters the panel's editor keeps: one line of at most 256 UTF-16 units.
constexpr int TextLength = 256;

} // namespace Ro::RNodeAnimationText::Counts
