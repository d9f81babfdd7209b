#include "EffectTable.h"

#include "CharacterEntrances.h"
#include "LineMotions.h"
#include "LineOscillations.h"
#include "StaggeredCascades.h"

#include <QCoreApplication>

namespace Ro::RNodeAnimationText {

const char *const EffectTable::NameContext = "Ro::RNodeAnimationText::RAnimationTextClient";

namespace {

struct Entry
{
    const char *name;
    bool slowPace;
    EffectStep step;
    EffectLength length;
};

// Effects 9 and 10 share one step function; its switch selects the narrowing one.
void VerbatimAmplification(PlayState &e)
{
    CharacterEntrances::VerbatimScale(e, false);
}

void VerbatimNarrow(PlayState &e)
{
    CharacterEntrances::VerbatimScale(e, true);
}

const Entry Effects[EffectTable::Count] = {
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from left"), false,
     CharacterEntrances::FlyInFromLeft, CharacterEntrances::FlyInFromLeftSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from right"), false,
     CharacterEntrances::FlyInFromRight, CharacterEntrances::FlyInFromRightSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from top"), false,
     CharacterEntrances::FlyInFromTop, CharacterEntrances::FlyInFromTopSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from bottom"), false,
     CharacterEntrances::FlyInFromBottom, CharacterEntrances::FlyInFromBottomSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Word for word output"), true,
     CharacterEntrances::WordForWord, CharacterEntrances::WordForWordSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "wave"), false, LineOscillations::Wave,
     LineOscillations::WaveSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Swing"), false,
     LineOscillations::Swing, LineOscillations::SwingSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Before and after scaling"), false,
     LineOscillations::PulseScale, LineOscillations::PulseScaleSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Tremble"), true,
     LineOscillations::Tremble, LineOscillations::TrembleSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim amplification"), false,
     VerbatimAmplification, CharacterEntrances::VerbatimScaleSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim narrow"), false,
     VerbatimNarrow, CharacterEntrances::VerbatimScaleSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotation"), false,
     LineOscillations::Rotation, LineOscillations::RotationSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotating roll"), false,
     LineMotions::RotatingRoll, LineMotions::RotatingRollSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Angle of rotation"), false,
     LineOscillations::AngleOfRotation, LineOscillations::AngleOfRotationSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flip"), false,
     StaggeredCascades::Flip, StaggeredCascades::FlipSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "In turn the zoom"), false,
     StaggeredCascades::ZoomInTurn, StaggeredCascades::ZoomInTurnSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "In turn drop"), false,
     StaggeredCascades::DropInTurn, StaggeredCascades::DropInTurnSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "A 45-degree angle in turn drop"),
     false, StaggeredCascades::TiltedDropInTurn, StaggeredCascades::TiltedDropInTurnSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Amplifier in turn falls"), false,
     StaggeredCascades::AmplifierFalls, StaggeredCascades::AmplifierFallsSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Leap-frog"), true,
     CharacterEntrances::LeapFrog, CharacterEntrances::LeapFrogSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Leapfrog compression"), true,
     CharacterEntrances::LeapFrogCompression, CharacterEntrances::LeapFrogSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Overall amplification"), false,
     LineOscillations::OverallAmplification, LineOscillations::OverallAmplificationSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Diagonal panning"), false,
     StaggeredCascades::DiagonalPanning, StaggeredCascades::DiagonalPanningSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Repeated falls"), false,
     LineOscillations::RepeatedFalls, LineOscillations::RepeatedFallsSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "From both sides in order to enlarge"),
     false, StaggeredCascades::EnlargeFromBothSides, StaggeredCascades::EnlargeFromBothSidesSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "3D Horizontal rotation"), false,
     LineMotions::HorizontalRotation3D, LineMotions::HorizontalRotation3DSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flips Into"), false,
     LineMotions::FlipsInto, LineMotions::FlipsIntoSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotate into"), false,
     LineMotions::RotateInto, LineMotions::RotateIntoSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Text zoom"), false,
     LineOscillations::TextZoom, LineOscillations::TextZoomSteps},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Shake"), false,
     LineOscillations::Shake, LineOscillations::ShakeSteps},
};

} // namespace

const char *EffectTable::SourceName(int index)
{
    return IsValid(index) ? Effects[index].name : nullptr;
}

QString EffectTable::Name(int index)
{
    return IsValid(index) ? QCoreApplication::translate(NameContext, Effects[index].name) : QString();
}

QStringList EffectTable::Names()
{
    QStringList names;
    for (int i = 0; i < Count; ++i)
        names << Name(i);
    return names;
}

QString EffectTable::PreviewPath(int index)
{
    return QStringLiteral(":/images/movie%1.gif").arg(index);
}

bool EffectTable::IsSlowPace(int index)
{
    return IsValid(index) && Effects[index].slowPace;
}

EffectStep EffectTable::Step(int index)
{
    return IsValid(index) ? Effects[index].step : nullptr;
}

EffectLength EffectTable::Length(int index)
{
    return IsValid(index) ? Effects[index].length : nullptr;
}

} // namespace Ro::RNodeAnimationText
