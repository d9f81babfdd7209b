#pragma once

namespace Ro::RNodeAnimationText {

class PlayState;

/// One step of an effect: draws the next frame into the state and advances its counters.
using EffectStep = void (*)(PlayState &);

// What the engine plays, handed to it when it is made: the step of each entrance effect and of
// each continuous motion, which entrance effects it paces slowly, and the hold frame. The effects
// supply the product's table (EffectSteps::Table()); a test may hand in steps of its own.
struct PlaySteps
{
    /// The step of entrance effect \a index ("AnimationEffect"); null outside the table.
    EffectStep (*entrance)(int index) = nullptr;
    /// The step of continuous motion \a style ("ContinueStyle"); null outside the table.
    EffectStep (*motion)(int style) = nullptr;
    /// Whether entrance effect \a index steps only every (10 - speed) ticks.
    bool (*slowPace)(int index) = nullptr;
    /// The hold frame: the finished line at rest.
    EffectStep hold = nullptr;
};

} // namespace Ro::RNodeAnimationText
