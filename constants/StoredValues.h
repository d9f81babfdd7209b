#pragma once

// The integers an Animation node stores under its attribute keys (AttributeKeys.h) for choices
// that are not counts: saved with the user's programs, so never renumber one.
namespace Ro::RNodeAnimationText {

/// "EffectType": what the item plays.
namespace EffectType {
enum : int {
    Entrance = 0,   ///< an entrance effect, "AnimationEffect"
    Continuous = 1, ///< a continuous motion, "ContinueStyle"
};
} // namespace EffectType

/// "ContinueStyle": the continuous motions.
namespace ContinueStyle {
enum : int {
    LeftShift = 0,
    RightShift = 1,
    UpShift = 2,
    DownShift = 3,
};
/// Left and right scroll the text as one line (on the host's shared clock); up and down as one
/// column of characters.
constexpr bool Sideways(int style)
{
    return style == LeftShift || style == RightShift;
}
} // namespace ContinueStyle

/// "ColorGradient": the gradient fills.
namespace GradientKind {
enum : int {
    Linear = 0,
    Radial = 1,  ///< shown as "circular"
    Conical = 2, ///< shown as "verbatim"
};
} // namespace GradientKind

/// "TextShadowBox": the shadow styles, drawn while "CheckShadowEffect" is 1 (GlyphDecoration).
namespace ShadowStyle {
enum : int {
    ParallelProjection = 0,
    AheadShadow = 1,
    BackShadow = 2,
    StereoEffect = 3,
    Reflection = 4,
};
} // namespace ShadowStyle

/// "AnimationSpeed" and "ContinueSpeed": the panel's choice plus 1.
namespace Speed {
enum : int {
    Slowest = 1, ///< "1/5"
    Normal = 5,  ///< "1"
    Fastest = 9, ///< "5"
};
} // namespace Speed

/// "TextAlign": where an entrance effect rests each page's line in the area, by its laid-out width
/// (the sum of its advances). A key never written, a number out of range or text that is no number
/// reads as Left, the layout of the programs saved before the key existed.
namespace TextAlign {
enum : int {
    Left = 0,
    Centre = 1,
    Right = 2,
};
/// The alignment \a stored names; Left for anything else.
constexpr int FromStored(int stored)
{
    return stored == Centre || stored == Right ? stored : Left;
}
} // namespace TextAlign

/// "AnimationEffect" of the fly-in from the right: its lines are laid out from the end of the text
/// and drawn right-aligned.
constexpr int ReverseEffect = 1;

} // namespace Ro::RNodeAnimationText
