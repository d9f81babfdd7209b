#include "effects/StaggeredCascades.h"

#include "effects/EffectFrame.h"
#include "engine/animationRealization.h"

namespace Ro::RNodeAnimationText {

// The effects of this family draw nothing yet: the frame is left as it was.

void StaggeredCascades::Flip(animationRealization &)
{}

void StaggeredCascades::ZoomInTurn(animationRealization &)
{}

void StaggeredCascades::DropInTurn(animationRealization &)
{}

void StaggeredCascades::TiltedDropInTurn(animationRealization &)
{}

void StaggeredCascades::AmplifierFalls(animationRealization &)
{}

void StaggeredCascades::DiagonalPanning(animationRealization &)
{}

void StaggeredCascades::EnlargeFromBothSides(animationRealization &)
{}

} // namespace Ro::RNodeAnimationText
