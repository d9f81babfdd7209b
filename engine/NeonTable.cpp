#include "NeonTable.h"

#include <DrawNeonBg.h>

#include <QCoreApplication>

namespace Ro::RNodeAnimationText {

const char *const NeonTable::NameContext = "Ro::RNodeAnimationText::RAnimationTextClient";

namespace {

#define NEON_NAME(text) QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", text)
const char *const SourceNames[NeonTable::Count] = {
    NEON_NAME("Horizontal Stiching"),
    NEON_NAME("Vertical Stiching"),
    NEON_NAME("Fixed Display"),
    NEON_NAME("Ribbon Opening Closing"),
    NEON_NAME("Circular Opening Closing"),
    NEON_NAME("Colorful Fireworks"),
    NEON_NAME("Rhombic Opening Closing"),
    NEON_NAME("Circular Expansion"),
    NEON_NAME("DiamondShaped Extension"),
    NEON_NAME("Randomized Circle"),
    NEON_NAME("Random Cross Line"),
    NEON_NAME("Random Fireworks Effects"),
    NEON_NAME("Snow Flower Down"),
    NEON_NAME("Fell Down Coins"),
    NEON_NAME("Square Array"),
    NEON_NAME("Diamond Shaped Array"),
    NEON_NAME("Circular Array"),
    NEON_NAME("Bubble Machine"),
    NEON_NAME("Curve Line"),
    NEON_NAME("Audio Beating"),
    NEON_NAME("Fan Line Gradient"),
    NEON_NAME("Fan Color Gradient"),
    NEON_NAME("Windmills"),
    NEON_NAME("Color Change"),
    NEON_NAME("Circular Scattering"),
    NEON_NAME("Conical Line Gradient"),
    NEON_NAME("Lower Left Corner Scattering"),
    NEON_NAME("Top Scattering"),
    NEON_NAME("Lucky"),
    NEON_NAME("Lantern"),
    NEON_NAME("Firecrackers (White background)"),
    NEON_NAME("Firecrackers (Transparent background)"),
    NEON_NAME("Congratulations"),
    NEON_NAME("Fireworks"),
    NEON_NAME("Flashing Heart"),
    NEON_NAME("Happy Holidays"),
    NEON_NAME("Flower Fly"),
    NEON_NAME("Flower Butterfly"),
    NEON_NAME("Goose Goose Goose"),
    NEON_NAME("Autumn Thick"),
    NEON_NAME("Dragonfly"),
    NEON_NAME("Chinese Dragon"),
    NEON_NAME("Shiny Leaves"),
    NEON_NAME("Heart"),
    NEON_NAME("All Is Love"),
    NEON_NAME("Lotus Pond"),
    NEON_NAME("Bright Night Sky"),
    NEON_NAME("Clouds Fly"),
};
#undef NEON_NAME

} // namespace

const char *NeonTable::SourceName(int index)
{
    return IsValidIndex(index) ? SourceNames[index] : nullptr;
}

QString NeonTable::Name(int index)
{
    return IsValidIndex(index) ? QCoreApplication::translate(NameContext, SourceNames[index]) : QString();
}

QStringList NeonTable::Names()
{
    QStringList names;
    for (int i = 0; i < Count; ++i)
        names << Name(i);
    return names;
}

QString NeonTable::PreviewPath(int index)
{
    return QStringLiteral(":/images/neon%1.gif").arg(index);
}

int NeonTable::GifFileNumber(int number)
{
    constexpr int drawn = Ro::DrawNeonBg::DrawnBackgrounds;
    return number > drawn && number <= Count ? number - drawn - 1 : -1;
}

} // namespace Ro::RNodeAnimationText
