#include "effects/EffectTable.h"

#include <QCoreApplication>

namespace Ro::RNodeAnimationText {

const char *const EffectTable::NameContext = "Ro::RNodeAnimationText::RAnimationTextClient";

namespace {

struct Entry
{
    const char *name;
    bool slowPace;
};

const Entry Effects[EffectTable::Count] = {
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from left"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from right"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from top"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flying in from bottom"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Word for word output"), true},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "wave"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Swing"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Before and after scaling"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Tremble"), true},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim amplification"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Verbatim narrow"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotation"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotating roll"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Angle of rotation"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flip"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "In turn the zoom"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "In turn drop"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "A 45-degree angle in turn drop"),
     false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Amplifier in turn falls"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Leap-frog"), true},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Leapfrog compression"), true},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Overall amplification"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Diagonal panning"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Repeated falls"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "From both sides in order to enlarge"),
     false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "3D Horizontal rotation"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flips Into"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rotate into"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Text zoom"), false},
    {QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Shake"), false},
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

} // namespace Ro::RNodeAnimationText
