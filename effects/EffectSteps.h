#pragma once

#include "PlaySteps.h"

namespace Ro::RNodeAnimationText {

// The steps the product's engine plays: the 30 entrance effects of the effect table with their
// pacing, the 4 continuous motions and the hold frame. Hand it to every engine:
//
//     animationRealization engine(EffectSteps::Table());
class EffectSteps
{
public:
    static const PlaySteps &Table();
};

} // namespace Ro::RNodeAnimationText
