#pragma once

// The object names of the property panel's widgets and layouts, as the form names them: never rename
// one. The panel's binding table and its suites find the controls by them; programs do not, they
// ask the plug-in (IAnimationItemSettings).
namespace Ro::RNodeAnimationText::PanelObjectName {

// The panel itself.
constexpr char Panel[] = "animationtext_client";

// Effects group: entrance effect or continuous motion with their timing.
constexpr char Effects[] = "effects";
constexpr char GridLayout[] = "gridLayout";
constexpr char AnimationEffects[] = "animation_effects";
constexpr char Label5[] = "label_5";
constexpr char AnimationSpeed[] = "animation_speed";
constexpr char CheckEffectButton[] = "check_effect_button";
constexpr char ContinueEffects[] = "continue_effects";
constexpr char ContinueEffectsBox[] = "continue_effects_box";
constexpr char Label[] = "label";
constexpr char ContinueSpeed[] = "continue_speed";
constexpr char Label3[] = "label_3";
constexpr char Playtimes[] = "playtimes";
constexpr char Label4[] = "label_4";
constexpr char Staytime[] = "staytime";
constexpr char Label2[] = "label_2";

// Style group: fills, neon background and the shadow.
constexpr char Style[] = "style";
constexpr char GridLayout4[] = "gridLayout_4";
constexpr char CheckDazzle[] = "check_dazzle";
constexpr char GridLayout2[] = "gridLayout_2";
constexpr char CheckColorGradient[] = "check_color_gradient";
constexpr char ColorGradientButton[] = "color_gradient_button";
constexpr char GridLayout3[] = "gridLayout_3";
constexpr char CheckPictureFills[] = "check_picture_fills";
constexpr char FillPictureButton[] = "fill_picture_button";
constexpr char CheckNeonBg[] = "check_neon_bg";
constexpr char NeonBox[] = "neon_box";
constexpr char CheckShadowEffect[] = "check_shadow_effect";
constexpr char TextShadowBox[] = "text_shadow_box";

// Text group: the font bar over the rich-text editor.
constexpr char GroupBox[] = "groupBox";
constexpr char GridLayout6[] = "gridLayout_6";
constexpr char GridLayout5[] = "gridLayout_5";
constexpr char Label8[] = "label_8";
constexpr char FontComboBox[] = "fontComboBox";
constexpr char Fontsize[] = "fontsize";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char Underline[] = "underline";
constexpr char SetTextColor[] = "setTextColor";
constexpr char Hollow[] = "Hollow";
constexpr char Stroke[] = "Stroke";
constexpr char StrokeColor[] = "StrokeColor";
constexpr char IntervalSpace[] = "interval_space";
constexpr char IntervalLabel[] = "interval_label";
constexpr char TextEdit[] = "textEdit";
// Where the entrance effects rest each page's line: three exclusive buttons in the font bar, in a
// layout of their own.
constexpr char AlignLayout[] = "alignLayout";
constexpr char AlignLeftButton[] = "alignLeftButton";
constexpr char AlignCenterButton[] = "alignCenterButton";
constexpr char AlignRightButton[] = "alignRightButton";

// The panel's outer layout.
constexpr char GridLayout7[] = "gridLayout_7";

} // namespace Ro::RNodeAnimationText::PanelObjectName
