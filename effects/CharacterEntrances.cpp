#include "effects/CharacterEntrances.h"

#include "effects/EffectFrame.h"
#include "engine/animationRealization.h"

namespace Ro::RNodeAnimationText {

void CharacterEntrances::FlyInFromLeft(animationRealization &e)
{
    // The characters arrive one by one from the right edge and slide left to rest.
    const int c = e.currentChar;
    const int frameWidth = EffectFrame::FrameWidth(e);
    if (EffectFrame::Begin(e)) {
        for (int i = EffectFrame::LineFirst(e); i < c; ++i)
            EffectFrame::PlaceAtRest(e, i);
        EffectFrame::DrawPath(e);
        EffectFrame::NewPath(e);
        EffectFrame::Place(e, c, frameWidth - e.progress, EffectFrame::RestY(e, c));
        EffectFrame::DrawPath(e);
        EffectFrame::End(e);
    }
    e.progress += e.step;
    e.colourPhase += 1;
    // Checked after the move, so the character is never drawn left of its resting place.
    if (frameWidth - e.progress < EffectFrame::RestX(e, c)) {
        e.currentChar += 1;
        e.progress = 0;
    }
    EffectFrame::EndLineAfterLastCharacter(e);
}

// The other entrances of this family draw nothing yet: the frame is left as it was.

void CharacterEntrances::FlyInFromRight(animationRealization &)
{}

void CharacterEntrances::FlyInFromTop(animationRealization &)
{}

void CharacterEntrances::FlyInFromBottom(animationRealization &)
{}

void CharacterEntrances::WordForWord(animationRealization &)
{}

void CharacterEntrances::VerbatimScale(animationRealization &, bool)
{}

void CharacterEntrances::LeapFrog(animationRealization &)
{}

void CharacterEntrances::LeapFrogCompression(animationRealization &)
{}

} // namespace Ro::RNodeAnimationText
