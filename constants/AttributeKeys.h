/*
 * Names, as string constants, each key an Animation node's settings are stored under, and in Field
 * the names inside its per-character records. In Attr each value is spelt exactly as its constant,
 * but most Field values are lower case or use underscores, so the stored spelling must be taken
 * from here rather than from the C++ name.
 */
#pragma once

// The keys under which an Animation node stores its settings in the editor's attribute store.
// They are saved with the user's programs and read by the display controller's tools: never
// rename one.
namespace Ro::RNodeAnimationText::Attr {

constexpr const char *Id = "Id";
constexpr const char *Text = "Text";
constexpr const char *HtmlString = "HtmlString";
constexpr const char *SystemFontName = "SystemFontName";
constexpr const char *TextAttribute = "TextAttribute";
constexpr const char *TextWidth = "TextWidth";
constexpr const char *TextHeight = "TextHeight";
constexpr const char *IntervalSpace = "IntervalSpace";
// Chooses whether AnimationEffect or ContinueStyle applies; its values are listed under EffectType
// in StoredValues.h.
constexpr const char *EffectType = "EffectType";
constexpr const char *AnimationEffect = "AnimationEffect";
constexpr const char *AnimationSpeed = "AnimationSpeed";
constexpr const char *ContinueStyle = "ContinueStyle";
constexpr const char *ContinueSpeed = "ContinueSpeed";
constexpr const char *PlayTimes = "PlayTimes";
constexpr const char *HoldTime = "HoldTime";
constexpr const char *CheckDazzle = "CheckDazzle";
constexpr const char *CheckColorGradient = "CheckColorGradient";
constexpr const char *CheckPictureFills = "CheckPictureFills";
constexpr const char *ColorGradient = "ColorGradient";
constexpr const char *FillImage = "FillImage";
constexpr const char *CheckNeonBg = "CheckNeonBg";
constexpr const char *NeonBox = "NeonBox";
constexpr const char *NeonGifPath = "NeonGifPath";
// Gates TextShadowBox: the shadow is drawn only while this holds 1.
constexpr const char *CheckShadowEffect = "CheckShadowEffect";
constexpr const char *TextShadowBox = "TextShadowBox";
constexpr const char *Hollow = "Hollow";
constexpr const char *Stroke = "Stroke";
constexpr const char *StrokeColor = "StrokeColor";
constexpr const char *PathData = "PathData";
constexpr const char *DescentVector = "DescentVector";
// Programs saved before this key existed lack it; reading treats that, like any out-of-range
// value, as Left.
constexpr const char *TextAlign = "TextAlign";

// Fields of the per-character records.
namespace Field {
constexpr const char *FontName = "fontName";
constexpr const char *FontSize = "fontSize";
constexpr const char *Bold = "bold";
constexpr const char *Italic = "italic";
constexpr const char *Underline = "underline";
// The only record field whose stored name starts with a capital.
constexpr const char *Color = "Color";
constexpr const char *Index = "index";
// Differs from Attr::TextWidth ("TextWidth"): this one is a field of a character record, that one
// a node key.
constexpr const char *TextWidth = "text_width";
constexpr const char *TextHeight = "text_height";
} // namespace Field

} // namespace Ro::RNodeAnimationText::Attr
