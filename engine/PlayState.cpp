#include "PlayState.h"

#include "CharacterFill.h"
#include "GlyphDecoration.h"

#include <DrawNeonBg.h>

#include <QPainter>

#include <cstring>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int RingSteps = 30; // hues 0, 12 ... 348

} // namespace

PlayState::PlayState()
    : painter(new QPainter)
    , neonDrawer(new Ro::DrawNeonBg)
    , random(JitterSeed)
{

    gradientColours.reserve(RingSteps + 1);
    for (int i = 0; i < RingSteps; ++i)
        gradientColours.append(QColor::fromHsv(i * 12, 207, 255, 255));
    gradientColours.append(gradientColours.first());
}

PlayState::~PlayState()
{
    delete painter;
    delete neonDrawer;
}

void PlayState::PrepareBackground()
{
    if (neonOn != 0) {
        neonCopy.CopyInto(frame, neonDrawer->GetNeonImage());
    } else if (!frame.isNull()) {
        // Not QImage::fill: its streaming stores leave the frame out of the cache, and drawing the
        // characters next reads the frame back.
        std::memset(frame.bits(), 0, size_t(frame.sizeInBytes()));
    }
    GlyphDecoration::NewFrame(*this);
}

void PlayState::ApplyCharacterPaint(int index)
{
    CharacterFill::Apply(*this, index);
}

void PlayState::ApplyRunColour(const QColor &colour)
{
    CharacterFill::ApplyColour(*this, colour);
}

void PlayState::PlaceDecoration(int i, const QTransform *t, double x, double y)
{
    GlyphDecoration::Place(*this, i, t, x, y);
}

void PlayState::DrawDecorationUnder()
{
    GlyphDecoration::DrawUnder(*this);
}

void PlayState::NewBatch()
{
    // clear() keeps the paths' memory for the next batch.
    framePath.clear();
    colourRunCount = 0;
    GlyphDecoration::NewBatch(*this);
}

} // namespace Ro::RNodeAnimationText
