/*
 * Holds the source names of the neon backgrounds in index order, as a static array of pointers to
 * string literals. It also maps a neon number to the host's GIF file number: numbers up to
 * DrawNeonBg::DrawnBackgrounds are drawn and have no file, and the numbers after them count files
 * from 0. The Catalogue base reaches RowName as a friend.
 */
#include "NeonTable.h"

#include <DrawNeonBg.h>

namespace Ro::RNodeAnimationText {

namespace {

// Each name spelt out with its context: lupdate reads them from the literal calls.
const char *const SourceNames[NeonTable::Count] = {
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Horizontal Stiching"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Vertical Stiching"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Fixed Display"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Ribbon Opening Closing"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Circular Opening Closing"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Colorful Fireworks"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Rhombic Opening Closing"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Circular Expansion"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "DiamondShaped Extension"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Randomized Circle"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Random Cross Line"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Random Fireworks Effects"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Snow Flower Down"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Fell Down Coins"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Square Array"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Diamond Shaped Array"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Circular Array"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Bubble Machine"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Curve Line"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Audio Beating"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Fan Line Gradient"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Fan Color Gradient"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Windmills"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Color Change"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Circular Scattering"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Conical Line Gradient"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Lower Left Corner Scattering"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Top Scattering"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Lucky"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Lantern"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Firecrackers (White background)"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient",
                      "Firecrackers (Transparent background)"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Congratulations"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Fireworks"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flashing Heart"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Happy Holidays"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flower Fly"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Flower Butterfly"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Goose Goose Goose"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Autumn Thick"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Dragonfly"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Chinese Dragon"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Shiny Leaves"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Heart"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "All Is Love"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Lotus Pond"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Bright Night Sky"),
    QT_TRANSLATE_NOOP("Ro::RNodeAnimationText::RAnimationTextClient", "Clouds Fly"),
};

} // namespace

// Returns the untranslated source text. QT_TRANSLATE_NOOP only marks a string for lupdate and
// yields it unchanged, so the name has to be translated where it is shown, under the same context
// string the macros give, or no translation is found.
const char *NeonTable::RowName(int index)
{
    // The array is read without a check, so index must lie in 0..Count-1. With fewer names than
    // Count, the entries past the list would be null pointers; with more names than Count, the
    // array would not compile.
    return SourceNames[index];
}

// Neon numbers start at 1, one above the index, so the first number after the drawn ones maps to
// file 0.
int NeonTable::GifFileNumber(int number)
{
    // Read from DrawNeonBg at compile time, so the split follows that header's count rather than a
    // number kept here.
    constexpr int drawn = Ro::DrawNeonBg::DrawnBackgrounds;
    // For example, with 28 drawn and 48 in all, 29 gives file 0 and 48 gives file 19, while 28, 0
    // and 49 fall outside and give -1.
    return number > drawn && number <= Count ? number - drawn - 1 : -1;
}

} // namespace Ro::RNodeAnimationText
