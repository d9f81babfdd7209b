#include "effects/LineMotions.h"

#include "effects/EffectFrame.h"
#include "engine/animationRealization.h"

namespace Ro::RNodeAnimationText {

// The effects of this family draw nothing yet: the frame is left as it was.

void LineMotions::RotatingRoll(animationRealization &)
{}

void LineMotions::HorizontalRotation3D(animationRealization &)
{}

void LineMotions::FlipsInto(animationRealization &)
{}

void LineMotions::RotateInto(animationRealization &)
{}

} // namespace Ro::RNodeAnimationText
