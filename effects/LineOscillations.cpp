#include "effects/LineOscillations.h"

#include "effects/EffectFrame.h"
#include "engine/animationRealization.h"

namespace Ro::RNodeAnimationText {

// The effects of this family draw nothing yet: the frame is left as it was.

void LineOscillations::Wave(animationRealization &)
{}

void LineOscillations::Swing(animationRealization &)
{}

void LineOscillations::PulseScale(animationRealization &)
{}

void LineOscillations::Tremble(animationRealization &)
{}

void LineOscillations::Rotation(animationRealization &)
{}

void LineOscillations::AngleOfRotation(animationRealization &)
{}

void LineOscillations::OverallAmplification(animationRealization &)
{}

void LineOscillations::RepeatedFalls(animationRealization &)
{}

void LineOscillations::TextZoom(animationRealization &)
{}

void LineOscillations::Shake(animationRealization &)
{}

} // namespace Ro::RNodeAnimationText
