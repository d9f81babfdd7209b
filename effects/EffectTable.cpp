/*
 * Holds every entrance effect and continuous motion as rows of constant arrays and answers lookups
 * by index for the engine and the editor. Each effect row ties a step function to its length
 * function, the pacing and layout flags, the editor's duration formula and the reach the text fit
 * uses; a motion row keeps only its step and reach. Compile-time checks bind each array's size to
 * Counts and each stored number to its position, so a stored property value selects its row
 * directly. Outside the table the accessors answer null, false or Reach::AtRest, except RowName,
 * which does no check.
 */
#include "EffectTable.h"

#include "CharacterEntrances.h"
#include "ContinuousMotion.h"
#include "LineMotions.h"
#include "LineOscillations.h"
#include "StaggeredCascades.h"

#include <iterator>

namespace Ro::RNodeAnimationText {

namespace {

using Reach = EffectTable::Reach;

// The row's flags, named where they stand.
constexpr bool SlowPace = true;
// EveryTick fills slowPace with false, so the engine does not hold these rows back to every (10 -
// speed) ticks.
constexpr bool EveryTick = false;
// FromTheEnd sets reverseLayout, so the last character enters first; only row 1, Flying in from
// right, uses it.
constexpr bool FromTheEnd = true;
// FromTheStart keeps the layout in reading order, with the first character entering first.
constexpr bool FromTheStart = false;
// WithDescents marks rows whose duration reads the glyph descents; only rows 2, 3, 16 and 17 carry
// it, and rows 16 and 17 reach the descents through PageDescent in their duration formulas.
constexpr bool WithDescents = true;
// NoDescents lets the duration be worked out without the glyph descents.
constexpr bool NoDescents = false;

// Effects 9 and 10 share one step function; its switch selects the narrowing one.
void VerbatimAmplification(PlayState &e)
{
    // Binds false into the shared VerbatimScale, so the row's step field gets the one-argument
    // PlayState function it holds.
    CharacterEntrances::VerbatimScale(e, false);
}

// The narrowing twin of the wrapper above. Row 10 also keeps VerbatimScaleSteps as its length and
// BoundPerCharacter<45> as its duration, so for the same layout both effects count the same steps.
void VerbatimNarrow(PlayState &e)
{
    // true selects the narrowing path, which fits the row's Reach::FromDouble: the letters start
    // at double size.
    CharacterEntrances::VerbatimScale(e, true);
}

// Each name and description spelt out with its context: lupdate reads them from the literal calls.
constexpr EffectTable::Row Effects[] = {
    {0, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from left"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "Letters enter one by one at the right edge and slide left into place."),
     CharacterEntrances::FlyInFromLeft, CharacterEntrances::FlyInFromLeftSteps, EveryTick, FromTheStart,
     NoDescents, EntranceFormula::CharacterOffsets, Reach::AtRest},
    {1, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from right"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "Letters enter one by one at the left edge, last letter first, and slide "
                                  "right into place; the text ends at the right edge."),
     CharacterEntrances::FlyInFromRight, CharacterEntrances::FlyInFromRightSteps, EveryTick, FromTheEnd,
     NoDescents, EntranceFormula::CharacterOffsets, Reach::AtRest},
    {2, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from top"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "Letters rise one by one from below the bottom edge into place, left to right."),
     CharacterEntrances::FlyInFromTop, CharacterEntrances::FlyInFromTopSteps, EveryTick, FromTheStart,
     WithDescents, EntranceFormula::CharacterHeights, Reach::AtRest},
    {3, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from bottom"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "Letters drop one by one from the top edge into place, left to right."),
     CharacterEntrances::FlyInFromBottom, CharacterEntrances::FlyInFromBottomSteps, EveryTick, FromTheStart,
     WithDescents, EntranceFormula::CharacterHeights, Reach::AtRest},
    {4, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Word for word output"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "Letters appear one by one from left to right, as if typed."),
     CharacterEntrances::WordForWord, CharacterEntrances::WordForWordSteps, SlowPace, FromTheStart,
     NoDescents, EntranceFormula::SlowTicksPerCharacter<1>, Reach::AtRest},
    {5, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "wave"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "The whole line bobs up and down on a wave that runs along it from left to right."),
     LineOscillations::Step<LineOscillations::Wave>, LineOscillations::Length<LineOscillations::Wave>,
     EveryTick, FromTheStart, NoDescents, EntranceFormula::WavePages, Reach::DownToBottom},
    {6, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Swing"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "All letters sway left and right together, leaning as they swing."),
     LineOscillations::Step<LineOscillations::Swing>, LineOscillations::Length<LineOscillations::Swing>,
     EveryTick, FromTheStart, NoDescents, EntranceFormula::BoundPerPage<360>, Reach::AtRest},
    {7, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Before and after scaling"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "All letters pulse larger and back twice, growing up and to the right."),
     LineOscillations::Step<LineOscillations::PulseScale>,
     LineOscillations::Length<LineOscillations::PulseScale>, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::BoundPerPage<360>, Reach::Pulse},
    {8, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Tremble"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "All letters jitter in place for a moment, then stand still."),
     LineOscillations::Step<LineOscillations::Tremble>, LineOscillations::Length<LineOscillations::Tremble>,
     SlowPace, FromTheStart, NoDescents, EntranceFormula::SlowTicksPerPage<60>, Reach::Tremble},
    {9, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim amplification"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "Letters grow one by one from nothing to full size, left to right."),
     VerbatimAmplification, CharacterEntrances::VerbatimScaleSteps, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::BoundPerCharacter<45>, Reach::AtRest},
    {10, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim narrow"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "Letters appear one by one at double size and shrink into place, left to right."),
     VerbatimNarrow, CharacterEntrances::VerbatimScaleSteps, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::BoundPerCharacter<45>, Reach::FromDouble},
    {11, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Rotation"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "All letters spin one full turn clockwise about their centres."),
     LineOscillations::Step<LineOscillations::Rotation>, LineOscillations::Length<LineOscillations::Rotation>,
     EveryTick, FromTheStart, NoDescents, EntranceFormula::BoundPerPage<360>, Reach::SpinAboutMiddleExact},
    {12, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Rotating roll"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog", "The line rolls in from the right edge and moves left into "
                                                 "place, its letters turning anticlockwise."),
     LineMotions::RotatingRoll, LineMotions::RotatingRollSteps, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::WidthPerPage, Reach::SpinAboutMiddle},
    {13, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Angle of rotation"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "All letters swing one full turn clockwise about the middle of their baseline."),
     LineOscillations::Step<LineOscillations::AngleOfRotation>,
     LineOscillations::Length<LineOscillations::AngleOfRotation>, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::BoundPerPage<360>, Reach::SpinAboutBaseline},
    {14, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Flip"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog", "Letters flip over their baseline from upside down to "
                                                 "upright, one after another from left to right."),
     StaggeredCascades::Step<StaggeredCascades::Flip>, StaggeredCascades::Length<StaggeredCascades::Flip>,
     EveryTick, FromTheStart, NoDescents, EntranceFormula::FlipPages, Reach::Flip},
    {15, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "In turn the zoom"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "Letters stretch upwards from their baseline and shrink back, in a ripple "
                                  "running along the line from left to right."),
     StaggeredCascades::Step<StaggeredCascades::ZoomInTurn>,
     StaggeredCascades::Length<StaggeredCascades::ZoomInTurn>, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::BoundPerPage<200>, Reach::Stretch},
    {16, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "In turn drop"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "Letters drop one after another from the top edge and land in place, left to right."),
     StaggeredCascades::Step<StaggeredCascades::DropInTurn>,
     StaggeredCascades::Length<StaggeredCascades::DropInTurn>, EveryTick, FromTheStart, WithDescents,
     EntranceFormula::DropPages, Reach::AtRest},
    {17,
     ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "A 45-degree angle in turn drop"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "Letters fall tilted from the top edge one after another, bounce once and land upright."),
     StaggeredCascades::Step<StaggeredCascades::TiltedDropInTurn>,
     StaggeredCascades::Length<StaggeredCascades::TiltedDropInTurn>, EveryTick, FromTheStart, WithDescents,
     EntranceFormula::TiltedDropPages, Reach::AtRest},
    {18, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Amplifier in turn falls"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog", "Letters fly in one after another from the top right "
                                                 "corner, down and left into place, widening as they go."),
     StaggeredCascades::Step<StaggeredCascades::AmplifierFalls>,
     StaggeredCascades::Length<StaggeredCascades::AmplifierFalls>, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::AmplifierPages, Reach::FromAscent},
    {19, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Leap-frog"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "Letters appear one by one from left to right, each squashed flat by a hopping frog."),
     CharacterEntrances::LeapFrog, CharacterEntrances::LeapFrogSteps, SlowPace, FromTheStart, NoDescents,
     EntranceFormula::SlowTicksPerCharacter<5>, Reach::AtRest},
    {20, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Leapfrog compression"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog", "The whole line shows while a frog hops along it from left "
                                                 "to right, squashing each letter in turn."),
     CharacterEntrances::LeapFrogCompression, CharacterEntrances::LeapFrogSteps, SlowPace, FromTheStart,
     NoDescents, EntranceFormula::SlowTicksPerCharacter<5>, Reach::AtRest},
    {21, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Overall amplification"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "All letters widen together from nothing to full width, growing to the right."),
     LineOscillations::Step<LineOscillations::OverallAmplification>,
     LineOscillations::Length<LineOscillations::OverallAmplification>, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::WidestCharacterPerPage, Reach::AtRest},
    {22, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Diagonal panning"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "Letters slide in one after another from the top right corner, down and left into place."),
     StaggeredCascades::Step<StaggeredCascades::DiagonalPanning>,
     StaggeredCascades::Length<StaggeredCascades::DiagonalPanning>, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::DiagonalPages, Reach::FromAscent},
    {23, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Repeated falls"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "Letters climb in steps from the bottom edge upwards and drop back, each a "
                                  "step ahead of the letter before it, then stand still."),
     LineOscillations::Step<LineOscillations::RepeatedFalls>,
     LineOscillations::Length<LineOscillations::RepeatedFalls>, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::BoundPerPage<100>, Reach::DownToBottom},
    {24,
     ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient",
                           "From both sides in order to enlarge"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "Letters grow in pairs from both ends of the line towards the middle; this plays twice."),
     StaggeredCascades::EnlargeFromBothSides, StaggeredCascades::EnlargeFromBothSidesSteps, EveryTick,
     FromTheStart, NoDescents, EntranceFormula::BothSidesPages, Reach::AtRest},
    {25, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "3D Horizontal rotation"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "The line turns once about an upright axis through its middle, reading backwards halfway round."),
     LineMotions::HorizontalRotation3D, LineMotions::HorizontalRotation3DSteps, EveryTick, FromTheStart,
     NoDescents, EntranceFormula::BoundPerPage<41>, Reach::AtRestExact},
    {26, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Flips Into"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "Letters gather in from a wide spread towards the middle, each folding flat and opening again."),
     LineMotions::FlipsInto, LineMotions::FlipsIntoSteps, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::ThirdTurnPerPage, Reach::Shear},
    {27, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Rotate into"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "Letters gather in from a wide spread towards the middle, each spinning one turn anticlockwise."),
     LineMotions::RotateInto, LineMotions::RotateIntoSteps, EveryTick, FromTheStart, NoDescents,
     EntranceFormula::BoundPerPage<360>, Reach::SpinAboutMiddleExact},
    {28, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Text zoom"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "The whole line grows from nothing about its middle and pulses three times before it stands still."),
     LineOscillations::TextZoom, LineOscillations::Length<LineOscillations::TextZoomMotion>, EveryTick,
     FromTheStart, NoDescents, EntranceFormula::BoundPerPage<240>, Reach::AtRestExact},
    {29, ANIMATION_EFFECT_NAME("Ro::RNodeAnimationText::RAnimationTextClient", "Shake"),
     ANIMATION_EFFECT_DESCRIPTION("NameCatalog",
                                  "All letters rock from side to side on their bottom corners."),
     LineOscillations::Step<LineOscillations::Shake>, LineOscillations::Length<LineOscillations::Shake>,
     EveryTick, FromTheStart, NoDescents, EntranceFormula::BoundPerPage<360>, Reach::Rock},
};

// Motion rows are indexed by the node's ContinueStyle. They scroll without end and hold no length,
// pacing or duration. Their first ANIMATION_EFFECT_NAME argument differs from the effect rows, but
// the macro drops the context and keeps only the text, so the context only steers lupdate. Right
// Shift alone reaches AtRestExact; the other three rest at AtRest.
constexpr EffectTable::MotionRow Motions[] = {
    {0, ANIMATION_EFFECT_NAME("animationtext_client", "Left Shift"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "The text scrolls from right to left without end, entering at the right edge."),
     ContinuousMotion::LeftShift, Reach::AtRest},
    {1, ANIMATION_EFFECT_NAME("animationtext_client", "Right Shift"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog", "The text scrolls from left to right without end, entering at the left edge."),
     ContinuousMotion::RightShift, Reach::AtRestExact},
    {2, ANIMATION_EFFECT_NAME("animationtext_client", "Up Shift"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "The letters, stacked in one column, scroll upwards without end, entering at the bottom edge."),
     ContinuousMotion::UpShift, Reach::AtRest},
    {3, ANIMATION_EFFECT_NAME("animationtext_client", "Down Shift"),
     ANIMATION_EFFECT_DESCRIPTION(
         "NameCatalog",
         "The letters, stacked in one column, scroll downwards without end, entering at the top edge."),
     ContinuousMotion::DownShift, Reach::AtRest},
};

// A row's number is where it stands: the stored value selects it.
template<typename RowType, std::size_t N>
constexpr bool NumberedInOrder(const RowType (&rows)[N])
{
    // Walks the rows in order and compares each stored number with its position; for example, rows
    // numbered 0, 1, 3 fail at i = 2.
    for (std::size_t i = 0; i < N; ++i) {
        // The cast turns the unsigned position into the int type of the number field before the
        // comparison.
        if (rows[i].number != int(i))
            return false;
    }
    // Reached only when every position matched its stored number.
    return true;
}
// Fails the build if Effects and Counts::Effects disagree or a row stands out of place. The
// accessors below index Effects with the stored value directly and rely on this check.
static_assert(std::size(Effects) == EffectTable::Count && NumberedInOrder(Effects));
// The same guard for the motion rows. Without it, Motion's range test against MotionCount could
// point past the array's end.
static_assert(std::size(Motions) == EffectTable::MotionCount && NumberedInOrder(Motions));

} // namespace

// Returns a pointer into a static constant array, so it stays valid for the program's life; for
// example, At(29) gives the Shake row.
const EffectTable::Row *EffectTable::At(int index)
{
    return IsValid(index) ? &Effects[index] : nullptr;
}

// Tests 0 <= style < MotionCount itself instead of calling IsValid. Style -1 or 4 gives null, and
// 0 to 3 give Left, Right, Up and Down Shift.
const EffectTable::MotionRow *EffectTable::Motion(int style)
{
    return style >= 0 && style < MotionCount ? &Motions[style] : nullptr;
}

// Private, so only EffectTable and the befriended Catalogue<EffectTable> can call it. The index
// goes straight into Effects, so it must lie in 0..Count-1.
const char *EffectTable::RowName(int index)
{
    return Effects[index].name;
}

// Gives the untranslated source text; callers translate it under DescriptionContext.
const char *EffectTable::Description(int index)
{
    return IsValid(index) ? Effects[index].description : nullptr;
}

// EffectSteps hands this function to PlaySteps as the pacing test. An index outside the table
// reads as not slow.
bool EffectTable::IsSlowPace(int index)
{
    return IsValid(index) && Effects[index].slowPace;
}

// Only row 1 answers true; an index outside the table answers false.
bool EffectTable::IsReverseLayout(int index)
{
    return IsValid(index) && Effects[index].reverseLayout;
}

// True only for rows 2, 3, 16 and 17; an index outside the table answers false.
bool EffectTable::NeedsDescents(int index)
{
    return IsValid(index) && Effects[index].needsDescents;
}

// EffectSteps passes this function into PlaySteps as the entrance dispatch. Index 9, for example,
// gives VerbatimAmplification, and index 10 gives VerbatimNarrow.
EffectStep EffectTable::Step(int index)
{
    return IsValid(index) ? Effects[index].step : nullptr;
}

// The length counts steps for one line of a layout. Rows of one step family pair Step<X> with
// Length<X>, except row 28, which pairs TextZoom with Length<TextZoomMotion>.
EffectLength EffectTable::Length(int index)
{
    return IsValid(index) ? Effects[index].length : nullptr;
}

// The EntranceFormula term the editor evaluates for one pass; index 6, Swing, for example, gives
// BoundPerPage<360>.
EntranceFormula::Term EffectTable::Duration(int index)
{
    return IsValid(index) ? Effects[index].duration : nullptr;
}

// Falls back to AtRest, the reach of a letter at rest or moving only sideways, so a caller needs
// no separate check for a missing row.
EffectTable::Reach EffectTable::ReachOf(int index)
{
    return IsValid(index) ? Effects[index].reach : Reach::AtRest;
}

} // namespace Ro::RNodeAnimationText
