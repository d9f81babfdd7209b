#include "effects/EffectTable.h"

#include "effects/CharacterEntrances.h"
#include "effects/LineMotions.h"
#include "effects/LineOscillations.h"
#include "effects/StaggeredCascades.h"

#include <QCoreApplication>

namespace Ro::RNodeAnimationText {

const char *const EffectTable::NameContext = "Ro::RNodeAnimationText::RAnimationTextClient";

namespace {

struct Entry
{
    const char *name;
    bool slowPace;
    EffectStep step;
};

// Effects 9 and 10 share one step function; its switch selects the narrowing one.
void VerbatimAmplification(animationRealization &e)
{
    CharacterEntrances::VerbatimScale(e, false);
}

void VerbatimNarrow(animationRealization &e)
{
    CharacterEntrances::VerbatimScale(e, true);
}

const Entry Effects[EffectTable::Count] = {
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from left"), false,
     CharacterEntrances::FlyInFromLeft},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from right"), false,
     CharacterEntrances::FlyInFromRight},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from top"), false,
     CharacterEntrances::FlyInFromTop},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from bottom"), false,
     CharacterEntrances::FlyInFromBottom},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Word for word output"), true,
     CharacterEntrances::WordForWord},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "wave"), false,
     LineOscillations::Wave},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Swing"), false,
     LineOscillations::Swing},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Before and after scaling"), false,
     LineOscillations::PulseScale},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Tremble"), true,
     LineOscillations::Tremble},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim amplification"), false,
     VerbatimAmplification},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim narrow"), false,
     VerbatimNarrow},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotation"), false,
     LineOscillations::Rotation},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotating roll"), false,
     LineMotions::RotatingRoll},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Angle of rotation"), false,
     LineOscillations::AngleOfRotation},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flip"), false,
     StaggeredCascades::Flip},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "In turn the zoom"), false,
     StaggeredCascades::ZoomInTurn},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "In turn drop"), false,
     StaggeredCascades::DropInTurn},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "A 45-degree angle in turn drop"),
     false, StaggeredCascades::TiltedDropInTurn},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Amplifier in turn falls"), false,
     StaggeredCascades::AmplifierFalls},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Leap-frog"), true,
     CharacterEntrances::LeapFrog},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Leapfrog compression"), true,
     CharacterEntrances::LeapFrogCompression},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Overall amplification"), false,
     LineOscillations::OverallAmplification},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Diagonal panning"), false,
     StaggeredCascades::DiagonalPanning},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Repeated falls"), false,
     LineOscillations::RepeatedFalls},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "From both sides in order to enlarge"),
     false, StaggeredCascades::EnlargeFromBothSides},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "3D Horizontal rotation"), false,
     LineMotions::HorizontalRotation3D},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flips Into"), false,
     LineMotions::FlipsInto},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotate into"), false,
     LineMotions::RotateInto},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Text zoom"), false,
     LineOscillations::TextZoom},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Shake"), false,
     LineOscillations::Shake},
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

} // namespace Ro::RNodeAnimationText
