#pragma once

// How playback is timed. The engine, the renderer and the play duration count in these units; left
// and right motion follow the host's shared clock instead (MWR_SHARED_CLOCK_MS).
namespace Ro::RNodeAnimationText::Timing {

/// One tick of the renderer's frame timer, of the engine and of the neon animator.
constexpr int TickMs = 66;
/// One unit of "HoldTime".
constexpr int HoldUnitMs = 100;
/// After a change of its node, the renderer waits this long (restarted by each further change)
/// before it plays again.
constexpr int RedrawDelayMs = 100;
/// After a change of the interval, the panel waits this long before it writes the records.
constexpr int IntervalDelayMs = 200;

} // namespace Ro::RNodeAnimationText::Timing
