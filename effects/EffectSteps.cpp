/*
 * Builds once the step set engines play: the effect table's steps and pacing, the continuous
 * motions and the held-line frame.
 */
#include "EffectSteps.h"

#include "ContinuousMotion.h"
#include "EffectFrame.h"
#include "EffectTable.h"

namespace Ro::RNodeAnimationText {

const PlaySteps &EffectSteps::Table()
{
    static const PlaySteps steps{EffectTable::Step, ContinuousMotion::Step, EffectTable::IsSlowPace,
                                 EffectFrame::DrawHeldLine};
    return steps;
}

} // namespace Ro::RNodeAnimationText
