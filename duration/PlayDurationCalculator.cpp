/*
 * Computes an Animation item's play time in milliseconds in two ways and reports the larger: the
 * editor's closed formulas and a count of the steps the engine really plays. The constructor
 * clamps both speeds and reads the text layout once, reversed for effects the table marks so;
 * every later call works on that cached layout. Entrance lengths add each line's steps, from the
 * effect's own length function, plus the hold frames, then multiply by plays and the frame period;
 * continuous lengths count one pass's steps on the 66 ms tick or on the shared clock.
 */
#include "PlayDurationCalculator.h"

#include "ContinuousMotion.h"
#include "EffectTable.h"
#include "PlayLayout.h"
#include "StoredValues.h"
#include "Timing.h"
#include "animationRealization.h"

#include <MainWindowRender.h>

#include <limits>

namespace Ro::RNodeAnimationText {

namespace {

constexpr int TickMs = Timing::TickMs;
constexpr double TickMsF = Timing::TickMs; // the editor's formulas count in floating point
// Reported by the formulas for an unknown effect type, an entrance effect without a term, or an
// unknown continuous style.
constexpr int FallbackMs = 6000;

// Speeds are stored as the panel's choice plus 1. A program written elsewhere may hold anything:
// out-of-range values are clamped, as the engine clamps them, so no divisor can reach 0.
int clampSpeed(int speed)
{
    // For example 0 becomes 1 and 12 becomes 9, the bounds Speed::Slowest and Speed::Fastest.
    return qBound(int(Speed::Slowest), speed, int(Speed::Fastest));
}

int clampToInt(qint64 value)
{
    return int(qBound(qint64(0), value, qint64(std::numeric_limits<int>::max())));
}

// A length of plays x frames x milliseconds; anything beyond an int is reported as the largest int.
qint64 saturatedLength(qint64 plays, qint64 frames, qint64 frameMs)
{
    // Multiplied in double so the product cannot overflow before the comparison; 3 plays x 200
    // frames x 132 ms gives 79200.
    const double ms = double(plays) * double(frames) * double(frameMs);
    return ms >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : qint64(ms);
}

} // namespace

PlayDurationCalculator::PlayDurationCalculator(const PlayInput &input)
    : m_input(input)
    , m_speed(clampSpeed(input.animationSpeed))
    , m_continueSpeed(clampSpeed(input.continueSpeed))
    , m_width(input.area.width())
    , m_height(input.area.height())
    , m_layout(PlayLayout::FromInput(input, EffectTable::IsReverseLayout(input.effectIndex)))
{}

bool PlayDurationCalculator::NeedsDescents(const PlayInput &input)
{
    if (input.effectType != EffectType::Entrance)
        return false;
    return EffectTable::NeedsDescents(input.effectIndex);
}

int PlayDurationCalculator::Duration() const
{
    const int formula = FormulaDuration();
    const qint64 engine = EngineLength();
    // The formula is never negative, so an engine result of -1 (never completes) or 0 leaves the
    // formula's value.
    return engine > formula ? clampToInt(engine) : formula;
}

qint64 PlayDurationCalculator::EngineLength() const
{
    if (m_input.text.isEmpty())
        return 0; // the engine plays nothing
    const int effectType = m_input.effectType;
    if (effectType == EffectType::Entrance)
        return EntranceLength();
    if (effectType == EffectType::Continuous)
        return ContinuousLength();
    return -1;
}

qint64 PlayDurationCalculator::EntranceLength() const
{
    const int effect = m_input.effectIndex;
    const EffectLength length = EffectTable::Length(effect);
    // An effect without a length function gives -1, so Duration keeps the formula.
    if (!length)
        return -1;
    const qint64 plays = m_input.playTimes;
    // Zero or negative plays give 0; the formula multiplies by the same count and is clamped to 0
    // too.
    if (plays <= 0)
        return 0;
    const animationRealization::Pace pace =
        animationRealization::PaceFor(EffectTable::IsSlowPace(effect), m_speed);
    // One frame lasts pace.period ticks of 66 ms; a period of 2 gives 132 ms.
    const qint64 frameMs = qint64(pace.period) * TickMs;

    // Every line ends in the hold stage when there is a hold time.
    const int hold = m_input.holdTime;
    // Counted by StepsUntil from a step of 1 until HoldCovered says the frames cover the hold
    // time; the same count is added to every line.
    const qint64 holdFrames =
        hold >= 1
            ? PlayLayout::StepsUntil(1,
                                     [&](qint64 frames) {
                                         return animationRealization::HoldCovered(frameMs, int(frames), hold);
                                     })
            : 0;
    qint64 frames = 0;
    for (int line = 1; line <= m_layout.LineCount(); ++line)
        frames += length(m_layout, line, pace.step) + holdFrames;
    return saturatedLength(plays, frames, frameMs);
}

qint64 PlayDurationCalculator::ContinuousLength() const
{
    const int style = m_input.continueStyle;
    const animationRealization::Pace pace = animationRealization::PaceFor(false, m_continueSpeed);
    const qint64 steps = ContinuousMotion::PassSteps(m_layout, style, pace.step);
    if (steps < 0)
        return -1;
    const qint64 plays = qMax(0, m_input.playTimes);
    // Left and right motion runs on the host's shared clock, up and down on the engine's 66 ms
    // tick.
    const int tickMs = ContinueStyle::Sideways(style) ? MWR_SHARED_CLOCK_MS : TickMs;
    return saturatedLength(plays, steps, qint64(pace.period) * tickMs);
}

int PlayDurationCalculator::FormulaDuration() const
{
    const int effectType = m_input.effectType;
    if (effectType == EffectType::Continuous)
        return ContinuousDuration();
    if (effectType != EffectType::Entrance)
        return FallbackMs;
    const qint64 sum = EntranceSum(m_input.effectIndex);
    if (sum < 0)
        return FallbackMs;
    const qint64 plays = m_input.playTimes;
    // The hold counts once per page: hold 3 on 2 pages adds 3 x 100 x 2 = 600 ms to each play.
    const qint64 hold = qint64(m_input.holdTime) * Timing::HoldUnitMs * PageCount();
    return clampToInt(plays * (sum + hold));
}

int PlayDurationCalculator::ContinuousDuration() const
{
    const qint64 plays = m_input.playTimes;
    const int c = m_continueSpeed;
    switch (m_input.continueStyle) {
    case ContinueStyle::LeftShift:
    case ContinueStyle::RightShift: {
        // The time to cross the area plus the time for the text's own width to pass, both at index
        // c - 1, the panel's choice.
        const qint64 across = GeteffectDuration(m_width, m_height, MWR_EFFECT_CONTINUOUS_SHIFT, c - 1);
        const qint64 band =
            GeteffectDuration(m_layout.totalTextWidth, m_height, MWR_EFFECT_CONTINUOUS_SHIFT, c - 1);
        return clampToInt(plays * (across + band));
    }
    case ContinueStyle::UpShift:
    case ContinueStyle::DownShift: {
        const qint64 totalHeight = m_layout.totalTextHeight;
        // From c = 5 on, the time shrinks with c - 4: height 200 at c = 6 gives 200 / 2 x 66 =
        // 6600 ms per play; below 5 it grows with 6 - c, so c = 1 gives 5 x 200 x 66 = 66000 ms.
        if (c >= 5)
            return clampToInt(qint64(double(plays) * (double(totalHeight) / (c - 4) * TickMsF)));
        return clampToInt(plays * (6 - c) * totalHeight * TickMs);
    }
    default:
        return FallbackMs;
    }
}

qint64 PlayDurationCalculator::EntranceSum(int effect) const
{
    const EntranceFormula::Term term = EffectTable::Duration(effect);
    // An effect with no term gives -1, which FormulaDuration turns into FallbackMs.
    if (!term)
        return -1;
    return term(
        {m_speed, m_layout, m_input.pageStarts, m_input.pageOffsets, m_input.descents, m_width, m_height});
}

} // namespace Ro::RNodeAnimationText
